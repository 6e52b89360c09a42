/*
 * Runs two dialogs that offer a rewarded video and hand out what it earns. In the region map
 * dialog, SetBattle counts battles, Show queues a popup once IsShow agrees, and Open uses up the
 * counters when the popup's turn comes. In the world map dialog, WorldMapShow queues a step,
 * OpenOffer draws the reward, and the player either asks for a video or picks a box, which grants
 * the gift. Both push their popup under the same name, WATCHVIDEOADS, and both ask for the video
 * through AskVideo, which tells the rules the placement.
 */
#include "game/ads/GuiWatchVideo.h"

#include <algorithm>
#include <cctype>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/Random.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/BoxCollider.h"
#include "engine/ui/Label.h"
#include "game/ads/AdsManager.h"
#include "game/config/util/HUtilText.h"
#include "game/map/RegionManager.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/shell/screens/PopupController.h"
#include "game/shell/screens/ScreenTemplate.h"

namespace VIrizuzu {
namespace {

using POPUP = PopupController::POPUP_NAME;
constexpr std::int32_t kTextNoNetworkTitle = 3009, kTextNoNetwork = 5233;

void SetActive(hm::SceneObject* o, bool on) {
  if (o) o->SetActive(on);
}

std::string Upper(std::string s) {
  // The cast matters because toupper is undefined for negative char values. The conversion goes
  // byte by byte, so in the "C" locale letters outside ASCII stay as they are.
  for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
  return s;
}

void SetText(const hm::Ref<hm::UILabel>& l, const std::string& text) {
  if (hm::UILabel* label = l.Get()) label->SetText(text);
}

// Both checks have to pass, and a missing system object counts as offline.
bool Online() {
  const HSystem* sys = HSystem::Existing();
  return sys && sys->HasInternetStatus() && sys->isNetworkAvailable();
}

void NoNetworkBox() {
  if (HMessageBox* box = HMessageBox::instance()) {
    box->Show(HMessageType::OKBtnOnly, HUtil::GetString(kTextNoNetworkTitle), HUtil::GetString(kTextNoNetwork),
              [] {
                // The box is looked up again on the press instead of keeping a pointer that may be
                // stale by then.
                if (HMessageBox* b = HMessageBox::instance()) b->Hide();
              },
              nullptr);
  }
}

// Ends the current popup only when it is the video offer's own.
void PopOwnPopup() {
  PopupController* popups = PopupController::Instance();
  if (popups && popups->CurPopup && popups->CurPopup->PopupName == POPUP::WATCHVIDEOADS) popups->Pop();
}

// Returns true only if the rules accepted the request. A refusal leaves mediationState untouched,
// and the callers then keep their dialog open.
bool AskVideo(MEDIATION_STATE placement) {
  AdsManager* rules = AdsManager::Instance();
  if (!rules || !rules->Show(AdsManager::MediationStateToTag(placement), MEDIATION_TYPE::REWARDED_VIDEO)) return false;
  rules->mediationState = placement;
  return true;
}

}  // namespace

// ---- the free-gold popup ----

GuiWatchVideo* GuiWatchVideo::instance() { return FindOrDrawScreen<GuiWatchVideo>(hm::World::Current(), kPath); }

// Replaces the built-in limits with those from the ad rules. The limits are static, so they apply
// to every instance, and IsUnlockMissionByRegion callers see the defaults until this has run. The
// daily cap depends on whether the player is a free user at this moment and is not read again
// later.
void GuiWatchVideo::Start() {
  NUM_BATTLE_SHOW_ADS = AdsManager::GetLimitAds(LIMITADS::NUM_BATTLE_NEED_TO_SHOW_FREEGOLD);
  MAX_TIME_SHOW_ADS_PER_SESSION = AdsManager::GetLimitAds(LIMITADS::REWARD_ADS_SESSION_FREEGOLD);
  MAX_TIME_SHOW_ADS_PER_DAY = AdsManager::GetLimitAds(AdsManager::IsFreeUser() ? LIMITADS::REWARD_ADS_FREE_FREEGOLD
                                                                               : LIMITADS::REWARD_ADS_PAY_FREEGOLD);
  REGION_UNLOCK_ADS = AdsManager::GetLimitAds(LIMITADS::REGION_FREEGOLD_UNLOCK);
  MISSION_UNLOCK_ADS = AdsManager::GetLimitAds(LIMITADS::MISSION_FREEGOLD_UNLOCK);
  isStartBattle = isFirstUnlockBattle = false;
  numBattle = sessionShowAds = 0;
}

void GuiWatchVideo::SetBattle() {
  ++numBattle;
  isStartBattle = true;
  // Remembers whether the mission was already unlocked at this point, so that IsShow can tell if
  // it was unlocked since.
  isFirstUnlockBattle = IsUnlockMissionByRegion(MISSION_UNLOCK_ADS, REGION_UNLOCK_ADS);
}

bool GuiWatchVideo::IsUnlockMissionByRegion(std::int32_t missionId, std::int32_t regionID) {
  const HSystem* sys = HSystem::Existing();
  if (!sys) return false;
  const auto& regions = sys->userData.regionStoreDatas;
  // Any stored region entry with the right id and enough main-mission progress is enough; no entry
  // means locked.
  return std::any_of(regions.begin(), regions.end(),
                     [&](const auto& r) { return r.region == regionID && r.curmainmisson >= missionId; });
}

bool GuiWatchVideo::IsPassMission() {
  HSystem* sys = HSystem::Existing();
  if (!sys) return false;
  const std::int32_t region = sys->regionManager().curActiveRegion;
  // A region numbered above the unlock region passes at once; otherwise the main progress of the
  // active region decides. With the defaults 1 and 6, region 2 passes whatever its progress, while
  // region 1 needs progress 6.
  return REGION_UNLOCK_ADS < region ||
         RegionManager::GetCurProgress(region, RegionMissionType::Main) >= MISSION_UNLOCK_ADS;
}

bool GuiWatchVideo::IsPopupAlready() {
  const PopupController* popups = PopupController::Instance();
  return popups && popups->HavePopup(PopupController::DISPLAY_TYPE::REGIONMAP, POPUP::WATCHVIDEOADS);
}

// Has a side effect: it may raise numBattle. It needs a SetBattle since the last Open, because
// Open clears isStartBattle.
bool GuiWatchVideo::IsShow() {
  if (!isStartBattle) return false;
  if (!isFirstUnlockBattle && IsUnlockMissionByRegion(MISSION_UNLOCK_ADS, REGION_UNLOCK_ADS)) {
    // The mission was locked at SetBattle and is unlocked now, so the wait is skipped. With a
    // limit of 3, a numBattle of 1 jumps to 3 and passes the test below.
    numBattle = NUM_BATTLE_SHOW_ADS;
  }
  const HSystem* sys = HSystem::Existing();
  // The counters move only in Open, so a popup still waiting in the queue would leave these
  // conditions true. IsPopupAlready is what prevents a second one from being pushed.
  if (!sys || numBattle < NUM_BATTLE_SHOW_ADS || sessionShowAds >= MAX_TIME_SHOW_ADS_PER_SESSION ||
      sys->userData.dicVideoAdsInfo.adsFreeGold >= MAX_TIME_SHOW_ADS_PER_DAY || !IsPassMission() || IsPopupAlready()) {
    return false;
  }
  const AdsManager* rules = AdsManager::Instance();
  return rules && rules->IsMediationAvaiable(MEDIATION_TYPE::REWARDED_VIDEO, MEDIATION_STATE::FREEGOLD);
}

// The result says whether the offer was due, not whether it was queued: without a popup controller
// it can be true with nothing pushed.
bool GuiWatchVideo::Show() {
  const bool due = IsShow();
  PopupController* popups = PopupController::Instance();
  if (!due || !popups) return due;
  hm::Ref<GuiWatchVideo> self = this;
  popups->Push(
      [self](const PopupController::Params&) {
        // The dialog may be gone by the time its turn comes. The popup is then popped at once, so
        // that it does not hold up the queue.
        if (GuiWatchVideo* dialog = self.Get()) dialog->Open();
        else if (PopupController* p = PopupController::Instance()) p->Pop();
      },
      POPUP::WATCHVIDEOADS, PopupController::POPUP_TYPE::CONTROLLER, PopupController::DISPLAY_TYPE::REGIONMAP);
  return due;
}

// The offer is counted against the run and the day when it opens, so declining it uses up a
// showing too. The daily count is saved straight away.
void GuiWatchVideo::Open() {
  numBattle = 0;
  ++sessionShowAds;
  isStartBattle = false;
  ownsPopup_ = true;
  sceneObject()->SetActive(true);
  SetActive(_BaseDialog.Get(), true);
  if (HSystem* sys = HSystem::Existing()) {
    ++sys->userData.dicVideoAdsInfo.adsFreeGold;
    sys->isGameResourceChanged = true;
    sys->SaveGameLocal(false);
  }
}

void GuiWatchVideo::Hide() {
  SetActive(_BaseDialog.Get(), false);
  // Hide can run twice for one popup, first from OnBtnYes and then from GiveGift. The flag lets
  // only the first call pop; the name check alone would not do, as the world map offer uses the
  // same popup name.
  if (ownsPopup_) PopOwnPopup();
  ownsPopup_ = false;
}

void GuiWatchVideo::OnBtnYes() {
  if (!Online()) return NoNetworkBox();
  // If no video could be started, the dialog stays open and the player can try again.
  if (AskVideo(MEDIATION_STATE::FREEGOLD)) Hide();
  if (AdsManager* rules = AdsManager::Instance()) rules->DoubleRewardClick();
}

std::map<std::string, std::int32_t> GuiWatchVideo::GiveGift() {
  Hide();
  HSystem* sys = HSystem::Existing();
  return sys ? WatchVideoGifts::GiveFreeGoldGift(*sys) : std::map<std::string, std::int32_t>{};
}

void GuiWatchVideo::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "_BaseDialog", ctx, _BaseDialog);
}

