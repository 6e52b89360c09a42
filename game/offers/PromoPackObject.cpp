/*
 * Draws an offer card from a pack row, its items and a family type, then runs its countdown and
 * its purchase. InitInfo copies the row, picks the layout and lets one Fill step per part of the
 * card write into the widgets; those steps share layout_ and skip most widgets that are absent.
 * The copied row, items, family and purchase id stay on the card, because BtnBuyPack and
 * CountdownEnded read them later, so InitInfo has to run first. The sign of the purchase id
 * decides the route: zero and up goes to the store, negative is paid in gold, except for the
 * restore id. Three small views follow: an event-pack button, an introduction panel and a boost
 * hint.
 */
#include "game/offers/PromoPackObject.h"

#include <algorithm>
#include <cctype>
#include <cmath>
#include <cstdlib>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/Clock.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/bank/BuyItemInGame.h"
#include "game/battle/lootbox/LootBoxOpeningUI.h"
#include "game/config/ConfigGear.h"
#include "game/config/ConfigOffers.h"
#include "game/config/GLootBoxConfig.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilAtlas.h"
#include "game/config/util/HUtilText.h"
#include "game/framework/util/HUtilTime.h"
#include "game/offers/DialogSpecialOffer.h"
#include "game/offers/RecommendPackMng.h"
#include "game/offers/SaleOffSkinPacks.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/shell/screens/ManualScale.h"
#include "game/shell/screens/PopupController.h"
#include "game/map/ControlMap2D.h"
#include "game/offers/GuiRecommendPackEvent.h"
#include "game/store/PaymentController.h"
#include "game/store/PaymentNeighbours.h"
#include "game/store/PromoPackItem.h"

