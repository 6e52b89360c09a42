// The game-server link: the payload hash, the exact request bodies, and one result code per
// request through a scripted transport (answers, errors, time-outs on each request's own clock).
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include <optional>
#include <vector>

#include "support/LogCapture.h"
#include "engine/core/Harness.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/net/FakeTransport.h"
#include "engine/net/NetSystem.h"
#include "engine/net/Reachability.h"
#include "game/online/FBDecode.h"
#include "game/online/FBEncode.h"
#include "game/online/Fhash.h"
#include "game/online/HClient.h"
#include "game/online/HttpClient.h"
#include "game/online/NetworkInfos.h"

namespace DataNetworkTransfer {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Takes ints so that character literals and computed values can be listed without a narrowing
// error; the cast keeps the low 8 bits of each.
Bytes B(std::initializer_list<int> values) {
  Bytes out;
  for (int v : values) out.push_back(static_cast<std::uint8_t>(v));
  return out;
}

// Writes the highest byte first, the order the envelope uses for its id and hash. The value goes
// through an unsigned type so that shifting a negative number brings in zeros, and -1 comes out as
// four 0xff bytes.
Bytes BE(std::int32_t v) {
  const auto u = static_cast<std::uint32_t>(v);
  return B({static_cast<int>(u >> 24), static_cast<int>((u >> 16) & 255), static_cast<int>((u >> 8) & 255),
            static_cast<int>(u & 255)});
}

// Worked by hand from the scheme: 32-bit wrap, arithmetic right shifts, 16-bit reads low first.
TEST(Fhash, KnownVectorsForEveryTailLengthAndTwoKeys) {
  // The entries are 0 to 5 bytes long in order, so the index doubles as the length in the failure
  // messages. Bytes of 0x80 and above are included because a signed reading of them would change
  // the hash.
  const std::vector<Bytes> data = {{}, B({1}), B({0xff, 0x80}), B({'a', 'b', 'c'}), B({0xde, 0xad, 0xbe, 0xef}),
                                   B({0x00, 0xff, 0x10, 0x7f, 0xc3})};
  const std::vector<std::int32_t> keyA = {-946957310, -1162775632, 1166195438, -540566646, -363464408, -330051400};
  const std::vector<std::int32_t> keyB = {1584324641, -1476230592, -335650194, -1293778154, 433440957, -1733012379};
  for (std::size_t i = 0; i < data.size(); ++i) {
    EXPECT_EQ(Fhash::hash(data[i], 123456789), keyA[i]) << "length " << i;
    EXPECT_EQ(Fhash::hash(data[i], -559038737), keyB[i]) << "length " << i;
  }
  // The text abc has the same bytes as the entry at index 3, so hashing it as a string must give
  // that same value.
  EXPECT_EQ(Fhash::hashString("abc", 123456789), keyA[3]);
  // These two bytes are the UTF-8 form of one character, so the string hashes like a single '?',
  // not two.
  EXPECT_EQ(Fhash::hashString("\xc3\xa9", 0), Fhash::hash(B({'?'}), 0)) << "one '?' per character above 127";
}

TEST(HttpClientBody, EnvelopeIsIdThenHashThenPayload) {
  // A null payload means no payload: the hash field is four zero bytes and the key plays no part.
  // 100 is 0x64, so the body is that id followed by zeros.
  EXPECT_EQ(HttpClient::BuildBody(100, nullptr, 77), B({0, 0, 0, 0x64, 0, 0, 0, 0}));
  FBEncode config;
  config.addInt(7, 1);
  const Bytes payload = config.toByteArray();
  Bytes expected = B({0, 0, 0, 0x65});
  for (std::uint8_t b : BE(Fhash::hash(payload, 77))) expected.push_back(b);
  expected.insert(expected.end(), payload.begin(), payload.end());
  EXPECT_EQ(HttpClient::BuildBody(101, &payload, 77), expected);
  // An empty payload is not the same as none. Its hash is computed with the key and fills the last
  // four bytes, while the length is 8 in both cases.
  const Bytes empty;
  const Bytes body = HttpClient::BuildBody(104, &empty, 77);
  ASSERT_EQ(body.size(), 8u) << "an empty payload is hashed and sent as 8 bytes";
  EXPECT_EQ(Bytes(body.begin() + 4, body.end()), BE(Fhash::hash(empty, 77)));
  // Checks the helper itself, since the expected envelopes above are built with it.
  EXPECT_EQ(BE(-1), B({0xff, 0xff, 0xff, 0xff}));
}

// Joins the link to a scripted transport and a frame-stepped world. Reachability, the installed
// network infos and the time scale are global, so the constructor sets them and the destructor
// puts them back.
class LinkTest : public ::testing::Test {
 protected:
  LinkTest() : net(std::make_unique<hm::FakeTransport>()) {
    hm::Reachability::SetOverride(hm::NetworkReachability::ViaLocalNetwork);
    infos.SERVER_LOGIC_DOMAIN_FINAL = "game.test";
    infos.SERVER_LOGIC_PORT_FINAL = "9001";
    infos.SERVER_MAIL_DOMAIN_FINAL = "mail.test";
    infos.SERVER_MAIL_PORT_FINAL = "9002";
    // Only the address of the member is installed, so a test can change infos afterwards and the
    // link sees it. It must be uninstalled before the fixture goes.
    NetworkInfos::Install(&infos);
    harness.world().AddSystem(&net);
    link = harness.Create("System")->AddComponent<HttpClient>();
    link->hashKey = 123456789;
    hm::Time::SetTimeScale(1.0f);
  }
  ~LinkTest() override {
    // The destructor body runs before the members are destroyed, so the system is taken out of the
    // world while both still exist.
    harness.world().RemoveSystem(&net);
    NetworkInfos::Install(nullptr);
    hm::Reachability::SetOverride(std::nullopt);
    hm::Time::SetTimeScale(1.0f);
  }
  // The cast holds because the constructor gave the net system a FakeTransport.
  hm::FakeTransport& fake() { return static_cast<hm::FakeTransport&>(net.transport()); }

