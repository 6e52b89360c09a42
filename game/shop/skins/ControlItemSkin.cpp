/*
 * Runs the weapon skin screens: a carousel of one gun's looks, the cells it clones for them, and a
 * detail dialog that a cell opens. SkinScreens holds the rules they share: which look is worn or
 * owned, whether a skin can be got, how its texts and picture names are built, and Wear, which
 * changes the worn look and redraws loadout and shop. A null skin record stands for the gun's own
 * look, index 0. The carousel counts in pages, which are places in SkinList and not skin indexes,
 * so the two must not be mixed.
 */
#include "game/shop/skins/ControlItemSkin.h"

#include <algorithm>
#include <array>
#include <cctype>
#include <optional>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Label.h"
#include "engine/ui/ProgressBar.h"
#include "engine/ui/ScrollView.h"
#include "engine/ui/Sprite.h"
#include "game/map/entry/EntryScreens.h"
#include "game/map/entry/EntryRegionServices.h"
#include "game/config/ConfigOffers.h"
#include "game/config/ConfigWeapon.h"
#include "game/events/EventStatics.h"
#include "game/events/HalloweenEvent.h"
#include "game/events/StPatrickEvent.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilText.h"
#include "game/map/ControlMap2D.h"
#include "game/map/MapScreens.h"
#include "game/offers/RecommendPackMng.h"
#include "game/quests/GuiChallengeEvent.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/WidgetRefs.h"
#include "game/shop/ControlInfoItemShop.h"
#include "game/shop/ControlShop.h"
#include "game/shop/GunSkinManager.h"
#include "game/shop/ShownRefs.h"
#include "game/shop/skins/SkinPages.h"

