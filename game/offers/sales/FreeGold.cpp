/*
 * Drives the reward dialog and the free-gold panel, and puts the dialog in front of the shell's
 * earlier pop-up hooks. Show fills the dialog and stores what is to be paid, OnBtnYesOnly pays it
 * into the profile and saves, and Hide closes the dialog and moves the pop-up queue on if the
 * queue opened it. Recall rewards enter through that queue, while liked-page messages and badges
 * come through the hook layer. RegisterFreeGold binds the component and message names, and
 * InstallFreeGoldHooks links the layer in.
 */
#include "game/offers/sales/FreeGold.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/device/UrlOpener.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "game/bank/DialogNotEnough.h"
#include "game/config/MetaTables.h"
#include "game/framework/build/BuildInfo.h"
#include "game/config/util/HUtilText.h"
#include "game/shell/HSystem.h"
#include "game/shell/popups/HSystemPopupsTypes.h"
#include "game/shell/screens/PopupController.h"
#include "game/shell/screens/ScreenTemplate.h"

namespace VIrizuzu {
namespace {

void SetText(const hm::Ref<hm::UILabel>& l, const std::string& text) {
  if (hm::UILabel* label = l.Get()) label->SetText(text);
}
void Place(const hm::Ref<hm::SceneObject>& o, bool shown, hm::Vector3 at) {
  hm::SceneObject* obj = o.Get();
  if (!obj) return;
  obj->SetActive(shown);
  obj->transform()->SetLocalPosition(at);
}
// Works byte by byte. The unsigned char parameter matters, because toupper is undefined for
// negative char values such as the bytes of accented letters.
std::string Upper(std::string text) {
  std::transform(text.begin(), text.end(), text.begin(),
                 [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// The free-gold dialog over the shell's pop-up hooks installed before it.
class FreeGoldPopups final : public ShellPopupSeam {
 public:
  // The hooks that were in place before, or null. Not owned, so they must live as long as this
  // layer can be called.
  ShellPopupSeam* previous = nullptr;
  void DownloadPopup(const std::string& imageURL) override {
    if (previous) previous->DownloadPopup(imageURL);
  }
  void SetMapRateDialogOpen(bool open) override {
    if (previous) previous->SetMapRateDialogOpen(open);
  }
  void ShowFeedbackForm() override {
    if (previous) previous->ShowFeedbackForm();
  }
  void ActivateSecondTutorial() override {
    if (previous) previous->ActivateSecondTutorial();
  }
  void ShowFreeGoldLiked(const std::string& title, const std::string& description, int gold) override {
    // GiveGift is false here, so the gold is displayed but nothing is stored for payment. The
    // earlier hooks get the call only when no dialog can be had.
    if (GuiFreeGoldFB* dialog = GuiFreeGoldFB::instance()) dialog->Show(true, true, title, description, gold, 0, false);
    else if (previous) previous->ShowFreeGoldLiked(title, description, gold);
  }
  void ShowFreeGoldBadges(bool likedPage) override {
    GuiFreeGoldFB* dialog = GuiFreeGoldFB::instance();
    if (!dialog) {
      if (previous) previous->ShowFreeGoldBadges(likedPage);
      return;
    }
    // Only the liked badge follows the argument; the others are switched off.
    dialog->ShowIconLikedFB(likedPage);
    dialog->ShowIconInviteFB(false);
    dialog->ShowIconLeaderBoard(false);
    dialog->ShowIconAchivement(false);
    dialog->ShowIconActivities(false);
    dialog->ShowIconNotifications(false);
  }
  bool isDefault() const override { return false; }
};

FreeGoldPopups& Popups() {
  // One layer for the whole program; InstallFreeGoldHooks compares its address to tell whether it
  // is already in place.
  static FreeGoldPopups layer;
  return layer;
}

void OpenPage(const std::string& page) {
  // The pages are settings; without one nothing opens.
  if (page.empty()) {
    hm::LogInfo("free gold: no page is set");
    return;
  }
  hm::UrlOpener::instance().OpenURL(page);
}

}  // namespace

// ---- reward dialog ----

GuiFreeGoldFB* GuiFreeGoldFB::instance() { return FindOrDrawScreen<GuiFreeGoldFB>(hm::World::Current(), kPath); }

void GuiFreeGoldFB::Start() {
  // The text a label starts with is the lookup key for its translation.
  for (const auto* l : {&LabelYes, &LabelNo}) {
    if (hm::UILabel* label = l->Get()) label->SetText(HUtil::GetString(std::string_view(label->text()), false));
  }
  SetText(LabelYesOnly, "Ok");
}

void GuiFreeGoldFB::QueueRecallReward(const NotificationRecord& record) {
  PopupController* queue = PopupController::Instance();
  if (!queue) return;
  // Title and amounts are copied out because the callback may run after the caller's record is
  // gone.
  const std::string title = HUtil::GetString(std::string_view(record.title), false);
  const std::int32_t gold = record.rewardGold, cash = record.rewardCash;
  queue->Push(
      [title, gold, cash](const PopupController::Params&) {
        GuiFreeGoldFB* dialog = instance();
        if (!dialog) {
          // Without a dialog there is no Hide to pop the queue, so the entry is removed here;
          // otherwise it would hold up those behind it.
          if (PopupController* q = PopupController::Instance()) q->Pop();
          return;
        }
        dialog->isRewardsFromRecallNotification = true;
        // Set only on this path, so that Hide knows it has a queue entry to pop.
        dialog->ownsPopup_ = true;
        dialog->Show(false, false, title, HUtil::GetString(kTextRecall), gold, cash, true);
      },
      PopupController::POPUP_NAME::RECALLREWARD, PopupController::POPUP_TYPE::CONTROLLER,
      PopupController::DISPLAY_TYPE::WORLDMAP, {}, 1.0f);
}

void GuiFreeGoldFB::Show(bool isMesgYesNo, bool isLikeFB, const std::string& s_Title, const std::string& s_Desc,
                         std::int32_t NumOfGold, std::int32_t NumOfCash, bool GiveGift) {
  // Slot 0 holds the yes/no buttons and slot 1 the single button; exactly one of the two is shown,
  // and a short or null list is tolerated.
  if (groupButton.size() > 0 && groupButton[0]) groupButton[0]->sceneObject()->SetActive(isMesgYesNo);
  if (groupButton.size() > 1 && groupButton[1]) groupButton[1]->sceneObject()->SetActive(!isMesgYesNo);
  if (hm::SceneObject* root = _BaseDialog.Get()) root->SetActive(true);
  sceneObject()->SetActive(true);
  GiveGiftWhenPressOK = GiveGift;
  // Amounts are kept for payment only when this is a gift; the labels below show the numbers
  // either way.
  Gold = GiveGift ? NumOfGold : 0;
  Cash = GiveGift ? NumOfCash : 0;
  m_isLikeFB = isLikeFB;
  SetText(LabelTittle, Upper(s_Title));
  SetText(LabelDesc, s_Desc);
  SetText(LabelNumGold, std::to_string(NumOfGold));
  SetText(LabelNumCash, std::to_string(NumOfCash));
  // Both icons are hidden first, so nothing from an earlier showing remains, and a like message
  // then stops without any.
  Place(GoldReward, false, {});
  Place(CashReward, false, {});
  if (isLikeFB) return;
  // A lone reward sits in the centre: 50 gold and 0 cash shows only gold at the origin. With 50
  // gold and 200 cash both are shown at their side positions, and 0 with 0 takes that last branch
  // as well.
  if (NumOfGold != 0 && NumOfCash == 0) {
    Place(GoldReward, true, {0, 0, 0});
  } else if (NumOfGold == 0 && NumOfCash != 0) {
    Place(CashReward, true, {0, 0, 0});
  } else {
    Place(GoldReward, true, {150, 30, 0});
    Place(CashReward, true, {-55, 30, 0});
  }
}

void GuiFreeGoldFB::Hide() {
  if (hm::SceneObject* root = _BaseDialog.Get()) root->SetActive(false);
  // Only a dialog the queue opened moves the queue on.
  if (ownsPopup_) {
    // Cleared before the pop, so a Hide reached again from within it does not pop a second entry.
    ownsPopup_ = false;
    if (PopupController* queue = PopupController::Instance()) queue->Pop();
  }
}

void GuiFreeGoldFB::OnBtnYesOnly() {
  if (GiveGiftWhenPressOK) {
    if (HSystem* sys = HSystem::instance()) {
      // Amounts of zero or less are skipped, and one save after both additions covers them
      // together.
      if (Cash > 0) sys->AddGameMoney(Cash, -1);
      if (Gold > 0) sys->AddPayMoney(Gold);
      sys->isGameResourceChanged = true;
      sys->SaveGame();
    }
    isRewardsFromRecallNotification = false;
    // Paid once: a second press pays nothing.
    GiveGiftWhenPressOK = false;
    Gold = Cash = 0;
  }
  Hide();
}

void GuiFreeGoldFB::FBLikeClick() {
  if (HSystem* sys = HSystem::instance()) sys->FBLikeClick();
}

// A hidden badge is also turned 90 degrees about Y, so showing it has to reset the angle as well
// as the active state.
void GuiFreeGoldFB::Badge(const hm::Ref<hm::SceneObject>& badge, bool shown) {
  hm::SceneObject* o = badge.Get();
  if (!o) return;
  o->SetActive(shown);
  o->transform()->SetLocalEulerAngles({0, shown ? 0.0f : 90.0f, 0});
}

void GuiFreeGoldFB::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "_BaseDialog", ctx, _BaseDialog);
  hm::ReadRefs(props, "groupButton", ctx, groupButton);
  // Pairs each property key with a pointer to its field. The fields in one list must share a type,
  // so the object references and the labels need separate loops.
  for (const auto& [key, field] :
       {std::pair{"iconLikeFB", &iconLikeFB}, std::pair{"iconInviteFB", &iconInviteFB},
        std::pair{"iconAchivement", &iconAchivement}, std::pair{"iconActivities", &iconActivities},
        std::pair{"iconNotifications", &iconNotifications}, std::pair{"GoldReward", &GoldReward},
        std::pair{"CashReward", &CashReward}}) {
    hm::ReadRef(props, key, ctx, *field);
  }
  for (const auto& [key, field] :
       {std::pair{"LabelYes", &LabelYes}, std::pair{"LabelNo", &LabelNo}, std::pair{"LabelYesOnly", &LabelYesOnly},
        std::pair{"LabelTittle", &LabelTittle}, std::pair{"LabelDesc", &LabelDesc},
        std::pair{"LabelNumGold", &LabelNumGold}, std::pair{"LabelNumCash", &LabelNumCash}}) {
    hm::ReadRef(props, key, ctx, *field);
  }
}

// ---- the shortfall dialog's panel ----

void FreeGoldController::SetDisplay() {
  // Turns the first two buttons off and leaves the third on; both page buttons call this after
  // their page request, whether or not a page was set.
  if (hm::UIButton* b = facebook.Get()) b->SetIsEnabled(false);
  if (hm::UIButton* b = googlePlay.Get()) b->SetIsEnabled(false);
  if (hm::UIButton* b = tapjoy.Get()) b->SetIsEnabled(true);
}

void FreeGoldController::BtnFacebook() {
  OpenPage(BuildInfo::Instance().FreeGoldSocialPage);
  SetDisplay();
}

void FreeGoldController::BtnGooglePlay() {
  OpenPage(BuildInfo::Instance().FreeGoldStorePage);
  SetDisplay();
}

void FreeGoldController::BtnTapjoy() { hm::LogError("TAPJOY"); }

void FreeGoldController::BtnExit() {
  // Leaves through the surrounding dialog's cancel action; the panel does not hide itself.
  if (DialogNotEnough* dialog = DialogNotEnough::instance()) dialog->BtnCancel();
}

void FreeGoldController::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "facebook", ctx, facebook);
  hm::ReadRef(props, "tapjoy", ctx, tapjoy);
  hm::ReadRef(props, "googlePlay", ctx, googlePlay);
}

