/*
 * Plays a PvP battle by itself, one step at a time: Update adds up the frame times and Run calls
 * the handler of the current step, which keeps waiting, moves on with Next or ends the run with
 * Fail. Score, gold and medals are noted at one point and compared at a later one, so the handlers
 * depend on their order. The respawn and result captures hold their step for a frame, while the
 * kill feed is captured on the side.
 */
#include "game/pvp/PvPMatchCheck.h"

#include <cstdio>
#include <limits>

#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/ScreenCapture.h"
#include "game/battle/BattlePvPServices.h"
#include "game/battle/Gameplay.h"
#include "game/battle/hud/MainUIEvent.h"
#include "game/battle/player/PlayerController.h"
#include "game/pvp/BattlePlayer.h"
#include "game/pvp/PvPBattle.h"
#include "game/pvp/PvPScreens.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {

namespace {

constexpr float kGravity = 9.81f;
// A capture waits for the feed's newest line to settle, for the respawn board, and for the
// result's count-ups and its CONTINUE button.
constexpr float kFeedSettleSeconds = 0.4f, kRespawnSettleSeconds = 1.0f, kResultSettleSeconds = 3.0f;

void Say(const std::string& line) {
  hm::LogInfo("pvp match check: " + line);
  std::printf("pvp match check: %s\n", line.c_str());
  std::fflush(stdout);
}

// A player in STATE_APPEAR counts as not alive here, so it is neither aimed at nor, if it is the
// local one, used for a feed capture.
bool Alive(const BattlePlayer& p) { return p.state() != BattlePlayer::STATE_DEAD && p.state() != BattlePlayer::STATE_APPEAR; }

// The path is taken by value because the coroutine resumes after the caller's temporary string is
// gone.
hm::Routine CaptureAtFrameEnd(std::string path) {
  co_await hm::EndOfFrame{};
  hm::ScreenCapture::CaptureScreenshot(path);
}

}  // namespace

// Lets go of the fire button before quitting and sets Done, so Update does nothing more while the
// quit is pending.
void PvPMatchCheck::Fail(const std::string& why) {
  const std::string line = "pvp match check: failed: " + why;
  hm::LogError(line);
  std::printf("%s\n", line.c_str());
  std::fflush(stdout);
  HoldFire(false);
  step_ = Step::Done;
  world()->RequestQuit(kFailExitCode);
}

// Both clocks start again with the step, so its time limits count from its own start.
void PvPMatchCheck::Next(Step step) {
  step_ = step;
  inStep_ = 0;
  shownFor_ = 0;
}

// Returns false only on the call that starts the capture. The first call sets `taken` and returns
// false, and the one on the next frame returns true, so the caller must return on false with its
// state unchanged and ask again.
bool PvPMatchCheck::Captured(const std::string& name, bool& taken) {
  if (shotDir.empty() || taken) return true;
  taken = true;
  StartRoutine(CaptureAtFrameEnd(shotDir + "/" + name + ".png"));
  return false;
}

// The feed is only drawn over the HUD, so it is captured while the player stands.
void PvPMatchCheck::MaybeCaptureFeed(const BattlePlayer& you) {
  const PVPKillerLog* feed = PvPScreens::KillFeed();
  // Relies on the order of the Step values: Wait and Grenade come first, so nothing is captured
  // before the grenade has scored.
  if (feedShot_ || !feed || !Alive(you) || PVPRespawnUI::isShow || step_ <= Step::Grenade) return;
  // Needs two lines in the feed, the newest older than 0.4 s. The result is ignored because no
  // step waits for this capture.
  if (feed->actives.size() >= 2 && feed->actives.back().age > kFeedSettleSeconds) Captured("pvp-kill-feed", feedShot_);
}

void PvPMatchCheck::HoldFire(bool held) {
  if (MainUIEvent::IsInstanceValid()) MainUIEvent::instance()->SimulateFireButtonFressed(held);
}

void PvPMatchCheck::Update() {
  if (step_ == Step::Done) return;
  Gameplay* battle = Gameplay::Existing();
  BattlePlayer* you = battle ? battle->LocalPvPPlayer() : nullptr;
  // The clocks stand still until the battle and its local player exist, so loading does not use up
  // a step's time.
  if (!battle || !you) return;
  inStep_ += hm::Time::deltaTime();
  // Unscaled, unlike inStep_, so the settling of a screen is measured in real time even if game
  // time is slowed or stopped.
  shownFor_ += hm::Time::unscaledDeltaTime();
  Run(*battle, *you);
  if (!shotDir.empty()) MaybeCaptureFeed(*you);
}

