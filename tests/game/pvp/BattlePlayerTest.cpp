// PvP players in a small arena: damage and its clamp, the single best score of a shot, grenades,
// respawn, the bots' ratings and draws, the covers, the kill feed, the score board and the result.
#include <gtest/gtest.h>

#include <algorithm>

#include "engine/anim/AnimModule.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"
#include "engine/assets/Template.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderModule.h"
#include "engine/core/Harness.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/battle/BattlePvPServices.h"
#include "game/battle/Gameplay.h"
#include "game/battle/hud/MainUIEvent.h"
#include "game/battle/player/PlayerConsumables.h"
#include "game/pvp/PvPBattleServices.h"
#include "game/pvp/PvPBattle.h"
#include "game/pvp/BattlePlayer.h"
#include "game/pvp/PvPScreens.h"
#include "game/world/effects/HitEffects.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
#include "support/SourceContent.h"

namespace VIrizuzu {
namespace {

// The band is optional: a null limit leaves the rolled value as it is, while a record clamps it
// between MinDamage and MaxDamage, after the roll rather than before it.
TEST(PvPDamage, RollAndClamp) {
  DamageLimitByGearRecord band;
  band.MinDamage = 95;
  band.MaxDamage = 200;
  struct Case { int damage, roll; const DamageLimitByGearRecord* limit; int expected; };
  // Roll -10 turns 100 into 90, which the band lifts to 95, and 300 is cut to 200. A plain sum
  // would turn 7 with roll -10 into -3, but the expected value stays 7, so a bad roll cannot make
  // a weak gun hit for nothing or heal.
  for (const Case c : {Case{100, -10, nullptr, 90}, Case{100, -10, &band, 95}, Case{100, 9, nullptr, 109},
                       Case{7, -10, nullptr, 7}, Case{300, 0, &band, 200}}) {
    EXPECT_EQ(BattlePlayer::ShotDamage(c.damage, c.roll, c.limit), c.expected) << c.damage << " " << c.roll;
  }
}

TEST(PvPFeedback, BotShotsFadeOverTwoHundredMetresAtTwoThirdsAtMost) {
  struct Case { bool local; float distance, volume; };
  for (const Case c : {Case{true, 500, 1}, Case{false, 0, 2.0f / 3}, Case{false, 100, 1.0f / 3}, Case{false, 200, 0},
                       Case{false, 260, 0}}) {
    EXPECT_NEAR(BattlePlayer::ShotVolume(c.local, c.distance), c.volume, 1e-5f) << c.local << " at " << c.distance;
  }
}

TEST(PvPFeedback, TheAimTurnsTheModelFlatAndSplitsItsPitchUpOrDown) {
  // This player is built on the stack with no scene object, so AimToward has to manage with the
  // player's own fields. A change that makes it reach for the transform or the animator would
  // break this test.
  BattlePlayer p;
  p.AimToward({0, 1, 1});
  EXPECT_NEAR(p.blendUpAngle, 45, 1e-3f);
  EXPECT_EQ(p.blendDownAngle, 0);
  EXPECT_NEAR(hm::Quaternion::Angle(p.quat, hm::Quaternion::LookRotation({0, 0, 1})), 0, 1e-2f);
  p.AimToward({-3, -3, 0});
  EXPECT_NEAR(p.blendDownAngle, 45, 1e-3f);
  EXPECT_EQ(p.blendUpAngle, 0);
  // Kept from the aim before, which faced along -x. The next direction has no horizontal part, so
  // no heading can be taken from it and the model has to keep this one.
  const hm::Quaternion west = p.quat;
  p.AimToward({0, -1, 0});
  EXPECT_NEAR(p.blendDownAngle, 0, 1e-3f) << "straight down has no flat aim to measure from";
  EXPECT_NEAR(hm::Quaternion::Angle(p.quat, west), 0, 1e-2f) << "nor a new way to face";
}

// Each slot holds the sum of the ratings up to and including its action, so a roll can be matched
// by finding the first total that reaches it. An action rated zero repeats the total before it and
// can't be hit.
TEST(BotDecisions, RatingsAreRunningTotals) {
  int32_t total = 0;
  // Full health and clip, no grenade, nobody in sight: Hide 5, Run 5.
  auto calm = BotDecision::Rate({}, total);
  EXPECT_EQ(calm[3], 5);
  EXPECT_EQ(calm[5], 10);
  EXPECT_EQ(total, 10);
  // Shot from behind at 20 of 100, two enemies in sight, aid kits left.
  BotDecision::Situation hurt;
  hurt.gotShootFromBehind = true;
  hurt.visibleEnemies = 2;
  hurt.lowHealth = true;
  hurt.hasAidKit = true;
  // The total still holds 10 from the calm call, yet totals[3] comes out as 5 and the last total
  // as 615, so Rate starts from zero and overwrites the argument. The steps show the weights: 300
  // for action 4, 110 for Run, and 200 more somewhere in actions 6 to 9.
  const auto totals = BotDecision::Rate(hurt, total);
  EXPECT_EQ(totals[3], 5);
  EXPECT_EQ(totals[4], 305);
  EXPECT_EQ(totals[5], 415);
  EXPECT_EQ(totals[9], 615);
  EXPECT_EQ(total, 615);
}

// Choose takes the first action whose total reaches the roll. It then turns down a Run that
// follows a Run when the refuse roll is under the chance given last, here 50. The replacement is
// the next action with a rating of its own, wrapping round to the start when none is left.
TEST(BotDecisions, ARefusedRunTakesTheNextRatedActionNeverDead) {
  int32_t total = 0;
  BotDecision::Situation reload;
  reload.clipLow = true;
  const auto withReload = BotDecision::Rate(reload, total);  // Hide 5, Run 5, Reload 200
  const auto calm = BotDecision::Rate({}, total);           // Hide 5, Run 5
  struct Case { const std::array<int32_t, 10>* totals; int roll, last, refuse, expected; };
  // With calm totals of 5 and 10, roll 2 gives Hide (3) and roll 7 gives Run (5). A refuse roll of
  // 0 changes nothing when the last action wasn't Run, and 99 is too high to refuse. With 10 the
  // repeat is refused: calm has nothing rated after Run and wraps to Hide, while the other set
  // moves on to Reload (7). Roll 100 lands in Reload's 11 to 210 directly.
  for (const Case c : {Case{&calm, 2, -1, 0, 3}, Case{&calm, 7, -1, 0, 5}, Case{&calm, 7, 5, 99, 5},
                       Case{&calm, 7, 5, 10, 3}, Case{&withReload, 7, 5, 10, 7}, Case{&withReload, 100, 5, 10, 7}}) {
    EXPECT_EQ(BotDecision::Choose(*c.totals, c.roll, c.last, c.refuse, 50), c.expected)
        << "roll " << c.roll << " after " << c.last << " refuse roll " << c.refuse;
  }
}

// The first argument is the highest index allowed, not a count. Rolls up to 60 give place 0, 61 to
// 89 place 1, 90 to 98 place 2, and 99 goes further by the extra value. The result is then capped,
// so roll 95 gives 2 with five places beyond the first but 1 when the cap is 1.
TEST(BotDecisions, TargetPlacesByRoll) {
  struct Case { int max, roll, extra, expected; };
  for (const Case c : {Case{5, 0, 0, 0}, Case{5, 60, 0, 0}, Case{5, 61, 0, 1}, Case{5, 89, 0, 1}, Case{5, 90, 0, 2},
                       Case{5, 98, 0, 2}, Case{5, 99, 1, 4}, Case{0, 99, 0, 0}, Case{1, 95, 0, 1}}) {
    EXPECT_EQ(BotDecision::TargetIndex(c.max, c.roll, c.extra), c.expected) << c.roll << " of " << c.max;
  }
}

// Covers in a row 10 m apart, players given health and a gun, the game's screens on hand.
class Arena : public testing::Test {
 protected:
  // The covers are put into the match's list by hand and have no links, boxes or colliders, so
  // tests that need those add them. There are exactly twelve, a number the test with thirteen
  // players relies on. With 10 m between neighbours, players at different covers are outside each
  // other's grenade radius of seven.
  void SetUp() override {
    gui_ = harness_.Create("Gui")->AddComponent<GuiManager>();
    battle_ = harness_.Create("Gameplay")->AddComponent<Gameplay>();
    for (int i = 0; i < 12; ++i) {
      hm::SceneObject* cover = harness_.Create("Cover" + std::to_string(i));
      cover->transform()->SetPosition({static_cast<float>(i) * 10.0f, 0, 0});
      battle_->obstaclesInPvp.emplace_back(cover->AddComponent<BattleObstacle>());
    }
  }
  // The name decides the role: "You" gets place 0 and is the local player, and every other name
  // gets place 1, so several players may share that place. Health starts full, and no limit band
  // or gun model is set.
  BattlePlayer* Player(const std::string& name, int hp, int damage = 100) {
    hm::SceneObject* object = harness_.Create(name);
    auto* p = object->AddComponent<BattlePlayer>();
    p->placeId = name == "You" ? 0 : 1;
    p->aliasName = name + "Alias";
    p->MaxHP = p->Hp = hp;
    BattlePlayer::Weapon gun;
    gun.rec = std::make_shared<UpgradeWeaponRecord>();
    gun.rec->damage = damage;
    gun.rec->maxClip = gun.rec->maxClip_PvP = 30;
    gun.itemId = 2;
    gun.bullets = 30;
    // Both slots are copies that share one record through the shared pointer, while each has its
    // own bullet count. Changing the damage or fire rate of one gun therefore changes the other as
    // well; emptying one clip doesn't.
    p->weapons = {gun, gun};
    battle_->AddPvpPlayer(object);
    return p;
  }
  void Ready() { harness_.Step(2); }  // started, appeared at a cover, hiding
  // The match's posed figure as a sturdy player that decides nothing by itself during a test, with a
  // shotgun without poses of its own and gun 1 with them (a bot switches to it on appearing).
  BattlePlayer* Figure(const hm::Template& source, const std::string& name, int32_t place) {
    hm::SceneObject* object = source.Instantiate(harness_.world());
    auto* p = object->GetComponent<BattlePlayer>();
    p->placeId = place;
    p->aliasName = name;
    p->MaxHP = p->Hp = 100000;
    // Set far beyond the length of any test, so that a bot's own decisions don't change its state
    // while a test drives it by hand. The large health above likewise keeps stray shots from
    // killing a figure.
    p->BotDelayTime = p->BotTargetTime = 1000;
    p->weapons = {p->initGun(3, 1), p->initGun(1, 1)};
    battle_->AddPvpPlayer(object);
    return p;
  }

