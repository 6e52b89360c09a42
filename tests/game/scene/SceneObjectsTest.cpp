// The shootable objects of a battle scene: hit counts and time-outs, the prop manager's placement
// and clearing, and the lucky-gift boxes with their pay-outs.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "engine/anim/Spline.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/pool/ObjectPool.h"
#include "game/battle/BattleScene.h"
#include "game/battle/hud/MainUIEvent.h"
#include "game/battle/scene/ControlDynamicObject.h"
#include "game/battle/scene/HEnvironment.h"
#include "game/world/HRoute.h"
#include "game/world/HoleBulletEff.h"
#include "game/battle/scene/LuckyGift.h"
#include "game/config/ConfigSceneObject.h"
#include "game/config/ConfigWeapon.h"
#include "game/profile/ProfileFixture.h"
#include "game/zombies/kinds/ZombiePoolManager.h"

namespace VIrizuzu {
namespace {

constexpr float kDt = 0.05f;
const char* const kProps[] = {"Prefab/SceneObjects/FuelTank", "Prefab/SceneObjects/LiquidNitrogen",
                              "Prefab/SceneObjects/EventObject"};

// Shared ground for the prop and gift tests. Components are registered in the constructor, before
// a test builds objects from prefabs that carry them.
class SceneObjectsTest : public test::ProfileFixture {
 protected:
  SceneObjectsTest() {
    RegisterZombiePoolComponents();
    RegisterBattleComponents();
    sys().curSceneID = SceneID::Hospital;
  }

  // Builds the prop manager on the first call and returns the same one afterwards, so tests that
  // need no props do without it.
  HEnvironment& Props() {
    if (!props_) {
      hm::SceneObject* root = harness.Create("HEnvironment");
      harness.Create("Props", root->transform());
      // The child object and the pool are put in place before HEnvironment is added, so both are
      // there from its first moment.
      root->AddComponent<hm::ObjectPool>()->SetPoolName("Environment");
      props_ = root->AddComponent<HEnvironment>();
      props_->itemPrefabs.assign(std::begin(kProps), std::end(kProps));
    }
    return *props_;
  }
  std::size_t PlacedProps() { return Props().environmentPool->spawnedCount(); }
  // Rounds to the nearest whole frame. Without the added 0.5, a quotient such as 0.3 / 0.05 that
  // lands just under 6 would be cut to 5 frames. Meant for times that are not negative.
  void Run(float seconds) { harness.Step(static_cast<int>(seconds / kDt + 0.5f), kDt); }