void GuiWatchVideo::Register() {
  hm::ComponentRegistry::Register<GuiWatchVideo>("GuiWatchVideo");
  hm::Messages<GuiWatchVideo>::On("OnBtnYes", &GuiWatchVideo::OnBtnYes);
  hm::Messages<GuiWatchVideo>::On("OnBtnNo", &GuiWatchVideo::OnBtnNo);
}

// ---- the world map's free-gift offer ----

GuiWatchVideo2* GuiWatchVideo2::instance() { return FindOrDrawScreen<GuiWatchVideo2>(hm::World::Current(), kPath); }

void GuiWatchVideo2::Start() {
  SetText(LabelYes, HUtil::GetString(kTextYes));
  SetText(labelDis, HUtil::GetString(kTextDis));
  SetText(LabelTittle, Upper(HUtil::GetString(kTextTitle)));
  SetText(LabelNo, HUtil::GetString(kTextNo));
  SetUpFreeGift();
  // Only the state of the running offer is cleared; numShowWorldMapOffer is left alone.
  isStartGame = isShowWorldMapOffer = false;
  curNumAds = 0;
}

// Fills the amounts for reward numbers 1 to 19, with number r in slot r - 1. Cash amounts grow
// with the level, so OpenOffer calls this again before reading them. Without a system object level
// 1 is used.
void GuiWatchVideo2::UpdateFreeGift() {
  const HSystem* sys = HSystem::Existing();
  const std::int32_t level = sys ? sys->userData.level : 1;
  for (std::size_t r = 1; r <= FreeGift.size(); ++r) {
    FreeGift[r - 1] = WatchVideoGifts::Amount(static_cast<Reward>(r), level);
  }
}