  // The harness owns the world and everything made in it. The raw pointers here and in the derived
  // fixtures only point into that world and must not be deleted.
  hm::Harness harness_;
  GuiManager* gui_ = nullptr;
  Gameplay* battle_ = nullptr;
};

// OnBehit takes the health at once but merely notes the points; CheckPVPScoreAfterShot pays the
// best noted value and ends the shot. Three hits before one check therefore stand for one shot
// that went through three players.
TEST_F(Arena, AShotScoresItsSingleBestHitOrKill) {
  BattlePlayer* shooter = Player("Player0", 100);
  BattlePlayer* tough = Player("Player1", 100000);
  BattlePlayer* weak = Player("Player2", 1);
  BattlePlayer* other = Player("Player3", 100000);
  Ready();
  ASSERT_EQ(tough->state(), BattlePlayer::STATE_HIDE);
  tough->OnBehit(shooter, PlayerPartEnum::Head, {});
  weak->OnBehit(shooter, PlayerPartEnum::Head, {});
  other->OnBehit(shooter, PlayerPartEnum::Head, {});
  shooter->CheckPVPScoreAfterShot();
  EXPECT_EQ(shooter->Score, 60) << "60 once, not 2 + 60 + 2";
  EXPECT_EQ(shooter->killCount, 1);
  EXPECT_TRUE(weak->IsDead());
  EXPECT_EQ(weak->DeadCount, 1);
  // The lowest roll, -10, makes a hit of 100 take 90, which leaves 99910, just under the 99911
  // compared here. The bound thus holds for every roll and needs no fixed random seed.
  EXPECT_LT(tough->Hp, 100000 - 89);
  weak->OnBehit(shooter, PlayerPartEnum::Body, {});
  shooter->CheckPVPScoreAfterShot();
  EXPECT_EQ(shooter->Score, 60) << "a dead player takes no hits";
  tough->OnBehit(tough, PlayerPartEnum::Body, {});
  EXPECT_EQ(tough->curPVPScoreInShot, 0) << "nobody scores on oneself";
}

TEST_F(Arena, GrenadesTakeSixTenthsWithinSevenAndFeedMinusOne) {
  BattlePlayer* thrower = Player("Player0", 100);
  BattlePlayer* near = Player("Player1", 100);
  BattlePlayer* doomed = Player("You", 50);
  BattlePlayer* far = Player("Player3", 100);
  Ready();
  // Health left and full health differ here on purpose. A blast that took six tenths of what is
  // left would leave 8 of these 20, so the kill shows that the loss isn't measured from the
  // remaining health.
  doomed->Hp = 20;
  const hm::Vector3 at = near->AimPoint();
  // All three position fields are set to the blast point, so the transforms alone tell the players
  // apart: near stays in place, doomed stands 3 m aside and far 8 m. Far can only come out unhurt
  // if the distance is taken from the transform.
  for (BattlePlayer* p : {near, doomed, far}) p->position = at;
  doomed->transform()->SetPosition(near->transform()->position() + hm::Vector3{3, 0, 0});
  far->transform()->SetPosition(near->transform()->position() + hm::Vector3{8, 0, 0});
  battle_->OnGrenadeExploPvP(thrower->sceneObject(), at);
  EXPECT_EQ(near->Hp, 40);
  EXPECT_EQ(far->Hp, 100) << "beyond the radius";
  EXPECT_TRUE(doomed->IsDead());
  EXPECT_EQ(thrower->Score, 40) << "the kill, once";
  PVPKillerLog* feed = gui_->pvpKillerLog();
  ASSERT_EQ(feed->actives.size(), 1u);
  EXPECT_EQ(feed->actives[0].gunid, -1);
  // This needs the victim to be "You". A kill between two other players also adds a line to the
  // feed, but it isn't the local player's killer.
  EXPECT_EQ(feed->nameKiller, "Player0Alias") << "the local player's killer is remembered";
}

TEST_F(Arena, TheDeadRespawnAtElevenSecondsProtectedForFive) {
  BattlePlayer* killer = Player("Player0", 100, 1000);
  BattlePlayer* victim = Player("You", 100);
  hm::SceneObject* shield = harness_.Create("Shield");
  // The shield is a child of the victim before Ready runs, so it is already there when the player
  // starts. It begins inactive, which lets the later check prove that protection switched it on.
  shield->transform()->SetParent(victim->transform(), false);
  shield->SetActive(false);
  Ready();
  // Two frames after the first appearance this hit still kills, so appearing at the start of a
  // match gives no protection; the five seconds come with a respawn.
  victim->OnBehit(killer, PlayerPartEnum::Body, {});
  ASSERT_TRUE(victim->IsDead());
  harness_.Step(61);
  EXPECT_TRUE(PVPRespawnUI::isShow) << "the respawn screen after a second";
  // Brings the count to 655 frames since the death, five short of eleven seconds at 60 frames a
  // second. The next ten frames end at 665, so the respawn is pinned to a window of ten frames
  // round 660.
  harness_.Step(60 * 11 - 61 - 5);
  EXPECT_TRUE(victim->IsDead());
  harness_.Step(10);
  EXPECT_FALSE(victim->IsDead()) << "back at eleven seconds";
  harness_.Step(2);
  EXPECT_TRUE(victim->InProtect());
  EXPECT_TRUE(shield->activeSelf()) << "the shield shows while protected";
  victim->OnBehit(killer, PlayerPartEnum::Body, {});
  EXPECT_EQ(victim->Hp, victim->MaxHP) << "protected";
  // Protection began near frame 660 and the count stood at 667 before this step. Another 300
  // frames reach 967, a little past the end of the five seconds.
  harness_.Step(5 * 60);
  EXPECT_FALSE(victim->InProtect());
  EXPECT_FALSE(shield->activeSelf());
  // The flag is static and outlives the harness, so it is cleared here to keep the respawn screen
  // from counting as shown in tests that run later in the same process.
  PVPRespawnUI::isShow = false;
}

// A player that finds all covers taken isn't placed on a shared one: it stays in STATE_APPEAR with
// a null cover and tries again on later frames.
TEST_F(Arena, AppearWithoutAFreeCoverWaitsForOne) {
  std::vector<BattlePlayer*> players;
  for (int i = 0; i < 13; ++i) players.push_back(Player("Player" + std::to_string(i), 100));
  Ready();
  const auto waiting = std::count_if(players.begin(), players.end(), [](BattlePlayer* p) { return !p->hidingObs(); });
  ASSERT_EQ(waiting, 1) << "twelve covers for thirteen";
  BattlePlayer* late = *std::ranges::find_if(players, [](BattlePlayer* p) { return !p->hidingObs(); });
  EXPECT_EQ(late->state(), BattlePlayer::STATE_APPEAR);
  // The cover is read before the next line clears it, and it comes from a player other than the
  // late one, whose own cover is null. Clearing through the setter also has to release the cover
  // itself, or the late player could not take it.
  BattleObstacle* freed = players[0] == late ? players[1]->hidingObs() : players[0]->hidingObs();
  (players[0] == late ? players[1] : players[0])->hidingObs(nullptr);
  harness_.Step(2);
  EXPECT_EQ(late->hidingObs(), freed);
}

TEST_F(Arena, BreakableCoversBreakOnTheTwoHundredthHit) {
  hm::SceneObject* object = harness_.Create("Breakable");
  // The two parts with colliders are what makes a cover breakable, and their order matters: child
  // 0 is shown whole and child 1 replaces it once broken. BattleBox has no collider and must not
  // be counted as a part.
  harness_.Create("Whole", object->transform())->AddComponent<hm::BoxCollider>();
  harness_.Create("Broken", object->transform())->AddComponent<hm::BoxCollider>();
  harness_.Create("BattleBox", object->transform());
  auto* cover = object->AddComponent<BattleObstacle>();
  // A cover with its box beside its one shootable part is no breakable one.
  hm::SceneObject* solidObject = harness_.Create("Solid");
  harness_.Create("Whole", solidObject->transform())->AddComponent<hm::BoxCollider>();
  harness_.Create("BattleBox", solidObject->transform());
  auto* solid = solidObject->AddComponent<BattleObstacle>();
  // isBrokable is worked out when the cover starts, so it can't be checked before one frame has
  // run.
  harness_.Step();
  ASSERT_TRUE(cover->isBrokable);
  ASSERT_FALSE(solid->isBrokable);
  for (int i = 0; i < 199; ++i) cover->OnBulletHit();
  EXPECT_FALSE(cover->isBroken());
  cover->OnBulletHit();
  EXPECT_TRUE(cover->isBroken());
  EXPECT_FALSE(object->transform()->GetChild(0)->sceneObject()->activeSelf());
  EXPECT_TRUE(object->transform()->GetChild(1)->sceneObject()->activeSelf());
  // Well past the 200 hits that break the other cover, so the solid one is shown to have no limit
  // rather than a higher one.
  for (int i = 0; i < 300; ++i) solid->OnBulletHit();
  EXPECT_FALSE(solid->isBroken());
  EXPECT_TRUE(solidObject->transform()->GetChild(0)->sceneObject()->activeSelf());
}

// The local player's marks round its cover: unfocus marks on the free linked covers while none is
// looked at, taken back when one is; move icons over the linked covers 1.5 s after each move.
class LocalMarks : public Arena {
 protected:
  // The components are registered before the scene is built because the local player takes its
  // pools and icon sprite from content when it starts. The content member is constructed before
  // SetUp runs, so it is in place by then.
  void SetUp() override {
    RegisterPvPComponents();
    Arena::SetUp();
    you_ = Player("You", 100);
    Ready();
    here_ = you_->hidingObs();
    for (const auto& ref : battle_->obstaclesInPvp) {
      // Takes the first three covers other than the player's own. Which cover the player got
      // doesn't matter, as each expected place is worked out from these pointers.
      if (ref.Get() != here_ && others_.size() < 3) others_.push_back(ref.Get());
    }
    // The third linked cover is held by someone else.
    others_[2]->hidingPlayer = harness_.Create("Holder");
    here_->links = {hm::Ref<BattleObstacle>(others_[0]), hm::Ref<BattleObstacle>(others_[1]),
                    hm::Ref<BattleObstacle>(others_[2])};
  }
  // The places come in the order the pool spawned them, so the comparisons below also check that
  // marks and icons follow the order of the links.
  static std::vector<hm::Vector3> Places(const hm::ObjectPool& pool) {
    std::vector<hm::Vector3> at;
    for (const hm::SceneObject* o : pool.spawned()) at.push_back(o->transform()->position());
    return at;
  }
  static hm::Vector3 At(const BattleObstacle* cover, float up = 0) {
    return cover->transform()->position() + hm::Vector3{0, up, 0};
  }

