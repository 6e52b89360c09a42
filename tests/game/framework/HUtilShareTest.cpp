// The screenshot share, run in the headless harness with a stand-in for the screen capture.
#include <gtest/gtest.h>

#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "engine/assets/TestFiles.h"
#include "engine/core/AppPaths.h"
#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/Harness.h"
#include "engine/core/SceneObject.h"
#include "engine/device/AndroidBridge.h"
#include "engine/device/UrlOpener.h"
#include "engine/input/Screen.h"
#include "engine/render/Texture.h"
#include "game/framework/util/HUtilConvert.h"
#include "game/framework/util/HUtilShare.h"
#include "support/LogCapture.h"

namespace {

namespace fs = std::filesystem;
using HUtil::ShareHooks;

// Drives the screenshot share from start to finish: a routine on this component captures the
// screen, writes a scaled picture into the data folder and opens a link that names it. Hooks
// replace the capture and the message box, and count or store what reaches them, while the last
// opened URL shows the outcome. Hooks, installed packages, URL opener, screen size and folders are
// all global, so the fixture sets them before each test and resets them after it.
struct Owner : hm::Component {};

class Share : public testing::Test {
 protected:
  void SetUp() override {
    previousData_ = hm::AppPaths::dataDir();
    previousContent_ = hm::AppPaths::contentDir();
    // A fresh folder for each test, so a picture left by an earlier run cannot satisfy the exists
    // check.
    data_ = hm::test::FreshDir("share");
    hm::AppPaths::Configure(data_, previousContent_);
    hm::Screen::SetSize(1920, 1080);
    hooks().captureScreen = [this] {
      ++captures;
      auto screen = std::make_shared<hm::Texture2D>(1920, 1080, false);
      // One flat colour survives scaling, so any pixel of the written picture can be checked for
      // its green of 200.
      screen->Fill({10, 200, 30, 255});
      return screen;
    };
    hooks().showQuestion = [this](std::string_view title, std::string_view caption, std::function<void()> yes,
                                  std::function<void()> no) {
      asked = std::string(title) + "|" + std::string(caption);
      // The two answers are kept rather than called, which lets a test press either button later.
      yesAction = std::move(yes);
      noAction = std::move(no);
    };
    hooks().hideMessageBox = [this] { ++hides; };
    hooks().shareAppPackage = "com.facebook.katana";
    hm::UrlOpener::instance().Clear();
    owner = h.Create("Sharer")->AddComponent<Owner>();
  }
  void TearDown() override {
    // These lambdas capture the fixture, which is destroyed after the test, while the hooks live
    // on; leaving them set would leave a dangling pointer behind.
    hooks().captureScreen = nullptr;
    hooks().showQuestion = nullptr;
    hooks().hideMessageBox = nullptr;
    hooks().shareAppPackage.clear();
    hm::AndroidBridge::instance().SetInstalledPackages({});
    hm::UrlOpener::instance().Clear();
    hm::Screen::SetSize(screenWidth_, screenHeight_);
    hm::AppPaths::Configure(previousData_, previousContent_);
  }
  static ShareHooks& hooks() { return ShareHooks::instance(); }
  // The second package shows that the app is found among several.
  static void InstallApp() { hm::AndroidBridge::instance().SetInstalledPackages({"x.y", "com.facebook.katana"}); }

  // Runs the share at local time 2024-03-05 07:08:09 and gives the picture's path.
  std::string RunShare(int number) {
    // The fixed clock makes the file name predictable: 07:08:09 on 5 March 2024 becomes
    // 2024-03-05-070809.png.
    hm::ManualClock clock(*hm::DateToTicks(2024, 3, 5, 7, 8, 9), 0);
    // In force only until this function returns, so the frames that finish the share must be
    // stepped before that.
    hm::ScopedClock scoped(clock);
    owner->StartRoutine(HUtil::ShareScreenshotByNativeApp(number));
    // The share is a routine, so its work is done only once frames have been stepped.
    h.Step(2);
    return data_.generic_string() + "/2024-03-05-070809.png";
  }

  hm::Harness h;
  Owner* owner = nullptr;
  int captures = 0;
  int hides = 0;
  std::string asked;
  std::function<void()> yesAction, noAction;