namespace VIrizuzu {
namespace {

using Mng = RecommendPackMng;

// Accepts a ref to a scene object or to a widget. A scene object is switched directly, while a
// widget is switched through the object that owns it. An empty ref is ignored, so callers need no
// check of their own.
template <class W>
void SetShown(const hm::Ref<W>& w, bool on) {
  if (W* widget = w.Get()) {
    if constexpr (std::is_same_v<W, hm::SceneObject>) widget->SetActive(on);
    else widget->sceneObject()->SetActive(on);
  }
}

// Overload resolution prefers this plain function for scene objects and the template below for
// widgets. Both pass null through, which lets MoveTo and MoveX skip an absent widget.
hm::Transform* TransformOf(hm::SceneObject* o) { return o ? o->transform() : nullptr; }
template <class W>
hm::Transform* TransformOf(W* w) {
  return w ? w->transform() : nullptr;
}

// x and y from the table, z 0.
template <class W>
void MoveTo(W* w, float x, float y) {
  if (hm::Transform* t = TransformOf(w)) t->SetLocalPosition({x, y, 0});
}

// x from the table, y and z kept.
template <class W>
void MoveX(W* w, float x) {
  if (hm::Transform* t = TransformOf(w)) {
    hm::Vector3 p = t->localPosition();
    p.x = x;
    t->SetLocalPosition(p);
  }
}

// A colour cell that does not read as hex keeps the template's colour.
void Colour(hm::Widget* w, const std::string& hex) {
  // An empty cell keeps the template's colour silently; only a filled cell that cannot be read is
  // logged.
  if (!w || hex.empty()) return;
  if (const auto c = HUtil::TryHexToColor(hex)) w->SetColor(*c);
  else hm::LogWarning("offer card: colour \"" + hex + "\" is not hexadecimal; the template's is kept");
}

// A size of 0 or less in the table means the template's font size stays.
void FontSize(hm::UILabel* l, int size) {
  if (l && size > 0) l->SetFontSize(size);
}

// Works byte by byte, so a letter stored in several bytes is not converted as one character. The
// cast to unsigned char is needed because passing a negative char to toupper is undefined
// behaviour.
std::string Upper(std::string s) {
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

std::string Lower(std::string s) {
  for (char& c : s) c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
  return s;
}

// The tables the profile's bookkeeping sees, so the card and the live-pack list agree.
OfferTables FamilyTables(std::int32_t type) {
  // With a running HSystem the tables come from its pack manager; without one the static
  // configuration set for the family is used, so a card can still be filled.
  HSystem* sys = HSystem::Existing();
  return sys ? sys->recommendPackManager().Tables(type) : Mng::GetConfigRecommendSet(type);
}

// A negative table price charges nothing rather than paying the player.
std::int32_t GoldPrice(const RecommendPackRecord& pack) {
  // The cast drops any fraction: 99.9 becomes 99, and -5 becomes 0. FillPrice shows this number
  // and BtnBuyPack charges it, so both must keep going through this function.
  return pack.price > 0 ? static_cast<std::int32_t>(pack.price) : 0;
}

std::string PriceText(float price) { return HUtil::FormatComposite("{0}", {static_cast<double>(price)}); }

// Finds the loot box behind a card, or null for other families or when the table is not loaded. A
// negative purchase id names the box by its absolute value, so -7 looks up box 7; for a store
// product the box id is taken from balanceUserType instead.
std::shared_ptr<const GLootBox> CardLootBox(const RecommendPackRecord& pack, std::int32_t type) {
  if (!PromoPackObject::IsLootBoxFamily(type)) return nullptr;
  const auto table = ConfigManager::instance().configGLootBox();
  if (!table) return nullptr;
  return table->GetLootBox(pack.purchaseId < 0 ? -pack.purchaseId : pack.balanceUserType);
}

// The search resumes behind the inserted text, so a replacement that itself contains the searched
// text is not replaced again. The searched text must not be empty, since find matches an empty
// string at every position.
void ReplaceAll(std::string& s, const std::string& what, const std::string& with) {
  for (std::size_t at = s.find(what); at != std::string::npos; at = s.find(what, at + with.size())) {
    s.replace(at, what.size(), with);
  }
}

}  // namespace

// Only the start of the sprite name counts, and case matters: "bg1_x" is Narrow, "bg2_x" is Wide,
// and "BG1" or an empty name is Other.
PromoPackObject::Layout PromoPackObject::LayoutOf(const std::string& bgExt) {
  if (bgExt.starts_with("bg1")) return Layout::Narrow;
  if (bgExt.starts_with("bg2")) return Layout::Wide;
  return Layout::Other;
}

bool PromoPackObject::IsLootBoxFamily(std::int32_t type) {
  return type == Mng::BATTLECHEST || type == Mng::BATTLECHEST_EVENT;
}

// Splits at colons, skips empty parts and wants exactly two numbers. "300:40" and ":300::40" both
// give 300 and 40, while "300", "300:" and "300:4x" give none.
std::optional<std::pair<int, int>> PromoPackObject::ParseDim(const std::string& dim) {
  std::vector<std::string> parts;
  std::size_t from = 0;
  while (from <= dim.size()) {
    // When no colon is left, find returns npos and min turns that into the end of the string. The
    // last part is then cut there, and from becomes size + 1, which ends the loop.
    const std::size_t at = std::min(dim.find(':', from), dim.size());
    if (at > from) parts.push_back(dim.substr(from, at - from));
    from = at + 1;
  }
  if (parts.size() != 2) return std::nullopt;
  int values[2] = {0, 0};
  for (int i = 0; i < 2; ++i) {
    const std::string& p = parts[static_cast<std::size_t>(i)];
    char* end = nullptr;
    const long v = std::strtol(p.c_str(), &end, 10);
    // The end pointer must reach the end of the part, which refuses trailing characters such as
    // "40px". A number too large for long comes back from strtol as the largest long and fails the
    // upper limit.
    if (end != p.c_str() + p.size() || v < 0 || v > 100000) return std::nullopt;
    values[i] = static_cast<int>(v);
  }
  return std::pair{values[0], values[1]};
}

// Looks up the pack's items by its index and hands over to the full form below. Without an item
// table the card is still drawn, with an empty item list.
void PromoPackObject::InitInfo(const RecommendPackRecord& cofPack, std::int32_t type, std::int64_t lifeTime,
                               std::int32_t purchaseId_fakePrice) {
  const OfferTables tables = FamilyTables(type);
  std::vector<std::shared_ptr<RecommendPackItemRecord>> items;
  if (tables.items) items = tables.items->GetListItemByPackID(cofPack.index);
  else hm::LogWarning("offer card: family " + std::to_string(type) + " has no item table");
  InitInfo(cofPack, items, type, lifeTime, purchaseId_fakePrice);
}

// The order of the steps matters. LayOutBackground comes first because title, ribbons, highlights
// and fitted texts depend on the layout or the background's size. CheckSaleOffNoReload comes after
// the price, text and highlight steps because it overwrites what they wrote.
void PromoPackObject::InitInfo(const RecommendPackRecord& cofPack,
                               const std::vector<std::shared_ptr<RecommendPackItemRecord>>& cofItemPack,
                               std::int32_t type, std::int64_t lifeTime, std::int32_t purchaseId_fakePrice) {
  // The row is cloned, so later changes to the caller's row do not reach the buy button. The item
  // list is copied only as pointers: the item records themselves stay shared with the caller.
  cofPack_temp = cofPack.Clone();
  cofItemPack_temp = cofItemPack;
  crtType = type;
  LayOutBackground(cofPack);
  // A starting size for both extra texts, for example 550 by 150 for a sizeX of 300. It must be
  // set before FillExtraText, which replaces it only when the row has a readable dim cell.
  if (hm::UILabel* e1 = extraText1.Get()) e1->SetDimensions(cofPack.sizeX + 250, 150);
  if (hm::UILabel* e2 = extraText2.Get()) e2->SetDimensions(cofPack.sizeX + 250, 150);
  purchaseIdOfBtn = cofPack.purchaseId;
  MoveTo(btnBuy.Get(), cofPack.priceX, cofPack.priceY);
  FillTitle(cofPack);
  FillPrice(cofPack);
  FillFakePrice(cofPack, purchaseId_fakePrice);
  FillExtraText(extraText1.Get(), cofPack.label1, cofPack.dim1, cofPack.posX1, cofPack.posY1, cofPack.color1,
                cofPack.size1);
  FillExtraText(extraText2.Get(), cofPack.label2, cofPack.dim2, cofPack.posX2, cofPack.posY2, cofPack.color2,
                cofPack.size2);
  const auto box = CardLootBox(cofPack, type);
  FillItems(type, box);
  FillRibbons(cofPack);
  FillHighlights(cofPack);
  FillCountdown(cofPack, lifeTime);
  CheckSaleOffNoReload(cofPack);
  FillDrone(box);
}

void PromoPackObject::LayOutBackground(const RecommendPackRecord& pack) {
  layout_ = LayoutOf(pack.bgExt);
  hm::UISprite* bg = bgSprite.Get();
  if (bg) {
    bg->SetSpriteName(pack.bgExt);
    if (!HUtil::CheckAtlatHaveSprite(*bg)) hm::LogWarning("offer card: no atlas holds \"" + pack.bgExt + "\"");
  }
  // Narrow becomes 300 by 400 and Wide 600 by 400, for background and border alike. With Other
  // both sprites keep the template's size, although Width still answers 300 for it.
  if (layout_ != Layout::Other) {
    const int w = static_cast<int>(Width(layout_));
    if (bg) bg->SetDimensions(w, 400);
    if (hm::UISprite* border = borderSprite.Get()) border->SetDimensions(w, 400);
  }
  // Points the button's tween at the background sprite, so it plays on the card's background.
  // Without a background the button keeps the target it had.
  hm::SceneObject* button = btnBuy.Get();
  if (auto* b = button ? button->GetComponent<hm::UIButton>() : nullptr; b && bg) b->tweenTarget = bg;
}

void PromoPackObject::FillTitle(const RecommendPackRecord& pack) {
  hm::UILabel* title = promoPackTitle.Get();
  if (!title) return;
  title->SetText(Upper(pack.name));
  // The same test as in FillRibbons, and the two must stay in step: on a narrow card the title
  // starts at x 36 instead of -134 only when the bonus ribbon is really drawn. A wide card keeps
  // its title in place with or without a ribbon.
  const bool ribbon = pack.hasOffer && !pack.offerStr.empty();
  if (ribbon && layout_ == Layout::Narrow) {
    title->SetDimensions(230, 30);
    MoveX(title, 36);
  } else {
    const bool wide = layout_ == Layout::Wide;
    title->SetDimensions(wide ? 500 : 230, 30);
    MoveX(title, wide ? -284.0f : -134.0f);
  }
  Colour(title, pack.nameColor);
}

void PromoPackObject::FillPrice(const RecommendPackRecord& pack) {
  hm::UILabel* price = promoPackPrice.Get();
  // The restore id is negative too, so it has to be tested before the gold case; otherwise the
  // card would show a gold price and a coin.
  if (pack.purchaseId == kRestorePurchases) {
    if (price) price->SetText("");
    SetShown(promoPackPriceIcon, false);
  } else if (pack.purchaseId < 0) {
    if (price) {
      price->SetText(std::to_string(GoldPrice(pack)));
      price->SetAlignment(hm::TextAlignment::Right);
      MoveX(price, 0);
    }
    SetShown(promoPackPriceIcon, true);
  } else {
    // No coin beside a store price: it sits in the middle of the button.
    if (price) {
      price->SetText(PaymentController::GetLocalizedPrice(pack.purchaseId, PriceText(pack.price)));
      price->SetAlignment(hm::TextAlignment::Center);
      MoveX(price, 0);
    }
    SetShown(promoPackPriceIcon, false);
  }
  Colour(price, pack.priceColor);
  FontSize(price, pack.priceSize);
}

// A purchase id of -1 has the crossed-out text looked up by the row's own price string; any other
// id asks for that product's localized price and passes the row's string along. An empty string
// hides the label. The arrow follows its own flag, whether or not there is a crossed-out price.
void PromoPackObject::FillFakePrice(const RecommendPackRecord& pack, std::int32_t purchaseId_fakePrice) {
  hm::UILabel* fake = promoPackFakePrice.Get();
  if (fake) {
    if (pack.fakePrice.empty()) {
      fake->sceneObject()->SetActive(false);
    } else {
      fake->sceneObject()->SetActive(true);
      fake->SetText(purchaseId_fakePrice == -1
                        ? PaymentController::GetLocalizedPriceBySearchingTemplate(pack.fakePrice)
                        : PaymentController::GetLocalizedPrice(purchaseId_fakePrice, pack.fakePrice));
    }
    MoveTo(fake, pack.fPosX, pack.fPosY);
    Colour(fake, pack.fColor);
    FontSize(fake, pack.fSize);
  }
  hm::SceneObject* arrow = arrowFakePrice.Get();
  if (!arrow) return;
  arrow->SetActive(pack.hasArrow);
  if (pack.hasArrow) {
    MoveTo(arrow, pack.aPosX, pack.aPosY);
    arrow->transform()->SetLocalScale({pack.aScale, pack.aScale, pack.aScale});
  }
}

// Divides by the parent's scale because the label's size is multiplied by that scale on screen. On
// a wide card with a parent scale of 1 the width is 600 / 1 - 50 = 550; with a scale of 0.5 it is
// 600 / 0.5 - 50 = 1150. No background or a scale of 0 or less gives 0.
float PromoPackObject::FitToBackground(const hm::UILabel& label, bool horizontal) const {
  const hm::UISprite* bg = bgSprite.Get();
  const hm::Transform* parent = label.transform()->parent();
  const float scale = parent ? (horizontal ? parent->localScale().x : parent->localScale().y) : 1.0f;
  if (!bg || scale <= 0) return 0;
  return static_cast<float>(horizontal ? bg->width() : bg->height()) / scale - 50.0f;
}

// An empty text hides the label, but its size, place, colour and font are still applied.
void PromoPackObject::FillExtraText(hm::UILabel* label, const std::string& text, const std::string& dim, float x,
                                    float y, const std::string& color, int size) {
  if (!label) return;
  label->sceneObject()->SetActive(!text.empty());
  if (!text.empty()) label->SetText(text);
  if (!dim.empty()) {
    if (const auto wh = ParseDim(dim)) {
      // A 0 in the cell means fit to the background, separately for each side: "0:120" on a wide
      // card with a parent scale of 1 gives 550 by 120.
      const float w = wh->first == 0 ? FitToBackground(*label, true) : static_cast<float>(wh->first);
      const float h = wh->second == 0 ? FitToBackground(*label, false) : static_cast<float>(wh->second);
      label->SetDimensions(static_cast<int>(w), static_cast<int>(h));
    } else {
      hm::LogWarning("offer card: size \"" + dim + "\" is not W:H; the label keeps its size");
    }
  }
  MoveTo(label, x, y);
  Colour(label, color);
  FontSize(label, size);
}

// Makes one view per visible item under itemsPos. GOLD_1 and CASH_1 use their own template,
// prefabItem_1. An item whose template is missing is logged and skipped, and the rest are still
// drawn.
void PromoPackObject::FillItems(std::int32_t type, const std::shared_ptr<const GLootBox>& box) {
  hm::Transform* holder = itemsPos.Get();
  if (!holder) return;
  HSystem* sys = HSystem::Existing();
  for (const auto& item : cofItemPack_temp) {
    if (!item || !item->isShow) continue;
    const bool money = item->item == "GOLD_1" || item->item == "CASH_1";
    hm::SceneObject* source = money ? prefabItem_1.Get() : prefabItem.Get();
    if (!source) {
      hm::LogError("offer card: no item template for \"" + item->item + "\"");
      continue;
    }
    hm::SceneObject* view = world()->Instantiate(*source, holder);
    view->SetActive(true);
    // Position, rotation and scale are set after the view has its parent, so they are relative to
    // itemsPos and replace whatever pose the template carried.
    view->transform()->SetLocalPosition({item->posX, item->posY, 0});
    view->transform()->SetLocalRotation(hm::Quaternion::Euler(0, 0, 0));
    view->transform()->SetLocalScale({1, 1, 1});
    // For the piggy bank the player's current gold replaces the table's amount. It is written into
    // the shared record, so BtnBuyPack and every other holder of that record see it too. This and
    // the gun label below must come before the view's InitInfo, which receives the record.
    if (type == Mng::PIGGYBANK && sys) {
      item->amount = sys->userData.piggyBank_CurGoldAmount();
      item->label1 = HUtil::GetStringFormatNum(item->amount);
    }
    // Applies only when the box guarantees a gun after a number of steps. With stepToForceGetGun
    // at 10, "{0}" in the looked-up text becomes "10", and the result replaces the item's first
    // label.
    if (box && item->type == "GUN" && box->stepToForceGetGun > 0) {
      std::string text = HUtil::GetString(" 100% GET GUN on {0}th box", true);
      ReplaceAll(text, "{0}", std::to_string(box->stepToForceGetGun));
      item->label1 = text;
    }
    if (auto* drawn = view->GetComponent<PromoPackItem>()) drawn->InitInfo(*item);
  }
}

void PromoPackObject::FillRibbons(const RecommendPackRecord& pack) {
  const bool wide = layout_ == Layout::Wide;
  const bool ribbon = pack.hasOffer && !pack.offerStr.empty();
  SetShown(bgBonus, ribbon);
  if (ribbon) {
    MoveX(bgBonus.Get(), wide ? -228.0f : -82.0f);
    if (hm::UILabel* des = bgBonusDes.Get()) des->SetText(pack.offerStr);
  }
  // bandrollText is used as a sprite name, not as words to show. The picture carries the message,
  // so the label on top of it is emptied.
  const bool band = pack.hasBandroll && !pack.bandrollText.empty();
  SetShown(bandRoll, band);
  if (band) {
    MoveX(bandRoll.Get(), wide ? 255.0f : 105.0f);
    bandRoll.Get()->SetSpriteName(pack.bandrollText);
    if (hm::UILabel* t = bandRollText.Get()) t->SetText("");
  }
}

// The text highlight spans the card's width, 600 on a wide card and 300 otherwise. The two item
// highlights are placed from the row only when they are switched on.
void PromoPackObject::FillHighlights(const RecommendPackRecord& pack) {
  SetShown(highlightText, pack.highlightText);
  if (hm::Widget* w = highlightText.Get(); w && pack.highlightText) w->SetWidth(static_cast<int>(Width(layout_)));
  SetShown(highlightItem, pack.highlightItem);
  if (pack.highlightItem) MoveTo(highlightItem.Get(), pack.highlightItemX, pack.highlightItemY);
  SetShown(highlightItem2, pack.highlightItem2);
  if (pack.highlightItem2) MoveTo(highlightItem2.Get(), pack.highlightItem2X, pack.highlightItem2Y);
}

// Turns ticks into whole seconds and drops the rest, so a lifetime under one second starts at 0
// and ends on the next Update. With 0 or less the text is left as it is; it must then be hidden
// already, because Update takes a visible text with no time left as a finished countdown.
void PromoPackObject::FillCountdown(const RecommendPackRecord& pack, std::int64_t lifeTime) {
  MoveTo(lifeTimeObj.Get(), pack.timerX, pack.timerY);
  if (lifeTime <= 0) return;
  const std::int64_t seconds = lifeTime / hm::kTicksPerSecond;
  backupLifeTime = static_cast<float>(seconds);
  if (hm::UILabel* text = lifeTimeText.Get()) {
    text->sceneObject()->SetActive(true);
    text->SetText(HUtil::TimeToString(seconds * hm::kTicksPerSecond));
    Colour(text, pack.timerColor);
    FontSize(text, pack.timerSize);
  }
}

// Recognises the pack by the exact name in its row, so renaming that row also ends its special
// price. The running boost sale must have id 1.
bool PromoPackObject::IsSaleOffNoreload(const RecommendPackRecord& cofPack) {
  const HSystem* sys = HSystem::Existing();
  return cofPack.name == "No reload" && sys && sys->idBoostSale() == 1;
}

// Redraws the card for the sale: kSalePrice becomes the price, and the table price moves into the
// crossed-out label, which is shown even if the row has no crossed-out price. The second extra
// text is taken over as the sale banner.
void PromoPackObject::CheckSaleOffNoReload(const RecommendPackRecord& cofPack) {
  if (!IsSaleOffNoreload(cofPack)) return;
  if (hm::UILabel* price = promoPackPrice.Get()) price->SetText(std::to_string(kSalePrice));
  if (hm::UILabel* fake = promoPackFakePrice.Get()) {
    fake->sceneObject()->SetActive(true);
    fake->SetText(PriceText(cofPack.price));
    MoveTo(fake, cofPack.fPosX, cofPack.fPosY);
    Colour(fake, cofPack.fColor);
    FontSize(fake, cofPack.fSize);
  }
  SetShown(highlightText, true);
  if (hm::Widget* w = highlightText.Get()) w->SetWidth(static_cast<int>(Width(layout_)));
  MoveTo(extraText1.Get(), 0, -275);
  if (hm::UILabel* e2 = extraText2.Get()) {
    e2->sceneObject()->SetActive(true);
    e2->SetText("SALE 30% OFF");
    e2->SetDimensions(static_cast<int>(FitToBackground(*e2, true)), 50);
    MoveTo(e2, 0, -350);
    Colour(e2, "FFFFFF");
    e2->SetFontSize(50);
  }
}

// The badge appears when the box can force a drone. If the drone's row is not found, the badge
// stays visible with the template's icon. The icon is resized to its sprite only when the atlas
// has that sprite.
void PromoPackObject::FillDrone(const std::shared_ptr<const GLootBox>& box) {
  const bool drone = box && box->canForceGetDrone();
  SetShown(DroneObj, drone);
  hm::UISprite* icon = DroneIcon.Get();
  if (!drone || !icon) return;
  const auto mods = ConfigManager::instance().configMod();
  const auto mod = mods ? mods->GetModConfigById(box->forcedDroneId) : nullptr;
  if (!mod) {
    hm::LogWarning("offer card: loot box " + std::to_string(box->id) + " names no drone row " +
                   std::to_string(box->forcedDroneId));
    return;
  }
  icon->SetSpriteName(mod->iconName);
  if (HUtil::CheckAtlatHaveSprite(*icon)) icon->MakePixelPerfect();
}

void PromoPackObject::CheckShowTextRegionInfo(const std::vector<std::shared_ptr<RecommendPackItemRecord>>& cofItemPack) const {
  // Looks the guns up and changes nothing, as the card always did.
  for (const auto& item : cofItemPack) {
    if (item && item->type == "GUN") (void)PromoPackItem::GetGunID(item->item);
  }
}

// Chains the items' start delays: each item receives the running delay and returns the one for the
// next. Children without a PromoPackItem are passed over, and the final delay is returned to the
// caller.
float PromoPackObject::UpdateTweenDelay(float currentdelay, float delayoffset) {
  hm::Transform* holder = itemsPos.Get();
  if (!holder) return currentdelay;
  for (std::size_t i = 0; i < holder->childCount(); ++i) {
    if (auto* item = holder->GetChild(i)->sceneObject()->GetComponent<PromoPackItem>()) {
      currentdelay = item->UpdateTweenDelay(currentdelay, delayoffset);
    }
  }
  return currentdelay;
}

void PromoPackObject::Update() {
  hm::UILabel* text = lifeTimeText.Get();
  // The visible countdown text is the on switch: a card whose text is hidden does not count down.
  if (!text || !text->sceneObject()->activeInHierarchy()) return;
  if (backupLifeTime > 0) {
    backupLifeTime -= hm::Time::deltaTime();
    // The remainder can fall below zero within a frame, so it is clamped before it is shown.
    const auto seconds = static_cast<std::int64_t>(std::max(0.0f, backupLifeTime));
    text->SetText(HUtil::TimeToString(seconds * hm::kTicksPerSecond));
  }
  if (backupLifeTime <= 0) CountdownEnded();
}

// Hides the text and the card first, so the countdown does not end a second time, then refreshes
// the screens that list this pack. Without an HSystem hiding is all that happens.
void PromoPackObject::CountdownEnded() {
  if (hm::UILabel* text = lifeTimeText.Get()) text->sceneObject()->SetActive(false);
  sceneObject()->SetActive(false);
  HSystem* sys = HSystem::Existing();
  if (!sys) return;
  if (crtType == Mng::SPEICAL_CASH) sys->ResetHistorySpecialCashPack();
  // The screen state is read once, before any refresh, so all the decisions below rest on the
  // screen that was open when the time ran out.
  const SubMapState state = sys->subMapState();
  if (IsSaleOffSkinPack(purchaseIdOfBtn)) {
    if (state == SubMapState::MAP_STATE_RECOMMENDPACK) {
      if (GuiRecommendPackEvent* list = GuiRecommendPackEvent::instance()) list->Init();
    } else {
      PaymentNeighbours::Current().RefreshLoginRewardSkinPacks();
    }
  }
  PaymentNeighbours& bank = PaymentNeighbours::Current();
  // Sets the boost sale id to -1, which makes IsSaleOffNoreload false, before the boost packs are
  // built again; the rebuilt cards then show the normal price.
  if (purchaseIdOfBtn == -11) {
    sys->idBoostSale(-1);
    bank.BankInitBoostPack();
  }
  if (state == SubMapState::MAP_STATE_BANK) {
    if (crtType == Mng::SPEICAL_CASH) bank.BankInitCashPackWithDelay();
    else bank.BankInitRecommendPackWithDelay();
  }
}

// Chooses between three routes. Ids of 0 and up and the restore id go to the payment controller;
// other negative ids in a loot-box family ask for confirmation first; all remaining negative ids
// buy with gold, where -11 buys item 11.
void PromoPackObject::BtnBuyPack() {
#ifdef HM_DEV_TOOLS
  hm::LogInfo("offer card: buy " + std::to_string(purchaseIdOfBtn) + " of family " + std::to_string(crtType));
#endif
  if (purchaseIdOfBtn >= 0 || purchaseIdOfBtn == kRestorePurchases) {
    PaymentController* store = PaymentController::Existing();
    if (!store) {
      hm::LogError("offer card: no purchase controller for product " + std::to_string(purchaseIdOfBtn));
      return;
    }
    // A family's card sells its own pack, whatever else its product sells.
    if (purchaseIdOfBtn >= 0 && PaymentController::GrantsOfferCard(crtType)) {
      store->BuySpecialOffer(purchaseIdOfBtn, crtType, cofPack_temp ? cofPack_temp->index : -1);
    } else {
      store->purchaseItemClick(purchaseIdOfBtn);
    }
    return;
  }
  if (IsLootBoxFamily(crtType)) return BuyLootBox();
  if (!cofPack_temp) return;
  const RecommendPackItemRecord* first = cofItemPack_temp.empty() ? nullptr : cofItemPack_temp.front().get();
  // The sale is checked again at the click, so the charge follows the sale's state at that moment
  // and not the one the card was drawn with.
  const std::int32_t price = IsSaleOffNoreload(*cofPack_temp) ? kSalePrice : GoldPrice(*cofPack_temp);
  // Without a first item the purchase falls back to no icon, an amount of 1 and the pack's name.
  // The callback captures nothing from the card, so it does not depend on the card still existing.
  InGamePurchase::BuyItemInGame(-purchaseIdOfBtn, first ? first->icon : std::string(), first ? first->amount : 1,
                                price, PriceType::PriceTypePay, nullptr,
                                first ? HUtil::GetString(first->totalGold) : cofPack_temp->name,
                                [] { PaymentNeighbours::Current().BankInitBoostPack(); });
}

void PromoPackObject::BuyLootBox() {
  const auto table = ConfigManager::instance().configGLootBox();
  const auto box = table ? table->GetLootBox(-purchaseIdOfBtn) : nullptr;
  if (!box) {
    hm::LogWarning("offer card: no loot box " + std::to_string(-purchaseIdOfBtn));
    return;
  }
  HMessageBox* question = HMessageBox::instance();
  if (!question) return;
  hm::Ref<hm::SceneObject> drone = DroneObj;
  question->Show(
      HMessageType::Question, HUtil::GetString(kTextBoxTitle), HUtil::GetString(kTextBoxQuestion),
      [box, drone] {
        if (HMessageBox* b = HMessageBox::instance()) b->Hide();
        HSystem* sys = HSystem::Existing();
        if (!sys) return;
        const std::int32_t gold = std::max(0, box->gold);
        // Short of gold this opens the shortfall dialog and takes nothing.
        const bool enough = sys->payMoney() >= gold;
        sys->AddPayMoney(-gold);
        if (!enough) return;
        if (LootBoxOpeningUI* ui = LootBoxOpeningUI::Get()) ui->Show(box.get(), nullptr, false, false);
        else hm::LogError("offer card: no loot-box opening screen for box " + std::to_string(box->id));
        if (hm::SceneObject* d = drone.Get(); d && box->canForceGetDrone()) d->SetActive(true);
      },
      [] {
        if (HMessageBox* b = HMessageBox::instance()) b->Hide();
      });
}

// The strings are the property names in the template. A ref added here also needs its line in
// RemapRefs, or a copied card would not have it mapped to its own widget.
void PromoPackObject::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "promoPackTitle", ctx, promoPackTitle);
  hm::ReadRef(props, "btnBuy", ctx, btnBuy);
  hm::ReadRef(props, "promoPackPrice", ctx, promoPackPrice);
  hm::ReadRef(props, "promoPackPriceIcon", ctx, promoPackPriceIcon);
  hm::ReadRef(props, "promoPackFakePrice", ctx, promoPackFakePrice);
  hm::ReadRef(props, "arrowFakePrice", ctx, arrowFakePrice);
  hm::ReadRef(props, "itemsPos", ctx, itemsPos);
  hm::ReadRef(props, "prefabItem", ctx, prefabItem);
  hm::ReadRef(props, "prefabItem_1", ctx, prefabItem_1);
  hm::ReadRef(props, "borderSprite", ctx, borderSprite);
  hm::ReadRef(props, "bgSprite", ctx, bgSprite);
  hm::ReadRef(props, "bgTopSprite", ctx, bgTopSprite);
  hm::ReadRef(props, "bgBotSprite", ctx, bgBotSprite);
  hm::ReadRef(props, "extraText1", ctx, extraText1);
  hm::ReadRef(props, "extraText2", ctx, extraText2);
  hm::ReadRef(props, "lifeTimeObj", ctx, lifeTimeObj);
  hm::ReadRef(props, "lifeTimeText", ctx, lifeTimeText);
  hm::ReadRef(props, "bgBonus", ctx, bgBonus);
  hm::ReadRef(props, "bgBonusDes", ctx, bgBonusDes);
  hm::ReadRef(props, "bandRoll", ctx, bandRoll);
  hm::ReadRef(props, "bandRollText", ctx, bandRollText);
  hm::ReadRef(props, "highlightText", ctx, highlightText);
  hm::ReadRef(props, "highlightItem", ctx, highlightItem);
  hm::ReadRef(props, "highlightItem2", ctx, highlightItem2);
  hm::ReadRef(props, "DroneObj", ctx, DroneObj);
  hm::ReadRef(props, "DroneIcon", ctx, DroneIcon);
}

