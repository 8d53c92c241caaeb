#pragma once
// "EventAppear": a random event of the life. One button per option, each with its cost or its
// advert; a chosen option is paid and draws a weighted outcome, shown with its own text and
// button when it has one, that grants goods and gains and may end the life, offer a post or
// bring a follow-up event.

#include <memory>

#include "config/ConfIndex.h"
#include "flow/BasicHandler.h"
#include "services/AdvertCode.h"

namespace tess {

struct EventItem;
struct EventOprt;
struct EventBack;

class EventAppearHandler : public BasicHandler {
 public:
  using BasicHandler::BasicHandler;

  void OnOprtClick(const ConfPtr<EventOprt>& conf);
  void OnBackClick(const ConfPtr<EventBack>& conf);
  void OnAdvertClick(const ConfPtr<EventOprt>& conf);
  void OnAdvertBack(AdvertCode type, const ConfPtr<EventOprt>& conf);

  // The event row of an event id by its millions digit, nullptr when there is none.
  static ConfPtr<EventItem> FindEvent(int id);

 protected:
  bool OnHandle() override;

 private:
  // An activity's event that names a figure or a region: the composed text, or nothing when
  // none can be drawn. Meeting the figure is saved at once.
  bool ComposeActvty(const EventItem& conf, std::string& content);
  void RaiseFollowUp(const EventBack& conf);
  void OfferPost(int clevel);
};

}  // namespace tess
