#pragma once
// A developer check of the seasons in a whole run against the local game server (--season-check):
// once the bot's first battle is behind, it waits for the server's PvP and world-ops season answers
// that the start-up asked for, then taps as a player would: PLAY to the region map, the world-ops
// icon (naming the player when the map asks) to its lobby, its gun requirement to the required guns'
// cards and back, its MODS to the mod inventory, its exchange
// and back, the lobby's back, the drone pop-up's world-ops door to the lobby again and back, the PvP icon to its lobby, its GEAR and back, and the lobby's Play, which must count the match and lead through the matching into a PvP
// battle, where the player quits the game (with a save), as the bot plays no PvP match. "season check: passed" or what failed goes to the log; the bot stands still meanwhile.
// With holdAt "wo" or "pvp" the check ends with that lobby on screen, for a capture.
#include <cstdint>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Component.h"

namespace hm {
class SceneObject;
class UITapper;
}  // namespace hm

namespace VIrizuzu {

class HSystem;
class MapIcon;
class RegionMap;

class SeasonRoadCheck : public hm::Component {
 public:
  static constexpr std::int32_t kMaxWaitFrames = 2400;
  static constexpr std::int32_t kTapGap = 20;
  std::string holdAt;

  SeasonRoadCheck();
  ~SeasonRoadCheck() override;
  void Start() override;
  void Update() override;
  void OnDestroy() override;

 private:
  enum Step : std::int32_t { kSeasons, kWorldOpsLobby, kGuns, kGunsBack, kMods, kExchange, kExchangeBack, kModsBack, kWorldOpsBack, kDroneDoor, kDroneBack, kPvPLobby, kGear,
                       kGearBack, kPlay, kMatch, kDone, kFailed = -1 };
  void HoldBot(bool hold);
  void Fail(const std::string& why);
  void Pass(const std::string& what);
  void Step(HSystem& sys);
  // Taps through the map to the mode's lobby; true once it is up.
  bool OpenLobby(bool pvp);
  // Closes what the map brings up over itself (a level-up, a season's rewards); true while one was up.
  bool ClearPopups();
  // Answers the region map's account-name question; true while it was up.
  bool GiveName(RegionMap& region);
  bool Tap(hm::SceneObject* button);
  bool TapButton(const hm::SceneObject* root, std::string_view handler);
  MapIcon* ModeIcon(bool pvp) const;
  // Taps `handler` under `from` until `to` is shown (`open`) or hidden; true once it is.
  bool TapTill(const hm::Component* from, std::string_view handler, const hm::Component* to, bool open);

  std::int32_t step_ = kSeasons;
  std::int32_t frames_ = 0;
  std::int32_t lastTap_ = -kTapGap;
  std::int32_t counterBefore_ = 0;
  bool botHeld_ = false;
  bool introSeen_ = false;
  std::int32_t diffPaged_ = 0;
  std::string untapped_;
  std::unique_ptr<hm::UITapper> tapper_;
};

}  // namespace VIrizuzu
