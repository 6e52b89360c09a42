// Real libcurl against the local game server on 127.0.0.1 (verified TLS with its own certificate):
// the probe finds the status object, the A/B groups are asked and stored, a save is accepted, and
// scripted errors, junk and cut replies end as the callers expect.
#include <gtest/gtest.h>

#include <unistd.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <thread>

#include "BuildPaths.h"
#include "support/LocalHttpsServer.h"
#include "engine/net/NetSystem.h"
#include "game/social/CloudSync.h"
#include "game/online/HClient.h"
#include "game/online/HttpClient.h"
#include "game/online/NetworkInfos.h"
#include "game/shell/screens/PopupController.h"
#include "tests/game/profile/ProfileFixture.h"
#include "tests/game/shell/ScreenFixture.h"

namespace VIrizuzu::test {
namespace {

// The server gets this number on its command line and the link under test gets it as hashKey, so
// both hash payloads alike. The wrong-key case uses kKey + 1.
constexpr std::int32_t kKey = 424242;

class LocalGameServerTest : public ProfileFixture {
 protected:
  // Runs before any fixture object is built, which the constructor needs: it already reads the
  // server's port and certificate file.
  static void SetUpTestSuite() {
    // The process id keeps two runs of this binary at the same time out of each other's folder,
    // and remove_all clears what an earlier process with the same id left behind.
    folder_ = std::filesystem::path(HM_TEST_TMP_DIR) / ("game-server-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    // One server answers every test of the suite. The script entries bend the replies to commands
    // 106, 107 and 114 for good, so tests that expect a normal answer must use other commands.
    server_ = new hm::test::LocalHttpsServer(
        folder_, "game_test_server.py",
        {"--key", std::to_string(kKey), "--log", (folder_ / "requests.log").string(), "--script", "106=junk",
         "--script", "107=cut", "--script", "114=status:500"});
  }
  static void TearDownTestSuite() {
    // The server goes first, because its request log lies in the folder removed next.
    delete server_;
    std::filesystem::remove_all(folder_);
  }

  LocalGameServerTest() : net(hm::MakeCurlTransport(), Limits()) {
    const std::string host = "127.0.0.1:" + std::to_string(server_->port());
    infos.CHECKING_ONLINE_INTERNET = host + "/hmstatus.hmobj";
    infos.SERVER_LOGIC_DOMAIN_FINAL = "127.0.0.1";
    infos.SERVER_LOGIC_PORT_FINAL = std::to_string(server_->port());
    // Install keeps the pointer rather than a copy, so infos must stay alive until the destructor
    // installs nullptr.
    NetworkInfos::Install(&infos);
    harness.world().AddSystem(&net);
  }
  ~LocalGameServerTest() override {
    // The world outlives this net system: its links abandon their requests first.
    for (auto* link : harness.FindAll<DataNetworkTransfer::HttpClient>(true)) link->OnDestroy();
    // The destructor body runs while net and infos still exist. Skipping either step would leave
    // the longer-lived world, or the global settings, pointing at destroyed members.
    harness.world().RemoveSystem(&net);
    NetworkInfos::Install(nullptr);
  }
  // A fatal assertion here ends the test before its body. The check can't sit in the constructor,
  // where gtest doesn't allow ASSERT macros.
  void SetUp() override { ASSERT_TRUE(server_->ok()) << "the local game server did not start"; }

  // The server signs with its own certificate, so verification succeeds only when curl is given
  // that certificate file.
  static hm::WebLimits Limits() {
    hm::WebLimits limits;
    limits.caFile = server_->caFile();
    return limits;
  }
  // Frames until `done` holds; the server answers in real time, so each frame waits a little for it.
  template <class Pred>
  bool RunUntil(Pred done) {
    // The sleeps alone allow about four seconds (2000 times 2 ms). The predicate is asked once
    // more after the loop, so a condition met on the last frame still counts.
    for (int i = 0; i < 2000 && !done(); ++i) {
      harness.Step(1);
      std::this_thread::sleep_for(std::chrono::milliseconds(2));
    }
    return done();
  }
  // Reads the whole log afresh on each call. It grows over the whole suite, so a search must look
  // for text no other test sends, hence the distinct ids player-1 and player-2.
  static std::string Requests() {
    std::ifstream in(folder_ / "requests.log");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  hm::NetSystem net;
  NetworkInfos infos;
  static std::filesystem::path folder_;
  static hm::test::LocalHttpsServer* server_;
};

std::filesystem::path LocalGameServerTest::folder_;
hm::test::LocalHttpsServer* LocalGameServerTest::server_ = nullptr;

TEST_F(LocalGameServerTest, ProbeGroupsAndSaveGoThroughTheRealLink) {
  sys().CheckInternetConnection();
  ASSERT_TRUE(RunUntil([&] { return !sys().waitForCheckingInternet; }));
  EXPECT_TRUE(sys().isNetworkAvailable());
  ASSERT_TRUE(sys().httpClient);
  // The key has to be set before the first command, since the server refuses a payload hashed with
  // a different one.
  sys().httpClient->hashKey = kKey;

  // From version 7 on the third test is asked too, which gives the list 0;1;2; under key 4 in the
  // log. Version 6 would ask only for 0;1;.
  sys().userData.newUserVersion = 7;
  sys().InitABTesting();
  ASSERT_TRUE(RunUntil([&] { return prefs.HasKey("ABTestingTypes"); }));
  EXPECT_EQ(prefs.GetString("ABTestingTypes"), "A;B;A;") << "the server's answer, not a draw";
  EXPECT_NE(Requests().find("CMD 105 4=0;1;2;"), std::string::npos) << Requests();

  sys().userData.setGgid("player-1");
  // An empty optional means the callback has not run yet, which a plain integer could not tell
  // from a code of 0.
  std::optional<std::int32_t> saved;
  sys().client->SaveUserData([&](std::int32_t code) { saved = code; });
  ASSERT_TRUE(RunUntil([&] { return saved.has_value(); }));
  EXPECT_EQ(saved, 1);
  EXPECT_TRUE(sys().userData.isSynchonized);
  EXPECT_NE(Requests().find("CMD 104 1=player-1"), std::string::npos);
}

TEST_F(LocalGameServerTest, JunkCutRepliesErrorsAndAWrongKeyEndAsTheirCodesSay) {
  auto* link = harness.Create("Link")->AddComponent<DataNetworkTransfer::HttpClient>();
  link->hashKey = kKey;
  struct Case {
    std::int32_t cmd;
    std::int32_t code;
  };
  // Junk in a complete reply still ends with code 1, so callers must check the bytes themselves. A
  // cut reply and an HTTP 500 both end as 902.
  for (const Case& c : {Case{106, 1}, Case{107, 902}, Case{114, 902}}) {
    std::optional<std::int32_t> code;
    std::vector<std::uint8_t> reply;
    link->SendCmd(c.cmd, std::vector<std::uint8_t>{2, 1, 1}, [&](std::int32_t got, const auto& bytes) {
      code = got;
      reply = bytes;
    });
    ASSERT_TRUE(RunUntil([&] { return code.has_value(); })) << c.cmd;
    EXPECT_EQ(code, c.code) << c.cmd;
  }
  // The link now hashes with 424243 while the server still expects 424242.
  link->hashKey = kKey + 1;
  std::optional<std::int32_t> code;
  link->SendCmd(104, std::vector<std::uint8_t>{2, 1, 1}, [&](std::int32_t got, const auto&) { code = got; });
  ASSERT_TRUE(RunUntil([&] { return code.has_value(); }));
  EXPECT_EQ(code, 902) << "the server refuses a payload hashed with another key";
}

TEST_F(LocalGameServerTest, TheCloudSaveReachesTheServerAndWithoutACloudIdNothingGoesOut) {
  // The network must count as available first, so that the refusal below comes from the missing
  // cloud id.
  sys().CheckInternetConnection();
  ASSERT_TRUE(RunUntil([&] { return !sys().waitForCheckingInternet; }));
  sys().httpClient->hashKey = kKey;
  AddScreenManager(harness);
  auto* queue = harness.Create("PopupController")->AddComponent<PopupController>();
  queue->SetEnabled(false);  // the boxes stay in their list to be read
  CloudSync* cloud = CloudSync::Of(sys());
  const auto anywhere = static_cast<std::int32_t>(PopupController::DISPLAY_TYPE::ANYWHERE);

  // The log only grows, so an unchanged size means no request was added.
  const std::size_t before = Requests().size();
  bool failed = false;
  cloud->QuickRemindUserSyncData([&] { failed = true; });
  cloud->QuickSaveGameOnCloud(anywhere, nullptr);
  harness.Step(5);
  EXPECT_TRUE(failed);
  EXPECT_EQ(Requests().size(), before) << "no cloud id: nothing is sent";
  EXPECT_TRUE(queue->HavePopup(PopupController::DISPLAY_TYPE::ANYWHERE, PopupController::POPUP_NAME::LOGINFAIL));

  sys().userData.setGgid("player-2");
  cloud->QuickSaveGameOnCloud(anywhere, nullptr);
  ASSERT_TRUE(RunUntil([&] { return sys().userData.isSynchonized; }));
  EXPECT_NE(Requests().find("CMD 104 1=player-2"), std::string::npos) << Requests();
  EXPECT_TRUE(queue->HavePopup(PopupController::DISPLAY_TYPE::ANYWHERE, PopupController::POPUP_NAME::UPLOADSUCCESS))
      << "\"Game successfully saved.\" waits in the queue";
}

}  // namespace
}  // namespace VIrizuzu::test