void PvPMatchCheck::Run(Gameplay& battle, BattlePlayer& you) {
  switch (step_) {
    case Step::Wait: {
      const HSystem* sys = HSystem::instance();
      // Lets the player sit in its cover for a second of the started game before the throw.
      if (sys && sys->isGameStarted && you.state() == BattlePlayer::STATE_HIDE && inStep_ > 1.0f) StartGrenade(battle, you);
      break;
    }
    case Step::Grenade: WaitGrenade(you); break;
    case Step::Lean: Lean(battle, you); break;
    case Step::Targeted: WaitTargeted(battle, you); break;
    case Step::Dead: WaitDeath(you); break;
    case Step::Respawned: Respawn(you); break;
    case Step::Run: RunToCover(you); break;
    case Step::Result: CheckResult(you); break;
    case Step::Done: break;
  }
  // Tested after the switch: the frame on which WaitGrenade moves to Lean already turns the view,
  // and the frame that leaves Lean no longer does.
  if (step_ == Step::Lean) AimAtNearestBot(battle, you, false);
}

BattlePlayer* PvPMatchCheck::AimAtNearestBot(Gameplay& battle, BattlePlayer& you, bool lob) {
  const HSystem* sys = HSystem::instance();
  hm::SceneObject* viewObject = sys ? sys->playerObject.Get() : nullptr;
  if (!viewObject) return nullptr;
  hm::Transform* view = viewObject->transform();
  BattlePlayer* nearest = nullptr;
  float best = std::numeric_limits<float>::max();
  for (BattlePlayer* p : battle.PvPPlayers()) {
    if (p == &you || !Alive(*p)) continue;
    const float d = (p->AimPoint() - view->position()).Magnitude();
    // Bots within 2 m are passed over; if no other is alive, the result is null and the view stays
    // as it was.
    if (d > 2.0f && d < best) {
      best = d;
      nearest = p;
    }
  }
  if (!nearest) return nullptr;
  hm::Vector3 at = nearest->AimPoint();
  // A lob: aimed above the bot by the drop of its flight.
  if (lob) {
    // The flight time is the straight distance over the throw speed, and the aim is raised by the
    // fall in that time: 1 s raises it by 4.9 m, 2 s by 19.6 m.
    const float flight = best / PlayerController::kGrenadeSpeed;
    at = at + hm::Vector3{0, 0.5f * kGravity * flight * flight, 0};
  }
  const hm::Quaternion look = hm::Quaternion::LookRotation((at - view->position()).Normalized());
  view->SetRotation(look);
  // The controller's target rotation is set along with the view, so the two agree on the new
  // direction.
  if (PlayerController* controller = sys->player.Get()) controller->destinationRot = view->localRotation();
  return nearest;
}

void PvPMatchCheck::StartGrenade(Gameplay& battle, BattlePlayer& you) {
  BattlePlayer* bot = AimAtNearestBot(battle, you, true);
  if (!bot) return Fail("no living bot to throw at");
  // A box's grenade, so the throw does not hang on the profile's stock.
  ++you._grenadeBattleBonusCount;
  // Noted before the throw; WaitGrenade takes a higher score as the hit.
  scoreBefore_ = you.Score;
  BattlePvPServices::Current().LocalThrowGrenade();
  // Checked in the same call, so the throw has to change the player's state at once rather than on
  // a later frame.
  if (you.state() != BattlePlayer::STATE_GRENADE) return Fail("the grenade button did not start a throw");
  Say("a grenade lobbed at " + bot->sceneObject()->name() + " (" + std::to_string(bot->Hp) + " of " +
      std::to_string(bot->MaxHP) + ")");
  Next(Step::Grenade);
}

void PvPMatchCheck::WaitGrenade(BattlePlayer& you) {
  // Hiding, the local player scores nothing but its grenade's hits.
  if (you.Score > scoreBefore_) {
    Say("the grenade hurt a bot (score " + std::to_string(scoreBefore_) + " -> " + std::to_string(you.Score) + ")");
    Next(Step::Lean);
    return;
  }
  if (inStep_ > kGrenadeSeconds) Fail("the grenade hurt nobody");
}

void PvPMatchCheck::Lean(Gameplay& battle, BattlePlayer& you) {
  (void)battle;
  // The grenade can score while the throw is still playing, so the player gets up to 3 s to be
  // back in its cover.
  if (you.state() != BattlePlayer::STATE_HIDE && you.state() != BattlePlayer::STATE_SHOOT) {
    if (inStep_ > 3.0f) Fail("the player does not hide after its throw");
    return;
  }
  // Fire is pressed again on each frame until the player has left its cover, and for at least the
  // first 0.1 s of the step.
  if (inStep_ < 0.1f || you.state() == BattlePlayer::STATE_HIDE) {
    HoldFire(true);
    if (inStep_ > 1.0f) Fail("fire held does not lean the player out");
    return;
  }
  if (you.inShadow) return Fail("leaning out, the player is still hidden");
  Say("fire held: the player leans out to shoot");
  // Back behind the cover, but seen now: the bots may aim at it there.
  HoldFire(false);
  Next(Step::Targeted);
}

