/*
 * Runs the one shared message box: a single template holds the parts for all message types, and a
 * call to Show picks and fills those that its type needs. The short forms all end in the full
 * Show, which resets the frame, applies the zoom, switches the button groups, fills the type's
 * layout and then stores the three callbacks. Because the box is reused, a part changed for one
 * message must be reset for the next, and the order of these steps matters. Button messages reach
 * the handlers by name and run the stored callbacks. Hide parks the box and moves the pop-up queue
 * on.
 */
#include "game/shell/screens/HMessageBox.h"

#include <cctype>
#include <cmath>
#include <limits>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Sprite.h"
#include "game/config/ConfigWeapon.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilAtlas.h"
#include "game/config/util/HUtilText.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/PopupController.h"
#include "game/shell/screens/ScreenNeighbours.h"
#include "game/shell/screens/ScreenProps.h"
#include "game/shell/screens/ShellLink.h"
#include "game/shell/screens/UIWidgets.h"

namespace VIrizuzu {

namespace {
// Hide moves the box to this height as well as switching mainUI off; PrepareFrame brings it back
// to 0.
constexpr float kHiddenY = 99999.0f;
constexpr std::int32_t kTextThankYou = 5340;
constexpr std::int32_t kStarCount = 5;
constexpr std::int32_t kCheatPresses = 21;
constexpr std::int32_t kVideoTypeWorldMap = 3;
constexpr std::int32_t kVideoStateReady = 5;
constexpr float kGloveScale = 0.75f;
constexpr float kSkinScale = 0.5f;

// An empty reference is skipped, so a template may leave out parts of the box. The helpers below
// do the same.
void SetActive(const hm::Ref<hm::SceneObject>& object, bool active) {
  if (hm::SceneObject* o = object.Get()) o->SetActive(active);
}
template <class W>
void SetActive(const hm::Ref<W>& widget, bool active) {
  if (W* w = widget.Get()) w->sceneObject()->SetActive(active);
}
// As the toolkit's labels do with English texts: translated while the translation flag is set.
void SetText(const hm::Ref<hm::UILabel>& label, std::string text) {
  // An empty text clears the label directly, without a lookup.
  if (hm::UILabel* l = label.Get()) l->SetText(text.empty() ? std::move(text) : HUtil::GetString(text, false));
}
void SetSprite(const hm::Ref<hm::UISprite>& sprite, std::string name) {
  if (hm::UISprite* s = sprite.Get()) s->SetSpriteName(std::move(name));
}
void SetAll(const std::vector<hm::Ref<hm::UILabel>>& labels, const std::string& text, const char* fallback) {
  // The fallback passes through SetText like a given text, so it can be translated too.
  for (const auto& label : labels) SetText(label, text.empty() ? std::string(fallback) : text);
}
// Changes ASCII letters alone and leaves the bytes of multi-byte UTF-8 characters as they are:
// "Café" becomes "CAFé". The cast to unsigned char is needed because toupper is undefined for
// negative values other than EOF.
std::string Upper(std::string text) {
  for (char& c : text) {
    if (static_cast<unsigned char>(c) < 0x80) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  }
  return text;
}
// A recorded size times a zoom factor, truncated; none when the product is not a finite 32-bit value.
std::optional<std::int32_t> Scaled(std::int32_t size, float zoom) {
  // A double holds any 32-bit integer exactly, so the limits are compared without rounding. The
  // test must come before the cast, which is undefined for values out of range. For example, 301
  // times 1.5 is 451.5 and gives 451.
  const double product = static_cast<double>(size) * static_cast<double>(zoom);
  if (!std::isfinite(product) || product < std::numeric_limits<std::int32_t>::min() ||
      product > std::numeric_limits<std::int32_t>::max()) {
    return std::nullopt;
  }
  return static_cast<std::int32_t>(product);
}
void SetLocalY(hm::Transform* t, float y) {
  // Writes x and z as 0 too, so it suits parts that sit on the box's centre line.
  if (t) t->SetLocalPosition({0, y, 0});
}
// A missing part answers -1, the same value the position fields hold while nothing is recorded.
float LocalY(const hm::Ref<hm::Transform>& t) { return t ? t->localPosition().y : -1.0f; }

void SizeAndScale(hm::UISprite& sprite, hm::Vector3 scale) {
  sprite.MakePixelPerfect();
  // The scale is written last, so it stands whatever MakePixelPerfect leaves on the transform.
  sprite.transform()->SetLocalScale(scale);
}

// Registered with the message names the template's buttons send.
bool RegisterHandlers() {
  using M = hm::Messages<HMessageBox>;
  M::On("OnBtnYes", &HMessageBox::OnBtnYes);
  M::On("OnBtnOK", &HMessageBox::OnBtnOK);
  M::On("OnBtnNo", &HMessageBox::OnBtnNo);
  M::On("OnBtnTri", &HMessageBox::OnBtnTri);
  M::On("OnBtnBack", &HMessageBox::OnBtnBack);
  M::On("OnBtnBackOnly", &HMessageBox::OnBtnBackOnly);
  M::On("AdsHiddenCheat", &HMessageBox::AdsHiddenCheat);
  M::On("ShowInterstitialAds", &HMessageBox::ShowInterstitialAds);
  return true;
}
// Its initialiser registers the handlers once, during static initialisation. The constructor names
// the variable so that it counts as used.
const bool g_handlers = RegisterHandlers();
}  // namespace

HM_REGISTER_COMPONENT(HMessageBox)

HMessageBox::HMessageBox()
    : backgroundWidth(-1),
      backgroundHeight(-1),
      borderWidth(-1),
      borderHeight(-1),
      headerPosY(-1.0f),
      footerPosY(-1.0f),
      txtTitlePosY(-1.0f) {
  (void)g_handlers;
}

// Goes through the manager, so the first call may build the box. Callers must expect null when
// there is no manager or no template.
HMessageBox* HMessageBox::instance() {
  GuiManager* manager = GuiManager::instance();
  return manager ? manager->dMessageBox() : nullptr;
}

// GuiManager::Awake makes the same call, so installing the services has to bear repetition.
void HMessageBox::Awake() { ShellLink::InstallMessageBoxServices(); }

void HMessageBox::Init() {
  const HSystem* sys = HSystem::instance();
  // While a save is being loaded and is not yet OK, the box is left where it is, so a message
  // about the loading is not closed by this set-up.
  const bool loadingSave = sys && sys->isLoadData && !sys->isDataLoadOK;
  if (!loadingSave) Hide();
  isMessageBoxShowing = false;
}

// --- the short forms ---

void HMessageBox::Show(HMessageType type, const std::string& title, const std::string& caption, BoxAction yesAction,
                       BoxAction noAction, bool isShowLoading, const std::string& warningText) {
  // Copied before noAction is moved from below; taken afterwards, the third button's callback
  // could be empty. Zoom factors of 1 keep the template's size, and empty button texts give the
  // default captions.
  BoxAction tri = noAction;
  Show(type, title, caption, std::move(yesAction), std::move(noAction), std::move(tri), ItemInfoShow(false), 1.0f,
       1.0f, 0, -1, 0, isShowLoading, warningText, {}, {}, {}, {}, {}, {});
}

void HMessageBox::Show(HMessageType type, const std::string& title, const std::string& caption, BoxAction yesAction,
                       BoxAction noAction, BoxAction triAction, const ItemInfoShow& itemInfoShow,
                       bool isShowLoading, const std::string& warningText) {
  Show(type, title, caption, std::move(yesAction), std::move(noAction), std::move(triAction), itemInfoShow, 1.0f,
       1.0f, 0, -1, 0, isShowLoading, warningText, {}, {}, {}, {}, {}, {});
}

void HMessageBox::ShowFreeGold(HMessageType type, const std::string& title, const std::string& caption,
                               BoxAction yesAction, BoxAction noAction, BoxAction triAction, bool isShowLoading,
                               const std::string& warningText) {
  // The free-gold form differs from the one above just in showing no item row.
  Show(type, title, caption, std::move(yesAction), std::move(noAction), std::move(triAction), ItemInfoShow(false),
       isShowLoading, warningText);
}

void HMessageBox::ShowCustom(HMessageType type, const std::string& title, const std::string& caption,
                             BoxAction yesAction, BoxAction noAction, const std::string& yesLabel,
                             const std::string& noLabel) {
  BoxAction tri = noAction;
  // The yes and no texts replace the default captions; the back and OK buttons keep theirs.
  Show(type, title, caption, std::move(yesAction), std::move(noAction), std::move(tri), ItemInfoShow(false), 1.0f,
       1.0f, 0, -1, 0, false, {}, yesLabel, noLabel, {}, {}, {}, {});
}

void HMessageBox::ShowGDPR(HMessageType type, const std::string& title, const std::string& caption,
                           BoxAction yesAction, BoxAction noAction, BoxAction triAction, float zoomWidth,
                           float zoomHeight) {
  // Passes the caller's zoom factors on to ApplyScale, where the other short forms end up with 1.
  Show(type, title, caption, std::move(yesAction), std::move(noAction), std::move(triAction), ItemInfoShow(false),
       zoomWidth, zoomHeight, 0, -1, 0, false, {}, {}, {}, {}, {}, {}, {});
}

// --- the full form ---

void HMessageBox::Show(HMessageType type, const std::string& title, const std::string& caption, BoxAction yesAction,
                       BoxAction noAction, BoxAction triAction, const ItemInfoShow& itemInfoShow, float boxZoomWidth,
                       float boxZoomHeight, std::int32_t priceQuestion, std::int32_t priceTypeQuestion,
                       std::int32_t idGun, bool isShowLoading, const std::string& warningLabel,
                       const std::string& txtYes, const std::string& txtNo, const std::string& txtBack,
                       const std::string& txtOk, const std::string& spriteNameItem, const std::string& itemtype) {
  isMessageBoxShowing = true;
  // The flag is held on while the box is filled and put back to its former value further down. A
  // return added between the two places would leave it on.
  const bool clickPlay = ShellLink::IsClickPlay();
  ShellLink::SetClickPlay(true);

  // Has to precede FillLayout: it switches the caption on and the policy text off, which the GDPR
  // layouts then reverse.
  PrepareFrame(isShowLoading);
  ApplyScale(boxZoomWidth, boxZoomHeight);
  ShowGroups(type);
  FillLayout(type, caption, priceQuestion, priceTypeQuestion, idGun, spriteNameItem, itemtype);

  // All three are replaced, even by empty callbacks, so a button cannot run an action left from
  // the previous message.
  YesAction = std::move(yesAction);
  NoAction = std::move(noAction);
  TriAction = std::move(triAction);

  SetText(txtTitle, title);
  // Upper-cases what the label now holds rather than the argument, because SetText may have
  // translated it.
  if (hm::UILabel* t = txtTitle.Get()) t->SetText(Upper(t->text()));
  const auto n = static_cast<std::int32_t>(type);
  // Types 5 and 8 to 12 keep what FillLayout left in txtCaption. The remaining values, among them
  // 0 and 13, get the caption here.
  const bool plainCaption = n < 1 || n > 12 || n <= 4 || n == 6 || n == 7;
  if (plainCaption) SetText(txtCaption, caption);
  // The price layouts have already put the caption into a label of their own, so the common one is
  // emptied to avoid showing it twice.
  if (type == HMessageType::QuestionBuyWithPrice || type == HMessageType::QuestionBuyWithPrice_Simple) {
    SetText(txtCaption, {});
  }

  // Clears the item texts of an earlier message. This must stay ahead of FillItemRow, which writes
  // into the same labels.
  SetText(lbInfo, {});
  SetText(lbInfo2, {});
  SetText(lbInfo3, {});
  // PrepareFrame switched the label off, so it appears just for messages that bring a warning.
  if (!warningLabel.empty()) {
    SetActive(lbWarningText, true);
    SetText(lbWarningText, warningLabel);
  }
  ShellLink::SetClickPlay(clickPlay);

  if (itemInfoShow.isShow) {
    FillItemRow(itemInfoShow, caption);
  } else {
    SetActive(goItemShow, false);
  }
  FillButtonCaptions(txtYes, txtNo, txtBack, txtOk);
}

void HMessageBox::PrepareFrame(bool isShowLoading) {
  if (auto* panel = sceneObject()->GetComponent<hm::UIPanel>()) panel->SetEnabled(true);
  SetActive(mainUI, true);
  const hm::Vector3 p = transform()->localPosition();
  // Undoes the move made by Hide. The z is kept in both places, so the box does not change its
  // depth.
  transform()->SetLocalPosition({0, 0, p.z});
  // ShowGroups returns early for a type outside its range, so the price groups are switched off
  // here for those types as well.
  SetActive(GroupPrice, false);
  SetActive(GroupPrice_Simple, false);
  SetActive(lbWarningText, false);
  SetActive(txtGDPRPolicy, false);
  SetActive(txtCaption, true);
  SetActive(goLoading, isShowLoading);
}

void HMessageBox::RestoreRecordedSize() {
  // A background width of -1 means that nothing is recorded. A box without a background records 0,
  // so its other parts are still restored.
  if (backgroundWidth == -1) return;
  if (hm::UISprite* b = background.Get()) b->SetDimensions(backgroundWidth, backgroundHeight);
  if (hm::UISprite* b = border.Get()) b->SetDimensions(borderWidth, borderHeight);
  SetLocalY(header.Get(), headerPosY);
  SetLocalY(footer.Get(), footerPosY);
  if (hm::UILabel* t = txtTitle.Get()) SetLocalY(t->transform(), txtTitlePosY);
  // Back to the mark for nothing recorded, so a second call changes nothing.
  backgroundWidth = backgroundHeight = borderWidth = borderHeight = -1;
  headerPosY = footerPosY = txtTitlePosY = -1.0f;
}

void HMessageBox::ApplyScale(float zoomWidth, float zoomHeight) {
  // Restoring first keeps zooms from adding up. A background 400 wide shown at 1.5 becomes 600;
  // the next message at 1.5 goes back to 400 and again to 600, not to 900. It also gives a message
  // with factors of 1 the template's size.
  RestoreRecordedSize();
  if (zoomWidth == 1.0f && zoomHeight == 1.0f) return;
  if (!std::isfinite(zoomWidth) || !std::isfinite(zoomHeight)) {
    hm::LogWarning("HMessageBox: zoom factors not finite; the box keeps its template size");
    return;
  }
  hm::UISprite* back = background.Get();
  hm::UISprite* frame = border.Get();
  const std::int32_t bw = back ? back->width() : 0, bh = back ? back->height() : 0;
  const std::int32_t fw = frame ? frame->width() : 0, fh = frame ? frame->height() : 0;
  // All four sizes are worked out before anything is recorded or resized, so one that does not fit
  // leaves the whole box as it was.
  const auto sbw = Scaled(bw, zoomWidth), sbh = Scaled(bh, zoomHeight);
  const auto sfw = Scaled(fw, zoomWidth), sfh = Scaled(fh, zoomHeight);
  if (!sbw || !sbh || !sfw || !sfh) {
    hm::LogWarning("HMessageBox: zoom factors out of range; the box keeps its template size");
    return;
  }
  backgroundWidth = bw;
  backgroundHeight = bh;
  borderWidth = fw;
  borderHeight = fh;
  // The unscaled positions are recorded, since RestoreRecordedSize writes them back as they are.
  headerPosY = LocalY(header);
  footerPosY = LocalY(footer);
  txtTitlePosY = txtTitle ? txtTitle->transform()->localPosition().y : -1.0f;
  if (back) back->SetDimensions(*sbw, *sbh);
  if (frame) frame->SetDimensions(*sfw, *sfh);
  // Positions follow the height factor alone: a header at y 200 with a zoom height of 1.25 moves
  // to 250.
  SetLocalY(header.Get(), headerPosY * zoomHeight);
  SetLocalY(footer.Get(), footerPosY * zoomHeight);
  if (hm::UILabel* t = txtTitle.Get()) SetLocalY(t->transform(), txtTitlePosY * zoomHeight);
}

void HMessageBox::ShowGroups(HMessageType type) {
  const auto n = static_cast<std::int32_t>(type);
  // An unknown type leaves the button groups as the last message set them.
  if (n < 1 || n > 12) return;
  SetActive(btnBack, type == HMessageType::Information);
  // The two price questions share the yes and no buttons with the plain question and add their
  // price group to them. QuestionBuyWithPrice therefore shows GroupYesNo and GroupPrice together.
  SetActive(GroupYesNo, type == HMessageType::Question || type == HMessageType::QuestionBuyWithPrice ||
                            type == HMessageType::QuestionBuyWithPrice_Simple);
  SetActive(GroupOK, type == HMessageType::OKBtnOnly);
  SetActive(GroupCustomOfferWall, type == HMessageType::CustomOfferWall);
  SetActive(GroupExitGame, type == HMessageType::ExitGame);
  SetActive(GroupCustomRateApp, type == HMessageType::CustomRateApp);
  SetActive(GroupGetReward, type == HMessageType::GetReward);
  SetActive(GroupGDPRQuestion, type == HMessageType::GDPRQuestion);
  SetActive(GroupGDPROKOnly, type == HMessageType::GDPROKOnly);
  SetActive(GroupPrice, type == HMessageType::QuestionBuyWithPrice);
  SetActive(GroupPrice_Simple, type == HMessageType::QuestionBuyWithPrice_Simple);
}

void HMessageBox::FillLayout(HMessageType type, const std::string& caption, std::int32_t priceQuestion,
                             std::int32_t priceTypeQuestion, std::int32_t idGun, const std::string& spriteNameItem,
                             const std::string& itemtype) {
  // Puts the caption where the type's layout wants it. Types without a case have no layout of
  // their own and get their caption in Show.
  switch (type) {
    case HMessageType::QuestionBuyWithPrice:
      FillPriceRow(caption, priceQuestion, priceTypeQuestion, idGun);
      break;
    case HMessageType::QuestionBuyWithPrice_Simple:
      FillSimplePriceRow(caption, priceQuestion, priceTypeQuestion);
      break;
    case HMessageType::CustomOfferWall:
      FillOfferWall();
      break;
    case HMessageType::CustomRateApp:
      SetText(txtChildCaption, caption);
      SetText(txtCaption, {});
      SetText(customRateThankyou, HUtil::GetString(kTextThankYou));
      // Stays hidden until RateStarBoxHandle lights the last star.
      SetActive(customRateThankyou, false);
      for (const auto& star : starList) {
        // The same state that RateStarBoxHandle gives to the stars above the chosen one, so a
        // rating from an earlier opening does not show.
        if (TongleButton* s = star.Get()) s->ForceSingleMode(true);
      }
      break;
    case HMessageType::GetReward:
      SetText(txtCaption, {});
      SetText(skinCaption, caption);
      FillRewardPicture(spriteNameItem, itemtype);
      break;
    case HMessageType::GDPRQuestion:
    case HMessageType::GDPROKOnly:
      // The policy text takes the caption's place; PrepareFrame swaps them back at the next Show.
      SetActive(txtCaption, false);
      SetActive(txtGDPRPolicy, true);
      SetText(txtGDPRPolicy, caption);
      break;
    default:
      break;
  }
}

void HMessageBox::FillPriceRow(const std::string& caption, std::int32_t priceQuestion,
                               std::int32_t priceTypeQuestion, std::int32_t idGun) {
  SetText(priceLBQuestion, std::to_string(priceQuestion));
  std::string name;
  if (auto table = ConfigManager::instance().configItem()) {
    // With no table or no row for idGun the name stays empty, and the line shows just the
    // translated "The".
    if (auto row = table->GetConfigByID(idGun)) name = HUtil::GetString(row->idName);
  }
  SetText(lbNameWithThe, "[ffffff]" + HUtil::GetString("The", false) + "  [ffbf3a]" + name + "[ffffff]");
  if (priceTypeQuestion == static_cast<std::int32_t>(PriceType::PriceTypeGame)) {
    SetActive(iconPayMoney, false);
  } else {
    SetActive(iconGameMoney, false);
  }
  SetText(lbOHCaption, caption);
}

void HMessageBox::FillSimplePriceRow(const std::string& caption, std::int32_t priceQuestion,
                                     std::int32_t priceTypeQuestion) {
  SetText(priceLBQuestion_Simple, std::to_string(priceQuestion));
  const auto kind = static_cast<PriceType>(priceTypeQuestion);
  // All three icons are set each time, so none is left from an earlier price, and an unknown price
  // type shows no icon.
  SetActive(iconPayMoney_Simple, kind == PriceType::PriceTypePay);
  SetActive(iconGameMoney_Simple, kind == PriceType::PriceTypeGame);
  SetActive(iconPVPMedal_Simple, kind == PriceType::PricePVPMedal);
  SetText(lbOHCaption_Simple, caption);
}

void HMessageBox::FillOfferWall() {
  ScreenNeighbours& ads = ScreenNeighbours::Current();
  SetActive(iconGoldAds, true);
  SetActive(iconBGGoldAds, false);
  const bool video = ads.VideoAdsAvailable(kVideoTypeWorldMap, kVideoStateReady);
  SetActive(lbVideoAvailble, video);
  SetActive(lbNoVideo, !video);
  if (hm::SceneObject* tri = btnTri.Get()) {
    // Without a video the button is not hidden here, but it takes no presses and gets the black
    // sprite.
    if (auto* collider = tri->GetComponent<hm::UIBoxCollider>()) collider->SetEnabled(video);
    // Even with a video ready, the button goes when there is an ads manager whose double-reward
    // condition is not met.
    if (video && ads.HasAdsManager() && !ads.DoubleRewardCondition()) tri->SetActive(false);
  }
  SetSprite(iconbtnAds, video ? "button-green" : "button-black");
  const HSystem* sys = HSystem::instance();
  SetActive(btnCheatInterstitial, sys && sys->isUseCheat);
}

void HMessageBox::FillRewardPicture(const std::string& spriteNameItem, const std::string& itemtype) {
  hm::UISprite* picture = skinItem.Get();
  if (!picture) return;
  picture->SetSpriteName(spriteNameItem);
  // Gloves are looked up through a check of their own and drawn at 0.75; other rewards are drawn
  // at 0.5 and may have to be downloaded first.
  if (itemtype == "glove") {
    HUtil::CheckAtlasGloveHaveSprite(*picture);
    SizeAndScale(*picture, {kGloveScale, kGloveScale, kGloveScale});
    return;
  }
  if (!HUtil::CheckAtlatHaveSprite(*picture)) {
    // The callback holds a copy of the Ref instead of the box or the raw sprite, because the
    // download may end after the box is gone. It checks the atlas again before it sizes the
    // picture, as an ended request need not have brought the sprite.
    ScreenNeighbours::Current().RequestDownloadSkin(spriteNameItem, [ref = skinItem] {
      hm::UISprite* sprite = ref.Get();
      if (sprite && HUtil::CheckAtlatHaveSprite(*sprite) && sprite->isValid()) {
        SizeAndScale(*sprite, {kSkinScale, kSkinScale, 1.0f});
      }
    });
  } else if (picture->isValid()) {
    SizeAndScale(*picture, {kSkinScale, kSkinScale, 1.0f});
  }
}

void HMessageBox::FillItemRow(const ItemInfoShow& item, const std::string& caption) {
  SetActive(goItemShow, true);
  // The caption moves into the item labels, so the common label is emptied. For an itemType other
  // than 0 and 1 it is shown in neither place.
  SetText(txtCaption, {});
  if (item.itemType == 1) {
    // A caption without ':' shows whole rather than reading past the split.
    const auto colon = caption.find(':');
    // Splits at the first colon and drops it: "Damage: 20" gives "Damage" and " 20", with the
    // space kept. Later colons stay in the second part.
    SetText(lbInfo2, colon == std::string::npos ? caption : caption.substr(0, colon));
    SetText(lbInfo3, colon == std::string::npos ? std::string() : caption.substr(colon + 1));
  } else if (item.itemType == 0) {
    std::string text = caption;
    // A caption with colour tags of its own gets an outer colour around it: "+[ff0000]5[-] ammo"
    // becomes "[DFAE2E]+[ff0000]5[-] ammo[-]".
    if (caption.find("[-]") != std::string::npos) {
      if (hm::UILabel* l = lbInfo.Get()) l->SetColor(hm::Color::White());
      text = "[DFAE2E]" + caption + "[-]";
    }
    SetText(lbInfo, text);
  }
  if (hm::UISprite* icon = Icon.Get()) {
    icon->SetSpriteName(item.nameIcon);
    icon->MakePixelPerfect();
  }
  SetText(lbNameItem, item.nameItem);
  SetText(lbPrice, std::to_string(item.price));

  const auto showPriceAndAmount = [this](bool price, bool amount) {
    SetActive(lbPrice, price);
    SetActive(iconMoney, price);
    SetActive(lbAmount, amount);
    SetActive(lbAmountX, amount);
    SetActive(lbX, amount);
  };
  // Starts with everything on, and the tests below just take parts away, so their results combine.
  // A pay price of 0 with the amount wanted ends with the amount showing and the price and its
  // icon hidden; a price type other than the two named hides all five parts.
  showPriceAndAmount(true, true);
  if (item.priceType == PriceType::PriceTypePay) {
    SetSprite(iconMoney, "Icon_Gold0");
  } else if (item.priceType == PriceType::PriceTypeGame) {
    SetSprite(iconMoney, "Icon_Money0");
  } else {
    showPriceAndAmount(false, false);
  }
  if (item.price == 0) {
    SetActive(lbPrice, false);
    SetActive(iconMoney, false);
  }
  if (!item.isShowAmount) {
    SetActive(lbAmount, false);
    SetActive(lbAmountX, false);
    SetActive(lbX, false);
  }
  // Comes after the sprite name is chosen, since the two icons may differ in size.
  if (hm::UISprite* money = iconMoney.Get()) money->MakePixelPerfect();

  // The amount goes to one of two labels, and the other is emptied. An amount of 3 without strX
  // puts "3" into lbAmount; with strX "x" it puts "3" into lbAmountX and "x" into lbX.
  if (item.strX.empty()) {
    SetText(lbAmount, std::to_string(item.amount));
    SetText(lbAmountX, {});
    SetText(lbX, {});
  } else {
    SetText(lbAmount, {});
    SetText(lbAmountX, std::to_string(item.amount));
    SetText(lbX, item.strX);
  }
}

void HMessageBox::FillButtonCaptions(const std::string& txtYes, const std::string& txtNo, const std::string& txtBack,
                                     const std::string& txtOk) {
  // Written at each Show, so captions given for one message do not carry over: after a box with
  // "RETRY", a plain question reads "YES" again.
  SetAll(yesLabels, txtYes, "YES");
  SetAll(noLabels, txtNo, "NO");
  SetAll(backLabels, txtBack, "BACK");
  SetAll(okLabels, txtOk, "OK");
}

// --- closing ---

void HMessageBox::Hide() {
  isMessageBoxShowing = false;
  const hm::Vector3 p = transform()->localPosition();
  transform()->SetLocalPosition({0, kHiddenY, p.z});
  SetActive(mainUI, false);
  PopupController* queue = PopupController::Instance();
  // Pops the queue just when its current entry is a message box; otherwise closing this box would
  // take away some other pop-up. It comes last, so that if Pop shows a further message, the steps
  // above cannot hide it again.
  if (queue && queue->CurPopup && queue->CurPopup->PopupType == PopupController::POPUP_TYPE::MESSAGEBOX) {
    queue->Pop();
  }
}

// --- buttons ---

void HMessageBox::OnBtnYes() {
  // Runs the callback without closing the box, so a callback that wants it closed has to call Hide
  // itself. The OK, No and third buttons work the same way.
  if (YesAction) YesAction();
}
void HMessageBox::OnBtnOK() {
  // The OK button has no callback of its own: messages with just an OK button pass theirs as the
  // yes action.
  if (YesAction) YesAction();
}
void HMessageBox::OnBtnNo() {
  if (NoAction) NoAction();
}
void HMessageBox::OnBtnTri() {
  if (TriAction) TriAction();
}
void HMessageBox::OnBtnBack() {
  // Falls back to closing when no yes action is given, so a plain information box needs no
  // callback.
  if (YesAction) {
    YesAction();
  } else {
    Hide();
  }
}
// Closes without running a callback, even if one is set.
void HMessageBox::OnBtnBackOnly() { Hide(); }

// Keeps the stars lit as an unbroken row from the left, with starID counted from 0. Pressing gray
// star 2 lights stars 0, 1 and 2; pressing lit star 2 grays stars 3 and 4 and leaves star 2 lit.
// An ID of -1 with isGrayMode false grays the whole row.
void HMessageBox::RateStarBoxHandle(std::int32_t starID, bool isGrayMode) {
  const auto star = [this](std::int32_t i) -> TongleButton* {
    // A list shorter than five or an empty entry gives null, which the loops skip.
    return i >= 0 && static_cast<std::size_t>(i) < starList.size() ? starList[static_cast<std::size_t>(i)].Get()
                                                                    : nullptr;
  };
  hm::UILabel* thanks = customRateThankyou.Get();
  const bool thanksShowing = thanks && thanks->sceneObject()->activeSelf();
  if (isGrayMode && starID >= 0) {
    for (std::int32_t i = 0; i <= starID && i < kStarCount; ++i) {
      if (TongleButton* s = star(i)) s->ForceSingleMode(false);
    }
    // The thanks appear when the fifth star, with ID 4, is lit, and go again once a lower rating
    // is chosen.
    if (starID == kStarCount - 1 && thanks && !thanksShowing) thanks->sceneObject()->SetActive(true);
  } else if (!isGrayMode) {
    // No star lies above the last one, so pressing it while lit changes nothing.
    if (starID + 1 > kStarCount - 1) return;
    for (std::int32_t i = starID + 1; i < kStarCount; ++i) {
      if (TongleButton* s = star(i)) s->ForceSingleMode(true);
    }
    if (starID <= kStarCount - 2 && thanksShowing) thanks->sceneObject()->SetActive(false);
  }
}

std::int32_t HMessageBox::CountHilightStar() const {
  std::int32_t lit = 0;
  for (const auto& star : starList) {
    if (star && star->IsHilightMode()) ++lit;
  }
  return lit;
}

void HMessageBox::AdsHiddenCheat() {
  ++cheatCounter;
  // The first 20 presses are just counted. Press 21 shows the ads, and so does each later one, as
  // the counter is not reset here.
  if (cheatCounter >= kCheatPresses) ScreenNeighbours::Current().ShowAllAds();
}

void HMessageBox::ShowInterstitialAds() {
  ScreenNeighbours& ads = ScreenNeighbours::Current();
  if (ads.AdsUseMediation()) {
    ads.ShowInterstitial("a", 1);
  } else {
    ads.ShowAllAds();
  }
}

// --- template ---

void HMessageBox::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  // The first entry is written out as std::pair to give the braces after it their type. A list can
  // therefore hold references to one widget type, and another type needs a list of its own.
  for (auto [key, ref] : {std::pair{"background", &background}, {"border", &border}, {"Icon", &Icon},
                          {"iconMoney", &iconMoney}, {"iconGoldAds", &iconGoldAds}, {"iconBGGoldAds", &iconBGGoldAds},
                          {"iconbtnAds", &iconbtnAds}, {"skinItem", &skinItem}}) {
    hm::ReadRef(props, key, ctx, *ref);
  }
  for (auto [key, ref] : {std::pair{"header", &header}, {"footer", &footer}}) hm::ReadRef(props, key, ctx, *ref);
  for (auto [key, ref] :
       {std::pair{"txtTitle", &txtTitle}, {"txtCaption", &txtCaption}, {"txtChildCaption", &txtChildCaption},
        {"txtGDPRPolicy", &txtGDPRPolicy}, {"lbNameWithThe", &lbNameWithThe}, {"lbOHCaption", &lbOHCaption},
        {"priceLBQuestion", &priceLBQuestion}, {"lbOHCaption_Simple", &lbOHCaption_Simple},
        {"priceLBQuestion_Simple", &priceLBQuestion_Simple}, {"lbWarningText", &lbWarningText}, {"lbInfo", &lbInfo},
        {"lbInfo2", &lbInfo2}, {"lbInfo3", &lbInfo3}, {"lbNameItem", &lbNameItem}, {"lbAmount", &lbAmount},
        {"lbAmountX", &lbAmountX}, {"lbX", &lbX}, {"lbPrice", &lbPrice}, {"lbNoVideo", &lbNoVideo},
        {"lbVideoAvailble", &lbVideoAvailble}, {"customRateThankyou", &customRateThankyou},
        {"skinCaption", &skinCaption}}) {
    hm::ReadRef(props, key, ctx, *ref);
  }
  for (auto [key, ref] :
       {std::pair{"btnBack", &btnBack}, {"GroupYesNo", &GroupYesNo}, {"GroupOK", &GroupOK}, {"mainUI", &mainUI},
        {"GroupCustomOfferWall", &GroupCustomOfferWall}, {"GroupExitGame", &GroupExitGame},
        {"GroupCustomRateApp", &GroupCustomRateApp}, {"GroupGetReward", &GroupGetReward},
        {"GroupGDPRQuestion", &GroupGDPRQuestion}, {"GroupGDPROKOnly", &GroupGDPROKOnly}, {"goItemShow", &goItemShow},
        {"GroupPrice", &GroupPrice}, {"iconPayMoney", &iconPayMoney}, {"iconGameMoney", &iconGameMoney},
        {"GroupPrice_Simple", &GroupPrice_Simple}, {"iconPayMoney_Simple", &iconPayMoney_Simple},
        {"iconGameMoney_Simple", &iconGameMoney_Simple}, {"iconPVPMedal_Simple", &iconPVPMedal_Simple},
        {"btnTri", &btnTri}, {"btnCheatInterstitial", &btnCheatInterstitial}, {"goLoading", &goLoading}}) {
    hm::ReadRef(props, key, ctx, *ref);
  }
  ReadRefList(props, "yesLabels", ctx, yesLabels);
  ReadRefList(props, "noLabels", ctx, noLabels);
  ReadRefList(props, "backLabels", ctx, backLabels);
  ReadRefList(props, "okLabels", ctx, okLabels);
  // The order in the template matters: a star's place in this list is the starID that
  // RateStarBoxHandle uses.
  ReadRefList(props, "starList", ctx, starList);
}

}  // namespace VIrizuzu
