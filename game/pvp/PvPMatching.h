#pragma once
// The PvP opponent matching: the match's bots revealed one by one, their guns made ready, a
// three-second countdown, then the battle from the region map.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hm {
class SceneObject;
class UILabel;
}  // namespace hm

namespace VIrizuzu {

class DownloadGunListModule;

// One revealed opponent as its row shows it.
struct PVPMatchingPlayerInfo {
  std::string namePlayer;
  std::string flag;  // the country code, which names the flag sprite
  int32_t level = 0;
  bool shown = false;
  float y = 0;
  void SetPlayerInfo(std::string name, std::string country, int32_t rankLevel);
};

class PVPMatchingPlayer : public hm::Component {
 public:
  enum class State : int32_t { NONE = 0, MATCHINGPLAYER = 1, WAITSTARTBATTLE = 2, DOWNLOADGUN = 3, STARTBATTLE = 4, ERROR = 5 };
  static constexpr float TIMEMATCHINGMIN = 0.7f, TIMEMATCHINGMAX = 1.0f, TIMESTARTBATLLE = 3.0f;
  static constexpr float MATCHING_BOT_START_Y = -30.0f, MATCHING_BOT_H = 35.0f;

  void Init();
  void Update() override;
  void OnDisable() override;
  // ERROR when the device has no network.
  void CheckNetWorkStatus();
  void HideAllPlayer();
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

  State stateMatching = State::NONE;
  std::vector<PVPMatchingPlayerInfo> playerInfo;
  float timeMatching = 0, timeWaitStartBattle = 0;
  int32_t playerCount = 0;
  bool requestGenPlayer = false;
  bool iconWaiting = false;
  std::string lbTimeCountDown;
  // The drawn view, when the matching sits in the PvP lobby: a row per revealed bot from
  // "Prefab/UI/PvP/" + templateBotInfo under botInfoRoot, the countdown label and the waiting icon.
  hm::Ref<hm::SceneObject> botInfoRoot, iconWaitingObject;
  hm::Ref<hm::UILabel> lbCountDown;
  std::string templateBotInfo = "MatchingPlayerInfo";

 private:
  void Matching(float dt);
  static void DropDraw();
  void RevealNext();
  void DrawRow(std::size_t index);
  void DrawState();
  // The bots' guns made ready, one at a time; the battle waits for all of them.
  void DownloadGuns();
  std::vector<hm::Ref<hm::SceneObject>> rows_;
  std::shared_ptr<DownloadGunListModule> gunDownload_;
};

}  // namespace VIrizuzu
