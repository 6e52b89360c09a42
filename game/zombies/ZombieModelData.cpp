/*
 * Picks the meshes a zombie shows for its kind, its missing limbs and the device's levels of
 * detail. InitKind must first record a kind's levels in availableLODs; ActivateModel and LoadModel
 * read that record and change nothing for an unrecorded kind. Both look for children directly
 * under the zombie by the name GetMeshName builds. ActivateModel switches the zombie's own
 * children on and can have a lacking variant cut, while LoadModel shows pool copies. Both end in
 * ShowMeshes, which refills skinnedMesh and sets up the level-of-detail group.
 */
#include "game/zombies/ZombieModelData.h"

#include <algorithm>
#include <cstdio>
#include <unordered_map>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/pool/ObjectPool.h"
#include "engine/render/LODGroup.h"
#include "engine/render/MeshRenderer.h"
#include "game/shell/HSystem.h"
#include "game/zombies/MeshDynamicCutting.h"
#include "game/zombies/ZombieBase.h"

namespace VIrizuzu {
namespace {

struct KindModel {
  ZombieModel kind;
  const char* prefix;
  const char* folder;  // the Hi folder; the others add "_M" and "_L"
  bool levels;         // whether Med and Lo folders exist at all
};

// A kind without a row gets empty names and so only the default level. CrawlCeiling and Desmodus
// share a mesh prefix but not a folder, so a prefix alone does not tell the kind.
constexpr KindModel kModels[] = {
    {ZombieModel::Homeless, "ZM_Cutoff", "Homeless", true},
    {ZombieModel::CrawlCeiling, "Zombie_0006_Mesh", "Spider", true},
    {ZombieModel::Rocky, "Z_Boss", "Rocky", true},
    {ZombieModel::Dog, "Z_Dog00_00_Idle", "Dog", true},
    {ZombieModel::Machinist, "ZM002_Cutoff", "Machinist", true},
    {ZombieModel::Desmodus, "Zombie_0006_Mesh", "Desmodus", true},
    {ZombieModel::Venom, "ZM003_Cutoff", "FatDaddy", true},
    {ZombieModel::Policeman, "Z_M_04_Cutoff", "Policeman", true},
    {ZombieModel::Boomer, "Z_Bombmer", "Boomer", true},
    {ZombieModel::Troll, "Z_Troll", "Troll", true},
    {ZombieModel::Toad, "Z_Toad", "Toad", true},
    {ZombieModel::Butcher, "Z_Butcher", "Butcher", false},
    {ZombieModel::Scientist, "Z_Scientist", "Scientist", true},
    {ZombieModel::Chief, "z_chief", "Chief", false},
    {ZombieModel::Queen, "z_queen", "Queen", false},
    {ZombieModel::GiantSnake, "z_snake", "GiantSnake", false},
    {ZombieModel::Singer, "z_singer", "Singer", false},
    {ZombieModel::Sailor, "z_sailor", "Sailor", false},
};

const KindModel* ModelOf(ZombieModel kind) {
  const auto it = std::find_if(std::begin(kModels), std::end(kModels), [&](const auto& m) { return m.kind == kind; });
  return it == std::end(kModels) ? nullptr : &*it;
}

hm::Transform* DirectChild(const hm::Transform& root, const std::string& name) {
  for (hm::Transform* child : root.children()) {
    if (child->sceneObject()->name() == name) return child;
  }
  return nullptr;
}

}  // namespace

ZombieModelData& ZombieModelData::instance() {
  static ZombieModelData data;
  return data;
}

std::string ZombieModelData::Prefix(ZombieModel zombieModel) {
  const KindModel* model = ModelOf(zombieModel);
  return model ? model->prefix : "";
}

// Dog at Med gives "Dog_M". Butcher has no level folders, so Med and Lo give an empty name, which
// CheckAvailableLODs takes for a missing folder.
std::string ZombieModelData::FolderName(ZombieModel zombieModel, ModelLOD lod) {
  const KindModel* model = ModelOf(zombieModel);
  if (!model) return "";
  switch (lod) {
    case ModelLOD::Hi: return model->folder;
    case ModelLOD::Med: return model->levels ? std::string(model->folder) + "_M" : "";
    case ModelLOD::Lo: return model->levels ? std::string(model->folder) + "_L" : "";
  }
  return "";
}

// Homeless at Hi with a status of value 3 gives "ZM_Cutoff_0003_H". The mesh children must carry
// exactly this form, since DirectChild compares whole names. The level is used as an index, so
// ModelLOD must follow the order of ZOMBIE_QUALITY from 0.
std::string ZombieModelData::GetMeshName(ZombieModel zombieModel, ModelLOD lod, ModelStatus modelStatus) {
  char digits[16];
  std::snprintf(digits, sizeof digits, "%04d", static_cast<int>(modelStatus));
  return Prefix(zombieModel) + "_" + digits + "_" + ZOMBIE_QUALITY[static_cast<std::size_t>(lod)];
}

const std::vector<ModelLOD>& ZombieModelData::SupportedLODs() {
  return HSystem::supportedLODs.empty() ? defaultLODs : HSystem::supportedLODs;
}

// All or nothing: with three levels supported, one lacking folder drops the kind to Hi alone, even
// if the other two exist.
std::vector<ModelLOD> ZombieModelData::CheckAvailableLODs(ZombieModel zombieModel) {
  const std::vector<ModelLOD>& supportedLODs = SupportedLODs();
  for (const ModelLOD lod : supportedLODs) {
    const std::string folder = FolderName(zombieModel, lod);
    // The probe goes through the resources' path check; an empty folder name is no folder.
    if (folder.empty() || !hm::Resources::FolderExists(kAssetFolder + folder)) return defaultLODs;
  }
  return supportedLODs;
}

// The first record stands until Init clears the map. A call made before HSystem::supportedLODs is
// filled records the default, and a later call does not raise it.
void ZombieModelData::InitZombieModel(ZombieModel zombieModel) {
  hm::LogInfo("InitZombieModel " + std::to_string(static_cast<int>(zombieModel)));
  if (!availableLODs.contains(zombieModel)) availableLODs[zombieModel] = CheckAvailableLODs(zombieModel);
}

void ZombieModelData::InitDefaultOnly(ZombieModel zombieModel) {
  if (!availableLODs.contains(zombieModel)) availableLODs[zombieModel] = defaultLODs;
}

// Rocky's row in kModels allows level folders, but the kind is sent past the folder probe here, so
// that flag does not affect its record.
void ZombieModelData::InitKind(ZombieModel zombieModel) {
  if (zombieModel == ZombieModel::Rocky || zombieModel == ZombieModel::GiantSnake) {
    InitDefaultOnly(zombieModel);
  } else {
    InitZombieModel(zombieModel);
  }
}

bool ZombieModelData::SupportLOD(ZombieModel zombieModel, ModelLOD lod) const {
  const auto it = availableLODs.find(zombieModel);
  return it != availableLODs.end() && std::find(it->second.begin(), it->second.end(), lod) != it->second.end();
}

namespace {

// The zombie's meshes become `shown` (one per recorded level, finest first) under a level-of-detail
// group when there are two or more; none shown leaves the zombie as it is.
void ShowMeshes(ZombieBase& zombie, const std::vector<hm::Transform*>& shown) {
  if (shown.empty()) return;
  std::vector<hm::LOD> lods;
  for (std::size_t i = 0; i < shown.size(); ++i) {
    hm::Transform* child = shown[i];
    child->SetLocalPosition({});
    child->sceneObject()->SetActive(true);
    zombie.skinnedMesh.emplace_back(child->sceneObject());
    hm::LOD lod;
    // Heights go by place in the list, not by level: with Hi, Med and Lo recorded but Med not
    // found, Lo comes second.
    lod.screenRelativeTransitionHeight = ZombieModelData::LOD_SIZE[std::min(i, ZombieModelData::LOD_SIZE.size() - 1)];
    if (auto* renderer = child->sceneObject()->GetComponent<hm::SkinnedMeshRenderer>()) lod.renderers.push_back(renderer);
    lods.push_back(std::move(lod));
  }
  // The last mesh must reach down to zero, so that no screen size falls below it. Two meshes thus
  // get 0.18 and 0, three get 0.18, 0.15 and 0.
  lods.back().screenRelativeTransitionHeight = ZombieModelData::LOD_SIZE.back();
  auto* group = zombie.sceneObject()->GetComponent<hm::LODGroup>();
  if (lods.size() >= 2) {
    if (!group) group = zombie.sceneObject()->AddComponent<hm::LODGroup>();
    group->SetLODs(lods);
    group->RecalculateBounds();
  } else if (group) {
    // A group left from an earlier variant would still refer to that variant's renderers, so a
    // single mesh goes without one.
    hm::World::Current()->DestroyImmediate(group);
  }
}

}  // namespace

// The pointer leads into availableLODs. Recording other kinds leaves it valid, since std::map does
// not move its entries, but Init ends its life.
const std::vector<ModelLOD>* ZombieModelData::RecordedLODs(ZombieModel zombieModel) const {
  const auto it = availableLODs.find(zombieModel);
  if (it != availableLODs.end()) return &it->second;
  hm::LogError("Zombie kind " + std::to_string(static_cast<int>(zombieModel)) + " has no recorded levels of detail");
  return nullptr;
}

void ZombieModelData::ActivateModel(ZombieModel zombieModel, ModelStatus modelStatus, ZombieBase* zombie) {
  if (!zombie) return;
  const std::vector<ModelLOD>* levels = RecordedLODs(zombieModel);
  if (!levels) return;
  // The old meshes stay as children, only switched off, so a later call can find them by name and
  // show them again.
  for (const auto& mesh : zombie->skinnedMesh) {
    if (mesh) mesh->SetActive(false);
  }
  zombie->skinnedMesh.clear();
  std::vector<hm::Transform*> shown;
  for (const ModelLOD lod : *levels) {
    // A missing-limb variant is cut from the full model the first time it is needed.
    hm::Transform* child = DirectChild(*zombie->transform(), GetMeshName(zombieModel, lod, modelStatus));
    if (!child) {
      child = MeshDynamicCutting::GenerateMissingMesh(*zombie, GetMeshName(zombieModel, lod, ModelStatus::Full),
                                                      modelStatus);
    }
    if (child) shown.push_back(child);
  }
  ShowMeshes(*zombie, shown);
}

void ZombieModelData::LoadModel(ZombieModel zombieModel, ModelStatus modelStatus, ZombieBase* zombie) {
  HSystem* sys = HSystem::instance();
  if (!zombie || !sys) return;
  const std::vector<ModelLOD>* levels = RecordedLODs(zombieModel);
  if (!levels) return;
  std::vector<hm::Transform*> found;
  for (const ModelLOD lod : *levels) {
    if (hm::Transform* child = DirectChild(*zombie->transform(), GetMeshName(zombieModel, lod, modelStatus))) {
      found.push_back(child);
    }
  }
  // Checked before anything shown is touched, so the zombie keeps its meshes when nothing matches.
  // Unlike ActivateModel, no variant is cut here.
  if (found.empty()) return;
  hm::ObjectPool& pool = sys->meshPool();
  // Copied first: a child found may be a copy shown now, which goes back below.
  std::vector<hm::Transform*> copies;
  for (hm::Transform* child : found) {
    hm::SceneObject* copy = pool.Spawn(*child->sceneObject(), zombie->transform()->position(),
                                       zombie->transform()->rotation(), zombie->transform());
    if (!copy) continue;
    copy->SetLayer(kZombieMeshLayer);
    copies.push_back(copy->transform());
  }
  for (const auto& mesh : zombie->skinnedMesh) {
    if (!mesh) continue;
    // Pool copies go back by Despawn. A mesh the pool did not spawn is parked inactive under the
    // pool's root, where a later search of the zombie's children no longer meets it.
    if (pool.IsSpawned(mesh.Get())) {
      pool.Despawn(mesh.Get());
    } else {
      mesh->transform()->SetParent(pool.root(), false);
      mesh->SetActive(false);
    }
  }
  zombie->skinnedMesh.clear();
  ShowMeshes(*zombie, copies);
}

// The map is built on the first call and lives until the program ends, so the returned reference
// stays valid, the empty one included.
const std::string& ZombieBone::GetNameByBonePartName(int32_t bonePartName) {
  static const std::unordered_map<int32_t, std::string> bones = [] {
    struct Row {
      int32_t id;
      int32_t parent;  // -1: none
      const char* last;
    };
    // Rows follow the skeleton, not the numbers; one placed before its parent would make paths.at
    // throw. Some hold two steps, such as clavicle and upper arm, where the bone between has no
    // number of its own. The thighs hang from the spine, 35, not from the pelvis.
    static constexpr Row rows[] = {
        {33, -1, "Bip001"}, {34, 33, "Bip001 Pelvis"}, {35, 34, "Bip001 Spine"}, {0, 35, "Bip001 Spine1"},
        {1, 0, "Bip001 Spine2"}, {2, 1, "Bip001 Neck"}, {4, 2, "Bip001 Head"}, {3, 4, "Bip001 HeadNub"},
        {5, 2, "Bip001 R Clavicle/Bip001 R UpperArm"}, {7, 5, "Bip001 R Forearm"}, {21, 7, "Bip001 R Hand"},
        {9, 21, "Bip001 R Finger0/Bip001 R Finger01"}, {11, 9, "Bip001 R Finger02"}, {13, 11, "Bip001 R Finger0Nub"},
        {15, 21, "Bip001 R Finger1"}, {17, 15, "Bip001 R Finger11"}, {19, 17, "Bip001 R Finger12"},
        {6, 2, "Bip001 L Clavicle/Bip001 L UpperArm"}, {8, 6, "Bip001 L Forearm"}, {22, 8, "Bip001 L Hand"},
        {10, 22, "Bip001 L Finger0/Bip001 L Finger01"}, {12, 10, "Bip001 L Finger02"}, {14, 12, "Bip001 L Finger0Nub"},
        {16, 22, "Bip001 L Finger1"}, {18, 16, "Bip001 L Finger11"}, {20, 18, "Bip001 L Finger12"},
        {23, 35, "Bip001 R Thigh"}, {25, 23, "Bip001 R Calf"}, {27, 25, "Bip001 R Foot"}, {29, 27, "Bip001 R Toe0"},
        {31, 29, "Bip001 R Toe0Nub"}, {24, 35, "Bip001 L Thigh"}, {26, 24, "Bip001 L Calf"}, {28, 26, "Bip001 L Foot"},
        {30, 28, "Bip001 L Toe0"}, {32, 30, "Bip001 L Toe0Nub"},
    };
    std::unordered_map<int32_t, std::string> paths;
    for (const Row& row : rows) {  // parents come before their children
      // Row 33 gives "Bip001", 34 then gives "Bip001/Bip001 Pelvis", and 35 adds "/Bip001 Spine"
      // to that.
      paths[row.id] = row.parent < 0 ? row.last : paths.at(row.parent) + "/" + row.last;
    }
    return paths;
  }();
  static const std::string none;
  const auto it = bones.find(bonePartName);
  return it == bones.end() ? none : it->second;
}

}  // namespace VIrizuzu
