// The gun in the player's hands: its hand states, firing, hit prices, spread and clip, driven
// through the real frame loop of a scene holding the player template.
#include <gtest/gtest.h>

#include "engine/anim/ClipPlayer.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Transform.h"
#include "engine/render/Lighting.h"
#include "engine/render/ParticleSystem.h"
#include "engine/core/Random.h"
#include "game/battle/gun/ArrowShop.h"
#include "game/battle/gun/GunLoader.h"
#include "game/world/SoundManager.h"
#include "game/config/ConfigUpgradeWeapon.h"
#include "game/config/ConfigWeapon.h"
#include "game/startup/Wiring.h"
#include "game/startup/dev/DevScripts.h"
#include "game/framework/DeviceInfo.h"
#include "game/world/ZombieTypes.h"
#include "GunFixture.h"
#include "support/LogCapture.h"

namespace VIrizuzu::test {
namespace {

using S = TwoHandStatus;

// Adds to the gun fixture one way to a gun that is ready for use. Tests that need another weapon
// table, or an Init under other conditions, go through Equip and SpawnPlayer themselves.
class GunControllerTest : public GunFixture {
 protected:
  // The player with these weapons, initialised and with the gun up.
  GunController& Ready(const std::vector<int32_t>& weapons = {1}) {
    // The weapons are set before the player exists, because Init picks its gun from the equipped
    // slots.
    Equip(weapons);
    SpawnPlayer().Init();
    EXPECT_EQ(gun().handStatus, S::BringGunUp);
    // Init leaves the hands bringing the gun up, a status that cannot fire, so the helper runs
    // frames until the clip has ended.
    EXPECT_TRUE(StepUntil(S::Idle));
    return gun();
  }
};

TEST_F(GunControllerTest, TheGunComesUpWithAFullClipAndItsWeaponOnTheMount) {
  GunController& g = Ready();
  EXPECT_EQ(g.gunID, 1);
  EXPECT_EQ(g.clipSize, 12);
  EXPECT_EQ(g.curBullet(), 12);  // the first load fills an empty clip
  ASSERT_TRUE(g.gunLoader && g.gunModelChild.Get());
  EXPECT_TRUE(g.gunModelChild->activeInHierarchy());
  EXPECT_EQ(g.gunModelChild->transform()->parent(), g.gunModel->transform());
  EXPECT_TRUE(g.handAnimation.Get() && g.handAnimation->IsPlaying("HandIdle"));
  EXPECT_GE(g.fireAnimSpeed, 1.0f);
}

TEST_F(GunControllerTest, OneShotSpendsOneRoundAndIsResolvedOnTheNextFrame) {
  GunController& g = Ready();
  // Fire takes the round and marks the shot at once, but the shot is resolved by the next frame.
  // fireDone is therefore still 0 here and 1 after one step.
  g.Fire(true);
  EXPECT_EQ(g.curBullet(), 11);
  EXPECT_TRUE(g.fireEventStarted);
  EXPECT_EQ(g.handStatus, S::ShootStart);
  EXPECT_EQ(services->fireDone, 0);
  Step(1);
  EXPECT_EQ(services->fireDone, 1);
  EXPECT_FALSE(g.fireEventStarted);
  EXPECT_TRUE(StepUntil(S::Idle, 60));  // the shot-start clip ends
  // The end of the clip must not resolve the same shot a second time.
  EXPECT_EQ(services->fireDone, 1);
}

TEST_F(GunControllerTest, TheResolvingFrameSkipsTheOtherWork) {
  GunController& g = Ready();
  g.curBullet(1);
  g.Fire(true);  // the last round: the reload waits for a status that allows it
  g.curBullet(0);
  // The status is forced to Idle with an empty clip, so the next frame has two things it could do:
  // resolve the pending shot and start the reload. The shot goes first and uses up the whole
  // frame.
  g.handStatus = S::Idle;
  Step(1);  // resolves the shot only
  EXPECT_EQ(g.handStatus, S::Idle);
  Step(1);  // now the empty clip reloads
  EXPECT_EQ(g.handStatus, S::Reloading);
}

TEST_F(GunControllerTest, FiringIsAllowedOnlyInTheStatusesThatCanFire) {
  GunController& g = Ready();
  const struct {
    S status;
    bool fires;
  } cases[] = {{S::None, true}, {S::Idle, true}, {S::ShootStart, true}, {S::ShootIdle, true},
               {S::ShootEnd, true}, {S::SniperZoomIn, true}, {S::BringGunUp, false}, {S::Reloading, false},
               {S::TakeGunDownThrowGrenades, false}, {S::ThrowGrenadesStart, false},
               {S::ThrowGrenadesIdle, false}, {S::ThrowGrenadesEnd, false}, {S::TakeGunDownChangeGun, false},
               {S::SniperLoad, false}, {S::SniperZoomOut, false}};
  for (const auto& c : cases) {
    // A shot changes the rounds, the status and the pending flag, so all three are set afresh for
    // each row. A row that fires ends at 4 rounds, the others stay at 5.
    g.curBullet(5);
    g.handStatus = c.status;
    g.fireEventStarted = false;
    EXPECT_EQ(g.GunCanFire(), c.fires) << static_cast<int>(c.status);
    g.Fire(true);
    EXPECT_EQ(g.curBullet(), c.fires ? 4 : 5) << static_cast<int>(c.status);
    EXPECT_EQ(g.fireEventStarted, c.fires) << static_cast<int>(c.status);
  }
  g.handStatus = S::Idle;
  g.isEndBattle = true;
  g.Fire(true);
  // The last row could not fire and left 5 rounds, and the end of the battle now blocks firing
  // even from Idle.
  EXPECT_EQ(g.curBullet(), 5);
}

TEST_F(GunControllerTest, RequestsTakeEffectOnlyFromTheirStatuses) {
  GunController& g = Ready({1, 2});
  const S all[] = {S::Idle, S::ShootStart, S::ShootIdle, S::ShootEnd, S::Reloading, S::BringGunUp,
                   S::TakeGunDownChangeGun, S::ThrowGrenadesIdle, S::SniperZoomIn, S::SniperLoad};
  const auto allowed = [](std::initializer_list<S> list, S s) { return std::find(list.begin(), list.end(), s) != list.end(); };
  for (const S from : all) {
    // Each request may move the hands on, so the starting status is put back before the next one
    // is tried.
    g.handStatus = from;
    g.DoReload();
    const bool reloads = allowed({S::Idle, S::ShootStart, S::ShootIdle, S::ShootEnd, S::SniperZoomIn}, from);
    EXPECT_EQ(g.handStatus, reloads ? S::Reloading : from) << "reload from " << static_cast<int>(from);

    g.handStatus = from;
    g.ChangeGun();
    // Changing the gun and throwing a grenade share this rule. Both may interrupt a reload, which
    // a second reload request may not, and neither may interrupt shooting.
    const bool changes = allowed({S::Idle, S::Reloading}, from);
    EXPECT_EQ(g.handStatus, changes ? S::TakeGunDownChangeGun : from) << "change from " << static_cast<int>(from);

    g.handStatus = from;
    g.ThrowGrenades(nullptr);
    EXPECT_EQ(g.handStatus, changes ? S::TakeGunDownThrowGrenades : from) << "grenade from " << static_cast<int>(from);
    // The throw is not played to its end here, so its flag is dropped by hand before the next
    // round of the loop.
    g.isThrowingGrenades = false;
  }
}

TEST_F(GunControllerTest, EndOfClipEffects) {
  GunController& g = Ready({4});  // three-step
  const struct {
    S status;
    bool threeStep;
    bool startShooting;
    GunAnimIdx clip;
    S expected;
  } cases[] = {
      {S::ShootStart, false, false, GunAnimIdx::HandShootStart, S::Idle},
      {S::ShootStart, true, true, GunAnimIdx::HandShootStart, S::ShootStart},
      {S::ShootEnd, true, true, GunAnimIdx::HandShootEnd, S::ShootEnd},
      {S::ShootEnd, true, false, GunAnimIdx::HandShootEnd, S::Idle},
      {S::ThrowGrenadesStart, false, false, GunAnimIdx::HandThrowGrenadeStart, S::ThrowGrenadesIdle},
      {S::ThrowGrenadesIdle, false, false, GunAnimIdx::HandThrowGrenadeIdle, S::ThrowGrenadesEnd},
      {S::ThrowGrenadesEnd, false, false, GunAnimIdx::HandThrowGrenadeEnd, S::BringGunUp},
      {S::BringGunUp, false, false, GunAnimIdx::HandChangeGunUp, S::Idle},
      {S::TakeGunDownThrowGrenades, false, false, GunAnimIdx::HandChangeGunDown, S::ThrowGrenadesStart},
      {S::Idle, false, false, GunAnimIdx::HandIdle, S::Idle},
      {S::ShootIdle, true, true, GunAnimIdx::HandShootIdle, S::ShootIdle},
  };
  // The handler is called directly, without waiting for clips. An ordinary gun goes from
  // ShootStart to Idle, while a three-step one stays there and marks the spin-up as done. ShootEnd
  // falls back to Idle only if shooting has not started again.
  for (const auto& c : cases) {
    g.handStatus = c.status;
    g.isShoot3Steps = c.threeStep;
    g.isStartShooting = c.startShooting;
    // Cleared for each row, so a flag found set below was set by this very call.
    g.isShootStartDone = false;
    g.EndHandAnimationEvt(static_cast<int32_t>(c.clip));
    EXPECT_EQ(g.handStatus, c.expected) << GunAnimIdxName(static_cast<int32_t>(c.clip));
    if (c.threeStep && c.clip == GunAnimIdx::HandShootStart) {
      EXPECT_TRUE(g.isShootStartDone);
    }
  }
}

TEST_F(GunControllerTest, AnEmptyClipReloadsWithTheAnimationAndRefillsAtItsEnd) {
  GunController& g = Ready();
  g.curBullet(1);
  g.Fire(true);
  EXPECT_EQ(g.curBullet(), 0);
  EXPECT_EQ(g.handStatus, S::Reloading);  // the last round starts the reload in the same call
  // The pistol's reload clip is 1.4 s: (1.4 - 0.2) / 1 + 0.2 s to the refill.
  StepSeconds(1.3f);
  // The refill is due at 1.4 s. The two checks sit on either side of it, at 1.3 s and at 1.5 s.
  EXPECT_EQ(g.curBullet(), 0);
  StepSeconds(0.2f);
  EXPECT_EQ(g.curBullet(), 12);
  EXPECT_EQ(g.handStatus, S::Idle);
  const auto& q = services->quests;
  // A finished reload is also reported to the quests.
  EXPECT_TRUE(std::any_of(q.begin(), q.end(), [](const auto& e) { return e.first == PlayerCounts::QuestReload; }));
}

TEST_F(GunControllerTest, AMissingHandClipEndsOneFrameLaterInsteadOfHangingTheHands) {
  GunController& g = Ready();
  // Without the clip there is no end event from the animation, and the hands leave Reloading on
  // that event.
  g.handAnimation->RemoveClip("HandReload");
  hm::test::LogCapture log;
  g.curBullet(0);
  Step(1);
  EXPECT_EQ(g.handStatus, S::Reloading);
  EXPECT_TRUE(log.Contains("no hand clip HandReload"));
  // 0.4 s is far less than the 1.4 s the pistol's own clip takes, so the refill checked below
  // cannot have come from playing it.
  StepSeconds(0.4f);
  EXPECT_EQ(g.handStatus, S::Idle);
  EXPECT_EQ(g.curBullet(), 12);
}

TEST_F(GunControllerTest, AGrenadeDuringAReloadFinishesItAndComesBackUpFull) {
  GunController& g = Ready();
  g.curBullet(0);
  Step(1);
  ASSERT_EQ(g.handStatus, S::Reloading);
  g.ThrowGrenades(nullptr);
  // The interrupted reload is completed at the moment of the throw, so no rounds are lost by it.
  // The clip is full before the gun has even gone down.
  EXPECT_EQ(g.curBullet(), 12);
  EXPECT_EQ(g.handStatus, S::TakeGunDownThrowGrenades);
  EXPECT_EQ(sys().player->currentPlayerState, PlayerController::ePlayerState::BeginImmortal);
  // The models change places when the gun is down: the gun is hidden and the grenade shown until
  // the hands bring the gun up again.
  EXPECT_TRUE(StepUntil(S::ThrowGrenadesStart));
  EXPECT_FALSE(g.gunModel->activeSelf());
  EXPECT_TRUE(g.grenadeModel->activeSelf());
  EXPECT_TRUE(StepUntil(S::ThrowGrenadesEnd));
  EXPECT_TRUE(StepUntil(S::Idle));
  EXPECT_TRUE(g.gunModel->activeSelf());
  EXPECT_FALSE(g.isThrowingGrenades);
  EXPECT_EQ(g.curBullet(), 12);
}

TEST_F(GunControllerTest, TwoChangesOfGunBringSlotZeroBack) {
  GunController& g = Ready({1, 2});
  g.ChangeGun();
  EXPECT_EQ(g.handStatus, S::TakeGunDownChangeGun);
  // The exchange happens at the end of the take-down, so by the time the new gun comes up its id
  // and the slots have already changed.
  EXPECT_TRUE(StepUntil(S::BringGunUp));
  EXPECT_EQ(g.gunID, 2);
  // A change swaps the first two slots, so slot 0 holds the weapon in hand. Changing twice
  // restores the first order.
  EXPECT_EQ(sys().userData.equipedItems[0], 2);
  EXPECT_EQ(sys().userData.equipedItems[1], 1);
  EXPECT_EQ(g.curBullet(), 30);  // the first change fills the new weapon's clip
  EXPECT_TRUE(StepUntil(S::Idle));
  g.ChangeGun();
  EXPECT_TRUE(StepUntil(S::BringGunUp));
  EXPECT_EQ(g.gunID, 1);
  EXPECT_EQ(sys().userData.equipedItems[0], 1);
  EXPECT_EQ(g.inBattleChangeGunCounter, 2);
  EXPECT_EQ(g.curBullet(), 12);  // each weapon keeps its own clip
}

TEST_F(GunControllerTest, AnEmptySlotIsNoSecondGun) {
  GunController& g = Ready({1, -1});
  g.ChangeGun();
  // -1 marks an empty slot. The request is dropped before the hands move, and so the change
  // counter stays at 0 too.
  EXPECT_EQ(g.handStatus, S::Idle);
  EXPECT_EQ(g.inBattleChangeGunCounter, 0);
  // Loaders exist for every equipped weapon, and only for real ones.
  EXPECT_EQ(g.gunLoaderdic.size(), 1u);
}

TEST_F(GunControllerTest, AChangeAskedDuringAReloadStillUnloadsAtTheTakeDown) {
  GunController& g = Ready({1, 2});
  g.curBullet(0);
  Step(1);
  ASSERT_EQ(g.handStatus, S::Reloading);
  // The end event falls at (1.4 - 0.2) / 1 = 1.2 s and Idle follows at 1.4 s. Asking at 1.25 s
  // lands in the gap, where the reload is still finishing, and the change must not be lost there.
  StepSeconds(1.25f);  // the reload clip's end event: Idle comes 0.2 s later
  g.ChangeGun();
  EXPECT_TRUE(StepUntil(S::BringGunUp));
  EXPECT_EQ(g.gunID, 2);
}

TEST_F(GunControllerTest, SpreadWidensInStepsOfAThirdAndRecoversInProportion) {
  GunController& g = Ready();
  g.maxRadius = 10.0f;
  g.alphaUpRadius = 50.0f;
  // Each widening adds 34, so the third would reach 102 and is capped at 100, where further ones
  // leave it.
  const float targets[] = {34.0f, 68.0f, 100.0f, 100.0f};
  for (const float t : targets) {
    g.DescreaseAccuracy();
    // Completing the tween jumps to its end value, so the targets can be read without running
    // frames.
    g.accuracyTweener.Complete();
    EXPECT_FLOAT_EQ(g.curAccuracy, t);
    EXPECT_TRUE(g.needUpdateAccuracy);
  }
  // The radius follows the spread in proportion to maxRadius, and full spread gives all of the 10.
  EXPECT_FLOAT_EQ(g.curRadius, 10.0f);
  // Widening: one step in 100 / (50 x 3) s.
  g.accuracyTweener.Kill();
  g.curAccuracy = 0.0f;
  g.DescreaseAccuracy();
  g.needUpdateAccuracy = false;  // keep the recovery out of this measurement
  StepSeconds(1.0f / 3.0f);
  // A step takes 100 / (50 x 3) = 0.67 s. After half of that, half of the 34 is reached.
  EXPECT_NEAR(g.curAccuracy, 17.0f, 1.5f);
  // Recovery: 100 / alphaDownRadius s from full, in proportion from less.
  g.accuracyTweener.Kill();
  g.alphaDownRadius = 20.0f;
  g.curAccuracy = 34.0f;
  g.IncreaseAccuracy();
  // From 100 the recovery would take 100 / 20 = 5 s, so from 34 it takes 1.7 s. At 0.85 s half is
  // left, 17, and the radius is 10 x 0.17 = 1.7. The further 0.9 s go past the end.
  StepSeconds(0.85f);
  EXPECT_NEAR(g.curAccuracy, 17.0f, 1.0f);
  EXPECT_NEAR(g.curRadius, 1.7f, 0.1f);
  StepSeconds(0.9f);
  EXPECT_FLOAT_EQ(g.curAccuracy, 0.0f);
}

TEST_F(GunControllerTest, RecoveryStartsAHundredMillisecondsAfterTheLastWidening) {
  GunController& g = Ready();
  g.alphaUpRadius = 200.0f;
  g.alphaDownRadius = 100.0f;
  g.DescreaseAccuracy();
  // The wait counts from the widening itself and not from the end of its tween, which at this
  // speed takes 100 / (200 x 3) s, or 167 ms. Seven frames are 117 ms, enough for the recovery to
  // begin.
  Step(5);  // 83 ms
  EXPECT_TRUE(g.needUpdateAccuracy);
  Step(2);
  EXPECT_FALSE(g.needUpdateAccuracy);
}

TEST_F(GunControllerTest, NoRecoverySpeedLeavesTheSpreadWithOneWarning) {
  GunController& g = Ready();
  // The recovery time is 100 divided by this value, so zero has no usable result. The spread then
  // stays where it is, and the second call adds no second warning.
  g.alphaDownRadius = 0.0f;
  g.curAccuracy = 50.0f;
  hm::test::LogCapture log;
  g.IncreaseAccuracy();
  g.IncreaseAccuracy();
  Step(3);
  EXPECT_EQ(log.Count(hm::LogLevel::Warning), 1);
  EXPECT_FLOAT_EQ(g.curAccuracy, 50.0f);
}

TEST_F(GunControllerTest, DamageDoublesBelowTheCriticalPercentOfTheGamesOwnGenerator) {
  GunController& g = Ready();
  g.damage = 30;
  for (const float percent : {0.0f, 25.0f, 100.0f}) {
    g.fatalPercent = percent;
    sys().random = hm::SystemRandom(1234);
    // A twin with the same seed foretells each roll. This holds as long as GetDamage draws exactly
    // one number a call, from the system's generator and not the engine's.
    hm::SystemRandom same(1234);
    for (int i = 0; i < 40; ++i) {
      const int32_t r = same.Next(0, 100);
      bool crit = false;
      const int32_t dealt = g.GetDamage(crit);
      // The comparison is strict: a percent of 0 does not crit even on a roll of 0, and 25 crits
      // on rolls of 0 to 24.
      EXPECT_EQ(crit, percent > static_cast<float>(r)) << percent << " roll " << r;
      EXPECT_EQ(dealt, crit ? 60 : 30);
      EXPECT_EQ(g.percentRandom, r);
      EXPECT_EQ(g.damageOverHeat, dealt);
    }
  }
}

TEST_F(GunControllerTest, InstantKillsRollTheEngineGeneratorAgainstThePartsRate) {
  GunController& g = Ready();
  const auto row = ConfigManager::instance().configUpgradeItem()->GetConfigByIdLevel(1, 0);
  ASSERT_TRUE(row);
  // The row belongs to the shared configuration, so its rates are kept here and written back after
  // the cases.
  const float head = row->instantKillOnHeadRate, body = row->instantKillOnBodyRate;
  const struct {
    float head, body;
  } cases[] = {{1.0f, 0.0f}, {0.25f, 0.25f}, {0.0f, 1.0f}};
  for (const auto& c : cases) {
    row->instantKillOnHeadRate = c.head;
    row->instantKillOnBodyRate = c.body;
    hm::Random::Engine().InitState(99);
    // The same trick with the engine's generator: one extra draw inside IsForcedDead would put the
    // twin out of step.
    hm::Random same(99);
    for (int i = 0; i < 30; ++i) {
      // Alternating head and body shows that each part uses its own rate, most clearly where one
      // is 1 and the other 0.
      const ZombiePart part = i % 2 ? ZombiePart::Head : ZombiePart::BodyUpper;
      const int r = same.Range(1, 101);
      const float rate = part == ZombiePart::Head ? c.head : c.body;
      // Here equality counts: at a rate of 0.25 a roll of 25 kills and 26 does not. A rate of 0
      // cannot kill, because the rolls start at 1.
      EXPECT_EQ(g.IsForcedDead(part), rate >= r / 100.0f) << rate << " roll " << r;
    }
  }
  row->instantKillOnHeadRate = head;
  row->instantKillOnBodyRate = body;
  // With nothing equipped there is no row to take a rate from, and the answer is no.
  sys().userData.equipedItems.clear();
  EXPECT_FALSE(g.IsForcedDead(ZombiePart::Head));
}

TEST_F(GunControllerTest, AMinigunSpinsUpBeforeItsFirstRound) {
  GunController& g = Ready({4});
  const int32_t full = g.curBullet();
  g.Fire(true);
  EXPECT_EQ(g.handStatus, S::ShootStart);
  EXPECT_EQ(g.curBullet(), full);  // spin-up: no round, no shot
  EXPECT_FALSE(g.fireEventStarted);
  // The end of the spin-up is given by hand, so no frames run between the calls. The calls with
  // false are the trigger being held, and the two of them spend one round between them.
  g.EndHandAnimationEvt(static_cast<int32_t>(GunAnimIdx::HandShootStart));
  g.Fire(false);
  EXPECT_EQ(g.handStatus, S::ShootIdle);
  g.Fire(false);
  EXPECT_EQ(g.curBullet(), full - 1);
  // Letting go passes through the spin-down, ShootEnd, before the hands are idle again.
  g.StopShotting();
  EXPECT_EQ(g.handStatus, S::ShootEnd);
  EXPECT_TRUE(StepUntil(S::Idle, 120));
}

TEST_F(GunControllerTest, NoGunRowLogsAndFiresNothing) {
  hm::test::LogCapture log;
  Equip({1});
  // The table has a header and no rows. It must be replaced before Init, which looks the gun's row
  // up and logs that it is missing.
  UseTableText<ConfigUpgradeWeapon>("configupgradeweapon_5.15", "idItem\tlevel\n");  // no combat rows at all
  SpawnPlayer().Init();
  EXPECT_TRUE(log.Contains("Missing gun config !!!"));
  gun().Fire(true);
  Step(5);
  EXPECT_FALSE(gun().fireEventStarted);
  EXPECT_EQ(services->fireDone, 0);
}

TEST_F(GunControllerTest, RoundsLeftInEveryClipGoBackToTheStock) {
  GunController& g = Ready();
  // The held rounds are keyed by weapon, so rounds in a gun that is not in the hands go back as
  // well: 10 + 5 for the first, and 3 for the second, which had no stock.
  g.dicCurBullet = {{1, 5}, {2, 3}};
  sys().userData.ammoInventory[1] = 10;
  g.ReAddBullet();
  EXPECT_EQ(sys().userData.ammoInventory[1], 15);
  EXPECT_EQ(sys().userData.ammoInventory[2], 3);
}

TEST_F(GunControllerTest, TheMuzzleColourComesFromFourNumbers) {
  GunController& g = Ready();
  auto* spark = g.obFire->transform()->Find("ZB_EF_Shoot_0001/Spark")->sceneObject()->GetComponent<hm::ParticleSystem>();
  ASSERT_TRUE(spark);
  // The numbers are on a scale of 255, so 51 becomes 0.2. The fourth one does not reach the alpha.
  g.SetEFShootColor("255:0:51:7");
  EXPECT_NEAR(spark->startColor.color().g, 0.0f, 1e-6f);
  EXPECT_NEAR(spark->startColor.color().b, 0.2f, 1e-6f);
  EXPECT_NEAR(spark->startColor.color().a, 1.0f, 1e-6f);  // its own alpha kept
  g.SetEFShootColor("255:0:51");
  // With three numbers the colour is not read, and the previous one does not stay either: green
  // returns from 0 to 1.
  EXPECT_NEAR(spark->startColor.color().g, 1.0f, 1e-6f);
}

}  // namespace
}  // namespace VIrizuzu::test

