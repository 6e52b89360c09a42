#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "game/battle/BattleMissionServices.h"
#include "game/battle/Gameplay.h"
#include "game/battle/hud/MainUIEvent.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {

void BattleMissionServices::SetLastHit() {
  if (MainUIEvent* ui = MainUIEvent::instance()) ui->SetLastHit();
  Next().SetLastHit();
}

void MainUIEvent::SetLastHit() {
  if (lastHit == LastHitState::Start || lastHit == LastHitState::Run) return;
  lastHit = LastHitState::Start;
  OnFireBtnPressEvent(false);
}

void MainUIEvent::UpdateLastHit() {
  switch (lastHit) {
    case LastHitState::None:
      return;
    case LastHitState::End:
      hm::AudioListener::SetVolume(volumeBakup);
      return;
    case LastHitState::Start: {
      const HSystem* sys = HSystem::instance();
      lastHit = LastHitState::Run;
      timeLastHit = 0.0f;
      hm::Time::SetTimeScale(sys && sys->isInPvpBattle() ? 1.0f : kLastHitTimeScale);
      volumeBakup = hm::AudioListener::volume();
      return;
    }
    case LastHitState::Run:
      break;
  }
  const float scale = hm::Time::timeScale();
  if (scale > 0.0f) {
    // Real seconds: a paused game does not count.
    timeLastHit += hm::Time::deltaTime() / scale;
    if (timeLastHit >= kLastHitSeconds) {
      timeLastHit = 0.0f;
      hm::Time::SetTimeScale(1.0f);
      lastHit = LastHitState::End;
      // Looked up, never made: without a battle there is nothing to win.
      hm::World* world = hm::World::Current();
      if (Gameplay* gameplay = world ? world->FindObjectOfType<Gameplay>() : nullptr) gameplay->Win("");
    }
  }
  const float volume = hm::AudioListener::volume();
  if (volume > 0.0f) hm::AudioListener::SetVolume(std::max(0.0f, volume - 2.5f * hm::Time::deltaTime()));
}

}  // namespace VIrizuzu
