// The special kinds: their state managers' names and guards, the thrown objects' arcs and ends,
// the reach, range and burst rules of the dog, boomer, toad, scientist and venom zombie, and a
// yard wave of all five against the player stand-in.
#include "ZombieFixtures.h"

#include <cmath>
#include <map>

#include "engine/assets/SceneFiles.h"
#include "engine/core/Transform.h"
#include "engine/nav/Navigation.h"
#include "engine/physics/Collider.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderModule.h"
#include "game/zombies/FastCollider.h"
#include "engine/anim/AnimModule.h"
#include "game/zombies/ZombieComponents.h"
#include "game/zombies/ZombieServices.h"
#include "game/zombies/ZombieSpecialStateManagers.h"
#include "game/zombies/ZombieWalk.h"
#include "game/zombies/dev/ZombieYardStage.h"
#include "game/zombies/kinds/ZombiePoolManager.h"
#include "game/zombies/special/OBThrowByZombie.h"
#include "game/zombies/special/ZombieBoomer.h"
#include "game/zombies/special/ZombieDog.h"
#include "game/zombies/special/ZombieScientist.h"
#include "game/zombies/special/ZombieVenom.h"
#include "support/LogCapture.h"

namespace VIrizuzu::test {
namespace {

using P = ZombiePart;
using Type = OBThrowByZombie::ObjectThrowType;

// Only the state name is filled in and the other fields keep their defaults, so the manager tests
// below depend on names alone.
AnimationInfo State(const std::string& name) {
  AnimationInfo info;
  info.stateName = name;
  return info;
}

// ---- managers ----

template <class M>
std::shared_ptr<M> Bare() {
  // A manager made this way has no zombie, animator or scene around it, which keeps these tests to
  // the manager's own fields: currentState, the locks and the action values.
  return std::make_shared<M>();
}

// Feeds each manager a state-changed event and checks which ZombieState the name maps to. The same
// name can be known to one kind and not to another: "BeHitCC.OnFire2" is a hit for the ceiling
// manager, while "BeHitCC.OnFire1" leaves the Desmodus manager where it was.
TEST(SpecialStateManagers, ReachedStatesByName) {
  struct Case {
    std::shared_ptr<ZombieStateManager> manager;
    std::string entered;
    ZombieState expected;
  };
  // Each row builds its own manager, so a lock or state left by one name cannot influence the
  // next.
  const Case cases[] = {
      {Bare<ZombieDogStateManager>(), "Dog.Move", ZombieState::Move},
      {Bare<ZombieDogStateManager>(), "Dog.Attack", ZombieState::Attack},
      {Bare<ZombieDogStateManager>(), "BeHitDog.LeftArmBelow", ZombieState::BeHit},
      {Bare<ZombieDogStateManager>(), "DeadDog.Head", ZombieState::Dead},
      {Bare<ZombieDogStateManager>(), "DeadDog.OnFire1", ZombieState::Idle},  // no burning names: ignored
      {Bare<ZombieBoomerStateManager>(), "DeadBoomer.Ice", ZombieState::Dead},
      {Bare<ZombieBoomerStateManager>(), "Boomer.Idle", ZombieState::Idle},
      {Bare<ZombieToadStateManager>(), "Toad.Stand", ZombieState::Stand},
      {Bare<ZombieToadStateManager>(), "Toad.ToEarth", ZombieState::Landing},
      {Bare<ZombieToadStateManager>(), "BeHitToad.Fire", ZombieState::BeHit},
      {Bare<ZombieCeilingStateManager>(), "BeHitCC.OnFire2", ZombieState::BeHit},
      {Bare<ZombieCeilingStateManager>(), "DeadCC.OnFire3", ZombieState::Dead},
      {Bare<ZombieDesmodusStateManager>(), "DeadCC.Lightning", ZombieState::Dead},
      {Bare<ZombieDesmodusStateManager>(), "BeHitCC.OnFire1", ZombieState::Idle},
      {Bare<ZombieDesmodusStateManager>(), "Desmodus.Attack", ZombieState::Attack},
      {Bare<ZombieScientistStateManager>(), "Move.MoveWalkFast1", ZombieState::Move},
      {Bare<ZombieScientistStateManager>(), "BeHit.OnFire1", ZombieState::BeHit},
      {Bare<ZombieScientistStateManager>(), "Dead.SpecState", ZombieState::Dead},
      {Bare<ZombieScientistStateManager>(), "Appear.ClimbUp", ZombieState::Appear},
  };
  for (const Case& c : cases) {
    // Idle is the starting value, so a name the manager ignores shows up as Idle after the event.
    // "DeadDog.OnFire1" relies on this: the state is not changed to Dead.
    c.manager->currentState = ZombieState::Idle;
    c.manager->OnStateChanged(State("Start"), State(c.entered));
    EXPECT_EQ(c.manager->currentState, c.expected) << c.entered;
  }
}

// Covers what a request does under the locks already held. Accepted requests are recognised by the
// fields they write (actionPart, actionSkill, deadType, attackType), refused ones by those fields
// keeping their earlier values.
TEST(SpecialStateManagers, RequestGuards) {
  // The toad never plays a requested hit; the others do, once.
  auto toad = Bare<ZombieToadStateManager>();
  toad->BeHit(P::Head, AnimSkill::None, false);
  EXPECT_EQ(toad->curLock, 0);
  auto dog = Bare<ZombieDogStateManager>();
  dog->BeHit(P::Head, AnimSkill::None, false);
  EXPECT_TRUE(dog->IsLock(AnimLock::BeHitting));
  EXPECT_EQ(dog->actionPart, P::Head);
  // The second hit names a different part on purpose. If the BeHitting lock did not refuse it,
  // actionPart would change from Head to BodyUpper.
  dog->BeHit(P::BodyUpper, AnimSkill::None, false);
  EXPECT_EQ(dog->actionPart, P::Head) << "refused while hit";
  auto shieldOnly = Bare<ZombieBoomerStateManager>();
  shieldOnly->BeHit(P::Shield, AnimSkill::None, false);
  EXPECT_EQ(shieldOnly->curLock, 0) << "no body part, no skill";

  // ChangingState alone lets a normal death through and stays set.
  auto boomer = Bare<ZombieBoomerStateManager>();
  boomer->SetLock(AnimLock::ChangingState);
  boomer->Dead(P::LeftLegUpper, AnimSkill::None, AnimStrength::Normal);
  EXPECT_EQ(boomer->actionPart, P::LeftLegUpper);
  EXPECT_EQ(boomer->actionSkill, AnimSkill::None);
  EXPECT_TRUE(boomer->IsLock(AnimLock::ChangingState));
  EXPECT_TRUE(boomer->IsLock(AnimLock::BeingDead));
  // With Appear set, the death is forced.
  auto appearing = Bare<ZombieDogStateManager>();
  // Appear is a stronger case than ChangingState here: the requested skill None is replaced by
  // SpecState, and the Appear lock is released as part of the death.
  appearing->SetLock(AnimLock::Appear);
  appearing->Dead(P::Head, AnimSkill::None, AnimStrength::Normal);
  EXPECT_EQ(appearing->actionSkill, AnimSkill::SpecState);
  EXPECT_FALSE(appearing->IsLock(AnimLock::Appear));
  // Reaching a dead state leaves the dead type alone.
  appearing->deadType = AnimDeadType::DeadHeadType2;
  appearing->OnStateChanged(State("Dog.Idle"), State("DeadDog.Head"));
  EXPECT_EQ(appearing->deadType, AnimDeadType::DeadHeadType2);

  // The scientist: a head death whatever was hit, throws as attacks, and the plain guards.
  auto scientist = Bare<ZombieScientistStateManager>();
  // The request names an arm, yet the recorded part is Head. The dead type may be any value from 1
  // to 3, so the test checks the bounds and not one number.
  scientist->Dead(P::LeftArmUpper, AnimSkill::None, AnimStrength::Normal);
  EXPECT_EQ(scientist->actionPart, P::Head);
  EXPECT_GE(static_cast<int>(scientist->deadType), 1);
  EXPECT_LE(static_cast<int>(scientist->deadType), 3);
  auto thrower = Bare<ZombieScientistStateManager>();
  thrower->Throw(AnimAttackType::Throw_Poison);
  EXPECT_EQ(thrower->attackType, AnimAttackType::Throw_Poison);
  EXPECT_TRUE(thrower->IsLock(AnimLock::Attacking));
  // An ordinary hand attack is tried through the same Throw call while Attacking is held. The
  // poison throw must stay recorded, because its events still have to match the running attack.
  thrower->Throw(AnimAttackType::LeftHandDown);
  EXPECT_EQ(thrower->attackType, AnimAttackType::Throw_Poison) << "refused under the lock";
  auto changing = Bare<ZombieScientistStateManager>();
  changing->SetLock(AnimLock::ChangingState);
  changing->Dead(P::Head, AnimSkill::None, AnimStrength::Normal);
  EXPECT_EQ(changing->actionSkill, AnimSkill::SpecState) << "unlike the template, ChangingState forces the death";
  EXPECT_EQ(changing->deadType, AnimDeadType::None);
}

// ---- thrown objects ----

TEST(ThrownObjectArc, StagesByTypeHeightAndScale) {
  // One row holds the inputs of PlanArc and the four values it must return. The time for the way
  // down is not listed, as it is whatever remains of the total after the rise and the still stage.
  struct Case {
    const char* what;
    Type type;
    hm::Vector3 from, to;
    float speed, amountY, scaleX;
    float time, up, still, rise;
  };
  // Time is straight-line distance over speed. A stone over 20 m at speed 10 takes 2 s: a quarter
  // up (0.5), a quarter still (0.5) and 1 s down. A flask has no still stage and rises for 0.35 of
  // the time when thrown from 1 m above the target, but 0.2 from 3 m above. An anchor over 10 m at
  // speed 5 takes 2 s, halved to 1 s once its x scale reaches 5.
  const Case cases[] = {
      {"stone 20 m", Type::Stone, {0, 0, 0}, {0, 0, 20}, 10, 2, 1, 2.0f, 0.5f, 0.5f, 0.8f},
      {"container 20 m", Type::Container, {0, 0, 0}, {0, 0, 20}, 10, 2, 1, 2.0f, 0.5f, 0.5f, 0.8f},
      {"flask 1 m above", Type::Poison, {0, 1, 0}, {0, 0, 10}, 1, 1, 1, std::sqrt(101.0f), 0.35f * std::sqrt(101.0f), 0,
       1.0f},
      {"flask 3 m above", Type::Poison, {0, 3, 0}, {0, 0, 10}, 1, 1, 1, std::sqrt(109.0f), 0.2f * std::sqrt(109.0f), 0,
       1.0f},
      {"anchor, scale 5", Type::Anchor, {0, 3, 0}, {0, 3, 10}, 5, 0, 5, 1.0f, 0.35f, 0, 1.0f},
      {"anchor, scale 4.9", Type::Anchor, {0, 3, 0}, {0, 3, 10}, 5, 0, 4.9f, 2.0f, 0.7f, 0, 1.0f},
      {"speed 0 reads as 1", Type::Stone, {0, 0, 0}, {0, 0, 4}, 0, 0, 1, 4.0f, 1.0f, 1.0f, 0.0f},
      {"negative speed too", Type::Stone, {0, 0, 0}, {0, 0, 4}, -3, 0, 1, 4.0f, 1.0f, 1.0f, 0.0f},
  };
  // The capture must exist before the loop, since the errors are logged inside PlanArc. Speeds 0
  // and -3 give one error each, and both are then planned at speed 1, so 4 m takes 4 s.
  hm::test::LogCapture log;
  for (const Case& c : cases) {
    const auto arc = OBThrowByZombie::PlanArc(c.type, c.from, c.to, c.speed, c.amountY, c.scaleX);
    EXPECT_NEAR(arc.time, c.time, 1e-4f) << c.what;
    EXPECT_NEAR(arc.timeUp, c.up, 1e-4f) << c.what;
    EXPECT_NEAR(arc.timeStill, c.still, 1e-4f) << c.what;
    // Checks that the three stages add up to the whole flight, with no gap or overlap at the end.
    EXPECT_NEAR(arc.timeDown, c.time - c.up - c.still, 1e-4f) << c.what;
    EXPECT_NEAR(arc.rise, c.rise, 1e-4f) << c.what;
  }
  EXPECT_EQ(log.Errors(), 2) << "each bad speed is logged";
}

// BreakForce chooses its direction and strength by whether a hit point is given. A zero vector
// counts as no hit point, so the object is pushed from the player along +z with 500.
TEST(ThrownObjectArc, ContainerPushes) {
  const hm::Vector3 object{0, 0, 10}, player{0, 0, 0};
  const hm::Vector3 reached = OBThrowByZombie::BreakForce(object, {}, player, 100, 500);
  EXPECT_NEAR(reached.z, 500.0f, 1e-3f) << "no hit point: away from the player with forceDrop2";
  // The direction runs from the player to the hit point, not from the object. For (10, 0, 10) that
  // is the diagonal, so the 100 splits into about 70.7 on x and on z.
  const hm::Vector3 shot = OBThrowByZombie::BreakForce(object, {10, 0, 10}, player, 100, 500);
  EXPECT_NEAR(shot.Magnitude(), 100.0f, 1e-3f) << "shot down: forceDrop through the hit point";
  EXPECT_NEAR(shot.x, shot.z, 1e-3f);
  // Object and player share one position and there is no hit point, so the direction has zero
  // length. The result must be a zero vector and not the outcome of dividing by that length.
  EXPECT_EQ(OBThrowByZombie::BreakForce(player, {}, player, 100, 500).Magnitude(), 0.0f) << "no direction, no push";
}

// Records what the zombies report to the game: damage done to the player, deaths, rewards and kill
// counts. The tests compare these counters to tell a death that pays out from one that does not.
class Battle : public ZombieServices {
 public:
  std::vector<std::pair<int32_t, ZombieModel>> playerHits;
  int reallyDead = 0, rewards = 0, kills = 0;
  hm::SceneObject* player = nullptr;
  hm::Vector3 target{0, 0, 0};
  hm::SceneObject* PlayerObject() const override { return player; }
  void PlayerBeHitBy(int32_t damage, ZombieModel kind, ZombieBase* attacker, hm::SceneObject*) override {
    // The attacker's own type wins over the passed kind when there is an attacker. A flask created
    // with a null owner has none, so the passed kind is stored instead.
    playerHits.emplace_back(damage, attacker ? attacker->ZOMBIE_TYPE() : kind);
  }
  TargetPoint TargetPositionZombie() const override { return {target, 1.5f}; }
  void ReallyDead(ZombieBase&) override { ++reallyDead; }
  void KillRewards(ZombieBase&) override { ++rewards; }
  void CountKill(ZombieModel) override { ++kills; }
};

// The real content: templates, tables and the thrown objects of the kinds.
class SpecialScene : public ZombieScene {
 protected:
  SpecialScene() : ZombieScene(HM_SOURCE_CONTENT_DIR) {}
  // The base set-up runs first because the harness and system it prepares are used below. The
  // component types are registered here, ahead of the templates and components the tests create.
  void SetUp() override {
    ZombieScene::SetUp();
    hm::RegisterRenderModule();
    hm::RegisterAnimationModule();
    hm::RegisterPhysicsComponents();
    hm::RegisterNavigationComponents();
    RegisterZombieComponents();
    battle = std::make_shared<Battle>();
    battle->player = harness.Create("Player");
    system->zombieServices = battle;
  }

