/*
 * Runs the bank screen: a row of tabs filled with offer cards and with bank cells that are built a
 * single time. ShowPayment is the way in; it records the map sub-state to return to, builds the
 * cells on the first opening and picks a tab, and RefreshShowTag then rebuilds that tab's cards
 * and resets the scroll. The steps share curTagIndex, idItemBuy and the per-tab counts in index,
 * so the cells must be laid out before a tab is refreshed. Counter events and delayed rebuild
 * requests redraw parts of the screen, and OnCloseClick restores the recorded sub-state.
 */
#include "game/bank/GuiPayment.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/assets/Template.h"
#include "engine/assets/TemplateProperties.h"
#include "engine/core/Clock.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "game/bank/BuyItemInGame.h"
#include "game/bank/GuiPaymentItem.h"
#include "game/config/ConfigOffers.h"
#include "game/config/ConfigPacks.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilText.h"
#include "game/framework/util/HUtilTime.h"
#include "game/map/ControlMap2DNotice.h"
#include "game/offers/PromoPackObject.h"
#include "game/offers/RecommendPackMng.h"
#include "game/quests/DailyQuestManager.h"
#include "game/shell/HSystem.h"
#include "game/shell/loading/LoadingManager.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/ManualScale.h"
#include "game/shell/screens/ScreenTemplate.h"
#include "game/store/PaymentController.h"

