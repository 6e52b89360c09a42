// Real libcurl against the local HTTPS server on 127.0.0.1.
#include <gtest/gtest.h>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include <chrono>
#include <filesystem>
#include <string>
#include <memory>
#include <thread>

#include "BuildPaths.h"
#include "support/LocalHttpsServer.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/net/NetSystem.h"
#include "engine/net/Reachability.h"
#include "engine/net/WebRequest.h"

namespace {

using namespace hm;

// Exercises the real transport end to end: requests go out through a NetSystem, are polled to an
// end, and are then checked by their code, bytes, text or error. The tests of this fixture share
// one HTTPS server and one temporary folder, made once before the first test and removed after the
// last. MakeNet gives a test its own NetSystem that accepts the server's certificate and has tight
// limits. Nothing finishes without polling, which is done by PollUntilIdle or, in the frame loop
// test, by World::Step. The reachability test at the end needs neither the server nor the fixture.
class CurlNet : public testing::Test {
 protected:
  static void SetUpTestSuite() {
    // The process id keeps test processes that run at the same time out of each other's folder; a
    // leftover folder with a reused id is cleared on the next line.
    folder_ = std::filesystem::path(HM_TEST_TMP_DIR) / ("https-server-" + std::to_string(getpid()));
    std::filesystem::remove_all(folder_);
    std::filesystem::create_directories(folder_);
    server_ = new test::LocalHttpsServer(folder_);
  }
  static void TearDownTestSuite() {
    // The server goes before the folder it was given, so its files are not removed while it still
    // runs.
    delete server_;
    std::filesystem::remove_all(folder_);
  }
  // A fatal failure in SetUp skips the test body, so a server that did not start is reported as
  // such and not as a row of network errors.
  void SetUp() override { ASSERT_TRUE(server_->ok()) << "the local test server did not start"; }

  NetSystem MakeNet(double totalTimeout = 10.0) {
    WebLimits limits;
    limits.caFile = server_->caFile();
    limits.totalTimeoutSeconds = totalTimeout;
    // The cap is 1,048,576 bytes: room for the 70,000-byte echo, too little for the 2,000,000-byte
    // reply.
    limits.maxReplyBytes = 1u << 20;
    return NetSystem(MakeCurlTransport(), limits);
  }

  // Polls as a frame loop would until every request ends (bounded so a fault fails, never hangs).
  static void PollUntilIdle(NetSystem& net) {
    // 3000 rounds of at least 5 ms give 15 seconds or more, longer than the default 10-second
    // total timeout, so a stuck request can time out before the loop gives up.
    for (int i = 0; i < 3000 && net.InFlight() > 0; ++i) {
      net.Poll();
      std::this_thread::sleep_for(std::chrono::milliseconds(5));
    }
  }

  std::shared_ptr<WebRequest> Fetch(NetSystem& net, std::shared_ptr<WebRequest> request) {
    request->Send(net);
    PollUntilIdle(net);
    // EXPECT and not ASSERT, because ASSERT can't be used in a function that returns a value.
    EXPECT_TRUE(request->isDone());
    return request;
  }

  static std::filesystem::path folder_;
  static test::LocalHttpsServer* server_;
};

std::filesystem::path CurlNet::folder_;
test::LocalHttpsServer* CurlNet::server_ = nullptr;

}  // namespace

TEST_F(CurlNet, PostBytesRoundTripAndHeadersReachTheServer) {
  NetSystem net = MakeNet();
  std::vector<std::uint8_t> payload(70000);
  // 31 is odd, so the low byte runs through all 256 values, zero included, before it repeats: 0,
  // 31, 62 and so on. A body cut at a zero byte or sent as text would not compare equal.
  for (std::size_t i = 0; i < payload.size(); ++i) payload[i] = static_cast<std::uint8_t>(i * 31);
  auto echo = Fetch(net, WebRequest::Post(server_->Url("/echo"), payload));
  EXPECT_TRUE(echo->succeeded()) << echo->error();
  EXPECT_EQ(echo->responseCode(), 200);
  EXPECT_EQ(echo->bytes(), payload);

  auto withHeaders = WebRequest::Get(server_->Url("/headers"));
  withHeaders->SetRequestHeader("X-Session", "abc123");
  Fetch(net, withHeaders);
  const auto seen = nlohmann::json::parse(withHeaders->text());
  // A missing key yields the empty default, so a lost header fails the comparison and does not
  // throw.
  EXPECT_EQ(seen.value("x-session", ""), "abc123");
  EXPECT_EQ(seen.value("_method", ""), "GET");

  auto missing = Fetch(net, WebRequest::Get(server_->Url("/status/404")));
  EXPECT_EQ(missing->responseCode(), 404);
  // An HTTP error status counts as failure, yet the code and the body of the reply stay readable.
  EXPECT_FALSE(missing->succeeded());
  EXPECT_EQ(missing->text(), "status 404");

  auto redirect = Fetch(net, WebRequest::Get(server_->Url("/redirect")));
  EXPECT_EQ(redirect->responseCode(), 302);  // not followed
}

