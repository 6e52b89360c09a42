// Content from the CDN: the per-item requests with their pending lists and answers (1 cached,
// 0 pending, -1 failed), the gun list made ready one gun at a time, and the pack downloader
// keeping files with the server's stamps (an unchanged file skipped, a newer one fetched, names and
// stamps from outside checked).
#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/net/FakeTransport.h"
#include "engine/net/NetSystem.h"
#include "engine/core/SceneObject.h"
#include "engine/render/Texture.h"
#include "engine/ui/Sprite.h"
#include "game/online/BundleUtil.h"
#include "game/online/CDNController.h"
#include "game/online/CdnItemRequests.h"
#include "support/SourceContent.h"
#include "support/TempDir.h"
#include "tests/game/profile/ProfileFixture.h"

namespace VIrizuzu::test {
namespace {

class CdnItemsTest : public ProfileFixture {
 protected:
  CdnItemsTest() : cdn(*CdnItemRequests::Of(sys())) {}
  // The picture cache is static, so entries put in by one test must be removed before the next.
  ~CdnItemsTest() override { BundleUtil::gunImageCache.clear(); }
  // The answers a request gives through its failure callback.
  CdnItemRequests::Failed Into(std::vector<std::int32_t>& codes) {
    // The callback keeps a reference to the vector, and a request may answer during a later Step,
    // so the vector has to live until then.
    return [&codes](std::int32_t code) { codes.push_back(code); };
  }
  hm::test::SourceContent content;
  CdnItemRequests& cdn;
};

TEST_F(CdnItemsTest, ASecondRequestWaitsForTheFirstWhichFailsAtTheEndOfItsFrame) {
  std::vector<std::int32_t> first, second, later;
  cdn.RequestDownloadGunImageFromCDN("Sound Breaker", {}, Into(first));
  // A second request for a name already on the list adds no entry: its caller is told kPending at
  // once, while the first caller has heard nothing yet.
  cdn.RequestDownloadGunImageFromCDN("Sound Breaker", {}, Into(second));
  EXPECT_EQ(cdn.gunImageOnDownloadProcess, (std::vector<std::string>{"SoundBreaker"})) << "kept without spaces";
  EXPECT_TRUE(first.empty());
  EXPECT_EQ(second, (std::vector<std::int32_t>{CdnItemRequests::kPending}));
  harness.Step();
  EXPECT_EQ(first, (std::vector<std::int32_t>{CdnItemRequests::kDownloadFailed}));
  // Failing also takes the name off the pending list. If it stayed there, each later request would
  // get kPending instead of a new try.
  EXPECT_TRUE(cdn.gunImageOnDownloadProcess.empty());
  cdn.RequestDownloadGunImageFromCDN("Sound Breaker", {}, Into(later));
  EXPECT_EQ(cdn.gunImageOnDownloadProcess.size(), 1u) << "a new request starts again";

  // The key alone makes the picture count as cached, even with a null value, and the answer comes
  // within the call, without a frame.
  BundleUtil::gunImageCache["Cached"] = nullptr;
  std::vector<std::int32_t> cached;
  cdn.RequestDownloadGunImageFromCDN("Cached", {}, Into(cached));
  EXPECT_EQ(cached, (std::vector<std::int32_t>{CdnItemRequests::kInCache}));
  // An empty std::function throws when called, so the request has to test its callback first.
  cdn.RequestDownloadGunImageFromCDN("Cached", {}, {});  // no callback: nothing to answer
}

TEST_F(CdnItemsTest, ASkinStaysPendingForTheRun) {
  std::vector<std::int32_t> codes;
  cdn.RequestDownloadSkinFromCDN("Bramble_2", {}, Into(codes));
  harness.Step(3);
  cdn.RequestDownloadSkinFromCDN("Bramble_2", {}, Into(codes));
  cdn.RequestDownloadSkinFromCDN("Bramble_2", {}, Into(codes));
  // Three calls give two answers: the first one stays silent even after three frames, and the
  // other two find its entry still on the list.
  EXPECT_EQ(codes, (std::vector<std::int32_t>{CdnItemRequests::kPending, CdnItemRequests::kPending}));
  EXPECT_EQ(cdn.skinOnDownloadProcess, (std::vector<std::string>{"Bramble_2"}));
}

TEST_F(CdnItemsTest, AGunListEndsSuccessWhenEveryGunIsBuiltInElseFail) {
  using S = DownloadGunListModule::DOWNLOAD_STATE;
  struct Case {
    const char* name;
    std::vector<std::int32_t> guns;
    S end;
  };
  // An empty list must end in SUCCESS too, although there is no gun whose arrival could end it. A
  // single unknown gun makes the whole list fail.
  const Case cases[] = {
      {"no guns", {}, S::SUCCESS},
      {"built-in guns", {1, 2}, S::SUCCESS},
      {"an unknown gun", {1, 99999}, S::FAIL},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    DownloadGunListModule list(c.guns);
    EXPECT_EQ(list.state, S::NONE);
    list.StartDownload();
    // The limit of ten frames turns a list that gets stuck into a failed state check instead of an
    // endless loop.
    for (int frame = 0; frame < 10 && list.state == S::DOWNLOADING; ++frame) {
      list.Update();
      harness.Step();
    }
    EXPECT_EQ(list.state, c.end);
    // The list {1, 99999} ends with a count of 2, so the count reaches the full size whatever the
    // outcome, and only the state tells success from failure.
    EXPECT_EQ(list.CountFinished(), static_cast<std::int32_t>(c.guns.size())) << "failed guns count as finished";
  }
}

// ---- packs ----

std::string ReadFile(const std::filesystem::path& file) {
  std::ifstream in(file, std::ios::binary);
  return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

class CdnPacksTest : public ProfileFixture {
 protected:
  // The value doesn't fit in 32 bits, so stamps have to stay 64-bit all the way.
  static constexpr std::int64_t kStamp = 63'900'000'000;  // 2025 in seconds since 0001-01-01
  CdnPacksTest() {
    auto owned = std::make_unique<hm::FakeTransport>();
    // The plain pointer is taken before ownership moves into the NetSystem. It stays good as long
    // as net lives, and the tests use it to set replies and count requests.
    transport = owned.get();
    net = std::make_unique<hm::NetSystem>(std::move(owned));
    harness.world().AddSystem(net.get());
    packs = harness.Create("Packs")->AddComponent<CDNController>();
    packs->serverUrl = "https://cdn.test/Packs/";
    packs->folder = dir.Path();
    // The text has a header row, a comment row and then tab-separated names with their packs. Back
    // and Logo belong to Loading and Map to another pack, so a download of Loading must leave Map
    // alone.
    packs->packInfo = CDNController::ReadPackInfo("name\tpack\n// the loading screen\nCDN@Back\tLoading\nCDN@Logo\tLoading\nCDN@Map\tMap\n");
  }
  // The world holds only a plain pointer to net, so it is taken out before the unique_ptr frees
  // it.
  ~CdnPacksTest() override { harness.world().RemoveSystem(net.get()); }
  // Only the stamp of CDN@Back varies; the other two files keep kStamp.
  void ServeList(std::int64_t backStamp) {
    transport->SetReply("https://cdn.test/Packs/data.txt",
                        hm::FakeTransport::Text("CDN@Back\t" + std::to_string(backStamp) + "\nCDN@Logo\t" +
                                                std::to_string(kStamp) + "\nCDN@Map\t" + std::to_string(kStamp) + "\n"));
  }
  // Counts over the whole test, so expectations after a second or third download are totals. Each
  // comparison adds 0 or 1.
  int Fetches(const std::string& name) const {
    int n = 0;
    for (const auto& r : transport->requests()) n += r.url == "https://cdn.test/Packs/" + name + ".png";
    return n;
  }
  // Runs frames until the download ends, at most 30. The ASSERT leaves only this helper, so the
  // calling test goes on after a failure here.
  void Download(const std::string& pack) {
    packs->downloadPack(pack);
    for (int i = 0; i < 30 && packs->isDownloading(); ++i) harness.Step();
    ASSERT_FALSE(packs->isDownloading());
  }

  hm::test::TempDir dir{"packs"};
  hm::FakeTransport* transport = nullptr;
  std::unique_ptr<hm::NetSystem> net;
  CDNController* packs = nullptr;
};

TEST_F(CdnPacksTest, AnUnchangedFileIsSkippedAndOneASecondNewerIsFetched) {
  ServeList(kStamp);
  transport->SetReply("https://cdn.test/Packs/CDN@Back.png", hm::FakeTransport::Text("back-1"));
  transport->SetReply("https://cdn.test/Packs/CDN@Logo.png", hm::FakeTransport::Text("logo"));
  EXPECT_EQ(packs->getDownloadingProgress("Loading"), 1.0f) << "never asked";
  Download("Loading");
  // A kept file is stored under its own name with "@hm1.png" added, not under the name in the URL.
  EXPECT_EQ(ReadFile(dir.Path() / "CDN@Back@hm1.png"), "back-1");
  EXPECT_EQ(ReadFile(dir.Path() / "CDN@Logo@hm1.png"), "logo");
  EXPECT_EQ(Fetches("CDN@Map"), 0) << "another pack's file";

  // Asked again with the list read anew: both files carry the server's stamps, nothing is fetched.
  packs->data.reset();
  Download("Loading");
  EXPECT_EQ(Fetches("CDN@Back"), 1);
  EXPECT_EQ(Fetches("CDN@Logo"), 1);

  // Dropping the list makes the next download ask for it again; with the old list in hand the
  // newer stamp would go unseen.
  packs->data.reset();
  ServeList(kStamp + 1);
  transport->SetReply("https://cdn.test/Packs/CDN@Back.png", hm::FakeTransport::Text("back-2"));
  Download("Loading");
  // One second more on the stamp is enough for a second fetch of Back, while Logo, with the same
  // stamp as before, stays at one.
  EXPECT_EQ(Fetches("CDN@Back"), 2);
  EXPECT_EQ(Fetches("CDN@Logo"), 1);
  EXPECT_EQ(ReadFile(dir.Path() / "CDN@Back@hm1.png"), "back-2");
}

TEST_F(CdnPacksTest, AMissingListOrAFailedFileKeepsWhatIsThere) {
  Download("Loading");  // no list: nothing
  EXPECT_EQ(Fetches("CDN@Back"), 0);
  // data stays empty after a failed list, and that is what makes the next download ask for the
  // list again.
  EXPECT_FALSE(packs->data.has_value());

  ServeList(kStamp);
  transport->SetReply("https://cdn.test/Packs/CDN@Back.png", {500, {}, {}, 0, false});
  transport->SetReply("https://cdn.test/Packs/CDN@Logo.png", hm::FakeTransport::Text("logo"));
  Download("Loading");  // the list is asked for again; one file fails, the other still comes
  // A failed reply must leave no file behind, not even an empty one.
  EXPECT_FALSE(std::filesystem::exists(dir.Path() / "CDN@Back@hm1.png"));
  EXPECT_EQ(ReadFile(dir.Path() / "CDN@Logo@hm1.png"), "logo");
}

// A kept copy gives its pixels to the loaded texture of that name, and its hidden widget shows; a
// copy of another size (or none) leaves the built-in texture and the widget as they were.
TEST_F(CdnPacksTest, TheTextureUpdateShowsAKeptCopyOfTheBuiltInSize) {
  constexpr const char* kPath = "Textures/CDN@LoadingBackdrop";
  struct Case {
    const char* what;
    int keptWidth;  // 0: no kept copy
    bool shown;
  };
  for (const Case c : {Case{"same size", 320, true}, Case{"other size", 16, false}, Case{"none kept", 0, false}}) {
    hm::test::SourceContent content;
    // Removes the copy kept by the round before. Without this the last case, which writes none,
    // would find the 16-pixel one.
    std::filesystem::remove(dir.Path() / "CDN@LoadingBackdrop@hm1.png");
    if (c.keptWidth > 0) {
      hm::Texture2D kept(c.keptWidth, 180, false);
      kept.Fill(hm::Color32{200, 10, 10, 255});
      ASSERT_TRUE(kept.WritePng(dir.Path() / "CDN@LoadingBackdrop@hm1.png")) << c.what;
    }
    hm::SceneObject* object = harness.Create("Backdrop");
    // Hidden beforehand, so that activeSelf afterwards tells whether the update showed the widget.
    object->SetActive(false);
    object->AddComponent<hm::UITexture>()->SetTexture(kPath, 320, 180);
    const auto builtIn = hm::Texture2D::Load(kPath);
    ASSERT_NE(builtIn, nullptr);
    // Read before the update, because the update writes into the loaded texture itself; the red
    // value afterwards is then 200 or this one.
    const hm::Color32 before = builtIn->GetPixel32(5, 5);

    packs->updateTextures();
    // The update spreads over frames: it is under way right after the call and done within five
    // steps.
    EXPECT_TRUE(packs->isUpdating()) << c.what;
    harness.Step(5);
    EXPECT_FALSE(packs->isUpdating()) << c.what;
    EXPECT_EQ(object->activeSelf(), c.shown) << c.what;
    const hm::Color32 after = hm::Texture2D::Load(kPath)->GetPixel32(5, 5);
    EXPECT_EQ(after.r, c.shown ? 200 : before.r) << c.what;
    // Removed at once, so that the next round's update doesn't meet this round's widget.
    harness.world().DestroyImmediate(object);
  }
}

TEST(CdnPackNames, OnlyPlainNamesAndSaneStampsComeIn) {
  // Each bad row is dropped by itself and the others are still read: two names with a slash, one
  // that starts with a dot, one stamp too early and one too late leave only CDN@Ok.
  const auto rows = CDNController::ReadData(
      "CDN@Ok\t63900000000\n../escape\t63900000000\nsub/dir\t63900000000\n.hidden\t63900000000\n"
      "CDN@Early\t5\nCDN@Late\t999999999999\n");
  ASSERT_TRUE(rows.has_value());
  ASSERT_EQ(rows->size(), 1u);
  EXPECT_EQ(rows->front().name, "CDN@Ok");
  // A stamp that isn't a number fails the whole text, whereas a bad name or an out-of-range stamp
  // costs only its own row.
  EXPECT_FALSE(CDNController::ReadData("CDN@Bad\tnot-a-number\n").has_value());
  EXPECT_EQ(CDNController::ReadPackInfo("name\tpack\n..\\up\tLoading\nCDN@A\tLoading\n").size(), 1u);
  // The prefix and the extension go, then slash and space become underscores: "UI/Main Icon" gives
  // "UI_Main_Icon".
  EXPECT_EQ(CDNController::GetResourceName("Assets/UI/Main Icon.png", "Assets/"), "UI_Main_Icon");
  // With nothing in front of the dot there is no extension to cut, so the name stays whole.
  EXPECT_EQ(CDNController::GetResourceName(".png", ""), ".png");
}

}  // namespace
}  // namespace VIrizuzu::test