namespace VIrizuzu {
namespace {

using Mng = RecommendPackMng;
constexpr hm::Color kTabOn{1, 1, 1, 1};
// Tints the icon and name of unselected tabs to about half brightness (127 / 255 is roughly
// 0.498).
constexpr float kTabOff = 127.0f / 255.0f;
constexpr std::int32_t kQuestEnterStore = 9;  // the daily task "enter the store"

std::size_t At(TabIndex t) { return static_cast<std::size_t>(t); }

// The families whose offers give cards on the Pack tab.
bool OnPackTab(std::int32_t type) {
  // Special cash offers are not in this list because InitCashPack puts them on the Cash tab. An
  // account allowed to cheat bypasses this filter in InitRecommendPack.
  switch (type) {
    case Mng::TRIGGER:
    case Mng::PERMANENT:
    case Mng::EVENT_TOKEN:
    case Mng::EVENT_SKIN:
    case Mng::SPECIALOFFERSFORM2:
    case Mng::EVENT_EQUIPMENT:
    case Mng::CHALLENGE:
    case Mng::MONKEY_EVENT_TOKEN:
    case Mng::PIGGYBANK:
    case Mng::PVP_MEDAL: return true;
    default: return false;
  }
}

// The permanent boost an offer sells by its name, None for any other.
BoostItems PermanentBoostOf(const std::string& name) {
  // The comparison is exact, case included. A permanent boost whose config name differs from these
  // gives None, and InitPaymentPack would then keep offering it to a player who already holds it.
  if (name == "Infinite bullets") return BoostItems::NoLimitBullet;
  if (name == "No reload") return BoostItems::NeverReload;
  if (name == "Double cash") return BoostItems::DoubleGold;
  if (name == "Unbreakable") return BoostItems::NeverRepair;
  return BoostItems::None;
}

bool Holds(const HSystem& sys, BoostItems boost) {
  // No record and a record of zero both mean the boost is not held.
  const std::int32_t* count = sys.userData.inventoryBoostItem.find(static_cast<std::int32_t>(boost));
  return count && *count > 0;
}

void SetActive(hm::SceneObject* o, bool on) {
  if (o) o->SetActive(on);
}

// Entry i of a template's list, none past its end.
template <class T>
T* Nth(const std::vector<hm::Ref<T>>& list, std::size_t i) {
  // Lets a template list fewer entries than there are tabs: callers get null for the rest and skip
  // them.
  return i < list.size() ? list[i].Get() : nullptr;
}

}  // namespace

hm::Transform* GuiPayment::Parent(TabIndex tab) const { return Nth(posShowItem, At(tab)); }

GuiPayment* GuiPayment::instance() {
  hm::World* world = hm::World::Current();
  if (!world) return nullptr;
  // The search has to find a hidden bank too, since closing only deactivates the object. Missing
  // it would draw a second screen.
  if (GuiPayment* found = world->FindObjectOfType<GuiPayment>(true)) return found;
  GuiPayment* bank = FindOrDrawScreen<GuiPayment>(world, kPath);
  if (!bank) return nullptr;
  bank->Init();
  bank->UpdateDraggablePanel();
  GuiManager* gui = GuiManager::Existing();
  const ManualScale* shape = gui ? gui->manualScale.Get() : nullptr;
  // The iPhone X layout wins when both flags are set, so at most one of the two adjustments is
  // applied, and only when the screen has just been drawn.
  if (shape && shape->isIphoneX) bank->AutoScaleIphoneX();
  else if (shape && shape->isScale) bank->AutoScale34();
  return bank;
}

// Unlike instance(), this does not draw the screen, so it suits callers that only want to know
// whether the bank is open.
GuiPayment* GuiPayment::Showing() {
  hm::World* world = hm::World::Current();
  GuiPayment* bank = world ? world->FindObjectOfType<GuiPayment>(true) : nullptr;
  return bank && bank->IsOpen() ? bank : nullptr;
}

bool GuiPayment::IsOpen() const {
  const HSystem* sys = HSystem::Existing();
  // Both conditions are needed: an active object while the map is in another sub-state counts as
  // closed, and so does a bank sub-state with the object hidden.
  return sceneObject()->activeSelf() && sys && sys->subMapState() == SubMapState::MAP_STATE_BANK;
}

void GuiPayment::ShowPayment(BankShopTab type, std::optional<std::int32_t> param) {
  HSystem* sys = HSystem::Existing();
  if (!sys) return;
  // A second call while the bank is open only changes the tab. Saving the sub-state again here
  // would record the bank itself, and closing would then lead back into the bank.
  if (sys->subMapState() != SubMapState::MAP_STATE_BANK) {
    saveSubState = sys->subMapState();
    sys->SetSubMapState(SubMapState::MAP_STATE_BANK);
    sys->CheckForHidingAd();
    previousSubStateIsLazyEvent = saveSubState == SubMapState::MAP_STATE_EVENT;
  }
  sceneObject()->SetActive(true);
  // OnCloseClick leaves the object at zero scale, so the scale must be put back or the reopened
  // bank would stay invisible.
  transform()->SetLocalScale({1, 1, 1});
  if (GuiManager* gui = GuiManager::Existing()) gui->ShowShow(sceneObject(), false);
  if (!isInitialised) {
    // At the first opening, not the drawing: the bank may be drawn behind the loading screen.
    MarkBoostSale();
    // Must come before ReadyShowPayment: the cells take their grid positions from index, which
    // building the tab's cards resets and counts anew, and the Pack cards start at the width
    // computed here.
    InitAllBankingGUI();
  }
  ReadyShowPayment(type, param);
  sys->dailyQuestManager().Counter(kQuestEnterStore);
}

void GuiPayment::ReadyShowPayment(BankShopTab type, std::optional<std::int32_t> param) {
  // The caller's names differ from the tabs': PayMoney opens Gold and GameMoney opens Cash. The
  // parameter matters for two tabs only, as a scroll choice on Item and as the item to highlight
  // on Extra.
  switch (type) {
    case BankShopTab::Pack: curTagIndex = TabIndex::Pack; break;
    case BankShopTab::PayMoney: curTagIndex = TabIndex::Gold; break;
    case BankShopTab::GameMoney: curTagIndex = TabIndex::Cash; break;
    case BankShopTab::PvPMedal: curTagIndex = TabIndex::Medal; break;
    case BankShopTab::Item:
      curTagIndex = TabIndex::Item;
      // A parameter of 1 opens the Item tab with drag amount 1 instead of 0. Other values, or
      // none, fall through to the normal refresh.
      if (param == 1) return RefreshShowTag(1);
      break;
    case BankShopTab::Extra:
      curTagIndex = TabIndex::Extra;
      if (param) idItemBuy = *param;
      break;
    // An unknown value returns before the refresh, so the previously selected tab and its cards
    // stay as they were.
    default: hm::LogWarning("bank: no tab " + std::to_string(static_cast<int>(type))); return;
  }
  RefreshShowTag(0);
}

// Switches tabs inside the open bank without going through ShowPayment, so neither the saved
// sub-state nor the daily task counter is touched.
void GuiPayment::Select(TabIndex tab, float offset) {
  curTagIndex = tab;
  RefreshShowTag(offset);
}

void GuiPayment::RefreshShowTag(float offset) {
  // Every holder is set first, so exactly the current tab's row is active, whichever tab was open
  // before. The goInven entries are all hidden here, and the current one is shown again below.
  for (std::size_t i = 0; i < kTabs; ++i) {
    if (hm::Transform* parent = Nth(posShowItem, i)) parent->sceneObject()->SetActive(i == At(curTagIndex));
    SetActive(Nth(goInven, i), false);
  }
  SetActive(goGroupTag.Get(), false);
  for (std::size_t i = 0; i < kTabs; ++i) {
    const bool current = i == At(curTagIndex);
    // The current tab's button is disabled, so pressing it again does not rebuild its cards.
    if (hm::UIButton* b = Nth(Tabs, i)) b->SetIsEnabled(!current);
    const hm::Color c = current ? kTabOn : hm::Color{kTabOff, kTabOff, kTabOff, 1};
    if (hm::UISprite* s = Nth(TabIcons, i)) s->SetColor(c);
    if (hm::UILabel* l = Nth(TabNames, i)) l->SetColor(c);
  }
  SetActive(Nth(goInven, At(curTagIndex)), true);
  switch (curTagIndex) {
    case TabIndex::Pack:
      InitRecommendPack();
      // Opening the tab counts as having seen the offers. The flag is cleared before the check is
      // called, so that the check starts from the cleared state.
      ControlMap2DNotice::showNotiForPromoPack = false;
      if (HSystem* sys = HSystem::Existing()) sys->CallCheckPromoNotification();
      break;
    case TabIndex::Gold: InitGoldPack(); break;
    case TabIndex::Cash: InitCashPack(); break;
    case TabIndex::Medal: InitMedalPack(); break;
    case TabIndex::Item:
      AidKitCountChange();
      GrenadesCountChange();
      InitItemPack();
      break;
    case TabIndex::Extra:
      InventoryBoostItemChange();
      InitBoostPack();
      break;
    case TabIndex::Total: break;
  }
  // Comes after the cards are built, because the scroll position has to be set against the new
  // content and not the row that was just destroyed.
  ResetScroll(offset);
  if (hm::Transform* parent = Parent(curTagIndex)) {
    // Only bank cells react to idItemBuy here. The separate highlight icons are handled by
    // ShowOverYellow.
    for (GuiPaymentItem* cell : parent->sceneObject()->GetComponentsInChildren<GuiPaymentItem>(true)) {
      cell->RefreshOverYellow(idItemBuy);
    }
  }
  ShowOverYellow();
}

void GuiPayment::ResetScroll(float offset) {
  hm::UIScrollView* view = draggablePanel.Get();
  if (!view) return;
  view->ResetPosition();
  view->SetDragAmount(offset, 0);
}

void GuiPayment::ShowOverYellow() {
  hm::SceneObject* group = goOverYellow.Get();
  if (!group) return;
  // Icons are matched by their whole object name: with idItemBuy 12 only "IconOver12" is active.
  // An id without a matching icon hides them all.
  const std::string wanted = "IconOver" + std::to_string(idItemBuy);
  for (std::size_t i = 0; i < group->transform()->childCount(); ++i) {
    hm::SceneObject* icon = group->transform()->GetChild(i)->sceneObject();
    icon->SetActive(icon->name() == wanted);
  }
}

// ---- the tabs' cards ----

void GuiPayment::ClearCards(TabIndex tab) {
  hm::Transform* parent = Parent(tab);
  if (!parent) return;
  // The bank cells built once share the Pack parent; only offer cards go.
  for (std::size_t i = parent->childCount(); i-- > 0;) {
    // The loop runs backwards because each destruction shortens the child list; going forwards
    // would skip the neighbour of every removed card. The cells must survive, since limitedPacks
    // and dailyPacks still point to them.
    hm::SceneObject* child = parent->GetChild(i)->sceneObject();
    if (!child->GetComponent<GuiPaymentItem>()) world()->DestroyImmediate(child);
  }
  // From here on index counts offer cards alone, even on the Pack tab, whose cell count was
  // already turned into cellsWidth_.
  index[At(tab)] = 0;
}

// Adds one card at x and moves x on by the card's width, so calls in sequence lay out a row.
// Without a template or holder it returns null and leaves x unchanged.
PromoPackObject* GuiPayment::PlaceCard(TabIndex tab, const std::string& bgExt, float& x) {
  hm::SceneObject* source = PromoPackTemplate.Get();
  hm::Transform* parent = Parent(tab);
  if (!source || !parent) {
    hm::LogError("bank: no card template or holder for tab " + std::to_string(At(tab)));
    return nullptr;
  }
  hm::SceneObject* card = world()->Instantiate(*source, parent);
  card->SetActive(true);
  const bool narrow = PromoPackObject::LayoutOf(bgExt) == PromoPackObject::Layout::Narrow;
  // The 150 is half the difference between the two widths, so that wide and narrow cards start at
  // the same left edge. A wide card placed at x = 0 sits at 150 and moves x to 600; a narrow one
  // after it sits at 600, directly beside it.
  card->transform()->SetLocalPosition({x + (narrow ? 0.0f : 150.0f), 0, 0});
  card->transform()->SetLocalScale({1, 1, 1});
  auto* collider = card->GetComponent<hm::UIBoxCollider>();
  if (!collider) collider = card->AddComponent<hm::UIBoxCollider>();
  collider->size = {narrow ? 300.0f : 600.0f, 400, 0};
  x += narrow ? 300.0f : 600.0f;
  return card->GetComponent<PromoPackObject>();
}

void GuiPayment::InitRecommendPack() {
  HSystem* sys = HSystem::Existing();
  if (!sys) return;
  if (hm::UILabel* sale = lbSaleOffCash.Get()) sale->SetText(sys->IsSpecialCashPackVisible() ? "Sale" : "");
  ClearCards(TabIndex::Pack);
  hm::SceneObject* inven = Nth(goInven, At(TabIndex::Pack));
  // Clears the "NoOffer" note of an earlier build so that notes don't pile up. It destroys every
  // child of this holder, so nothing permanent can be kept under it.
  for (std::size_t i = inven ? inven->transform()->childCount() : 0; i-- > 0;) {
    world()->DestroyImmediate(inven->transform()->GetChild(i)->sceneObject());
  }
  Mng& mng = sys->recommendPackManager();
  const bool cheat = sys->isAccountAllowCheat;
  const auto list = cheat ? mng.GetRecommendPackFullForCheat() : mng.GetRecommendPack();
  // Starts to the right of the bank cells that share this tab; starting at zero would lay the
  // offers over them.
  float x = cellsWidth_;
  for (const RecommendPackID& entry : list) {
    if (!cheat && !OnPackTab(entry.type)) continue;
    const OfferTables tables = mng.Tables(entry.type);
    if (!tables.packs) continue;
    for (const auto& pack : tables.packs->GetListConfigByType(entry.packID)) {
      PromoPackObject* card = PlaceCard(TabIndex::Pack, pack->bgExt, x);
      if (card) card->InitInfo(*pack, entry.type, 0, -1);
      ++index[At(TabIndex::Pack)];
    }
  }
  // ClearCards has set the count to zero, so bank cells alone do not suppress the note; it appears
  // when no offer gave a pack.
  if (index[At(TabIndex::Pack)] == 0 && inven) {
    GuiManager* gui = GuiManager::Existing();
    const bool scaled = gui && gui->manualScale.Get() && gui->manualScale.Get()->isScale;
    const int size = scaled ? 25 : 30;
    hm::SceneObject* note = world()->CreateObject("NoOffer", inven->transform());
    note->SetLayer(inven->layer());
    auto* label = note->AddComponent<hm::UILabel>();
    label->SetFontSize(size);
    label->SetOverflow(hm::Overflow::ShrinkContent);
    // The box is one line high, and with ShrinkContent a long translation gets smaller to fit the
    // 780 width.
    label->SetDimensions(780, size + 1);
    label->SetPivot(hm::Pivot::Top);
    label->SetText(HUtil::GetString(kTextNoOffer));
  }
  reinitRecommendPack = false;
}

void GuiPayment::InitGoldPack() {
  ConfigManager& c = ConfigManager::instance();
  InitPaymentPack(TabIndex::Gold, c.configGold(), c.configGoldPack(), c.configGoldPackItem(), {});
}

void GuiPayment::InitCashPack() {
  ConfigManager& c = ConfigManager::instance();
  HSystem* sys = HSystem::Existing();
  std::vector<RecommendPackID> special;
  // The cheat list replaces the player's own offers and is not added to them. Without the system
  // the list stays empty.
  if (sys) special = sys->isAccountAllowCheat ? sys->GetSpecialCashPackFullForCheat() : sys->GetSpecialCashPackFromUserData();
  InitPaymentPack(TabIndex::Cash, c.configGameMoney(), c.configGameMoneyPack(), c.configGameMoneyPackItem(), special);
  reinitCashPack = false;
}

void GuiPayment::InitMedalPack() {
  ConfigManager& c = ConfigManager::instance();
  InitPaymentPack(TabIndex::Medal, c.configPvPMedal(), c.configPvPMedalPack(), c.configPvPMedalPackItem(), {});
}

void GuiPayment::InitItemPack() {
  ConfigManager& c = ConfigManager::instance();
  InitPaymentPack(TabIndex::Item, c.configSupportItem(), c.configSupportItemPack(), c.configSupportItemPackItem(), {});
}

void GuiPayment::InitBoostPack() {
  ConfigManager& c = ConfigManager::instance();
  InitPaymentPack(TabIndex::Extra, c.configSupportBoost(), c.configSupportBoostPack(), c.configSupportBoostPackItem(),
                  {});
}

void GuiPayment::InitPaymentPack(TabIndex tab, const std::shared_ptr<ConfigRecommend>& config,
                                 const std::shared_ptr<ConfigRecommendPack>& configPack,
                                 const std::shared_ptr<ConfigRecommendPackItem>& configPackItem,
                                 const std::vector<RecommendPackID>& plusPackItems) {
  // Clearing comes before the checks, so a tab whose tables are missing ends up without its old
  // cards.
  ClearCards(tab);
  HSystem* sys = HSystem::Existing();
  if (!sys) return;
  float x = 0;
  ConfigManager& c = ConfigManager::instance();
  const auto cashOffers = c.configSuggestionCash();
  const auto cashPacks = c.configSuggestionCashPack();
  const auto cashItems = c.configSuggestionCashPackItem();
  for (const RecommendPackID& entry : plusPackItems) {
    if (entry.type != Mng::SPEICAL_CASH || !cashPacks) continue;
    for (const auto& pack : cashPacks->GetListConfigByType(entry.packID)) {
      const auto offer = cashOffers ? cashOffers->GetConfigById(pack->index) : nullptr;
      // Time left in ticks: the offer's length plus its opening time minus now. An offer of 3600
      // seconds opened 600 seconds ago has 3000 seconds left. A pack without an offer record gets
      // 0.
      const std::int64_t life =
          offer ? hm::AddTicks(hm::AddTicks(hm::MulTicks(offer->lifeTime(), hm::kTicksPerSecond),
                                            sys->userData.lastTimeOpenSpecialCashPack),
                               -hm::Clock::LocalTicks())
                : 0;
      PromoPackObject* card = PlaceCard(tab, pack->bgExt, x);
      if (!card) continue;
      const auto items = cashItems ? cashItems->GetListItemByPackID(pack->index)
                                   : std::vector<std::shared_ptr<RecommendPackItemRecord>>{};
      card->InitInfo(*pack, items, Mng::SPEICAL_CASH, life, -1);
    }
  }
  // The special cash cards do not depend on these tables, so those already placed stay on the tab.
  // The regular offers continue from the same x and follow them without a gap.
  if (!config || !configPack) {
    hm::LogWarning("bank: tab " + std::to_string(At(tab)) + " has no offer tables");
    return;
  }
  for (const auto& offer : config->records()) {
    const auto packs = configPack->GetListConfigByType(offer->id);
    if (packs.empty()) continue;
    const RecommendPackRecord& first = *packs.front();
    // The first pack speaks for the whole offer: once its purchase limit is reached, none of the
    // offer's packs are shown. With buyTimes 1 and one recorded purchase the offer disappears;
    // with no purchase record it stays.
    const std::int32_t* bought = sys->userData.boughtLimitedPacks.find(first.purchaseId);
    if (bought && *bought >= first.buyTimes) continue;
    // A permanent boost is of no use twice, so its offer goes away as soon as the player holds
    // one.
    if (const BoostItems boost = PermanentBoostOf(first.name); boost != BoostItems::None && Holds(*sys, boost)) continue;
    for (const auto& pack : packs) {
      PromoPackObject* card = PlaceCard(tab, pack->bgExt, x);
      if (!card) continue;
      // Only the sale pack runs on a timer. Both terms are in seconds from the same milestone, so
      // an end at 5000 with the clock at 4400 leaves 600 seconds, converted to ticks.
      const std::int64_t life =
          PromoPackObject::IsSaleOffNoreload(*pack)
              ? hm::MulTicks(sys->userData.timeSaleBoostEnd - HUtil::GetNumberOfSecondsFromMilestone(), hm::kTicksPerSecond)
              : 0;
      const auto items = configPackItem ? configPackItem->GetListItemByPackID(pack->index)
                                        : std::vector<std::shared_ptr<RecommendPackItemRecord>>{};
      card->InitInfo(*pack, items, Mng::OTHER, life, -1);
      ++index[At(tab)];
    }
  }
}

// Returns the offer cards in child order, which is the order they were placed in. Bank cells under
// the same parent are left out.
std::vector<PromoPackObject*> GuiPayment::Cards(TabIndex tab) const {
  std::vector<PromoPackObject*> out;
  const hm::Transform* parent = Parent(tab);
  for (std::size_t i = 0; parent && i < parent->childCount(); ++i) {
    if (auto* card = parent->GetChild(i)->sceneObject()->GetComponent<PromoPackObject>()) out.push_back(card);
  }
  return out;
}

void GuiPayment::StartInitRecommendPackWithDelay() {
  reinitRecommendPack = true;
  // A further request before the delay has passed moves the due time back, so a burst of requests
  // ends in a single rebuild by Update.
  packDueAt_ = hm::Time::time() + kPackDelay;
}

void GuiPayment::StartInitCashPackWithDelay() {
  reinitCashPack = true;
  cashDueAt_ = hm::Time::time() + kCashDelay;
}

void GuiPayment::Update() {
  if (BackdropWidth() != saveSizebackAll) UpdateDraggablePanel();
  const float now = hm::Time::time();
  if (packDueAt_ >= 0 && now >= packDueAt_) {
    // A negative due time means nothing is pending. It is reset before the rebuild, so one request
    // runs once and not on every following frame.
    packDueAt_ = -1;
    InitRecommendPack();
  }
  if (cashDueAt_ >= 0 && now >= cashDueAt_) {
    cashDueAt_ = -1;
    InitCashPack();
  }
}

// ---- the bank cells ----

void GuiPayment::InitAllBankingGUI() {
  ConfigManager& c = ConfigManager::instance();
  // The bank may be opened before the tables are loaded, and without them no cell would be
  // created.
  if (!c.configBasicGamePack() || !c.configBasicGamePack()->isLoaded()) c.Init();
  const auto table = c.configBasicGamePack();
  limitedPacks.clear();
  dailyPacks.clear();
  const auto source = cellSource_ ? cellSource_ : hm::Template::Load(kCellPath);
  const std::size_t rows = table ? table->records().size() : 0;
  // Rows are looked up by a number that starts at 1. Numbers without a record are skipped.
  for (std::size_t k = 1; k <= rows; ++k) {
    const auto cell = table->GetConfigByIndex(static_cast<std::uint8_t>(k));
    if (!cell) continue;
    // Tabs 1 to 5 are filled with offer cards by their own methods, so cells in the table for
    // those tabs are ignored.
    const bool offerTab = cell->tagIndex >= 1 && cell->tagIndex <= 5;
    const bool skippedKind = cell->typeA == 3 || cell->typeA == 4 || cell->typeA == 5;
    // Cells with payment type 1 or 2 are left out if the store is not initialised at the moment
    // the cells are built.
    const bool needsStore = (cell->paymentType == 1 || cell->paymentType == 2) && !PaymentController::IsInitialized();
    if (offerTab || skippedKind || needsStore || cell->tagIndex < 0 || cell->tagIndex >= static_cast<std::int32_t>(kTabs)) {
      continue;
    }
    const std::size_t tab = static_cast<std::size_t>(cell->tagIndex);
    hm::Transform* parent = Nth(posShowItem, tab);
    if (!source || !parent) {
      hm::LogError("bank: no cell template or holder for bank row " + std::to_string(k));
      break;
    }
    hm::SceneObject* o = source->Instantiate(*world(), parent);
    const std::int32_t n = index[tab];
    // A template value of zero or less counts as one row, which also keeps the division below from
    // dividing by zero.
    const std::int32_t rowsPerColumn = std::max(1, row[tab]);
    o->transform()->SetLocalScale({1, 1, 1});
    // Cells fill a column from its first row before the next column begins. With two rows per
    // column, cell 5 (counted from 0) lands in column 2, row 1.
    o->transform()->SetLocalPosition(
        {wItem * static_cast<float>(n / rowsPerColumn), hItem * static_cast<float>(n % rowsPerColumn), 0});
    if (auto* item = o->GetComponent<GuiPaymentItem>()) {
      item->SetUp(cell, draggablePanel.Get());
      item->guiPayment = this;
      if (cell->paymentType == 2) dailyPacks.push_back(item);
      else if (cell->paymentType == 1) limitedPacks.push_back(item);
    }
    ++index[tab];
  }
  // The Pack tab's offer cards follow its cells.
  const std::int32_t cells = index[At(TabIndex::Pack)];
  // Rounds up so that a partly filled column still takes its full width: five cells in two rows
  // give (5 + 2 - 1) / 2 = 3 columns.
  const std::int32_t columns = (cells + std::max(1, row[0]) - 1) / std::max(1, row[0]);
  cellsWidth_ = wItem * static_cast<float>(columns);
  Subscribe();
  // Runs while isInitialised is still false, so it only updates the cells; the Gold or Cash tab is
  // not built here, as ShowPayment refreshes the chosen tab straight afterwards.
  CheckLimitedPacks();
  CheckDailyPacks();
  isInitialised = true;
}

void GuiPayment::Subscribe() {
  HSystem* sys = HSystem::Existing();
  if (sys) {
    // The callbacks capture this object, so each subscription made here needs its counterpart in
    // OnDestroy; otherwise an event could call into a destroyed screen.
    sys->AidKitCountChange.Subscribe(this, [this] { AidKitCountChange(); });
    sys->GrenadesCountChange.Subscribe(this, [this] { GrenadesCountChange(); });
    sys->InventoryBoostItemChange.Subscribe(this, [this] { InventoryBoostItemChange(); });
  }
  if (LoadingManager* loading = LoadingManager::Existing()) {
    loading->LoadingSceneStart.Subscribe(this, [this] {
      const HSystem* s = HSystem::Existing();
      // An open bank is closed through the normal path when loading starts outside the map scene,
      // so the saved sub-state is restored and the game is saved.
      if (s && s->curSceneID != SceneID::Map && IsOpen()) OnCloseClick();
    });
  }
}

void GuiPayment::OnDestroy() {
  // Either object may already be gone during shutdown, so each is looked up without being created.
  if (HSystem* sys = HSystem::Existing()) {
    sys->AidKitCountChange.UnsubscribeAll(this);
    sys->GrenadesCountChange.UnsubscribeAll(this);
    sys->InventoryBoostItemChange.UnsubscribeAll(this);
  }
  if (LoadingManager* loading = LoadingManager::Existing()) loading->LoadingSceneStart.UnsubscribeAll(this);
}

void GuiPayment::CheckLimitedPacks() {
  for (GuiPaymentItem* cell : limitedPacks) cell->CheckSoldOut();
  if (!isInitialised) return;
  // Rebuilding lets InitPaymentPack drop offers whose limit has been reached. Other tabs need
  // nothing now, because opening a tab rebuilds its cards.
  if (curTagIndex == TabIndex::Cash) InitCashPack();
  else if (curTagIndex == TabIndex::Gold) InitGoldPack();
}

void GuiPayment::CheckDailyPacks() {
  for (GuiPaymentItem* cell : dailyPacks) cell->CheckInUse();
}

// ---- counters ----

void GuiPayment::AidKitCountChange() {
  const HSystem* sys = HSystem::Existing();
  if (hm::UILabel* l = textAidKitCount.Get(); l && sys) l->SetText(std::to_string(sys->aidKitCount()));
}

void GuiPayment::GrenadesCountChange() {
  const HSystem* sys = HSystem::Existing();
  if (hm::UILabel* l = textGrenadesCount.Get(); l && sys) l->SetText(std::to_string(sys->grenadesCount()));
}

void GuiPayment::InventoryBoostItemChange() {
  const HSystem* sys = HSystem::Existing();
  if (!sys) return;
  for (std::size_t i = 0; i < textBoost.size(); ++i) {
    const auto boost = static_cast<BoostItems>(i);
    hm::UILabel* text = Nth(textBoost, i);
    const std::int32_t* count = sys->userData.inventoryBoostItem.find(static_cast<std::int32_t>(i));
    // The list position is the boost's number, while the permanent check takes an item number that
    // is 10 higher: position 2 is asked about as 12.
    if (InGamePurchase::IsPermanentBoost(static_cast<std::int32_t>(i) + 10)) {
      hm::UISprite* owned = Nth(spBoostInfi, i);
      if (text) text->SetText("");
      if (owned) owned->SetColor(colorEmpty);
      // An owned permanent boost shows its sprite and no number. One that is not owned shows the
      // trial value instead, with the sprite hidden and the goXBoost object visible.
      if (count && *count >= 1) {
        if (owned) {
          owned->sceneObject()->SetActive(true);
          owned->SetColor(colorHaveBoost);
        }
        SetActive(Nth(goXBoost, i), false);
        continue;
      }
      if (owned) owned->sceneObject()->SetActive(false);
      SetActive(Nth(goXBoost, i), true);
      const std::int32_t trial = sys->GetTimeOfTrialBoost(boost);
      if (text) {
        text->SetText(std::to_string(trial));
        text->SetColor(trial >= 1 ? colorHaveBoost : colorEmpty);
      }
      continue;
    }
    if (!text) continue;
    text->SetText("");
    text->SetColor(colorEmpty);
    // No record leaves the label blank, a count of 0 shows "0" in the empty colour, and a count of
    // 3 shows "3" in the owned colour.
    if (count) {
      text->SetText(std::to_string(*count));
      if (*count != 0) text->SetColor(colorHaveBoost);
    }
  }
}

// ---- closing ----

void GuiPayment::OnCloseClick() {
  HSystem* sys = HSystem::Existing();
  if (sys) {
    // Restoring the sub-state comes first: from then on IsOpen is false, even though the object is
    // still active for the next few lines.
    sys->SetSubMapState(saveSubState);
    if (saveSubState == SubMapState::MAP_STATE_NONE) sys->CheckForShowingAd();
    if (saveSubState == SubMapState::MAP_STATE_EVENT) previousSubStateIsLazyEvent = false;
    sys->SaveGame();
  }
  if (GuiManager* gui = GuiManager::Existing()) gui->HideHide(sceneObject());
  transform()->SetLocalScale({0, 0, 0});
  sceneObject()->SetActive(false);
  // The callback needs the item's id, so it runs before both are cleared. It is dropped after one
  // closing, even if no item was chosen, and cannot fire for a later visit.
  if (idItemBuy != 0 && closedWithItem) closedWithItem(idItemBuy);
  closedWithItem = nullptr;
  idItemBuy = 0;
}

void GuiPayment::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRefs(props, "posShowItem", ctx, posShowItem);
  hm::ReadRefs(props, "Tabs", ctx, Tabs);
  hm::ReadRefs(props, "TabIcons", ctx, TabIcons);
  hm::ReadRefs(props, "TabNames", ctx, TabNames);
  hm::ReadRefs(props, "goInven", ctx, goInven);
  hm::ReadRefs(props, "textBoost", ctx, textBoost);
  hm::ReadRefs(props, "spBoostInfi", ctx, spBoostInfi);
  hm::ReadRefs(props, "goXBoost", ctx, goXBoost);
  if (const auto it = props.find("row"); it != props.end() && it->is_array()) {
    // Extra entries are ignored, and missing or non-integer ones keep the default row count.
    for (std::size_t i = 0; i < it->size() && i < row.size(); ++i) {
      if ((*it)[i].is_number_integer()) row[i] = (*it)[i].get<std::int32_t>();
    }
  }
  hm::ReadRef(props, "draggablePanel", ctx, draggablePanel);
  hm::ReadRef(props, "goGroupTag", ctx, goGroupTag);
  hm::ReadRef(props, "textGrenadesCount", ctx, textGrenadesCount);
  hm::ReadRef(props, "textAidKitCount", ctx, textAidKitCount);
  hm::ReadRef(props, "goOverYellow", ctx, goOverYellow);
  hm::ReadRef(props, "PromoPackTemplate", ctx, PromoPackTemplate);
  hm::ReadRef(props, "PromoPackTemplate_Big", ctx, PromoPackTemplate_Big);
  hm::ReadRef(props, "lbSaleOfBoost", ctx, lbSaleOfBoost);
  hm::ReadRef(props, "lbSaleOffCash", ctx, lbSaleOffCash);
  hm::ReadRef(props, "BigBank_TagGroup", ctx, BigBank_TagGroup);
  hm::ReadRef(props, "BigBank_TagGroup_BG", ctx, BigBank_TagGroup_BG);
  hm::ReadRef(props, "BigBank_Tabs", ctx, BigBank_Tabs);
  hm::ReadRef(props, "BigBank_Exit", ctx, BigBank_Exit);
  wItem = props.value("wItem", wItem);
  hItem = props.value("hItem", hItem);
}

