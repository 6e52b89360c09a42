/*
 * Runs the slow ending of a battle and pays out several kills made by one shot or skill.
 * SetLastHit puts the ending in Start; UpdateLastHit, called once a frame, takes it into Run,
 * where time is slowed outside PvP and the sound fades, and then to End once the battle is won.
 * The other half waits for a scheduled frame, hands the kill counters kept on Gameplay to
 * CheckMultiKill and zeroes them, so no kill is counted twice.
 */
#include <algorithm>
#include <memory>

#include "engine/audio/AudioSource.h"
#include "engine/core/Routine.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Sprite.h"
#include "game/battle/BattleEventServices.h"
#include "game/battle/BattleMissionServices.h"
#include "game/battle/Gameplay.h"
#include "game/battle/gun/GunController.h"
#include "game/battle/hud/MainUIEvent.h"
#include "game/battle/hud/ShotPopup.h"
#include "game/battle/hud/TargetPanel.h"
#include "game/battle/player/PlayerController.h"
#include "game/battle/result/ControlResult.h"
#include "game/battle/player/PlayerServices.h"
#include "game/config/ConfigRewards.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {

namespace {

constexpr int32_t kAchievementQuadraKill = 14;
constexpr int32_t kQuestMultiKill = 41;
constexpr int32_t kDailyMultiHeadshot = 28;
constexpr float kOneShotCheckDelay = 0.2f;

Gameplay* RunningGameplay() {
  return Gameplay::Existing();
}

}  // namespace

void BattleMissionServices::SetLastHit() {
  if (MainUIEvent* ui = MainUIEvent::instance()) ui->SetLastHit();
  Next().SetLastHit();
}

void MainUIEvent::SetLastHit() {
  // A second call while the ending runs is ignored, so the timer and the saved volume are not
  // started over.
  if (lastHit == LastHitState::Start || lastHit == LastHitState::Run) return;
  lastHit = LastHitState::Start;
  OnFireBtnPressEvent(false);
  // The rifle re-chambers without zooming back in.
  if (GunController* gun = Gun()) gun->SetLastHit();
  HideAll();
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
      // Saved before Run begins to fade, so End gets back the level from before the ending.
      volumeBakup = hm::AudioListener::volume();
      return;
    }
    case LastHitState::Run:
      break;
  }
  // At scale 0.25 a real 0.02 s frame arrives as a deltaTime of 0.005, and 0.005 / 0.25 gives the
  // 0.02 back. The test below also keeps a scale of 0 out of the division.
  const float scale = hm::Time::timeScale();
  if (scale > 0.0f) {
    // Real seconds: a paused game does not count.
    timeLastHit += hm::Time::deltaTime() / scale;
    if (timeLastHit >= kLastHitSeconds) {
      timeLastHit = 0.0f;
      hm::Time::SetTimeScale(1.0f);
      lastHit = LastHitState::End;
      // Looked up, never made: without a battle there is nothing to win.
      if (Gameplay* gameplay = RunningGameplay()) gameplay->Win("");
    }
  }
  const float volume = hm::AudioListener::volume();
  // The fade follows game time: 2.5 a second takes volume 1.0 to 0 in 0.4 s of scaled time, which
  // lasts longer on the clock while time is slowed.
  if (volume > 0.0f) hm::AudioListener::SetVolume(std::max(0.0f, volume - 2.5f * hm::Time::deltaTime()));
}

}  // namespace VIrizuzu

namespace VIrizuzu {

// A shot in frame 100 is checked in frame 102. A further call before then moves the check later,
// and both shots share one count.
void MainUIEvent::ScheduleOneShotCheck() { countFrameCheckShot = hm::Time::frameCount() + 2; }

void MainUIEvent::UpdateCheckZombieDeadAtOneShot() {
  if (hm::Time::frameCount() != countFrameCheckShot) return;
  // The lambda captures nothing and takes the HUD as a parameter, because a coroutine keeps its
  // parameters across the wait while the lambda object itself may be gone.
  StartRoutine([](hm::Ref<MainUIEvent> self) -> hm::Routine {
    co_await hm::WaitSeconds{kOneShotCheckDelay};
    Gameplay* gameplay = RunningGameplay();
    if (!self || !gameplay) co_return;
    // During a bullet-camera sequence the counters wait for the next shot.
    if (gameplay->playingLastShotSniperStep != -1) co_return;
    CheckMultiKill(gameplay->countZBDeadAtOneShot, PlayerServices::Current(), gameplay);
    gameplay->countZBDeadAtOneShot = 0;
    PlayerServices::Current().CountDailyQuest(kDailyMultiHeadshot, gameplay->countZBHeadShotAtOneShot);
    gameplay->countZBHeadShotAtOneShot = 0;
  }(hm::Ref<MainUIEvent>(this)));
}

void MainUIEvent::UpdateCheckZombieDeadAtOneSkill() {
  // Unlike a shot, a skill is counted in the scheduled frame itself, without a further wait.
  if (hm::Time::frameCount() != countFrameCheckSkill) return;
  Gameplay* gameplay = RunningGameplay();
  if (!gameplay) return;
  CheckMultiKill(gameplay->countZBDeadAtOneSkill, PlayerServices::Current(), gameplay);
  gameplay->countZBDeadAtOneSkill = 0;
}

// The achievement counts whole groups of four: 9 kills add 2, and 3 add nothing. The cash is flat,
// so 2 kills and 12 kills both pay kMultiKillCash once.
int32_t MainUIEvent::CheckMultiKill(int32_t kills, PlayerServices& services, Gameplay* gameplay) {
  if (kills >= 4) services.CountAchievement(kAchievementQuadraKill, kills / 4);
  if (kills < 2) return 0;
  services.CountQuest(kQuestMultiKill, 1);
  HSystem* sys = HSystem::instance();
  BattleEventServices::Current().CountEventQuest(EventQuestType::Multikill, 1, -1);
  if (PlayerController* player = sys ? sys->player.Get() : nullptr) ++player->countMultiMegaKill;
  // The world-ops score of a multi-kill comes with the world-ops manager; every battle pays the cash.
  if (gameplay) {
    auto cash = std::make_shared<ConfigLuckyMissionGiftRecord>();
    cash->typeGift = eTypeLuckyGift::GameMoney;
    cash->number = kMultiKillCash;
    gameplay->AddTotalReward(std::move(cash));
  }
  if (ShotPopup* popups = ShotPopup::Current()) popups->CreateShotEffect(ePopup::MultiKill, MultiKillPopupPoint(), kMultiKillCash);
  ControlResult::comboKillBonus += kMultiKillCash;
  return kMultiKillCash;
}

hm::Vector3 MainUIEvent::MultiKillPopupPoint() {
  const MainUIEvent* hud = Existing();
  const TargetPanel* panel = hud ? hud->targetPanel.Get() : nullptr;
  const hm::UISprite* centre = panel ? panel->Center.Get() : nullptr;
  const hm::Vector3 at = centre ? centre->transform()->position() : hm::Vector3{};
  return at + hm::Vector3{0.63f, -0.1f, 0.0f};
}

}  // namespace VIrizuzu