void PvPMatchCheck::WaitTargeted(Gameplay& battle, BattlePlayer& you) {
  // Comes before the refill below, so a death is reported before Hp is touched.
  if (you.IsDead()) return Fail("the player died before a bot was seen aiming at it");
  // A stray grenade or a lucky burst must not end the wait before a bot is seen taking aim.
  you.Hp = you.MaxHP;
  for (BattlePlayer* p : battle.PvPPlayers()) {
    // The player must be back in its cover at that moment: a bot that shoots at it while it is
    // still leaning out does not count.
    if (p != &you && you.state() == BattlePlayer::STATE_HIDE && p->shootTarget.Get() == &you &&
        p->state() == BattlePlayer::STATE_SHOOT) {
      Say(p->sceneObject()->name() + " targets the player in its hide");
      Next(Step::Dead);
      return;
    }
  }
  if (inStep_ > kTargetSeconds) Fail("no bot targeted the leaning player");
}

void PvPMatchCheck::WaitDeath(BattlePlayer& you) {
  if (you.IsDead()) {
    HoldFire(false);
    const PVPKillerLog* feed = PvPScreens::KillFeed();
    Say("the player died (the feed names " + (feed ? feed->nameKiller : std::string("nobody")) + ")");
    Next(Step::Respawned);
    return;
  }
  // A sturdy profile outlasts the bots' aim: its next hit is made to kill.
  if (inStep_ > kDeathSeconds / 2 && !shortened_) {
    shortened_ = true;
    you.Hp = 1;
    Say("the player is left 1 health so that the next hit kills");
  }
  if (inStep_ > kDeathSeconds) Fail("the player never died");
}

// Works in two phases told apart by goldBefore_: at 0 the screen is awaited, captured and paid on,
// and after that the outcome is checked. The top-up leaves at least the respawn price in the
// balance, so the noted value is not 0.
void PvPMatchCheck::Respawn(BattlePlayer& you) {
  HSystem* sys = HSystem::instance();
  PVPRespawnUI* screen = PvPScreens::Respawn();
  if (!sys || !screen) return Fail("no respawn screen");
  if (goldBefore_ == 0 && !PVPRespawnUI::isShow) {
    // Held at 0 while the screen is away, so the settling time counts from the moment it shows.
    shownFor_ = 0;
    if (inStep_ > 2.0f) Fail("the respawn screen did not show");
    return;
  }
  if (goldBefore_ == 0) {
    if (!shotDir.empty() && shownFor_ < kRespawnSettleSeconds) return;
    if (!Captured("pvp-respawn", respawnShot_)) return;
    if (sys->payMoney() < PVPRespawnUI::kRespawnGold) {
      // Adds just what is missing: with a price of 10, a balance of 4 gets 6 more.
      sys->AddPayMoney(PVPRespawnUI::kRespawnGold - sys->payMoney());
      Say("the profile is given gold for the respawn");
    }
    // Read after the top-up and before the click, so that the difference is the price alone.
    goldBefore_ = sys->payMoney();
    screen->OnRespawnClick();
    return;
  }
  if (you.IsDead()) {
    if (inStep_ > 3.0f) Fail("paying did not respawn the player");
    return;
  }
  if (sys->payMoney() != goldBefore_ - PVPRespawnUI::kRespawnGold) {
    return Fail("the respawn cost " + std::to_string(goldBefore_ - sys->payMoney()) + " gold, not 10");
  }
  if (PVPRespawnUI::isShow) return Fail("the respawn screen stayed up after paying");
  if (you.DeadCount != 1) return Fail("the player died " + std::to_string(you.DeadCount) + " times");
  Say("respawned for 10 gold after " + std::to_string(static_cast<int32_t>(inStep_)) + " s, protected " +
      (you.InProtect() ? "yes" : "no"));
  Next(Step::Run);
}

