/*
 * Runs the two places where a player gets loot boxes: the shop with its cards, and the strip of
 * chest slots with its unlock popup. Cards and cells are made from templates, then filled from the
 * config rows and the player's saved data. A click spends gold, asks for a video or starts a store
 * purchase; LootBoxManager rolls the box, and the rewards go on to the opening screen. The end of
 * a video comes back through one callback, which updates the strip and the shop. The screens hold
 * little state of their own, so after a change to the saved data they have to be filled again.
 */
#include "game/battle/lootbox/LootBoxShopUI.h"

#include "game/battle/lootbox/ChestShortcut.h"

#include <algorithm>
#include <cctype>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/assets/Template.h"
#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Root.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/battle/lootbox/LootBoxManager.h"
#include "game/battle/lootbox/LootBoxOpeningUI.h"
#include "game/battle/lootbox/LootBoxServices.h"
#include "game/config/ConfigGear.h"
#include "game/config/ConfigLootBox.h"
#include "game/config/GLootBoxConfig.h"
#include "game/config/registry/ConfigManager.h"
#include "game/framework/util/FloatText.h"
#include "game/config/util/HUtilAtlas.h"
#include "game/config/util/HUtilText.h"
#include "game/framework/util/HUtilTime.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/ManualScale.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/shell/screens/ScreenTemplate.h"