// A copied card talks to its own widgets.
void PromoPackObject::RemapRefs(const hm::RefRemap& remap) {
  promoPackTitle = remap.Map(promoPackTitle.Get());
  btnBuy = remap.Map(btnBuy.Get());
  promoPackPrice = remap.Map(promoPackPrice.Get());
  promoPackPriceIcon = remap.Map(promoPackPriceIcon.Get());
  promoPackFakePrice = remap.Map(promoPackFakePrice.Get());
  arrowFakePrice = remap.Map(arrowFakePrice.Get());
  itemsPos = remap.Map(itemsPos.Get());
  prefabItem = remap.Map(prefabItem.Get());
  prefabItem_1 = remap.Map(prefabItem_1.Get());
  borderSprite = remap.Map(borderSprite.Get());
  bgSprite = remap.Map(bgSprite.Get());
  bgTopSprite = remap.Map(bgTopSprite.Get());
  bgBotSprite = remap.Map(bgBotSprite.Get());
  extraText1 = remap.Map(extraText1.Get());
  extraText2 = remap.Map(extraText2.Get());
  lifeTimeObj = remap.Map(lifeTimeObj.Get());
  lifeTimeText = remap.Map(lifeTimeText.Get());
  bgBonus = remap.Map(bgBonus.Get());
  bgBonusDes = remap.Map(bgBonusDes.Get());
  bandRoll = remap.Map(bandRoll.Get());
  bandRollText = remap.Map(bandRollText.Get());
  highlightText = remap.Map(highlightText.Get());
  highlightItem = remap.Map(highlightItem.Get());
  highlightItem2 = remap.Map(highlightItem2.Get());
  DroneObj = remap.Map(DroneObj.Get());
  DroneIcon = remap.Map(DroneIcon.Get());
}