  HEnvironment* props_ = nullptr;
};

TEST_F(SceneObjectsTest, AnObjectGoesOnItsLastHitAndKeepsCountingAfterwards) {
  // One hit point checks that the first hit can also be the last; three check that the hits before
  // the last leave the state at New.
  for (const int heath : {1, 3}) {
    auto* object = harness.Create("Object")->AddComponent<ControlDynamicObject>();
    object->heath = heath;
    object->type = eDynamicObject::Gift;
    object->Init(eDynamicObject::Gift);
    for (int hit = 1; hit <= heath; ++hit) {
      EXPECT_EQ(object->currentState, ControlDynamicObject::eState::New) << heath << " before hit " << hit;
      object->BeHit({}, GunType::Normal);
    }
    EXPECT_EQ(object->currentState, ControlDynamicObject::eState::BeDestroy) << heath;
    EXPECT_TRUE(object->Destroyed());
    object->BeHit({}, GunType::ShotGun);
    // The extra hit is still subtracted, taking the count from 0 to -1, but the state does not
    // move again. Code that reads currentHeath must therefore expect values below zero.
    EXPECT_EQ(object->currentHeath, -1);
    EXPECT_EQ(object->currentState, ControlDynamicObject::eState::BeDestroy);
  }
  // Without Init the object rests in the Destroyed state, and a hit must not start the destroy
  // path from there.
  auto* idle = harness.Create("Idle")->AddComponent<ControlDynamicObject>();
  harness.Step(1, kDt);
  idle->BeHit({}, GunType::Normal);
  EXPECT_EQ(idle->currentState, ControlDynamicObject::eState::Destroyed) << "never started, never goes";
}

TEST_F(SceneObjectsTest, TimedOutObjectsLeaveByTheirOwnPath) {
  // A gift shrinks away over timeScale and shows no destroy effect.
  auto* gift = harness.Create("Gift")->AddComponent<ControlDynamicObject>();
  gift->timeScale = 0.5f;
  gift->timeAutoDestroy = 1.0f;
  gift->Init(eDynamicObject::Gift);
  // 0.5 s to grow, 1 s of waiting and 0.25 s of shrinking: half of the 0.5 s shrink is done, so
  // the scale is about 0.5. One frame changes it by 0.05 / 0.5 = 0.1, which the tolerance of 0.11
  // covers.
  Run(0.5f + 1.0f + 0.25f);
  EXPECT_EQ(gift->currentState, ControlDynamicObject::eState::Destroying);
  EXPECT_NEAR(gift->transform()->localScale().x, 0.5f, 0.11f);
  Run(0.5f);
  EXPECT_EQ(gift->currentState, ControlDynamicObject::eState::Destroyed);
  EXPECT_TRUE(gift->autoDes);

  // A timed-out tank goes to the prop manager like a shot one, without shrinking.
  hm::SceneObject* tank = Props().CreateEnvironment(eEnvironment::FuelTank, {0, 0, 5});
  ASSERT_NE(tank, nullptr);
  auto* control = tank->GetComponent<ControlDynamicObject>();
  // Set after the tank has been placed, so the time-out has to be read while the object runs. At
  // 0.7 s the tank still has its full size, and by 1.0 s it has left the pool.
  control->timeAutoDestroy = 0.5f;
  Run(0.3f + 0.4f);
  EXPECT_EQ(tank->transform()->localScale(), hm::Vector3::One());
  Run(0.3f);
  EXPECT_EQ(PlacedProps(), 0u);
  EXPECT_FALSE(tank->activeSelf());
}

TEST_F(SceneObjectsTest, TheBattlesListPlacesItsReadableRowsAndAnEventObjectLingers) {
  // An unreadable entry is skipped without losing those after it, and an empty text gives an empty
  // list rather than an ID of 0.
  EXPECT_EQ(HEnvironment::ParseIds("3|x|5"), (std::vector<uint16_t>{3, 5}));
  EXPECT_EQ(HEnvironment::ParseIds(""), (std::vector<uint16_t>{}));
  // Each row has its own pX, so the x position tells which row a prop came from. Row 4 is not in
  // the list and its x of 2 must not turn up.
  UseTableText<ConfigEnvironmentPosition>(
      "configenvironmentposition",
      "ID\tIDScene\tpX\tpY\tpZ\tiTypeEnviroment\n3\t2\t1\t0\t4\t0\n4\t2\t2\t0\t4\t1\n5\t2\t3\t0\t4\t2\n");
  Props().PlaceBattleProps("3|x|5", false, false);
  std::vector<float> xs;
  for (hm::SceneObject* prop : Props().environmentPool->spawned()) xs.push_back(prop->transform()->position().x);
  EXPECT_EQ(xs, (std::vector<float>{1.0f, 3.0f})) << "rows 3 and 5, and no event object while no event runs";
  EXPECT_EQ(Props().fastColliderSpawned.size(), 2u);

  // A copy, because destroying props changes what the pool holds while the test still needs both
  // pointers.
  const std::vector<hm::SceneObject*> placed = Props().environmentPool->spawned();
  Props().DestroyEnvironment(placed[0], eTypeDynamicObject::FuelTank);
  Props().DestroyEnvironment(placed[1], eTypeDynamicObject::EventObject);
  EXPECT_FALSE(placed[0]->activeSelf()) << "a fuel tank goes at once";
  // 4.2 s and then 0.1 s more bracket the delay of 4.25 s from both sides.
  Run(4.2f);
  EXPECT_TRUE(placed[1]->activeSelf());
  Run(0.1f);
  EXPECT_FALSE(placed[1]->activeSelf()) << "the event object goes 4.25 s later";
  // Props must leave this list together with the pool, or it would keep pointing at objects that
  // are gone.
  EXPECT_TRUE(Props().fastColliderSpawned.empty());

  // Endless: a new prop once every one is gone, none while one stands.
  Props().RefillEndless();
  EXPECT_EQ(PlacedProps(), 1u);
  Props().RefillEndless();
  EXPECT_EQ(PlacedProps(), 1u);
  Props().DespawnAll();
  EXPECT_EQ(PlacedProps(), 0u);
  EXPECT_FALSE(Props().StillHaveObjectOnMap());
}

TEST_F(SceneObjectsTest, AMissingTemplateLeavesNothingPlaced) {
  // The list shrinks to one name with no prefab behind it. A missing prefab, a kind the short list
  // no longer covers and an ID without a row all end in a null result, which callers have to
  // check.
  Props().itemPrefabs = {"Prefab/SceneObjects/NoSuchTank"};
  EXPECT_EQ(Props().CreateEnvironment(eEnvironment::FuelTank, {}), nullptr);
  EXPECT_EQ(Props().CreateEnvironment(eEnvironment::EventObject, {}), nullptr);
  EXPECT_EQ(Props().CreateEnvironment(uint16_t{999}), nullptr);
}

TEST_F(SceneObjectsTest, HolesAreCollectedByTypeAndAnEmptyTypeGivesNone) {
  hm::SceneObject* root = harness.Create("HoleManager");
  auto* holes = root->AddComponent<HoleManager>();
  for (HoleType type : {HoleType::Up, HoleType::None, HoleType::Up}) {
    harness.Create("Hole", root->transform())->AddComponent<HHole>()->holeType = type;
  }
  holes->Init();
  // A second Init must rebuild the lists, not add to them; otherwise the two Up holes would be
  // counted as four. The hole of type None goes into neither list.
  holes->Init();
  EXPECT_EQ(holes->holesUp.size(), 2u);
  EXPECT_TRUE(holes->holesDown.empty());
  EXPECT_NE(holes->getHoleUp(), nullptr);
  EXPECT_EQ(holes->getHoleDown(), nullptr);
}

// --- lucky gifts ---

class LuckyGiftTest : public SceneObjectsTest {
 protected:
  // Builds a straight route of 10 m along x with linear interpolation, so positions and flight
  // times can be worked out by hand. The pool and the route exist before the manager is added.
  LuckyGiftTest() {
    hm::SceneObject* root = harness.Create("GiftRouteManager");
    root->AddComponent<hm::ObjectPool>()->SetPoolName("LuckyGift");
    hm::SceneObject* route = harness.Create("Route0", root->transform());
    for (float x : {0.0f, 10.0f}) harness.Create("N", route->transform())->transform()->SetPosition({x, 3, 10});
    auto* spline = route->AddComponent<hm::Spline>();
    spline->interpolation = hm::SplineInterpolation::Linear;
    route->AddComponent<HRoute>();
    manager = root->AddComponent<GiftRouteManager>();
    manager->itemPrefabs = {"Prefab/SceneObjects/GiftBox", "Prefab/SceneObjects/GiftBoxSlowDown",
                            "Prefab/SceneObjects/GiftBoxPlusTime"};
    hud = harness.Create("HUD")->AddComponent<MainUIEvent>();
    harness.Step(1, kDt);
  }
  // Puts the header in front of the rows, so a test writes only tab-separated values. The tests
  // use a timeSpawn of 100, far longer than they run, so no second box launches by itself.
  std::shared_ptr<ConfigGiftRoute> Routes(const std::string& rows) {
    auto table = std::make_shared<ConfigGiftRoute>();
    table->LoadFromString("index\tspeed\talphaSpeed\ttimeSpawn\talphaTimeSpawn\n" + rows);
    return table;
  }
  std::shared_ptr<ConfigGiftRouteReward> Rewards(const std::string& rows) {
    auto table = std::make_shared<ConfigGiftRouteReward>();
    table->LoadFromString("ID\tType\tvalue\tpercent\n" + rows);
    return table;
  }
  // Launches a box on route 0 directly, without waiting for the spawn timer. The result is null if
  // the manager creates no box, so tests that use it unchecked rely on an Init with route 0.
  LuckyGiftController* Launch(eLuckyGift kind, float speed = 2.0f) {
    hm::SceneObject* box = manager->CreateGift(0, speed, kind, {});
    return box ? box->GetComponent<LuckyGiftController>() : nullptr;
  }

