#pragma once
// The channel controller on the persistent object "SDK": the channel's ids, the registry of
// service handlers by service key, and every question the game asks the framework. Each
// accessor gives a neutral answer when its service is not configured (or is of another kind).

#include <string>
#include <string_view>

#include <tsl/ordered_map.h>

#include "engine/Component.h"
#include "engine/Ref.h"
#include "foundation/Record.h"
#include "services/AdvertCode.h"
#include "services/ServHandler.h"

namespace tess {

class ChnlControl : public engine::Component {
 public:
  using Completion = ServHandler::Completion;

  // The controller of the running framework, nullptr before SdkManager::Init created it.
  static ChnlControl* Instance() { return instance_; }

  int Plat() const { return plat_; }
  int Chnl() const { return chnl_; }
  int Game() const { return game_; }
  const Record& args() const { return args_; }

  // Keeps the whole "chnl" resource and reads its ids; false (logged) when it is not an object
  // or an id is missing or not an int: a configuration error of the build.
  bool Init(const Record& args);
  // Creates and initialises the handler of one service (from its per-country configuration
  // when there is one); a service without configuration or handler completes at once.
  void Init(const std::string& serv, Completion back);
  // Calls the registered handler; an absent service completes at once.
  void Call(const std::string& serv, Completion back);
  ServHandler* Get(std::string_view serv) const;

  // The player's country code: the position service's answer, else the device's region.
  std::string Cnty() const;

  std::string PrivUrl() const;
  std::string ServUrl() const;
  std::string IP() const;
  std::string City() const;
  std::string Area() const;
  std::string UserName() const;
  std::string UserHead() const;
  std::string UserToken() const;
  std::string UserID() const;
  std::string OpenID() const;
  std::string UnionID() const;
  bool CanAds() const;
  bool CanShr() const;
  std::string SaveUrl() const;
  std::string RankUrl() const;
  bool CanInsert() const;
  bool CanReward() const;
  bool ShowInsert(AdCallback call) const;
  bool ShowReward(AdCallback call) const;
  bool CheckWord(const std::string& info, std::string& word) const;
  void AppendStat(const std::string& key) const;
  void AppendStat(const std::string& key, int value) const;
  void AppendStat(const std::string& key, const std::string& value) const;
  void OpenPanel(const std::string& panel_name) const;
  void ClosePanel(const std::string& panel_name) const;
  void CallAgrt(Completion back = nullptr);
  void CallFcm(Completion back = nullptr);
  void CallUpd(Completion back = nullptr);
  void CallCmt(Completion back = nullptr);
  void CallFrm(Completion back = nullptr);
  void CallRec(Completion back = nullptr);
  void CallLink(Completion back = nullptr);

 protected:
  void Awake() override;
  void OnDestroy() override;

 private:
  template <class Kind>
  Kind* GetAs(std::string_view serv) const {
    return dynamic_cast<Kind*>(Get(serv));
  }
  template <class Kind>
  void CallAs(const std::string& serv, Completion back);
  // The configuration key of a service: its per-country member when "chnl" has one.
  std::string ConfigKey(const std::string& serv) const;

  static ChnlControl* instance_;

  int plat_ = 0;
  int chnl_ = 0;
  int game_ = 0;
  Record args_;
  tsl::ordered_map<std::string, engine::Ref<ServHandler>> servs_;
};

}  // namespace tess
