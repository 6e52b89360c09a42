#pragma once
// A developer road (--screen-lint): once the world map is up it opens every screen the lobby
// opens, each through the map's own handler or a player's tap on a screen's own button, lets it
// settle, runs the screen lint over what came up and closes it with the back key (or the screen's
// own BACK), logging "screen lint: <screen>: <finding>" per finding (an entry that brings nothing
// up is one) and "screen lint: passed (N screens ...)" or "screen lint: failed: K findings ..." at the end.
// With --autoplay it looks at the battle's showcase, HUD, pause screen and result (as it comes in
// and once its rewards are in) as the bot reaches them
// instead, and with two battles past the first story at the revive screen's offer; in a crossbow
// bull's-eye battle only at the arrow shop, once the bow is out of arrows; in a PvP battle
// (--battle N --battle-kind pvp) the HUD, the kill feed, the respawn screen (the road brings the
// player down and pays the gold respawn) and the PvP result.
// Captures of the screens, for a look, come with a window and a folder for them.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/net/Reachability.h"

namespace hm {
class SceneObject;
class Transform;
class UITapper;
}

namespace VIrizuzu {

class ControlMap2D;

class ScreenLintRoad : public hm::Component {
 public:
  bool inBattle = false;  // the battle's screens (with the bot) instead of the lobby's
  // Battles the bot plays. With two or more, outside the first story, the road brings the player
  // down in the first (a fresh revive screen gives that death up at once) and again in the second,
  // where the revive screen makes its offer; the offer is looked at and its gold revive paid.
  std::int32_t battles = 0;
  // A windowed run also writes "<shotDir>/<screen>.png" of each screen as it is linted.
  std::string shotDir;
  ScreenLintRoad();
  ~ScreenLintRoad() override;
  void Update() override;
  // A player's tap on the first shown button named `name` on what came up since the entry opened;
  // a button the tap cannot reach (off screen, under another control) is a finding.
  void TapButton(const std::string& name);
  // The same on the world map's own button named `name`.
  void TapMapButton(const std::string& name);
  // A player's tap on the world map's point whose handler is `handler` (the Challenge point, ...).
  void TapMapPoint(const std::string& handler);
  // A step of an entry that found nothing to act on: the screen after it would be the wrong one,
  // so it is a finding.
  void Missed(const std::string& what);

  struct Entry {
    std::string name;
    std::function<void(ControlMap2D&)> open;
    // Taps, one a settle, on what `open` brought up, before the lint (none: lint at once).
    std::vector<std::function<void(ScreenLintRoad&)>> then;
    // A dialog inside a screen that came up: only it is looked at (the screen was, on its own entry).
    std::string part;
    // Opened as on a device without the network; it is back once the entry is closed.
    bool offline = false;
    // The screen asks before it closes (the back key brings the question): it is left with Yes.
    bool leaveWithYes = false;
    // The back key does nothing there, as on a device: the road puts it away. On every other
    // screen what the back key leaves open is a finding.
    bool backKeyIgnored = false;
  };
  // The lobby's screens in the order the road opens them.
  static const std::vector<Entry>& LobbyScreens();
  // While the first story runs, the screens its steps lead to, each tapped as its finger shows.
  static const std::vector<Entry>& StoryScreens();

 private:
  void LobbyStep();
  void BattleStep();
  // The pause screen over the HUD, as its button opens it; closed again for the battle to go on.
  void PauseStep();
  void PvPStep();
  // A crossbow battle down to its last arrow with none in the bag: the arrow shop the bot's next
  // shot brings up.
  void ArrowStep();
  // The second battle's death and its revive screen, then that battle's result.
  void ReviveStep();
  void OpenExtraReward();
  void ExtraRewardStep();
  bool ReviveWanted() const;
  void BringDown(const std::string& when);
  // Lints every object under the screen manager that came up since `before`.
  void LintNew(const std::string& name, const std::string& part = {});
  // Closes what came up since `before_`: the back key a press a step, then PutAway.
  void StartClosing(const std::string& name, bool leaveWithYes = false, bool backKeyIgnored = false);
  // One press of the back key on a screen above what showed before; false when there is none.
  bool PressBack();
  // The BACK of a screen that came up and has no back key; none when there is no such screen.
  hm::SceneObject* ScreenBackButton() const;
  // Deactivates what the back key left open (logged).
  void PutAway(const std::string& name);
  std::vector<hm::Ref<hm::SceneObject>> NewRoots() const;
  // Lints `screen`, and the story's hint over it, with a capture.
  void Lint(const std::string& name, const hm::SceneObject& screen);
  void LintTree(const std::string& name, const hm::SceneObject& screen);
  void Finish();
  // The device offline for one entry, then back as it was (a test-driven run sees it online).
  void GoOffline();
  void BackOnline();
  void Capture(const std::string& name);
  static hm::Routine CaptureAtFrameEnd(std::string path);
  std::vector<hm::Ref<hm::SceneObject>> ShownNow() const;
  // Where screens hang: the screen manager's parent and every UI root.
  std::vector<hm::Transform*> ScreenHolders() const;

  std::size_t next_ = 0;
  std::int32_t wait_ = 0;
  bool opened_ = false;
  std::size_t followed_ = 0;
  bool strayClosed_ = false;
  std::int32_t mapFrames_ = 0;
  std::int32_t closing_ = 0;
  std::string closingName_;
  bool leaveWithYes_ = false;
  bool backKeyIgnored_ = false;
  bool done_ = false;
  bool storyDecided_ = false, story_ = false;
  std::string hintLintedFor_;
  bool hudSeen_ = false;
  bool resultSeen_ = false, resultWholeSeen_ = false;
  bool extraRewardOpened_ = false;
  std::int32_t extraRewardFrames_ = 0, extraRewardWait_ = 0, rewardsFrames_ = 0;
  bool pauseOpened_ = false, pauseLinted_ = false, pauseSeen_ = false;
  bool downedFirst_ = false, downedSecond_ = false, reviveSeen_ = false, revivePaid_ = false, reviveResultSeen_ = false;
  std::int32_t secondHudFrames_ = 0, reviveFrames_ = 0, reviveResultFrames_ = 0;
  std::int32_t hudFrames_ = 0, resultFrames_ = 0, showcaseFrames_ = 0, pauseFrames_ = 0;
  bool feedSeen_ = false, downed_ = false, respawnSeen_ = false, respawnTapped_ = false, pvpResultSeen_ = false;
  std::int32_t feedFrames_ = 0, respawnFrames_ = 0, pvpResultFrames_ = 0, pvpFrames_ = 0;
  bool arrowsSpent_ = false, arrowShopSeen_ = false;
  std::int32_t arrowFrames_ = 0;
  bool offline_ = false;
  std::optional<hm::NetworkReachability> onlineAs_;
  std::int32_t screens_ = 0;
  std::int32_t findings_ = 0;
  std::vector<hm::Ref<hm::SceneObject>> before_;
  std::unique_ptr<hm::UITapper> tapper_;
  // Taps the first shown button named `name` under `roots`; false when none is shown.
  bool TapAmong(const std::vector<hm::Ref<hm::SceneObject>>& roots, const std::string& name);
};

}  // namespace VIrizuzu