namespace VIrizuzu {
namespace {

using LootBoxData = DataNetworkTransfer::UserData::LootBoxData;

// Works byte by byte. The lambda takes an unsigned char because toupper on a negative char is
// undefined. In the "C" locale bytes beyond ASCII stay as they are, so an accented UTF-8 letter is
// not raised.
std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

std::string Localised(std::string_view key) { return HUtil::GetString(key, false); }

// Like the three helpers below, it skips a reference that leads to nothing, so a template without
// that part does not stop the rest of the screen from being filled.
void Active(const hm::Ref<hm::SceneObject>& ref, bool on) {
  if (hm::SceneObject* o = ref.Get()) o->SetActive(on);
}

void Text(const hm::Ref<hm::UILabel>& ref, const std::string& text) {
  if (hm::UILabel* l = ref.Get()) l->SetText(text);
}

void Colour(const hm::Ref<hm::UILabel>& ref, const hm::Color& c) {
  if (hm::UILabel* l = ref.Get()) l->SetColor(c);
}

// An empty name leaves the old picture in place. Clearing one has to be done by hand, as
// BattleChestSlot::Init does for an empty slot.
void Sprite(const hm::Ref<hm::UISprite>& ref, const std::string& name) {
  hm::UISprite* s = ref.Get();
  if (!s || name.empty()) return;
  s->SetSpriteName(name);
  HUtil::CheckAtlatHaveSprite(*s);
}

int64_t Now() { return LootBoxManager::CurrentTime(); }

// A fixed count shows as one number: 3 and 3 give "3", while 3 and 5 give "3-5".
std::string DropRange(const GLootBox& box) {
  return box.numDropMin == box.numDropMax ? std::to_string(box.numDropMin)
                                          : std::to_string(box.numDropMin) + "-" + std::to_string(box.numDropMax);
}

// Without a message box the text goes to the log and neither callback runs, so a question counts
// as unanswered: a gold purchase, for one, does not go ahead.
void MessageBox(HMessageType type, const std::string& title, const std::string& text, std::function<void()> yes,
                std::function<void()> no) {
  GuiManager* gui = GuiManager::Existing();
  HMessageBox* box = gui ? gui->dMessageBox() : nullptr;
  if (!box) {
    hm::LogInfo("loot boxes: message \"" + title + "\": " + text);
    return;
  }
  box->Show(type, title, text, std::move(yes), std::move(no));
}

void CloseMessageBox() {
  GuiManager* gui = GuiManager::Existing();
  if (HMessageBox* box = gui ? gui->dMessageBox() : nullptr) box->sceneObject()->SetActive(false);
}

bool NetworkAvailable() {
  const HSystem* sys = HSystem::instance();
  return sys && sys->isNetworkAvailable();
}

// Children without a T are left out, so a place in the result equals the place in the grid only
// when each child carries one. BattleChestUI::Refresh relies on that to match cells to slots.
template <class T>
std::vector<T*> ChildComponents(const hm::Ref<hm::UIGrid>& grid) {
  std::vector<T*> out;
  if (hm::UIGrid* g = grid.Get()) {
    for (hm::Transform* child : g->transform()->children()) {
      if (T* c = child->sceneObject()->GetComponent<T>()) out.push_back(c);
    }
  }
  return out;
}

void ClearChildren(const hm::Ref<hm::UIGrid>& grid) {
  if (hm::UIGrid* g = grid.Get()) {
    // Walks a copy of the child list, since destroying a child at once takes it out of the
    // parent's own list and would upset a loop over it.
    for (hm::Transform* child : std::vector<hm::Transform*>(g->transform()->children())) {
      hm::World* w = child->sceneObject()->world();
      if (w) w->DestroyImmediate(child->sceneObject());
    }
  }
}

// Handing over the list keeps the opening screen from rolling and crediting the box a second time.
// Without that screen the rewards are simply not presented.
void ShowOpened(const GLootBox& box, const std::vector<GameReward>& rewards) {
  if (LootBoxOpeningUI* ui = LootBoxOpeningUI::Get()) ui->Show(&box, &rewards, false, false);
}

}  // namespace

// Takes the gold first and rolls after, so a failed payment gives no rewards. True means that the
// box was paid for and rolled, not that it gave something: an empty roll also returns true, with
// the gold put back, so callers have to look at `given`. On false `given` is left untouched. A
// price of 0 or less charges nothing.
bool BuyAndOpenBox(const GLootBox& box, int32_t gold, bool forceDrone, bool forceGun, std::vector<GameReward>* given) {
  HSystem* sys = HSystem::instance();
  LootBoxManager* manager = LootBoxManager::instance;
  if (!sys || !manager) return false;
  if (gold > 0) {
    // The spend reports its outcome in isSpentGoldSuccess, so the flag has to be read before
    // anything else calls AddPayMoney.
    sys->AddPayMoney(-gold);
    if (!sys->isSpentGoldSuccess) return false;  // the shortfall dialog is up
  }
  auto rewards = manager->OpenLootbox(box, LootBoxManager::GetGLootBoxItemRateConfig(box.id).get(),
                                      LootBoxManager::GetGLootBoxModLevelRateConfig(box.id).get(), forceDrone, forceGun);
  if (rewards.empty() && gold > 0) {
    hm::LogError("loot boxes: box " + std::to_string(box.id) + " gave nothing; " + std::to_string(gold) +
                 " gold given back");
    sys->AddPayMoney(gold);
  }
  sys->isGameResourceChanged = true;
  if (given) *given = std::move(rewards);
  return true;
}

// The ad service's end of a loot-box video: the reward it was asked for, then the screens that show it.
static void RewardedVideoEnded(bool completed) {
  LootBoxManager* manager = LootBoxManager::instance;
  if (!manager) return;
  const auto rewards = manager->OnRewardedVideoFinished(completed);
  // Done before the test on the rewards, because a video that shortens a wait changes the strip
  // without giving a box. An open popup would still show the slot as it was before the video, so
  // it is closed.
  if (BattleChestUI* strip = BattleChestUI::instance) {
    strip->Refresh();
    if (BattleChestUnlock* popup = strip->battleChestUnlock.Get(); popup && popup->sceneObject()->activeSelf()) popup->Hide();
  }
  if (!rewards) return;
  if (LootBoxShopUI* shop = LootBoxShopUI::Get()) shop->RefreshFreeBoxTime();
  if (const auto box = ConfigManager::instance().configGLootBox()->GetLootBox(LootBoxManager::kFreeBoxId)) {
    ShowOpened(*box, *rewards);
  }
}

// True once a video shows; what it earns arrives later through RewardedVideoEnded. The slot
// matters for ReduceTime, and the free box passes -1.
static bool AskRewardedVideo(LootBoxManager& manager, LootBoxManager::VideoReward reward, int32_t slot) {
  if (!NetworkAvailable()) return false;
  // Expected before the ask: an ad service may close the video before Show returns.
  manager.ExpectRewardedVideo(reward, slot);
  if (LootBoxServices::Current().ShowRewardedVideo("POST-LOOTBOX", RewardedVideoEnded)) return true;
  // No video shows, so the expected reward is withdrawn; left standing, it could be paid out for
  // some later video.
  manager.ExpectRewardedVideo(LootBoxManager::VideoReward::None);
  return false;
}

void ShowNoVideoNotice() {
  // Text 10278 is used while the device is online, 5230 while it is offline or the shell is not
  // up.
  MessageBox(HMessageType::OKBtnOnly, "NOTICE", HUtil::GetString(NetworkAvailable() ? 10278 : 5230), CloseMessageBox,
             {});
}

// ---- the shop's cards ----

void LootBoxItem::ReadProperties(const nlohmann::json& p, hm::PropertyContext& ctx) {
  // The strings are the property names in the template data, so a field renamed in the code has to
  // keep its string.
  hm::ReadRef(p, "ChestBG", ctx, ChestBG);
  hm::ReadRef(p, "ChestIcon", ctx, ChestIcon);
  hm::ReadRef(p, "ChestEffect", ctx, ChestEffect);
  hm::ReadRef(p, "ChestEffect1", ctx, ChestEffect1);
  hm::ReadRef(p, "ChestEffect2", ctx, ChestEffect2);
  hm::ReadRef(p, "ChestName", ctx, ChestName);
  hm::ReadRef(p, "ModAmount", ctx, ModAmount);
  hm::ReadRef(p, "ModRate", ctx, ModRate);
  hm::ReadRef(p, "ModInfo2", ctx, ModInfo2);
  hm::ReadRef(p, "PriceList", ctx, PriceList);
  hm::ReadRef(p, "Price_Ads", ctx, Price_Ads);
  hm::ReadRef(p, "Price_Gold", ctx, Price_Gold);
  hm::ReadRef(p, "Price_Cash", ctx, Price_Cash);
  hm::ReadRef(p, "NumOfreePerDay", ctx, NumOfreePerDay);
  hm::ReadRef(p, "AdsText", ctx, AdsText);
  hm::ReadRef(p, "GoldPrice", ctx, GoldPrice);
  hm::ReadRef(p, "CashPrice", ctx, CashPrice);
  hm::ReadRef(p, "FakePrice", ctx, FakePrice);
  hm::ReadRef(p, "DroneObj", ctx, DroneObj);
  hm::ReadRef(p, "DroneIcon", ctx, DroneIcon);
  hm::ReadRef(p, "GunObj", ctx, GunObj);
  hm::ReadRef(p, "GetGunInfo", ctx, GetGunInfo);
  hm::ReadRef(p, "GetGunCounter", ctx, GetGunCounter);
}

// Fills the card, and serves as its refresh too: the shop and Update call it again with the card's
// own record. For that reason each part is switched both on and off here, never just on. The row
// is taken by value, so passing lootBoxRecord itself is fine. A null row leaves the look
// unchanged, and Update and the clicks then do nothing.
void LootBoxItem::Init(std::shared_ptr<const GLootBox> box) {
  lootBoxRecord = std::move(box);
  const GLootBox* row = lootBoxRecord.get();
  if (!row) return;
  Sprite(ChestBG, row->bgSpriteName);
  Active(ChestEffect, !row->effectSpriteName.empty());
  Sprite(ChestEffect1, row->effectSpriteName);
  Sprite(ChestEffect2, row->effectSpriteName);
  Text(ChestName, Upper(Localised(row->name)));
  Colour(ChestName, row->GetNameColor());
  Sprite(ChestIcon, row->iconSpriteName);
  Text(ModAmount, DropRange(*row) + " " + Localised("MODS"));
  Colour(ModAmount, row->GetNameColor());
  Text(ModRate, row->modRateText);
  Colour(ModRate, row->GetRateColor());
  Active(Price_Ads, row->freePerDay > 0);
  Active(Price_Gold, row->gold > 0);
  Active(Price_Cash, row->paymentId > 0);
  // Laid out only after the three price buttons have been switched, since the arrangement depends
  // on which of them are showing.
  if (hm::UIGrid* g = PriceList.Get()) g->Reposition();

  // Without saved data for this box the day's videos count as used up: with 3 a day the card reads
  // "(3/3)" and the button stays off.
  int32_t taken = row->freePerDay;
  int64_t left = 0;
  if (const HSystem* sys = HSystem::instance()) {
    if (const auto* entry = sys->userData.LootBoxSlots_NextFreeTime.find(row->id)) {
      taken = entry->first;
      left = entry->second - Now();
    }
  }
  // With 3 videos a day, 1 taken and the wait over, the button is on; 3 taken, or a single second
  // left, turns it off. A stored time of 0 means no wait, as it makes `left` far below 1.
  btnWatchAdsEnabled = taken < row->freePerDay && left < 1;
  if (hm::SceneObject* ads = Price_Ads.Get()) {
    if (auto* face = ads->GetComponent<hm::UISprite>()) face->SetSpriteName(btnWatchAdsEnabled ? "lb-button" : "lb-button-off");
  }
  Text(NumOfreePerDay, HUtil::FormatComposite(Localised("FREE {0} PER DAY"), {static_cast<int64_t>(row->freePerDay)}) + " (" +
                           std::to_string(taken) + "/" + std::to_string(row->freePerDay) + ")");
  Text(AdsText, left < 1 ? Localised("WATCH ADS") : HUtil::SecondToStringFull(left));
  Text(GoldPrice, HUtil::GetStringFormatNum(row->gold));
  // A box that is not sold for money gets an empty text, and the store is not asked about it.
  Text(CashPrice, row->paymentId < 1 ? std::string()
                                     : LootBoxServices::Current().GetLocalizedPrice(row->paymentId, row->defaultPrice));
  Active(FakePrice, false);

  const bool drone = row->canForceGetDrone();
  Active(DroneObj, drone);
  if (drone) {
    const auto mods = ConfigManager::instance().configMod();
    const auto mod = mods && !mods->isEmpty() ? mods->GetModConfigById(row->forcedDroneId) : nullptr;
    // When the mod table is empty or lacks the forced drone, the icon keeps the picture it already
    // had.
    if (mod) Sprite(DroneIcon, mod->iconName);
  }
  const bool gun = row->canForceGetGun();
  Active(GunObj, gun);
  if (gun) {
    Text(GetGunInfo, HUtil::FormatComposite(Localised("100% GET GUN on {0}th box"), {static_cast<int64_t>(row->stepToForceGetGun)}));
    // A box without a counter yet counts as none opened. With 3 opened and a gun forced at 10, the
    // text is "(3/10)".
    int32_t opened = 0;
    if (HSystem* sys = HSystem::instance()) {
      if (const int32_t* n = sys->userData.getGunFromLootBox.find(row->id)) opened = *n;
    }
    Text(GetGunCounter, "(" + std::to_string(opened) + "/" + std::to_string(row->stepToForceGetGun) + ")");
  }
  // This line and the gun block exclude each other, so the card shows one of them and not both.
  Active(ModInfo2, !gun);
}

// Counts the wait down on the video button. When it runs out, the stored time is set to 0, which
// makes the test above stop the next frames; without that Init would refill the card on every
// frame. An entry already at 0 has no wait to count.
void LootBoxItem::Update() {
  const GLootBox* row = lootBoxRecord.get();
  HSystem* sys = HSystem::instance();
  if (!row || !sys) return;
  auto* entry = sys->userData.LootBoxSlots_NextFreeTime.find(row->id);
  if (!entry || entry->second < 1) return;
  const int64_t left = entry->second - Now();
  if (left > 0) {
    Text(AdsText, HUtil::SecondToStringFull(left));
    return;
  }
  entry->second = 0;
  Init(lootBoxRecord);
}

// A tap on the chest picks the way to pay: a free video first, then gold if the player has enough
// or there is no cash price, then cash. With 100 gold, a box at 300 gold that also has a cash
// price goes to the store; without a cash price it goes down the gold path, where the failed spend
// is reported.
void LootBoxItem::Chest_Onclick() {
  const GLootBox* row = lootBoxRecord.get();
  if (!row) return;
  const auto shown = [](const hm::Ref<hm::SceneObject>& r) { return r.Get() && r.Get()->activeSelf(); };
  const HSystem* sys = HSystem::instance();
  if (shown(Price_Ads) && btnWatchAdsEnabled) {
    WatchAds_OnClick();
  } else if (shown(Price_Gold) && ((sys && sys->userData.payMoney >= row->gold) || !shown(Price_Cash))) {
    BuyByGold_OnClick();
  } else if (shown(Price_Cash)) {
    BuyByCash_OnClick();
  }
}

void LootBoxItem::WatchAds_OnClick() {
  // The video always pays box 1: without it the view would be watched for nothing.
  if (!ConfigManager::instance().configGLootBox()->GetLootBox(1)) {
    hm::LogError("loot boxes: no box 1 to give for a video");
    return;
  }
  LootBoxManager* manager = LootBoxManager::instance;
  if (manager && AskRewardedVideo(*manager, LootBoxManager::VideoReward::FreeBox, -1)) return;
  ShowNoVideoNotice();
}

void LootBoxItem::BuyByGold_OnClick() {
  // The question may still be up when the card is gone, as the shop's Init destroys and remakes
  // its cards. The callback therefore holds a Ref and checks it, and does not capture `this`.
  hm::Ref<LootBoxItem> self(this);
  MessageBox(HMessageType::Question, HUtil::GetString(3005), HUtil::GetString(10529),
             [self] {
               // The question is closed before the purchase, which may put up a dialog of its own;
               // closing afterwards could take that one down.
               CloseMessageBox();
               if (LootBoxItem* card = self.Get()) card->ConfirmBuyByGold();
             },
             CloseMessageBox);
}

void LootBoxItem::ConfirmBuyByGold() {
  // The copied pointer keeps the row alive through the purchase and the opening, even if the card
  // is refilled or destroyed meanwhile.
  const auto row = lootBoxRecord;
  // A row without a gold price has to stop here, because BuyAndOpenBox charges nothing for 0 and
  // would open the box for free.
  if (!row || row->gold <= 0) return;
  std::vector<GameReward> rewards;
  if (!BuyAndOpenBox(*row, row->gold, true, true, &rewards) || rewards.empty()) return;
  ShowOpened(*row, rewards);
}

void LootBoxItem::BuyByCash_OnClick() {
  const GLootBox* row = lootBoxRecord.get();
  // Rows without a product id are not for sale in the store. Past this test the purchase is only
  // started, and the card keeps no record of it.
  if (!row || row->paymentId <= 0) return;
  LootBoxServices::Current().PurchaseItem(row->paymentId);
}

// ---- the shop ----

LootBoxShopUI* LootBoxShopUI::Get() {
  hm::World* world = hm::World::Current();
  if (!world) return nullptr;
  // The search includes inactive objects, since the shop is switched off between visits and would
  // otherwise be made a second time.
  if (auto* shop = world->FindObjectOfType<LootBoxShopUI>(true)) return shop;
  auto* shop = FindOrDrawScreen<LootBoxShopUI>(world, kPath);
  if (!shop) return nullptr;
  // A new shop starts hidden, so a caller that only wants to refresh it, like RewardedVideoEnded,
  // does not bring it onto the screen.
  shop->sceneObject()->SetActive(false);
  shop->Init();
  return shop;
}

void LootBoxShopUI::ReadProperties(const nlohmann::json& p, hm::PropertyContext& ctx) {
  hm::ReadRef(p, "lootBoxList", ctx, lootBoxList);
  hm::ReadRef(p, "infoText1", ctx, infoText1);
  hm::ReadRef(p, "infoText2", ctx, infoText2);
  hm::ReadRef(p, "lbs_BtnBack", ctx, lbs_BtnBack);
}

void LootBoxShopUI::Start() {
  const GuiManager* gui = GuiManager::Existing();
  const ManualScale* layout = gui ? gui->manualScale.Get() : nullptr;
  if (!layout) return;
  // The two layout flags are tested apart from each other, so both adjustments can apply to one
  // screen.
  if (layout->isIphoneX) ComputeIphoneX();
  if (layout->isScale) ComputeUI34();
}

void LootBoxShopUI::ComputeIphoneX() {
  // The shift is relative to where the button stands now, so a second call would move it another
  // 50 units; Start calls it once.
  if (hm::Transform* back = lbs_BtnBack.Get()) back->SetLocalPosition(back->localPosition() + hm::Vector3{50.0f, 0.0f, 0.0f});
}

void LootBoxShopUI::ComputeUI34() { ManualScale::FitDesignWidth(*transform(), {"shade"}); }

// Event boxes come first and are listed only while the event time is valid. With 2 event rows and
// 5 regular ones the list has 7 entries during the event and 5 outside it, which is how Show
// notices that the cards are out of date.
std::vector<std::shared_ptr<const GLootBox>> LootBoxShopUI::ListedBoxes() {
  ConfigManager& registry = ConfigManager::instance();
  std::vector<std::shared_ptr<const GLootBox>> boxes;
  if (registry.IsValidEventTime()) {
    if (const auto events = registry.configGLootBox_Event()) {
      for (const auto& row : *events) boxes.push_back(row);
    }
  }
  for (const auto& row : *registry.configGLootBox()) boxes.push_back(row);
  return boxes;
}

std::vector<LootBoxItem*> LootBoxShopUI::Cards() const { return ChildComponents<LootBoxItem>(lootBoxList); }

// The old cards go before the template is checked, so a failed load leaves an empty shop. The next
// Show then finds fewer cards than listed boxes and tries again.
void LootBoxShopUI::Init() {
  ClearChildren(lootBoxList);
  const auto boxes = ListedBoxes();
  const auto source = hm::Template::Load(kCardPath);
  hm::UIGrid* grid = lootBoxList.Get();
  if (!source || !grid) {
    hm::LogError(std::string("LootBoxShopUI: no card at ") + kCardPath);
    return;
  }
  bool anyDrone = false;
  for (std::size_t i = 0; i < boxes.size(); ++i) {
    hm::SceneObject* card = source->Instantiate(*world(), grid->transform());
    if (!card) continue;
    card->SetName(std::to_string(i) + "_" + source->name());
    if (auto* item = card->GetComponent<LootBoxItem>()) item->Init(boxes[i]);
    // One box with a drone on offer is enough to choose infoText1 below; infoText2 is its
    // opposite, so the two are not on together.
    anyDrone = anyDrone || boxes[i]->canForceGetDrone();
  }
  grid->Reposition();
  Active(infoText1, anyDrone);
  Active(infoText2, !anyDrone);
}

void LootBoxShopUI::Show() {
  HSystem* sys = HSystem::instance();
  if (sys) {
    // Hide puts this state back, so Show and Hide belong in pairs.
    saveSubState = sys->subMapState();
    sys->SetSubMapState(SubMapState::MAP_STATE_LOOTBOXSHOP);
  }
  // The cards are remade only when their number no longer fits, as when an event starts or ends.
  // Otherwise they are kept, and the two refreshes below bring the video waits and gun counters up
  // to date.
  if (ListedBoxes().size() != Cards().size()) Init();
  RefreshFreeBoxTime();
  RefreshForceGetGunInfo();
  if (GuiManager* gui = GuiManager::Existing()) gui->ShowShow(sceneObject());
  else sceneObject()->SetActive(true);
}

void LootBoxShopUI::Hide() {
  if (HSystem* sys = HSystem::instance()) sys->SetSubMapState(saveSubState);
  if (GuiManager* gui = GuiManager::Existing()) gui->HideHide(sceneObject());
  else sceneObject()->SetActive(false);
}

// Refills only the cards whose box has a free-time entry; the others have no wait or video count
// that could have moved.
void LootBoxShopUI::RefreshFreeBoxTime() {
  const HSystem* sys = HSystem::instance();
  for (LootBoxItem* card : Cards()) {
    if (card->lootBoxRecord && sys && sys->userData.LootBoxSlots_NextFreeTime.contains(card->lootBoxRecord->id)) {
      card->Init(card->lootBoxRecord);
    }
  }
}

void LootBoxShopUI::RefreshForceGetGunInfo() {
  for (LootBoxItem* card : Cards()) {
    if (card->lootBoxRecord && card->lootBoxRecord->forcedGunId >= 0) card->Init(card->lootBoxRecord);
  }
}

// Cards are picked by the drone's id and not by canForceGetDrone, so that a card whose drone can
// no longer be forced is still refilled and loses its drone block. The info texts are then chosen
// again from the cards that remain on offer.
void LootBoxShopUI::RefreshDroneBoxInfo() {
  bool anyDrone = false;
  for (LootBoxItem* card : Cards()) {
    if (!card->lootBoxRecord || card->lootBoxRecord->forcedDroneId < 0) continue;
    card->Init(card->lootBoxRecord);
    anyDrone = anyDrone || card->lootBoxRecord->canForceGetDrone();
  }
  Active(infoText1, anyDrone);
  Active(infoText2, !anyDrone);
}

// ---- the chest strip ----

void BattleChestSlot::ReadProperties(const nlohmann::json& p, hm::PropertyContext& ctx) {
  hm::ReadRef(p, "ChestName", ctx, ChestName);
  hm::ReadRef(p, "ChestIcon", ctx, ChestIcon);
  hm::ReadRef(p, "Slot_Empty", ctx, Slot_Empty);
  hm::ReadRef(p, "Slot_Unlock", ctx, Slot_Unlock);
  hm::ReadRef(p, "Slot_Locked", ctx, Slot_Locked);
  hm::ReadRef(p, "Slot_Waiting", ctx, Slot_Waiting);
  hm::ReadRef(p, "Slot_Ready", ctx, Slot_Ready);
  hm::ReadRef(p, "Slot_Unlock_Time", ctx, Slot_Unlock_Time);
  hm::ReadRef(p, "Slot_Locked_Time", ctx, Slot_Locked_Time);
  hm::ReadRef(p, "Slot_Waiting_Count", ctx, Slot_Waiting_Count);
}

// Looks the record up on each call and keeps no pointer, since a slot can be emptied or filled
// between frames. A cell last filled as empty answers null until the next Init, even if its slot
// has received a box meanwhile.
BattleChestSlot::LootBoxData* BattleChestSlot::lootBoxData() const {
  auto* slots = LootBoxManager::Slots();
  if (!hasBox_ || !slots || slotId < 0 || static_cast<std::size_t>(slotId) >= slots->size()) return nullptr;
  auto& slot = (*slots)[static_cast<std::size_t>(slotId)];
  return slot ? &*slot : nullptr;
}

void BattleChestSlot::Init(int32_t slotid, LootBoxData* data) {
  slotId = slotid;
  hasBox_ = data != nullptr;
  // Switching all five looks off first means that at most one of them is on at the end, whatever
  // the cell showed before.
  for (const auto* layout : {&Slot_Empty, &Slot_Unlock, &Slot_Locked, &Slot_Waiting, &Slot_Ready}) Active(*layout, false);
  const auto row = data ? data->GetConfig() : nullptr;
  // A record whose box has no config row takes the empty look as well, as there is no name or icon
  // to show for it.
  if (!data || !row) {
    Text(ChestName, "");
    // An empty slot shows its empty look, not a blank picture.
    if (hm::UISprite* s = ChestIcon.Get()) {
      s->SetSpriteName("");
      s->sceneObject()->SetActive(false);
    }
    Active(Slot_Empty, true);
    return;
  }
  // An earlier fill as an empty slot may have switched the icon off.
  if (hm::UISprite* s = ChestIcon.Get()) s->sceneObject()->SetActive(true);
  Text(ChestName, Upper(Localised(row->name)));
  Colour(ChestName, row->GetNameColor());
  Sprite(ChestIcon, row->iconSpriteName);
  // waitTime is in minutes, so 1.5 becomes 90 seconds.
  const std::string wait = HUtil::SecondToTimeString(static_cast<int32_t>(row->waitTime * 60.0f));
  switch (data->state) {
    case LootBoxData::STATE_NONE:
      Active(Slot_Unlock, true);
      Text(Slot_Unlock_Time, wait);
      break;
    case LootBoxData::STATE_LOCKED:
      Active(Slot_Locked, true);
      Text(Slot_Locked_Time, wait);
      break;
    case LootBoxData::STATE_WAITING:
      Active(Slot_Waiting, true);
      // A slot can still be marked as waiting after its time has passed, so the rest is kept from
      // going below 0.
      Text(Slot_Waiting_Count, HUtil::SecondToStringFull(std::max<int64_t>(0, data->time - Now())));
      break;
    case LootBoxData::STATE_READY:
      Active(Slot_Ready, true);
      break;
    default:
      break;
  }
}

// Rewrites the countdown only. The step to ready is not made here; the strip hears of it through
// the manager's onSlotsReady and refills the cells. Once the time is past, the last text stays
// until then.
void BattleChestSlot::Update() {
  const LootBoxData* data = lootBoxData();
  if (!data || data->state != LootBoxData::STATE_WAITING) return;
  const int64_t left = data->time - Now();
  if (left >= 0) Text(Slot_Waiting_Count, HUtil::SecondToStringFull(left));
}

// An empty slot leads to the shop, a box not yet ready to the popup, and a ready box is opened on
// the spot. No gold is taken here and OpenBox gets false, whereas the popup's paid opening passes
// true.
void BattleChestSlot::ChestIcon_OnClick() {
  LootBoxData* data = lootBoxData();
  if (!data) {
    if (LootBoxShopUI* shop = LootBoxShopUI::Get()) shop->Show();
    return;
  }
  switch (data->state) {
    case LootBoxData::STATE_NONE:
    case LootBoxData::STATE_LOCKED:
    case LootBoxData::STATE_WAITING:
      if (BattleChestUnlock* p = popup.Get()) p->Show(slotId);
      break;
    case LootBoxData::STATE_READY: {
      // The row is fetched before OpenBox, because opening may empty the slot and `data` points
      // into it.
      const auto row = data->GetConfig();
      LootBoxManager* manager = LootBoxManager::instance;
      if (!row || !manager) break;
      const auto rewards = manager->OpenBox(slotId, false);
      ShowOpened(*row, rewards);
      if (BattleChestUI* strip = BattleChestUI::instance) strip->Refresh();
      break;
    }
    default:
      break;
  }
}

void BattleChestUnlock::ReadProperties(const nlohmann::json& p, hm::PropertyContext& ctx) {
  hm::ReadRef(p, "ChestIcon", ctx, ChestIcon);
  hm::ReadRef(p, "Title", ctx, Title);
  hm::ReadRef(p, "Status1", ctx, Status1);
  hm::ReadRef(p, "Status2_Text", ctx, Status2_Text);
  hm::ReadRef(p, "Status2_Time", ctx, Status2_Time);
  hm::ReadRef(p, "GeneralInfo1", ctx, GeneralInfo1);
  hm::ReadRef(p, "GeneralInfo2", ctx, GeneralInfo2);
  hm::ReadRef(p, "ButtonList", ctx, ButtonList);
  hm::ReadRef(p, "Button_OpenNow", ctx, Button_OpenNow);
  hm::ReadRef(p, "Button_UnlockFree", ctx, Button_UnlockFree);
  hm::ReadRef(p, "Button_ReduceTime", ctx, Button_ReduceTime);
  hm::ReadRef(p, "Button_OpenNow_GoldPrice", ctx, Button_OpenNow_GoldPrice);
  hm::ReadRef(p, "Button_UnlockFree_UnlockTime", ctx, Button_UnlockFree_UnlockTime);
  hm::ReadRef(p, "Button_ReduceTime_ReducePercent", ctx, Button_ReduceTime_ReducePercent);
}

namespace {
// Null for an id out of range, an empty slot or no slot list, so callers need a single test. The
// pointer leads into the list itself and must not be used once the slot has been emptied.
LootBoxData* SlotRecord(int32_t slot) {
  auto* slots = LootBoxManager::Slots();
  if (!slots || slot < 0 || static_cast<std::size_t>(slot) >= slots->size()) return nullptr;
  auto& record = (*slots)[static_cast<std::size_t>(slot)];
  return record ? &*record : nullptr;
}
}  // namespace

void BattleChestUnlock::Show(int32_t slotid) {
  slotId = slotid;
  LootBoxData* data = SlotRecord(slotid);
  const auto row = data ? data->GetConfig() : nullptr;
  // With no box or no config row there is nothing to unlock, and the popup is not brought up.
  if (!row) return;
  Sprite(ChestIcon, row->iconSpriteName);
  // The box name and " CHEST" are looked up together as one key, so each box name needs its own
  // entry in the texts.
  Text(Title, Upper(Localised("UNLOCK") + " " + Localised(row->name + " CHEST")));
  Text(GeneralInfo1, Upper(Localised("Contain")) + " [7FD2FC]" + DropRange(*row) + " Gun mods[-]");
  bool eventBox = false;
  if (ConfigManager::instance().IsValidEventTime()) {
    const auto convert = ConfigManager::instance().configConvertEventLootBox();
    // A box counts as an event box only while the event time is valid and the conversion table has
    // a row for it. This decides just which gun line is shown.
    eventBox = convert && convert->GetConfigByEventBoxId(row->id);
  }
  Text(GeneralInfo2, Localised(eventBox ? "Low chance to get [FF982B]Event gun[-]"
                                        : "Low chance to get [FF982B]Legendary guns[-]"));
  // Everything that depends on the state is switched off first, and the switch below turns on what
  // belongs to it. Otherwise buttons of the slot shown before would linger.
  for (const auto* o : {&Status1, &Button_OpenNow, &Button_UnlockFree, &Button_ReduceTime}) Active(*o, false);
  for (const auto* l : {&Status2_Text, &Status2_Time}) {
    if (hm::UILabel* label = l->Get()) label->sceneObject()->SetActive(false);
  }
  const auto timeLine = [this](bool on) {
    for (const auto* l : {&Status2_Text, &Status2_Time}) {
      if (hm::UILabel* label = l->Get()) label->sceneObject()->SetActive(on);
    }
  };
  const std::string price = HUtil::GetStringFormatNum(LootBoxManager::InstantPrice(*data));
  const std::string wait = HUtil::SecondToTimeString(static_cast<int32_t>(row->waitTime * 60.0f));
  switch (data->state) {
    case LootBoxData::STATE_WAITING:
      timeLine(true);
      Active(Button_OpenNow, true);
      Active(Button_ReduceTime, data->canReduceTime);
      Text(Status2_Text, Localised("UNLOCKING TAKES"));
      Text(Status2_Time, HUtil::SecondToStringFull(std::max<int64_t>(0, data->time - Now())));
      Text(Button_OpenNow_GoldPrice, price);
      Text(Button_ReduceTime_ReducePercent, GFramework::FloatToGeneralText(row->reduceTimePercent) + "%");
      break;
    case LootBoxData::STATE_LOCKED:
      Active(Status1, true);
      Active(Button_OpenNow, true);
      Text(Button_OpenNow_GoldPrice, price);
      break;
    case LootBoxData::STATE_NONE:
      timeLine(true);
      Active(Button_OpenNow, true);
      Active(Button_UnlockFree, true);
      Text(Status2_Text, Localised("UNLOCK TIME"));
      Text(Status2_Time, wait);
      Text(Button_UnlockFree_UnlockTime, wait);
      Text(Button_OpenNow_GoldPrice, price);
      break;
    // A ready box would end up here without any button; ChestIcon_OnClick opens such a box
    // directly and does not call this popup.
    default:
      break;
  }
  // The layout waits for the next Update. Until then the button row has an alpha of 0, so the old
  // arrangement is not seen.
  needToRepositionBtnList = true;
  if (hm::UIGrid* grid = ButtonList.Get()) {
    if (auto* w = grid->sceneObject()->GetComponent<hm::Widget>()) w->SetAlpha(0.0f);
  }
  sceneObject()->SetActive(true);
}

void BattleChestUnlock::Update() {
  if (LootBoxData* data = SlotRecord(slotId); data && data->state == LootBoxData::STATE_WAITING) {
    const int64_t left = data->time - Now();
    if (left >= 0) {
      Text(Status2_Time, HUtil::SecondToStringFull(left));
      // The price is worked out again with the clock, so that the label keeps up with the amount
      // OpenNow_OnClick computes at the tap.
      Text(Button_OpenNow_GoldPrice, HUtil::GetStringFormatNum(LootBoxManager::InstantPrice(*data)));
    }
  }
  if (needToRepositionBtnList) {
    needToRepositionBtnList = false;
    if (hm::UIGrid* grid = ButtonList.Get()) {
      grid->Reposition();
      if (auto* w = grid->sceneObject()->GetComponent<hm::Widget>()) w->SetAlpha(1.0f);
    }
  }
}

void BattleChestUnlock::Hide() { sceneObject()->SetActive(false); }

// Opens the box before its time for gold. The order matters: price, payment, opening, and only
// then the strip's refresh, which reads the slots as the opening left them.
void BattleChestUnlock::OpenNow_OnClick() {
  HSystem* sys = HSystem::instance();
  LootBoxManager* manager = LootBoxManager::instance;
  LootBoxData* data = SlotRecord(slotId);
  const auto row = data ? data->GetConfig() : nullptr;
  if (!sys || !manager || !row) return;
  // Read before OpenBox, which may empty the slot that `data` points into. The same number serves
  // for the refund, so what goes back is exactly what was taken.
  const int32_t price = LootBoxManager::InstantPrice(*data);
  if (price > 0) {
    sys->AddPayMoney(-price);
    if (!sys->isSpentGoldSuccess) return;  // the shortfall dialog is up; the popup stays
  }
  const auto rewards = manager->OpenBox(slotId, true);
  if (rewards.empty() && price > 0) {
    hm::LogError("loot boxes: slot " + std::to_string(slotId) + " gave nothing; " + std::to_string(price) +
                 " gold given back");
    sys->AddPayMoney(price);
  }
  sys->isGameResourceChanged = true;
  ShowOpened(*row, rewards);
  if (BattleChestUI* strip = BattleChestUI::instance) strip->Refresh();
  Hide();
}

void BattleChestUnlock::UnlockFree_OnClick() {
  if (LootBoxManager* manager = LootBoxManager::instance) manager->ActiveBox(slotId);
  // The cells are filled again from the slots, so the strip shows whatever state ActiveBox left
  // behind.
  if (BattleChestUI* strip = BattleChestUI::instance) strip->Refresh();
  Hide();
}

// The popup stays up while the video runs; RewardedVideoEnded closes it, whether or not the video
// was watched to the end.
void BattleChestUnlock::ReduceTime_OnClick() {
  curSlotIdReduceTime = slotId;
  LootBoxManager* manager = LootBoxManager::instance;
  if (manager && AskRewardedVideo(*manager, LootBoxManager::VideoReward::ReduceTime, slotId)) return;
  ShowNoVideoNotice();
}

void BattleChestUI::ReadProperties(const nlohmann::json& p, hm::PropertyContext& ctx) {
  hm::ReadRef(p, "battleChestSlots", ctx, battleChestSlots);
  hm::ReadRef(p, "battleChestFreeTimer", ctx, battleChestFreeTimer);
  hm::ReadRef(p, "battleChestIcon", ctx, battleChestIcon);
  hm::ReadRef(p, "battleChestEffect1", ctx, battleChestEffect1);
  hm::ReadRef(p, "battleChestEffect2", ctx, battleChestEffect2);
  hm::ReadRef(p, "battleChestUnlock", ctx, battleChestUnlock);
}

void BattleChestUI::Start() {
  instance = this;
  // The tick refreshes the strip and closes its popup when a box turns ready.
  if (LootBoxManager* manager = LootBoxManager::instance) {
    // The callback is not taken back when the strip is destroyed, so it holds a Ref and checks it
    // before use. A strip that is not visible is skipped and has to be refreshed when it is shown
    // again.
    hm::Ref<BattleChestUI> self(this);
    manager->onSlotsReady = [self] {
      BattleChestUI* strip = self.Get();
      if (!strip || !strip->sceneObject()->activeInHierarchy()) return;
      strip->Refresh();
      if (BattleChestUnlock* p = strip->battleChestUnlock.Get()) p->Hide();
    };
  }
}

void BattleChestUI::OnDestroy() {
  // Another strip may have taken over `instance` by now, and its pointer must not be cleared.
  if (instance == this) instance = nullptr;
}

std::vector<BattleChestSlot*> BattleChestUI::Cells() const { return ChildComponents<BattleChestSlot>(battleChestSlots); }

// Sets the strip up once. isInitialized is set only at the very end, so when the cell template or
// the grid is not there, the next Refresh runs all of this again.
void BattleChestUI::Init() {
  if (isInitialized) return;
  HSystem* sys = HSystem::instance();
  LootBoxManager* manager = LootBoxManager::instance;
  if (sys && manager && sys->userData.FirstTimeLootBox) {
    if (const auto gift = ConfigManager::instance().configGLootBox()->GetLootBox(kFirstGiftBoxId)) {
      // The first-time flag is cleared only once the box has really been added, so a gift that
      // found no place stays owed.
      if (manager->AddLootBox(*gift, true)) sys->userData.FirstTimeLootBox = false;
    } else {
      hm::LogError("BattleChestUI: no box 2 for the first-time gift; it waits for the tables to hold one");
    }
  }
  ClearChildren(battleChestSlots);
  const auto source = hm::Template::Load(kSlotPath);
  hm::UIGrid* grid = battleChestSlots.Get();
  if (!source || !grid) {
    hm::LogError(std::string("BattleChestUI: no cell at ") + kSlotPath);
    return;
  }
  for (int32_t i = 0; i < static_cast<int32_t>(LootBoxManager::kSlots); ++i) {
    hm::SceneObject* cell = source->Instantiate(*world(), grid->transform());
    if (!cell) continue;
    cell->SetName(source->name() + "_" + std::to_string(i));
    if (auto* slot = cell->GetComponent<BattleChestSlot>()) {
      // The popup belongs to the strip, so each cell has to be given it here; without it a tap on
      // a locked or waiting box does nothing.
      slot->popup = battleChestUnlock;
      // Cells start out empty, and Refresh fills them from the slots right after.
      slot->Init(i, nullptr);
    }
  }
  grid->Reposition();
  isInitialized = true;
}

// Brings the strip in line with the saved slots. It calls Init itself, so it can be the first call
// on a strip. Slots are converted before any cell is filled, so that no cell shows a box which is
// about to be replaced.
void BattleChestUI::Refresh() {
  Init();
  RefreshLootBoxIcon();
  auto* slots = LootBoxManager::Slots();
  if (!slots) return;
  const auto regular = ConfigManager::instance().configGLootBox();
  const auto convert = ConfigManager::instance().configConvertEventLootBox();
  for (auto& slot : *slots) {
    // A box the regular table does not know is turned into its target box or dropped. Say a slot
    // holds box 101: with a conversion row from 101 to 3 it becomes box 3, and without such a row
    // the slot is emptied.
    if (!slot || regular->GetLootBox(slot->boxId)) continue;
    const auto target = convert && !convert->isEmpty() ? convert->GetConfigByEventBoxId(slot->boxId) : nullptr;
    if (target) {
      slot->boxId = target->TargetBoxId;
      // The record may still hold the row of its former id; after the reset GetConfig has to find
      // the one for the new id.
      slot->ResetConfig();
    } else {
      slot.reset();
    }
  }
  const auto cells = Cells();
  // Cell i shows slot i, in the order in which Init made them. The loop ends with the shorter of
  // the two lists.
  for (std::size_t i = 0; i < cells.size() && i < slots->size(); ++i) {
    auto& slot = (*slots)[i];
    cells[i]->Init(static_cast<int32_t>(i), slot ? &*slot : nullptr);
  }
}

// Takes the first event box while an event is on, and otherwise the last regular one, so the order
// of rows in both tables decides which chest is pictured. Null when there is no row to take.
std::shared_ptr<const GLootBox> ShortcutChest() {
  ConfigManager& registry = ConfigManager::instance();
  if (registry.IsValidEventTime()) {
    if (const auto events = registry.configGLootBox_Event(); events && !events->isEmpty()) return events->records().front();
  }
  const auto regular = registry.configGLootBox();
  return regular && !regular->isEmpty() ? regular->records().back() : nullptr;
}

// Finds the box that is free soonest and describes its wait. Entries with a negative time are
// skipped, and the first one wins a tie. With box 1 at time 0 and box 2 due in 60 seconds, box 1
// is chosen: 1 of 3 videos taken gives the "available" text, 3 of 3 taken gives an empty one. The
// text is also empty when the regular table lacks the chosen box.
std::string FreeChestTimerText(const DataNetworkTransfer::UserData& user) {
  const std::pair<int32_t, std::pair<int32_t, int64_t>>* best = nullptr;
  for (const auto& entry : user.LootBoxSlots_NextFreeTime) {
    if (entry.second.second < 0) continue;
    if (!best || entry.second.second < best->second.second) best = &entry;
  }
  const auto regular = ConfigManager::instance().configGLootBox();
  const auto box = best && regular ? regular->GetLootBox(best->first) : nullptr;
  if (!box) return {};
  const int64_t left = best->second.second - Now();
  if (left < 1 && best->second.first < box->freePerDay) return "FREE CHEST IS AVAILABLE!";
  if (left > 0) return HUtil::FormatComposite(Localised("FREE IN {0}"), {HUtil::SecondToStringFull(left)});
  return {};
}

void BattleChestUI::RefreshLootBoxIcon() {
  const auto shown = ShortcutChest();
  // With no chest to picture, the icon and effects keep what they showed before.
  if (!shown) return;
  Sprite(battleChestIcon, shown->iconSpriteName);
  Sprite(battleChestEffect1, shown->effectSpriteName);
  Sprite(battleChestEffect2, shown->effectSpriteName);
}

void BattleChestUI::UpdateFreeBoxTime() {
  const HSystem* sys = HSystem::instance();
  // The text is a snapshot of the time left, so it counts down only if this is called again and
  // again.
  if (sys) Text(battleChestFreeTimer, FreeChestTimerText(sys->userData));
}

void BattleChestUI::LootBox_OnClick() {
  if (LootBoxShopUI* shop = LootBoxShopUI::Get()) shop->Show();
}

// The strings tie template data to these classes and button messages to their handlers. A name
// changed only here still compiles, but the link is lost. This has to run before a shop or strip
// is made from its template.
void RegisterLootBoxShopComponents() {
  using hm::ComponentRegistry;
  ComponentRegistry::Register<LootBoxShopUI>("LootBoxShopUI");
  ComponentRegistry::Register<LootBoxItem>("LootBoxItem");
  ComponentRegistry::Register<BattleChestUI>("BattleChestUI");
  ComponentRegistry::Register<BattleChestSlot>("BattleChestSlot");
  ComponentRegistry::Register<BattleChestUnlock>("BattleChestUnlock");
  hm::Messages<LootBoxShopUI>::On("Back_OnClick", &LootBoxShopUI::Back_OnClick);
  using Card = hm::Messages<LootBoxItem>;
  Card::On("Chest_Onclick", &LootBoxItem::Chest_Onclick);
  Card::On("WatchAds_OnClick", &LootBoxItem::WatchAds_OnClick);
  Card::On("BuyByGold_OnClick", &LootBoxItem::BuyByGold_OnClick);
  Card::On("BuyByCash_OnClick", &LootBoxItem::BuyByCash_OnClick);
  hm::Messages<BattleChestSlot>::On("ChestIcon_OnClick", &BattleChestSlot::ChestIcon_OnClick);
  hm::Messages<BattleChestUI>::On("LootBox_OnClick", &BattleChestUI::LootBox_OnClick);
  using Popup = hm::Messages<BattleChestUnlock>;
  Popup::On("OpenNow_OnClick", &BattleChestUnlock::OpenNow_OnClick);
  Popup::On("UnlockFree_OnClick", &BattleChestUnlock::UnlockFree_OnClick);
  Popup::On("ReduceTime_OnClick", &BattleChestUnlock::ReduceTime_OnClick);
  Popup::On("Close_OnClick", &BattleChestUnlock::Close_OnClick);
}

}  // namespace VIrizuzu
