#pragma once
// One weapon's model and clips for a battle: hand, gun, grenade and camera-shake clips from the
// weapon's animation row, each hand clip carrying the end event that drives the hand states.
#include <array>
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Ref.h"
#include "game/battle/gun/GunTypes.h"

namespace hm {
class SceneObject;
}

namespace VIrizuzu {

struct GunConfigRecord;

class GunLoader {
 public:
  using AnimMap = std::map<std::string, GunAnimData, std::less<>>;

  // The three hand and three grenade paths of the throw, in the order begin, idle, end.
  static const std::array<std::string, 3> grenadeHandAnimFilename;
  static const std::array<std::string, 3> grenadeAnimFilename;
  // Where a weapon's model template lives: "Guns/<animName>/<prefabName>".
  static std::string ModelPath(std::string_view animName, std::string_view prefabName);

  GunLoader(int32_t id, bool isUsedIncreaseFireSpeed30Boost);
  ~GunLoader();
  GunLoader(const GunLoader&) = delete;
  GunLoader& operator=(const GunLoader&) = delete;

  void ShowGun();
  // Off its parent, parked at (1000, 1000, 1000) and inactive.
  void HideGun();
  // The clip of the slot with a fresh end event when it is a hand slot; the record keeps an
  // empty clip (and a warning is logged) when the file is missing.
  GunAnimData LoadAnimData(std::string_view animName, std::string_view clipFileName, int32_t animIdx,
                           bool isUsedIncreaseFireSpeed30Boost) const;
  static std::shared_ptr<hm::AnimationClip> LoadAnim(std::string_view animName, std::string_view animPath);
  // Drops the hand, gun and camera maps; the grenade map stays.
  void UnLoad();

  int32_t gunID = 0;
  hm::Ref<hm::SceneObject> gunModel;
  std::unique_ptr<AnimMap> handAnim, gunAnim, grenadeAnim, camAnim;
  std::shared_ptr<const GunConfigRecord> configAnim;
  bool isShoot3Steps = false;
  std::string FlashEffect;

 private:
  void LoadModel(std::string_view animName, std::string_view prefabName);
  void LoadHandClips(bool boost);
  void LoadOtherClips(bool boost);
  void Add(AnimMap& map, std::string_view animName, std::string_view file, GunAnimIdx idx, bool boost) const;
};

}  // namespace VIrizuzu