TEST_F(CurlNet, BadRepliesEndInErrors) {
  NetSystem net = MakeNet(1.5);
  auto big = WebRequest::Get(server_->Url("/bytes/2000000"));
  auto endless = WebRequest::Get(server_->Url("/endless"));
  auto slow = WebRequest::Get(server_->Url("/delay/3000"));
  // This request's own limit of 0.5 is below the 1.5 seconds of the net system, so it is the one
  // that applies.
  slow->SetTimeout(0.5);
  auto dropped = WebRequest::Get(server_->Url("/drop"));
  auto refused = WebRequest::Get("https://127.0.0.1:1/x");
  // All five are in flight together, so one request's failure must not disturb the others.
  for (auto& r : {big, endless, slow, dropped, refused}) r->Send(net);
  PollUntilIdle(net);
  for (auto& r : {big, endless, slow, dropped, refused}) {
    SCOPED_TRACE(r->url());
    EXPECT_TRUE(r->isDone());
    EXPECT_FALSE(r->succeeded());
    EXPECT_FALSE(r->error().empty());
  }
  EXPECT_NE(big->error().find("larger"), std::string::npos);
  EXPECT_NE(endless->error().find("larger"), std::string::npos);  // the cap ends it before the clock
  EXPECT_TRUE(slow->bytes().empty());
}

TEST_F(CurlNet, UntrustedCertificateIsRefused) {
  WebLimits limits;  // the system's roots only: the test certificate is not among them
  NetSystem net(MakeCurlTransport(), limits);
  auto request = Fetch(net, WebRequest::Get(server_->Url("/bytes/4")));
  EXPECT_FALSE(request->succeeded());
  // The TLS handshake fails before any HTTP reply exists, hence no status and no bytes.
  EXPECT_EQ(request->responseCode(), 0);
  EXPECT_TRUE(request->bytes().empty());
}

TEST_F(CurlNet, FrameLoopKeepsItsStepWithTwentyInFlight) {
  NetSystem net = MakeNet();
  World world;
  // From here world.Step drives the net system; this test never calls Poll itself.
  world.AddSystem(&net);
  std::vector<std::shared_ptr<WebRequest>> requests;
  int callbacks = 0;
  for (int i = 0; i < 20; ++i) {
    // The numbers run from 100 to 290 in tens, which spreads the replies over many frames.
    requests.push_back(WebRequest::Get(server_->Url("/delay/" + std::to_string(100 + i * 10))));
    requests.back()->onComplete = [&](WebRequest&) { ++callbacks; };
    requests.back()->Send(net);
  }
  auto aborted = WebRequest::Get(server_->Url("/delay/50"));
  aborted->onComplete = [&](WebRequest&) { ADD_FAILURE() << "aborted request called back"; };
  aborted->Send(net);
  aborted->Abort();
  int frames = 0;
  // The frame limit ends the loop if a callback never comes; the count after it then reports the
  // failure.
  while (callbacks < 20 && frames < 2000) {
    world.Step(1.0f / 60.0f);
    EXPECT_FLOAT_EQ(Time::deltaTime(), 1.0f / 60.0f);
    ++frames;
    std::this_thread::sleep_for(std::chrono::milliseconds(2));
  }
  EXPECT_EQ(callbacks, 20);
  EXPECT_GT(frames, 10);  // the frames went on while the replies were on their way
  for (auto& r : requests) EXPECT_TRUE(r->succeeded()) << r->error();
  world.RemoveSystem(&net);
}

TEST(NetReachability, OverrideWinsOverTheInterfaces) {
  Reachability::SetOverride(NetworkReachability::ViaCarrier);
  EXPECT_EQ(Reachability::Status(), NetworkReachability::ViaCarrier);
  Reachability::SetOverride(NetworkReachability::NotReachable);
  EXPECT_EQ(Reachability::Status(), NetworkReachability::NotReachable);
  // The override is static state shared by the whole process, so it has to be cleared before the
  // real status can be read.
  Reachability::SetOverride(std::nullopt);
  const NetworkReachability real = Reachability::Status();
  EXPECT_NE(real, NetworkReachability::ViaCarrier);  // a desktop has no carrier
  EXPECT_STREQ(ToString(NetworkReachability::ViaLocalNetwork), "ViaLocalNetwork");
}
