// The hit dispatcher on a shootable box: the effect chosen by surface, gun and distance, the five
// hits a surface takes per frame, crossbow bolts, the face test that turns an impact out of the box,
// the impact sound and event; the shared impact effects and the particle switch-off.
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/assets/Resources.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/AudioSystem.h"
#include "engine/core/Harness.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/pool/ObjectPool.h"
#include "game/world/effects/ControlEffectObject.h"
#include "game/world/effects/HitEffects.h"
#include "game/world/SoundManager.h"
#include "game/battle/player/PlayerController.h"
#include "game/config/ConfigWeapon.h"
#include "game/world/EffectPoolManager.h"
#include "game/config/registry/ConfigManager.h"
#include "game/startup/Wiring.h"
#include "game/shell/HSystem.h"
#include "support/LogCapture.h"
#include "support/MathExpect.h"
#include "support/TempDir.h"
#include "support/TestClips.h"

namespace VIrizuzu {
namespace {

// Counts what the dispatcher asks of a shared effect.
class RecordingEffect : public EnvHitEff {
 public:
  // The tests read these counts to tell which shared effect the dispatcher picked and how often it
  // asked.
  int emits = 0, plays = 0;
  void Emit() override { ++emits; }
  void Play() override { ++plays; }
};

// Used both for the clip written to disk and for the table row that names it, so the two must stay
// equal.
constexpr const char* kWallSound = "Sounds/WallHit";


// Each test gets its own content folder, effect table, silent audio system and one wall. Shared
// effects are replaced by recorders, so a hit is judged by counts, by the points its event carried
// and by whether the wall sound plays.
class HitEffectsTest : public testing::Test {
 protected:
  void SetUp() override {
    previousRoot_ = hm::Resources::ContentRoot();
    const auto root = dir_.Path();
    // The root must point at the temporary folder before anything loads. Assets and configs held
    // from an earlier test are dropped too, or they would be served in place of the files written
    // below.
    hm::Resources::SetContentRoot(root);
    hm::Resources::UnloadAll();
    ConfigManager::instance().gameConfigs.clear();
    hm::test::WriteTestClip(root, kWallSound, 0.25f, 0.3f, 8000);
    std::filesystem::create_directories(root / "Config" / "Effect");
    // Wall rows cover near, shotgun and far. Row 78 is the one whose path climbs out of the
    // content root, and row 98 leads to the impact sound.
    std::ofstream(root / "Config" / "Effect" / "ConfigEff.txt")
        << "id\ttype\tpath\tdes\tnum\n"
        << "2\teff\tEffects/Eff_BulletHitWall_01\tx\t5\n"
        << "1\teff\tEffects/Eff_BulletHitWall_02\tx\t5\n"
        << "205\teff\tEffects/Eff_BulletHitWall_Far\tx\t5\n"
        << "85\teff\tEffects/Eff_BulletHitGround_01\tx\t5\n"
        << "78\teff\t../Outside/Eff\tx\t5\n"
        << "98\tsound\t" << kWallSound << "\tx\t1\n";
    sounds = harness.Create("SoundManager")->AddComponent<SoundManager>();
    auto* registryObject = harness.Create("ParticleEffects");
    registry = registryObject->AddComponent<ParticleEffects>();
    // These three fields are what a wall hit emits through; a test can null one to take that
    // effect away.
    registry->effBulletHitWall_01 = near = harness.Create("Near")->AddComponent<RecordingEffect>();
    registry->effBulletHitWall_02 = shotgun = harness.Create("Shotgun")->AddComponent<RecordingEffect>();
    registry->effBulletHitWall_Far = far = harness.Create("Far")->AddComponent<RecordingEffect>();
    // A 4 x 2 x 6 box at (10, 0, 0).
    auto* wallObject = harness.Create("Wall");
    // The box spans x 8 to 12, y -1 to 1 and z -3 to 3, so the point {8, 0, 0} used by the tests
    // is the middle of its -x face.
    wallObject->transform()->SetPosition({10, 0, 0});
    wallObject->AddComponent<hm::BoxCollider>()->SetSize({4, 2, 6});
    wall = wallObject->AddComponent<ControlEffectObject>();
    // Keeps the point of each raised event, so its size counts the hits that were accepted.
    wall->AddOnBehit([this](hm::Vector3 p) { events.push_back(p); });
    harness.Step();
  }
  // The config registry and the content root are shared by the whole process, so both are put back
  // for the tests that follow.
  void TearDown() override {
    ConfigManager::instance().gameConfigs.clear();
    hm::Resources::SetContentRoot(previousRoot_);
    hm::Resources::UnloadAll();
  }
  bool WallSoundPlaying() {
    // A path that has played nothing has an empty pool, which gives false. Entries whose source is
    // gone are skipped.
    for (auto& source : sounds->dicNameAuPoolAu[kWallSound]) {
      if (source && source->isPlaying()) return true;
    }
    return false;
  }

