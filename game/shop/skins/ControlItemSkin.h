#pragma once
// The shop's skin carousel of one gun: page 0 is the gun's own look, then its skin rows in shop
// order, with page dots, the page's pictures, texts and the buttons that wear an owned skin or go
// where a missing one is earned; its cells (ItemSkin) open the skin detail dialog (ItemSkinDetail),
// which the live event's rank screen also opens in a view-only form.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector.h"
#include "game/config/ConfigSkin.h"

namespace hm {
class SceneObject;
class UIAtlas;
class UIButton;
class UILabel;
class UIProgressBar;
class UISprite;
}  // namespace hm

namespace VIrizuzu {

struct ItemConfig;

// How a missing skin is earned, by its row's `indexInShop` / 100.
enum class SkinShopGroup : std::int32_t { None = 0, Challenge = 1, StarterPack = 2, LiveEvent = 3 };

namespace SkinScreens {
using SkinMap = ConfigWeaponSkin::SkinMap;
// The skin rows of a gun, as the table answers them (the tests answer rows of their own).
extern std::function<SkinMap(std::string_view picName)> skinRecords;

SkinShopGroup GroupOf(const WeaponSkinRecord& row);
// Page order: `indexInShop` (unsigned 16-bit) ascending, then `index`.
bool CompareIndexInShop(const WeaponSkinRecord& a, const WeaponSkinRecord& b);
// Skin pictures: `picName`_k and `picName`_effect_k; the gun's own look has the effect "_".
std::string SkinPicture(const WeaponSkinRecord& row);
std::string SkinEffectPicture(const WeaponSkinRecord& row);
// The coloured bonus lines of `detailID`. Carousel: lines joined by line breaks; detail dialog:
// every line, the last too, ends with "[-]" and a break, and empty entries are skipped.
std::string CarouselDetail(std::string_view detailID);
std::string DialogDetail(std::string_view detailID);
// Whether the get / go button may act for a row of that gun (detail: group 3 needs the live event).
bool CanGet(const WeaponSkinRecord& row);
// The challenge screen's position of the gun's first challenge skin: the challenge rows of every
// gun before it in table order.
std::int32_t ChallengePosition(std::string_view picName);
// The worn skin and the ownership of the gun; none without a profile.
struct Look {
  std::int32_t current = 0;
  bool owned = false;
};
Look LookOf(const ItemConfig& gun, std::int32_t skinIndex);
// The gun wears `skinIndex`; the loadout and the shop's cells redraw.
void Wear(const ItemConfig& gun, std::int32_t skinIndex);
}  // namespace SkinScreens

class ItemSkinDetail;

class ItemSkin : public hm::Component {
 public:
  hm::Ref<hm::UILabel> Name;
  hm::Ref<hm::UISprite> Image, Blur, Lock;
  hm::Ref<hm::UIButton> BtnUse, BtnGet;
  std::shared_ptr<ItemConfig> itemConfig;
  std::shared_ptr<WeaponSkinRecord> SkinRecord;  // none: the gun's own look
  std::int32_t SkinIndex = 0;

  void SetData(std::shared_ptr<ItemConfig> gun, std::shared_ptr<WeaponSkinRecord> row);
  const std::shared_ptr<WeaponSkinRecord>& GetSkinRecord() const { return SkinRecord; }
  void OnOpenSkinDetailClick();
  // Fills and shows the dialog (the click's work once a control is under the touch).
  void OpenDetail(ItemSkinDetail& detail);

  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  void RemapRefs(const hm::RefRemap& remap) override;

 private:
  std::shared_ptr<const hm::UIAtlas> home_;
};

class ControlItemSkin : public hm::Component {
 public:
  static constexpr float kLargeEffectScale = 1.25f;

  hm::Ref<hm::SceneObject> Container, OriginalSkin;
  hm::Ref<hm::UILabel> Name;
  hm::Ref<hm::UISprite> Pic, Pic_Effect;
  hm::Ref<hm::SceneObject> Dots, Dot_Original, Dot_HL;
  hm::Ref<hm::UILabel> Hint, Detail;
  hm::Ref<hm::UIProgressBar> partProgress;
  hm::Ref<hm::UILabel> lbProgress;
  hm::Ref<hm::UIButton> Btn_Use, Btn_Get, Btn_Del_Cheat, Btn_Get_Cheat;
  hm::Ref<hm::SceneObject> DownloadingStatus, ErrorObj;
  std::shared_ptr<ItemConfig> itemConfig;
  std::int32_t CurrentShopIndex = 0;
  std::int32_t TargetShopIndex = -1;
  std::vector<std::shared_ptr<WeaponSkinRecord>> SkinList;  // page 0: null
  std::string currentSkindownloading;

  void SetItemConfig(std::shared_ptr<ItemConfig> gun) { itemConfig = std::move(gun); }
  void SetTargetShopIndex(std::int32_t target) { TargetShopIndex = target; }
  std::int32_t PageCount() const { return static_cast<std::int32_t>(SkinList.size()); }

  void Fill();
  void SetSkinInfo(std::int32_t shopIndex);
  void BtnNext_OnClick();
  void BtnPrev_OnClick();
  void OnDrag(hm::Vector2 delta);
  // The drag of the frame the touch was released in.
  void OnDragReleased(float dx);
  void BtnUse_OnClick();
  void BtnGet_OnClick();
  void OpenLiveEventScreen();
  void BtnDel_Cheat_OnClick();
  void BtnGet_Cheat_OnClick();
  static bool CompareIndexInShop(const WeaponSkinRecord& a, const WeaponSkinRecord& b) {
    return SkinScreens::CompareIndexInShop(a, b);
  }
  static bool IsSkinSpecificSize(std::string_view spriteName);
  // The effect picture's scale: 1.25 on all axes for the four large ones, else the skin scale with z 1.
  static hm::Vector3 EffectScale(std::string_view spriteName);

  void OnEnable() override;
  void OnDisable() override;
  void Update() override;
  void FixedUpdate() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  const std::shared_ptr<WeaponSkinRecord>& Page() const;
  void ShowPictures(const std::string& picture, const std::string& effect);
  void AfterWear();
  void HideLoading();
  hm::Vector2 lastDrag_{};
  std::shared_ptr<const hm::UIAtlas> picAtlas_, effectAtlas_;
};

class ItemSkinDetail : public hm::Component {
 public:
  static constexpr float kPictureScale = 0.9f;

  hm::Ref<hm::UILabel> Title, Hint, Detail;
  hm::Ref<hm::UISprite> GunPic, GunPicEffect;
  hm::Ref<hm::UIButton> BtnUse, BtnGo;
  std::shared_ptr<ItemConfig> itemConfig;
  std::shared_ptr<WeaponSkinRecord> SkinRecord;
  std::int32_t SkinIndex = 0;

  void SetData(std::shared_ptr<ItemConfig> gun, std::shared_ptr<WeaponSkinRecord> row, bool viewOnly);
  void BtnUseClick();
  void BtnGoClick();
  void BtnCloseClick();

  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  void ShowPictures();
  std::shared_ptr<const hm::UIAtlas> picAtlas_, effectAtlas_;
};

void RegisterSkinScreens();

}  // namespace VIrizuzu