std::int32_t GuiWatchVideo2::AmountOf(Reward reward) const {
  const auto r = static_cast<std::size_t>(reward);
  // Numbers outside the table give 0: reward 19 reads slot 18, while 0 or 20 reads nothing.
  return r >= 1 && r <= FreeGift.size() ? FreeGift[r - 1] : 0;
}

Reward GuiWatchVideo2::GetWorldMapGift(std::int32_t viewAdsCount, hm::Random& random) {
  return WatchVideoGifts::GetWorldMapGift(viewAdsCount, random);
}

// Free users may go on while curNumAds is below 7, others while it is below 2.
bool GuiWatchVideo2::MoreVideosAllowed() const { return curNumAds < (AdsManager::IsFreeUser() ? 7 : 2); }

// Queues one step of the offer. ClaimAndWatch skips every availability and cap check, since it
// only hands over a gift; the other types need an available video, room under the rules' limit and
// room in this chain.
void GuiWatchVideo2::WorldMapShow(Type type) {
  HSystem* sys = HSystem::Existing();
  if (!sys) return;
  AdsManager* rules = AdsManager::Instance();
  const bool claim = type == Type::ClaimAndWatch;
  const bool video = rules && rules->IsMediationAvaiable(MEDIATION_TYPE::REWARDED_VIDEO, MEDIATION_STATE::WORLDMAP);
  // The rules pointer is used only when claim is false, and then video must be true, which already
  // implies that the rules exist.
  if ((claim || video) && (claim || rules->IsLimitAds(MEDIATION_STATE::WORLDMAP)) && (claim || MoreVideosAllowed())) {
    PopupController* popups = PopupController::Instance();
    if (!popups) return;
    hm::Ref<GuiWatchVideo2> self = this;
    popups->Push(
        [self, type](const PopupController::Params&) {
          if (GuiWatchVideo2* offer = self.Get()) offer->OpenOffer(type);
          else if (PopupController* p = PopupController::Instance()) p->Pop();
        },
        POPUP::WATCHVIDEOADS, PopupController::POPUP_TYPE::CONTROLLER, PopupController::DISPLAY_TYPE::WORLDMAP);
    return;
  }
  // No further step is possible, but an offer is running, so the chain ends on the claim view.
  // That view is opened directly, without going through the popup queue.
  if (isShowWorldMapOffer) {
    ShowClaim();
    isShowWorldMapOffer = false;
    curNumAds = 0;
  }
}