// ---- the small views ----

void PromoPackPumpkinItem::UpdateInfo(const RecommendPackRecord& cofPack) {
  // Items are looked up in the EVENT_TOKEN family, so the row passed in must use that family's
  // pack index. With no items the number label is emptied.
  const OfferTables tables = FamilyTables(Mng::EVENT_TOKEN);
  const auto items = tables.items ? tables.items->GetListItemByPackID(cofPack.index)
                                  : std::vector<std::shared_ptr<RecommendPackItemRecord>>{};
  purchaseIdOfBtn = cofPack.purchaseId;
  if (hm::UILabel* l = packName.Get()) l->SetText(cofPack.name);
  if (hm::UILabel* l = price.Get()) l->SetText(PaymentController::GetLocalizedPrice(cofPack.purchaseId, PriceText(cofPack.price)));
  if (hm::UILabel* l = number.Get()) l->SetText(items.empty() ? std::string() : std::to_string(items.front()->amount));
}

// Goes straight to the product's purchase, without the routes for gold, loot boxes or family
// offers that the full card has.
void PromoPackPumpkinItem::BtnBuyPack() {
  if (PaymentController* store = PaymentController::Existing()) store->purchaseItemClick(purchaseIdOfBtn);
  else hm::LogError("event pack: no purchase controller for product " + std::to_string(purchaseIdOfBtn));
}

