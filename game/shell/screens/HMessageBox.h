/*
 * Keeps the widgets, callbacks and recorded measures of a single message box and offers several
 * ways to fill it. A caller gets the box from instance(), passes a message type, texts and
 * callbacks to one of the show methods, and these meet in the longest Show. The call returns
 * without an answer; the answer comes later, when a button method runs the stored callback. Since
 * one set of fields serves each message in turn, a caller must not count on its own texts or
 * callbacks still being there after someone else has shown a message.
 */
#pragma once
// The one modal message box of the game. A new show replaces the content and the callbacks of
// whatever the box showed before, so callers never stack boxes. The box does not close itself on a
// button: each button runs the caller's callback, and a callback that wants the box gone calls Hide
// (the back button without a callback and OnBtnBackOnly are the exceptions).
#include <array>
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/profile/inventory/HSystemInventoryTypes.h"
#include "game/shell/screens/ItemInfoShow.h"

namespace hm {
// Declarations are enough here because the fields hold these types only through hm::Ref; code that
// reaches into a widget has to include that widget's own header.
class SceneObject;
class Transform;
class UILabel;
class UISprite;
class UIBoxCollider;
}  // namespace hm

namespace VIrizuzu {

class TongleButton;

using BoxAction = std::function<void()>;

// The instance pointer can be null, so callers test it before showing anything.
class HMessageBox : public hm::Component {
 public:
  HMessageBox();

  // The box of the screen manager, created on first use; none when its template is missing.
  static HMessageBox* instance();

  // --- frame ---
  hm::Ref<hm::UISprite> background, border;
  hm::Ref<hm::Transform> header, footer;
  hm::Ref<hm::UILabel> txtTitle, txtCaption, txtChildCaption, txtGDPRPolicy;
  hm::Ref<hm::SceneObject> btnBack;
  // --- groups ---
  hm::Ref<hm::SceneObject> GroupYesNo, GroupOK, mainUI, GroupCustomOfferWall, GroupExitGame, GroupCustomRateApp,
      GroupGetReward, GroupGDPRQuestion, GroupGDPROKOnly, goItemShow, GroupPrice;
  // --- price rows ---
  hm::Ref<hm::UILabel> lbNameWithThe, lbOHCaption, priceLBQuestion;
  hm::Ref<hm::SceneObject> iconPayMoney, iconGameMoney;
  hm::Ref<hm::SceneObject> GroupPrice_Simple;
  hm::Ref<hm::UILabel> lbOHCaption_Simple, priceLBQuestion_Simple;
  // The medal icon exists only in this simple row; the fuller row above has icons for pay money
  // and game money alone.
  hm::Ref<hm::SceneObject> iconPayMoney_Simple, iconGameMoney_Simple, iconPVPMedal_Simple;
  hm::Ref<hm::UILabel> lbWarningText;
  // --- item row ---
  hm::Ref<hm::UISprite> Icon;
  hm::Ref<hm::UILabel> lbInfo, lbInfo2, lbInfo3, lbNameItem, lbAmount, lbAmountX, lbX, lbPrice;
  // --- offer wall ---
  hm::Ref<hm::UILabel> lbNoVideo, lbVideoAvailble;
  hm::Ref<hm::UISprite> iconMoney, iconGoldAds, iconBGGoldAds, iconbtnAds;
  hm::Ref<hm::SceneObject> btnTri, btnCheatInterstitial, goLoading;
  // --- button captions ---
  std::vector<hm::Ref<hm::UILabel>> yesLabels, noLabels, backLabels, okLabels;
  // --- rating and reward picture ---
  std::vector<hm::Ref<TongleButton>> starList;
  hm::Ref<hm::UILabel> customRateThankyou;
  hm::Ref<hm::UISprite> skinItem;
  hm::Ref<hm::UILabel> skinCaption;
  // --- state ---
  bool isMessageBoxShowing = false;
  // These measures have no initializer here, unlike the counter and the flag around them, so they
  // must be stored before anything reads them. Restoring a size makes sense only after it has been
  // recorded.
  std::int32_t backgroundWidth, backgroundHeight, borderWidth, borderHeight;
  float headerPosY, footerPosY, txtTitlePosY;
  std::int32_t cheatCounter = 0;
  // The callbacks outlive the call that passed them, so whatever a lambda captures by reference
  // must live as long as the box may still run it. Calling an empty std::function throws, so test
  // before calling. A callback may show the next message and thereby assign these fields, so its
  // target has to be kept alive while it runs.
  BoxAction YesAction, NoAction, TriAction;