// Counts steps opened, not videos watched: Watch followed by ClaimAndWatch takes curNumAds from 0
// to 2, which already ends the chain for a player who is not a free user.
void GuiWatchVideo2::OpenOffer(Type type) {
  HSystem* sys = HSystem::Existing();
  if (!sys) return;
  ++curNumAds;
  isShowWorldMapOffer = true;
  // The reward is drawn before the player sees any box, so the choice of box cannot change it.
  const Reward reward = GetWorldMapGift(sys->userData.dicVideoAdsInfo.adsWorldMap, hm::Random::Engine());
  // Has to come before AmountOf, which reads the table filled here.
  UpdateFreeGift();
  switch (type) {
    case Type::Claim:
      ShowClaim();
      isShowWorldMapOffer = false;
      curNumAds = 0;
      break;
    case Type::ClaimAndWatch: ShowClaimAndWatchAgain(reward, AmountOf(reward)); break;
    case Type::Watch: ShowWatchVideoOffer(reward, AmountOf(reward)); break;
  }
}

void GuiWatchVideo2::ShowDialog() {
  sceneObject()->SetActive(true);
  SetActive(_BaseDialog.Get(), true);
}

void GuiWatchVideo2::ButtonShown(std::size_t which, bool on) {
  if (which < groupButton.size()) SetActive(groupButton[which].Get(), on);
}

// Shows the plain offer: the yes button is on, the no button is off and the boxes are hidden. The
// reward is stored here but nothing is granted.
void GuiWatchVideo2::ShowWatchVideoOffer(Reward type, std::int32_t number) {
  ShowDialog();
  ButtonShown(0, true);
  ButtonShown(1, false);
  SetText(LabelTittle, Upper(HUtil::GetString(kTextTitle)));
  SetText(LabelYes, HUtil::GetString(kTextYes));
  if (hm::UILabel* dis = labelDis.Get()) dis->sceneObject()->SetActive(true);
  curReward = number;
  curType = Type::Watch;
  curRewardType = type;
  HideAllIcon();
  ShowBox(false);
}