namespace VIrizuzu {
namespace {

// The challenge mode switch is off in this build: its rows never show.
constexpr bool kChallengeModeOn = false;

std::string Upper(std::string text) {
  // The lambda takes unsigned char because toupper is undefined for negative char values, which
  // bytes above 127 can be. Each byte is converted alone.
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

HSystem* Sys() { return HSystem::Existing(); }

// Empty parts are kept, so there is one part more than there are separators: "a;;b" gives "a", ""
// and "b", and an empty text gives one empty part.
std::vector<std::string> Split(std::string_view text, char by) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  while (true) {
    const std::size_t at = text.find(by, from);
    parts.emplace_back(text.substr(from, at == std::string_view::npos ? std::string_view::npos : at - from));
    if (at == std::string_view::npos) return parts;
    from = at + 1;
  }
}

// "[colour]text[-]" of one "colour:textId" entry; none for any other shape.
std::optional<std::string> DetailLine(std::string_view entry) {
  // Just one colon fits: "FF0000:12" becomes "[FF0000]", text 12 and "[-]", while "FF0000" and
  // "a:1:2" give none.
  const auto parts = Split(entry, ':');
  if (parts.size() != 2) return std::nullopt;
  std::int32_t id = 0;
  try {
    // Throws when the text does not start with a number or the number overflows, and both end as
    // no line. It stops at the first character that is not a digit, so "12x" reads as 12.
    id = std::stoi(parts[1]);
  } catch (const std::exception&) {
    return std::nullopt;
  }
  return "[" + parts[0] + "]" + HUtil::GetString(id) + "[-]";
}

bool IsEventGun(std::string_view picName) {
  return picName == EventStatics::eventFarmGun || picName == EventStatics::eventFarmGun2 ||
         picName == EventStatics::eventPayGun || picName == EventStatics::eventPayGun2;
}

bool LiveEventReady() { return MapScreens::Current().LiveEventReady(); }

bool InStarterPack(const WeaponSkinRecord& row) {
  HSystem* sys = Sys();
  if (!sys) return false;
  // Offer items name a skin by the same text that SkinPicture builds: gun "AC12" with index 1 is
  // looked for as "AC12_1".
  const std::string icon = row.picName + "_" + std::to_string(row.index);
  const OfferTables tables = RecommendPackMng::GetConfigRecommendSet(RecommendPackMng::STARTER);
  if (!tables.packs || !tables.items) return false;
  // Goes from the starter packs in the player's data to their configured packs and on to the items
  // of each, and stops at the first item that is of type SKIN and has this icon.
  for (const RecommendPackID& id : RecommendPackMng(*sys).GetStarterPackFromUserData()) {
    for (const auto& pack : tables.packs->GetListConfigByType(id.packID)) {
      if (!pack) continue;
      for (const auto& item : tables.items->GetListItemByPackID(static_cast<std::uint8_t>(pack->index))) {
        if (item && item->type == "SKIN" && item->icon == icon) return true;
      }
    }
  }
  return false;
}

// Null without an HSystem or when the player's data has nothing for this gun. Callers write
// through the pointer to change that data.
SkinData* SkinOf(const ItemConfig& gun) {
  HSystem* sys = Sys();
  return sys ? sys->userData.gunSkinData.find(gun.picName) : nullptr;
}

void HideShop() {
  if (ControlShop* shop = ExistingShop()) shop->HideShop();
}

ControlInfoItemShop* InfoPanel() {
  ControlShop* shop = ExistingShop();
  return shop ? shop->ctrInfoItemShop.Get() : nullptr;
}

void OpenChallengeAt(std::string_view picName, bool fromDetail) {
  // Set before anything opens, since the opening calls below carry no position of their own.
  GuiChallengeEvent::CurrentIndex = SkinScreens::ChallengePosition(picName);
  HideShop();
  ControlMap2D* map = ControlMap2D::Existing();
  if (!map) return MapScreens::Current().OpenChallenge();
  if (fromDetail) map->OpenChallenge();
  else map->Challenge(0);
}

void OpenOfferPacks() {
  HideShop();
  if (ControlMap2D* map = ControlMap2D::Existing()) map->OpenSale();
  else MapScreens::Current().OpenRecommendPack();
}

void SetPicture(const hm::Ref<hm::UISprite>& ref, std::shared_ptr<const hm::UIAtlas>& home, const std::string& name,
                bool& found) {
  found = false;
  hm::UISprite* sprite = ref.Get();
  if (!sprite) return;
  // Each sprite needs its own home, kept by the caller between calls. It takes the sprite's atlas
  // at the first call, and later lookups are given that one whatever the sprite holds by then.
  if (!home) home = sprite->atlas();
  found = SkinPages::TakeSkinPicture(*sprite, home, name);
  if (found) sprite->MakePixelPerfect();
}

}  // namespace

// ---------------------------------------------------------------- shared rules

namespace SkinScreens {

// Held as a variable, so the source of the rows can be replaced at run time; the carousel and
// ChallengePosition both read through it. Without a skin table it gives an empty map, which leaves
// a gun with just its own look.
std::function<SkinMap(std::string_view)> skinRecords = [](std::string_view picName) {
  const auto skins = ConfigManager::instance().configItemSkin();
  return skins ? skins->GetSkinRecords(picName) : SkinMap{};
};

SkinShopGroup GroupOf(const WeaponSkinRecord& row) {
  // Integer division makes the hundreds the group: 105 is Challenge, 230 StarterPack and 399
  // LiveEvent, while 42 and 400 are None.
  switch (row.indexInShop / 100) {
    case 1: return SkinShopGroup::Challenge;
    case 2: return SkinShopGroup::StarterPack;
    case 3: return SkinShopGroup::LiveEvent;
    default: return SkinShopGroup::None;
  }
}

// The shop place decides and the skin's index breaks ties, so the order of a gun's pages does not
// depend on the order its rows arrive in.
bool CompareIndexInShop(const WeaponSkinRecord& a, const WeaponSkinRecord& b) {
  if (a.indexInShop != b.indexInShop) return a.indexInShop < b.indexInShop;
  return a.index < b.index;
}

std::string SkinPicture(const WeaponSkinRecord& row) { return row.picName + "_" + std::to_string(row.index); }
std::string SkinEffectPicture(const WeaponSkinRecord& row) {
  return row.picName + "_effect_" + std::to_string(row.index);
}

// Breaks go between lines, with none after the last, and entries of the wrong shape are dropped:
// "FF0000:1;x;00FF00:2" gives two lines and one break.
std::string CarouselDetail(std::string_view detailID) {
  std::string out;
  for (const std::string& entry : Split(detailID, ';')) {
    const auto line = DetailLine(entry);
    if (!line) continue;
    if (!out.empty()) out += "\n";
    out += *line;
  }
  return out;
}

// Unlike CarouselDetail this ends each line with a break, so "FF0000:1;00FF00:2" gives two lines
// and two breaks.
std::string DialogDetail(std::string_view detailID) {
  std::string out;
  for (const std::string& entry : Split(detailID, ';')) {
    if (entry.empty()) continue;
    if (const auto line = DetailLine(entry)) out += *line + "\n";
  }
  return out;
}

bool CanGet(const WeaponSkinRecord& row) {
  switch (GroupOf(row)) {
    case SkinShopGroup::Challenge: return true;
    case SkinShopGroup::StarterPack: return InStarterPack(row);
    case SkinShopGroup::LiveEvent:
      // All three must hold: the skin is the one the running event names, its gun is one of the
      // event guns, and the event reports itself ready.
      return row.indexInShop == EventStatics::currentEventSkinID && IsEventGun(row.picName) && LiveEventReady();
    case SkinShopGroup::None: break;
  }
  return false;
}

// Counts the challenge rows of all guns, in table order, up to the first one of picName. If gun A
// has two such rows and gun B one, A gives 0 and B gives 2. A name without a challenge row gives
// the full count, here 3.
std::int32_t ChallengePosition(std::string_view picName) {
  const auto weapons = ConfigManager::instance().configItem();
  std::int32_t count = 0;
  if (!weapons) return count;
  for (const auto& gun : weapons->GetAllConfig()) {
    for (const auto& [index, row] : skinRecords(gun->picName)) {
      (void)index;
      if (!row || row->inChallengeMode != 1) continue;
      if (gun->picName == picName) return count;
      ++count;
    }
  }
  return count;
}

Look LookOf(const ItemConfig& gun, std::int32_t skinIndex) {
  const SkinData* skin = SkinOf(gun);
  // A gun without skin data wears look 0 and owns nothing but that.
  if (!skin) return {0, skinIndex == 0};
  // Crafting spends the gun's own pieces, so an owned gun's own look is owned whatever they count.
  const bool ownLook = skinIndex == 0 && ControlInfoItemShop::IsPlayerHaveThis(gun.idItem);
  return {skin->CurrentIndex, ownLook || skin->IsEnable(skinIndex)};
}

// That the look is owned is a precondition, not tested here: the Use buttons that lead here are
// shown for owned looks, and the cheat deletion passes 0. The worn index is written before the
// redraws, which would otherwise show the old look. Unlike the glove chooser's Use, this flags the
// change but does not call SaveGameLocal.
void Wear(const ItemConfig& gun, std::int32_t skinIndex) {
  if (SkinData* skin = SkinOf(gun)) skin->CurrentIndex = skinIndex;
  if (HSystem* sys = Sys()) sys->isGameResourceChanged = true;
  if (BattleEntry* entry = BattleEntry::Existing()) entry->Redraw();
  if (ControlShop* shop = ExistingShop()) shop->RefreshAllItem();
}

}  // namespace SkinScreens

// ---------------------------------------------------------------- ItemSkin

void ItemSkin::SetData(std::shared_ptr<ItemConfig> gun, std::shared_ptr<WeaponSkinRecord> row) {
  itemConfig = std::move(gun);
  SkinRecord = std::move(row);
  // The fields are already replaced here, so a cell given no gun also ignores the click that would
  // open the dialog.
  if (!itemConfig) return;
  std::string picture;
  if (SkinRecord) {
    SkinIndex = SkinRecord->index;
    SetText(Name, HUtil::GetString(SkinRecord->nameID));
    picture = SkinScreens::SkinPicture(*SkinRecord);
  } else {
    SkinIndex = 0;
    SetText(Name, HUtil::GetString(itemConfig->idName));
    picture = itemConfig->picName;
  }
  bool found = false;
  SetPicture(Image, home_, picture, found);
  // Comes after SetPicture, which has just sized the sprite to its picture. When the picture is
  // not found the cell keeps its scale.
  if (found) Image->sceneObject()->transform()->SetLocalScale({0.3f, 0.3f, 1});
  const SkinScreens::Look look = SkinScreens::LookOf(*itemConfig, SkinIndex);
  const bool worn = look.current == SkinIndex;
  // The blur goes one depth above the picture of an unowned look and one below that of an owned
  // one: with the picture at 5, it is 6 or 4.
  if (hm::UISprite* blur = Blur.Get(); blur && Image.Get()) blur->SetDepth(Image->depth() + (look.owned ? -1 : 1));
  SetShownRef(Lock, !look.owned);
  SkinPages::SetButtonLabel(BtnUse, SkinPages::UseText(worn));
  SetShownRef(BtnUse, look.owned);
  SetShownRef(BtnGet, !look.owned);
}

void ItemSkin::OnOpenSkinDetailClick() {
  if (!hm::UICamera::hoveredObject() || !itemConfig) return;
  ControlShop* shop = ExistingShop();
  hm::SceneObject* dialog = shop ? shop->goSkinDetail.Get() : nullptr;
  // The shop holds one dialog for all cells, and each cell fills it with its own gun and row on
  // opening.
  if (ItemSkinDetail* detail = dialog ? dialog->GetComponent<ItemSkinDetail>() : nullptr) OpenDetail(*detail);
}

void ItemSkin::OpenDetail(ItemSkinDetail& detail) {
  detail.sceneObject()->SetActive(true);
  detail.SetData(itemConfig, SkinRecord, false);
}

void ItemSkin::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
#define HM_REF(field) hm::ReadRef(props, #field, ctx, field)
  HM_REF(Name); HM_REF(Image); HM_REF(Blur); HM_REF(Lock); HM_REF(BtnUse); HM_REF(BtnGet);
#undef HM_REF
}