  hm::test::SourceContent content_;
  BattlePlayer* you_ = nullptr;
  BattleObstacle* here_ = nullptr;
  std::vector<BattleObstacle*> others_;
};

TEST_F(LocalMarks, UnfocusMarksShowOnlyWhileNoCoverIsLookedAt) {
  ASSERT_TRUE(you_->poolEffUnFocus && you_->poolRunSprite && you_->sprRun) << "pools and sprite from the content";
  hm::ObjectPool& marks = *you_->poolEffUnFocus.Get();
  // The look test gives none every frame here (no camera); the marks went up once, round the
  // first cover, before the links were made: they change only when the shown state does.
  you_->SetLookingObs(others_[0]);
  EXPECT_EQ(marks.spawnedCount(), 0u);
  EXPECT_EQ(you_->lookingObs.Get(), others_[0]);
  you_->SetLookingObs(nullptr);
  // Three covers are linked but the third has a holder, so it gets no mark.
  EXPECT_EQ(Places(marks), (std::vector{At(others_[0]), At(others_[1])})) << "one at each free linked cover";
  you_->SetLookingObs(nullptr);
  EXPECT_EQ(marks.spawnedCount(), 2u) << "nothing is added while nothing changes";
  you_->SetLookingObs(others_[1]);
  EXPECT_EQ(marks.spawnedCount(), 0u) << "taken back once a cover is looked at";
  you_->SetLookingObs(others_[0]);
  EXPECT_EQ(marks.spawnedCount(), 0u);
  you_->SetLookingObs(nullptr);
  EXPECT_EQ(marks.spawnedCount(), 2u);
}

TEST_F(LocalMarks, MoveIconsGoOverTheNewCoversLinksAfterASecondAndAHalf) {
  hm::ObjectPool& icons = *you_->poolRunSprite.Get();
  // The new cover links back to the one being left, which becomes free with the move, and to the
  // held one. One free and one held link let the marks and the icons be told apart below.
  others_[0]->links = {hm::Ref<BattleObstacle>(here_), hm::Ref<BattleObstacle>(others_[2])};
  you_->hidingObs(others_[0]);
  EXPECT_EQ(icons.spawnedCount(), 0u) << "the old icons are taken back at once";
  EXPECT_EQ(you_->poolEffUnFocus->spawnedCount(), 0u) << "and the old cover's marks";
  harness_.Step(60);
  EXPECT_EQ(icons.spawnedCount(), 0u);
  // The look test of these frames put the marks round the new cover: the old one, now free.
  EXPECT_EQ(Places(*you_->poolEffUnFocus.Get()), std::vector{At(here_)});
  // Makes 91 frames since the move, just over the 90 that a second and a half takes. The check
  // after 60 frames falls before that and must still find no icon.
  harness_.Step(31);
  // Unlike the marks, the icons are spawned over both links, held or not, 2 m above each cover.
  // Whether one can be seen is left to the icon itself.
  ASSERT_EQ(Places(icons), (std::vector{At(here_, 2), At(others_[2], 2)}));
  // Each icon shows only while its cover is free, from the next physics step.
  harness_.Step();
  std::vector<bool> shown;
  for (hm::SceneObject* icon : icons.spawned()) {
    const PVPMoveIcon* move = icon->GetComponent<PVPMoveIcon>();
    ASSERT_TRUE(move && move->moveicon);
    shown.push_back(move->moveicon->activeSelf());
  }
  EXPECT_EQ(shown, (std::vector{true, false}));
}

// The shipped body: the chosen gun's match model in its mount (the other put away), the muzzle at
// its marker, and the worn gear on the figure's slots.
TEST(PvPLooks, TheBodyHoldsTheChosenGunAndWearsItsGear) {
  // The order counts: the content has to be there before the template is loaded, and the render
  // and match components registered before it is instantiated. The harness is never stepped here,
  // so ChooseWeapon and InitGears must work on a figure that hasn't had a frame yet.
  hm::test::SourceContent content;
  hm::RegisterRenderModule();
  RegisterPvPComponents();
  hm::Harness harness;
  const auto source = hm::Template::Load("Prefab/PvP/BattlePlayer");
  ASSERT_TRUE(source);
  hm::SceneObject* object = source->Instantiate(harness.world());
  auto* player = object->GetComponent<BattlePlayer>();
  ASSERT_TRUE(player && player->skin && player->allGunContainer && player->gunDirection);
  player->placeId = 1;
  player->weapons = {player->initGun(3, 1), player->initGun(1, 1)};  // a shotgun, a pistol
  player->ChooseWeapon(0);
  hm::SceneObject* shotgun = player->weapons[0].model.Get();
  ASSERT_TRUE(shotgun);
  // The mount is two levels above the model, with a holder in between. The pistol below goes into
  // the mount named "Riffle", so the mount's name doesn't have to match the kind of gun.
  EXPECT_EQ(shotgun->transform()->parent()->parent()->name(), "ShotGun");
  const hm::Vector3 muzzle = player->gunDirection->transform()->position();
  player->ChooseWeapon(1);
  hm::SceneObject* pistol = player->weapons[1].model.Get();
  ASSERT_TRUE(pistol);
  EXPECT_EQ(pistol->transform()->parent()->parent()->name(), "Riffle");
  EXPECT_FALSE(shotgun->activeSelf()) << "one gun in hand";
  EXPECT_GT((player->gunDirection->transform()->position() - muzzle).Magnitude(), 1e-3f) << "the muzzle moved to the new gun's";
  player->ChooseWeapon(0);
  // Switching back must show the first model again instead of making a second one; comparing
  // pointers proves that nothing was built anew.
  EXPECT_EQ(player->weapons[0].model.Get(), shotgun) << "made once, kept";

  player->playerGears = {{GearType::Head, 1, 1}, {GearType::Trousers, 4, 1}};
  player->InitGears();
  const auto& slots = player->skin->sharedMaterials();
  ASSERT_EQ(slots.size(), 8u);
  // The two lists together cover all eight slots, so a material put in a wrong slot fails as
  // surely as a missing one.
  for (const std::size_t worn : {1u, 7u, 0u, 3u}) EXPECT_TRUE(slots[worn]) << "slot " << worn;
  for (const std::size_t bare : {2u, 4u, 5u, 6u}) EXPECT_FALSE(slots[bare]) << "slot " << bare;
}

// Two of the match's posed figures, a bot and its mark, hiding at their covers.
class PosedFigures : public Arena {
 protected:
  void SetUp() override {
    Arena::SetUp();
    hm::RegisterRenderModule();
    hm::RegisterAnimationModule();
    RegisterPvPComponents();
    const auto source = hm::Template::Load("Prefab/PvP/BattlePlayer");
    // A fatal failure in SetUp makes the test framework skip the test body, so the tests may use
    // bot_ and mark_ without checking them for null.
    ASSERT_TRUE(source);
    bot_ = Figure(*source, "Bot", 1);
    mark_ = Figure(*source, "Mark", 2);
    Ready();
    // Gives the animator time to settle in the crouch. Measuring the hips right after Ready could
    // catch them halfway between two poses.
    harness_.Step(20);
  }
  hm::test::SourceContent content_;
  BattlePlayer* bot_ = nullptr;
  BattlePlayer* mark_ = nullptr;
};

// The figure poses by its state: crouched behind its cover, standing to shoot, bent toward a target
// above, down when killed; the skin follows every bone and the muzzle rides the gun.
TEST_F(PosedFigures, TheFigureCrouchesInCoverStandsToShootAndFallsWhenKilled) {
  BattlePlayer* bot = bot_;
  BattlePlayer* mark = mark_;
  ASSERT_EQ(bot->state(), BattlePlayer::STATE_HIDE);
  ASSERT_TRUE(bot->anim);
  // The animator gets the player's state number unchanged, so renumbering the states means
  // changing the controller's conditions too.
  EXPECT_EQ(bot->anim->GetInteger("state"), BattlePlayer::STATE_HIDE);
  const hm::Transform* hips = hm::FindBone(*bot->transform(), "Hips");
  ASSERT_NE(hips, nullptr);
  // The hips' local height stands for the whole pose: about 0.42 crouched, 0.88 standing and under
  // 0.3 lying down.
  const auto hipsHeight = [hips] { return hips->localPosition().y; };
  EXPECT_NEAR(hipsHeight(), 0.42f, 0.02f) << "crouched behind the cover";

  const auto* skin = bot->skin->sceneObject()->GetComponent<hm::SkinnedMesh>();
  ASSERT_NE(skin, nullptr);
  EXPECT_EQ(skin->bones().size(), 7u);
  for (const auto& b : skin->bones()) EXPECT_TRUE(b) << "every box follows a bone";
  const hm::Transform* marker = bot->gunDirection->transform()->parent();
  ASSERT_NE(marker, nullptr);
  EXPECT_EQ(marker->sceneObject()->name(), "PosEffOnGun") << "the muzzle rides the gun";

  // Set directly instead of through AimToward, to test the animator's side alone. Layer 1 bends up
  // and layer 2 down, and the weight is eased in, hence the 30 frames before it is read.
  bot->blendUpAngle = 42;
  harness_.Step(30);
  EXPECT_GT(bot->anim->GetLayerWeight(1), 0.95f) << "bent toward a target above";
  EXPECT_LT(bot->anim->GetLayerWeight(2), 0.05f);
  bot->blendUpAngle = 0;

  // The target is set before the state changes, so the shooting state has someone to aim at from
  // its first frame.
  bot->shootTarget = mark;
  bot->SwitchState(BattlePlayer::STATE_SHOOT);
  harness_.Step(20);
  ASSERT_EQ(bot->state(), BattlePlayer::STATE_SHOOT);
  EXPECT_EQ(bot->anim->GetInteger("state"), BattlePlayer::STATE_SHOOT);
  EXPECT_NEAR(hipsHeight(), 0.88f, 0.02f) << "standing to shoot";

  bot->SwitchState(BattlePlayer::STATE_DEAD);
  harness_.Step(60);
  EXPECT_LT(hipsHeight(), 0.3f) << "down";
}

// The gun picks the figure's poses, and the shot loop and the throw pace the shots and the release.
TEST_F(PosedFigures, TheGunPicksThePosesAndTheClipsPaceShotsAndTheThrow) {
  BattlePlayer* bot = bot_;
  BattlePlayer* mark = mark_;
  struct Case {
    int32_t weapon;
    int32_t run, gun, sit;
  } cases[] = {{0, 0, 3, 2}, {1, 1, 2, 2}};
  // The bot holds gun 1 since it appeared, so starting with weapon 0 makes both rounds a real
  // switch. Weapon 0 has no poses of its own, and its row shows the values it falls back to.
  for (const Case& c : cases) {
    bot->ChooseWeapon(c.weapon);
    EXPECT_EQ(bot->anim->GetInteger("run_type"), c.run) << c.weapon;
    EXPECT_EQ(bot->anim->GetInteger("gun_type"), c.gun) << c.weapon;
    EXPECT_EQ(bot->anim->GetInteger("sit_type"), c.sit) << c.weapon;
  }
  EXPECT_EQ(BattlePlayer::PosesFor(34, false).gun, BattlePlayer::SHOOT_M_1) << "the heavy gun has its own";

  bot->ChooseWeapon(0);
  BattlePlayer::Weapon& gun = bot->weapons[0];
  // fireRate is the time between shots in milliseconds: 250 gives four a second, so 120 frames
  // should use 8 bullets. The clip of 100 rules out a reload in that time, and the tolerance of
  // one covers the moment spent entering the loop.
  gun.rec->fireRate = 250;  // four a second
  gun.rec->maxClip = gun.bullets = 100;
  bot->shootTarget = mark;
  bot->SwitchState(BattlePlayer::STATE_SHOOT);
  harness_.Step(120);  // two seconds at 60 frames
  EXPECT_EQ(bot->anim->GetCurrentStateName(), "Shoot_S_1");
  EXPECT_NEAR(100 - gun.bullets, 8, 1) << "one shot a pass of the loop, the loop at the gun's rate";
  bot->anim->SetSpeed(0.5f);
  gun.bullets = 100;
  harness_.Step(120);
  EXPECT_NEAR(100 - gun.bullets, 4, 1) << "the loop, not a clock, fires: slowed to half, half the shots";
  // Normal speed has to be back before the throw, since the frame window checked below is measured
  // at that speed.
  bot->anim->SetSpeed(1.0f);

  bot->SwitchState(BattlePlayer::STATE_HIDE);
  harness_.Step(20);
  bot->_grenadeBattleBonusCount = 1;
  bot->ThrowGrenade();
  ASSERT_EQ(bot->state(), BattlePlayer::STATE_GRENADE);
  int frames = 0;
  // The cap of 200 frames ends the loop if the throw never finishes; the upper bound below then
  // reports it as a failure instead of a hang.
  while (bot->state() == BattlePlayer::STATE_GRENADE && frames < 200) {
    harness_.Step();
    ++frames;
  }
  EXPECT_GE(frames, 24) << "not before the arm has swung";
  EXPECT_LE(frames, 32) << "at the throw's release, not on a clock of its own";
}

// The shipped layouts: the scene picks its own, a dozen covers linked both ways once the match
// starts, every one reachable, some breakable.
TEST(PvPLayouts, TheSceneChoosesItsLayoutOfLinkedCovers) {
  hm::test::SourceContent content;
  RegisterPvPComponents();
  struct Case { SceneID scene; const char* layout; };
  // ChinaTownView_2 is given the Harbour layout, not the ChinaTown one its name suggests.
  for (const Case c : {Case{SceneID::Harbour, "PvP_Positions_Harbour"}, Case{SceneID::ChinaTown, "PvP_Positions_ChinaTown"},
                       Case{SceneID::ChinaTownView_2, "PvP_Positions_Harbour"}}) {
    SCOPED_TRACE(c.layout);
    EXPECT_EQ(PVPObstacleMng::GetObstacleName(c.scene), c.layout);
    hm::Harness harness;
    // The scene is set before Init, which picks the layout from it. A new harness for each case
    // keeps the covers of the last layout out of this one.
    harness.Create("System")->AddComponent<HSystem>()->curSceneID = c.scene;
    auto* manager = harness.Create("PVP_Obstacle")->AddComponent<PVPObstacleMng>();
    ASSERT_TRUE(manager->Init());
    hm::SceneObject* placed = manager->obj.Get();
    ASSERT_TRUE(placed);
    EXPECT_EQ(placed->name(), c.layout);
    EXPECT_TRUE(manager->Init());
    EXPECT_EQ(manager->transform()->childCount(), 1u) << "placed once";
    // The covers need one frame to start and work out whether they can break, which the count
    // further down depends on.
    harness.Step();
    const std::vector<BattleObstacle*> covers = placed->GetComponentsInChildren<BattleObstacle>(true);
    ASSERT_EQ(covers.size(), 12u);
    // Every cover completes its links before any is checked, because a link can be added to a
    // cover by a neighbour handled later. A pair that was already linked both ways must not get a
    // second entry, hence the count of exactly one.
    for (BattleObstacle* cover : covers) cover->Generate2DirLinks();
    const auto links = [](const BattleObstacle* a, const BattleObstacle* b) {
      return std::ranges::count_if(a->links, [b](const auto& ref) { return ref.Get() == b; });
    };
    int breakable = 0;
    for (const BattleObstacle* cover : covers) {
      breakable += cover->isBrokable;
      ASSERT_FALSE(cover->links.empty());
      for (const auto& ref : cover->links) EXPECT_EQ(links(ref.Get(), cover), 1) << "two-way, once";
    }
    EXPECT_EQ(breakable, 4);
    std::vector<const BattleObstacle*> reached{covers[0]};
    // A breadth-first walk in which the list is also the queue: covers found are added at its end
    // while the index moves on. The index is needed because push_back may move the elements, which
    // would spoil an iterator over the list.
    for (std::size_t i = 0; i < reached.size(); ++i) {
      for (const auto& ref : reached[i]->links) {
        if (std::ranges::find(reached, ref.Get()) == reached.end()) reached.push_back(ref.Get());
      }
    }
    EXPECT_EQ(reached.size(), covers.size()) << "every cover can be run to";
  }
}

TEST_F(Arena, BoxClaimsPayByRollAndAppearingTakesNothing) {
  BattlePlayer* p = Player("Player0", 100);
  Ready();
  BattleObstacle* cover = p->hidingObs();
  ASSERT_NE(cover, nullptr);
  // Appearing at a cover removes its box without a prize, so nobody starts the match ahead by
  // luck.
  EXPECT_FALSE(cover->isBattleBoxVisible) << "taken away on appearing";
  EXPECT_EQ(p->Score + p->_aidKitBattleBonusCount + p->_grenadeBattleBonusCount, 0);
  int grenades = 0, kits = 0, scored = 0;
  for (int seed = 0; seed < 300; ++seed) {
    // A fresh generator per seed makes the 300 rolls the same on every run. The box has to be put
    // back each time, since a claim takes it away.
    hm::Random rng(seed);
    cover->ReSpawnBox();
    const int before = p->Score;
    const int g = p->_grenadeBattleBonusCount, k = p->_aidKitBattleBonusCount;
    cover->OnPlayerClaimBox(*p, true, false, rng);
    EXPECT_FALSE(cover->isBattleBoxVisible);
    grenades += p->_grenadeBattleBonusCount - g;
    kits += p->_aidKitBattleBonusCount - k;
    if (p->Score != before) {
      ++scored;
      EXPECT_GE(p->Score - before, 10);
      EXPECT_LE(p->Score - before, 15);
    }
  }
  // Each claim pays one kind of prize, so the three counts add up to the number of claims. The
  // expected values stand for shares of 40, 40 and 20 percent of 300.
  EXPECT_EQ(grenades + kits + scored, 300);
  EXPECT_NEAR(grenades, 120, 30);
  EXPECT_NEAR(kits, 120, 30);
  EXPECT_NEAR(scored, 60, 25);
}

TEST_F(Arena, RoughlyNineBoxesInTenAtTheStart) {
  std::vector<BattleObstacle*> covers;
  for (int i = 0; i < 300; ++i) covers.push_back(harness_.Create("Box")->AddComponent<BattleObstacle>());
  harness_.Step();
  const auto visible = std::count_if(covers.begin(), covers.end(), [](auto* c) { return c->isBattleBoxVisible; });
  // Nine tenths of 300 is 270, with a standard deviation of about 5, so a margin of 20 leaves room
  // for chance and still catches a changed share.
  EXPECT_NEAR(static_cast<double>(visible), 270.0, 20.0);
}

TEST_F(Arena, KillFeedLinesMoveUpAndComeBackToThePool) {
  BattlePlayer* a = Player("Player0", 100);
  BattlePlayer* b = Player("Player1", 100);
  PVPKillerLog* feed = gui_->pvpKillerLog();
  for (int i = 0; i < 3; ++i) feed->ShowPVPKiller(*a, *b, 2);
  feed->ShowPVPKiller(*a, *b, -1);
  ASSERT_EQ(feed->actives.size(), 4u);
  // The list runs from oldest to newest. A new line enters at 0 and pushes the others up by 42, so
  // after four lines the first stands at 3 * 42 = 126.
  EXPECT_FLOAT_EQ(feed->actives[0].y, 126);
  EXPECT_FLOAT_EQ(feed->actives[1].y, 84);
  EXPECT_FLOAT_EQ(feed->actives[2].y, 42);
  EXPECT_FLOAT_EQ(feed->actives[3].y, 0);
  EXPECT_EQ(feed->actives[3].gunid, -1);
  // Six seconds and two frames later all lines have expired. Used and free lines must still add up
  // to kLines, so none is lost on the way back to the pool.
  harness_.Step(6 * 60 + 2);
  EXPECT_TRUE(feed->actives.empty());
  EXPECT_EQ(feed->pools.size() + feed->actives.size(), PVPKillerLog::kLines);
}

TEST_F(Arena, TheBoardSortsByScoreStablyAndWritesTheRankOnShowOnly) {
  BattlePlayer* you = Player("You", 100);
  BattlePlayer* a = Player("Player0", 100);
  BattlePlayer* b = Player("Player1", 100);
  you->Score = 5;
  a->Score = 10;
  b->Score = 10;
  PVPBattleScore* board = harness_.Create("Board")->AddComponent<PVPBattleScore>();
  board->Show({you, a, b}, false);
  ASSERT_EQ(board->Items.size(), 3u);
  EXPECT_EQ(board->Items[0].name, "Player0Alias") << "equal scores keep their order";
  EXPECT_EQ(board->Items[1].name, "Player1Alias");
  EXPECT_EQ(board->Items[2].highlight, PVPBattleScoreRow::You);
  EXPECT_EQ(you->rank, 3);
  you->Score = 50;
  // Refresh reads the scores from the players again and sorts the rows anew, so 50 points move
  // "You" to the top, while the rank that Show wrote stays 3.
  board->Refresh();
  EXPECT_EQ(board->Items[0].name, "YouAlias");
  EXPECT_EQ(you->rank, 3) << "the refresh writes no rank";
}

TEST_F(Arena, TheLocalPlayerLeansOutOnlyWhileFireIsHeldAndStaysInSight) {
  BattlePlayer* you = Player("You", 100);
  auto* hud = harness_.Create("Hud")->AddComponent<MainUIEvent>();
  Ready();
  ASSERT_EQ(you->state(), BattlePlayer::STATE_HIDE);
  EXPECT_TRUE(you->inShadow) << "hidden from the bots since it appeared";
  harness_.Step(30);
  EXPECT_EQ(you->state(), BattlePlayer::STATE_HIDE) << "no fire, no leaning out";
  hud->isFireBtnHovered = true;
  harness_.Step(1);
  EXPECT_EQ(you->state(), BattlePlayer::STATE_SHOOT);
  EXPECT_FALSE(you->inShadow) << "leaning out, the bots may aim at it";
  hud->isFireBtnHovered = false;
  harness_.Step(1);
  EXPECT_EQ(you->state(), BattlePlayer::STATE_HIDE);
  EXPECT_FALSE(you->inShadow) << "seen once, it stays seen until it appears again";
  // The clip is emptied while hiding, so the next press of the button meets an empty gun at the
  // moment the player would lean out.
  you->weapons[static_cast<std::size_t>(you->currentWeapon)].bullets = 0;
  hud->isFireBtnPressed = true;
  harness_.Step(2);
  EXPECT_EQ(you->state(), BattlePlayer::STATE_RELOAD) << "an empty clip reloads instead of shooting";
}

TEST_F(Arena, TheViewBacksOffInCoverAndComesToTheShoulderWhileShooting) {
  auto* sys = harness_.Create("System")->AddComponent<HSystem>();
  sys->isGameStarted = true;
  hm::SceneObject* rig = harness_.Create("Player");
  hm::SceneObject* eyes = harness_.Create("Main Camera");
  // The camera hangs under the rig, so its local position is the offset from the player's body and
  // the checks don't depend on which cover the player got.
  eyes->transform()->SetParent(rig->transform());
  eyes->AddComponent<hm::Camera>();
  sys->playerObject = rig;
  BattlePlayer* you = Player("You", 100);
  for (auto& gun : you->weapons) gun.rec->fireRate = 1000;  // a shot a second: no reload in the test
  // Starts the view at its place in cover, so the first wait checks that it stays there.
  you->camLocal = you->zoomOut;
  auto* hud = harness_.Create("Hud")->AddComponent<MainUIEvent>();
  Ready();
  const auto near = [](hm::Vector3 a, hm::Vector3 b) { return (a - b).Magnitude() < 0.01f; };
  harness_.Step(90);
  EXPECT_TRUE(near(eyes->transform()->localPosition(), {0.5f, 0, -3.0f})) << "behind the body while hiding";
  hud->isFireBtnPressed = true;
  harness_.Step(1);
  // The way from -3.0 to 0 is eased. One frame may cover less than half a metre of it, so a jump
  // straight to the shoulder fails here.
  const float backAfterOneFrame = -eyes->transform()->localPosition().z;
  EXPECT_GT(backAfterOneFrame, 2.5f) << "eased, not snapped";
  harness_.Step(90);
  EXPECT_TRUE(near(eyes->transform()->localPosition(), {0.5f, 0, 0})) << "at the shoulder while shooting";
  hud->isFireBtnPressed = false;
  harness_.Step(90);
  EXPECT_TRUE(near(eyes->transform()->localPosition(), {0.5f, 0, -3.0f})) << "back in cover";
}

TEST_F(Arena, EachPlayerHealsUnderItsOwnEffect) {
  hm::test::SourceContent content;
  hm::RegisterRenderModule();
  // Despite the variable's name this isn't the local player: "Player0" gets place 1, like the
  // other one. The effects belong to any player, not just to the local one.
  BattlePlayer* you = Player("Player0", 100);
  BattlePlayer* other = Player("Player1", 100);
  Ready();
  ASSERT_TRUE(you->healEff && other->healEff);
  EXPECT_NE(you->healEff.Get(), other->healEff.Get());
  EXPECT_EQ(you->healEff->transform()->parent(), you->transform()) << "it goes where the player goes";
  EXPECT_FALSE(you->healEff->activeSelf());
  // Heal uses up an aid kit, so each player is given one as well as a wound to heal. From 40 the
  // kit brings health back to the full 100.
  you->Hp = 40;
  you->_aidKitBattleBonusCount = 1;
  other->Hp = 40;
  other->_aidKitBattleBonusCount = 1;
  you->Heal();
  other->Heal();
  EXPECT_EQ(you->Hp, 100);
  for (const BattlePlayer* p : {you, other}) {
    EXPECT_TRUE(p->healEff->activeSelf());
    const auto motes = p->healEff->GetComponentsInChildren<hm::ParticleSystem>(true);
    ASSERT_FALSE(motes.empty());
    EXPECT_TRUE(motes[0]->isPlaying()) << "two heals at once both show";
  }
}

TEST_F(Arena, TheLocalThrowPlaysTheHudsGrenadeEffect) {
  BattlePlayer* you = Player("You", 100);
  auto* hud = harness_.Create("Hud")->AddComponent<MainUIEvent>();
  hm::SceneObject* effect = harness_.Create("GrenadeCountEffect");
  effect->SetActive(false);
  // The effect is handed to the HUD in an inactive state, so finding it active after the throw
  // proves that the throw started it.
  hud->grenadeCountEffect = effect;
  Ready();
  you->ThrowGrenade();
  EXPECT_FALSE(effect->activeSelf()) << "no grenade to throw, no effect";
  you->_grenadeBattleBonusCount = 1;
  you->ThrowGrenade();
  EXPECT_EQ(you->state(), BattlePlayer::STATE_GRENADE);
  EXPECT_TRUE(effect->activeSelf());
}

TEST_F(Arena, TheLowHealthWarningComesOnceASecondAtThirtyPercent) {
  BattlePlayer* you = Player("You", 100);
  auto* hud = harness_.Create("Hud")->AddComponent<MainUIEvent>();
  Ready();
  struct Case { int hp, blinks; };
  // The limit is inclusive: 30 of 100 warns and 31 doesn't. The 130 frames hold two blinks, at
  // about one and two seconds; a third would mean that the first came at once.
  for (const Case c : {Case{31, 0}, Case{30, 2}}) {
    you->Hp = c.hp;
    hud->lowHpBlinks = 0;
    // Clears the warning's timer, so that each case counts its seconds from zero and not from what
    // the last one left.
    you->hpBlinking = 0;
    harness_.Step(2 * 60 + 10);
    EXPECT_EQ(hud->lowHpBlinks, c.blinks) << c.hp << " of 100 for two seconds";
  }
}

// The HUD's reload reaches the local match player: refused with a full clip, else it reloads.
TEST_F(Arena, TheHudsReloadReloadsTheLocalPlayerUnlessItsClipIsFull) {
  InstallBattlePvPServices();
  BattlePlayer* you = Player("You", 100);
  Ready();
  ASSERT_EQ(you->state(), BattlePlayer::STATE_HIDE);
  BattlePlayer::Weapon& gun = you->weapons[static_cast<std::size_t>(you->currentWeapon)];
  BattlePvPServices::Current().LocalReload();
  EXPECT_EQ(you->state(), BattlePlayer::STATE_HIDE) << "a full clip";
  gun.bullets = 10;
  BattlePvPServices::Current().LocalReload();
  EXPECT_EQ(you->state(), BattlePlayer::STATE_RELOAD);
  // The installed services are global, so they are taken out again to keep later tests from
  // reaching this match after its world is gone.
  BattlePvPServices::Install(nullptr);
}

TEST_F(Arena, AThrownGrenadeGoesOffOnTheMatchClockAndHurtsThePlayersRoundIt) {
  InstallBattlePvPServices();
  BattlePlayer* thrower = Player("You", 100);
  BattlePlayer* near = Player("Player1", 100);
  Ready();
  hm::SceneObject* grenade = harness_.Create("Grenade");
  grenade->transform()->SetPosition(near->AimPoint());
  // The owner is what links the blast to a player: the point for the hit goes to the thrower
  // through it. Standing at another cover, at least 10 m away, the thrower isn't hurt by the
  // blast.
  grenade->AddComponent<GrenadesController>()->owner(thrower->sceneObject());
  harness_.Step(50);
  EXPECT_EQ(near->Hp, 100) << "the fuse burns a second of game time";
  // Makes 65 frames in all, past the 60 of the one-second fuse, while the 50 before stayed short
  // of it. The blast takes 60 of 100 health and leaves 40.
  harness_.Step(15);
  EXPECT_EQ(near->Hp, 40);
  EXPECT_EQ(thrower->Score, 1) << "a grenade hit scores like a body shot";
  BattlePvPServices::Install(nullptr);
}

}  // namespace
}  // namespace VIrizuzu
