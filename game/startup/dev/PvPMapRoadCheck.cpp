/*
 * Drives one PvP match from the world map's button and back to the map, as a step machine advanced
 * once a frame. Update waits for the map, holds the bot, runs the step clock and then calls Run,
 * which watches the game's state and moves on through Next. Fail ends the check from whichever
 * step it is in. AutoPlayRoad, if there is one, is kept from finishing until the step is Done.
 */
#include "game/startup/dev/PvPMapRoadCheck.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Tap.h"
#include "game/battle/Gameplay.h"
#include "game/map/ControlMap2D.h"
#include "game/map/RegionManager.h"
#include "game/pvp/BattlePlayer.h"
#include "game/pvp/PvPScreens.h"
#include "game/shell/HSystem.h"
#include "game/startup/dev/AutoPlay.h"
#include "game/startup/dev/AutoPlayRoad.h"
#include "game/startup/dev/RoadTaps.h"

namespace VIrizuzu {
namespace {

void Say(const std::string& line) {
  hm::LogInfo("pvp map check: " + line);
  std::printf("pvp map check: %s\n", line.c_str());
  std::fflush(stdout);
}

bool MapUp(const HSystem& sys) {
  const ControlMap2D* map = ControlMap2D::Existing();
  return map && sys.gameCurState() == GameState::GAME_STATE_MAP && map->FirstDisplayDone() &&
         map->sceneObject()->activeInHierarchy();
}

}  // namespace

// Defined here because the header only forward-declares UITapper, and unique_ptr needs the full
// type to delete it.
PvPMapRoadCheck::PvPMapRoadCheck() = default;
PvPMapRoadCheck::~PvPMapRoadCheck() = default;

void PvPMapRoadCheck::Start() {
  tapper_ = std::make_unique<hm::UITapper>(*world());
  if (AutoPlayRoad* road = world()->FindObjectOfType<AutoPlayRoad>()) {
    hm::Ref<PvPMapRoadCheck> self(this);
    // Fail also sets Done, so the road is released on either outcome; an empty reference releases
    // it too.
    road->holdFinish = [self] { return self && self->step_ != Step::Done; };
  }
}

void PvPMapRoadCheck::OnDestroy() { tapper_.reset(); }

void PvPMapRoadCheck::Next(Step step, const std::string& what) {
  Say(what);
  step_ = step;
  inStep_ = 0;
  tapped_ = false;
  if (step_ != Step::Done) return;
  Say("passed");
}

void PvPMapRoadCheck::Fail(const std::string& why) {
  const std::string line = "pvp map check: failed: " + why;
  hm::LogError(line);
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
  // Done stops Update at its first test, so a failure is reported once while the quit is pending.
  step_ = Step::Done;
  world()->RequestQuit(kFailExitCode);
}

void PvPMapRoadCheck::Update() {
  if (step_ == Step::Done) return;
  HSystem* sys = HSystem::Existing();
  if (!sys) return;
  // Until the tap, waiting for the map or claiming the calendar costs no step time, because both
  // return before the clock advances. After the tap the map may go away, so it is no longer asked
  // for.
  if (step_ == Step::Map && !tapped_) {
    if (!MapUp(*sys)) return;
    if (AutoPlay::ClaimCalendar()) return;
  }
  // The bot waits on the map until the button is tapped, then plays the match and takes its result.
  HoldAutoPlay(step_ < Step::Match, botHeld_);
  inStep_ += hm::Time::deltaTime();
  // The number in the message is the enum's position: "step 2 timed out" means Match, which gets
  // 150 seconds instead of 30.
  if (inStep_ > (step_ == Step::Match ? kMatchSeconds : kStepSeconds)) {
    return Fail("step " + std::to_string(static_cast<int>(step_)) + " timed out");
  }
  Run();
}

void PvPMapRoadCheck::TapPvP() {
  if (tapped_) return;
  if (!RegionManager::IsPvPUnlock()) return Fail("PvP is not open on this profile");
  // Update has seen the map up in this same frame, so Existing() is not null here. A missing
  // button or a refused tap is tried again each frame until the step is more than 5 seconds old.
  hm::SceneObject* button = ButtonOf(*world(), ControlMap2D::Existing()->sceneObject(), "StartPvP");
  std::string why = "no shown button sends StartPvP";
  if (button && tapper_->Tap(*button, &why)) {
    tapped_ = true;
    Say("tap " + button->name());
  } else if (inStep_ > 5.0f) {
    Fail("the PVP button cannot be tapped: " + why);
  }
}

void PvPMapRoadCheck::Run() {
  HSystem& sys = *HSystem::Existing();
  switch (step_) {
    case Step::Map:
      if (sys.isInPvpBattle()) return Next(Step::Battle, "the PVP button started the PvP mission");
      return TapPvP();
    case Step::Battle:
      if (sys.gameCurState() == GameState::GAME_STATE_ACTION_PHRASE && Gameplay::Existing() &&
          Gameplay::Existing()->LocalPvPPlayer()) {
        return Next(Step::Match, "the PvP battle is on");
      }
      return;
    case Step::Match: {
      const PVPResultUI* result = PvPScreens::Result();
      if (result && result->shown) {
        const Gameplay* battle = Gameplay::Existing();
        const BattlePlayer* you = battle ? battle->LocalPvPPlayer() : nullptr;
        return Next(Step::Result, "the match ended and the PvP result opened" +
                                      (you ? " (place " + std::to_string(you->rank) + ", score " +
                                                 std::to_string(you->Score) + ")"
                                           : std::string()));
      }
      return;
    }
    case Step::Result: {
      const PVPResultUI* result = PvPScreens::Result();
      // A result screen that no longer exists counts as closed, the same as a hidden one.
      if (!result || !result->shown) return Next(Step::Back, "the PvP result closed");
      return;
    }
    case Step::Back:
      if (MapUp(sys)) return Next(Step::Done, "back on the world map");
      return;
    case Step::Done: return;
  }
}

}  // namespace VIrizuzu