// Points a copied cell at its own widgets. A widget reference added to the cell belongs here as
// well as in ReadProperties, or a copy would go on drawing on the cell it was made from.
void ItemSkin::RemapRefs(const hm::RefRemap& remap) {
  Name = remap.Map(Name.Get());
  for (auto* s : {&Image, &Blur, &Lock}) *s = remap.Map(s->Get());
  for (auto* b : {&BtnUse, &BtnGet}) *b = remap.Map(b->Get());
}

// ---------------------------------------------------------------- ControlItemSkin

bool ControlItemSkin::IsSkinSpecificSize(std::string_view spriteName) {
  // Names are compared whole and in the form SkinEffectPicture builds, so "AC12_effect_1" matches
  // skin 1 of that gun and not its skin 2.
  static constexpr std::array<std::string_view, 4> kLarge{"AC12_effect_1", "MGL_effect_1", "Sound Breaker_effect_1",
                                                          "Sound Breaker_effect_4"};
  return std::ranges::find(kLarge, spriteName) != kLarge.end();
}

hm::Vector3 ControlItemSkin::EffectScale(std::string_view spriteName) {
  if (IsSkinSpecificSize(spriteName)) return {kLargeEffectScale, kLargeEffectScale, kLargeEffectScale};
  return {GunSkinManager::SkinEffectScale, GunSkinManager::SkinEffectScale, 1};
}

