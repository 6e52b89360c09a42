/*
 * Turns one offer row into the visible state of a card item. InitInfo is the entry: it fills the
 * main picture and first line by item type, then the second line, badge, bubble and crossed-out
 * amount. The first step returns the cash it displayed, which the second line subtracts to show a
 * bonus. Widgets come from the template through ReadProperties and are moved to a copy's own
 * widgets by RemapRefs, so both must run before a copied item is filled. Widget references may be
 * empty, in which case that part is skipped.
 */
#include "game/store/PromoPackItem.h"

#include <algorithm>
#include <cmath>
#include <cstdlib>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/TextLayout.h"
#include "engine/core/Transform.h"
#include "engine/render/Texture.h"
#include "engine/tween/PropertyTween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/config/ConfigOffers.h"
#include "game/config/ConfigPacks.h"
#include "game/config/ConfigWeapon.h"
#include "game/framework/ProfileView.h"
#include "game/config/registry/ConfigManager.h"
#include "game/framework/util/CountryUseLang.h"
#include "game/config/util/HUtilAtlas.h"
#include "game/config/util/HUtilText.h"
#include "game/framework/util/HUtilTime.h"
#include "game/framework/util/Utils.h"
#include "game/shell/HSystem.h"
#include "game/store/PaymentNeighbours.h"

