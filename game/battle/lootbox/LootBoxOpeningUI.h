#pragma once
// The loot-box opening: the 3D view shows the box opening and then each reward in turn, while the
// 2D overlay names each mod; taps move on, and the overlay ends with the list of every reward.
// Both are made from their templates on first use and kept for the run.
#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/battle/result/GameReward.h"

namespace hm {
class Animator;
class SceneObject;
class Texture2D;
class Transform;
class UIGrid;
class UILabel;
class Widget;
}  // namespace hm

namespace VIrizuzu {

class GLootBox;
class LootBoxOpeningUI;
struct ItemConfig;

class LootBoxOpeningUI3D : public hm::Component {
 public:
  static constexpr const char* kPath = "Prefab/UI/LootBoxShop/LootboxOpen3D";
  static constexpr const char* kBoxFolder = "Prefab/UI/LootBoxShop/Lootbox3D/";
  static constexpr const char* kModFolder = "Prefab/UI/LootBoxShop/Lootbox3D/Mod/";
  // How long one reward's presentation runs when the view has no presentation animator.
  static constexpr float kPresentSeconds = 0.8f;

  hm::Ref<hm::Transform> boxRoot, gunRoot, modRoot;
  // Plays the reward presentation ("ShowMod", "ShowGun"); its clips' end event closes the show.
  hm::Ref<hm::Animator> animatorItem;
  std::map<std::string, hm::Ref<hm::SceneObject>> boxs;  // box name -> its model
  std::map<std::string, hm::Ref<hm::SceneObject>> mods;  // mod icon name -> its model
  hm::Ref<LootBoxOpeningUI> overlay;
  std::shared_ptr<const ItemConfig> itemConfig;  // the gun row on show
  std::string lastShown;  // what the view presents now: a box, mod or gun name; empty for nothing

  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  void Update() override;

  void Show(const GLootBox& box);
  void ShowItem(const GameReward& reward);
  // A gun reward: its picture and its model templates found and kept, then a new copy shown;
  // without any of them nothing is shown for it.
  void RefreshGun();
  void UpdateGun3DDisplay();
  // The gun's picture, "Guns/<picName>/Images/<picName>", kept once found; none when missing.
  static std::shared_ptr<const hm::Texture2D> GunImage(const std::string& picName);
  // The display model's first child is kept at this many times its size in the view.
  static constexpr float kGunDisplayScale = 800.0f;
  void ResetItemPosFollowLootbox(const GLootBox& box);
  void HideAllBox();
  void HideAllGun();
  void HideAllMod();
  void ShowResult();
  void Hide();
  // A reward's presentation has ended; only the show now running is closed, so a clip event left over
  // from an earlier show cannot move the overlay on.
  void ItemShowDone();
  bool IsPresenting() const { return presenting_; }
  // The box's opening clip has ended (its animation event).
  void BoxOpenDone() { boxOpened = true; }
  bool boxOpened = false;

 private:
  hm::SceneObject* ModelOf(std::map<std::string, hm::Ref<hm::SceneObject>>& kept, const std::string& key,
                           const std::string& path, hm::Transform* parent);
  // Starts the presentation clip `trigger`; without an animator the show ends on a timer.
  void Present(const char* trigger);
  void StopPresenting();
  bool presenting_ = false;
  float readyAt_ = -1.0f;        // game time at which the box has opened
  float presentDoneAt_ = -1.0f;  // game time at which the reward's presentation ends
};

// Sits on a box model and on the reward presentation, and relays their clips' events to the view.
class LootBoxOpenEvent : public hm::Component {
 public:
  void BoxOpenDone();
  void OpenDone();
};

class LootBoxOpeningUI : public hm::Component {
 public:
  static constexpr const char* kPath = "Prefab/UI/LootBoxShop/LootBoxOpeningUI";
  static constexpr const char* kModCellPath = "Prefab/UI/LootBoxShop/ModItem";
  static constexpr float kTapGap = 0.1f;
  static constexpr float kResultHold = 1.0f;
  static constexpr float kListFadeSeconds = 0.5f;

  hm::Ref<hm::UIGrid> modList;
  hm::Ref<hm::SceneObject> textContinue, textContinue_Bg, black, goModInfo;
  hm::Ref<hm::UILabel> modName, modLevel, modDes;
  hm::Ref<hm::Widget> widgetTweenAlpha;
  hm::Ref<LootBoxOpeningUI3D> view3D;

  bool readyforshowitem = false;
  int32_t curRewardIndex = 0;
  std::vector<GameReward> listRewards;
  bool isShowingItem = false;
  float timeendresult = 0.0f;
  bool isShowResult = false;
  float lasttimetouch = -1000.0f;

  // The screen, made on first use under the screen manager; none without one or its templates.
  static LootBoxOpeningUI* Get();

  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  void Update() override;

  // Opens the box. `rewards` are shown as given (already credited); only without a list is the box
  // rolled (and credited) here. False when there is no box.
  bool Show(const GLootBox* box, const std::vector<GameReward>* rewards, bool forceDrone, bool forceGun);
  // The box sold as that store product; false when no box carries it or the roll gave nothing,
  // so the purchase is not reported as fulfilled.
  bool Show(int32_t paymentId, bool forceDrone, bool forceGun);
  void ReadyForShowItem();
  void ShowItemStart();
  void ShowItemDone();
  void Screen_OnClick();
  void ShowResult();
  void Hide();
  void ComputeIphoneX() {}
  void ComputeUI34() {}
  void BackKeyPress() {}

  static void Register();

 private:
  void FillList();
  float fadeStartedAt_ = -1.0f;  // the final list fades in from this game time
};

// True for a name that may be part of a resource path: letters, digits, '_', '-', ' ' only.
bool IsResourceName(const std::string& name);

}  // namespace VIrizuzu
