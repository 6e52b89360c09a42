/*
 * Keeps the social network's callbacks and invitation records, opens the fan page and builds the
 * share form for a screenshot. Invitations go from the system's chosen ids into the profile's
 * invited list, which the friend selector later reads as the ids to exclude. OpenFanPage picks the
 * app or web prefix and leaves the link itself to FanPageLink. TakeScreenshot waits for the end of
 * the frame, then passes the picture through ShareForm to the caller's upload function.
 */
#include "game/online/SocialManager.h"

#include <algorithm>
#include <cctype>
#include <charconv>
#include <cstdio>
#include <memory>
#include <utility>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/device/UrlOpener.h"
#include "engine/render/Texture.h"
#include "engine/net/WebRequest.h"
#include "game/framework/util/HUtilConvert.h"
#include "game/framework/util/HUtilShare.h"
#include "game/online/ProfileRecords.h"
#include "game/shell/HSystem.h"

namespace VIrizuzu {

// Only stores the callback; OnInitComplete is what runs it.
void SocialManager::CallFBInit(FBInitComplete onCompleteCallback) {
  fBInitCompleteCallback = std::move(onCompleteCallback);
  hm::LogInfo("social network: init asked; no service in the build");
}

void SocialManager::OnInitComplete() {
  // Set before the callback, so that code running in it already sees IsInit() as true.
  isInit_ = true;
  if (fBInitCompleteCallback) fBInitCompleteCallback();
}

void SocialManager::OnHideUnity(bool isGameShown) const {
  hm::LogInfo(std::string("social network: game ") + (isGameShown ? "shown" : "hidden"));
}

void SocialManager::DoAppRequest(HSystem& sys, const std::string& /*senderid*/,
                                 const std::vector<std::string>& /*toUserIds*/) {
  if (!sys.userData.friendlist) sys.userData.friendlist.emplace();
  // The ids come from the system's own list, not from the arguments, and they replace the earlier
  // invited list instead of adding to it.
  sys.userData.friendlist->strInvitedList = HUtil::List2String(sys.listToInviteByUniqueId);
  sys.isGameResourceChanged = true;
  sys.SaveGameLocal(false);
}

SocialManager::FriendSelectorRequest SocialManager::CallAppRequestAsFriendSelector(
    const HSystem& sys, const std::string& title, const std::string& message, std::function<void()> /*callback*/) const {
  FriendSelectorRequest request{title, message, {"app_non_users"}, {}, std::nullopt};
  std::int32_t max = 0;
  const char* end = FriendSelectorMax.data() + FriendSelectorMax.size();
  const auto [ptr, ec] = std::from_chars(FriendSelectorMax.data(), end, max);
  // The whole text must be a number: "20" sets max to 20, while "20a" or an empty text leaves it
  // unset and logs a warning.
  if (ec == std::errc() && ptr == end) {
    request.max = max;
  } else {
    hm::LogWarning("social network: the friend selector's most \"" + FriendSelectorMax + "\" is not a number");
  }
  // Friends already invited are excluded from the selector; with no friend list in the profile
  // nothing is excluded.
  if (sys.userData.friendlist) request.excludeIds = HUtil::String2List(sys.userData.friendlist->strInvitedList);
  return request;
}

void SocialManager::isLikedPage(const std::string& /*idPage*/, LikePageCallback callback) {
  fbLikePageCallback = std::move(callback);
}

namespace {

// Page ids become part of a link: letters, digits, "." and "_" only.
bool IsPlainId(std::string_view id) {
  // The cast matters: isalnum is undefined for negative values, which a plain char can hold for
  // bytes above 127.
  return !id.empty() && std::ranges::all_of(id, [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_';
  });
}

}  // namespace

std::string SocialManager::FanPageLink(const std::string& idPage, bool appInstalled) const {
  if (!IsPlainId(idPage)) return {};
  const std::string& prefix = appInstalled ? appPageLink : webPageLink;
  return prefix.empty() ? std::string() : prefix + idPage;
}

bool SocialManager::OpenFanPage(const std::string& idPage) const {
  // Tested before IsPlainId, which also refuses an empty id, so that an unset page is logged as
  // information and not as an error.
  if (idPage.empty()) {
    hm::LogInfo("fan page: no page is set for this build");
    return false;
  }
  if (!IsPlainId(idPage)) {
    hm::LogError("fan page: the page id \"" + idPage + "\" is not a plain id; nothing opened");
    return false;
  }
  const std::string& package = HUtil::ShareHooks::instance().shareAppPackage;
  // The package name is checked first, and only a plain name is looked up on the device.
  const bool app = HUtil::IsPlainPackageName(package) && HUtil::CheckPackageAppIsPresent(package);
  const std::string link = FanPageLink(idPage, app);
  if (link.empty()) {
    hm::LogInfo("fan page: no page link is set for this build");
    return false;
  }
  hm::UrlOpener::instance().OpenURL(link);
  return true;
}

// "M_d_yyyy_h_mm": month, day and a 12-hour clock without leading zeros.
std::string SocialManager::ShareFileName(std::int64_t localTicks) {
  const hm::DateParts d = hm::TicksToDate(localTicks);
  // Hours 0 and 12 both become 12, and 15 becomes 3. The name has no morning or evening mark, so
  // 3:07 and 15:07 on one day give the same name.
  const int hour12 = d.hour % 12 == 0 ? 12 : d.hour % 12;
  char text[64];
  std::snprintf(text, sizeof text, "Hollowmark_%d_%d_%04d_%d_%02d.png", d.month, d.day, d.year, hour12, d.minute);
  return text;
}

hm::WebForm SocialManager::ShareForm(std::vector<std::uint8_t> png, const std::string& mess, std::int64_t localTicks) {
  hm::WebForm form;
  form.AddBinaryData("image", std::move(png), ShareFileName(localTicks), "image/png");
  form.AddField("message", mess);
  return form;
}

// Both parameters are taken by value because the coroutine still uses them after it has been
// suspended.
hm::Routine SocialManager::TakeScreenshot(std::string mess, std::function<void(hm::WebForm)> upload) {
  // Waits until the frame is drawn, so that the capture holds the complete picture.
  co_await hm::EndOfFrame{};
  const std::shared_ptr<hm::Texture2D> screen = HUtil::CaptureScreen();
  if (!screen) {
    hm::LogError("share: no picture of the screen; no share form");
    co_return;
  }
  hm::WebForm form = ShareForm(screen->EncodeToPNG(false), mess, hm::Clock::LocalTicks());
  if (!upload) {
    hm::LogInfo("share: the form is ready; the social network's upload is not in this build");
    co_return;
  }
  upload(std::move(form));
}

}  // namespace VIrizuzu
