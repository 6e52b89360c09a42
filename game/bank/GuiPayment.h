#pragma once
// The bank: six tabs of cards (offer packs, gold, cash, PvP medals, consumables, boosts), each a
// strip of offer cards built from the tables when the tab shows, plus the single-row bank cells
// built once. Opened from the world map's currency buttons, the loadout's boost and consumable
// buttons, the shortfall dialog and the first-purchase dialog; drawn once and kept.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "game/shell/HSystemShellTypes.h"

namespace hm {
class SceneObject;
class Template;
class Transform;
class UIButton;
class UILabel;
class UIScrollView;
class UISprite;
}  // namespace hm

namespace VIrizuzu {

class ControlMap2D;
struct PackConfig;
struct RecommendPackID;
class ConfigRecommend;
class ConfigRecommendPack;
class ConfigRecommendPackItem;
class GuiPaymentItem;
class PromoPackObject;

enum class TabIndex : std::int32_t { Pack = 0, Gold = 1, Cash = 2, Medal = 3, Item = 4, Extra = 5, Total = 6 };
enum class BankShopTab : std::int32_t { Pack = 0, PayMoney = 1, GameMoney = 2, PvPMedal = 3, Item = 4, Extra = 5 };

class GuiPayment final : public hm::Component {
 public:
  static constexpr const char* kPath = "Prefab/UI/Bank/GuiPayment";
  static constexpr const char* kCellPath = "Prefab/UI/PaymentGuiItem";
  static constexpr std::int32_t kTextNoOffer = 5658;
  static constexpr std::size_t kTabs = 6;
  static constexpr float kPackDelay = 1.0f, kCashDelay = 0.5f;

  static inline bool reinitRecommendPack = false;
  static inline bool reinitCashPack = false;

  // By TabIndex; the template lists six of each.
  std::vector<hm::Ref<hm::Transform>> posShowItem;
  std::array<std::int32_t, kTabs> row{2, 2, 2, 2, 2, 2};
  float wItem = 220, hItem = -200;
  hm::Ref<hm::UIScrollView> draggablePanel;
  hm::Ref<hm::SceneObject> goGroupTag;
  std::vector<hm::Ref<hm::UIButton>> Tabs;
  std::vector<hm::Ref<hm::UISprite>> TabIcons;
  std::vector<hm::Ref<hm::UILabel>> TabNames;
  std::vector<hm::Ref<hm::SceneObject>> goInven;  // goInvenPack ... goInvenExtra
  hm::Ref<hm::UILabel> textGrenadesCount, textAidKitCount;
  // The boost counters of the Extra tab, by BoostItems: the count, and for the four permanent
  // boosts the owned mark and the "x" before a trial count.
  std::vector<hm::Ref<hm::UILabel>> textBoost;
  std::vector<hm::Ref<hm::UISprite>> spBoostInfi;
  std::vector<hm::Ref<hm::SceneObject>> goXBoost;
  hm::Ref<hm::SceneObject> goOverYellow;
  hm::Color colorEmpty{0.5f, 0.5f, 0.5f, 1}, colorHaveBoost{1, 0.85f, 0.3f, 1};
  hm::Ref<hm::SceneObject> PromoPackTemplate, PromoPackTemplate_Big;
  hm::Ref<hm::UILabel> lbSaleOfBoost, lbSaleOffCash;
  // --- layout (set up when the bank is drawn) ---
  hm::Ref<ControlMap2D> bigmap;
  std::int32_t saveSizebackAll = 0;
  hm::Ref<hm::Transform> BigBank_TagGroup, BigBank_Tabs, BigBank_Exit;
  hm::Ref<hm::UISprite> BigBank_TagGroup_BG;

  bool isInitialised = false;
  std::vector<GuiPaymentItem*> limitedPacks, dailyPacks;
  TabIndex curTagIndex = TabIndex::Pack;
  std::array<std::int32_t, kTabs> index{};
  bool previousSubStateIsLazyEvent = false;
  SubMapState saveSubState = SubMapState::MAP_STATE_NONE;
  std::int32_t idItemBuy = 0;
  // Runs on closing with the highlighted item (the loadout equips the boost it asked for).
  std::function<void(std::int32_t)> closedWithItem;

  // The bank, drawn and set up (Init, UpdateDraggablePanel, the notched or narrow layout) on first use.
  static GuiPayment* instance();
  void Init();
  // The boost tab's "Sale" badge as the boost sale stands now.
  void MarkBoostSale();
  // The pack list clipped to the backdrop's width (80 less on a notched screen).
  void UpdateDraggablePanel();
  void AutoScaleIphoneX();
  void AutoScale34();
  // The width the pack list fits: the world map's backdrop, which fills the interface's width.
  std::int32_t BackdropWidth() const;
  // The open bank, none when closed.
  static GuiPayment* Showing();

  // `param`: for Item, 1 opens at the strip's end; for Extra, the item to highlight and equip.
  void ShowPayment(BankShopTab type, std::optional<std::int32_t> param = std::nullopt);
  void ReadyShowPayment(BankShopTab type, std::optional<std::int32_t> param);
  void RefreshShowTag(float offset);
  void TagPackClick() { Select(TabIndex::Pack, 0); }
  void TagGoldClick() { Select(TabIndex::Gold, 0); }
  void TagCashClick() { Select(TabIndex::Cash, 0); }
  void TagMedalClick() { Select(TabIndex::Medal, 0); }
  void TagItemClick() { Select(TabIndex::Item, 0); }
  void TagAidItemClick() { Select(TabIndex::Item, 1); }
  void TagExtraClick() { Select(TabIndex::Extra, 0); }

  void InitRecommendPack();
  void InitGoldPack();
  void InitCashPack();
  void InitMedalPack();
  void InitItemPack();
  void InitBoostPack();
  void StartInitRecommendPackWithDelay();
  void StartInitCashPackWithDelay();
  void InitAllBankingGUI();
  void CheckLimitedPacks();
  void CheckDailyPacks();
  void OnCloseClick();
  std::int32_t GetCurrentTabIndex() const { return static_cast<std::int32_t>(curTagIndex); }
  bool IsOpen() const;

  void AidKitCountChange();
  void GrenadesCountChange();
  void InventoryBoostItemChange();

  // The offer cards of a tab, left to right.
  std::vector<PromoPackObject*> Cards(TabIndex tab) const;

  void Update() override;
  void OnDestroy() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  static void Register();

 private:
  void Select(TabIndex tab, float offset);
  void InitPaymentPack(TabIndex tab, const std::shared_ptr<ConfigRecommend>& config,
                       const std::shared_ptr<ConfigRecommendPack>& configPack,
                       const std::shared_ptr<ConfigRecommendPackItem>& configPackItem,
                       const std::vector<RecommendPackID>& plusPackItems);
  void ClearCards(TabIndex tab);
  PromoPackObject* PlaceCard(TabIndex tab, const std::string& bgExt, float& x);
  void ResetScroll(float offset);
  void ShowOverYellow();
  void Subscribe();
  hm::Transform* Parent(TabIndex tab) const;

  float packDueAt_ = -1, cashDueAt_ = -1;
  float cellsWidth_ = 0;  // the bank cells' columns on the Pack tab, before its offer cards
  // Read when the bank is drawn, which may be behind the loading screen; its cells are built at the first opening.
  std::shared_ptr<const hm::Template> cellSource_;
};

}  // namespace VIrizuzu
