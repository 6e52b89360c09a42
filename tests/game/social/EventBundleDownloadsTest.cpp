// The live events' downloads: the bundle flags follow their slots, and the item exchange's two
// pictures are fetched one after the other into the data folder, a failed one handing nothing.
#include <gtest/gtest.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "engine/net/FakeTransport.h"
#include "engine/net/NetSystem.h"
#include "game/events/ItemExchangeData.h"
#include "game/online/BundleUtil.h"
#include "game/social/EventBundleDownloads.h"
#include "support/LogCapture.h"
#include "tests/game/profile/ProfileFixture.h"

namespace VIrizuzu::test {
namespace {

// Installs the downloader as the current EventDownloads and points it at a private folder. Tests
// call it through that shared access, as the game would, and use the fake transport for the
// pictures.
class EventBundleDownloadsTest : public ProfileFixture {
 protected:
  EventBundleDownloadsTest() : net(std::make_unique<hm::FakeTransport>()) {
    harness.world().AddSystem(&net);
    // The process id keeps test runs going on at the same time out of each other's folder. It is
    // emptied at once, since an id can come round again and leave old files behind.
    folder = std::filesystem::temp_directory_path() / ("hm-event-pictures-" + std::to_string(::getpid()));
    std::filesystem::remove_all(folder);
    EventBundleDownloads::Install(sys());
    // The cast holds because Install has just made an EventBundleDownloads the current one.
    downloads = static_cast<EventBundleDownloads*>(&EventDownloads::Current());
    downloads->folder = folder;
  }
  // The folder setting is cleared while the downloader is still installed, and the net system
  // leaves the world before the member is destroyed. The bundle flags are static, so they are put
  // back for later tests.
  ~EventBundleDownloadsTest() override {
    downloads->folder.clear();
    EventBundleDownloads::Uninstall();
    harness.world().RemoveSystem(&net);
    std::filesystem::remove_all(folder);
    BundleUtil::requestLoadFromBundles = BundleUtil::requestLoadFromMultiEventBundles = false;
  }
  hm::FakeTransport& fake() { return static_cast<hm::FakeTransport&>(net.transport()); }
  // A file that cannot be opened reads as an empty string, so a missing picture shows up as a
  // failed comparison.
  static std::string Read(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }

  hm::NetSystem net;
  std::filesystem::path folder;
  EventBundleDownloads* downloads = nullptr;
};

TEST_F(EventBundleDownloadsTest, TheBundleFlagsFollowTheirEmptySlots) {
  BundleUtil::requestLoadFromBundles = BundleUtil::requestLoadFromMultiEventBundles = true;
  EventDownloads::Current().DownloadEventInWorldMap();
  EXPECT_FALSE(BundleUtil::requestLoadFromBundles);
  EventDownloads::Current().DownloadMonkeyEventInWorldMap();
  EXPECT_TRUE(BundleUtil::requestLoadFromMultiEventBundles) << "only at the end of the frame";
  harness.Step();
  EXPECT_FALSE(BundleUtil::requestLoadFromMultiEventBundles);
}

TEST_F(EventBundleDownloadsTest, BothPicturesAreKeptUnderHashedNamesAndAFailedOneHandsNothing) {
  // The second address contains "..", which would lead out of the folder if any part of it were
  // used as a path; the stored name comes from CacheNameFor instead.
  const std::string map = "https://pics.test/map.png", item = "https://pics.test/../item.png";
  fake().SetReply(map, {200, {'M', 'A', 'P'}, {}, 0, false});
  fake().SetReply(item, {200, {'I', 'T'}, {}, 2, false});
  // Collects each call of the callback, so the size checks prove that one download reports once,
  // with both paths together.
  std::vector<std::pair<std::string, std::string>> handed;
  const auto done = [&](const std::string& m, const std::string& i) { handed.emplace_back(m, i); };
  EventDownloads::Current().DownloadResourceForEvent(map, item, done);
  harness.Step(8);
  ASSERT_EQ(handed.size(), 1u);
  EXPECT_EQ(handed[0].first, (folder / ItemExchange::CacheNameFor(map)).string());
  EXPECT_EQ(handed[0].second, (folder / ItemExchange::CacheNameFor(item)).string()) << "never a path from the address";
  EXPECT_EQ(Read(handed[0].first), "MAP");
  EXPECT_EQ(Read(handed[0].second), "IT");

  hm::test::LogCapture log;
  // Status 0 with an error text stands for a connection that failed. The first round stored a
  // picture for this same address, yet the failed fetch hands over an empty path and not the older
  // file.
  fake().SetReply(map, {0, {}, "connection refused", 0, false});
  EventDownloads::Current().DownloadResourceForEvent(map, item, done);
  harness.Step(8);
  ASSERT_EQ(handed.size(), 2u);
  EXPECT_EQ(handed[1].first, "") << "the map's failed";
  EXPECT_FALSE(handed[1].second.empty()) << "the item's is fetched anyway";
}

TEST(EventPictures, EmptyOrOversizedPicturesAreNotKept) {
  hm::test::LogCapture log;
  const auto folder = std::filesystem::temp_directory_path();
  EXPECT_EQ(EventBundleDownloads::StorePicture(folder, "https://a/p.png", {}), "");
  // One byte above the limit, the smallest size that must be refused. Like the empty picture, it
  // gives an empty path.
  EXPECT_EQ(EventBundleDownloads::StorePicture(folder, "https://a/p.png",
                                               std::vector<std::uint8_t>(EventBundleDownloads::kMaxPictureBytes + 1)),
            "");
  EXPECT_TRUE(log.Contains("empty or too large"));
}

}  // namespace
}  // namespace VIrizuzu::test