namespace VIrizuzu::test {
namespace {

// Inherits Ready and adds an audio system on the harness's world, so sounds can be started and
// asked about without being heard.
class GunSoundTest : public GunControllerTest {
 protected:
  hm::AudioSystem audio{hm::AudioOutput::Silent, &harness.world()};
};

TEST_F(GunSoundTest, ShotsReloadsAndHurtsPlayThroughTheSoundManager) {
  sys().userData.isEnableSoundEffect = true;
  GunController& g = Ready();
  SoundManager* sounds = SoundManager::instance();
  ASSERT_TRUE(sounds);
  // The sound manager keeps its sources by clip path. A path that was not played has no entry,
  // which counts as silence and not as an error.
  const auto played = [&](const std::string& path) {
    const auto it = sounds->dicNameAuPoolAu.find(path);
    if (it == sounds->dicNameAuPoolAu.end()) return false;
    return std::any_of(it->second.begin(), it->second.end(), [](const auto& s) { return s && s->isPlaying(); });
  };
  g.Fire(true);
  EXPECT_TRUE(played("Sounds/Effects/s_gun_m1911_1"));  // the pistol's shot (effect 34)
  g.curBullet(0);
  // Two frames are needed: the first resolves the pending shot and does nothing else, the second
  // starts the reload and its sound.
  Step(2);
  EXPECT_TRUE(played("Sounds/Effects/s_gun_1911_reload_1"));
  EXPECT_TRUE(g.soundReload.Get());
  sys().curSceneID = SceneID::Hospital;
  // Health of 100 lets the player survive the hit of 1, so it is a hurt sound that is due.
  sys().player->curHP(100);
  sys().player->BeHit(1, ZombieModel::Homeless, nullptr, nullptr);
  bool hurt = false;
  // Which of the six hurt sounds plays is not fixed, so any one of them will do.
  for (int i = 1; i <= 6; ++i) hurt = hurt || played("Sounds/Effects/s_player_hit0" + std::to_string(i));
  EXPECT_TRUE(hurt);
}

}  // namespace
}  // namespace VIrizuzu::test

