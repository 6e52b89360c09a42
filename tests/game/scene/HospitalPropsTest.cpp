// The Hospital battle's scene objects as its loading and start leave them.
#include <gtest/gtest.h>

#include <algorithm>
#include <utility>
#include <vector>

#include "engine/core/SceneObject.h"
#include "engine/assets/Template.h"
#include "engine/core/Transform.h"
#include "engine/physics/Physics.h"
#include "engine/pool/ObjectPool.h"
#include "game/battle/Gameplay.h"
#include "game/battle/gun/GunAnimEvents.h"
#include "game/battle/gun/GunController.h"
#include "game/battle/HospitalFixture.h"
#include "game/battle/scene/ControlDynamicObject.h"
#include "game/battle/scene/HEnvironment.h"
#include "game/world/EffectPoolManager.h"
#include "game/world/HoleBulletEff.h"
#include "game/world/effects/LightningEffect.h"
#include "game/config/ConfigWeapon.h"
#include "game/world/effects/ControlEffectObject.h"
#include "game/world/effects/HitEffects.h"
#include "game/world/effects/EffectScripts.h"
#include "game/world/effects/SceneEffects.h"
#include "engine/render/Lighting.h"
#include "engine/render/ParticleSystem.h"
#include "game/zombies/route/RouteMovers.h"
#include "game/battle/scene/Obstacles.h"
#include "game/battle/scene/Elevator.h"
#include "game/world/SceneProps.h"
#include "game/tutorial/CutSceneManager.h"
#include "game/zombies/boss/ZombieQueen.h"
#include "game/zombies/kinds/ZombiePlacement.h"