  // --- showing ---
  void Show(HMessageType type, const std::string& title, const std::string& caption, BoxAction yesAction,
            BoxAction noAction, bool isShowLoading = false, const std::string& warningText = {});
  // A third callback must be followed by an item row in this form. A sixth argument on its own
  // selects the shorter form above and is taken as isShowLoading. The one-argument constructor of
  // ItemInfoShow is explicit, so an empty row is written ItemInfoShow(false), never a bare false.
  void Show(HMessageType type, const std::string& title, const std::string& caption, BoxAction yesAction,
            BoxAction noAction, BoxAction triAction, const ItemInfoShow& itemInfoShow, bool isShowLoading = false,
            const std::string& warningText = {});
  void ShowFreeGold(HMessageType type, const std::string& title, const std::string& caption, BoxAction yesAction,
                    BoxAction noAction, BoxAction triAction, bool isShowLoading = false,
                    const std::string& warningText = {});
  void ShowCustom(HMessageType type, const std::string& title, const std::string& caption, BoxAction yesAction,
                  BoxAction noAction, const std::string& yesLabel, const std::string& noLabel);
  // The zoom factors have no defaults, and neither does any parameter of the full form below, so a
  // parameter added there must be supplied by every form that forwards to it.
  void ShowGDPR(HMessageType type, const std::string& title, const std::string& caption, BoxAction yesAction,
                BoxAction noAction, BoxAction triAction, float zoomWidth, float zoomHeight);
  // The full form every other form calls.
  void Show(HMessageType type, const std::string& title, const std::string& caption, BoxAction yesAction,
            BoxAction noAction, BoxAction triAction, const ItemInfoShow& itemInfoShow, float boxZoomWidth,
            float boxZoomHeight, std::int32_t priceQuestion, std::int32_t priceTypeQuestion, std::int32_t idGun,
            bool isShowLoading, const std::string& warningLabel, const std::string& txtYes,
            const std::string& txtNo, const std::string& txtBack, const std::string& txtOk,
            const std::string& spriteNameItem, const std::string& itemtype);
  void Hide();
  void Init();
  void AutoScaleIphoneX() {}
  void AutoScale34() {}

  // --- buttons ---
  void OnBtnYes();
  void OnBtnOK();
  void OnBtnNo();
  void OnBtnTri();
  void OnBtnBack();
  void OnBtnBackOnly();
  void RateStarBoxHandle(std::int32_t starID, bool isGrayMode);
  std::int32_t CountHilightStar() const;
  void AdsHiddenCheat();
  void ShowInterstitialAds();

  void Awake() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  void PrepareFrame(bool isShowLoading);
  void ApplyScale(float zoomWidth, float zoomHeight);
  void RestoreRecordedSize();
  void ShowGroups(HMessageType type);
  // The parameters cover what the two price rows and the reward picture take. The item row and the
  // button texts are not among them and no field stores them, so FillItemRow and
  // FillButtonCaptions have to be called where those arguments are still at hand.
  void FillLayout(HMessageType type, const std::string& caption, std::int32_t priceQuestion,
                  std::int32_t priceTypeQuestion, std::int32_t idGun, const std::string& spriteNameItem,
                  const std::string& itemtype);
  void FillPriceRow(const std::string& caption, std::int32_t priceQuestion, std::int32_t priceTypeQuestion,
                    std::int32_t idGun);
  void FillSimplePriceRow(const std::string& caption, std::int32_t priceQuestion, std::int32_t priceTypeQuestion);
  void FillOfferWall();
  void FillRewardPicture(const std::string& spriteNameItem, const std::string& itemtype);
  void FillItemRow(const ItemInfoShow& item, const std::string& caption);
  void FillButtonCaptions(const std::string& txtYes, const std::string& txtNo, const std::string& txtBack,
                          const std::string& txtOk);
};

}  // namespace VIrizuzu