// Activating the object is what fills the carousel, so itemConfig, and TargetShopIndex when a
// certain page is wanted, must be set before that.
void ControlItemSkin::OnEnable() { Fill(); }

void ControlItemSkin::OnDisable() {
  // Forgets the requested page, so the next opening goes by the worn look unless a new target is
  // set.
  TargetShopIndex = -1;
  // Undoes the last step of Fill, which hides the shop's main info.
  if (ControlShop* shop = ExistingShop()) shop->SetDisplayMainInfo(true);
}

void ControlItemSkin::HideLoading() {
  SetShownRef(DownloadingStatus, false);
  SetShownRef(ErrorObj, false);
}

void ControlItemSkin::Fill() {
  // Without a gun there is nothing to list, so the carousel switches itself off again.
  if (!itemConfig) {
    sceneObject()->SetActive(false);
    return;
  }
  HideLoading();
  hm::World& w = *world();
  SkinPages::DestroyAllButFirst(w, Container.Get());
  SkinPages::DestroyAllButFirst(w, Dots.Get());
  SkinList.clear();
  // The null entry is page 0, the gun's own look. It must be in the list before SetSkinInfo(0)
  // below, which tests the page against the list's size.
  SkinList.emplace_back();
  hm::SceneObject* original = OriginalSkin.Get();
  ItemSkin* originalCell = original ? original->GetComponent<ItemSkin>() : nullptr;
  // The template cell doubles as the cell of page 0, so it is filled in place and not cloned.
  if (originalCell) originalCell->SetData(itemConfig, nullptr);
  // Only current is read, and it is the same whichever index is asked about.
  const std::int32_t current = SkinScreens::LookOf(*itemConfig, 0).current;
  if (current == 0) SetSkinInfo(0);

  std::vector<std::shared_ptr<WeaponSkinRecord>> rows;
  for (const auto& [index, row] : SkinScreens::skinRecords(itemConfig->picName)) {
    (void)index;
    // Null rows are left out before the sort, whose comparison dereferences both sides.
    if (row) rows.push_back(row);
  }
  std::ranges::stable_sort(rows, [](const auto& a, const auto& b) { return SkinScreens::CompareIndexInShop(*a, *b); });
  std::int32_t page = 1;
  for (const auto& row : rows) {
    // Both skips come before the cell, the dot and the counter, so these stay in step with
    // SkinList.
    if (!kChallengeModeOn && row->inChallengeMode == 1) continue;
    // Row 0 counts the pieces that craft the gun: its look is page 0 already.
    if (row->index == 0) continue;
    if (original && Container.Get()) {
      hm::SceneObject* cell = SkinPages::CloneLikeTemplate(w, *original, Container->transform());
      if (ItemSkin* item = cell ? cell->GetComponent<ItemSkin>() : nullptr) item->SetData(itemConfig, row);
    }
    if (Dot_Original.Get() && Dots.Get()) SkinPages::CloneLikeTemplate(w, *Dot_Original, Dots->transform());
    SkinList.push_back(row);
    // Takes the page, not the skin's index: if the shop order is skin 3, then skin 1, a worn skin
    // 3 shows page 1. The row must already be in SkinList, or the page would count as out of
    // range.
    if (current == row->index) SetSkinInfo(page);
    ++page;
  }
  // A requested page wins over the worn look drawn above; SetSkinInfo ignores one that is out of
  // range.
  if (TargetShopIndex != -1) SetSkinInfo(TargetShopIndex);

  hm::SceneObject* list = Container.Get();
  if (hm::UIGrid* grid = list ? list->GetComponent<hm::UIGrid>() : nullptr) grid->Reposition();
  // The scroll view is looked for on the container's parent and reset after the grid has placed
  // the new cells.
  hm::Transform* parent = list ? list->transform()->parent() : nullptr;
  if (hm::UIScrollView* view = parent ? parent->sceneObject()->GetComponent<hm::UIScrollView>() : nullptr) {
    view->ResetPosition();
  }
  if (hm::UIGrid* grid = Dots.Get() ? Dots->GetComponent<hm::UIGrid>() : nullptr) grid->Reposition();
  // The dots' grid has laid out: the highlight sits on the shown page's dot.
  if (Dot_HL.Get() && Dots.Get()) Dot_HL->transform()->SetLocalPosition(SkinPages::DotPosition(*Dots, CurrentShopIndex));
  if (ControlShop* shop = ExistingShop()) shop->SetDisplayMainInfo(false);
}