// Works in three phases: it picks a cover and turns to it, presses the move button until the
// player leaves the old cover, then waits for it to hide again. runTo_ stays empty until the first
// phase is done.
void PvPMatchCheck::RunToCover(BattlePlayer& you) {
  HSystem* sys = HSystem::instance();
  PlayerController* controller = sys ? sys->player.Get() : nullptr;
  hm::SceneObject* viewObject = sys ? sys->playerObject.Get() : nullptr;
  if (!controller || !viewObject) return Fail("no player controller to walk the run");
  if (!runTo_) {
    if (you.state() != BattlePlayer::STATE_HIDE || !you.hidingObs()) {
      if (inStep_ > 3.0f) Fail("the respawned player does not hide");
      return;
    }
    for (const auto& link : you.hidingObs()->links) {
      // The loop does not stop at a match, so the last free cover in the list is taken.
      if (link && !link->hidingPlayer) runTo_ = link;
    }
    if (!runTo_) return Fail("no free linked cover to run to");
    hm::Transform* view = viewObject->transform();
    view->SetRotation(hm::Quaternion::LookRotation((runTo_->transform()->position() - view->position()).Normalized()));
    controller->destinationRot = view->localRotation();
    return;
  }
  // Still behind the old cover: the move button is pressed on each frame that has a cover in view,
  // for up to 2 s.
  if (you.state() == BattlePlayer::STATE_HIDE && you.hidingObs() != runTo_.Get()) {
    // The look test picks the cover up on the frame after the turn.
    if (you.lookingObs) BattlePvPServices::Current().MoveLocalPlayer(0);
    if (inStep_ > 2.0f) Fail("the move button started no run to the looked-at cover");
    return;
  }
  // Stays set once a moving frame has been seen, so a player who got to the cover without walking
  // fails the test below.
  walked_ = walked_ || controller->isMoving;
  if (you.state() != BattlePlayer::STATE_HIDE) {
    if (inStep_ > kRunSeconds) Fail("the run to " + runTo_->sceneObject()->name() + " did not arrive");
    return;
  }
  const hm::Vector3 stand = runTo_->StandPosition();
  // Measured on the ground plane from x and z; a difference in height does not count.
  const float off = hm::Vector2::Distance({you.position.x, you.position.z}, {stand.x, stand.z});
  if (!walked_ || off > 1.0f) return Fail("the run did not walk to the cover (" + std::to_string(off) + " m off)");
  Say("ran to " + runTo_->sceneObject()->name() + " in " + std::to_string(inStep_).substr(0, 4) + " s");
  // Noted before the match ends, so that CheckResult can count what the result pays.
  medalsBefore_ = sys->pvpMedal();
  Next(Step::Result);
}

void PvPMatchCheck::CheckResult(BattlePlayer& you) {
  HSystem* sys = HSystem::instance();
  PVPResultUI* result = PvPScreens::Result();
  if (!sys || !result) return Fail("no result screen");
  if (!result->shown) {
    shownFor_ = 0;
    if (inStep_ > kResultSeconds) Fail("the match did not end");
    return;
  }
  if (!shotDir.empty() && shownFor_ < kResultSettleSeconds) return;
  if (!Captured("pvp-result", resultShot_)) return;
  // Comes after the capture, which needs the screen still up, and before the medals are counted.
  if (!result->isSaveResource) result->Close();
  const PVPBattleReward& reward = result->battleReward;
  const int32_t paid = sys->pvpMedal() - medalsBefore_;
  if (reward.mpScore != you.Score || reward.mpRank != you.rank) return Fail("the result's totals are not the player's");
  if (reward.totalScore != reward.mpScore + reward.levelReward + reward.rankReward) {
    return Fail("the total is not score + level reward + place reward");
  }
  // With 120 medals before and 165 now, paid is 45, and the shown total must be 45 too, for
  // example 30 score + 5 level + 10 place.
  if (paid != reward.totalScore) {
    return Fail("paid " + std::to_string(paid) + " medals, the result shows " + std::to_string(reward.totalScore));
  }
  if (const PVPBattleScore* board = result->battlescoreboard.Get()) {
    bool found = false;
    for (const PVPBattleScoreRow& row : board->Items) {
      // The rows highlighted as the player must agree with its score and place, and at least one
      // such row must exist. Without a board this part is skipped.
      if (row.highlight != PVPBattleScoreRow::You) continue;
      found = true;
      if (row.score != you.Score || row.position != you.rank) return Fail("the board's row of the player differs");
    }
    if (!found) return Fail("the board has no row of the player");
  }
  Say("the result pays " + std::to_string(paid) + " medals: place " + std::to_string(reward.mpRank) + ", score " +
      std::to_string(reward.mpScore) + " + level " + std::to_string(reward.levelReward) + " + place " +
      std::to_string(reward.rankReward));
  Say("passed");
  Next(Step::Done);
  world()->RequestQuit(0);
}

}  // namespace VIrizuzu
