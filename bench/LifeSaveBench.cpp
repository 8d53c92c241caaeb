// Saving a whole life of the game's own sections with every one of them changed: a family of 60
// members, 20 forces and a chronicle of 2,000 notes, made durable in the settings database.

#include "engine/DataFolder.h"
#include "engine/Log.h"
#include "engine/Prefs.h"
#include "life/AchievementData.h"
#include "life/CostarData.h"
#include "life/FamilyData.h"
#include "life/ForceData.h"
#include "life/MasterData.h"
#include "life/RecordData.h"
#include "life/VeskData.h"
#include "life/WorldData.h"
#include "storage/StorageMgr.h"

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

namespace tess::data {
namespace {

// Fills one life with made-up members, forces and notes, then times marking its sections as
// changed and saving them. The life is filled once, after its storage is set up on slot 0, so the
// timed loop holds just the Change calls and the Save that follows them. Prefs is reset before the
// life is built and again after it is gone, and is read in between to report the size of one
// stored section.
void FillLife(VeskData& life) {
  FamilyData& family = life.Family();
  for (int ident = 1; ident <= 60; ++ident) {
    auto member = std::make_shared<CostarData>(&family);
    member->ident = ident;
    member->fname = "FamilyName_3";
    member->lname = "GivenName_" + std::to_string(ident);
    member->head = "Sprite/head_" + std::to_string(ident % 12);
    member->sex = ident % 2;
    member->birth = 1000 + ident;
    // Idents 7, 14 and so on up to 56 hold 1060, eight members in all; the others hold -1.
    member->death = ident % 7 == 0 ? 1060 : -1;
    member->relat = ident % 16 + 1;
    member->fchar = ident % 9;
    // Ident 23 gives 10000 * 3 + 23 = 30023, while 20, 40 and 60 have no high part and give the
    // bare ident.
    member->trait = 10000 * (ident % 20) + ident;
    member->point = 1.5f * ident;
    member->post = 40000 + ident;
    member->spouse = ident + 1;
    family.AddCostar(member);
  }
  WorldData& world = life.World();
  for (int ident = 1; ident <= 20; ++ident) {
    auto force = std::make_shared<ForceData>(&world);
    force->ident = ident;
    force->name = "ForceName_" + std::to_string(ident);
    force->fname = "FamilyName_" + std::to_string(ident);
    force->level = ident % 5 + 1;
    for (int prop = 1; prop <= 12; ++prop) force->props[2000 + prop] = prop * ident;
    for (int other = 1; other <= 20; ++other) force->relats[other] = other - ident;
    // Region stays below 10, so no two forces share a key: force 3 uses 30 to 37, with values
    // alternating 0 and 1.
    for (int region = 0; region < 8; ++region) force->regions[ident * 10 + region] = region % 2;
    world.AddForce(force);
  }
  for (int i = 0; i < 2000; ++i) {
    life.Record().AddNote("公元" + std::to_string(1000 + i) +
                          "年，家中添丁，父母甚喜，族人皆来道贺，宴饮三日方散。");
  }
}

void BM_SaveWholeLife(benchmark::State& state) {
  const engine::TempDataFolder folder{false};
  engine::Prefs::ResetInstance();
  engine::Log::SetQuiet(true);
  {
    // The inner block destroys the life before the last Prefs reset, while the temporary folder
    // outlives both.
    VeskData life;
    life.StorageMgr().Init(0, true);
    FillLife(life);
    for (auto _ : state) {
      // Marking is repeated in every round, so its cost is part of the measured time.
      life.World().Change();
      life.Family().Change();
      life.Master().Change();
      life.Record().Change();
      life.Achievement().Change();
      life.Save();
    }
    state.counters["record_bytes"] =
        static_cast<double>(engine::Prefs::Instance().GetString("0_record").size());
  }
  engine::Prefs::ResetInstance();
}
BENCHMARK(BM_SaveWholeLife)->Unit(benchmark::kMicrosecond)->Repetitions(5)->ReportAggregatesOnly(true);

}  // namespace
}  // namespace tess::data
