/*
 * Counts the player's friends, pays gold for the markers they reach and fills the two friend
 * boards. Open finds or draws the screen, and ShowFriendList either fills it at once through
 * ChildInit or raises isWaitToLoadList, after which FixedUpdate polls until the lists arrive or
 * time runs out. MarkersFor holds the reward rule and touches no widget;
 * CheckCurrentFriendToClaimRewards puts its result on screen and keeps the claimable marker in
 * currentMarker for OnBtnClaimClick. A claimed marker is a 1 in the profile's
 * getRewardsFriendsInfo, so currentMarker is stale after a change to that array or the friend
 * count until the check runs again.
 */
#include "game/social/GuiFriendEvent.h"

#include <algorithm>
#include <string>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ProgressBar.h"
#include "game/battle/dialogs/ReviveUI.h"
#include "game/config/util/HUtilText.h"
#include "game/map/ControlMap2D.h"
#include "game/social/FriendBoards.h"
#include "game/social/SmartInvites.h"
#include "game/online/UserData.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/shell/screens/ManualScale.h"
#include "game/shell/screens/ScreenTemplate.h"
#include "game/shell/screens/WidgetRefs.h"
#include "game/tutorial/HTutorialManager.h"

namespace VIrizuzu {
namespace {

void EnableButton(const hm::Ref<hm::UIButton>& button, bool on) {
  if (hm::UIButton* b = button.Get()) b->SetIsEnabled(on);
}

// The index must be below kMarkers, as the array's [] does not check it. For marker 1 this gives
// 10 friends and GoldOf gives 20.
constexpr std::int32_t FriendsOf(std::size_t marker) {
  return GuiFriendEvent::INVITE_FRIEND_MARKER[marker][GuiFriendEvent::INVITE_FRIEND_MARKER_FRIENDNUM_INDEX];
}
constexpr std::int32_t GoldOf(std::size_t marker) {
  return GuiFriendEvent::INVITE_FRIEND_MARKER[marker][GuiFriendEvent::INVITE_FRIEND_MARKER_GOLDREWARD_INDEX];
}

// The referral service names no player in this build, so the smart-invite question is never sent.
std::string ReferralUserId() { return {}; }

}  // namespace

// Works from its arguments and the marker table alone. With 12 friends and only marker 0 claimed,
// progress is 12 of 20, markers 1 to 3 are shown, claimable is 1, the reward reads 20 and the
// slider stands at 0.6.
GuiFriendEvent::Markers GuiFriendEvent::MarkersFor(std::int32_t friends,
                                                   const std::array<std::int32_t, kMarkers>& taken) {
  Markers m;
  const std::int32_t top = FriendsOf(kMarkers - 1);
  m.progress = std::min(top, friends);
  m.total = top;
  // The last marker's gold stays as the amount when the loop finds nothing open, that is, when all
  // four are claimed.
  m.rewardAmount = GoldOf(kMarkers - 1);
  bool amountSet = false;
  for (std::size_t i = 0; i < kMarkers; ++i) {
    // Only the exact value 1 means claimed; another value leaves the marker open.
    const bool open = taken[i] != 1;
    m.shown[i] = open;
    m.anyLeft = m.anyLeft || open;
    // The amount follows the first open marker even before it is reached: with 5 friends and
    // marker 0 claimed it reads 20 while claimable stays -1.
    if (open && !amountSet) {
      m.rewardAmount = GoldOf(i);
      amountSet = true;
    }
    // The table rises in friends needed, so a claimable marker is also the first open one, and the
    // amount shown is the amount OnBtnClaimClick pays. Reordering the table would break that.
    if (open && m.claimable == -1 && FriendsOf(i) <= friends) m.claimable = static_cast<std::int32_t>(i);
  }
  // Both sides are cast so that 5 of 20 gives 0.25 and not an integer 0.
  m.slider = static_cast<float>(friends) / static_cast<float>(top);
  return m;
}

// A profile with no friend list yet counts 0 playing friends, but numOfOtherFriend still counts;
// SmartInvites::ApplyAskReply raises that number.
std::int32_t GuiFriendEvent::CountFriends(const DataNetworkTransfer::UserData& profile) {
  const std::size_t playing = profile.friendlist ? profile.friendlist->CountMyFriendList() : 0;
  return static_cast<std::int32_t>(playing) + profile.numOfOtherFriend;
}

// A screen that already exists is returned as it is, without repeating Init or the layout step. A
// newly drawn one gets both and is left inactive until ShowFriendList turns it on. The result is
// null without a world or when drawing fails.
GuiFriendEvent* GuiFriendEvent::Open(GuiManager& gui) {
  hm::World* world = gui.world();
  if (!world) return nullptr;
  // One walk of the world: a screen found is the one FindOrDrawScreen would find.
  if (GuiFriendEvent* found = world->FindObjectOfType<GuiFriendEvent>(true)) return found;
  GuiFriendEvent* screen = FindOrDrawScreen<GuiFriendEvent>(world, kTemplate);
  if (screen) {
    screen->Init();
    const ManualScale* shape = gui.manualScale.Get();
    // The notched layout wins when both flags are set, so at most one of the two adjustments is
    // applied.
    if (shape && shape->isIphoneX) screen->AutoScaleIphoneX();
    else if (shape && shape->isScale) screen->AutoScale34();
    screen->sceneObject()->SetActive(false);
  }
  return screen;
}

std::int32_t GuiFriendEvent::currentNumOfFriend() const {
  const HSystem* sys = HSystem::Existing();
  return sys ? CountFriends(sys->userData) : 0;
}

void GuiFriendEvent::Init() {
  // Bounded by the table and by the markers the template supplied, so a shorter list in the
  // template is fine.
  for (std::size_t i = 0; i < kMarkers && i < friendMarker.size(); ++i) {
    hm::SceneObject* marker = friendMarker[i].Get();
    hm::Transform* caption = marker ? marker->transform()->Find("Friends") : nullptr;
    hm::UILabel* label = caption ? caption->sceneObject()->GetComponent<hm::UILabel>() : nullptr;
    if (label) label->SetText(HUtil::ParseString(kTextFriends, {std::int64_t{FriendsOf(i)}}));
  }
}

// Both lists must be flagged as cached; one alone, or no friend list object, still counts as not
// arrived.
bool GuiFriendEvent::ListsArrived(const HSystem& sys) {
  const auto& friends = sys.userData.friendlist;
  return friends && friends->invitableList.isCache && friends->myFriends.isCache;
}

// The forced path skips the wait and fills the boards from whatever the profile holds, which may
// be nothing.
void GuiFriendEvent::ShowFriendList(bool forceShowWithoutFB) {
  HSystem* sys = HSystem::Existing();
  if (!sys) return;
  // The sub-state is taken only when none is set, so another one is left in place; Hide likewise
  // clears only this screen's own.
  if (sys->subMapState() == SubMapState::MAP_STATE_NONE) {
    sys->SetSubMapState(SubMapState::MAP_STATE_FRIENDLIST);
    sys->CheckForHidingAd();
  }
  if (GuiManager* gui = GuiManager::Existing()) gui->ShowShow(sceneObject());
  sceneObject()->SetActive(true);
  SetActive(goTabs, false);
  TabMyFriend_Click();
  if (forceShowWithoutFB || ListsArrived(*sys)) return ChildInit();
  SetActive(loadingObj, true);
  SetActive(leftboardInfo, false);
  isWaitToLoadList = true;
  // Starts at zero for each wait, so time from an earlier opening does not count towards the
  // 30-second limit.
  getFriendListTimer = 0;
  if (FriendItemEvent* board = myFriendBoard.Get()) board->HideInviteAndWarning();
}

// The chosen tab's button is disabled and the other enabled, so the current tab cannot be pressed
// again. The size checks cover a template with fewer than two tabs.
void GuiFriendEvent::TabMyFriend_Click() {
  if (FriendItemEvent* board = myFriendBoard.Get()) board->sceneObject()->SetActive(true);
  if (FriendItemEvent* board = invitableFriendBoard.Get()) board->sceneObject()->SetActive(false);
  if (tabs.size() > 0) EnableButton(tabs[0], false);
  if (tabs.size() > 1) EnableButton(tabs[1], true);
}

void GuiFriendEvent::ChildInit() {
  SetActive(loadingObj, false);
  SetActive(leftboardInfo, true);
  CheckCurrentFriendToClaimRewards();
  const HSystem* sys = HSystem::Existing();
  // Stands in when the profile has no friend list; it has to outlive the reference below, which
  // both board Init calls use.
  const SocialFriendList empty;
  const SocialFriendList& friends = sys && sys->userData.friendlist ? *sys->userData.friendlist : empty;
  if (FriendItemEvent* board = myFriendBoard.Get()) board->Init(FriendlistSubTab::MyFriends, friends.myFriends);
  if (FriendItemEvent* board = invitableFriendBoard.Get()) {
    board->Init(FriendlistSubTab::InvitableFriends, friends.invitableList);
  }
}

// Recomputes everything from the profile, so it can be run again after each change. Returns
// whether a marker can be claimed now.
bool GuiFriendEvent::CheckCurrentFriendToClaimRewards() {
  const HSystem* sys = HSystem::Existing();
  if (!sys) return false;
  const Markers m = MarkersFor(currentNumOfFriend(), sys->userData.getRewardsFriendsInfo);
  SetText(currentProgress, std::to_string(m.progress));
  SetText(totalRequest, std::to_string(m.total));
  currentMarker = m.claimable;
  SetText(rewardAmount, std::to_string(m.rewardAmount));
  for (std::size_t i = 0; i < kMarkers && i < friendMarker.size(); ++i) SetActive(friendMarker[i], m.shown[i]);
  // The reward panel and claim button disappear once all markers are claimed. While some are open
  // but none is reached, the button stays visible and is only disabled below.
  SetActive(rewardInfo, m.anyLeft);
  if (hm::UIButton* claim = claimButton.Get()) claim->sceneObject()->SetActive(m.anyLeft);
  if (hm::UIProgressBar* bar = UIProgress.Get()) bar->SetValue(m.slider);
  EnableButton(claimButton, currentMarker != -1);
  return currentMarker != -1;
}

bool GuiFriendEvent::NeedToGetReward() {
  // ReferralUserId is empty, so Send returns false before reaching the network, and the result
  // rests on the count already in the profile.
  if (HSystem* sys = HSystem::Existing()) SmartInvites::AskSmartInviteUser(*sys, ReferralUserId());
  return CheckCurrentFriendToClaimRewards();
}

void GuiFriendEvent::CheckUpdateNotifier() {
  GuiManager* gui = GuiManager::Existing();
  ControlMap2D* map = gui ? gui->bigMap.Get() : nullptr;
  // The reward check runs only when the map has its lobby popups; otherwise nothing is asked or
  // recomputed.
  if (map && map->lobbyPopups()) map->ShowFriendRewardWaiting(NeedToGetReward());
}

// Pays one marker a click. With 12 friends and nothing claimed, the first click pays 10 and the
// refresh moves currentMarker to 1; the second pays 20 and leaves it at -1, since marker 2 needs
// 15.
void GuiFriendEvent::OnBtnClaimClick() {
  HSystem* sys = HSystem::Existing();
  if (!sys || currentMarker < 0 || currentMarker >= static_cast<std::int32_t>(kMarkers)) return;
  std::int32_t& taken = sys->userData.getRewardsFriendsInfo[static_cast<std::size_t>(currentMarker)];
  // Keeps a marker from being paid twice if currentMarker still points at a claimed one.
  if (taken == 1) return;
  taken = 1;
  sys->AddPayMoney(GoldOf(static_cast<std::size_t>(currentMarker)));
  // Saved after both the mark and the gold are set, so the two go into the same save.
  sys->SaveGameLocal(false);
  CheckCurrentFriendToClaimRewards();
}

void GuiFriendEvent::OnBtnExitClick() {
  CheckUpdateNotifier();
  HSystem* sys = HSystem::Existing();
  // Away from the map scene the screen is not hidden here; the switch to loading the map is
  // started instead. On the map, or without an HSystem, it simply hides.
  if (sys && sys->curSceneID != SceneID::Map) {
    sys->SwitchState(GameState::GAME_STATE_LOADING_MAP);
    ReviveUI::isNeedPauseZB = false;
  } else {
    Hide();
  }
  if (HTutorialManager::isActiveTutorial2) {
    HTutorialManager::CompleteTutorial2();
    if (sys) sys->SaveGame();
  }
}

void GuiFriendEvent::Hide() {
  if (HSystem* sys = HSystem::Existing(); sys && sys->subMapState() == SubMapState::MAP_STATE_FRIENDLIST) {
    sys->SetSubMapState(SubMapState::MAP_STATE_NONE);
  }
  // Ends the poll in FixedUpdate, so a closed screen cannot later raise the timeout message.
  isWaitToLoadList = false;
  if (GuiManager* gui = GuiManager::Existing()) gui->HideHide(sceneObject());
  sceneObject()->SetActive(false);
}

void GuiFriendEvent::SetActiveBtnBack() { SetActive(btnBackGO, true); }

// Adds to the current position, so a second run would shift the button another 50; Open calls it
// once for a newly drawn screen.
void GuiFriendEvent::AutoScaleIphoneX() {
  if (hm::Transform* exit = btnExitFB.Get()) {
    hm::Vector3 p = exit->localPosition();
    p.x += 50;
    exit->SetLocalPosition(p);
  }
}

namespace {

constexpr float kBoardScale34 = 0.8f;

void ClipBoard34(hm::UIPanel* panel, hm::Transform* container) {
  if (panel) {
    const hm::Vector4 clip = panel->baseClipRegion;
    // Keeps the first two parts of the clip region and replaces only the last two.
    panel->baseClipRegion = {clip.x, clip.y, 530, 390};
  }
  if (container) {
    container->SetLocalScale({kBoardScale34, kBoardScale34, kBoardScale34});
    container->SetLocalPosition({0, 137, 0});
  }
}

}  // namespace

void GuiFriendEvent::AutoScale34() {
  if (hm::Transform* info = infoPanelFB.Get()) {
    info->SetLocalScale({0.85f, 0.85f, 0.85f});
    hm::Vector3 p = info->localPosition();
    p.x = 10;
    info->SetLocalPosition(p);
  }
  ClipBoard34(myFriendsPanelFB.Get(), myFriendsContainerFB.Get());
  ClipBoard34(inFriendsPanelFB.Get(), inFriendsContainerFB.Get());
  ManualScale::SetUpButton(btnInviteFB.Get(), kBoardScale34, 178, -244);
  ManualScale::SetUpButton(btnExitFB.Get(), kBoardScale34, 29, 281);
  if (hm::Transform* tags = tagGroupFB.Get()) tags->SetLocalPosition({7, 253, tags->localPosition().z});
}

void GuiFriendEvent::FixedUpdate() {
  if (!isWaitToLoadList) return;
  const HSystem* sys = HSystem::Existing();
  // Arrival is tested before the timer, so lists that come in on the last step still win over the
  // timeout. The flag is cleared first so that ChildInit runs once per wait.
  if (sys && ListsArrived(*sys)) {
    isWaitToLoadList = false;
    return ChildInit();
  }
  getFriendListTimer += hm::Time::fixedDeltaTime();
  if (getFriendListTimer > GET_FRIENDLIST_TIMEOUT) ListTimedOut();
}

void GuiFriendEvent::ListTimedOut() {
  // Cleared before the box is shown, or FixedUpdate would raise the timeout again on the next
  // step.
  isWaitToLoadList = false;
  SetActive(loadingObj, false);
  HMessageBox* box = HMessageBox::instance();
  if (!box) {
    hm::LogWarning("friend screen: the friend lists did not arrive and there is no message box");
    return Hide();
  }
  // The screen may be gone by the time OK is pressed, so the handler holds a Ref and looks it up
  // then instead of keeping a raw pointer.
  hm::Ref<GuiFriendEvent> self(this);
  box->Show(HMessageType::OKBtnOnly, HUtil::GetString(kTextTitle), HUtil::GetString(kTextListFailed),
            [self] {
              if (HMessageBox* b = HMessageBox::instance()) b->Hide();
              if (GuiFriendEvent* screen = self.Get()) screen->Hide();
            },
            nullptr);
}

void GuiFriendEvent::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "btnBackGO", ctx, btnBackGO);
  hm::ReadRef(props, "loadingObj", ctx, loadingObj);
  hm::ReadRef(props, "UIProgress", ctx, UIProgress);
  hm::ReadRef(props, "btnInvite", ctx, btnInvite);
  hm::ReadRef(props, "goTabs", ctx, goTabs);
  hm::ReadRefs(props, "tabs", ctx, tabs);
  hm::ReadRef(props, "leftboardInfo", ctx, leftboardInfo);
  hm::ReadRef(props, "claimButton", ctx, claimButton);
  hm::ReadRef(props, "currentProgress", ctx, currentProgress);
  hm::ReadRef(props, "totalRequest", ctx, totalRequest);
  hm::ReadRef(props, "somethingsToHide", ctx, somethingsToHide);
  hm::ReadRef(props, "rewardInfo", ctx, rewardInfo);
  hm::ReadRef(props, "rewardTitle", ctx, rewardTitle);
  hm::ReadRef(props, "rewardAmount", ctx, rewardAmount);
  hm::ReadRefs(props, "friendMarker", ctx, friendMarker);
  hm::ReadRef(props, "myFriendBoard", ctx, myFriendBoard);
  hm::ReadRef(props, "invitableFriendBoard", ctx, invitableFriendBoard);
  // The first entry spells out std::pair so the element type can be deduced; the bare braces after
  // it rely on that. Each entry carries the field's address, so the loop fills the members
  // themselves.
  for (auto [key, field] : {std::pair{"btnLeftFB", &btnLeftFB}, {"btnRightFB", &btnRightFB}, {"leftBackgFB", &leftBackgFB},
                            {"infoPanelFB", &infoPanelFB}, {"myFriendsContainerFB", &myFriendsContainerFB},
                            {"inFriendsContainerFB", &inFriendsContainerFB}, {"btnInviteFB", &btnInviteFB},
                            {"btnExitFB", &btnExitFB}, {"tagGroupFB", &tagGroupFB}}) {
    hm::ReadRef(props, key, ctx, *field);
  }
  hm::ReadRef(props, "myFriendsPanelFB", ctx, myFriendsPanelFB);
  hm::ReadRef(props, "inFriendsPanelFB", ctx, inFriendsPanelFB);
}

// The strings are the names messages are matched by, so they must stay as they are if a method is
// renamed. Registering this screen also registers its board type.
void GuiFriendEvent::Register() {
  using M = hm::Messages<GuiFriendEvent>;
  hm::ComponentRegistry::Register<GuiFriendEvent>("GuiFriendEvent");
  M::On("OnBtnClaimClick", &GuiFriendEvent::OnBtnClaimClick);
  M::On("OnBtnExitClick", &GuiFriendEvent::OnBtnExitClick);
  M::On("TabMyFriend_Click", &GuiFriendEvent::TabMyFriend_Click);
  M::On("TabInvitableFriend_Click", &GuiFriendEvent::TabInvitableFriend_Click);
  FriendItemEvent::Register();
}

}  // namespace VIrizuzu
