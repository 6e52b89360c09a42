#pragma once
// Features that open as the player progresses. The profile keeps one bit set of opened features;
// scene objects of a feature carry an UnlockObj that keeps them hidden until one of their bits is
// set. The manager keeps the components still waiting and sets bits.
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hm {
class SceneObject;
}

namespace VIrizuzu {

class UnlockObj;

class UnlockManager : public hm::Component {
 public:
  // Bit flags; several names share a bit and open together.
  enum UNLOCKINDEX : std::int32_t {
    NONE = 0,
    BIGMAP_TOP_INFO = 1,
    BIGMAP_FREEGOLD = 2,
    BIGMAP_SALEOFF = 2,
    BIGMAP_DAILY_REWARD = 2,
    BIGMAP_ACHIEVEMENT = 2,
    BIGMAP_STORE = 2,
    BIGMAP_WEAPON = 4,
    BIGMAP_QUICKPLAY = 8,
    _BIGMAP_UNLOCK_ALL = 15,
    RG_CHANGE_RG = 16,
    RG_INFO_PANEL = 32,
    RG_START_BTN = 32,
    RG_MAIN_MISSION = 64,
    RG_SPEC_OPS = 128,
    RG_FARM_MISSION = 256,
    AP_BTN_FIRE = 512,
    AP_BTN_RELOAD = 1024,
    AP_BTN_AIDKIT = 1024,
    AP_BTN_GRENADE = 1024,
    PLAYER_HAND_GUN = 2048,
    BIGMAP_SHOTGUN_TAB = 4096,
    _UNLOCK_TUTORIAL_FRIST_STORY = 0x1E7F,
    _UNLOCK_TUTORIAL_FARM_STORY = 0x1F7F,
    // Bits 1 to 2048 only: the shotgun tab opens through the story masks.
    _ALL = 0xFFF,
  };

  // The live manager, none before one wakes.
  static UnlockManager* instance();

  // Waiting components by unlock id.
  std::map<std::string, hm::Ref<UnlockObj>> dictUnlockObjs;

  // The tutorial's per-step column: cut to 32 bits, then opened.
  void CheckUnlockObj(std::int64_t unlockID);
  // Adds the bits (sign-extended) and opens every waiting component that shares a bit with the set.
  void ActiveUnlockObj(std::int32_t unlockID);
  void AddUnlockObj(UnlockObj& obj);
  void RemoveUnlockObj(const std::string& id);
  // Binds obj's unlock component (adding one when it has none) to `unlockID` and `unlockIndex`;
  // true while the feature is still locked.
  bool CreateUnlockObjComponent(hm::SceneObject* obj, const std::string& unlockID, std::int32_t unlockIndex);

  void UnlockButtonChangeRegion();
  // The story masks: components open by their own per-frame check or when built again.
  void UnlockFirstTutorial() { AddBits(_UNLOCK_TUTORIAL_FRIST_STORY); }
  void UnlockFirstAndFarmTutorial() { AddBits(_UNLOCK_TUTORIAL_FARM_STORY); }
  void UnlockAll();

  static constexpr std::int64_t SetLock(std::int64_t value, std::int32_t bits) { return value | bits; }
  static constexpr bool IsLock(std::int64_t value, std::int32_t bits) { return (value & bits) != 0; }
  static constexpr bool IsLock(std::int64_t value) { return value != 0; }
  static constexpr std::int64_t UnLock(std::int64_t value, std::int32_t bits) { return value & ~std::int64_t{bits} & 4095; }
  static constexpr std::int64_t LockAll() { return 4095; }
  static constexpr std::int64_t UnLockAll() { return 0; }

  // The profile's opened bits (0 without a profile).
  static std::int64_t OpenedBits();

  void Awake() override;
  void OnDestroy() override;

 private:
  static void AddBits(std::int64_t bits);
  // Opens the waiting components that `match` selects and drops them from the registry.
  template <class Match>
  void OpenWaiting(Match match);
};

class UnlockObj : public hm::Component {
 public:
  bool isInit = false;
  std::string curUnlockID;
  std::int32_t curUnlockIndex = UnlockManager::NONE;
  std::vector<hm::Ref<hm::SceneObject>> lsObj;

  // True while locked (then registered); an open feature shows its objects and drops the component.
  bool Init();
  // Shows the objects and drops the component; always true.
  virtual bool Active();
  void ShowObj(bool show);
  void AddNodeUnlock();
  void DeleteNodeUnlock();
  bool IsOpen() const { return (UnlockManager::OpenedBits() & curUnlockIndex) != 0; }

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  bool waiting_ = false;
  bool gone_ = false;
};

}  // namespace VIrizuzu