namespace VIrizuzu::test {
namespace {

TEST_F(GunControllerTest, WithoutAnEquippedWeaponTheDefaultOneComesUp) {
  Equip({});
  SpawnPlayer().Init();
  EXPECT_TRUE(StepUntil(S::Idle));
  // An empty list of weapons falls back to weapon 1, which gets its model and hands like an
  // equipped one.
  EXPECT_EQ(gun().gunID, 1);
  EXPECT_TRUE(gun().gunModelChild.Get());
  EXPECT_TRUE(gun().handAnimation.Get());
}

TEST_F(GunControllerTest, MissionKindsSetTheClipAndTheArrowStock) {
  GunController& g = Ready();
  // The crossbow trials always take the trials' crossbow (18); its clip is its own (-1).
  const struct {
    // In clip and rounds, -1 stands for the gun's own clip size. In the two kept columns it means
    // that nothing was put aside.
    MissionType kind;
    int32_t gun, clip, rounds, stock, keptRounds, keptStock;
  } cases[] = {
      {MissionType::Trial, 1, 12, 12, 3, -1, -1},
      {MissionType::CrossbowEventTrialTarget, 18, -1, -1, 1000, 5, 3},
      {MissionType::CrossbowEventTrialZombie, 18, -1, -1, 1000, 5, 3},
      {MissionType::CrossbowEventTrialBullseye, 18, 1, 1, 0, 5, 3},
      {MissionType::Normal, 1, 12, 5, 3, -1, -1},
  };
  for (const auto& c : cases) {
    sys().missiontype = c.kind;
    // These are static, so they are reset for each row; otherwise values put aside for one kind
    // would show up in the next.
    ArrowShopState::tempCurBullet = ArrowShopState::tempUserBullet = -1;
    g.curBullet(5);
    g.dicCurBullet[18] = 5;  // the rounds each gun holds are its own
    sys().userData.ammoInventory[1] = 3;
    sys().userData.ammoInventory[18] = 3;
    // Init runs again on the same gun, now reading the mission kind and the stocks set just above.
    g.Init(0, false);
    ASSERT_EQ(g.gunID, c.gun) << static_cast<int>(c.kind);
    const int32_t own = static_cast<int32_t>(g.gunConfig->clipSize());
    EXPECT_EQ(g.clipSize, c.clip < 0 ? own : c.clip) << static_cast<int>(c.kind);
    // A trial fills the pistol to 12 without touching the stock of 3, while a normal mission keeps
    // the 5 rounds it finds.
    EXPECT_EQ(g.curBullet(), c.rounds < 0 ? own : c.rounds) << static_cast<int>(c.kind);
    EXPECT_EQ(sys().userData.ammoInventory[c.gun], c.stock) << static_cast<int>(c.kind);
    EXPECT_EQ(ArrowShopState::tempCurBullet, c.keptRounds) << static_cast<int>(c.kind);
    // The crossbow kinds put the player's 5 rounds and 3 arrows aside before giving the trial's
    // own supply, so the real stock is not lost to it.
    EXPECT_EQ(ArrowShopState::tempUserBullet, c.keptStock) << static_cast<int>(c.kind);
  }
}

TEST_F(GunControllerTest, BoostsRefillWithoutTheReloadAnimation) {
  GunController& g = Ready();
  // A reference and not a copy, so switching a boost here reaches the gun directly.
  auto& boosts = sys().curBoostItemUsed;
  boosts[static_cast<std::size_t>(BoostItems::NeverReload)] = true;
  g.curBullet(1);
  g.Fire(true);
  EXPECT_EQ(g.curBullet(), 12);  // the last round refills the clip at once
  EXPECT_NE(g.handStatus, S::Reloading);
  boosts[static_cast<std::size_t>(BoostItems::NeverReload)] = false;
  boosts[static_cast<std::size_t>(BoostItems::NoLimitBullet)] = true;
  // The clip still holds 12, so a result of 20 shows that the refill went up to the new size.
  g.clipSize = 20;
  g.OnReloadEnd();
  EXPECT_EQ(g.curBullet(), 20);
}

TEST_F(GunControllerTest, TheMuzzleLightFlashesOnHighDevicesAndNeverForTheCrossbow) {
  GunController& g = Ready();
  DeviceInfo::instance().performanceLevel = DeviceInfo::PerformanceLevel::High;
  ASSERT_TRUE(g.lightEffect.Get());
  EXPECT_FALSE(g.lightEffect->enabled());
  g.PlayFireEffect("ef2");
  EXPECT_TRUE(g.lightEffect->enabled());
  EXPECT_FLOAT_EQ(g.lightDuration, 0.02f);
  // Two frames are 33 ms, longer than the light's 20 ms.
  Step(2);
  EXPECT_FALSE(g.lightEffect->enabled());
  // The counter is static and shared by all guns. While it is above zero the light outlasts its
  // duration, and it goes out in the frame after the counter returns to zero.
  GunController::flameCounter = 1;  // a flame alive keeps it on
  g.PlayFireEffect("ef2");
  Step(3);
  EXPECT_TRUE(g.lightEffect->enabled());
  GunController::flameCounter = 0;
  Step(1);
  EXPECT_FALSE(g.lightEffect->enabled());
  // The device is still a high one here, so it is the gun's type alone that keeps the light off.
  g.gunConfig->gunType = static_cast<uint8_t>(GunType::Crossbow);
  g.PlayFireEffect("ef1");
  EXPECT_FALSE(g.lightEffect->enabled());
  DeviceInfo::instance().performanceLevel = DeviceInfo::PerformanceLevel::Low;
  g.gunConfig->gunType = static_cast<uint8_t>(GunType::Normal);
  g.PlayFireEffect("ef1");
  EXPECT_FALSE(g.lightEffect->enabled());
  DeviceInfo::instance().performanceLevel = DeviceInfo::PerformanceLevel::High;
}

TEST_F(GunControllerTest, AShockWaveShotOnAHighDevicePulsesTheCameraFishEye) {
  // Registration comes before the player is spawned, because the pulse is a component on the
  // player's camera and its type must be known by then.
  RegisterDevScripts();  // the launcher registers them with the shell's
  WireBattle(sys());     // the pulse is the developer roads' answer, wired at start-up
  GunController& g = Ready();
  TestFishEye* pulse = harness.FindOne<TestFishEye>(true);
  ASSERT_NE(pulse, nullptr) << "the player's camera carries the pulse";
  g.gunConfig->gunType = static_cast<uint8_t>(GunType::ShockWave);
  DeviceInfo::instance().performanceLevel = DeviceInfo::PerformanceLevel::Low;
  // On a low device the same gun and the same effect ask for no pulse, so the later one is due to
  // the device level.
  g.PlayFireEffect("none");
  EXPECT_FALSE(pulse->testNao);
  DeviceInfo::instance().performanceLevel = DeviceInfo::PerformanceLevel::High;
  g.PlayFireEffect("none");
  EXPECT_TRUE(pulse->testNao);
  Step(1);
  // The flag is a request that the pulse takes back in its next update. From then on countAnim
  // shows that the animation is running.
  EXPECT_FALSE(pulse->testNao);
  EXPECT_GT(pulse->countAnim, 0.0f);
  // The type was written into the gun's configuration row, so it is set back to normal before the
  // test ends.
  g.gunConfig->gunType = static_cast<uint8_t>(GunType::Normal);
}

}  // namespace
}  // namespace VIrizuzu::test