void RegisterFreeGold() {
  hm::ComponentRegistry::Register<GuiFreeGoldFB>("GuiFreeGoldFB");
  hm::ComponentRegistry::Register<FreeGoldController>("FreeGoldController");
  using M = hm::Messages<GuiFreeGoldFB>;
  // Handlers are bound by string, so renaming a method does not change the message name it answers
  // to.
  M::On("OnBtnYes", &GuiFreeGoldFB::OnBtnYes);
  M::On("OnBtnNo", &GuiFreeGoldFB::OnBtnNo);
  M::On("OnBtnYesOnly", &GuiFreeGoldFB::OnBtnYesOnly);
  M::On("FBLikeClick", &GuiFreeGoldFB::FBLikeClick);
  using F = hm::Messages<FreeGoldController>;
  F::On("BtnFacebook", &FreeGoldController::BtnFacebook);
  F::On("BtnGooglePlay", &FreeGoldController::BtnGooglePlay);
  F::On("BtnTapjoy", &FreeGoldController::BtnTapjoy);
  F::On("BtnExit", &FreeGoldController::BtnExit);
}

void InstallFreeGoldHooks(HSystem& sys) {
  // Without this test a second call would make the layer its own predecessor, and a forwarded call
  // would recurse without end.
  if (sys.shellPopups == &Popups()) return;
  // The old hooks must be stored before the pointer is replaced, or the forwarded calls would have
  // nowhere to go.
  Popups().previous = sys.shellPopups;
  sys.shellPopups = &Popups();
}

}  // namespace VIrizuzu