// Indexes without a check, so the caller must know that SkinList is not empty. The result refers
// to the list's own entry and lasts until the list is changed; it is null on page 0.
const std::shared_ptr<WeaponSkinRecord>& ControlItemSkin::Page() const {
  return SkinList[static_cast<std::size_t>(CurrentShopIndex)];
}

void ControlItemSkin::ShowPictures(const std::string& picture, const std::string& effect) {
  bool havePic = false, haveEffect = false;
  SetPicture(Pic, picAtlas_, picture, havePic);
  // The effect is looked up just when the picture was found, so it does not appear without its
  // gun. Its scale comes after SetPicture, which sizes the sprite.
  if (havePic) {
    SetPicture(Pic_Effect, effectAtlas_, effect, haveEffect);
    if (haveEffect) Pic_Effect->sceneObject()->transform()->SetLocalScale(EffectScale(effect));
  } else {
    SetShownRef(ErrorObj, true);
    SetShownRef(DownloadingStatus, false);
  }
  // An effect no atlas holds (the gun's own "_") draws nothing.
  SetShownRef(Pic_Effect, havePic && haveEffect);
}

void ControlItemSkin::SetSkinInfo(std::int32_t shopIndex) {
  // A page out of range changes nothing, and the one on show stays.
  if (shopIndex < 0 || shopIndex >= PageCount() || !itemConfig) return;
  // Must be set before Page() below, which reads it.
  CurrentShopIndex = shopIndex;
  if (Dot_HL.Get() && Dots.Get()) Dot_HL->transform()->SetLocalPosition(SkinPages::DotPosition(*Dots, shopIndex));
  const auto& row = Page();
  if (row) {
    SetText(Name, Upper(HUtil::GetString(row->nameID)));
    SetText(Hint, HUtil::GetString(row->hintID));
    SetText(Detail, SkinScreens::CarouselDetail(row->detailID));
    ShowPictures(SkinScreens::SkinPicture(*row), SkinScreens::SkinEffectPicture(*row));
  } else {
    SetText(Name, Upper(HUtil::GetString(itemConfig->idName)));
    SetText(Hint, "");
    SetText(Detail, "");
    ShowPictures(itemConfig->picName, "_");
  }
  SetShownRef(partProgress, false);
  const std::int32_t k = row ? row->index : 0;
  hm::LogInfo("skins: gun " + std::to_string(itemConfig->idItem) + " shows skin " + std::to_string(k));
  const SkinScreens::Look look = SkinScreens::LookOf(*itemConfig, k);
  const bool worn = k == look.current;
  SkinPages::SetButtonLabel(Btn_Use, SkinPages::UseText(worn));
  SkinPages::SetEnabled(Btn_Use, !worn);
  // Page 0 has no row, so Get is disabled there.
  SkinPages::SetEnabled(Btn_Get, row && SkinScreens::CanGet(*row));
  SetShownRef(Btn_Use, look.owned);
  SetShownRef(Btn_Get, !look.owned);
  const HSystem* sys = Sys();
  const bool cheat = sys && sys->isUseCheat;
  // Both cheat buttons need a row, because their handlers add or take the pieces that row counts.
  SetShownRef(Btn_Del_Cheat, cheat && row && look.owned);
  SetShownRef(Btn_Get_Cheat, cheat && row && !look.owned);
}