  hm::test::TempDir dir_{"hits"};
  std::filesystem::path previousRoot_;
  hm::Harness harness;
  // Declared after the harness because it takes the harness's world. Members are destroyed in
  // reverse order, so the audio system goes first and does not outlive that world.
  hm::AudioSystem audio{hm::AudioOutput::Silent, &harness.world()};
  SoundManager* sounds = nullptr;
  ParticleEffects* registry = nullptr;
  RecordingEffect *near = nullptr, *far = nullptr, *shotgun = nullptr;
  ControlEffectObject* wall = nullptr;
  std::vector<hm::Vector3> events;
};

// The choice depends on its three arguments alone, so no scene is needed. A shotgun gets its own
// id in each of its rows, the other guns share one per surface, and far swaps in the far variant.
// The None surface and a value outside the enum give no effect.
TEST(HitEffectChoiceTest, SurfaceGunAndDistanceChooseTheEffect) {
  struct Case {
    EffectType surface;
    GunType gun;
    bool far;
    std::optional<EffectID> expected;
  };
  const Case cases[] = {
      {EffectType::Wall, GunType::ShotGun, false, EffectID::ShotGunHitWall},
      {EffectType::Wall, GunType::ShotGun, true, EffectID::SGBulletFreeHitWallFar},
      {EffectType::Wall, GunType::Normal, false, EffectID::GunHitWall},
      {EffectType::Wall, GunType::Sniper, true, EffectID::BulletFreeHitWallFar},
      {EffectType::Ground, GunType::ShotGun, false, EffectID::ShotGunHitGround},
      {EffectType::Ground, GunType::MiniGun, true, EffectID::BulletFreeHitGroundFar},
      {EffectType::Iron, GunType::ShotGun, true, EffectID::SGBulletFreeHitMetalFar},
      {EffectType::Iron, GunType::Normal, false, EffectID::GunHitIron},
      {EffectType::None, GunType::Normal, false, std::nullopt},
      {static_cast<EffectType>(9), GunType::Normal, true, std::nullopt},
  };
  for (const Case& c : cases) {
    EXPECT_EQ(ControlEffectObject::ChooseEffect(c.surface, c.gun, c.far), c.expected)
        << static_cast<int>(c.surface) << " " << static_cast<int>(c.gun) << " " << c.far;
  }
}

TEST_F(HitEffectsTest, ADistanceOfExactlyTheLimitIsNearAndJustBeyondIsFar) {
  // The limit is 15 and belongs to the near side: 15.0 counts as near, 15.01 as far.
  wall->BeHit({8, 0, 0}, GunType::Normal, 15.0f);
  wall->BeHit({8, 0, 0}, GunType::Normal, 0.0f);  // a mini-grenade
  EXPECT_EQ(near->emits, 2);
  wall->BeHit({8, 0, 0}, GunType::Normal, 15.01f);
  EXPECT_EQ(far->emits, 1);
  wall->BeHit({8, 0, 0}, GunType::ShotGun, 3.0f);
  EXPECT_EQ(shotgun->emits, 1);
  // Four hits in one frame stay under the limit of five, so each of them raised its event.
  EXPECT_EQ(events.size(), 4u);
}

TEST_F(HitEffectsTest, TheSixthHitOfAFrameDoesNothingAndTheNextFrameCountsAgain) {
  // No step runs between the calls, so they share a frame. The sixth adds neither an emit nor an
  // event.
  for (int i = 0; i < 6; ++i) wall->BeHit({8, 0, 0}, GunType::Normal, 1.0f);
  EXPECT_EQ(near->emits, 5);
  EXPECT_EQ(events.size(), 5u);
  // The new frame clears the count, and the next hit gets through as the sixth emit in all.
  harness.Step();
  wall->BeHit({8, 0, 0}, GunType::Normal, 1.0f);
  EXPECT_EQ(near->emits, 6);
  EXPECT_EQ(events.size(), 6u);
}

TEST_F(HitEffectsTest, ACrossbowBoltCountsAndRaisesTheEventWithItsPointButShowsAndPlaysNothing) {
  wall->BeHit({8, 0.5f, 0}, GunType::Crossbow, 1.0f);
  // Gives a sound, had one been asked for, a frame to start before the check below.
  harness.Step();
  EXPECT_EQ(near->emits + far->emits, 0);
  ASSERT_EQ(events.size(), 1u);
  hm::test::ExpectNear(events[0], {8, 0.5f, 0});
  EXPECT_FALSE(WallSoundPlaying());
}

TEST_F(HitEffectsTest, TheImpactSoundPlaysWhetherOrNotAnEffectShowed) {
  // With the near wall effect gone there is nothing to emit, yet the sound and the event must
  // still come.
  registry->effBulletHitWall_01 = nullptr;
  wall->BeHit({8, 0, 0}, GunType::Normal, 1.0f);
  harness.Step(5);
  EXPECT_TRUE(WallSoundPlaying());
  EXPECT_EQ(events.size(), 1u);
}

TEST_F(HitEffectsTest, AnEffectPathLeavingTheContentShowsNothingButTheHitStillCounts) {
  // Iron, a normal gun and a near distance choose GunHitIron, whose path in the table leaves the
  // content root.
  wall->effectType = EffectType::Iron;
  hm::PoolRegistry::Create(EffectPoolManager::kPoolName);
  hm::test::LogCapture log;
  wall->BeHit({8, 0, 0}, GunType::Normal, 1.0f);
  EXPECT_EQ(events.size(), 1u);
  EXPECT_TRUE(log.Contains("refused asset path"));
  // No shared wall effect steps in for the refused one.
  EXPECT_EQ(near->emits + far->emits + shotgun->emits, 0);
}

TEST_F(HitEffectsTest, ASurfaceWithoutABoxIgnoresTheHit) {
  // Unlike the wall, this object has no BoxCollider, and the hit ends before effect, event and
  // sound.
  auto* bare = harness.Create("Bare")->AddComponent<ControlEffectObject>();
  int raised = 0;
  bare->AddOnBehit([&raised](hm::Vector3) { ++raised; });
  harness.Step();
  bare->BeHit({0, 0, 0}, GunType::Normal, 1.0f);
  harness.Step(5);
  EXPECT_EQ(raised, 0);
  EXPECT_EQ(near->emits, 0);
  EXPECT_FALSE(WallSoundPlaying());
}

TEST_F(HitEffectsTest, ARealHitMovesItsPointAQuarterTowardThePlayer) {
  auto* system = harness.Create("HSystem")->AddComponent<HSystem>();
  auto* playerObject = harness.Create("Player");
  // The player stands at the origin, so the hit at x = 8 is pulled along -x.
  playerObject->transform()->SetPosition({0, 0, 0});
  system->player = playerObject->AddComponent<PlayerController>();
  // The wall asks the world's services where the player stands, answered by the battle as in the game.
  WireZombies(*system);
  wall->BeHit({8, 0, 0}, GunType::Normal, 1.0f);
  ASSERT_EQ(events.size(), 1u);
  // The move is 0.25 units, not a quarter of the distance, which would give 6. The bolt test has
  // no player and gets its point back unmoved.
  hm::test::ExpectNear(events[0], {7.75f, 0, 0});
  // Off the face plane by the move: the effect keeps the surface's orientation.
  hm::test::ExpectNear(near->transform()->position(), {7.75f, 0, 0});
  // In the box's own space the point is at x = -2.25, a quarter unit off the face at -2 and far
  // outside the 0.001 tolerance, so no face matches.
  hm::test::ExpectNear(near->transform()->eulerAngles(), {0, 0, 0});
}

TEST_F(HitEffectsTest, ASimulatedHitOnAFaceTurnsOutOfItWithoutSoundEventOrLimit) {
  // Seven calls in one frame go past the five a real hit is allowed, and all seven emit.
  for (int i = 0; i < 7; ++i) wall->SimulateBeHit({8, 0, 0}, GunType::Normal);  // the -x face
  harness.Step(5);
  EXPECT_EQ(near->emits, 7);
  EXPECT_TRUE(events.empty());
  EXPECT_FALSE(WallSoundPlaying());
  hm::test::ExpectNear(near->transform()->position(), {8, 0, 0});
  // A yaw of 270 degrees points the effect's z axis along -x, out of the face that was hit.
  hm::test::ExpectNear(near->transform()->eulerAngles(), {0, 270, 0});
}

TEST(HitFaceTest, GetTranTurnsZOntoEachFace) {
  struct Case {
    const char* face;
    int x, y, z;
  };
  const Case cases[] = {{"x", 0, 90, 0}, {"-x", 0, 270, 0}, {"y", -90, 0, 0}, {"-y", -270, 0, 0},
                        {"z", 0, 0, 0},  {"-z", 0, 0, 0},   {"", 0, 0, 0}};
  for (const Case& c : cases) {
    // The outputs start at 7 so that an angle GetTran failed to write would show; the zeros in the
    // table have to come from the call.
    int x = 7, y = 7, z = 7;
    ControlEffectObject::GetTran(x, y, z, "z", c.face);
    EXPECT_EQ(x, c.x) << c.face;
    EXPECT_EQ(y, c.y) << c.face;
    EXPECT_EQ(z, c.z) << c.face;
  }
}

// The faces are tested one after another and a later match replaces an earlier one, so a point on
// an edge gets the rotation of the last face it touches.
TEST(HitFaceTest, EdgesAndCornersTakeTheLaterFaceAndNearMissesNone) {
  hm::Harness harness;
  auto* surface = harness.Create("S")->AddComponent<ControlEffectObject>();
  auto* eff = harness.Create("E")->transform();
  struct Case {
    hm::Vector3 local;
    hm::Vector3 euler;
  };
  const Case cases[] = {
      {{2, 1, 0}, {-90, 0, 0}},        // x and y: y wins
      {{-2, 0, 3}, {0, 0, 0}},         // -x and z: z wins
      {{2, -1, -3}, {0, 0, 0}},        // a corner: -z wins
      {{2, 0.5f, 0}, {0, 90, 0}},      // the x face alone
      {{2.0005f, 0, 0}, {0, 90, 0}},   // within the tolerance
      {{2.002f, 0, 0}, {0, 0, 0}},     // beyond it: no face
  };
  for (const Case& c : cases) {
    // Starts from a tilted rotation, so the case without a face also proves that the old rotation
    // is cleared and not kept.
    eff->SetLocalEulerAngles({10, 20, 30});
    // The sizes 4, 2 and 6 put the faces at 2, 1 and 3 from the centre, which is where the local
    // points of the table lie.
    surface->DirectionEff(eff, c.local, 4, 2, 6, "z");
    // Compares turned axes and not angles, because one rotation can read back as different angles,
    // such as -90 and 270. Forward and up together settle the whole rotation.
    hm::test::ExpectNear(eff->localRotation() * hm::Vector3::Forward(),
                         hm::Quaternion::Euler(c.euler) * hm::Vector3::Forward(), 1e-3f);
    hm::test::ExpectNear(eff->localRotation() * hm::Vector3::Up(), hm::Quaternion::Euler(c.euler) * hm::Vector3::Up(),
                         1e-3f);
  }
  // The tolerance is 0.001: a gap of 0.0009 counts as equal, 0.0011 does not.
  EXPECT_TRUE(surface->CompareFloat(1.0f, 1.0009f));
  EXPECT_FALSE(surface->CompareFloat(1.0f, 1.0011f));
}

}  // namespace
}  // namespace VIrizuzu