void PromoPackPumpkinItem::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "packName", ctx, packName);
  hm::ReadRef(props, "price", ctx, price);
  hm::ReadRef(props, "number", ctx, number);
  hm::ReadRef(props, "icon", ctx, icon);
}

void PromoPackIntro::Show() {
  GuiManager* gui = GuiManager::Existing();
  // The content shrinks to 0.85 only while the screen's manual scaling is on.
  if (gui && gui->manualScale.Get() && gui->manualScale.Get()->isScale) ComputeUI34();
  if (hm::UILabel* text = MainText.Get()) {
    // The two looked-up words fill {0} and {1} of the sentence in this order, so swapping them
    // would swap the pack and the place where it is sold.
    text->SetText(HUtil::ParseString(kTextIntro, {HUtil::FormatArg{HUtil::GetString("STARTER PACK", true)},
                                                  HUtil::FormatArg{HUtil::GetString("PACKAGES", true)}}));
  }
  if (HSystem* sys = HSystem::Existing()) {
    // The flag is set before SaveGame, so it is already raised when the save runs.
    sys->isGameResourceChanged = true;
    sys->SaveGame();
  }
  sceneObject()->SetActive(true);
}

void PromoPackIntro::Hide() {
  if (PopupController* popups = PopupController::Instance(); popups && popups->CurPopup) popups->Pop();
  sceneObject()->SetActive(false);
}