void ControlItemSkin::BtnNext_OnClick() {
  // Clears the last page's error first; done after SetSkinInfo, it would hide an error the new
  // page has just raised.
  HideLoading();
  SetSkinInfo(SkinPages::Next(CurrentShopIndex, PageCount()));
}

void ControlItemSkin::BtnPrev_OnClick() {
  HideLoading();
  SetSkinInfo(SkinPages::Prev(CurrentShopIndex, PageCount()));
}

void ControlItemSkin::OnDrag(hm::Vector2 delta) { lastDrag_ = delta; }

void ControlItemSkin::OnDragReleased(float dx) {
  const std::int32_t step = SkinPages::DragStep(dx);
  if (step > 0) BtnNext_OnClick();
  if (step < 0) BtnPrev_OnClick();
}

void ControlItemSkin::Update() {
  if (!hm::Input::GetMouseButtonUp(0)) return;
  OnDragReleased(lastDrag_.x);
  // Cleared so that a later click without a drag does not turn the page again.
  lastDrag_ = {};
}

void ControlItemSkin::FixedUpdate() { SkinPages::FollowDot(Dot_HL.Get(), Dots.Get(), CurrentShopIndex); }

void ControlItemSkin::AfterWear() {
  if (ControlInfoItemShop* info = InfoPanel()) {
    info->OnCloseSkinClick();
    info->PlayPicEff();
  }
}

void ControlItemSkin::BtnUse_OnClick() {
  if (!itemConfig || SkinList.empty()) return;
  const auto& row = Page();
  // Page 0 has no row and wears look 0, the gun's own.
  SkinScreens::Wear(*itemConfig, row ? row->index : 0);
  AfterWear();
}

// The live event's own screen by its form: the crates, or the token ranks.
void ControlItemSkin::OpenLiveEventScreen() {
  GuiManager* gui = GuiManager::Existing();
  if (!gui) return;
  if (EventStatics::Form == 2) {
    if (StPatrickEvent* ranks = gui->stpatrickEvent()) ranks->ShowEvent();
  } else if (EventStatics::Form == 1) {
    if (HalloweenEvent* crates = gui->halloweenEvent()) crates->ShowEvent();
  } else {
    hm::LogWarning("skins: the live event's form " + std::to_string(EventStatics::Form) + " has no screen");
  }
}