void GuiPayment::Register() {
  hm::ComponentRegistry::Register<GuiPayment>("GuiPayment");
  using M = hm::Messages<GuiPayment>;
  // Handlers are found by these strings, so the names must match what the templates send, whatever
  // the methods are called. Two messages, TagItemClick and TagGreItemClick, lead to the same
  // handler.
  M::On("TagPackClick", &GuiPayment::TagPackClick);
  M::On("TagGoldClick", &GuiPayment::TagGoldClick);
  M::On("TagCashClick", &GuiPayment::TagCashClick);
  M::On("TagMedalClick", &GuiPayment::TagMedalClick);
  M::On("TagItemClick", &GuiPayment::TagItemClick);
  M::On("TagGreItemClick", &GuiPayment::TagItemClick);
  M::On("TagAidItemClick", &GuiPayment::TagAidItemClick);
  M::On("TagExtraClick", &GuiPayment::TagExtraClick);
  M::On("OnCloseClick", &GuiPayment::OnCloseClick);
  M::On("InitRecommendPack", &GuiPayment::InitRecommendPack);
  M::On("InitGoldPack", &GuiPayment::InitGoldPack);
  M::On("InitCashPack", &GuiPayment::InitCashPack);
  M::On("InitBoostPack", &GuiPayment::InitBoostPack);
}

}  // namespace VIrizuzu