void GuiWatchVideo2::ShowClaimAndWatchAgain(Reward newrewardtype, std::int32_t newreward) {
  ShowDialog();
  // The yes button stays hidden until a box is picked; SetReward then decides which button
  // appears.
  ButtonShown(0, false);
  SetText(LabelTittle, Upper(HUtil::GetString(kTextClaimTitle)));
  SetText(LabelYes, HUtil::GetString(kTextClaimYes));
  if (hm::UILabel* dis = labelDis.Get()) dis->sceneObject()->SetActive(false);
  HideAllIcon();
  curReward = newreward;
  curType = Type::ClaimAndWatch;
  curRewardType = newrewardtype;
  ShowBox(true);
}

// Leaves curReward and curRewardType as they were, and grants nothing itself.
void GuiWatchVideo2::ShowClaim() {
  ShowDialog();
  ButtonShown(0, false);
  ButtonShown(1, true);
  HideAllIcon();
  curType = Type::Claim;
  ShowBox(false);
}

void GuiWatchVideo2::HideAllIcon() {
  for (const auto& icon : groupIcon) SetActive(icon.Get(), false);
}

// The boxes and the rewards panel exclude each other, and the box colliders follow the boxes so
// that hidden ones take no presses.
void GuiWatchVideo2::ShowBox(bool isShow) {
  SetActive(boxes.Get(), isShow);
  for (const auto& box : groupBox) SetActive(box.Get(), isShow);
  EnableBoxCollider(isShow);
  SetActive(rewards.Get(), !isShow);
}

void GuiWatchVideo2::EnableBoxCollider(bool enable) {
  for (const auto& box : groupBox) {
    hm::SceneObject* o = box.Get();
    if (auto* collider = o ? o->GetComponent<hm::UIBoxCollider>() : nullptr) collider->SetEnabled(enable);
  }
}

// Shows the icon of the reward at the given position, grants the gift and then chooses the next
// button. The grant uses curRewardType and curReward rather than the arguments, so those fields
// must be set before the call.
void GuiWatchVideo2::SetReward(Reward rewardtype, std::int32_t, float x, float y, float z) {
  const auto r = static_cast<std::int32_t>(rewardtype);
  if (r >= 1 && r <= 19) {
    // Gold is the fallback for numbers that match no case below, while 9 to 14 share the cash
    // icon.
    GROUPICON kind = GOLD;
    if (r >= 9 && r <= 14) kind = CASH;
    else if (rewardtype == Reward::Grenade) kind = GRENADE;
    else if (rewardtype == Reward::Aid) kind = AID;
    else if (rewardtype == Reward::FireRate) kind = FIRE;
    else if (rewardtype == Reward::Damage) kind = DMG;
    else if (rewardtype == Reward::Critical) kind = CRITICAL;
    // A missing icon only skips the picture; the gift below is still granted.
    if (static_cast<std::size_t>(kind) < groupIcon.size()) {
      if (hm::SceneObject* icon = groupIcon[static_cast<std::size_t>(kind)].Get()) {
        icon->transform()->SetLocalPosition({x, y, z});
        icon->SetActive(true);
      }
    }
  }
  GiveCurrentGift();
  AdsManager* rules = AdsManager::Instance();
  const bool more = rules && rules->IsMediationAvaiable(MEDIATION_TYPE::REWARDED_VIDEO, MEDIATION_STATE::WORLDMAP) &&
                    rules->IsLimitAds(MEDIATION_STATE::WORLDMAP) && MoreVideosAllowed();
  // Exactly one of the two is switched on: button 0 if another video can follow, button 1 if the
  // chain is over.
  ButtonShown(0, more);
  ButtonShown(1, !more);
}

void GuiWatchVideo2::PickBox(std::size_t box) {
  // Presses outside the box step, or on a box the template does not provide, are ignored.
  if (curType != Type::ClaimAndWatch || box >= groupBox.size() || !groupBox[box]) return;
  const hm::Vector3 at = groupBox[box].Get()->transform()->localPosition();
  // The pick leaves curType at ClaimAndWatch, so switching off the colliders is what keeps another
  // box from being pressed and the gift from being granted twice.
  EnableBoxCollider(false);
  SetReward(curRewardType, curReward, at.x, at.y, at.z);
}