  // Returns null if the template fails to load or carries no OBThrowByZombie, so callers assert on
  // the result. EXPECT is used here because ASSERT needs a function that returns void.
  OBThrowByZombie* Flask() {
    const auto source = hm::Template::Load(ZombieScientist::kPoisonTemplate);
    EXPECT_TRUE(source);
    hm::SceneObject* flask = source ? source->Instantiate(harness.world()) : nullptr;
    return flask ? flask->GetComponent<OBThrowByZombie>() : nullptr;
  }

  std::shared_ptr<Battle> battle;
};

TEST_F(SpecialScene, AFlaskFliesItsArcAndHurtsThePlayerOnce) {
  OBThrowByZombie* flask = Flask();
  ASSERT_TRUE(flask && flask->obThrow);
  harness.Step();
  flask->Create(nullptr, 5);
  EXPECT_FALSE(flask->fast->isActive) << "a held flask cannot be shot";
  flask->damage = 7;
  flask->speed = 10.0f;
  // The way from (0, 2, 10) to (0, 1, 0) is about 10.05 m, so at speed 10 the flight is about one
  // second. The loop below allows 90 steps of 0.02 s, or 1.8 s, and stops at the first hit.
  flask->ZombieThrow({0, 2, 10}, {0, 1, 0});
  EXPECT_TRUE(flask->fast->isActive);
  float highest = 0.0f;
  for (int i = 0; i < 90 && battle->playerHits.empty(); ++i) {
    harness.Step(1, 0.02f);
    // The height is read from obThrow, not from the flask's root. The throw starts at height 2 and
    // aims at height 1, so a peak above 2 can only come from the arc.
    highest = std::max(highest, flask->obThrow->transform()->position().y);
  }
  ASSERT_EQ(battle->playerHits.size(), 1u);
  EXPECT_EQ(battle->playerHits.front().first, 7);
  EXPECT_GT(highest, 2.0f) << "the body rose over the line";
  EXPECT_TRUE(flask->reach && flask->isDead);
  EXPECT_FALSE(flask->sceneObject()->activeSelf()) << "ended and put away for the next throw";
  // Another 0.4 s of frames shows that a flask which has arrived does not hit again.
  harness.Step(20, 0.02f);
  EXPECT_EQ(battle->playerHits.size(), 1u);
}

TEST_F(SpecialScene, ShotDownFlasksAndSpitEndAtTheirLastHealth) {
  struct Case {
    int32_t health, hit;
    bool ends;
  };
  // The flask ends when the hit brings its health below 1: 5 - 5 = 0 ends it, 5 - 4 = 1 does not.
  // One created with 0 already reports Destroyed, but stays active until a hit reaches it.
  for (const Case c : {Case{0, 1, true}, Case{5, 5, true}, Case{5, 4, false}}) {
    OBThrowByZombie* flask = Flask();
    ASSERT_TRUE(flask);
    harness.Step();
    flask->Create(nullptr, c.health);
    EXPECT_EQ(flask->Destroyed(), c.health < 1);
    flask->ZombieThrow({0, 2, 10}, {0, 1, 0});
    flask->Behit({0, 2, 9}, c.hit, false);
    EXPECT_EQ(flask->isDead, c.ends) << c.health << " - " << c.hit;
    EXPECT_EQ(flask->sceneObject()->activeSelf(), !c.ends);
  }
  // The recorder is shared by all three flasks, so after these 4 s its single entry also proves
  // that the two ended ones did no damage on the way.
  harness.Step(200, 0.02f);
  EXPECT_EQ(battle->playerHits.size(), 1u) << "only the flask left with 1 health arrives";
}

// ---- the kinds' rules ----

TEST(SpecialKindRules, ReachAndRange) {
  // The limit is the sum of the last two values and is exclusive: 2.9 is within 1 + 2, and 3.0 is
  // not.
  EXPECT_TRUE(ZombieBurstWalker::WithinReach(2.9f, 1.0f, 2.0f));
  EXPECT_FALSE(ZombieBurstWalker::WithinReach(3.0f, 1.0f, 2.0f));
  EXPECT_FLOAT_EQ(ZombieDog::ReachRadius(1.5f, 2.0f), 4.5f);
  EXPECT_TRUE(4.49f < ZombieDog::ReachRadius(1.5f, 2.0f));
  struct Case {
    float distance, range;
    bool self, hurts;
  };
  // Unlike the reach above, the burst range includes its edge, so distance 4 with range 4 hurts.
  // When the zombie sets itself off, distance is ignored and 10 hurts as well.
  for (const Case c : {Case{10, 4, false, false}, Case{3, 4, false, true}, Case{4, 4, false, true},
                       Case{10, 4, true, true}}) {
    EXPECT_EQ(ZombieBurstWalker::BurstHurts(c.distance, c.range, c.self), c.hurts) << c.distance;
  }
  // The first argument is a squared distance and the second a plain range. For the scientist 11.9
  // squared is 141.61, under 144, while exactly 12 is already out of range.
  EXPECT_TRUE(ZombieScientist::InRange(11.9f * 11.9f, 12.0f));
  EXPECT_FALSE(ZombieScientist::InRange(12.0f * 12.0f, 12.0f));
  EXPECT_TRUE(ZombieVenom::InRange(3.9f * 3.9f, 4.0f));
  EXPECT_FALSE(ZombieVenom::InRange(4.0f * 4.0f, 4.0f));
  // Appearances are translated before they are played: the container jump uses the tube clip, and
  // Angry has no clip of its own and becomes None.
  EXPECT_EQ(ZombieVenom::PlayedAppearance(AppearanceType::Jump_Container), AnimAppearType::Jump_Tube);
  EXPECT_EQ(ZombieVenom::PlayedAppearance(AppearanceType::Angry), AnimAppearType::None);
  EXPECT_EQ(ZombieVenom::PlayedAppearance(AppearanceType::Falldown), AnimAppearType::FallDown);
}

TEST_F(SpecialScene, EveryBoomerRemovalBurstsOnceWithItsRange) {
  struct Case {
    float distance;
    bool self;
    bool hurts;
  };
  for (const Case c : {Case{10, false, false}, Case{3, false, true}, Case{10, true, true}}) {
    // The recorder lives as long as the fixture, so hits from the previous boomer have to be
    // cleared before counting this one's.
    battle->playerHits.clear();
    auto* boomer = harness.Create("Boomer")->AddComponent<ZombieBoomer>();
    boomer->rangeExplore = 4.0f;
    boomer->damage = 20;
    boomer->selfExplore = c.self;
    boomer->transform()->SetPosition({0, 0, c.distance});
    // The two calls cover both values of the flag and also a repeated removal. A burst on each
    // call would give two hits at distance 3 instead of one.
    boomer->Despawn(false);
    boomer->Despawn(true);
    EXPECT_EQ(battle->playerHits.size(), c.hurts ? 1u : 0u) << c.distance;
    if (c.hurts) {
      EXPECT_EQ(battle->playerHits.front().second, ZombieModel::Boomer);
    }
  }
}

TEST_F(SpecialScene, SettingItselfOffCountsNoKillAndASkillKillRewardsOnce) {
  auto* toad = harness.Create("Toad")->AddComponent<ZombieToad>();
  toad->CacheStateManager();
  // Here the zombie causes its own death. It is marked dead and reported through ReallyDead, but
  // neither the reward nor the kill counter may move.
  toad->BoomExplore(true);
  EXPECT_TRUE(toad->isDeadAlready);
  EXPECT_EQ(battle->reallyDead, 1);
  EXPECT_EQ(battle->rewards + battle->kills, 0) << "no reward, no count";

  auto* boomer = harness.Create("Boomer")->AddComponent<ZombieBoomer>();
  boomer->CacheStateManager();
  boomer->totalHP = 100;
  // With 30 health left, one fire hit of 50 is deadly. The second identical call therefore lands
  // on a corpse, where paying again would raise rewards and kills to 2.
  boomer->SetCurTotalHP(30);
  boomer->curBodyHP = boomer->curHeadHP = 30;
  boomer->BeHitSkill(P::None, AnimSkill::Fire, 50, {}, {}, Skill_Type::FireEnvir, false, nullptr, nullptr, false, false);
  boomer->BeHitSkill(P::None, AnimSkill::Fire, 50, {}, {}, Skill_Type::FireEnvir, false, nullptr, nullptr, false, false);
  EXPECT_EQ(battle->rewards, 1) << "the corpse's second hit gives nothing";
  EXPECT_EQ(battle->kills, 1);
}

// Ground fire sets a living boomer burning as it does any zombie; a toad never burns.
TEST_F(SpecialScene, GroundFireBurnsTheBoomerButNotTheToad) {
  auto* boomer = harness.Create("Boomer")->AddComponent<ZombieBoomer>();
  auto* toad = harness.Create("Toad")->AddComponent<ZombieToad>();
  // The casts give the list one common pointer type. Both zombies have 500 health in total and in
  // their parts, so a hit of 50 leaves them alive and the burning flag is not mixed up with a
  // death.
  for (ZombieBurstWalker* zombie : {static_cast<ZombieBurstWalker*>(boomer), static_cast<ZombieBurstWalker*>(toad)}) {
    zombie->CacheStateManager();
    zombie->totalHP = 500;
    zombie->SetCurTotalHP(500);
    zombie->curBodyHP = zombie->curHeadHP = 500;
    zombie->curLArmHP = zombie->curRArmHP = zombie->curLLegHP = zombie->curRLegHP = 500;
    zombie->BeHitSkill(P::None, AnimSkill::Fire, 50, {}, {}, Skill_Type::FireEnvir, false, nullptr, nullptr, false,
                       false);
  }
  EXPECT_TRUE(boomer->beingFire);
  EXPECT_EQ(20, boomer->onFireDamage);
  EXPECT_FALSE(toad->beingFire);
}

TEST_F(SpecialScene, ScientistSightWallsAndDroppedFlasks) {
  auto* scientist = harness.Create("Scientist")->AddComponent<ZombieScientist>();
  scientist->transform()->SetPosition({0, 0, 8});
  EXPECT_FALSE(scientist->isBehindWall(0.5f)) << "no main camera: a clear view";
  hm::SceneObject* eye = harness.Create("Camera");
  eye->AddComponent<hm::Camera>();
  // The tag is what makes this the main camera that the sight check looks from.
  eye->SetTag("MainCamera");
  eye->transform()->SetPosition({0, 1.6f, 0});
  harness.Step();
  EXPECT_FALSE(scientist->isBehindWall(0.5f));
  hm::SceneObject* wall = harness.Create("Wall");
  wall->SetLayer(ZombieScientist::kWallLayer);
  wall->AddComponent<hm::BoxCollider>()->SetSize({4, 4, 0.2f});
  wall->transform()->SetPosition({0, 1.6f, 4});
  hm::SceneObject* other = harness.Create("OtherLayer");
  // This box stands nearer to the eye than the wall and stays active to the end. Once the wall is
  // switched off the view must be clear again, which shows that the layer decides and not the mere
  // presence of a collider.
  other->AddComponent<hm::BoxCollider>()->SetSize({4, 4, 0.2f});
  other->transform()->SetPosition({0, 1.6f, 2});
  harness.Step();
  EXPECT_TRUE(scientist->isBehindWall(0.5f)) << "the wall layer blocks the view";
  wall->SetActive(false);
  harness.Step();
  EXPECT_FALSE(scientist->isBehindWall(0.5f)) << "other layers do not";

  // A flask in the hand drops on a hit between the two events; before the first nothing drops.
  OBThrowByZombie* flask = Flask();
  ASSERT_TRUE(flask);
  scientist->goPoisons.emplace_back(flask->sceneObject());
  scientist->DropPoison();
  EXPECT_EQ(flask->transform()->parent(), nullptr);
  // This event puts the flask in the scientist's hand: hasPoison is set and the flask gets a
  // parent. The next DropPoison undoes the parenting and returns attackStep to 0, so the attack
  // starts over.
  scientist->AttackDone();
  EXPECT_TRUE(scientist->hasPoison);
  EXPECT_EQ(flask->transform()->parent(), scientist->transform()) << "no left hand: held at the root";
  scientist->DropPoison();
  EXPECT_EQ(scientist->attackStep, 0);
  EXPECT_EQ(flask->transform()->parent(), nullptr) << "dropped";
}

TEST_F(SpecialScene, TheScientistBurstsOneAndAQuarterSecondsIntoItsDeathClip) {
  const auto source = hm::Template::Load("Prefab/Zombie/Z_Scientist_NoAnimator");
  ASSERT_TRUE(source);
  auto* scientist = source->Instantiate(harness.world())->GetComponent<ZombieScientist>();
  ASSERT_TRUE(scientist && scientist->FullModel && scientist->HalfModel && scientist->leftHand);
  scientist->CacheStateManager();
  ZombieStateManager* manager = scientist->stateManager();
  // Confirms that the scientist built from the template gets its own manager type, since the timed
  // burst below is driven by that manager's state events.
  ASSERT_TRUE(dynamic_cast<ZombieScientistStateManager*>(manager));
  scientist->FullModel->SetActive(true);
  scientist->HalfModel->SetActive(false);
  // Both events are sent before any time passes, so the steps below measure the delay from zero.
  // 60 steps of 0.02 s make 1.2 s, and 5 more make 1.3 s, which puts the 1.25 s swap between the
  // two checks.
  manager->OnStateChanged(State("Normal.Idle"), State("Dead.SpecState"));
  manager->OnStateChanged(State("Dead.SpecState"), State("Dead"));
  harness.Step(60, 0.02f);
  EXPECT_FALSE(scientist->HalfModel->activeSelf()) << "not yet at 1.2 s";
  harness.Step(5, 0.02f);
  EXPECT_TRUE(scientist->HalfModel->activeSelf());
  EXPECT_FALSE(scientist->FullModel->activeSelf());
}

TEST_F(SpecialScene, VenomBurstList) {
  // Generic over the zombie class, so walkers, a policeman, a dog and the boss get the same
  // preparation. Part health and init state are equal for all, leaving position, total health and
  // kind to decide who is listed.
  auto make = [&](auto* zombie, float z, int32_t hp) {
    zombie->transform()->SetPosition({0, 0, z});
    zombie->totalHP = hp;
    zombie->SetCurTotalHP(hp);
    zombie->curHeadHP = zombie->curBodyHP = zombie->curLArmHP = zombie->curRArmHP = zombie->curLLegHP =
        zombie->curRLegHP = 10;
    zombie->initZombieState = InitState::INIT_END;
    return zombie;
  };
  auto* venom = make(harness.Create("Venom")->AddComponent<ZombieVenom>(), 0, 100);
  ZombieBase* near = make(harness.Create("A")->AddComponent<ZombieWalk>(), 1, 80);
  ZombieBase* police = make(harness.Create("B")->AddComponent<ZombiePoliceman>(), 2, 81);
  ZombieBase* far = make(harness.Create("C")->AddComponent<ZombieWalk>(), 3.5f, 80);
  ZombieBase* dead = make(harness.Create("D")->AddComponent<ZombieWalk>(), 1, 0);
  ZombieBase* boss = make(harness.Create("E")->AddComponent<TestBoss>(), 1, 500);
  ZombieBase* third = make(harness.Create("F")->AddComponent<ZombieDog>(), -2.5f, 60);
  ZombieBase* fourth = make(harness.Create("G")->AddComponent<ZombieWalk>(), 0.5f, 90);
  // The radius is 3 around the origin. The venom itself, the walker at 3.5 m, the one with 0
  // health and the boss are left out. The policeman takes half his health, 81 / 2 = 40 rounded
  // down, and the others take all of theirs. The fourth victim gets no ragdoll although it is
  // nearest at 0.5 m, so the three ragdolls go by list order.
  const auto hits = ZombieVenom::BurstList({venom, near, police, far, dead, boss, third, fourth}, {0, 0, 0}, 3.0f, venom);
  ASSERT_EQ(hits.size(), 4u);
  // Keyed by zombie, so the check does not depend on the order of the returned hits.
  const std::map<ZombieBase*, std::pair<int32_t, bool>> expected = {
      {near, {80, true}}, {police, {40, true}}, {third, {60, true}}, {fourth, {90, false}}};
  for (const auto& hit : hits) {
    ASSERT_TRUE(expected.contains(hit.zombie));
    EXPECT_EQ(hit.damage, expected.at(hit.zombie).first);
    EXPECT_EQ(hit.ragdoll, expected.at(hit.zombie).second);
  }
}

// ---- the yard wave ----

class SpecialYardTest : public SpecialScene {
 protected:
  // Prepares the yard scene with its stage. The order matters: the system object is marked
  // persistent before the scene load so that it survives it, and the stage is created afterwards
  // so that the load cannot remove it.
  void SetUp() override {
    SpecialScene::SetUp();
    harness.world().MarkPersistent(system->sceneObject());
    ASSERT_TRUE(hm::SceneFiles::Install(harness.world()));
    // The recorder from the parent set-up is taken out, and the yard tests read their hits from
    // the stage through playerHitsBy.
    system->zombieServices = nullptr;
    harness.world().LoadScene("ZombieYard");
    harness.Step();
    stage = harness.Create("[ZombieStage]")->AddComponent<ZombieYardStage>();
    // The wave is chosen before the stage has run a frame. The later tests depend on this too, as
    // they replace the value before their first step.
    stage->wave = ZombieYardStage::kSpecialsWave;
  }
  ZombieYardStage* stage = nullptr;
};

TEST_F(SpecialYardTest, AllFiveKindsComeInAndHurtThePlayer) {
  for (int i = 0; i < 10 && !stage->staged(); ++i) harness.Step(1, 1.0f / 60.0f);
  ASSERT_TRUE(stage->staged());
  ASSERT_EQ(stage->walkers.size(), 5u);
  std::map<ZombieModel, int> kinds;
  for (const auto& z : stage->walkers) {
    ASSERT_TRUE(z);
    // A missing key starts at zero, so counting needs no set-up, and a kind that never came is
    // reported below as 0.
    ++kinds[z->ZOMBIE_TYPE()];
  }
  for (const ZombieModel kind :
       {ZombieModel::Dog, ZombieModel::Boomer, ZombieModel::Toad, ZombieModel::Scientist, ZombieModel::Venom}) {
    EXPECT_EQ(kinds[kind], 1) << static_cast<int>(kind);
  }
  const ZombieModel hurting[] = {ZombieModel::Dog, ZombieModel::Boomer, ZombieModel::Toad, ZombieModel::Scientist,
                                 ZombieModel::Venom};
  auto allHurt = [&] {
    for (const ZombieModel kind : hurting) {
      if (stage->playerHitsBy(kind) == 0) return false;
    }
    return true;
  };
  // Gives the wave at most 3600 frames, one minute of game time, and stops as soon as every kind
  // has hurt the player. The loop after it checks the kinds one by one, so a failure names the
  // kind that did not.
  for (int i = 0; i < 60 * 60 && !allHurt(); ++i) harness.Step(1, 1.0f / 60.0f);
  for (const ZombieModel kind : hurting) {
    EXPECT_GT(stage->playerHitsBy(kind), 0) << "kind " << static_cast<int>(kind) << " never hurt the player";
  }
}

TEST_F(SpecialYardTest, TheRoutedKindsComeInAndHurtThePlayer) {
  // Replaces the wave set in SetUp, which works because no frame has passed since the stage was
  // created.
  stage->wave = ZombieYardStage::kRoutesWave;
  for (int i = 0; i < 10 && !stage->staged(); ++i) harness.Step(1, 1.0f / 60.0f);
  ASSERT_TRUE(stage->staged());
  ASSERT_EQ(stage->walkers.size(), 3u);
  const ZombieModel kinds[] = {ZombieModel::CrawlCeiling, ZombieModel::Desmodus, ZombieModel::Singer};
  auto allHurt = [&] {
    for (const ZombieModel kind : kinds) {
      if (stage->playerHitsBy(kind) == 0) return false;
    }
    return true;
  };
  for (int i = 0; i < 60 * 60 && !allHurt(); ++i) harness.Step(1, 1.0f / 60.0f);
  for (const ZombieModel kind : kinds) {
    EXPECT_GT(stage->playerHitsBy(kind), 0) << "kind " << static_cast<int>(kind) << " never hurt the player";
  }
}

TEST_F(SpecialYardTest, TheChiefArenaEndsInItsDeathAndTheWin) {
  stage->wave = ZombieYardStage::kChiefWave;
  for (int i = 0; i < 10 && !stage->staged(); ++i) harness.Step(1, 1.0f / 60.0f);
  ASSERT_TRUE(stage->staged());
  ASSERT_EQ(stage->walkers.size(), 1u);
  // The plain pointer is read again after the fight, so the chief's object has to remain in the
  // world until the body check at the end.
  ZombieBase* chief = stage->walkers.front().Get();
  ASSERT_TRUE(chief && chief->IsBoss());
  // The limit is 2400 frames, 40 seconds of game time. The test sends no damage itself, so the
  // stage has to bring the chief down and declare the win within that time.
  for (int i = 0; i < 60 * 40 && !stage->bossWon(); ++i) harness.Step(1, 1.0f / 60.0f);
  EXPECT_TRUE(chief->isDead());
  EXPECT_TRUE(stage->bossWon());
  // The burst is checked six frames, a tenth of a second, after the win and not in the same frame.
  harness.Step(6, 1.0f / 60.0f);
  ExpectBodyBurst(*chief, "chief");
}

}  // namespace
}  // namespace VIrizuzu::test
