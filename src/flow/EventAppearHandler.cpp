/*
 * Shows a random event and carries the player's choice through to its result. OnHandle composes
 * the text and adds a button per option; OnOprtClick takes the cost and draws an outcome, and
 * OnBackClick applies it and finishes. An advert option takes the same path once its advert has
 * been rewarded. The event stays in progress until the popup closes, even when that popup is
 * reopened to tell the outcome.
 */
#include "flow/EventAppearHandler.h"

#include <any>
#include <string>

#include "config/ConfManager.h"
#include "flow/AdvertOption.h"
#include "flow/HandlerText.h"
#include "flow/StageHandlers.h"
#include "foundation/CommonTool.h"
#include "life/DescribeTool.h"
#include "life/FigureTool.h"
#include "life/MasterData.h"
#include "life/MasterDeathType.h"
#include "life/RecordData.h"
#include "life/VeskData.h"
#include "ui/PopupControl.h"
#include "ui/UIManager.h"

namespace tess {

STAGE_HANDLER(EventAppear);

namespace {
constexpr int kAdvert = 6;

template <typename T>
ConfPtr<EventItem> Lookup(const ConfMap<T>& table, int id) {
  const auto it = table.find(id);
  return it != table.end() ? it->second : nullptr;
}
}  // namespace

// Id 4000012 divided by 1000000 gives 4 and is looked up in EventActvty1s; an id below 1000000
// gives 0 and no row.
ConfPtr<EventItem> EventAppearHandler::FindEvent(int id) {
  const auto& conf = ConfManager::Instance();
  switch (id / 1000000) {
    case 1: return Lookup(conf.EventItems, id);
    case 2: return Lookup(conf.EventWork1s, id);
    case 3: return Lookup(conf.EventStudy1s, id);
    case 4: return Lookup(conf.EventActvty1s, id);
    default: return nullptr;
  }
}

// Returns false when a figure or region is needed but none can be drawn. Other events keep the
// content they came with.
bool EventAppearHandler::ComposeActvty(const EventItem& item, std::string& content) {
  // The rows travel as their base; the id says which pool a row came from.
  if (item.id / 1000000 != 4) return true;
  const auto& conf = ConfManager::Instance();
  const auto& actvty = conf.EventActvty1s.at(item.id);
  if (actvty->figure > 0) {
    const int year = _main_info->Year();
    const auto& met = _main_info->Record().figures;
    const auto figure = CommonTool::RandomItem(conf.FigureItem1s, [&](const auto& entry) {
      const auto& row = entry.second;
      // Weight 0 rules out figures already met and those whose occur year is still ahead.
      return met.contains(row->id) || row->occur > year ? 0 : row->weight;
    }).second;
    if (!figure) return false;
    _main_info->Master().AddFigure(figure->id);
    _main_info->Save();
    content = HandlerText::Get(actvty->desc, data::FigureTool::Name(*figure));
  }
  if (actvty->region > 0) {
    const auto& held = _main_info->Master().regions;
    const auto region = CommonTool::RandomItem(conf.RegionItems, [&](const auto& entry) {
      const auto& row = entry.second;
      // Regions have equal weight: 1 when not yet held and every region in pre_lmt is held, else
      // 0. The drawn region is only named in the text here, not added to the held ones.
      if (held.contains(row->id)) return 0;
      for (const int pre : row->pre_lmt)
        if (!held.contains(pre)) return 0;
      return 1;
    }).second;
    if (!region) return false;
    content = HandlerText::Get(actvty->desc, LanguageTool::Get(region->name));
  }
  return true;
}

bool EventAppearHandler::OnHandle() {
  const auto conf = std::any_cast<ConfPtr<EventItem>>(_event_info->args.at("conf"));
  const auto& oprts = ConfManager::Instance().EventOprts.at(conf->id);
  std::string content = conf->desc;
  // Composed before the popup opens, so an event with nothing to draw is given up without leaving
  // a panel on screen.
  if (!ComposeActvty(*conf, content)) return false;
  if (!BasicHandler::OnHandle()) return false;
  auto& popup = *Popup();
  // Replaces the title and content that the base handler took from the template.
  popup.SetTitle(conf->name).SetContent(content);
  for (const auto& oprt : oprts) {
    if (!oprt->ads.empty()) {
      popup.AddButton(oprt->name, oprt->ads, [this, oprt] { OnAdvertClick(oprt); });
    } else {
      popup.AddButton(oprt->name, data::DescribeTool::GetCostDesc(oprt->cost), [this, oprt] { OnOprtClick(oprt); });
    }
  }
  popup.StartShow();
  return true;
}

void EventAppearHandler::OnOprtClick(const ConfPtr<EventOprt>& conf) {
  std::string error;
  // When the cost cannot be met nothing is taken and the popup stays open, so another option can
  // be chosen.
  if (!_main_info->CanCost(conf->cost, error)) {
    UIManager::Toast(error);
    return;
  }
  _main_info->DoCost(conf->cost);
  const auto& backs = ConfManager::Instance().EventBacks;
  if (const auto it = backs.find(conf->id); it != backs.end()) {
    const auto back = CommonTool::RandomItem(it->second, [this](const ConfPtr<EventBack>& row) {
      // Outcomes whose appear_lmt is not met get weight 0. If none is drawn, the option just costs
      // its price and the event ends below.
      return _main_info->CheckLmt(row->appear_lmt) ? row->weight : 0;
    });
    if (back) {
      if (back->desc.empty()) {
        OnBackClick(back);
      } else {
        // The same popup tells the outcome; its close still ends the event.
        auto& popup = *Popup();
        popup.Open(std::nullopt, [this] { OnClose(); });
        popup.SetContent(back->desc).AddButton(back->button, [this, back] { OnBackClick(back); }).StartShow();
      }
      // Saving and finishing are left to OnBackClick, which runs now or when the outcome's button
      // is pressed.
      return;
    }
  }
  _main_info->Save();
  Finish();
}

void EventAppearHandler::OnBackClick(const ConfPtr<EventBack>& conf) {
  if (conf->goods > 0) _main_info->Master().AddGoods(*ConfManager::Instance().GoodsItem1s.at(conf->goods));
  _main_info->DoGain(conf->gain);
  _main_info->Save();
  UIManager::Toast(data::DescribeTool::GetGainDesc(conf->gain));
  // A deadly outcome skips both the post and the follow-up event.
  if (conf->death > 0) {
    _main_info->Master().DoDeath(static_cast<data::MasterDeathType>(conf->death));
  } else {
    if (conf->clevel > 0) OfferPost(conf->clevel);
    RaiseFollowUp(*conf);
  }
  Finish();
}

void EventAppearHandler::OfferPost(int clevel) {
  const auto& groups = ConfManager::Instance().CareerItem2s;
  const auto it = groups.find(clevel);
  if (it == groups.end()) return;
  // The group's entries are key and row pairs, weighted by the row; a level without a group offers
  // nothing.
  const auto post = CommonTool::RandomItem(it->second, [](const auto& entry) { return entry.second->weight; }).second;
  if (!post) return;
  data::EventArgs args;
  args["conf"] = post;
  _main_info->DoEventNotify("PostAppoint", args);
}

void EventAppearHandler::RaiseFollowUp(const EventBack& conf) {
  if (conf.next.empty()) return;
  // In next, the key is an event id and the value its weight, hence first for the result.
  const int id = CommonTool::RandomItem(conf.next, [](const auto& entry) { return entry.second; }).first;
  const auto row = FindEvent(id);
  if (!row) return;
  data::EventArgs args;
  args["conf"] = row;
  _main_info->DoEventNotify("EventAppear", args);
}

void EventAppearHandler::OnAdvertClick(const ConfPtr<EventOprt>& conf) {
  AdvertOption::Click(kAdvert, [this, conf](AdvertCode type) { OnAdvertBack(type, conf); });
}

void EventAppearHandler::OnAdvertBack(AdvertCode type, const ConfPtr<EventOprt>& conf) {
  // The event may have ended while the advert played.
  if (!AdvertOption::Back(type) || _event_info == nullptr) return;
  // The advert does not replace the cost: the option still goes through the same check and
  // payment.
  OnOprtClick(conf);
  AdvertOption::Shown(kAdvert);
}

}  // namespace tess