namespace VIrizuzu {
namespace {

TEST_F(HospitalBattle, TheBattlesPropsStandAtTheirRowsBesideTheTaggedObstaclesAndWindows) {
  Load("");
  auto* props = harness.world().FindObjectOfType<HEnvironment>();
  ASSERT_TRUE(props && props->environmentPool);
  std::vector<float> xs;
  for (hm::SceneObject* prop : props->environmentPool->spawned()) {
    xs.push_back(prop->transform()->position().x);
    EXPECT_EQ(prop->GetComponent<ControlDynamicObject>()->type, eDynamicObject::Environment);
  }
  std::ranges::sort(xs);
  EXPECT_EQ(xs, (std::vector<float>{-6.6f, -5.6f, 6.6f})) << "the battle's rows 1, 2 and 3";
  EXPECT_EQ(props->fastColliderSpawned.size(), 3u);

  auto* holes = harness.world().FindObjectOfType<HoleManager>();
  ASSERT_TRUE(holes);
  EXPECT_EQ(holes->holesUp.size(), 2u);
  EXPECT_EQ(holes->holesDown.size(), 1u);

  auto* objects = harness.world().FindObjectOfType<DynamicObjectManager>();
  ASSERT_TRUE(objects && objects->elevator);
  EXPECT_FALSE(objects->isPlayerInElevator());
  EXPECT_TRUE(objects->isPlayerInElevator(objects->ElevatorPos->position()));

  harness.Step(1, kDt);
  for (auto* obstacle : harness.world().FindObjectsOfType<ObstacleBase>()) {
    if (dynamic_cast<Elevator*>(obstacle) == nullptr) {
      EXPECT_EQ(obstacle->sceneObject()->tag(), "fence");
    }
  }
  EXPECT_EQ(harness.world().FindObjectsOfType<ObstacleDoor>().size(), 2u);
  for (auto* window : harness.world().FindObjectsOfType<ObjWindow>()) EXPECT_EQ(window->sceneObject()->tag(), "window");
  EXPECT_EQ(harness.world().FindObjectsOfType<ObjTube>().size(), 3u);
}

TEST_F(HospitalBattle, ABattleWithPhysicsObjectsSetsItsSceneObjectsUpWhenTheIntroEnds) {
  Load("");
  auto* objects = harness.world().FindObjectOfType<DynamicObjectManager>();
  Gameplay* gameplay = Battle();
  ASSERT_TRUE(objects && gameplay);
  hm::SceneObject* crate = harness.Create("Crate");
  objects->dynamicObjects.push_back(DynamicObjectBehavior{crate, false, true, {1, 2, 3}});
  for (const bool physics : {false, true}) {
    crate->SetActive(true);
    gameplay->UsePhysicObjects = physics;
    CutSceneManager::SkipCutScence();
    EXPECT_EQ(crate->activeSelf(), !physics);
  }
  EXPECT_NEAR(hm::Vector3::Distance(crate->transform()->localPosition(), {1, 2, 3}), 0.0f, 1e-6f);
}

// The hit dispatcher, the bosses and the servant recall play only what these slots hold: an empty one
// shows nothing, so every battle scene fills all of them.
TEST_F(HospitalBattle, EveryBattleSceneFillsEachSharedEffectSlot) {
  for (const char* scene : {"Hospital", "RailRoad", "ARMap01", "Harbour", "Prison", "EVR_ChinaTown", "EVR_ChinaTown_Cam02"}) {
    ASSERT_TRUE(harness.world().LoadScene(scene)) << scene;
    harness.Step(1, kDt);
    const ParticleEffects* effects = ParticleEffects::instance();
    ASSERT_TRUE(effects) << scene;
    EXPECT_TRUE(effects->effBulletTrail && effects->effBulletTrailDrone) << scene;
    const std::pair<const char*, const hm::Ref<EnvHitEff>*> slots[] = {
        {"wall", &effects->effBulletHitWall},
        {"wall 01", &effects->effBulletHitWall_01},
        {"wall 02", &effects->effBulletHitWall_02},
        {"far wall", &effects->effBulletHitWall_Far},
        {"far metal", &effects->effBulletHitWall_Metal_Far},
        {"ground 01", &effects->effBulletHitGround_01},
        {"ground 02", &effects->effBulletHitGround_02},
        {"shield", &effects->effBulletHitShield},
        {"be shot 01", &effects->effBeShot_01},
        {"be shot 02", &effects->effBeShot_02},
        {"protected zombie", &effects->effBulletHitZombieProtected},
        {"troll attack", &effects->effBossTrollAttack},
        {"troll heavy attack", &effects->effBossTrollPowAttack},
        {"troll howl", &effects->effTrollHowl},
        {"servant dead", &effects->effZombieServantDead},
    };
    for (const auto& [what, slot] : slots) EXPECT_TRUE(slot->Get()) << scene << ": " << what;
  }
}

// The wards' small life as the battle's loading leaves it: the cart where the player stands is gone,
// the pipe drips again and again, the broken lamp sparks once, and every particle of it draws in the
// "Par" layer.
TEST_F(HospitalBattle, TheWardsLeakingPipeAndBrokenLampComeAliveAndTheCartMakesRoom) {
  for (const char* scene : {"", "Prison"}) {
    Load(scene);
    hm::SceneObject* life = harness.world().FindObject("WardLife");
    ASSERT_TRUE(life) << scene;
    for (auto* renderer : life->GetComponentsInChildren<hm::ParticleSystemRenderer>(true)) {
      EXPECT_EQ(renderer->sortingLayerName, "Par") << scene << ": " << renderer->sceneObject()->name();
    }
    auto* cart = harness.world().FindObjectOfType<CustomByPlayerPos>(true);
    ASSERT_TRUE(cart) << scene;
    EXPECT_FALSE(cart->sceneObject()->activeSelf()) << scene << ": the battle's player position is 1";
    auto* drips = life->transform()->Find("Drips")->sceneObject()->GetComponent<hm::ParticleSystem>();
    hm::Transform* lamp = life->transform()->Find("BrokenLamp");
    ASSERT_TRUE(drips && lamp) << scene;
    int dripped = 0;
    bool wasPlaying = false;
    for (int i = 0; i < static_cast<int>(16.0f / kDt); ++i) {
      harness.Step(1, kDt);
      if (drips->isPlaying() && !wasPlaying) ++dripped;
      wasPlaying = drips->isPlaying();
    }
    EXPECT_GE(dripped, 2) << scene << ": a drip every 2.5 to 7.5 s";
    EXPECT_EQ(lamp->childCount(), 1u) << scene << ": one spark burst within 8 s";
  }
}

// Each shot lights the floor: every battle scene holds the flash the gun plays, in the colour its
// row's index picks.
TEST_F(HospitalBattle, EveryBattleSceneHoldsTheShotsFloorFlashInItsColours) {
  for (const char* scene : {"Hospital", "RailRoad", "ARMap01", "Harbour", "Prison", "EVR_ChinaTown", "EVR_ChinaTown_Cam02"}) {
    ASSERT_TRUE(harness.world().LoadScene(scene)) << scene;
    harness.Step(1, kDt);
    hm::SceneObject* flash = harness.world().FindObject("Env_Particles");
    ASSERT_TRUE(flash) << scene;
    auto* particles = flash->GetComponent<hm::ParticleSystem>();
    auto* splash = flash->GetComponent<EnviromenSplashSetColor>();
    ASSERT_TRUE(particles && splash) << scene;
    splash->SetColor(2);
    EXPECT_NEAR(particles->startColor.color().b, 1.0f, 1e-5f) << scene << ": the third colour, blue";
    EXPECT_NEAR(particles->startColor.color().r, 0.45f, 1e-5f) << scene;
  }
}

// The metal doors ring as metal: a shot from the player's stand that reaches one strikes an iron
// surface and picks the iron impacts.
TEST_F(HospitalBattle, AShotAtAMetalDoorStrikesIron) {
  for (const char* scene : {"Hospital", "Prison"}) {
    ASSERT_TRUE(harness.world().LoadScene(scene)) << scene;
    harness.Step(1, kDt);
    std::vector<hm::SceneObject*> doors;
    for (auto* door : harness.world().FindObjectsOfType<ObstacleScrollDoor>()) doors.push_back(door->sceneObject());
    for (auto* door : harness.world().FindObjectsOfType<ObstaclePrisonDoor>()) doors.push_back(door->sceneObject());
    ASSERT_EQ(doors.size(), 2u) << scene;
    for (hm::SceneObject* door : doors) {
      const hm::Vector3 from{0.0f, 1.2f, 0.0f};
      const hm::Vector3 at = door->transform()->position() + hm::Vector3{0.0f, 1.1f, 0.0f};
      hm::RaycastHit hit;
      ASSERT_TRUE(hm::Physics::Raycast(from, (at - from).Normalized(), hit, hm::Mathf::Infinity, 0x4C00)) << scene;
      EXPECT_EQ(hit.sceneObject(), door) << scene << " " << door->name();
      const auto* surface = door->GetComponent<ControlEffectObject>();
      ASSERT_TRUE(surface) << scene << " " << door->name();
      EXPECT_EQ(ControlEffectObject::ChooseEffect(surface->effectType, GunType::Normal, false), EffectID::GunHitIron);
      EXPECT_EQ(ControlEffectObject::ChooseEffect(surface->effectType, GunType::Normal, true), EffectID::BulletFreeHitMetalFar);
    }
  }
}

// The scenes' other metal, seen from the player's stand: the steel container in the wards, the
// track beside the rail yard's lanes and the town's lamp posts strike iron.
TEST_F(HospitalBattle, TheScenesSteelStrikesIron) {
  const struct {
    const char* scene;
    const char* object;
    hm::Vector3 offset;  // from the object's origin to the point aimed at
  } cases[] = {{"Hospital", "ContainerSideNear", {0, 0, -0.06f}}, {"Prison", "ContainerSideNear", {0, 0, -0.06f}},
               {"Prison", "BalconyRail", {0, 0, 0}},         {"RailRoad", "Rail0", {0, 0.06f, -10}},
               {"EVR_ChinaTown", "LampPost1", {0, 0, 0}},    {"EVR_ChinaTown_Cam02", "LampPost1", {0, 0, 0}}};
  for (const auto& c : cases) {
    ASSERT_TRUE(harness.world().LoadScene(c.scene)) << c.scene;
    harness.Step(1, kDt);
    hm::SceneObject* steel = harness.world().FindObject(c.object);
    ASSERT_TRUE(steel) << c.scene << " " << c.object;
    const hm::Vector3 from{0.0f, 1.2f, 0.0f};
    const hm::Vector3 at = steel->transform()->position() + c.offset;
    hm::RaycastHit hit;
    ASSERT_TRUE(hm::Physics::Raycast(from, (at - from).Normalized(), hit, hm::Mathf::Infinity, 0x4C00)) << c.scene;
    EXPECT_EQ(hit.sceneObject(), steel) << c.scene << " " << c.object;
    const auto* surface = steel->GetComponent<ControlEffectObject>();
    ASSERT_TRUE(surface) << c.scene << " " << c.object;
    EXPECT_EQ(surface->effectType, EffectType::Iron) << c.scene << " " << c.object;
  }
}

// A crawler with no route stays out of its battle: each scene whose missions send crawlers holds them.
TEST_F(HospitalBattle, EveryScenePlayingCrawlersHoldsTheirRoutes) {
  for (const char* scene : {"Hospital", "ARMap01", "Prison"}) {
    ASSERT_TRUE(harness.world().LoadScene(scene)) << scene;
    harness.Step(1, kDt);
    auto* routes = harness.world().FindObjectOfType<CrawlRouteManager>();
    ASSERT_TRUE(routes) << scene;
    routes->Init();
    EXPECT_TRUE(routes->GetRoute(0)) << scene;
  }
}

// A charging root passes the shots it takes on to the Queen: a missed shot's ray (ground, walls and
// the battle's wall layer) aimed at its glowing part stops on the root itself.
TEST_F(HospitalBattle, AShotAtTheQueensRootStrikesTheRoot) {
  for (const char* scene : {"Hospital", "Prison"}) {
    ASSERT_TRUE(harness.world().LoadScene(scene)) << scene;
    harness.Step(1, kDt);
    auto* root = harness.world().FindObjectOfType<QueenRootBase>();
    ASSERT_TRUE(root) << scene;
    const hm::Vector3 from{0.0f, 1.2f, 0.0f};
    const hm::Vector3 part = root->transform()->position() + hm::Vector3{0.0f, 0.4f, 0.0f};
    hm::RaycastHit hit;
    ASSERT_TRUE(hm::Physics::Raycast(from, (part - from).Normalized(), hit, hm::Mathf::Infinity, 0x4C00)) << scene;
    EXPECT_EQ(hit.sceneObject(), root->sceneObject()) << scene;
  }
}

// The Queen's strike and the lightning shots draw the gun's bolt: each player template's gun names an
// effect the battle's pool spawns with its bolt.
TEST_F(HospitalBattle, ThePlayersGunNamesTheBoltTheQueensStrikeDraws) {
  RegisterBattlePlayerComponents();
  Load("");
  ASSERT_TRUE(EffectPoolManager::IsInstanceValid());
  for (const char* player : {"Prefab/Player/Player", "Prefab/Player/PlayerAR"}) {
    const auto asset = hm::Template::Load(player);
    ASSERT_TRUE(asset) << player;
    hm::SceneObject* object = asset->Instantiate(harness.world());
    auto* gun = object ? object->GetComponentInChildren<GunController>() : nullptr;
    ASSERT_TRUE(gun) << player;
    hm::SceneObject* bolt = EffectPoolManager::instance()->SpawnEff(gun->strEffectLighting);
    ASSERT_TRUE(bolt) << player << ": \"" << gun->strEffectLighting << "\"";
    EXPECT_TRUE(bolt->GetComponent<LighttingEffect>()) << player;
  }
}

// The campaign's rows send walkers to these boxes by number, the same in both scenes; a walker
// landing anywhere a window's jump scatters it, or standing in the tube, breaks that prop.
TEST_F(HospitalBattle, WalkersComingThroughTheWindowsAndTheTubeBreakThem) {
  const std::pair<std::size_t, AppearanceType> boxes[] = {
      {3, AppearanceType::Jump_Window_2}, {4, AppearanceType::Jump_Tube},
      {5, AppearanceType::ClimbUp}, {6, AppearanceType::Falldown},
      {7, AppearanceType::CreepOut}, {8, AppearanceType::Jump_Window_1},
      {9, AppearanceType::Jump_Window_3}, {10, AppearanceType::Jump_Container},
      {11, AppearanceType::Jump_Lancan}};
  for (const char* scene : {"Hospital", "Prison"}) {
    for (const float scatter : {-0.5f, 0.5f}) {
      ASSERT_TRUE(harness.world().LoadScene(scene)) << scene;
      harness.Step(1, kDt);
      const Gameplay* battle = Battle();
      ASSERT_TRUE(battle && battle->zombieSpawnPoints.size() > 11) << scene;
      for (const auto& [index, appearance] : boxes) {
        const auto* box = battle->zombieSpawnPoints[index]->GetComponent<ZombiePlacement>();
        ASSERT_TRUE(box) << scene << " " << index;
        EXPECT_EQ(box->appearanceType, appearance) << scene << " " << index;
      }
      const auto walkerAt = [&](std::size_t index, float dx) {
        const auto walker = hm::Template::Load("Prefab/Zombie/MaleZombieHigh_NoAnimator");
        hm::SceneObject* object = walker ? walker->Instantiate(harness.world()) : nullptr;
        if (object) {
          const hm::Vector3 at = battle->zombieSpawnPoints[index]->transform()->position();
          object->transform()->SetPosition(at + hm::Vector3{dx, 0.0f, dx});
        }
        return object;
      };
      std::vector<hm::SceneObject*> windows;
      for (auto* window : harness.world().FindObjectsOfType<ObjWindow>()) windows.push_back(window->sceneObject());
      ASSERT_EQ(windows.size(), 3u) << scene;
      auto* tube = harness.world().FindObjectOfType<ObjTube>();
      ASSERT_TRUE(tube && walkerAt(3, scatter) && walkerAt(8, scatter) && walkerAt(9, scatter) && walkerAt(4, 0.0f))
          << scene;
      harness.Step(2, kDt);
      for (hm::SceneObject* window : windows) {
        EXPECT_FALSE(window->activeSelf()) << scene << " " << window->name() << " scattered by " << scatter;
      }
      harness.Step(12, kDt);
      EXPECT_EQ(harness.world().FindObjectsOfType<ObjTube>().size(), 2u) << scene << ": one of the three broke";
    }
  }
}

// The Prison's player stands in its elevator (the map's one position there is the origin, at the
// floor); the Hospital's elevator stands among the zombies' boxes, away from both its positions.
TEST_F(HospitalBattle, OnlyThePrisonsPlayerRidesTheElevator) {
  const std::pair<const char*, bool> scenes[] = {{"Prison", true}, {"Hospital", false}};
  for (const auto& [scene, rides] : scenes) {
    ASSERT_TRUE(harness.world().LoadScene(scene)) << scene;
    harness.Step(1, kDt);
    DynamicObjectManager* manager = DynamicObjectManager::Existing();
    ASSERT_TRUE(manager && manager->elevator) << scene;
    EXPECT_EQ(rides, manager->isPlayerInElevator({0, 0, 0})) << scene;
    EXPECT_FALSE(manager->isPlayerInElevator({0, 0, 8})) << scene;
  }
}

// The Prison's failing lamp follows its curve once its delay has passed.
TEST_F(HospitalBattle, ThePrisonsLampFlickers) {
  ASSERT_TRUE(harness.world().LoadScene("Prison"));
  harness.Step(1, kDt);
  hm::SceneObject* lamp = harness.world().FindObject("FlickerLamp");
  ASSERT_TRUE(lamp);
  const auto* light = lamp->GetComponent<hm::Light>();
  ASSERT_TRUE(light && lamp->GetComponent<SC_EF_LightAnim_01>());
  float lowest = light->intensity, highest = light->intensity;
  for (int i = 0; i < 300; ++i) {
    harness.Step(1, kDt);
    lowest = std::min(lowest, light->intensity);
    highest = std::max(highest, light->intensity);
  }
  EXPECT_LT(lowest, 0.5f);
  EXPECT_GT(highest, 1.2f);
}

}  // namespace
}  // namespace VIrizuzu
