// The committed effect and crosshair templates build the components the code expects: an impact
// effect finds its named systems, the target panel its nine parts.
#include "BuildPaths.h"
#include <gtest/gtest.h>
#include "support/SourceContent.h"

#include "engine/assets/Resources.h"
#include "engine/assets/Template.h"
#include "engine/core/Harness.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/RenderModule.h"
#include "engine/ui/Sprite.h"
#include "engine/uidraw/UIDraw.h"
#include "game/battle/effects/EffectComponents.h"
#include "game/battle/effects/Arrow.h"
#include "game/world/effects/BulletTrail.h"
#include "game/world/effects/HitEffects.h"
#include "game/battle/effects/ShotProjectiles.h"
#include "game/battle/effects/ShotTrails.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "game/battle/hud/AutoTargetCrosshair.h"
#include "game/battle/hud/TargetPanel.h"
#include "game/config/ConfigUpgradeWeapon.h"
#include "game/zombies/kinds/ZombiePoolManager.h"

namespace VIrizuzu {
namespace {

// Builds effect and crosshair templates from the source content and checks that the components and
// references the code relies on are present. The fixture registers component types before a test
// body runs; a test then turns a path into a live object through Make and inspects its components.
// Objects go into the harness world, so a test can step that world before it triggers an emission
// or sets sprites. Null checks before a dereference are fatal in the loops, so the first template
// that fails to build ends its test and later paths go unchecked.
class EffectContentTest : public testing::Test {
 protected:
  // Runs again for each test of the fixture, after content_ and harness exist, so the register
  // calls have to bear being repeated when the tests share a process.
  void SetUp() override {
    hm::RegisterRenderModule();
    hm::RegisterUiDrawModule();
    RegisterZombiePoolComponents();
    RegisterControlEffectComponents();
    hm::RegisterPhysicsComponents();
  }
  // Returns null when the template does not load, which lets a caller report the path instead of
  // crashing. Each call instantiates again, so two calls with one path give two separate objects
  // in the same world.
  hm::SceneObject* Make(const char* path) {
    const auto source = hm::Template::Load(path);
    return source ? source->Instantiate(harness.world()) : nullptr;
  }
  // Declared before harness, so it is constructed first and destroyed last: the world and its
  // objects go while the content is still there.
  hm::test::SourceContent content_;
  hm::Harness harness;
};

TEST_F(EffectContentTest, EveryImpactTemplateBurstsItsSystems) {
  for (const char* path : {"Effects/Eff_BulletHitWall", "Effects/Eff_BulletHitWall_01", "Effects/Eff_BulletHitWall_02",
                           "Effects/Eff_BulletHitWall_Far", "Effects/Eff_BulletHitWall_Metal_Far",
                           "Effects/Eff_BulletHitGround_01", "Effects/Eff_BulletHitShield", "Effects/Eff_BeShot_01",
                           "Effects/Eff_BossTrollAttack", "Effects/Eff_TrollHowl"}) {
    hm::SceneObject* root = Make(path);
    ASSERT_NE(root, nullptr) << path;
    auto* eff = root->GetComponent<ImpactEffect>();
    ASSERT_NE(eff, nullptr) << path;
    harness.Step();
    eff->Emit();
    // The count is a sum over the particle systems under the root, taken straight after Emit with
    // no step between, so a burst has to create its particles at once.
    int particles = 0;
    for (const auto* sys : root->GetComponentsInChildren<hm::ParticleSystem>()) particles += sys->particleCount();
    EXPECT_GT(particles, 0) << path;
  }
  // These templates only have to load and instantiate; no ImpactEffect is asked of them and
  // nothing is emitted.
  for (const char* path : {"Effects/Eff_FuelBlast", "Effects/Eff_FrostBurst", "Effects/Eff_Fireworks", "Effects/Eff_Bolt",
                           "Effects/Eff_BulletHitIron", "Effects/Eff_BulletHitGround_Far"}) {
    EXPECT_NE(Make(path), nullptr) << path;
  }
}

TEST_F(EffectContentTest, TheTargetPanelTemplateHasItsNinePartsAndTheMarkerItsSprite) {
  hm::SceneObject* root = Make("Prefab/UI/TargetPanel");
  ASSERT_NE(root, nullptr);
  auto* panel = root->GetComponent<TargetPanel>();
  ASSERT_NE(panel, nullptr);
  // A missing part does not stop the loop, so one run names the index of each absent part.
  for (int i = 0; i < TargetPanel::kParts; ++i) EXPECT_NE(panel->Part(static_cast<TargetPanel::Pos>(i)), nullptr) << i;
  harness.Step();
  UpgradeWeaponRecord gun;
  gun.spriteCenter = 3;
  gun.spriteUp = 4;
  gun.spriteUpRight = 5;
  gun.typeTarget = eTypeTarget::Nine;
  // The record gives sprites as numbers while the panel shows them by name: 3 in spriteCenter has
  // to come out as "Cross1" on the centre part.
  panel->SetTypeTarget(gun);
  EXPECT_EQ(panel->Center->spriteName(), "Cross1");
  EXPECT_TRUE(panel->UpRight->isValid());
  hm::SceneObject* marker = Make("Prefab/UI/AutoTargetCrosshair");
  ASSERT_NE(marker, nullptr);
  auto* lock = marker->GetComponent<AutoTargetCrosshair>();
  ASSERT_NE(lock, nullptr);
  ASSERT_TRUE(lock->crosshair);
  EXPECT_TRUE(lock->crosshair->GetComponent<hm::UISprite>()->isValid());
}

// The shots' pooled templates: the moving volumes touch zombies only as kinematic triggers, and the
// trails find the parts they drive.
TEST_F(EffectContentTest, ShotTemplatesCarryTheirPartsAndKinematicTriggers) {
  for (const char* path : {"Effects/EF_Flame", "Effects/EF_ShockWave", "Effects/EF_Arrow"}) {
    hm::SceneObject* root = Make(path);
    ASSERT_NE(root, nullptr) << path;
    const auto* collider = root->GetComponent<hm::Collider>();
    ASSERT_NE(collider, nullptr) << path;
    EXPECT_TRUE(collider->isTrigger()) << path;
    const auto* body = root->GetComponent<hm::Rigidbody>();
    ASSERT_NE(body, nullptr) << path;
    EXPECT_TRUE(body->isKinematic()) << path;
  }
  // The loop above has already built this path and the next with a fatal null check, so here only
  // the component type is in question.
  EXPECT_NE(Make("Effects/EF_Flame")->GetComponent<Flame>(), nullptr);
  EXPECT_NE(Make("Effects/EF_ShockWave")->GetComponent<ShockWave>(), nullptr);
  const Arrow* arrow = Make("Effects/EF_Arrow")->GetComponent<Arrow>();
  ASSERT_NE(arrow, nullptr);
  EXPECT_TRUE(arrow->trail && arrow->boxCollider);
  const ArrowInEnv* stuck = Make("Effects/Arrow")->GetComponent<ArrowInEnv>();
  ASSERT_NE(stuck, nullptr);
  EXPECT_TRUE(stuck->effects);
  const MyTrail* missile = Make("Effects/MyTrail")->GetComponent<MyTrail>();
  ASSERT_NE(missile, nullptr);
  EXPECT_TRUE(missile->child);
  // Sampled at 0.5 of the curve's input, where the value has to be 1.
  EXPECT_FLOAT_EQ(missile->curve.Evaluate(0.5f), 1.0f) << "the arc peaks half way";
  EXPECT_NE(Make("Effects/SmokeTrail")->GetComponent<SmokeTrail>(), nullptr);
  const Eff_BulletTrail* streak = Make("Effects/Eff_BulletTrail")->GetComponent<Eff_BulletTrail>();
  ASSERT_NE(streak, nullptr);
  EXPECT_TRUE(streak->trail);
}

}  // namespace
}  // namespace VIrizuzu