void ControlItemSkin::BtnGet_OnClick() {
  if (!itemConfig || SkinList.empty() || !Page()) return;
  const WeaponSkinRecord& row = *Page();
  switch (SkinScreens::GroupOf(row)) {
    case SkinShopGroup::LiveEvent:
      // Asked again at the click, before the shop is hidden, so the shop stays open when the event
      // can no longer be entered.
      if (!SkinScreens::CanGet(row)) return;
      HideShop();
      return OpenLiveEventScreen();
    case SkinShopGroup::StarterPack: return OpenOfferPacks();
    case SkinShopGroup::Challenge: return OpenChallengeAt(itemConfig->picName, false);
    case SkinShopGroup::None: return;
  }
}

void ControlItemSkin::BtnGet_Cheat_OnClick() {
  if (!itemConfig || SkinList.empty() || !Page()) return;
  // Adds the row's whole piece count at once; the deletion below adds the same count negated, so
  // the two cancel out. Redrawing the page afterwards lets its buttons follow the new ownership.
  if (SkinData* skin = SkinOf(*itemConfig)) skin->AddPart(Page()->index, Page()->numOfPart);
  SetSkinInfo(CurrentShopIndex);
}

void ControlItemSkin::BtnDel_Cheat_OnClick() {
  if (!itemConfig || SkinList.empty() || !Page()) return;
  SkinData* skin = SkinOf(*itemConfig);
  if (!skin) return;
  skin->AddPart(Page()->index, -Page()->numOfPart);
  SetSkinInfo(CurrentShopIndex);
  // Deleting a look that is not worn leaves the carousel open. Deleting the worn one puts the
  // gun's own look back on and closes the view, as Use does.
  if (skin->CurrentIndex != Page()->index) return;
  SkinScreens::Wear(*itemConfig, 0);
  AfterWear();
}

void ControlItemSkin::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
// Each member's name is also its key in the template's properties, so the two must be renamed
// together.
#define HM_REF(field) hm::ReadRef(props, #field, ctx, field)
  HM_REF(Container); HM_REF(OriginalSkin); HM_REF(Name); HM_REF(Pic); HM_REF(Pic_Effect); HM_REF(Dots);
  HM_REF(Dot_Original); HM_REF(Dot_HL); HM_REF(Hint); HM_REF(Detail); HM_REF(partProgress); HM_REF(lbProgress);
  HM_REF(Btn_Use); HM_REF(Btn_Get); HM_REF(Btn_Del_Cheat); HM_REF(Btn_Get_Cheat); HM_REF(DownloadingStatus);
  HM_REF(ErrorObj);
#undef HM_REF
}

// ---------------------------------------------------------------- ItemSkinDetail

void ItemSkinDetail::SetData(std::shared_ptr<ItemConfig> gun, std::shared_ptr<WeaponSkinRecord> row, bool viewOnly) {
  itemConfig = std::move(gun);
  SkinRecord = std::move(row);
  if (!itemConfig) return;
  SkinIndex = SkinRecord ? SkinRecord->index : 0;
  SetText(Title, HUtil::GetString(SkinRecord ? SkinRecord->nameID : itemConfig->idName));
  SetText(Hint, SkinRecord ? HUtil::GetString(SkinRecord->hintID) : std::string());
  SetText(Detail, SkinRecord ? SkinScreens::DialogDetail(SkinRecord->detailID) : std::string());
  ShowPictures();
  const SkinScreens::Look look = SkinScreens::LookOf(*itemConfig, SkinIndex);
  SkinPages::SetEnabled(BtnUse, look.current != SkinIndex);
  SkinPages::SetEnabled(BtnGo, SkinRecord && SkinScreens::CanGet(*SkinRecord));
  // viewOnly hides both buttons; otherwise just one shows, by ownership.
  SetShownRef(BtnUse, look.owned && !viewOnly);
  SetShownRef(BtnGo, !look.owned && !viewOnly);
}