void PromoPackIntro::ComputeUI34() {
  if (hm::Transform* content = ppi_Content.Get()) content->SetLocalScale({0.85f, 0.85f, 0.85f});
}

void PromoPackIntro::Close_OnClick() { Hide(); }

void PromoPackIntro::Packages_OnClick() {
  // Hiding comes first, so the Pop inside Hide acts on the popup that is current now, before the
  // store opens.
  Hide();
  if (ControlMap2D* map = ControlMap2D::Existing()) map->OpenStore();
}

void PromoPackIntro::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "MainText", ctx, MainText);
  hm::ReadRef(props, "ppi_Content", ctx, ppi_Content);
}

void BoostHint::Start() {
  if (hm::UILabel* name = Name.Get()) name->SetText(Upper(name->text()));
  // The check for empty text is needed because substr(1) on an empty string throws. The first
  // character is kept as written and only the rest is lowered: "RELOAD Faster" becomes "Reload
  // faster", but "reload" stays "reload".
  if (hm::UILabel* hint = Hint.Get(); hint && !hint->text().empty()) {
    const std::string& t = hint->text();
    hint->SetText(t.substr(0, 1) + Lower(t.substr(1)));
  }
}

void BoostHint::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "Name", ctx, Name);
  hm::ReadRef(props, "Hint", ctx, Hint);
}

// Registers the three small views along with the card, so this one call covers them all. Messages
// are bound per class, which lets the card and the event-pack button both answer to "BtnBuyPack"
// with their own handler.
void PromoPackObject::Register() {
  hm::ComponentRegistry::Register<PromoPackObject>("PromoPackObject");
  hm::ComponentRegistry::Register<PromoPackPumpkinItem>("PromoPackPumpkinItem");
  hm::ComponentRegistry::Register<PromoPackIntro>("PromoPackIntro");
  hm::ComponentRegistry::Register<BoostHint>("BoostHint");
  hm::Messages<PromoPackObject>::On("BtnBuyPack", &PromoPackObject::BtnBuyPack);
  hm::Messages<PromoPackPumpkinItem>::On("BtnBuyPack", &PromoPackPumpkinItem::BtnBuyPack);
  hm::Messages<PromoPackIntro>::On("Close_OnClick", &PromoPackIntro::Close_OnClick);
  hm::Messages<PromoPackIntro>::On("Packages_OnClick", &PromoPackIntro::Packages_OnClick);
}

}  // namespace VIrizuzu
