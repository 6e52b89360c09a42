#pragma once
// Which levels of detail a zombie kind has, the mesh children of one missing-limb variant, the
// zombie's level-of-detail group; and the named bones of the biped skeleton all zombies share.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "game/shell/HSystemShellTypes.h"
#include "game/world/ZombieTypes.h"

namespace VIrizuzu {

class ZombieBase;

// The device's levels of detail are the zombies' levels.
using ModelLOD = ModelDetail;

class ZombieModelData {
 public:
  static constexpr std::array<const char*, 3> ZOMBIE_QUALITY{"H", "M", "L"};
  static constexpr std::array<float, 3> LOD_SIZE{0.18f, 0.15f, 0.0f};
  static constexpr const char* kAssetFolder = "Zombies/ZombieAsset/";

  // The run's holder.
  static ZombieModelData& instance();

  std::map<ZombieModel, std::vector<ModelLOD>> availableLODs;

  static inline const std::vector<ModelLOD> defaultLODs{ModelLOD::Hi};
  // The device's levels (HSystem::supportedLODs, set at start-up from its performance level); the
  // default until then.
  static const std::vector<ModelLOD>& SupportedLODs();

  void Init() { availableLODs.clear(); }
  // The device's levels when every one of the kind's folders exists, else the default.
  static std::vector<ModelLOD> CheckAvailableLODs(ZombieModel zombieModel);
  // Records the kind's levels once.
  void InitZombieModel(ZombieModel zombieModel);
  // Records only the default level (kinds without level folders).
  void InitDefaultOnly(ZombieModel zombieModel);
  // The recorder of the kind: Rocky and the giant snake keep the default level alone.
  void InitKind(ZombieModel zombieModel);
  bool SupportLOD(ZombieModel zombieModel, ModelLOD lod) const;
  static std::string GetMeshName(ZombieModel zombieModel, ModelLOD lod, ModelStatus modelStatus);
  static std::string Prefix(ZombieModel zombieModel);
  static std::string FolderName(ZombieModel zombieModel, ModelLOD lod);
  // Shows the variant's mesh children, one per recorded level, under a level-of-detail group.
  void ActivateModel(ZombieModel zombieModel, ModelStatus modelStatus, ZombieBase* zombie);
  // The same with copies of those children from the system's mesh pool (layer 12, under the
  // zombie); the meshes shown before go back into the pool. Nothing changes when no child is found.
  void LoadModel(ZombieModel zombieModel, ModelStatus modelStatus, ZombieBase* zombie);
  static constexpr int kZombieMeshLayer = 12;

 private:
  // The kind's recorded levels; none, with an error, for a kind never recorded.
  const std::vector<ModelLOD>* RecordedLODs(ZombieModel zombieModel) const;
};

class ZombieBone {
 public:
  // The bone's path from the zombie's root; empty for a value without a bone.
  static const std::string& GetNameByBonePartName(int32_t bonePartName);
};

}  // namespace VIrizuzu