  GiftRouteManager* manager = nullptr;
  MainUIEvent* hud = nullptr;
};

TEST_F(LuckyGiftTest, TheDrawPicksTheKindThirtyFourThirtyThreeThirtyThree) {
  struct Case {
    int draw;
    eLuckyGift kind;
  };
  // Both ends of each range are tested: 0 to 33 are 34 draws, 34 to 66 and 67 to 99 are 33 each.
  for (const Case c : {Case{0, eLuckyGift::SlowDownGift}, Case{33, eLuckyGift::SlowDownGift},
                       Case{34, eLuckyGift::PlusTime}, Case{66, eLuckyGift::PlusTime}, Case{67, eLuckyGift::Gift},
                       Case{99, eLuckyGift::Gift}}) {
    EXPECT_EQ(GiftRouteManager::KindForDraw(c.draw), c.kind) << c.draw;
  }
}

TEST_F(LuckyGiftTest, WithoutTablesNothingLaunchesAndWithThemTheFirstBoxGoesAtOnce) {
  manager->Init();
  Run(1.0f);
  EXPECT_TRUE(manager->routeInfo.empty());
  EXPECT_EQ(manager->giftPool->spawnedCount(), 0u);

  // Only Route0 exists in the scene, so the row with index 7 is dropped and one route remains.
  manager->Init(Routes("0\t2\t0\t100\t0\n7\t2\t0\t100\t0\n"), Rewards(""));
  ASSERT_EQ(manager->routes.size(), 1u);
  harness.Step(1, kDt);
  EXPECT_EQ(manager->giftPool->spawnedCount(), 1u) << "route 7 has no route and launches nothing";
  // The box needs 5 s for 10 m at 2 m/s, so it is still flying, and the next launch is far off.
  // The count stays at 1 for both reasons.
  Run(1.0f);
  EXPECT_EQ(manager->giftPool->spawnedCount(), 1u);
}

TEST_F(LuckyGiftTest, AShotDownGiftPaysByItsRewardKind) {
  struct Case {
    const char* row;
    int cash, gold, grenades, kits;
  };
  // The second column chooses the reward: 0 cash, 1 gold, 2 grenades, 3 aid kits. The last two
  // rows pay nothing, one for its value of 0 and one because 4 is no known kind.
  const Case cases[] = {{"1\t0\t100\t10\n", 100, 0, 0, 0}, {"1\t1\t5\t10\n", 0, 5, 0, 0},
                        {"1\t2\t2\t10\n", 0, 0, 2, 0},     {"1\t3\t1\t10\n", 0, 0, 0, 1},
                        {"1\t0\t0\t10\n", 0, 0, 0, 0},     {"1\t4\t9\t10\n", 0, 0, 0, 0}};
  for (const Case& c : cases) {
    // The balances are set anew for each row, so one row's gain cannot hide or add to another's.
    sys().userData.gameMoney = 1000;
    sys().userData.payMoney = 10;
    sys().userData.grenadesCount = 3;
    sys().userData.aidKitCount = 1;
    manager->Init(Routes("0\t2\t0\t100\t0\n"), Rewards(c.row));
    // The tables launch a first box by themselves, so one left from the previous row is cleared
    // before the box under test goes up.
    manager->giftPool->DespawnAll();
    LuckyGiftController* box = Launch(eLuckyGift::Gift);
    ASSERT_NE(box, nullptr);
    box->BeHit({}, GunType::Normal);
    harness.Step(2, kDt);
    EXPECT_EQ(sys().gameMoney(), 1000 + c.cash) << c.row;
    EXPECT_EQ(sys().payMoney(), 10 + c.gold) << c.row;
    EXPECT_EQ(sys().grenadesCount(), 3 + c.grenades) << c.row;
    EXPECT_EQ(sys().aidKitCount(), 1 + c.kits) << c.row;
    EXPECT_FALSE(box->sceneObject()->activeSelf());
  }
}

TEST_F(LuckyGiftTest, BoxesCountHitsEscapeUnpaidAndPayOnceWhenShotAsTheyEscape) {
  manager->Init(Routes("0\t2\t0\t100\t0\n"), Rewards("1\t0\t50\t10\n"));
  sys().userData.gameMoney = 0;
  LuckyGiftController* tough = Launch(eLuckyGift::Gift);
  // Raised after the launch, so that this box takes three hits. Its state changes within the third
  // BeHit, and the money is checked one frame later.
  tough->currentHeath = 3;
  tough->BeHit({}, GunType::Normal);
  tough->BeHit({}, GunType::Normal);
  EXPECT_NE(tough->currentState, LuckyGiftController::eState::Destroy);
  tough->BeHit({}, GunType::Normal);
  EXPECT_EQ(tough->currentState, LuckyGiftController::eState::Destroy) << "the third hit";
  harness.Step(1, kDt);
  EXPECT_EQ(sys().gameMoney(), 50);

  // 10 m at 20 m/s: the end is reached after half a second.
  LuckyGiftController* fast = Launch(eLuckyGift::Gift, 20.0f);
  // Stops on the frame where the box reaches the end, before a further frame can remove it. The
  // cap of 40 frames, or 2 s, ends the loop if the box never arrives, and the position check then
  // fails.
  for (int frame = 0; frame < 40 && fast->routeFactor < 1.0f; ++frame) harness.Step(1, kDt);
  EXPECT_NEAR(fast->transform()->position().x, 10.0f, 0.01f);
  fast->BeHit({}, GunType::Normal);  // the frame it reached the end
  harness.Step(3, kDt);
  // 50 from the first box and 50 from this one. Both the hit and the escape end its flight here,
  // and together they must pay a single time.
  EXPECT_EQ(sys().gameMoney(), 100) << "shot as it escapes: paid once";

  LuckyGiftController* away = Launch(eLuckyGift::Gift, 20.0f);
  // Twice the half second the flight takes, so the box has reached the end and been put away.
  Run(1.0f);
  EXPECT_FALSE(away->sceneObject()->activeSelf());
  EXPECT_EQ(sys().gameMoney(), 100) << "escaped unpaid";
}

TEST_F(LuckyGiftTest, TimeAndSlowDownBoxesActOnTheHudAndTheFlight) {
  manager->Init(Routes("0\t2\t0\t100\t0\n"), Rewards(""));
  manager->timeStop = 1.0f;
  hud->currentTimeGift = 3.0f;
  Launch(eLuckyGift::PlusTime)->BeHit({}, GunType::Normal);
  harness.Step(1, kDt);
  EXPECT_EQ(hud->currentTimeGift, 0.0f);

  LuckyGiftController* flying = Launch(eLuckyGift::Gift);
  // The box has to be under way before the pause, so that there is a flight to hold and to resume.
  harness.Step(2, kDt);
  Launch(eLuckyGift::SlowDownGift)->BeHit({}, GunType::Normal);
  harness.Step(2, kDt);
  EXPECT_EQ(manager->currentState, GiftRouteManager::eState::Stop);
  EXPECT_EQ(flying->currentState, LuckyGiftController::eState::Stop);
  // Compared exactly further down, since a paused box must not advance even by a rounding error.
  const float paused = flying->routeFactor;
  // With the two frames above, 0.6 s of the 1 s pause have passed. The 0.6 s that follow bring it
  // to 1.2 s, past the end of the pause.
  Run(0.5f);
  EXPECT_EQ(flying->routeFactor, paused);
  Run(0.6f);
  EXPECT_GT(flying->routeFactor, paused) << "flying again after the pause";
}

}  // namespace
}  // namespace VIrizuzu