 private:
  fs::path data_, previousData_, previousContent_;
  int screenWidth_ = hm::Screen::width();
  int screenHeight_ = hm::Screen::height();
};

TEST_F(Share, WritesTheScaledPictureNamedByLocalTime) {
  InstallApp();
  const std::string path = RunShare(0);
  EXPECT_EQ(captures, 1);
  ASSERT_TRUE(fs::exists(path));
  const auto bytes = hm::test::ReadBytes(path);
  const auto picture = hm::Texture2D::Decode(bytes);
  ASSERT_TRUE(picture);
  // The capture is 1920 x 1080 and the picture a quarter of that on each side: 480 x 270.
  EXPECT_EQ(picture->width(), 480);
  EXPECT_EQ(picture->height(), 270);
  EXPECT_EQ(picture->GetPixel32(100, 100).g, 200);
}

TEST_F(Share, LinkCarriesTheEscapedPathAndTheExtrasOfTheNumber) {
  InstallApp();
  const std::string tag = "&hashtag=" + HUtil::MyEscapeURL("#" + hooks().shareHashtag);
  const std::string href = "&href=" + HUtil::MyEscapeURL(hooks().storePageUrl);
  for (const int number : {0, 1, 2, 3}) {
    const std::string path = RunShare(number);
    const std::string base = "fb://share?picture=" + HUtil::MyEscapeURL(path);
    // The number chooses the extras: 1 adds the hashtag, 2 the hashtag and the store page, while 0
    // and 3 send the picture alone.
    const std::string want = number == 1 ? base + tag : number == 2 ? base + tag + href : base;
    EXPECT_EQ(hm::UrlOpener::instance().lastOpenedUrl(), want) << number;
  }
  // The escaping covers the slash (%2F), the space (%20) and the hash sign (%23), so none of them
  // can break up the link's own parameters.
  EXPECT_EQ(HUtil::MakeShareLink("/d/a b.png", 1), "fb://share?picture=%2Fd%2Fa%20b.png&hashtag=%23Hollowmark");
  EXPECT_TRUE(asked.empty());
}

TEST_F(Share, WithoutTheAppAsksToOpenItsStorePage) {
  RunShare(2);
  EXPECT_EQ(asked, "Infos|You need install facebook app. Go to store?");
  // The question alone opens nothing; the store page waits for the yes action.
  EXPECT_EQ(hm::UrlOpener::instance().openCount(), 0);
  ASSERT_TRUE(noAction && yesAction);
  noAction();
  // Declining only closes the box. Accepting closes it as well, which makes the second count 2,
  // and then opens the store page.
  EXPECT_EQ(hides, 1);
  EXPECT_EQ(hm::UrlOpener::instance().openCount(), 0);
  yesAction();
  EXPECT_EQ(hides, 2);
  EXPECT_EQ(hm::UrlOpener::instance().lastOpenedUrl(), "market://details?id=com.facebook.katana");
}

TEST_F(Share, WithoutAPlainSocialAppSettingNothingIsShared) {
  InstallApp();
  // The empty setting and the one holding & and = are both turned down. The capture count of 0
  // shows that this check comes before the screen is captured.
  for (const char* package : {"", "com.app&x=1"}) {
    hooks().shareAppPackage = package;
    RunShare(1);
    EXPECT_EQ(captures, 0) << package;
    EXPECT_EQ(hm::UrlOpener::instance().openCount(), 0) << package;
  }
}

TEST_F(Share, StopsWithoutAPictureOrAWritableFolder) {
  InstallApp();
  // A capture that yields nothing ends the share with a log line and no link.
  hooks().captureScreen = [] { return std::shared_ptr<hm::Texture2D>(); };
  {
    // Each case has its own capture, so a message from the first cannot satisfy the check of the
    // second.
    hm::test::LogCapture log;
    RunShare(1);
    EXPECT_TRUE(log.Contains("no picture of the screen"));
  }
  hooks().captureScreen = [] { return std::make_shared<hm::Texture2D>(16, 9, false); };
  // A plain file at the path of the data folder means no picture can be written below it. The
  // share must then stop, since a link would point to a file that does not exist.
  hm::test::WriteFile(hm::AppPaths::dataDir() / "blocked", "a file where the folder should be");
  hm::AppPaths::Configure(hm::AppPaths::dataDir() / "blocked", hm::AppPaths::contentDir());
  {
    hm::test::LogCapture log;
    RunShare(1);
    EXPECT_TRUE(log.Contains("nothing is shared"));
  }
  EXPECT_EQ(hm::UrlOpener::instance().openCount(), 0);
  EXPECT_TRUE(asked.empty());
}

TEST_F(Share, WithoutAMessageBoxTheMissingAppIsOnlyLogged) {
  // The app is not installed in this test, so the share reaches the question and finds no hook to
  // show it.
  hooks().showQuestion = nullptr;
  hm::test::LogCapture log;
  RunShare(1);
  EXPECT_TRUE(log.Contains("no message box"));
  EXPECT_EQ(hm::UrlOpener::instance().openCount(), 0);
}

TEST(SharePackages, InstalledPackageIsFoundByItsExactName) {
  EXPECT_FALSE(HUtil::CheckPackageAppIsPresent("com.facebook.katana"));
  hm::AndroidBridge::instance().SetInstalledPackages({"com.facebook.katana"});
  EXPECT_TRUE(HUtil::CheckPackageAppIsPresent("com.facebook.katana"));
  // The beginning of an installed name does not count as a match.
  EXPECT_FALSE(HUtil::CheckPackageAppIsPresent("com.facebook"));
  // The package list belongs to a shared bridge, and this test has no fixture to clear it.
  hm::AndroidBridge::instance().SetInstalledPackages({});
}

}  // namespace