  // Sends one command and records every code it reports.
  void Send(std::int32_t cmd, std::optional<Bytes> data) {
    // The callback writes into the fixture's vectors. Keeping every code, not just the last, lets
    // the tests catch a second report for the same command.
    link->SendCmd(cmd, std::move(data), [this](std::int32_t code, const Bytes& reply) {
      codes.push_back(code);
      replies.push_back(reply);
    });
  }

  // The net system outlives the world, whose link abandons its requests when destroyed.
  hm::NetSystem net;
  hm::Harness harness;
  NetworkInfos infos;
  HttpClient* link = nullptr;
  std::vector<std::int32_t> codes;
  std::vector<Bytes> replies;
};

TEST_F(LinkTest, ACommandPostsItsBodyAndHeadersAndHandsBackTheReply) {
  fake().SetReply("https://game.test:9001", {200, B({9, 8, 7}), {}, 2, false});
  FBEncode record;
  record.addString(1, "player");
  const Bytes payload = record.toByteArray();
  Send(104, payload);
  ASSERT_EQ(fake().requests().size(), 1u);
  const hm::RecordedRequest& sent = fake().requests()[0];
  EXPECT_EQ(sent.url, "https://game.test:9001");
  EXPECT_EQ(sent.body, HttpClient::BuildBody(104, &payload, 123456789));
  const auto header = [&](const std::string& name) {
    for (const auto& h : sent.headers) {
      if (h.name == name) return h.value;
    }
    // The return type is deduced, so this must be a std::string like the header value; a bare
    // literal would not compile. The marker also makes an absent header readable in a failure.
    return std::string("(none)");
  };
  EXPECT_EQ(header("ContentType"), "application/x-www-form-urlencoded");
  EXPECT_EQ(header("Method"), "POST");
  // The scripted reply is held back: two frames bring nothing, and by the fifth the callback has
  // run with code 1 and the reply's bytes.
  harness.Step(2);
  EXPECT_TRUE(codes.empty()) << "the reply is still on its way";
  harness.Step(3);
  EXPECT_EQ(codes, std::vector<std::int32_t>{1});
  EXPECT_EQ(replies[0], B({9, 8, 7}));
  harness.Step(30);
  EXPECT_EQ(codes.size(), 1u) << "exactly one callback";
}

TEST_F(LinkTest, ErrorsAndTimeOutsAre902AndNothingSentIs901) {
  struct Case {
    const char* what;
    hm::FakeReply reply;
    std::vector<std::int32_t> codes;
  };
  const std::vector<Case> cases = {
      {"HTTP 500", {500, B({1}), {}, 0, false}, {902}},
      {"DNS error", {0, {}, "Could not resolve host: game.test", 0, false}, {902}},
      {"no reply within 15 s", {200, {}, {}, 0, true}, {902}},
  };
  // The three failures differ in kind (an HTTP status, a transport error and silence) but give the
  // caller the same 902. Stepping 16 s covers the 15 s limit, and the pending count must return to
  // 0 so that no finished request is left behind.
  for (const Case& c : cases) {
    codes.clear();
    fake().SetDefaultReply(c.reply);
    Send(100, std::nullopt);
    harness.Step(60 * 16);  // 16 s
    EXPECT_EQ(codes, c.codes) << c.what;
    EXPECT_EQ(link->pendingCount(), 0u) << c.what;
  }
  codes.clear();
  hm::Reachability::SetOverride(hm::NetworkReachability::NotReachable);
  // The cases above have already recorded requests, so the count is compared with this value and
  // not with zero. No frame is stepped: 901 arrives inside the Send call itself.
  const std::size_t before = fake().requests().size();
  Send(100, std::nullopt);
  EXPECT_EQ(codes, std::vector<std::int32_t>{901}) << "at once";
  EXPECT_EQ(fake().requests().size(), before) << "nothing sent";
}

TEST_F(LinkTest, EachRequestTimesOutOnItsOwnClockAndNeverWhileTimeStands) {
  // This reply never arrives, so only the time-out can end a request.
  fake().SetDefaultReply({200, {}, {}, 0, true});
  Send(100, std::nullopt);
  harness.Step(60 * 10);  // 10 s
  // The first request is due at 15 s and this one, sent at 10 s, at 25 s. At 16 s only the first
  // has ended, and the last step reaches 26 s and ends the second.
  Send(101, std::nullopt);
  harness.Step(60 * 6);  // 16 s for the first, 6 s for the second
  EXPECT_EQ(codes, std::vector<std::int32_t>{902}) << "a later request does not extend the first one's limit";
  harness.Step(60 * 10);
  EXPECT_EQ(codes, (std::vector<std::int32_t>{902, 902}));

  codes.clear();
  // The limit is counted in scaled time. Thirty seconds' worth of frames at scale 0 use up none of
  // it, and once the scale is 1 again the request still has its full 15 s to run.
  hm::Time::SetTimeScale(0.0f);
  Send(100, std::nullopt);
  harness.Step(60 * 30);
  EXPECT_TRUE(codes.empty()) << "scaled time stands still";
  hm::Time::SetTimeScale(1.0f);
  harness.Step(60 * 16);
  EXPECT_EQ(codes, std::vector<std::int32_t>{902});
}

TEST_F(LinkTest, NoServerIs901AndNoKeyIs902EachLoggedOnce) {
  // Both failures happen twice but each may be logged once, which makes the 2 expected below.
  // Warnings and errors are added together, so the level of each message is left open.
  hm::test::LogCapture log;
  infos.SERVER_LOGIC_DOMAIN_FINAL.clear();
  Send(102, B({1}));
  Send(102, B({1}));
  EXPECT_EQ(codes, (std::vector<std::int32_t>{901, 901}));
  infos.SERVER_LOGIC_DOMAIN_FINAL = "game.test";
  // The missing key matters only for a command with a payload, as the key goes into the payload's
  // hash. The command without one further down is sent, and it is the first request to be
  // recorded.
  link->hashKey.reset();
  Send(102, B({1}));
  Send(102, B({1}));
  EXPECT_EQ(codes, (std::vector<std::int32_t>{901, 901, 902, 902}));
  EXPECT_TRUE(fake().requests().empty()) << "never a guessed key";
  EXPECT_EQ(log.Count(hm::LogLevel::Warning) + log.Errors(), 2);
  Send(100, std::nullopt);
  EXPECT_EQ(fake().requests().size(), 1u) << "a command without payload needs no key";
}

TEST_F(LinkTest, MailPostsJsonToTheMailServiceAndQueuedCommandsGoOnePerFrame) {
  fake().SetReply("https://mail.test:9002", hm::FakeTransport::Text(R"({"ok":1})"));
  std::vector<std::int32_t> mail;
  std::optional<nlohmann::json> doc;
  link->RequestSentEmail("hello", [&](std::int32_t code, const nlohmann::json* reply) {
    mail.push_back(code);
    // The document is copied here because it is examined after the callback has returned.
    if (reply) doc = *reply;
  });
  ASSERT_EQ(fake().requests().size(), 1u);
  EXPECT_EQ(fake().requests()[0].url, "https://mail.test:9002");
  // Mail goes out as the bare text, without the id and hash that a game command carries.
  EXPECT_EQ(fake().requests()[0].body, B({'h', 'e', 'l', 'l', 'o'}));
  harness.Step(2);
  EXPECT_EQ(mail, std::vector<std::int32_t>{1});
  ASSERT_TRUE(doc);
  EXPECT_EQ((*doc)["ok"], 1);

  fake().SetReply("https://mail.test:9002", hm::FakeTransport::Text("not json"));
  link->RequestSentEmail("again", [&](std::int32_t code, const nlohmann::json* reply) {
    // The sign records whether a document came along: -1 would mean code 1 with one, 1 means code
    // 1 without. Hence the second 1 in the expected list.
    mail.push_back(reply ? -code : code);
  });
  harness.Step(2);
  EXPECT_EQ(mail, (std::vector<std::int32_t>{1, 1})) << "a reply that is not JSON reaches the caller as none";

  EXPECT_EQ(HttpClient::GetRequestAPI("h", "1", ""), "https://h:1");
  EXPECT_EQ(HttpClient::GetRequestAPI("h", "1", "v2"), "http://h:1/v2");
  // Queued commands wait for a frame. After one step the total is 3: the two mails plus one of the
  // two commands, with the other still in the queue.
  link->PushCmd(100, std::nullopt, nullptr);
  link->PushCmd(100, std::nullopt, nullptr);
  harness.Step(1);
  EXPECT_EQ(fake().requests().size(), 3u);
}

TEST_F(LinkTest, ASaveCountsOnlyAnAcceptedReply) {
  struct Case {
    std::int32_t code;
    std::optional<std::int32_t> key0;
    std::int32_t result;
  };
  // A save succeeds only when the code is 1 and field 0 of the reply is also 1. Another value, an
  // absent field or a failed request gives -3, even if the reply bytes themselves say 1.
  for (const Case& c : {Case{1, 1, 1}, Case{1, 2, -3}, Case{1, std::nullopt, -3}, Case{902, 1, -3}}) {
    Bytes reply;
    if (c.key0) {
      FBEncode r;
      r.addInt(0, *c.key0);
      reply = r.toByteArray();
    }
    EXPECT_EQ(HClient::SaveResult(c.code, reply), c.result) << c.code;
  }
  EXPECT_EQ(HClient::SaveResult(1, B({0xff, 0xff})), -3) << "a reply that does not decode";
  std::vector<std::int32_t> loads;
  // This client belongs to no world and no frame is stepped, so the -3 has to be reported from
  // inside LoadUserData.
  HClient client;
  client.LoadUserData([&](std::int32_t code) { loads.push_back(code); });
  EXPECT_EQ(loads, std::vector<std::int32_t>{-3});
  EXPECT_TRUE(fake().requests().empty()) << "loading sends nothing";
}

// The object has no HttpClient beside the HClient. The request is then dropped silently, so a
// caller cannot count on its callback running in every case.
TEST(HClientGuard, WithoutAGameServerLinkNothingIsSentAndNoCallbackRuns) {
  hm::Harness harness;
  auto* client = harness.Create("System")->AddComponent<HClient>();
  bool called = false;
  client->DoAskUserDataVisible("id", [&](std::int32_t, const Bytes&) { called = true; });
  harness.Step(2);
  EXPECT_FALSE(called);
}

}  // namespace
}  // namespace DataNetworkTransfer