namespace VIrizuzu {
namespace {

// Switches the scene object that carries the widget; an empty reference is passed over.
template <class W>
void Show(const hm::Ref<W>& w, bool on) {
  if (W* widget = w.Get()) widget->sceneObject()->SetActive(on);
}

// SKIN_PIECE is not in this set, so it takes the icon path and not the gun picture path.
bool IsGunKind(const std::string& type) { return type == "GUN" || type == "SKIN" || type == "SKIN_ONLY"; }

// Falls back to 1 when the system object is not there, so the font-size checks can run without it.
std::int32_t Language() {
  const HSystem* sys = HSystem::IsInstanceValid() ? HSystem::instance() : nullptr;
  return sys ? sys->langUseByCountry() : 1;
}

// A 20 % smaller size, in whole units.
int Reduced(int size) { return size - static_cast<int>(size * 0.2f); }

// Reads a whole text as a number. "12000" gives 12000, while "12,000" gives nothing because
// reading stops at the comma, before the end of the text.
std::optional<long long> Number(const std::string& text) {
  if (text.empty()) return std::nullopt;
  char* end = nullptr;
  const long long v = std::strtoll(text.c_str(), &end, 10);
  // The 32-bit range is checked here so that callers can narrow the result without losing digits.
  // It also turns away texts too long for strtoll, which come back as the 64-bit limits.
  if (end != text.c_str() + text.size() || v < INT32_MIN || v > INT32_MAX) return std::nullopt;
  return v;
}

// Applies a row's layout to a label. The position is taken as it is, even at zero, while a size of
// zero or less and a depth of zero mean that the label keeps its present value.
void Place(hm::UILabel& label, float x, float y, const std::string& color, int size, int depth, int style) {
  label.transform()->SetLocalPosition({x, y, 0});
  // A colour cell that does not read keeps the template's colour.
  if (const auto c = color.empty() ? std::nullopt : HUtil::TryHexToColor(color)) label.SetColor(*c);
  if (size > 0) label.SetFontSize(size);
  if (depth != 0) label.SetDepth(depth);
  (void)style;  // the widget toolkit draws one style per font
}

}  // namespace

std::string PromoPackItem::NumberForm(const std::string& text) {
  const auto n = Number(text);
  return n ? HUtil::GetStringFormatNum(static_cast<std::int32_t>(*n)) : text;
}

// Returns -1 both when the item table is not available and when it has no row of that name.
std::int32_t PromoPackItem::GetGunID(std::string_view sitem) {
  const auto table = ConfigManager::instance().configItem();
  const auto row = table ? table->GetConfigByName(sitem) : nullptr;
  return row ? row->idItem : -1;
}

bool PromoPackItem::IsScaleFontSize(const RecommendPackItemRecord& cof) {
  const bool longBoost = cof.item == "NOLIMITBULLET" || cof.item == "NEVERRELOAD" || cof.item == "DOUBLECASH" ||
                         cof.item == "NEVERREPAIR";
  return cof.type == "BOOST" && longBoost && Language() == static_cast<std::int32_t>(Country_Use_Lang::DE);
}

// The unnamed second parameter plays no part in the test; it only selects this overload, which is
// the one for the second line. SKIN_ONLY is not covered, although it is filled as a gun.
bool PromoPackItem::IsScaleFontSize(const RecommendPackItemRecord& cof, std::string_view) {
  const std::int32_t lang = Language();
  return (cof.type == "GUN" || cof.type == "SKIN") &&
         (lang == static_cast<std::int32_t>(Country_Use_Lang::BRA_POR) ||
          lang == static_cast<std::int32_t>(Country_Use_Lang::IT) || lang == static_cast<std::int32_t>(Country_Use_Lang::ES));
}

// The order matters in two places: the first label gets its text before it is placed, and the cash
// it shows must be known before the second line is written.
void PromoPackItem::InitInfo(const RecommendPackItemRecord& cof) {
  const bool g = IsScaleFontSize(cof);
  // Hidden up front because FillIcon switches it on for SKIN_PIECE and no other step switches it
  // off; an item filled again with another type would otherwise keep it.
  if (hm::UISprite* pic = extraPic.Get()) pic->sceneObject()->SetActive(false);
  const std::int32_t firstCash = IsGunKind(cof.type) ? FillGun(cof) : FillIcon(cof);
  if (hm::UILabel* l1 = promoItemLablel1.Get()) {
    // The reduction cuts the fifth down to a whole number first: size 32 loses 6 (from 6.4) and
    // becomes 26.
    Place(*l1, cof.posX1, cof.posY1, cof.color1, g ? Reduced(cof.size1) : cof.size1, cof.depth1, cof.label1FontStyle);
  }
  FillSecondLine(cof, firstCash);
  // Asked once and handed to both steps, so the badge and the bubble follow the same answer.
  const bool saleLabels = PaymentNeighbours::Current().IsShowLabelSaleoff();
  FillBadge(cof, saleLabels);
  FillBubble(cof, saleLabels);
  FillCrossedAmount(cof);
}

// Fills the item as a gun. It returns 0 on every path because a gun shows no cash for the second
// line to subtract.
std::int32_t PromoPackItem::FillGun(const RecommendPackItemRecord& cof) {
  Show(promoItemImg, false);
  Show(promoItemTex, true);
  const std::int32_t id = GetGunID(cof.item);
  // Stopping here for an unknown name is what lets the name lookup further down use its row
  // without a check.
  if (id == -1) return 0;
  // The icon cell names both the folder and the picture: a cell "ABC" gives "Guns/ABC/Images/ABC".
  const std::string path = "Guns/" + cof.icon + "/Images/" + cof.icon;
  // The picture is loaded once as a test, so a path without a picture leaves the widget's texture
  // and scale untouched.
  if (hm::UITexture* tex = promoItemTex.Get(); tex && hm::Texture2D::Load(path)) {
    tex->SetTexture(path);
    tex->MakePixelPerfect();
    // The row's scale goes on the parent, apart from the pixel-perfect size just given to the
    // widget itself.
    if (hm::Transform* parent = tex->transform()->parent()) parent->SetLocalScale({cof.scale, cof.scale, cof.scale});
  } else if (tex) {
    hm::LogWarning("offer pack: no gun picture at " + path + "; the item shows its amount alone");
  }
  if (hm::UILabel* l1 = promoItemLablel1.Get()) {
    // A text in the row wins over the gun's localized name, and is grouped when it is a plain
    // number.
    if (!cof.label1.empty()) {
      l1->SetText(NumberForm(cof.label1));
    } else {
      const auto row = ConfigManager::instance().configItem()->GetConfigByName(cof.item);
      l1->SetText(HUtil::GetString(row->idName));
    }
  }
  return 0;
}

// Fills the item as an icon with an amount. The result is the cash amount on the first line, or 0
// when that line shows something other than a numeric CASH label.
std::int32_t PromoPackItem::FillIcon(const RecommendPackItemRecord& cof) {
  std::int32_t cash = 0;
  if (hm::UISprite* img = promoItemImg.Get()) {
    img->SetSpriteName(!cof.extraIcon.empty() ? cof.extraIcon : cof.icon);
    img->sceneObject()->SetActive(true);
    // Both atlas checks take the widget and not a name, so the sprite name has to be set before
    // them.
    HUtil::CheckAtlatHaveSprite(*img);
    // Equipment whose sprite fails the glove atlas check keeps the size and parent scale it
    // already has; other icons take the sprite's own size and the row's scale.
    const bool keepSize = cof.type == "EQUIPMENT" && !HUtil::CheckAtlasGloveHaveSprite(*img);
    if (!keepSize) {
      img->MakePixelPerfect();
      if (hm::Transform* parent = img->transform()->parent()) parent->SetLocalScale({cof.scale, cof.scale, cof.scale});
    }
  }
  Show(promoItemTex, false);
  if (cof.type == "SKIN_PIECE") Show(extraPic, true);
  hm::UILabel* l1 = promoItemLablel1.Get();
  if (!l1) return 0;
  std::string withoutCommas = cof.label1;
  // Without its commas a cell such as "12,000" can be read as a number. The stripped copy serves
  // the cash test alone; the other branches use the cell as written.
  std::erase(withoutCommas, ',');
  if (cof.label1.empty()) {
    if (cof.type == "BOOST" && cof.item == "NOLIMITBULLET") l1->SetText("INFINITE BULLETS");
    else if (cof.type == "BOOST" && cof.item == "NEVERRELOAD") l1->SetText("NO RELOAD");
    else l1->SetText(std::to_string(cof.amount));
  } else if (cof.label1 == "+{0} Daily") {
    // The cell was matched with its placeholder still unfilled. The grouped amount goes into the
    // localized text of kTextDaily, not into the cell.
    l1->SetWidth(530);
    l1->SetText(HUtil::ParseString(kTextDaily, {HUtil::GetStringFormatNum(cof.amount)}));
  } else if (const auto n = Number(withoutCommas); n && cof.item == "CASH") {
    // The scale is a percentage: 12,000 at 150 becomes 18,000. The product is computed as a double
    // and clamped before the cast, since casting a value outside the 32-bit range is undefined; a
    // negative result becomes 0.
    const double scaled = static_cast<double>(*n) * ProfileView::Current().ActiveRegionCashScale() / 100.0;
    cash = static_cast<std::int32_t>(std::clamp(scaled, 0.0, 2147483647.0));
    l1->SetText(HUtil::GetStringFormatNum(cash));
  } else {
    // Here "12000" is shown as "12,000", while a cell that already has commas is not a plain
    // number and is shown unchanged.
    l1->SetText(NumberForm(cof.label1));
  }
  return cash;
}

// Writes the second line in one of two ways: a computed cash bonus when a CASH item's cell starts
// with a plus, else the localized parts of the cell. An empty cell hides the label.
void PromoPackItem::FillSecondLine(const RecommendPackItemRecord& cof, std::int32_t firstCash) {
  hm::UILabel* l2 = promoItemLablel2.Get();
  if (!l2) return;
  if (cof.label2.empty()) {
    l2->sceneObject()->SetActive(false);
    return;
  }
  if (cof.item == "CASH" && cof.label2.starts_with("+")) {
    // The bonus over the bank row that sells this pack.
    std::int32_t bank = 0;
    // The lookup goes from the row's packID to the money pack, from its purchaseId to the basic
    // pack, and from there to the value for the player's payment store.
    const auto packs = ConfigManager::instance().configGameMoneyPack();
    const auto pack = packs ? packs->GetConfigByIndex(cof.packID) : nullptr;
    const auto rows = ConfigManager::instance().configBasicGamePack();
    const auto row = pack && rows ? rows->GetConfigByPaymentIdx(static_cast<std::int16_t>(pack->purchaseId)) : nullptr;
    if (row) bank = row->getValueWithStore(ProfileView::Current().PaymentStore());
    // What follows the plus in the cell is ignored. A bank value of 15,000 with 12,000 on the
    // first line gives "+3,000".
    l2->SetText("+" + HUtil::GetStringFormatNum(bank - firstCash));
  } else {
    std::string text;
    std::size_t start = 0;
    for (bool first = true;; first = false) {
      // The separator is the two characters backslash and n as typed in the table, not a real line
      // break, which is why the search resumes two characters further on.
      const std::size_t cut = cof.label2.find("\\n", start);
      // Each part is localized by itself, so "A\nB" becomes a space, the text of A, a line break
      // and the text of B. For the last part cut is npos, and substr then takes all that is left.
      text += (first ? " " : "\n") + HUtil::GetString(cof.label2.substr(start, cut - start), false);
      if (cut == std::string::npos) break;
      start = cut + 2;
    }
    l2->SetText(text);
  }
  const bool h = IsScaleFontSize(cof, cof.item);
  Place(*l2, h ? cof.posX2 - 20 : cof.posX2, h ? cof.posY2 + 10 : cof.posY2, cof.color2,
        h ? Reduced(cof.size2) : cof.size2, cof.depth2, cof.label2FontStyle);
}

// An exclusive item shows its badge regardless of the sale setting; an event label needs that
// setting to be on as well.
void PromoPackItem::FillBadge(const RecommendPackItemRecord& cof, bool saleLabels) {
  hm::UISprite* badge = exclusiveImg.Get();
  if (!badge) return;
  const bool shown = cof.hasExclusive || (saleLabels && cof.hasEventLabel);
  badge->sceneObject()->SetActive(shown);
  if (!shown) return;
  badge->transform()->SetLocalPosition({cof.exPosX, cof.exPosY, 0});
  badge->transform()->SetLocalScale({cof.exScale, cof.exScale, cof.exScale});
  if (!cof.exImage.empty()) badge->SetSpriteName(cof.exImage);
  // Both dimensions must be given; -1 in either one keeps the sprite's present size.
  if (cof.exDimW != -1 && cof.exDimH != -1) badge->SetDimensions(cof.exDimW, cof.exDimH);
  if (cof.exDepth != 0) badge->SetDepth(cof.exDepth);
}

// The row's own description wins over the event name, which can open the bubble only while sale
// labels are on. One of the two texts is therefore non-empty once the bubble is shown.
void PromoPackItem::FillBubble(const RecommendPackItemRecord& cof, bool saleLabels) {
  hm::SceneObject* bubble = goDes.Get();
  if (!bubble) return;
  const bool shown = !cof.labelDes.empty() || (saleLabels && !cof.eventName.empty());
  bubble->SetActive(shown);
  if (!shown) return;
  if (hm::UILabel* label = lbDes.Get()) {
    label->SetText(!cof.labelDes.empty() ? cof.labelDes : cof.eventName);
    if (cof.desSize > 0) label->SetFontSize(cof.desSize);
    // The clamp keeps a table value within the four values 0 to 3 before it is cast: 7 becomes 3,
    // and -1 becomes 0.
    label->SetAlignment(static_cast<hm::TextAlignment>(std::clamp(cof.desAlign, 0, 3)));
  }
  bubble->transform()->SetLocalScale({cof.desScale, cof.desScale, 1});
  bubble->transform()->SetLocalPosition({cof.desPosX, cof.desPosY, 0});
  bubble->transform()->SetLocalEulerAngles({cof.desRotX, cof.desRotY, cof.desRotZ});
  if (hm::SceneObject* arrow = goDesArrow.Get()) {
    // The hidden mark in either coordinate is enough. The exact comparison works because 10000 has
    // an exact float value.
    const bool hidden = cof.desArrowPosX == kHiddenArrow || cof.desArrowPosY == kHiddenArrow;
    arrow->SetActive(!hidden);
    if (!hidden) {
      arrow->transform()->SetLocalPosition({cof.desArrowPosX, cof.desArrowPosY, 0});
      // An arrow left of the centre is turned half round the vertical axis, which mirrors it: x
      // -40 gives 180 degrees, while 0 and above give none.
      arrow->transform()->SetLocalEulerAngles({0, cof.desArrowPosX >= 0 ? 0.0f : 180.0f, 0});
    }
  }
}

// Shown when the amount to cross out is at least 1 and differs from the real one: 150 against 100
// appears, 100 against 100 or 0 does not.
void PromoPackItem::FillCrossedAmount(const RecommendPackItemRecord& cof) {
  hm::SceneObject* group = promoItemFakeAmount.Get();
  if (!group) return;
  const bool shown = cof.fakeAmount >= 1 && cof.fakeAmount != cof.amount;
  group->SetActive(shown);
  if (!shown) return;
  group->transform()->SetLocalPosition({cof.fakeAmountX, cof.fakeAmountY, 0});
  if (hm::UILabel* label = promoItemFakeAmount_Label.Get()) label->SetText(HUtil::GetStringFormatNum(cof.fakeAmount));
  if (hm::UISprite* line = promoItemFakeAmount_RedLine.Get()) line->SetWidth(cof.redLineSize);
}

// Needs FillBubble to have run, since it goes by whether the bubble is active. An item with no
// visible bubble or no tween returns the delay unchanged, so it leaves no gap in the chain.
float PromoPackItem::UpdateTweenDelay(float currentdelay, float delayoffet) {
  hm::SceneObject* bubble = goDes.Get();
  auto* tween = bubble && bubble->activeSelf() ? bubble->GetComponent<hm::PropertyTween>() : nullptr;
  if (!tween) return currentdelay;
  return GFramework::Utils::UpdateTweenerDelay(*tween, currentdelay, delayoffet, true);
}

// The keys must match the template's spelling letter for letter, "Lablel" included. A new widget
// reference needs a line here and another in RemapRefs.
void PromoPackItem::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "promoItemImg", ctx, promoItemImg);
  hm::ReadRef(props, "promoItemTex", ctx, promoItemTex);
  hm::ReadRef(props, "promoItemLablel1", ctx, promoItemLablel1);
  hm::ReadRef(props, "promoItemLablel2", ctx, promoItemLablel2);
  hm::ReadRef(props, "promoItemFakeAmount", ctx, promoItemFakeAmount);
  hm::ReadRef(props, "promoItemFakeAmount_Label", ctx, promoItemFakeAmount_Label);
  hm::ReadRef(props, "promoItemFakeAmount_RedLine", ctx, promoItemFakeAmount_RedLine);
  hm::ReadRef(props, "exclusiveImg", ctx, exclusiveImg);
  hm::ReadRef(props, "extraPic", ctx, extraPic);
  hm::ReadRef(props, "goDes", ctx, goDes);
  hm::ReadRef(props, "lbDes", ctx, lbDes);
  hm::ReadRef(props, "goDesArrow", ctx, goDesArrow);
}

// A copied item (the offer card copies its item template) talks to its own widgets.
void PromoPackItem::RemapRefs(const hm::RefRemap& remap) {
  promoItemImg = remap.Map(promoItemImg.Get());
  promoItemTex = remap.Map(promoItemTex.Get());
  promoItemLablel1 = remap.Map(promoItemLablel1.Get());
  promoItemLablel2 = remap.Map(promoItemLablel2.Get());
  promoItemFakeAmount = remap.Map(promoItemFakeAmount.Get());
  promoItemFakeAmount_Label = remap.Map(promoItemFakeAmount_Label.Get());
  promoItemFakeAmount_RedLine = remap.Map(promoItemFakeAmount_RedLine.Get());
  exclusiveImg = remap.Map(exclusiveImg.Get());
  extraPic = remap.Map(extraPic.Get());
  goDes = remap.Map(goDes.Get());
  lbDes = remap.Map(lbDes.Get());
  goDesArrow = remap.Map(goDesArrow.Get());
}

void RegisterPromoPackItem() { hm::ComponentRegistry::Register<PromoPackItem>("PromoPackItem"); }

}  // namespace VIrizuzu
