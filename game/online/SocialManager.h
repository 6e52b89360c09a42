#pragma once
// The social network's service wrapper. The network's own service is not in this build: the player
// is never logged in, no friend list arrives, and an app request only records who was invited.
#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Routine.h"

namespace hm {
class WebForm;
}

namespace VIrizuzu {

class HSystem;

class SocialManager {
 public:
  using FBInitComplete = std::function<void()>;
  using LikePageCallback = std::function<void(bool)>;

  // A friend-selector request as it would go out; nothing sends it.
  struct FriendSelectorRequest {
    std::string title, message;
    std::vector<std::string> filters, excludeIds;
    std::optional<std::int32_t> max;  // none when FriendSelectorMax is not a number
  };

  std::vector<std::string> listToInvite, listNameToInvite;
  std::string FriendSelectorTitle = "Invite Friends";
  std::string FriendSelectorMessage = "Join me in Hollowmark and we will both get a big reward.";
  std::string FriendSelectorFilters = R"(["all","app_users","app_non_users"])";
  std::string FriendSelectorData = "{}";
  std::string FriendSelectorExcludeIds;
  std::string FriendSelectorMax = "20";
  std::int32_t numInvite = 0;
  std::string DirectRequestTitle, DirectRequestTo, DirectRequestMessage = "Herp";
  LikePageCallback fbLikePageCallback;
  FBInitComplete fBInitCompleteCallback;

  void CallFBInit(FBInitComplete onCompleteCallback);
  void OnInitComplete();
  void OnHideUnity(bool isGameShown) const;
  bool IsInit() const { return isInit_; }
  bool IsLoggedIn() const { return false; }
  const char* GetFacebookAppID() const { return nullptr; }
  void CallFBLogout() {}
  void GetFriendList() {}
  void AskAllFriendsHaveNotSeenHollowmark() {}
  void OpenAppRequest() {}

  // Records the ids chosen for invitation as the profile's invited list and saves it.
  static void DoAppRequest(HSystem& sys, const std::string& senderid, const std::vector<std::string>& toUserIds);
  FriendSelectorRequest CallAppRequestAsFriendSelector(const HSystem& sys, std::function<void()> callback) const {
    return CallAppRequestAsFriendSelector(sys, FriendSelectorTitle, FriendSelectorMessage, std::move(callback));
  }
  FriendSelectorRequest CallAppRequestAsFriendSelector(const HSystem& sys, const std::string& title,
                                                       const std::string& message, std::function<void()> callback) const;
  std::int32_t GetNumInviteFriend() const { return numInvite; }
  void isLikedPage(const std::string& idPage, LikePageCallback callback);

  // The fan page's link prefixes (settings of the build; empty hides the page): the social app's
  // page link, used when its package is installed, and the network's web page.
  std::string appPageLink, webPageLink;
  // Opens the page `idPage`; false (nothing opened) for an id that is not a plain id, or without
  // the link that applies.
  bool OpenFanPage(const std::string& idPage) const;
  // The link OpenFanPage would open; empty when it refuses.
  std::string FanPageLink(const std::string& idPage, bool appInstalled) const;
  // The share form for a screenshot taken at local time `localTicks`: the picture as "image" and
  // the message. It is not sent: the network's upload is not in this build.
  static hm::WebForm ShareForm(std::vector<std::uint8_t> png, const std::string& mess, std::int64_t localTicks);
  static std::string ShareFileName(std::int64_t localTicks);
  // At the end of the frame: the whole screen as an RGB PNG in the share form with `mess`, at the
  // local time, handed to `upload`. The network's upload is not in this build: without one the
  // form is dropped. No picture (no window): an error line and no form.
  static hm::Routine TakeScreenshot(std::string mess, std::function<void(hm::WebForm)> upload = nullptr);

 private:
  bool isInit_ = false;
};

}  // namespace VIrizuzu
