// The generated walker content: the three walker templates load from the real content, show their
// level meshes through the model data, and the meshes sit on the skeleton in its rest pose.
#include "ZombieFixtures.h"

#include <algorithm>

#include "engine/anim/AnimModule.h"
#include "engine/anim/Animator.h"
#include "engine/anim/Skeleton.h"
#include "engine/assets/Template.h"
#include "engine/nav/Navigation.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/physics/Collider.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderModule.h"
#include "game/zombies/Victim.h"
#include "game/zombies/boss/ZombieSnake.h"
#include "game/zombies/special/ZombieVenom.h"
#include "game/zombies/FastCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/anim/ClipPlayer.h"
#include "game/shell/HSystem.h"
#include "game/zombies/MeshDynamicCutting.h"
#include "game/zombies/ZombieEquipment.h"
#include "game/zombies/ZombieComponents.h"
#include "game/zombies/ZombieModelData.h"
#include "game/zombies/ZombieServices.h"
#include "game/zombies/ZombieCrawlStateManager.h"
#include "game/zombies/ZombieWalk.h"
#include "game/zombies/kinds/ZombiePoolManager.h"
#include "support/LogCapture.h"

namespace VIrizuzu::test {
namespace {

// Runs the walker content through loading, spawning, cutting into variants, state changes and limb
// loss, with the game's services replaced by a stub that counts deaths and can pose as a low-end
// device. The fixture builds a scene with a pool and its manager; a test that spawns from the
// manager first calls LoadZombiePrefabs, then SpawnZombieType, then works on the returned copy.
// Detail levels come from the static HSystem::supportedLODs and end up in the ZombieModelData
// singleton. Both outlive a test, so tests that change the levels put them back at their end and
// the fixture resets the model data on both sides.
class AllWalkers : public ZombieServices {
 public:
  // Both counters only go up, so a test that kills one walker twice can tell one report from two.
  int reallyDead = 0;
  int kills = 0;
  // Read at each LowPerformance call, so a test must set it before the meshes whose material
  // depends on it are prepared.
  bool lowDevice = false;
  bool LowPerformance() const override { return lowDevice; }
  void ReallyDead(ZombieBase&) override { ++reallyDead; }
  void CountKill(ZombieModel) override { ++kills; }
  // Five for the three walker kinds the tests spawn, zero for any other: Homeless gives 5, Rocky
  // gives 0.
  int32_t MaxZombieSpawnInBattle(ZombieModel kind) const override {
    return kind == ZombieModel::Homeless || kind == ZombieModel::Machinist || kind == ZombieModel::Policeman ? 5 : 0;
  }
};

class ZombieContentTest : public ZombieScene {
 protected:
  // The base gets the source content directory, so templates, meshes and tables are the real ones
  // and a content change can fail these tests.
  ZombieContentTest() : ZombieScene(HM_SOURCE_CONTENT_DIR) {}
  // The order matters: the base set-up comes first, component types are registered before a
  // component is added or a template loaded, and the services and the named pool stand before the
  // manager that works with them gets its first step.
  void SetUp() override {
    ZombieScene::SetUp();
    hm::RegisterRenderModule();
    hm::RegisterAnimationModule();
    hm::RegisterPhysicsComponents();
    RegisterZombieComponents();
    services = std::make_shared<AllWalkers>();
    system->zombieServices = services;
    hm::PoolRegistry::Create(ZombiePoolManager::kPoolName);
    manager = harness.Create("ZombiePoolManager")->AddComponent<ZombiePoolManager>();
    harness.Step();
    ZombieModelData::instance().Init();
  }
  // The model data is a singleton that outlives the scene, so it is reset while the scene still
  // stands, before the base takes it down.
  void TearDown() override {
    ZombieModelData::instance().Init();
    ZombieScene::TearDown();
  }
  // Not owned here: the scene object made in SetUp holds the component, so the pointer is good
  // only until the scene is torn down.
  ZombiePoolManager* manager = nullptr;
  // The same object the system holds, which lets a test flip lowDevice or read the counters while
  // the game code uses it.
  std::shared_ptr<AllWalkers> services;
};

// The bursts the zombies leave when they go: each is a shipped effect (a missing one spawned nothing).
TEST_F(ZombieContentTest, TheDeathBurstsTheZombiesNameAreShipped) {
  // The paths are the classes' own constants, so the check follows them when an effect is changed
  // there.
  for (const char* path : {ZombieGiantSnakeHead::kDeathEffect, ZombieVenom::kBurstEffect}) {
    EXPECT_NE(hm::Template::Load(path), nullptr) << path;
  }
}

// A high-detail device shows the Hi and Med meshes, a low one the Lo mesh alone; the levels a device
// does not use are dropped from each copy, and each level's full model is kept hidden as the source
// of the variants: the full one and those lost most often are cut at once, once for all copies.
TEST_F(ZombieContentTest, WalkerTemplatesShowTheirLevelMeshesOnTheSkeleton) {
  const auto device = HSystem::supportedLODs;
  using L = ModelLOD;
  for (const std::vector<L>& levels : {std::vector<L>{L::Hi, L::Med}, std::vector<L>{L::Lo}}) {
    SCOPED_TRACE(levels.size() == 2 ? "high detail" : "low detail");
    // The levels are set before Init and InitKind, because InitKind works out a kind's available
    // levels from them; a later change would leave the old choice in place.
    HSystem::supportedLODs = levels;
    ZombieModelData::instance().Init();
    for (const ZombieModel kind : {ZombieModel::Homeless, ZombieModel::Machinist, ZombieModel::Policeman}) {
      ZombieModelData::instance().InitKind(kind);
    }
    // Copies from the pass before were prepared for other levels, so the pool is emptied and given
    // a step before the templates are loaded again.
    manager->ClearPool();
    harness.Step();
    manager->LoadZombiePrefabs(true);
    for (const ZombieModel kind : {ZombieModel::Homeless, ZombieModel::Machinist, ZombieModel::Policeman}) {
      SCOPED_TRACE(static_cast<int>(kind));
      EXPECT_EQ(levels, ZombieModelData::CheckAvailableLODs(kind)) << "every level folder exists";
      hm::Transform* zombie = manager->SpawnZombieType(kind, 1, {0, 0, 0}, false, 1.0f);
      // Spawned only for comparison: its variants must point to the very meshes of the first copy.
      hm::Transform* second = manager->SpawnZombieType(kind, 1, {2, 0, 0}, false, 1.0f);
      ASSERT_TRUE(zombie && second);
      auto* walker = zombie->sceneObject()->GetComponent<ZombieWalk>();
      ASSERT_TRUE(walker);
      EXPECT_TRUE(zombie->Find("Shadow"));
      EXPECT_TRUE(zombie->Find("Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1"));
      EXPECT_TRUE(zombie->sceneObject()->GetComponent<hm::CapsuleCollider>());

      // Fills skinnedMesh with one shown object for each level in use, so two on the high pass and
      // one on the low pass.
      ZombieModelData::instance().ActivateModel(kind, ModelStatus::Full, walker);
      ASSERT_EQ(levels.size(), walker->skinnedMesh.size());
      // Goes through all three levels, not just the supported ones: on the low pass Hi and Med
      // must be absent, under the plain name and the _Unused name alike.
      for (const L lod : {L::Hi, L::Med, L::Lo}) {
        const std::string full = ZombieModelData::GetMeshName(kind, lod, ModelStatus::Full);
        if (std::find(levels.begin(), levels.end(), lod) == levels.end()) {
          EXPECT_FALSE(zombie->Find(full)) << full << ": a level the device does not use is dropped";
          EXPECT_FALSE(zombie->Find(full + "_Unused")) << full;
          continue;
        }
        // Cutting renames the source model with this suffix, which frees the plain name for the
        // full variant that is shown.
        const hm::Transform* model = zombie->Find(full + "_Unused");
        ASSERT_TRUE(model) << full;
        EXPECT_FALSE(model->sceneObject()->activeSelf()) << "the full model is kept hidden";
        // Only Full has been activated so far, so finding these five shows they were cut ahead of
        // need. They must exist but stay hidden.
        for (const ModelStatus status : {ModelStatus::RightLeg, ModelStatus::LeftLeg, ModelStatus::RightHand,
                                         ModelStatus::LeftHand, ModelStatus::Head}) {
          const std::string name = ZombieModelData::GetMeshName(kind, lod, status);
          const hm::Transform* variant = zombie->Find(name);
          ASSERT_TRUE(variant) << name;
          EXPECT_FALSE(variant->sceneObject()->activeSelf()) << name;
          const hm::Transform* twin = second->Find(name);
          ASSERT_TRUE(twin) << name;
          // Compares pointers, not contents: a second cut with equal vertices would still fail, as
          // each copy would then hold its own mesh.
          EXPECT_EQ(variant->sceneObject()->GetComponent<hm::SkinnedMeshRenderer>()->sharedMesh(),
                    twin->sceneObject()->GetComponent<hm::SkinnedMeshRenderer>()->sharedMesh())
              << name << ": cut once for every copy";
        }
        // The variant without both legs is not among those cut ahead, and nothing has asked for it
        // yet.
        EXPECT_FALSE(zombie->Find(ZombieModelData::GetMeshName(kind, lod, ModelStatus::Legs)));
      }
      const std::size_t children = zombie->childCount();
      // A repeated activation must reuse the variant it finds; building it again would add a child
      // and change the count.
      ZombieModelData::instance().ActivateModel(kind, ModelStatus::Full, walker);
      EXPECT_EQ(children, zombie->childCount()) << "built once";

      // Starts at the largest value so that the first level passes. The check relies on
      // skinnedMesh running from the finer level to the coarser, Hi before Med.
      std::size_t previousVertices = SIZE_MAX;
      for (const auto& level : walker->skinnedMesh) {
        ASSERT_TRUE(level);
        EXPECT_TRUE(level->activeSelf());
        const auto* renderer = level->GetComponent<hm::SkinnedMeshRenderer>();
        ASSERT_TRUE(renderer);
        const auto mesh = renderer->sharedMesh();
        ASSERT_TRUE(mesh) << level->name();
        const hm::Transform* model = zombie->Find(level->name() + "_Unused");
        ASSERT_TRUE(model);
        const auto full = model->sceneObject()->GetComponent<hm::SkinnedMeshRenderer>()->sharedMesh();
        ASSERT_EQ(6, full->subMeshCount()) << "leg, body, arm, head, leg, arm";
        // GetTriangles returns vertex indices, three to a triangle, so this sums indices. The
        // comparison below holds because both sides count the same way.
        std::size_t triangles = 0;
        for (int sub = 0; sub < 6; ++sub) {
          EXPECT_FALSE(full->GetTriangles(sub).empty()) << "sub-mesh " << sub;
          triangles += full->GetTriangles(sub).size();
        }
        // The variant has its parts merged into sub-mesh 0, while the source keeps six, so the sum
        // over six must equal the one list.
        EXPECT_EQ(triangles, mesh->GetTriangles(0).size()) << "the full variant keeps every part";
        // One colour for each vertex, neither an empty list nor a partly filled one.
        EXPECT_EQ(mesh->vertexCount(), mesh->colors().size());
        EXPECT_LE(mesh->vertexCount(), previousVertices) << "lower levels carry less";
        previousVertices = mesh->vertexCount();
        const auto* skin = level->GetComponent<hm::SkinnedMesh>();
        ASSERT_TRUE(skin);
        ASSERT_FALSE(skin->bones().empty());
        for (const auto& bone : skin->bones()) EXPECT_TRUE(bone) << "every bone reference resolves";

        // At rest every bone matrix is the identity, so the skinned mesh is the authored one.
        hm::Mesh baked;
        renderer->BakeMesh(baked);
        // Must hold before the loop, which uses one index for both vertex lists.
        ASSERT_EQ(mesh->vertexCount(), baked.vertexCount());
        for (std::size_t i = 0; i < baked.vertexCount(); ++i) {
          ASSERT_LT(hm::Vector3::Distance(mesh->vertices()[i], baked.vertices()[i]), 1e-4f) << "vertex " << i;
        }
      }
    }
  }
  // The setting is static, so the value saved at the top goes back for the tests that run later in
  // the same process.
  HSystem::supportedLODs = device;
}

// A low-end device draws the cut variants with the phones' plain shader; others keep the model's.
TEST_F(ZombieContentTest, ALowDeviceDrawsTheVariantsWithThePlainShader) {
  const hm::Shader* plain = hm::Shader::Find(MeshDynamicCutting::kLowDeviceShader);
  ASSERT_TRUE(plain);
  const auto device = HSystem::supportedLODs;
  HSystem::supportedLODs = {ModelLOD::Hi, ModelLOD::Med};
  for (const bool low : {false, true}) {
    SCOPED_TRACE(low ? "low device" : "high device");
    // Set before the templates are loaded, since the material is settled when the variants are
    // made; each pass then clears the pool and loads again to get fresh ones.
    services->lowDevice = low;
    ZombieModelData::instance().Init();
    ZombieModelData::instance().InitKind(ZombieModel::Homeless);
    manager->ClearPool();
    harness.Step();
    manager->LoadZombiePrefabs(true);
    hm::Transform* zombie = manager->SpawnZombieType(ZombieModel::Homeless, 1, {0, 0, 0}, false, 1.0f);
    ASSERT_TRUE(zombie);
    auto* walker = zombie->sceneObject()->GetComponent<ZombieWalk>();
    ASSERT_TRUE(walker);
    ZombieModelData::instance().ActivateModel(ZombieModel::Homeless, ModelStatus::Full, walker);
    // A head variant is looked at although Full is the one activated: the shader choice must reach
    // hidden variants too.
    const std::string name = ZombieModelData::GetMeshName(ZombieModel::Homeless, ModelLOD::Hi, ModelStatus::Head);
    const hm::Transform* variant = zombie->Find(name);
    ASSERT_TRUE(variant) << name;
    const hm::Transform* full = zombie->Find(
        ZombieModelData::GetMeshName(ZombieModel::Homeless, ModelLOD::Hi, ModelStatus::Full) + "_Unused");
    ASSERT_TRUE(full);
    const auto* renderer = variant->sceneObject()->GetComponent<hm::SkinnedMeshRenderer>();
    const auto* source = full->sceneObject()->GetComponent<hm::SkinnedMeshRenderer>();
    // A missing renderer becomes a null material here, so the assert below reports it instead of
    // the test crashing.
    const auto material = renderer ? renderer->sharedMaterial() : nullptr;
    ASSERT_TRUE(material && source);
    // Shaders are compared by address, so it must be the same shader object, not one with equal
    // settings.
    EXPECT_EQ(&material->shader(), low ? plain : &source->sharedMaterial()->shader());
    // The switch goes on the variant's own copy, never on the model's shared material.
    EXPECT_EQ(low, material != source->sharedMaterial());
  }
  HSystem::supportedLODs = device;
}

// A level model that cannot be cut (here the walker's high model without its mesh) is prepared as it
// stands: hidden until the model data shows it, and on a low-end device drawn with the plain shader
// on its own copy of the material.
TEST_F(ZombieContentTest, ALowDeviceDrawsAModelThatDoesNotCutWithThePlainShader) {
  const hm::Shader* plain = hm::Shader::Find(MeshDynamicCutting::kLowDeviceShader);
  ASSERT_TRUE(plain);
  const auto device = HSystem::supportedLODs;
  HSystem::supportedLODs = {ModelLOD::Hi, ModelLOD::Med};
  // The template is read as plain JSON so that it can be altered in memory; the shipped file is
  // not written to.
  std::ifstream in(std::filesystem::path(HM_SOURCE_CONTENT_DIR) / "Prefab" / "Zombie" / "MaleZombieHigh_NoAnimator.json");
  nlohmann::json walker = nlohmann::json::parse(in);
  const std::string high = ZombieModelData::GetMeshName(ZombieModel::Homeless, ModelLOD::Hi, ModelStatus::Full);
  for (auto& child : walker["children"]) {
    // Only the Homeless high model loses its mesh; the other children keep theirs and can still be
    // cut.
    if (child["name"] != high) continue;
    for (auto& component : child["components"]) {
      if (component["type"] == "SkinnedMesh") component.erase("mesh");
    }
  }
  // The altered template gets a path of its own, which keeps it apart from the shipped walker.
  // Both passes instantiate this one asset.
  const auto asset = hm::Template::FromJson(walker, "Prefab/Zombie/UncutWalker");
  for (const bool low : {false, true}) {
    SCOPED_TRACE(low ? "low device" : "high device");
    services->lowDevice = low;
    ZombieModelData::instance().Init();
    hm::SceneObject* object = asset->Instantiate(harness.world());
    ASSERT_TRUE(object);
    object->SetActive(false);  // as the pool keeps its templates
    auto* zombie = object->GetComponent<ZombieWalk>();
    ASSERT_TRUE(zombie);
    hm::Transform* model = object->transform()->Find(high);
    ASSERT_TRUE(model);
    auto* renderer = model->sceneObject()->GetComponent<hm::SkinnedMeshRenderer>();
    ASSERT_TRUE(renderer);
    // A model drawn with the lit shader, so that the switch shows.
    const auto lit = std::make_shared<hm::Material>(hm::Shader::Find("Lit/Diffuse"));
    renderer->SetSharedMaterial(lit);
    // Called by hand because this copy does not come through the pool manager. The device flag and
    // the lit material must be in place before it runs.
    zombie->InitMeshes();
    // The same transform must still answer to the plain name; a model that was cut would have been
    // renamed with _Unused.
    EXPECT_EQ(object->transform()->Find(high), model) << "kept under its own name: it cut nothing";
    EXPECT_FALSE(model->sceneObject()->activeSelf());
    ASSERT_TRUE(renderer->sharedMaterial());
    EXPECT_EQ(&renderer->sharedMaterial()->shader(), low ? plain : &lit->shader());
    EXPECT_EQ(&lit->shader(), hm::Shader::Find("Lit/Diffuse")) << "the switch goes on the model's own copy";
    // The step lets the removal finish before the next pass instantiates its copy.
    harness.world().Destroy(object);
    harness.Step();
  }
  HSystem::supportedLODs = device;
}

// Rocky and the giant snake keep the one default level whatever the device supports.
TEST_F(ZombieContentTest, RockyAndTheSnakeKeepTheDefaultLevelAlone) {
  const auto device = HSystem::supportedLODs;
  HSystem::supportedLODs = {ModelLOD::Hi, ModelLOD::Med};
  ZombieModelData& models = ZombieModelData::instance();
  // Homeless is the control: it must pick up Med, which shows that the two kinds keep the default
  // by rule and not because the setting had no effect.
  for (const ZombieModel kind : {ZombieModel::Rocky, ZombieModel::GiantSnake, ZombieModel::Homeless}) models.InitKind(kind);
  EXPECT_EQ(ZombieModelData::defaultLODs, models.availableLODs[ZombieModel::Rocky]);
  EXPECT_EQ(ZombieModelData::defaultLODs, models.availableLODs[ZombieModel::GiantSnake]);
  EXPECT_TRUE(models.SupportLOD(ZombieModel::Homeless, ModelLOD::Med)) << "its folders exist";
  HSystem::supportedLODs = device;
}

// Guards the sub-mesh order the cutting depends on, by checking where each part lies in the mesh's
// own space.
TEST_F(ZombieContentTest, TheHighMeshesPutTheHeadOnTopAndTheRightArmOnPlusX) {
  const auto mesh = hm::Mesh::Load("Zombies/ZombieAsset/Policeman/Z_M_04_Cutoff_0000_H");
  ASSERT_TRUE(mesh);
  // Finds the lowest and highest value of one sub-mesh along an axis. It follows the triangle
  // indices, so vertices of other parts do not count, and a vertex shared by triangles is just
  // visited again. Heights of 1.5, 1.9 and 1.7 give {1.5, 1.9}; a sub-mesh without triangles
  // leaves {1e9, -1e9}.
  auto extent = [&](int submesh, auto axis) {
    float low = 1e9f, high = -1e9f;
    for (const std::uint32_t i : mesh->GetTriangles(submesh)) {
      low = std::min(low, axis(mesh->vertices()[i]));
      high = std::max(high, axis(mesh->vertices()[i]));
    }
    return std::pair{low, high};
  };
  const auto y = [](const hm::Vector3& v) { return v.y; };
  const auto x = [](const hm::Vector3& v) { return v.x; };
  // Compares lowest points only, so the head may overlap the top of the body at the neck.
  EXPECT_GT(extent(3, y).first, extent(1, y).first) << "head above the body";
  EXPECT_GT(extent(3, y).second, 1.8f) << "the cap tops a walker of some 1.8 m";
  EXPECT_LT(extent(0, y).first, 0.05f) << "the legs reach the ground";
  EXPECT_GT(extent(2, x).first, 0.1f) << "right arm on +x";
  EXPECT_LT(extent(5, x).second, -0.1f) << "left arm on -x";
  // The small negative bound lets the leg reach slightly past the centre line, where the two legs
  // meet.
  EXPECT_GT(extent(0, x).first, -0.01f) << "right leg on +x";
}

// The walker's own manager on the shipped tables: every request lands in a state it knows by name,
// and a death reaches the battle once.
TEST_F(ZombieContentTest, AWalkerOnTheShippedTablesEntersNamedStatesAndDiesOnce) {
  // The four tables are loaded before the walker is spawned, so they are there when its state
  // manager starts to look states up.
  loader().LoadAllVariables();
  loader().LoadAllAnimation();
  loader().LoadAllStates();
  loader().LoadAllTransitions();
  hm::NavSceneSource yard;
  // Read as centre and full size, the box has its top at y 0, the height at which the walker is
  // spawned.
  yard.ground.AddBox({0, -0.5f, 0}, {12, 1, 24});
  ASSERT_TRUE(hm::NavHost::For(harness.world()).LoadMeshes("yard", yard));
  manager->LoadZombiePrefabs(true);
  hm::Transform* zombie = manager->SpawnZombieType(ZombieModel::Homeless, 1, {0, 0, 0}, true, 1.0f);
  ASSERT_TRUE(zombie);
  auto* walker = zombie->sceneObject()->GetComponent<ZombieWalk>();
  walker->StartAction(AppearanceType::Normal, {0, 0, 0}, 180.0f);
  // The appearance needs some steps to run through, so the flag and the managers are checked after
  // these and not straight after StartAction.
  harness.Step(10);
  ASSERT_TRUE(walker->isStartedAction);
  ZombieStateManager* states = walker->stateManager();
  ASSERT_TRUE(states);
  ASSERT_TRUE(walker->animManager);
  // Looks the name up afresh on each call and gives an empty string while no animation is current,
  // so a test on it fails without touching a null pointer.
  const auto name = [&] { return states->currentAnimationInfo ? states->currentAnimationInfo->stateName : ""; };
  // Steps until the state's name passes `test` (at most `seconds`); the name then.
  const auto reach = [&](auto test, float seconds) {
    // Tests before each step, so a state already reached costs none. At 60 steps a second, 0.5
    // seconds allows at most 30. On running out it still returns the name, which then shows in the
    // failure.
    for (int i = 0; i < static_cast<int>(seconds * 60.0f) && !test(name()); ++i) harness.Step(1, 1.0f / 60);
    return name();
  };
  // The returned test keeps a view, not a copy, of the text, so the argument must outlive it;
  // string literals do.
  const auto is = [](std::string_view wanted) { return [wanted](const std::string& n) { return n == wanted; }; };
  const auto starts = [](std::string_view wanted) { return [wanted](const std::string& n) { return n.starts_with(wanted); }; };
  EXPECT_TRUE(reach(starts("Move.MoveWalk"), 1.0f).starts_with("Move.MoveWalk")) << "a slow walker walks";
  states->Attack(AnimAttackType::Head);
  EXPECT_EQ(reach(is("Attack.Head"), 0.5f), "Attack.Head");
  EXPECT_EQ(reach(is("Normal.Idle"), 1.5f), "Normal.Idle") << "back when the blow ends";
  // The first nine characters are exactly "Move.Move", so any variant such as "Move.MoveWalk" is
  // accepted.
  EXPECT_EQ(reach(starts("Move.Move"), 3.0f).substr(0, 9), "Move.Move") << "then walks on";
  states->BeHit(ZombiePart::LeftArmBelow, AnimSkill::None, false);
  EXPECT_EQ(reach(is("BeHit.LeftArmBelow"), 0.5f), "BeHit.LeftArmBelow");
  // Only waits for the walker to move again, so that the death starts from moving and not from the
  // hit.
  reach(starts("Move.Move"), 3.0f);
  walker->Dead(ZombiePart::Head, AnimSkill::None, AnimStrength::Normal);
  EXPECT_TRUE(reach(starts("Dead.Head"), 0.5f).starts_with("Dead.Head")) << name();
  EXPECT_EQ(walker->livingState, ZombieLivingState::ZOMBIE_DYING);
  // A second blow to a walker already dying. The half second of steps after it gives a repeated
  // report time to show in the counters.
  walker->Dead(ZombiePart::Head, AnimSkill::None, AnimStrength::Normal);
  harness.Step(30, 1.0f / 60);
  EXPECT_EQ(services->reallyDead, 1);
  EXPECT_EQ(services->kills, 1);
}

// A walker that loses a leg changes to the crawler's manager on the crawl set and crawls slowed.
TEST_F(ZombieContentTest, AWalkerThatLosesALegCrawls) {
  loader().LoadAllVariables();
  loader().LoadAllAnimation();
  loader().LoadAllStates();
  loader().LoadAllTransitions();
  hm::NavSceneSource yard;
  yard.ground.AddBox({0, -0.5f, 0}, {12, 1, 24});
  ASSERT_TRUE(hm::NavHost::For(harness.world()).LoadMeshes("yard", yard));
  manager->LoadZombiePrefabs(true);
  hm::Transform* zombie = manager->SpawnZombieType(ZombieModel::Homeless, 1, {0, 0, 0}, true, 1.0f);
  ASSERT_TRUE(zombie);
  auto* walker = zombie->sceneObject()->GetComponent<ZombieWalk>();
  walker->StartAction(AppearanceType::Normal, {0, 0, 0}, 180.0f);
  harness.Step(10);
  ASSERT_TRUE(walker->stateManager());
  // The leg's health is emptied by hand and the hit follows, which together stand in for the blow
  // that takes the leg off.
  walker->curLLegHP = 0;
  walker->stateManager()->BeHit(ZombiePart::LeftLegUpper, AnimSkill::None, true);
  // The manager is swapped some steps after the hit, so it is fetched anew each time round, for at
  // most 240 steps or four seconds.
  for (int i = 0; i < 240 && !dynamic_cast<ZombieCrawlStateManager*>(walker->stateManager()); ++i) {
    harness.Step(1, 1.0f / 60);
  }
  // Fetched after the swap; a pointer taken before it would be the walking manager's, not the
  // crawler's.
  ZombieStateManager* crawl = walker->stateManager();
  ASSERT_TRUE(dynamic_cast<ZombieCrawlStateManager*>(crawl));
  // The lost leg's model is cut from the full one and shown in its place.
  ZombieModelData::instance().InitZombieModel(ZombieModel::Homeless);
  ZombieModelData::instance().ActivateModel(ZombieModel::Homeless, ModelStatus::LeftLeg, walker);
  ASSERT_FALSE(walker->skinnedMesh.empty());
  EXPECT_EQ(walker->skinnedMesh.front()->name(), "ZM_Cutoff_0002_H");
  EXPECT_TRUE(walker->skinnedMesh.front()->activeSelf());
  EXPECT_EQ(crawl->currentStateManager, StateManagerID::Crawl);
  crawl->Move();
  harness.Step(30, 1.0f / 60);
  ASSERT_TRUE(crawl->currentAnimationInfo);
  EXPECT_TRUE(crawl->currentAnimationInfo->stateName.starts_with("Crawl.")) << crawl->currentAnimationInfo->stateName;
  crawl->BeHit(ZombiePart::RightArmBelow, AnimSkill::None, false);
  // Just three steps, a twentieth of a second, so that the name is read while the hit is still
  // playing.
  harness.Step(3, 1.0f / 60);
  EXPECT_EQ(crawl->currentAnimationInfo->stateName, "BeHitCrawl.RightArmBelow");
}

// The walkers wear their rows' hat and shield from the shipped templates, and a lost limb flies off
// as its kind's loose piece, posed like the zombie, on the loose parts' layer.
TEST_F(ZombieContentTest, WalkersWearTheirRowsPiecesAndLoseLimbsAsLoosePiecesPosedLikeThem) {
  manager->LoadZombiePrefabs(true);
  // Spawns a zombie and drives its staged set-up by hand, up to ten UpdateInit calls, with no
  // world steps in between. Gives null if nothing was spawned or it has no ZombieBase, which
  // callers must check.
  const auto spawn = [&](ZombieModel kind, int32_t row) {
    hm::Transform* t = manager->SpawnZombieType(kind, row, {0, 0, 0}, true, 1.0f);
    EXPECT_TRUE(t);
    auto* zombie = t ? t->sceneObject()->GetComponent<ZombieBase>() : nullptr;
    for (int i = 0; zombie && i < 10 && zombie->initZombieState != InitState::INIT_END; ++i) zombie->UpdateInit();
    return zombie;
  };
  ZombieBase* hatted = spawn(ZombieModel::Homeless, 5);
  ASSERT_TRUE(hatted && hatted->zombieEquipment);
  EXPECT_TRUE(hatted->zombieEquipment->hasHat);
  // The hat must hang under the head bone, so that it moves with the head.
  EXPECT_EQ(hatted->zombieEquipment->HatObject->transform()->parent()->sceneObject()->name(), "Bip001 Head");
  ZombieBase* shielded = spawn(ZombieModel::Homeless, 6);
  ASSERT_TRUE(shielded && shielded->zombieEquipment);
  EXPECT_TRUE(shielded->zombieEquipment->hasShield);
  EXPECT_FALSE(shielded->zombieEquipment->ShieldObject->GetComponentsInChildren<FastCollider>(true).empty());
  const hm::ClipPlayer* shieldClips = shielded->zombieEquipment->ShieldEquip->animation();
  ASSERT_TRUE(shieldClips);
  for (const ShieldAnimation anim : {ShieldAnimation::AnimIdle, ShieldAnimation::AnimMove, ShieldAnimation::AnimAttack,
                                     ShieldAnimation::AnimBehit}) {
    EXPECT_TRUE(shieldClips->GetState(ShieldEquipment::ClipName(anim))) << ShieldEquipment::ClipName(anim);
  }

  // Each case names a zombie and the part it loses. The piece depends on kind and side: a right
  // forearm on Homeless drops "Zombie_0001_HandR_Mesh_01", an upper left arm on Policeman
  // "Zombie_0002_HandL_Mesh_01". A shield drops no loose piece.
  const struct {
    ZombieModel kind;
    int32_t row;
    ZombiePart part;
    const char* piece;  // empty: nothing drops
  } cases[] = {{ZombieModel::Homeless, 1, ZombiePart::RightArmBelow, "Zombie_0001_HandR_Mesh_01"},
               {ZombieModel::Homeless, 1, ZombiePart::Head, "Zombie_0001_Head_Mesh_01"},
               {ZombieModel::Machinist, 7, ZombiePart::LeftLegUpper, "Zombie_0002_LegL_Mesh_01"},
               {ZombieModel::Policeman, 8, ZombiePart::LeftArmUpper, "Zombie_0002_HandL_Mesh_01"},
               {ZombieModel::Homeless, 1, ZombiePart::Shield, ""}};
  for (const auto& c : cases) {
    // Pieces of the case before are removed at once, as no step runs between cases and the count
    // below must see this case's piece alone.
    for (DropPart* old : harness.world().FindObjectsOfType<DropPart>(true)) harness.world().DestroyImmediate(old->sceneObject());
    ZombieBase* zombie = spawn(c.kind, c.row);
    ASSERT_TRUE(zombie);
    // Moved away from the spawn point, so that the position check fails for a piece left at the
    // origin.
    zombie->transform()->SetPosition({1, 0, 2});
    hm::Transform* forearm = zombie->transform()->Find("Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Spine2/"
                                                       "Bip001 Neck/Bip001 R Clavicle/Bip001 R UpperArm/Bip001 R Forearm");
    // Bent 40 degrees about z, away from the rest pose; otherwise a piece that never copied the
    // zombie's pose could pass.
    if (forearm) forearm->SetLocalRotation(hm::Quaternion::Euler(0, 0, 40));
    zombie->DropPart(c.part, {0, 0, 1});
    const auto pieces = harness.world().FindObjectsOfType<DropPart>(true);
    if (std::string(c.piece).empty()) {
      EXPECT_TRUE(pieces.empty());
      continue;
    }
    ASSERT_EQ(pieces.size(), 1u) << c.piece;
    hm::SceneObject* piece = pieces.front()->sceneObject();
    EXPECT_EQ(piece->name(), c.piece);
    EXPECT_EQ(piece->layer(), 17);
    EXPECT_TRUE(piece->GetComponent<hm::Rigidbody>());
    EXPECT_EQ(piece->transform()->position(), (hm::Vector3{1, 0, 2}));
    ASSERT_TRUE(pieces.front()->meshRender && pieces.front()->meshRender->sharedMesh());
    EXPECT_GT(pieces.front()->meshRender->sharedMesh()->triangles().size(), 0u);
    if (forearm) {
      // The whole bone path is looked up whichever part was lost, so a head or leg piece must
      // carry the forearm bone and its bend as well.
      const hm::Transform* posed = piece->transform()->Find(
          "Bip001/Bip001 Pelvis/Bip001 Spine/Bip001 Spine1/Bip001 Spine2/Bip001 Neck/Bip001 R Clavicle/"
          "Bip001 R UpperArm/Bip001 R Forearm");
      ASSERT_TRUE(posed);
      EXPECT_EQ(posed->localRotation(), forearm->localRotation()) << "posed like the zombie";
    }
  }
}

// Takes each victim through idle, scared, hurt and back to idle, with enough steps after each
// trigger for the change to come through.
TEST_F(ZombieContentTest, VictimsShowTheirMeshAndAnswerTheirTriggers) {
  // Set up before the first template is loaded, so the check at the end covers errors from loading
  // as well as from playing, for both victims.
  hm::test::LogCapture log;
  for (const char* path : {"Prefab/Victim/Medic", "Prefab/Victim/Engineer"}) {
    SCOPED_TRACE(path);
    const auto tmpl = hm::Template::Load(path);
    ASSERT_TRUE(tmpl);
    hm::SceneObject* victim = tmpl->Instantiate(harness.world());
    ASSERT_TRUE(victim->GetComponent<Victim>());
    auto* animator = victim->GetComponent<hm::Animator>();
    ASSERT_TRUE(animator);
    const auto renderers = victim->GetComponentsInChildren<hm::SkinnedMeshRenderer>();
    ASSERT_EQ(renderers.size(), 1u);
    EXPECT_TRUE(renderers.front()->sceneObject()->activeInHierarchy());
    harness.Step(2);
    EXPECT_TRUE(animator->IsInState("Idle"));
    animator->SetTrigger("ZombieComing");
    harness.Step(20);
    EXPECT_TRUE(animator->IsInState("Scared"));
    animator->SetTrigger("Hurt");
    // Few enough steps that the flinch is still playing; the 60 that follow outlast it, and the
    // victim must then be idle, not scared again.
    harness.Step(12);
    EXPECT_TRUE(animator->IsInState("Hurt"));
    harness.Step(60);
    EXPECT_TRUE(animator->IsInState("Idle")) << "back once the flinch is over";
  }
  EXPECT_EQ(log.Errors(), 0);
}

}  // namespace
}  // namespace VIrizuzu::test
