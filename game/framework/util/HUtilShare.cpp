/*
 * Turns the drawn screen into a PNG in the data folder and passes its path to another app through
 * a link. ShareScreenshotByNativeApp drives the steps: it checks the package name, captures,
 * scales, writes, and then opens either the share link or the question about the store. The
 * ShareHooks singleton is the shared state, and its functions may be empty, so they are tested
 * before each call.
 */
#include "game/framework/util/HUtilShare.h"

#include <algorithm>
#include <cctype>
#include <cstdio>
#include <filesystem>

#include "engine/core/AppPaths.h"
#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/device/AndroidBridge.h"
#include "engine/device/UrlOpener.h"
#include "engine/render/ScreenCapture.h"
#include "engine/render/Texture.h"
#include "game/framework/build/BuildInfo.h"
#include "game/framework/util/HUtilConvert.h"
#include "game/framework/util/HUtilScene.h"

namespace HUtil {
namespace {

constexpr int32_t kShareWidth = 480;

// The text is 17 characters long and serves as the file name, so two shares within the same second
// get the same path.
std::string LocalTimeStamp() {
  const hm::DateParts t = hm::Clock::LocalNow();
  char text[32];
  std::snprintf(text, sizeof text, "%04d-%02d-%02d-%02d%02d%02d", t.year, t.month, t.day, t.hour, t.minute,
                t.second);
  return text;
}

void HideBox() {
  if (const auto& hide = ShareHooks::instance().hideMessageBox) hide();
}

void AskToOpenStore() {
  const ShareHooks& hooks = ShareHooks::instance();
  if (!hooks.showQuestion) {
    hm::LogWarning("share: the app is missing and there is no message box to offer its store page");
    return;
  }
  // Made once: the box keeps the same two answers for every share.
  static const std::function<void()> yes = [] {
    hm::UrlOpener::instance().OpenURL("market://details?id=" + ShareHooks::instance().shareAppPackage);
    HideBox();
  };
  static const std::function<void()> no = [] { HideBox(); };
  hooks.showQuestion("Infos", "You need install facebook app. Go to store?", yes, no);
}

}  // namespace

std::shared_ptr<hm::Texture2D> CaptureScreen() {
  const auto& capture = ShareHooks::instance().captureScreen;
  return capture ? capture() : hm::ScreenCapture::CaptureScreenshotAsTexture();
}

// Both settings are copied when the hooks object is made; a later change in BuildInfo does not
// reach them.
ShareHooks::ShareHooks()
    : storePageUrl(BuildInfo::Instance().StorePage), shareAppPackage(BuildInfo::Instance().SocialAppPackage) {}

bool IsPlainPackageName(std::string_view package) {
  // The empty test is needed because all_of is true for an empty range. The cast is needed because
  // isalnum is undefined for negative char values.
  return !package.empty() && std::all_of(package.begin(), package.end(), [](char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '.' || c == '_';
  });
}

bool CheckPackageAppIsPresent(std::string_view package) {
  for (const std::string& installed : hm::AndroidBridge::instance().InstalledPackages()) {
    if (installed == package) return true;
  }
  return false;
}

std::string MakeShareLink(std::string_view picturePath, std::int32_t number) {
  const ShareHooks& hooks = ShareHooks::instance();
  std::string link = "fb://share?picture=" + MyEscapeURL(picturePath);
  // The "#" is escaped together with the tag, since a bare one would start the link's fragment. A
  // number other than 1 or 2 sends the picture alone.
  if (number == 1 || number == 2) link += "&hashtag=" + MyEscapeURL("#" + hooks.shareHashtag);
  if (number == 2) link += "&href=" + MyEscapeURL(hooks.storePageUrl);
  return link;
}

hm::Routine ShareScreenshotByNativeApp(std::int32_t number) {
  // The capture has to wait until this frame is drawn.
  co_await hm::EndOfFrame{};
  const std::string package = ShareHooks::instance().shareAppPackage;
  if (!IsPlainPackageName(package)) {
    hm::LogInfo(package.empty() ? "share: no social app is set for this build" : "share: the social app setting is not a package name");
    co_return;
  }
  const std::shared_ptr<hm::Texture2D> screen = CaptureScreen();
  if (!screen) {
    hm::LogError("share: no picture of the screen to share");
    co_return;
  }
  const std::shared_ptr<hm::Texture2D> picture = ScaleTexture(*screen, kShareWidth);
  // A folder error is not reported here; it shows when WritePng fails below.
  std::error_code ignored;
  std::filesystem::create_directories(hm::AppPaths::dataDir(), ignored);
  const std::string path = hm::AppPaths::dataDir().generic_string() + "/" + LocalTimeStamp() + ".png";
  hm::LogInfo("share: picture " + path);
  if (!picture->WritePng(path, false)) {
    hm::LogError("share: the picture could not be written, nothing is shared");
    co_return;
  }
  // The picture is already written at this point, so it stays in the data folder even when the app
  // is missing.
  if (CheckPackageAppIsPresent(package)) {
    hm::UrlOpener::instance().OpenURL(MakeShareLink(path, number));
  } else {
    AskToOpenStore();
  }
}

}  // namespace HUtil
