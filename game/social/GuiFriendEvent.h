#pragma once
// The friend screen: gold for each marker of friends who joined through the player's invitations,
// the player's two friend boards, and the wait for the social network's friend lists.
#include <array>
#include <cstdint>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hm {
class SceneObject;
class Transform;
class UIPanel;
class UIButton;
class UILabel;
class UIProgressBar;
}  // namespace hm

namespace DataNetworkTransfer {
class UserData;
}

namespace VIrizuzu {

class FriendItemEvent;
class GuiManager;
class HSystem;

class GuiFriendEvent : public hm::Component {
 public:
  static constexpr const char* kTemplate = "Prefab/UI/GuiManager/_UICamera/21FriendList";
  static constexpr std::size_t INVITE_FRIEND_MARKER_FRIENDNUM_INDEX = 0;
  static constexpr std::size_t INVITE_FRIEND_MARKER_GOLDREWARD_INDEX = 1;
  static constexpr std::size_t kMarkers = 4;
  // (friends needed, gold)
  static constexpr std::array<std::array<std::int32_t, 2>, kMarkers> INVITE_FRIEND_MARKER{
      {{3, 10}, {10, 20}, {15, 30}, {20, 40}}};
  static constexpr float GET_FRIENDLIST_TIMEOUT = 30.0f;
  static constexpr std::int32_t kTextFriends = 5350, kTextTitle = 5178, kTextListFailed = 5354;
  enum class FriendlistSubTab : std::int32_t { MyFriends = 0, InvitableFriends = 1 };

  // What the reward side shows for `friends` counted and the markers already claimed.
  struct Markers {
    std::int32_t progress = 0, total = 0;
    std::int32_t claimable = -1;  // the first unclaimed marker reached; -1: none
    std::int32_t rewardAmount = 0;
    std::array<bool, kMarkers> shown{};
    bool anyLeft = false;
    float slider = 0;
  };
  static Markers MarkersFor(std::int32_t friends, const std::array<std::int32_t, kMarkers>& taken);
  // Playing friends plus those who joined through smart invites.
  static std::int32_t CountFriends(const DataNetworkTransfer::UserData& profile);

  hm::Ref<hm::SceneObject> btnBackGO, loadingObj, goTabs, leftboardInfo, somethingsToHide, rewardInfo, btnInvite;
  hm::Ref<hm::UIProgressBar> UIProgress;
  std::vector<hm::Ref<hm::UIButton>> tabs;
  hm::Ref<hm::UIButton> claimButton;
  hm::Ref<hm::UILabel> currentProgress, totalRequest, rewardTitle, rewardAmount;
  std::vector<hm::Ref<hm::SceneObject>> friendMarker;
  hm::Ref<FriendItemEvent> myFriendBoard, invitableFriendBoard;
  // The layout's parts moved on notched and 3:4 screens.
  hm::Ref<hm::Transform> btnLeftFB, btnRightFB, leftBackgFB, infoPanelFB, myFriendsContainerFB, inFriendsContainerFB,
      btnInviteFB, btnExitFB, tagGroupFB;
  hm::Ref<hm::UIPanel> myFriendsPanelFB, inFriendsPanelFB;

  bool isWaitToLoadList = false;
  std::int32_t currentMarker = -1;
  float getFriendListTimer = 0;

  // The screen, drawn and set up on first use; none without its template.
  static GuiFriendEvent* Open(GuiManager& gui);

  std::int32_t currentNumOfFriend() const;
  void Init();
  void ShowFriendList(bool forceShowWithoutFB);
  void TabMyFriend_Click();
  void TabInvitableFriend_Click() {}
  void ChildInit();
  bool CheckCurrentFriendToClaimRewards();
  // Asks the game server for new smart-invite friends, then whether a marker can be claimed.
  bool NeedToGetReward();
  // The world map's add-friend badge.
  void CheckUpdateNotifier();
  void OnBtnClaimClick();
  void OnBtnExitClick();
  void Hide();
  void SetActiveBtnBack();
  void AutoScaleIphoneX();
  void AutoScale34();

  void FixedUpdate() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  static void Register();

 private:
  static bool ListsArrived(const HSystem& sys);
  void ListTimedOut();
};

}  // namespace VIrizuzu