void GuiWatchVideo2::GiveCurrentGift() {
  if (HSystem* sys = HSystem::Existing()) WatchVideoGifts::GiveCurrentGift(*sys, curRewardType, curReward);
}

// Compares curNumAds with a cap: 2 for the world map placement when the player is not a free user,
// 7 otherwise. States 1 to 3 give false whatever the count.
bool GuiWatchVideo2::IsLimitAdsInTime(std::int32_t state) const {
  if (state >= 1 && state <= 3) return false;
  if (state == static_cast<std::int32_t>(MEDIATION_STATE::WORLDMAP) && !AdsManager::IsFreeUser()) return curNumAds < 2;
  return curNumAds < 7;
}

void GuiWatchVideo2::Hide() {
  SetActive(_BaseDialog.Get(), false);
  PopOwnPopup();
}

void GuiWatchVideo2::OnBtnYes() {
  if (!Online()) return NoNetworkBox();
  if (AskVideo(MEDIATION_STATE::WORLDMAP)) Hide();
}

void GuiWatchVideo2::OnBtnNo() {
  const auto shown = [this](std::size_t i) {
    // Tests the button's own active flag, not whether its parents are visible.
    return i < groupButton.size() && groupButton[i] && groupButton[i].Get()->activeSelf();
  };
  // The player has to pick a box first.
  if (curType == Type::ClaimAndWatch && !shown(0) && !shown(1)) return;
  ClosePopup();
}

// Ends the chain completely, so the next offer starts again from a count of 0.
void GuiWatchVideo2::ClosePopup() {
  isShowWorldMapOffer = false;
  ++numShowWorldMapOffer;
  curNumAds = 0;
  Hide();
}

// Only counts and hides. The paths that lead to ShowClaim reset isShowWorldMapOffer and curNumAds
// themselves.
void GuiWatchVideo2::OnBtnYesOnly() {
  ++numShowWorldMapOffer;
  Hide();
}

void GuiWatchVideo2::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "_BaseDialog", ctx, _BaseDialog);
  // The order in the template matters here: entry 0 is the yes button and entry 1 the no button.
  hm::ReadRefs(props, "groupButton", ctx, groupButton);
  hm::ReadRef(props, "LabelYes", ctx, LabelYes);
  hm::ReadRef(props, "LabelNo", ctx, LabelNo);
  hm::ReadRef(props, "LabelYesOnly", ctx, LabelYesOnly);
  hm::ReadRef(props, "LabelTittle", ctx, LabelTittle);
  hm::ReadRef(props, "labelDis", ctx, labelDis);
  hm::ReadRef(props, "rewards", ctx, rewards);
  hm::ReadRef(props, "boxes", ctx, boxes);
  // OnBox1 to OnBox3 use entries 0 to 2 of this list, and groupIcon below has to follow the order
  // of GROUPICON.
  hm::ReadRefs(props, "groupBox", ctx, groupBox);
  hm::ReadRefs(props, "groupIcon", ctx, groupIcon);
}

void GuiWatchVideo2::Register() {
  hm::ComponentRegistry::Register<GuiWatchVideo2>("GuiWatchVideo2");
  using M = hm::Messages<GuiWatchVideo2>;
  // Handlers are registered under these texts, so renaming one here also means changing whatever
  // sends it.
  M::On("OnBtnYes", &GuiWatchVideo2::OnBtnYes);
  M::On("OnBtnNo", &GuiWatchVideo2::OnBtnNo);
  M::On("OnBtnYesOnly", &GuiWatchVideo2::OnBtnYesOnly);
  M::On("ClosePopup", &GuiWatchVideo2::ClosePopup);
  M::On("OnBox1", &GuiWatchVideo2::OnBox1);
  M::On("OnBox2", &GuiWatchVideo2::OnBox2);
  M::On("OnBox3", &GuiWatchVideo2::OnBox3);
}

}  // namespace VIrizuzu