void ItemSkinDetail::ShowPictures() {
  if (!itemConfig) return;
  const std::string picture = SkinRecord ? SkinScreens::SkinPicture(*SkinRecord) : itemConfig->picName;
  const std::string effect = SkinRecord ? SkinScreens::SkinEffectPicture(*SkinRecord) : "_";
  bool havePic = false, haveEffect = false;
  SetPicture(GunPic, picAtlas_, picture, havePic);
  if (havePic) {
    GunPic->sceneObject()->transform()->SetLocalScale({kPictureScale, kPictureScale, 1});
    SetPicture(GunPicEffect, effectAtlas_, effect, haveEffect);
    if (haveEffect) GunPicEffect->sceneObject()->transform()->SetLocalScale(ControlItemSkin::EffectScale(effect));
  } else {
    // The callback may run after the dialog is gone, so it holds a Ref and tests it rather than
    // keeping a bare this.
    const hm::Ref<ItemSkinDetail> self = this;
    // ShowPictures reads the gun and row afresh when the answer comes, so a dialog refilled in the
    // meantime draws its present look and not the one first asked for.
    EntryRegionServices::Current().RequestSkinPicture(picture, [self] {
      if (ItemSkinDetail* d = self.Get()) d->ShowPictures();
    });
  }
  SetShownRef(GunPicEffect, havePic && haveEffect);
}

void ItemSkinDetail::BtnUseClick() {
  if (!itemConfig) return;
  SkinScreens::Wear(*itemConfig, SkinIndex);
  if (ControlInfoItemShop* info = InfoPanel()) {
    info->PlayPicEff();
    info->OnCloseSkinClick();
    // The dialog lies over the carousel, so it closes itself as well, a step the carousel's own
    // AfterWear does not have.
    info->OnCloseSkinDetailClick();
  }
}

void ItemSkinDetail::BtnGoClick() {
  if (!itemConfig || !SkinRecord) return;
  switch (SkinScreens::GroupOf(*SkinRecord)) {
    // Passing true leads to the map's OpenChallenge, where the carousel passes false and gets
    // Challenge(0).
    case SkinShopGroup::Challenge: return OpenChallengeAt(itemConfig->picName, true);
    case SkinShopGroup::StarterPack: return OpenOfferPacks();
    case SkinShopGroup::LiveEvent:
    case SkinShopGroup::None: return;
  }
}

void ItemSkinDetail::BtnCloseClick() { sceneObject()->SetActive(false); }

void ItemSkinDetail::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
#define HM_REF(field) hm::ReadRef(props, #field, ctx, field)
  HM_REF(Title); HM_REF(Hint); HM_REF(Detail); HM_REF(GunPic); HM_REF(GunPicEffect); HM_REF(BtnUse); HM_REF(BtnGo);
#undef HM_REF
}

// Ties the three components and their handlers to the names they are reached by. A handler left
// out of the lists below gets no message, so a new button needs a line here too.
void RegisterSkinScreens() {
  hm::ComponentRegistry::Register<ControlItemSkin>("ControlItemSkin");
  hm::ComponentRegistry::Register<ItemSkin>("ItemSkin");
  hm::ComponentRegistry::Register<ItemSkinDetail>("ItemSkinDetail");
  using C = hm::Messages<ControlItemSkin>;
  C::On("BtnNext_OnClick", &ControlItemSkin::BtnNext_OnClick);
  C::On("BtnPrev_OnClick", &ControlItemSkin::BtnPrev_OnClick);
  C::On("BtnUse_OnClick", &ControlItemSkin::BtnUse_OnClick);
  C::On("BtnGet_OnClick", &ControlItemSkin::BtnGet_OnClick);
  C::On("BtnDel_Cheat_OnClick", &ControlItemSkin::BtnDel_Cheat_OnClick);
  C::On("BtnGet_Cheat_OnClick", &ControlItemSkin::BtnGet_Cheat_OnClick);
  C::On("OnDrag", &ControlItemSkin::OnDrag);
  hm::Messages<ItemSkin>::On("OnOpenSkinDetailClick", &ItemSkin::OnOpenSkinDetailClick);
  using D = hm::Messages<ItemSkinDetail>;
  D::On("BtnUseClick", &ItemSkinDetail::BtnUseClick);
  D::On("BtnGoClick", &ItemSkinDetail::BtnGoClick);
  D::On("BtnCloseClick", &ItemSkinDetail::BtnCloseClick);
}

}  // namespace VIrizuzu
