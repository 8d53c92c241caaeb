/*
 * Walks the tables of the shipped configuration and reports each id, property key or language key
 * that points at nothing. Run takes the checker through seven passes, one per subject, which
 * append their findings to one shared list; no pass uses the results of another. The passes rest
 * on a few small helpers: Need records a miss, Id looks up a row, Key looks up a text, and Props
 * and Limit take apart costs and conditions. The test turns each recorded miss into a failure of
 * its own, so a single run shows them all.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include <tsl/ordered_set.h>

#include "config/ConfManager.h"
#include "life/LifeFixture.h"
#include "life/VeskTool.h"

namespace tess::data::testing {
namespace {

// Every id a row of the shipped configuration refers to must be defined by the table it names:
// memories, figures' looks and traits, posts, signs, forces, policies, regions, events, popup
// templates, property keys and language keys. Each miss is reported with its row and field.
class RefCheck {
 public:
  // Binds to the shared configuration without copying it, so the fixture must have loaded the
  // tables before Run is called.
  RefCheck() : cm_(ConfManager::Instance()) {}

  // The order of the passes decides only the order of the report. The list is not emptied first,
  // so use a new object for each run.
  std::vector<std::string> Run() {
    Texts();
    Limits();
    Worlds();
    People();
    Careers();
    Events();
    Templates();
    return misses_;
  }

 private:
  // Records the miss and goes on, which lets one bad row be reported together with all later ones.
  void Need(bool ok, const std::string& where, const std::string& what) {
    if (!ok) misses_.push_back(where + ": " + what);
  }
  // Builds the place of a miss, such as "policy_item 12 kind".
  static std::string At(const char* table, int id, const char* field) {
    return std::string(table) + " " + std::to_string(id) + " " + field;
  }
  template <class M>
  void Id(const M& map, int id, const std::string& where, const char* table) {
    // Works for any map keyed by int, so callers may pass an inner map to restrict the search to
    // one group, as the sign checks do.
    Need(map.contains(id), where, std::string(table) + " " + std::to_string(id));
  }

  // A display text: a key of the language table, or nothing at all.
  void Key(const std::string& key, const std::string& where) {
    if (!key.empty()) Need(cm_.LangInfos.contains(key), where, "language key \"" + key + "\"");
  }

  // Signs are grouped by force level, but a limit names just the sign, so a match under any level
  // is enough.
  bool SignAnywhere(int id) const {
    for (const auto& [level, signs] : cm_.MasterSign1s)
      if (signs.contains(id)) return true;
    return false;
  }

  // A property key of a cost, gain or limit: master, family or force property, or one of the
  // master's study (100+), probe (200+), estate (300+) and memory kind (400+) counts.
  bool PropKey(int key) const {
    // 1003 splits into owner 1 and property 3, and 305 into owner 0 and property 305.
    const int prop = key % 1000;
    switch (key / 1000) {
      case 0:
        // A row of the property table is accepted first; the count ranges below apply to numbers
        // the table does not list.
        if (cm_.MasterProps.contains(prop)) return true;
        // The bounds are exclusive, so 205 is looked up as probe 5 while a bare 200 belongs to no
        // range.
        if (prop > 100 && prop < 200) return cm_.StudyItems.contains(prop - 100);
        if (prop > 200 && prop < 300) return cm_.ProbeItems.contains(prop - 200);
        if (prop > 300 && prop < 400) return cm_.EstateItems.contains(prop - 300);
        if (prop > 400 && prop < 500) return cm_.MemoryKinds.contains(prop - 400);
        return false;
      case 1:
        return cm_.FamilyProps.contains(prop);
      case 2:
        // Force properties are checked against a fixed range, which has to grow when a property is
        // added.
        return prop >= 0 && prop <= 8;
      default:
        // Other owners are reported here even though a cost with such a key would simply be passed
        // over in play.
        return false;
    }
  }

  // Checks the keys alone; the amounts may be anything.
  void Props(const tsl::ordered_map<int, int>& map, const std::string& where) {
    for (const auto& [key, value] : map)
      Need(PropKey(key), where, "property key " + std::to_string(key));
  }

  void Limit(const std::string& lmt, const std::string& where) {
    int key = 0, code = 0, value = 0;
    // Uses the game's own parser, so a text it rejects, such as "3#2", is one that could never
    // hold. The return matters because the three numbers mean nothing after a failed parse.
    if (!VeskTool::ParseLmt(lmt, key, code, value)) {
      Need(false, where, "limit \"" + lmt + "\"");
      return;
    }
    Need(PropKey(key), where, "limit key in \"" + lmt + "\"");
    // Codes outside 1 to 8 parse well but never hold, so a row carrying one would be blocked for
    // good.
    Need(code >= 1 && code <= 8, where, "limit code in \"" + lmt + "\"");
    // For memories and estates the value is an id only with the membership codes: "14#7#3005" must
    // name memory 3005, whereas with another code the value is not looked up.
    const bool contains = code == 7 || code == 8;
    if (key == 14 && contains) Id(cm_.MemoryItem1s, value, where, "memory");
    if (key == 15 && contains) Id(cm_.EstateItems, value, where, "estate");
    // For signs, policies, regions and force levels the value is looked up whatever the code.
    if (key == 11) Need(SignAnywhere(value), where, "sign " + std::to_string(value));
    if (key == 2007) Id(cm_.PolicyItem1s, value, where, "policy");
    if (key == 2008) Id(cm_.RegionItems, value, where, "region");
    if (key == 2001) Id(cm_.ForceLevels, value, where, "force level");
  }
  void Limits(const std::vector<std::string>& lmts, const std::string& where) {
    for (const auto& l : lmts) Limit(l, where);
  }
  // Force limits of historical events name a force property (0 to 8), not a key.
  void ForceLimits(const std::vector<std::string>& lmts, const std::string& where) {
    for (const auto& l : lmts) {
      int prop = 0, code = 0, value = 0;
      // The range test comes after the parse in the same condition, so it never looks at numbers
      // from a failed parse. The value itself is not checked against a table.
      Need(VeskTool::ParseLmt(l, prop, code, value) && prop >= 0 && prop <= 8, where,
           "force limit \"" + l + "\"");
    }
  }

  // For rows that have an id, a name and a description. The label uses the row's own id, not the
  // map key.
  template <class M>
  void Items(const M& map, const char* table) {
    for (const auto& [id, row] : map) {
      Key(row->name, At(table, row->id, "name"));
      Key(row->desc, At(table, row->id, "desc"));
    }
  }
  // For tables grouped by an outer key; the report gives the inner row and leaves the group out.
  template <class M>
  void Items2(const M& map, const char* table) {
    for (const auto& [k, inner] : map) Items(inner, table);
  }
  // For rows checked by name alone, labelled with the map key.
  template <class M>
  void Names(const M& map, const char* table) {
    for (const auto& [k, row] : map) Key(row->name, At(table, k, "name"));
  }

  // Tables are sorted by the shape of their rows: the generic helpers take the regular ones, and
  // the loops further down handle rows with extra or differently named texts. A new table with
  // display texts needs a line here to be covered.
  void Texts() {
    Items(cm_.MasterProps, "master_prop");
    Items(cm_.FamilyProps, "family_prop");
    Items(cm_.ForceProps, "force_prop");
    Items2(cm_.MasterSign1s, "master_sign");
    Items(cm_.StudyItems, "study_item");
    Items(cm_.ProbeItems, "probe_item");
    Items(cm_.ActvtyItems, "actvty_item");
    Items(cm_.CareerItem1s, "career_item");
    Items(cm_.CareerTask1s, "career_task");
    Items(cm_.WorkItems, "work_item");
    Items(cm_.EstateItems, "estate_item");
    Items(cm_.FigureItem1s, "figure_item");
    Items(cm_.FigureTraits, "figure_trait");
    Items(cm_.FigureOprts, "figure_oprt");
    Items(cm_.PalaceOprts, "palace_oprt");
    Items(cm_.ForceItems, "force_item");
    Items(cm_.ForceOprts, "force_oprt");
    Items(cm_.RegionItems, "region_item");
    Items(cm_.PolicyItem1s, "policy_item");
    Items(cm_.MemoryItem1s, "memory_item");
    Items(cm_.GoodsItem1s, "goods_item");
    Items(cm_.EventItems, "event_item");
    Items(cm_.EventWork1s, "event_work");
    Items(cm_.EventStudy1s, "event_study");
    Items(cm_.EventActvty1s, "event_actvty");
    Items(cm_.RemarkItem1s, "remark_item");
    Items(cm_.RewardItems, "reward_item");
    Items(cm_.FuncItems, "func_item");
    Items(cm_.CostarOprts, "costar_oprt");
    Names(cm_.CareerLevels, "career_level");
    Names(cm_.ForceLevels, "force_level");
    Names(cm_.PolicyKinds, "policy_kind");
    Names(cm_.MemoryKinds, "memory_kind");
    Names(cm_.GoodsKinds, "goods_kind");
    Names(cm_.MasterDeaths, "master_death");
    // The names of the force levels were checked above; this adds their notes.
    for (const auto& [level, row] : cm_.ForceLevels)
      Key(row->note, At("force_level", level, "note"));
    // The label holds the family level but not the force level it is grouped under, so equal
    // levels of two groups look alike in the report.
    for (const auto& [force_lv, rows] : cm_.FamilyLevels)
      for (const auto& [level, row] : rows) Key(row->name, At("family_level", level, "name"));
    // Here the label holds the outer key, so all levels of one estate are reported under the same
    // number.
    for (const auto& [k, inner] : cm_.EstateLevels)
      for (const auto& [level, row] : inner) Key(row->name, At("estate_level", k, "name"));
    for (const auto& [id, row] : cm_.ForceItems) Key(row->fname, At("force_item", id, "fname"));
    // Achievements show their description as stored; only the name is a key.
    for (const auto& row : cm_.achiveItem) Key(row->name, At("achive_item", row->id, "name"));
    for (const auto& [id, row] : cm_.CostarRelats) {
      Key(row->general, At("costar_relat", id, "general"));
      Key(row->special, At("costar_relat", id, "special"));
    }
    for (const auto& [level, row] : cm_.FigureFaces) {
      Key(row->male, At("figure_face", level, "male"));
      Key(row->female, At("figure_face", level, "female"));
    }
    for (const auto& [level, row] : cm_.FigureChars) {
      Key(row->male, At("figure_char", level, "male"));
      Key(row->female, At("figure_char", level, "female"));
    }
    // Each year holds a list of events, and the event's own id identifies the row in the report.
    for (const auto& [year, list] : cm_.EventHists)
      for (const auto& row : list) {
        Key(row->name, At("event_hist", row->id, "name"));
        Key(row->desc, At("event_hist", row->id, "desc"));
        Key(row->m_name, At("event_hist", row->id, "m_name"));
        Key(row->m_desc, At("event_hist", row->id, "m_desc"));
        Key(row->button, At("event_hist", row->id, "button"));
      }
    // The outcomes of one option share its id as their label.
    for (const auto& [id, list] : cm_.EventBacks)
      for (const auto& row : list) {
        Key(row->desc, At("event_back", id, "desc"));
        Key(row->button, At("event_back", id, "button"));
      }
    for (const auto& [id, list] : cm_.EventOprts)
      for (const auto& row : list) Key(row->name, At("event_oprt", row->id, "name"));
    // Flows are nested by activity, then branch, then step; only the activity appears in the
    // label.
    for (const auto& [id, groups] : cm_.ActvtyFlows)
      for (const auto& [branch, list] : groups)
        for (const auto& row : list) Key(row->info, At("actvty_flow", id, "info"));
    // Templates are keyed by text, so the label is put together by hand instead of through At,
    // which takes a number.
    for (const auto& [key, form] : cm_.FormInfos) {
      const std::string where = "form_info " + key;
      Key(form->title, where + " title");
      Key(form->content, where + " content");
      Key(form->first, where + " first");
      Key(form->second, where + " second");
    }
  }

  void Limits() {
    // The field function picks the limit list out of a row, which lets one loop serve tables whose
    // lists have different names. It returns a copy that lives until the call to Limits ends. All
    // these lists are labelled "limits", so the quoted limit text tells which one is meant.
    const auto each = [this](const auto& map, const char* table, auto field) {
      for (const auto& [id, row] : map) Limits(field(*row), At(table, row->id, "limits"));
    };
    each(cm_.PolicyItem1s, "policy_item", [](const auto& r) { return r.handle_lmt; });
    each(cm_.PolicyItem1s, "policy_item", [](const auto& r) { return r.appear_lmt; });
    each(cm_.EventItems, "event_item", [](const auto& r) { return r.appear_lmt; });
    each(cm_.EventWork1s, "event_work", [](const auto& r) { return r.appear_lmt; });
    each(cm_.EventStudy1s, "event_study", [](const auto& r) { return r.appear_lmt; });
    each(cm_.EventActvty1s, "event_actvty", [](const auto& r) { return r.appear_lmt; });
    each(cm_.ActvtyItems, "actvty_item", [](const auto& r) { return r.appear_lmt; });
    each(cm_.ActvtyItems, "actvty_item", [](const auto& r) { return r.handle_lmt; });
    each(cm_.EstateItems, "estate_item", [](const auto& r) { return r.appear_lmt; });
    each(cm_.WorkItems, "work_item", [](const auto& r) { return r.appear_lmt; });
    each(cm_.ForceOprts, "force_oprt", [](const auto& r) { return r.appear_lmt; });
    each(cm_.FuncItems, "func_item", [](const auto& r) { return r.appear_lmt; });
    each(cm_.RemarkItem1s, "remark_item", [](const auto& r) { return r.lmt; });
    each(cm_.RewardItems, "reward_item", [](const auto& r) { return r.lmt; });
    each(cm_.StudyItems, "study_item", [](const auto& r) { return r.build_lmt; });
    each(cm_.CostarOprts, "costar_oprt", [](const auto& r) { return r.appear_lmt1; });
    each(cm_.FigureOprts, "figure_oprt", [](const auto& r) { return r.appear_lmt1; });
    for (const auto& row : cm_.achiveItem) {
      Limits(row->appear_lmt, At("achive_item", row->id, "appear_lmt"));
      // An achievement also names the property it measures, under the same key scheme as costs and
      // limits.
      Need(PropKey(row->key), At("achive_item", row->id, "key"),
           "property key " + std::to_string(row->key));
    }
    for (const auto& [year, list] : cm_.EventHists)
      for (const auto& row : list) {
        Limits(row->appear_lmt, At("event_hist", row->id, "appear_lmt"));
        // These two lists hold bare force properties, so "2#2#500" concerns force property 2.
        // Passed to Limits, the same text would be taken for master property 2.
        ForceLimits(row->m_lmt, At("event_hist", row->id, "m_lmt"));
        ForceLimits(row->c_lmt, At("event_hist", row->id, "c_lmt"));
        // The plain gain uses full keys, unlike m_gain and c_gain, which hold bare force
        // properties and are checked in Worlds.
        Props(row->gain, At("event_hist", row->id, "gain"));
      }
    for (const auto& [id, row] : cm_.PolicyItem1s) {
      // The four cost maps of a policy share one label; the key in the message tells them apart.
      const auto where = At("policy_item", id, "costs");
      Props(row->cbuild_cost, where);
      Props(row->mbuild_cost, where);
      Props(row->cannul_cost, where);
      Props(row->mannul_cost, where);
    }
    for (const auto& [id, row] : cm_.EventOprts)
      for (const auto& oprt : row) Props(oprt->cost, At("event_oprt", oprt->id, "cost"));
    for (const auto& [id, list] : cm_.EventBacks)
      for (const auto& row : list) {
        Props(row->gain, At("event_back", id, "gain"));
        Limits(row->appear_lmt, At("event_back", id, "appear_lmt"));
      }
  }

  // Covers forces, their levels, policies, regions, historical events and the starting families.
  void Worlds() {
    for (const auto& [id, row] : cm_.ForceItems) {
      Id(cm_.ForceLevels, row->level, At("force_item", id, "level"), "force level");
      for (int p : row->init_policy)
        Id(cm_.PolicyItem1s, p, At("force_item", id, "init_policy"), "policy");
      for (int r : row->init_region)
        Id(cm_.RegionItems, r, At("force_item", id, "init_region"), "region");
      // The map is keyed by the other force; the value of the relation is not looked at.
      for (const auto& [f, relat] : row->init_relat)
        Id(cm_.ForceItems, f, At("force_item", id, "init_relat"), "force");
    }
    for (const auto& [level, row] : cm_.ForceLevels) {
      // Zero or less means that there is no next level, so the last one passes.
      if (row->up_next > 0)
        Id(cm_.ForceLevels, row->up_next, At("force_level", level, "up_next"), "force level");
      // Narrower than the 0 to 8 of the limits: properties 7 and 8 are sets of policies and
      // regions, which have no amount to reach.
      for (const auto& [prop, value] : row->up_lmt)
        Need(prop >= 0 && prop <= 6, At("force_level", level, "up_lmt"),
             "force property " + std::to_string(prop));
      // Families and signs exist for every force level.
      Id(cm_.FamilyLevels, level, At("force_level", level, "family levels"),
         "family levels of level");
      Id(cm_.MasterSign1s, level, At("force_level", level, "signs"), "signs of level");
    }
    for (const auto& [id, row] : cm_.PolicyItem1s) {
      Id(cm_.PolicyKinds, row->kind, At("policy_item", id, "kind"), "policy kind");
      for (int m : row->mutex) Id(cm_.PolicyItem1s, m, At("policy_item", id, "mutex"), "policy");
    }
    for (const auto& [id, row] : cm_.RegionItems)
      for (int r : row->pre_lmt) Id(cm_.RegionItems, r, At("region_item", id, "pre_lmt"), "region");
    // The ids of all years are gathered before any is checked, because a precondition may name an
    // event that comes later in the walk.
    tsl::ordered_set<int> hists;
    for (const auto& [year, list] : cm_.EventHists)
      for (const auto& row : list) hists.insert(row->id);
    for (const auto& [year, list] : cm_.EventHists)
      for (const auto& row : list) {
        const auto where = [&](const char* f) { return At("event_hist", row->id, f); };
        // The single-id fields use 0 for "none", so only positive values are looked up.
        if (row->m_force > 0) Id(cm_.ForceItems, row->m_force, where("m_force"), "force");
        if (row->c_force > 0) Id(cm_.ForceItems, row->c_force, where("c_force"), "force");
        if (row->build > 0) Id(cm_.ForceItems, row->build, where("build"), "force");
        if (row->region > 0) Id(cm_.RegionItems, row->region, where("region"), "region");
        for (int pre : row->pre_lmt)
          Need(hists.contains(pre), where("pre_lmt"), "event " + std::to_string(pre));
        // Property 0 is accepted in a limit but not as something to gain.
        for (const auto& [prop, v] : row->m_gain)
          Need(prop >= 1 && prop <= 6, where("m_gain"), "force property");
        for (const auto& [prop, v] : row->c_gain)
          Need(prop >= 1 && prop <= 6, where("c_gain"), "force property");
      }
    for (const auto& [kind, rows] : cm_.FamilyInits)
      for (const auto& row : rows) {
        const auto where = At("family_init", kind, "force");
        // Uses find because the force row is needed again below for its level.
        const auto force = cm_.ForceItems.find(row->force);
        Need(force != cm_.ForceItems.end(), where, "force " + std::to_string(row->force));
        // The miss is already recorded, and without a row there is no level to go on with.
        if (force == cm_.ForceItems.end()) continue;
        // Family levels depend on the level of the force: a family of level 3 in a force of level
        // 1 needs the row 1/3, and a level 3 under another force level does not count.
        const auto levels = cm_.FamilyLevels.find(force->second->level);
        // The first half keeps the second from reading past the end of the table.
        Need(levels != cm_.FamilyLevels.end() && levels->second.contains(row->level),
             At("family_init", kind, "level"), "family level " + std::to_string(row->level));
      }
    // The branches run from -4 to 4 without 0. Both parts must exist, the table for activity 53
    // and the branch in it.
    for (int branch : {-4, -3, -2, -1, 1, 2, 3, 4}) {
      const auto calc = cm_.ActvtyCalcs.find(53);
      Need(calc != cm_.ActvtyCalcs.end() && calc->second.contains(branch), "actvty_calc 53",
           "war branch " + std::to_string(branch));
    }
  }

  // Covers figures, memories, goods, signs and the sign each family level brings.
  void People() {
    for (const auto& [id, row] : cm_.FigureItem1s) {
      const auto where = [&](const char* f) { return At("figure_item", id, f); };
      Id(cm_.FigureFaces, row->face, where("face"), "looks");
      Id(cm_.FigureChars, row->fchar, where("fchar"), "character");
      // A trait packs number and strength, so 20012 refers to trait row 2; 0 means no trait.
      if (row->trait > 0) Id(cm_.FigureTraits, row->trait / 10000, where("trait"), "trait");
    }
    for (const auto& [id, row] : cm_.MemoryItem1s) {
      Id(cm_.MemoryKinds, row->kind, At("memory_item", id, "kind"), "memory kind");
      // The kind is stored twice, in the row and in the id, and both must agree: memory 3005 gives
      // 3005 / 1000 = 3.
      Need(id / 1000 == row->kind, At("memory_item", id, "id"), "kind x 1000 + number");
    }
    for (const auto& [id, row] : cm_.GoodsItem1s)
      Id(cm_.GoodsKinds, row->kind, At("goods_item", id, "kind"), "goods kind");
    for (const auto& [level, signs] : cm_.MasterSign1s) {
      Id(cm_.ForceLevels, level, At("master_sign", level, "force_lv"), "force level");
      // The next sign is looked up in the same inner map, since a sign that exists only under
      // another force level could not be reached from here.
      for (const auto& [id, row] : signs)
        if (row->up_next > 0) Id(signs, row->up_next, At("master_sign", id, "up_next"), "sign");
    }
    for (const auto& [force_lv, rows] : cm_.FamilyLevels)
      for (const auto& [level, row] : rows) {
        const auto signs = cm_.MasterSign1s.find(force_lv);
        // The family's sign must exist under the same force level as the family level itself.
        Need(signs != cm_.MasterSign1s.end() && signs->second.contains(row->fsign),
             At("family_level", level, "fsign"), "sign " + std::to_string(row->fsign));
      }
  }

  // Covers posts, career levels, tasks, the works that studies lead to, and estates.
  void Careers() {
    for (const auto& [id, row] : cm_.CareerItem1s) {
      const auto where = At("career_item", id, "level");
      // The level field joins direction and career level: post 40203 has 402 there, so 402 % 100
      // gives career level 2 and 402 / 100 gives direction 4.
      Id(cm_.CareerLevels, row->level % 100, where, "career level");
      const int dirct = row->level / 100;
      // Posts exist in directions 4 and 5 only, so a row with any other is reported.
      Need(dirct == 4 || dirct == 5, where, "direction " + std::to_string(dirct));
      // The id repeats the level field before its last two digits: 40203 / 100 is 402.
      Need(id / 100 == row->level, At("career_item", id, "id"),
           "direction x 10000 + level x 100 + n");
    }
    for (const auto& [level, row] : cm_.CareerLevels)
      if (row->up_next > 0)
        Id(cm_.CareerLevels, row->up_next, At("career_level", level, "up_next"), "career level");
    for (const auto& [id, row] : cm_.CareerTask1s)
      Id(cm_.CareerItem1s, row->post, At("career_task", id, "post"), "post");
    // A row passes when its id is a work or a post, or when its level is a career level; it is
    // reported only if all three fail.
    for (const auto& [dirct, works] : cm_.StudyWorks)
      for (const auto& row : works)
        Need(cm_.WorkItems.contains(row->id) || cm_.CareerItem1s.contains(row->id) ||
                 cm_.CareerLevels.contains(row->level),
             At("study_work", dirct, "id"), "post " + std::to_string(row->id));
    // The levels are keyed by estate id, so an estate without any level row is caught here.
    for (const auto& [id, row] : cm_.EstateItems)
      Need(cm_.EstateLevels.contains(id), At("estate_item", id, "levels"), "estate levels");
  }

  // Event ids are spread over four tables and a reference does not say which one, so a match in
  // any of them counts.
  bool AnyEvent(int id) const {
    return cm_.EventItems.contains(id) || cm_.EventWork1s.contains(id) ||
           cm_.EventStudy1s.contains(id) || cm_.EventActvty1s.contains(id);
  }

  void Events() {
    // Options and outcomes are checked in both directions: each option needs an event and a list
    // of outcomes, and each list of outcomes needs an option that leads to it.
    for (const auto& [event, list] : cm_.EventOprts) {
      Need(AnyEvent(event), "event_oprt event_id", "event " + std::to_string(event));
      for (const auto& row : list)
        Need(cm_.EventBacks.contains(row->id), At("event_oprt", row->id, "id"), "outcomes");
    }
    // Options are grouped by event, so their ids are gathered into one set before the outcomes are
    // matched against it.
    tsl::ordered_set<int> oprts;
    for (const auto& [event, list] : cm_.EventOprts)
      for (const auto& row : list) oprts.insert(row->id);
    for (const auto& [oprt, list] : cm_.EventBacks) {
      Need(oprts.contains(oprt), At("event_back", oprt, "oprt_id"), "option");
      for (const auto& row : list) {
        // The key is the event that follows and the value its weight, which is not checked.
        for (const auto& [next, weight] : row->next)
          Need(AnyEvent(next), At("event_back", oprt, "next"), "event " + std::to_string(next));
        if (row->goods > 0)
          Id(cm_.GoodsItem1s, row->goods, At("event_back", oprt, "goods"), "goods");
        // Refers to a group of posts in CareerItem2s, not to a single post or a career level.
        if (row->clevel > 0)
          Id(cm_.CareerItem2s, row->clevel, At("event_back", oprt, "clevel"), "post group");
      }
    }
    for (const auto& [id, row] : cm_.EventWork1s)
      Id(cm_.WorkItems, row->work_id, At("event_work", id, "work_id"), "work");
    for (const auto& [id, row] : cm_.EventStudy1s)
      Id(cm_.StudyItems, row->study_id, At("event_study", id, "study_id"), "study");
    // An activity's events are pooled by activity * 10 + the outcome branch (0 to 4).
    for (const auto& [id, row] : cm_.EventActvty1s)
      Id(cm_.ActvtyItems, row->actvty_id / 10, At("event_actvty", id, "actvty_id"), "activity");
  }

  // The popups of the model's events and of the story flows of the throne, succession and war.
  void Templates() {
    // The names are listed by hand because no table refers to them. A popup added to the game is
    // checked only once its name is added here.
    for (const char* key :
         {"MasterStart", "MasterDeath", "SignUpgrade", "PostAppoint", "PostUpgrade", "MemoryWake",
          "FamilyBorn", "FamilyMateF", "FamilyMateM", "FamilyDeath", "LowerDeath", "ForceDeath",
          "ForceInherit", "ForceFight1", "ForceFight2", "LeaderDeath1", "LeaderDeath2",
          "FuncNotOpen", "Actvty51Oprt", "Actvty52Oprt", "Actvty53Oprt"})
      Need(cm_.FormInfos.contains(key), "popup templates", key);
  }

  // Held as const, so the check cannot alter tables that other code shares.
  const ConfManager& cm_;
  // Filled by all passes in the order in which the misses are found.
  std::vector<std::string> misses_;
};

class ShippedIdsTest : public LifeTest {
 protected:
  // Hands the asset directory to the base fixture, so the checks run on the shipped tables.
  ShippedIdsTest() : LifeTest(TESS_ASSET_DIR, 1) {}
};

TEST_F(ShippedIdsTest, EveryReferenceOfTheDefaultStoryIsDefined) {
  // The checker is a temporary, but Run returns its list by value, so the misses outlive it.
  // ADD_FAILURE does not stop the test, and each miss appears as a separate failure.
  const auto misses = RefCheck().Run();
  for (const auto& miss : misses) ADD_FAILURE() << miss;
}

}  // namespace
}  // namespace tess::data::testing
