#pragma once
// Sharing a screenshot through the social network's phone app, and the installed-package test.
//
//   owner->StartRoutine(HUtil::ShareScreenshotByNativeApp(1));
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "engine/core/Routine.h"
#include "game/framework/Singleton.h"

namespace hm {
class Texture2D;
}

namespace HUtil {

// What the share needs from outside this module. The shell sets the message box; tests set the
// capture.
struct ShareHooks : GFramework::Singleton<ShareHooks> {
  using QuestionBox = std::function<void(std::string_view title, std::string_view caption,
                                         std::function<void()> yesAction, std::function<void()> noAction)>;

  // Reads the drawn screen; empty uses the engine's screen capture.
  std::function<std::shared_ptr<hm::Texture2D>()> captureScreen;
  // Opens the modal message box as a question and closes it; empty until the shell has one.
  QuestionBox showQuestion;
  std::function<void()> hideMessageBox;

  std::string shareHashtag = "Hollowmark";  // without the "#"
  // Deployment settings ("storePage", "socialAppPackage"); an empty package hides the share.
  std::string storePageUrl;
  std::string shareAppPackage;

  ShareHooks();
};

// The drawn screen through the hook, else the engine's capture; none (logged) without a window.
std::shared_ptr<hm::Texture2D> CaptureScreen();

// A package name of letters, digits, "." and "_" only (it becomes part of a link).
bool IsPlainPackageName(std::string_view package);

// Whether the device reports an installed Android package of exactly that name.
bool CheckPackageAppIsPresent(std::string_view package);

// At the end of the frame: the screen scaled to 480 wide, written as <data folder>/yyyy-MM-dd-HHmmss.png
// (local time), then the app's share link with the picture's escaped path (number 1 adds the
// hashtag, 2 the hashtag and the store page), or, without the app, the question whether to open
// its store page. Stops with an error line when there is no picture or it cannot be written.
hm::Routine ShareScreenshotByNativeApp(std::int32_t number);

// The share link for a written picture (what the routine opens).
std::string MakeShareLink(std::string_view picturePath, std::int32_t number);

}  // namespace HUtil
