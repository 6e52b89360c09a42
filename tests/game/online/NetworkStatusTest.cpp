// HSystem's network status through a scripted CDN: the start-up and on-demand probes, the
// device's reachability, and the A/B groups that ask the game server or draw locally.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/core/Random.h"
#include "engine/core/Time.h"
#include "engine/net/FakeTransport.h"
#include "engine/net/NetSystem.h"
#include "game/framework/build/BuildInfo.h"
#include "game/online/AutoDetectCountry.h"
#include "game/online/FBDecode.h"
#include "game/online/FBEncode.h"
#include "game/online/HttpClient.h"
#include "game/online/NetworkInfos.h"
#include "tests/game/profile/ProfileFixture.h"

namespace VIrizuzu::test {
namespace {

constexpr const char* kStatus = "https://cdn.test/hmstatus.hmobj";

class NetworkStatusTest : public ProfileFixture {
 protected:
  // NetSystem owns the scripted transport. Tests reach it through fake(), whose cast holds because
  // this constructor always puts a FakeTransport in.
  NetworkStatusTest() : net(std::make_unique<hm::FakeTransport>()) {
    infos.CHECKING_ONLINE_INTERNET = "cdn.test/hmstatus.hmobj";
    infos.SERVER_LOGIC_DOMAIN_FINAL = "game.test";
    NetworkInfos::Install(&infos);
    harness.world().AddSystem(&net);
    // The time scale is global, so it is set here against what an earlier test left and again in
    // the destructor for the next one.
    hm::Time::SetTimeScale(1.0f);
  }
  ~NetworkStatusTest() override {
    // The world outlives this net system: its links abandon their requests first.
    for (auto* link : harness.FindAll<DataNetworkTransfer::HttpClient>(true)) link->OnDestroy();
    // The system leaves the world before net is destroyed, and the global pointer to infos is
    // dropped for the same reason.
    harness.world().RemoveSystem(&net);
    NetworkInfos::Install(nullptr);
    hm::Time::SetTimeScale(1.0f);
  }
  hm::FakeTransport& fake() { return static_cast<hm::FakeTransport&>(net.transport()); }
  // Lists the URLs in the order they were sent, from the start of the test. The const_cast only
  // reaches the transport() accessor; nothing is changed through it.
  std::vector<std::string> Urls() const {
    std::vector<std::string> urls;
    for (const auto& r : static_cast<const hm::FakeTransport&>(const_cast<hm::NetSystem&>(net).transport()).requests()) {
      urls.push_back(r.url);
    }
    return urls;
  }

  hm::NetSystem net;
  NetworkInfos infos;
};

// The start-up probe counts a failed fetch as online; the on-demand one as offline.
TEST_F(NetworkStatusTest, ProbeTable) {
  // The two flags are the availability expected after each kind of probe. They differ only where
  // the fetch itself fails.
  struct Case {
    const char* what;
    hm::FakeReply reply;
    bool startUp;
    bool onDemand;
  };
  // In the braced replies the first field is the HTTP status, the second the body, and a true last
  // field marks a time-out. The second row shows that the marker is searched for anywhere in the
  // text, so "not alive at all" counts as alive.
  const std::vector<Case> cases = {
      {"alive", hm::FakeTransport::Text("alive"), true, true},
      {"alive inside a negation", hm::FakeTransport::Text("not alive at all"), true, true},
      {"no marker", hm::FakeTransport::Text("down"), false, false},
      {"HTTP error", {503, {}, {}, 0, false}, true, false},
      {"time-out", {200, {}, {}, 0, true}, true, false},
  };
  for (const Case& c : cases) {
    fake().SetDefaultReply(c.reply);
    // Each row starts from down and waiting; otherwise the on-demand result of the previous row
    // could pass for this row's answer.
    sys().isNetworkAvailable_private = false;
    sys().waitForCheckingInternet = true;
    sys().CheckInternetConnection();
    EXPECT_FALSE(sys().isNetworkAvailable()) << c.what << ": false until the probe ends";
    // 660 frames give the time-out row room to end as well, not just the replies that arrive at
    // once.
    harness.Step(60 * 11);
    EXPECT_FALSE(sys().waitForCheckingInternet) << c.what;
    EXPECT_EQ(sys().isNetworkAvailable(), c.startUp) << c.what;

    // Collecting the answers in a vector also proves that the callback runs exactly once; a single
    // bool would hide a second call.
    std::vector<bool> answers;
    sys().QuickCheckNetworkShell([&](bool ok) { answers.push_back(ok); });
    harness.Step(60 * 11);
    EXPECT_EQ(answers, std::vector<bool>{c.onDemand}) << c.what;
    // The on-demand result replaces the stored one: in the HTTP error row the status goes from
    // true after the start-up probe to false here.
    EXPECT_EQ(sys().isNetworkAvailable(), c.onDemand) << c.what;
  }
  // The first row sends the start-up probe and then the on-demand one, so they are entries 0 and
  // 1. The query is checked only by its beginning because its value varies.
  const std::vector<std::string> urls = Urls();
  ASSERT_GE(urls.size(), 2u);
  EXPECT_TRUE(urls[0].starts_with(std::string(kStatus) + "?t=")) << urls[0];
  EXPECT_EQ(urls[1], kStatus) << "the on-demand probe has no query";
}

TEST_F(NetworkStatusTest, AFailedMarkerReachesTheCallbackBeforeTheFlagDrops) {
  // The flag starts as true so that the old value and the new one differ; from false the order
  // could not be seen.
  sys().isNetworkAvailable_private = true;
  fake().SetDefaultReply(hm::FakeTransport::Text("down"));
  // Left empty if the callback never runs, which then fails the comparison with true.
  std::optional<bool> seen;
  sys().QuickCheckNetworkShell([&](bool) { seen = sys().isNetworkAvailable(); });
  harness.Step(3);
  EXPECT_EQ(seen, true) << "the callback still sees the earlier value";
  EXPECT_FALSE(sys().isNetworkAvailable());
}

TEST_F(NetworkStatusTest, NoReachabilityWinsAndNoContentServerSendsNoProbe) {
  fake().SetDefaultReply(hm::FakeTransport::Text("alive"));
  sys().CheckInternetConnection();
  harness.Step(3);
  EXPECT_TRUE(sys().isNetworkAvailable());
  // Reachability is consulted on each read and does not touch the stored flag, so switching it
  // back restores true without another probe.
  hm::Reachability::SetOverride(hm::NetworkReachability::NotReachable);
  EXPECT_FALSE(sys().isNetworkAvailable()) << "right after a probe stored true";
  hm::Reachability::SetOverride(hm::NetworkReachability::ViaCarrier);
  EXPECT_TRUE(sys().isNetworkAvailable());
  EXPECT_EQ(sys().getNetworkStatus(), "");

  // A start-up probe with nowhere to go fails like one that errs: usable, nothing sent; the
  // on-demand probe says no to its caller but leaves the status alone, so a later download with
  // its own host (the briefing's scene download reads it) is not told "no network".
  const std::size_t sent = Urls().size();
  // The installed settings are read through their pointer, so clearing the field here takes effect
  // on the next probe.
  infos.CHECKING_ONLINE_INTERNET.clear();
  sys().isNetworkAvailable_private = false;
  sys().waitForCheckingInternet = true;
  sys().CheckInternetConnection();
  // No frame is stepped in between: with no address the start-up probe ends inside the call
  // itself.
  EXPECT_TRUE(sys().isNetworkAvailable()) << "counted as a failed start-up probe";
  EXPECT_FALSE(sys().waitForCheckingInternet);
  // The callback also runs before QuickCheckNetworkShell returns, so the answer can be compared at
  // once.
  std::vector<bool> answers;
  sys().QuickCheckNetworkShell([&](bool ok) { answers.push_back(ok); });
  EXPECT_EQ(answers, std::vector<bool>{false});
  EXPECT_TRUE(sys().isNetworkAvailable()) << "a check that could not be sent marks nothing down";
  EXPECT_EQ(Urls().size(), sent) << "nothing asked";
  // The same check from the other side: a stored false must stay false, which shows that the
  // status is left alone and not set to true.
  sys().isNetworkAvailable_private = false;
  sys().QuickCheckNetworkShell([&](bool ok) { answers.push_back(ok); });
  EXPECT_FALSE(sys().isNetworkAvailable()) << "nor up";
  sys().isNetworkAvailable_private = true;

  // An unreachable device at start-up: nothing sent, the stored flag set, the read still false.
  hm::Reachability::SetOverride(hm::NetworkReachability::NotReachable);
  // The address is back, so only the unreachable device can keep this probe from being sent.
  infos.CHECKING_ONLINE_INTERNET = "cdn.test/hmstatus.hmobj";
  sys().CheckInternetConnection();
  EXPECT_EQ(Urls().size(), sent);
  EXPECT_FALSE(sys().isNetworkAvailable());
  hm::Reachability::SetOverride(hm::NetworkReachability::ViaCarrier);
  EXPECT_TRUE(sys().isNetworkAvailable()) << "reachability came back";
}

TEST(NetworkInfosTest, EndpointsFromTheSettings) {
  const BuildInfo build = BuildInfo::FromSettings(
      R"({"cdnHost":"https://cdn.test/","gameServerHost":"game.test","countryHost":"geo.test","storePage":"market://x",)"
      R"("worldOpsDevHost":"https://wo-dev.test/","worldOpsLiveHost":"wo.test"})",
      "");
  const NetworkInfos n = NetworkInfos::From(build);
  EXPECT_EQ(n.CdnServer(), "cdn.test/PH/live/Android/");
  EXPECT_EQ(n.CHECKING_ONLINE_INTERNET, "cdn.test/hmstatus.hmobj");
  EXPECT_EQ(n.StatusObjectUrl(), kStatus);
  EXPECT_EQ(n.SERVER_LOGIC_PORT_FINAL, "8001");
  EXPECT_EQ(n.SERVER_MAIL_DOMAIN_FINAL, "game.test") << "the game server's host serves the mail";
  EXPECT_EQ(n.SERVER_MAIL_PORT_FINAL, "8002");
  EXPECT_EQ(n.COUNTRY_CODE_URL, "https://geo.test/json");
  EXPECT_EQ(n.STORE_URL, "market://x");

  NetworkInfos blank = n;
  // A path of only spaces counts as missing, and the built-in default path takes its place.
  blank.buildCdnServer = "   ";
  EXPECT_EQ(blank.CdnServer(), "cdn.test/HM2018/StaticCDN/");
  // Only "live" selects the live host; every other flavor goes to the dev host. An empty flavor
  // shares port 8086 with alpha.
  for (const auto& [flavor, port] : std::vector<std::pair<std::string, std::string>>{
           {"live", "8003"}, {"beta", "8087"}, {"uat", "8088"}, {"alpha", "8086"}, {"", "8086"}}) {
    blank.buildFlavor = flavor;
    EXPECT_EQ(blank.WorldQuestServerPort(), port) << flavor;
    EXPECT_EQ(blank.WorldQuestServerUrl(), flavor == "live" ? "wo.test" : "wo-dev.test") << flavor;
  }

  const NetworkInfos none = NetworkInfos::From(BuildInfo::FromSettings("{}", ""));
  EXPECT_TRUE(none.StatusObjectUrl().empty());
  EXPECT_TRUE(none.SERVER_LOGIC_DOMAIN_FINAL.empty());
  EXPECT_TRUE(none.COUNTRY_CODE_URL.empty());
}

TEST(AutoDetectCountryTest, OnlyTwoAsciiLettersAreACode) {
  EXPECT_EQ(AutoDetectCountry::CodeOfReply(R"(  {"countryCode":"FR"}  )"), "FR");
  // These replies fail for different reasons: three letters, a digit, a number in place of text,
  // another key, no JSON, an array in place of an object, and a two-character code whose first
  // letter is not ASCII.
  for (const char* reply : {R"({"countryCode":"FRA"})", R"({"countryCode":"F1"})", R"({"countryCode":7})",
                            R"({"country":"FR"})", "not json", "[1]", R"({"countryCode":"\u00c9S"})"}) {
    EXPECT_FALSE(AutoDetectCountry::CodeOfReply(reply)) << reply;
  }
}

TEST_F(NetworkStatusTest, TheCountryLookUpStoresTheCodeAndResetsTheLanguageOnlyDuringStartUp) {
  infos.COUNTRY_CODE_URL = "https://geo.test/json";
  fake().SetReply("https://geo.test/json", hm::FakeTransport::Text(R"({"countryCode":"FR"})"));
  sys().isLoadedCountry = true;
  sys().userData.countryCode.clear();
  auto* detect = harness.Create("Country")->AddComponent<AutoDetectCountry>();
  detect->StartGetCountryCode();
  harness.Step(3);
  EXPECT_TRUE(detect->completedGetCountryCode);
  EXPECT_EQ(sys().countryAutoDetect, "FR");
  EXPECT_TRUE(sys().isAutoCountry);
  EXPECT_EQ(sys().userData.countryCode, "FR");

  // Both stores are emptied so that the second look-up shows which of them it fills.
  sys().countryAutoDetect.clear();
  sys().userData.countryCode.clear();
  // With the current and the next state on the map, start-up is over. The detected code is still
  // stored, but the profile's country stays as it is.
  sys()._gamecurstate = GameState::GAME_STATE_MAP;
  sys().gameNextState = GameState::GAME_STATE_MAP;
  detect->StartGetCountryCode();
  harness.Step(3);
  EXPECT_EQ(sys().countryAutoDetect, "FR") << "stored";
  EXPECT_EQ(sys().userData.countryCode, "") << "no language reset on the world map";
}

// ---- A/B groups ----

class ABTest : public NetworkStatusTest {
 protected:
  // The seed makes the local draws repeatable. The base constructor has already installed the
  // settings and the net system when the link is created.
  ABTest() {
    link = harness.Create("Link")->AddComponent<DataNetworkTransfer::HttpClient>();
    link->hashKey = 5;
    hm::Random::Engine().InitState(11);
  }
  // Sets the stored flag directly instead of probing, so no probe shows up among the recorded
  // requests. Tests that leave this call out start offline.
  void Online() {
    sys().isNetworkAvailable_private = true;
  }
  // The request's missing-test list of the last command 105.
  std::string LastAsked() {
    // The encoded fields begin after the first 8 bytes of the body, and key 4 holds the list.
    // "(none)" tells "nothing was sent" from an empty list. The last request must be command 105,
    // as the command itself is not checked.
    const auto& sent = fake().requests();
    if (sent.empty()) return "(none)";
    const auto& body = sent.back().body;
    FBDecode d;
    d.decode(std::span(body).subspan(8));
    return d.getString(4, "");
  }
  // Builds a reply body in the form the link decodes. Answers start at key 2, so key 2 belongs to
  // the first test in the asked list, key 3 to the second.
  static std::vector<std::uint8_t> Reply(std::initializer_list<std::pair<int, const char*>> groups) {
    FBEncode e;
    for (const auto& [key, text] : groups) e.addString(key, text);
    return e.toByteArray();
  }
  DataNetworkTransfer::HttpClient* link = nullptr;
  ABTestingManager ab;
};

TEST_F(ABTest, AFirstOnlineStartAsksForEveryMissingGroupAndStoresTheAnswer) {
  Online();
  // The second answer arrives in quotes and still counts as B.
  fake().SetDefaultReply({200, Reply({{2, "A"}, {3, "\"B\""}, {4, "A"}}), {}, 0, false});
  ab.newUserVersion = 7;
  ab.Init(false);
  // The request is recorded during Init, while the reply is only handled by the frames stepped
  // below.
  EXPECT_EQ(LastAsked(), "0;1;2;");
  harness.Step(2);
  EXPECT_EQ(ab.GetContentData(), "A;B;A;");
  EXPECT_EQ(prefs.GetString("ABTestingTypes"), "A;B;A;");
  EXPECT_FALSE(prefs.HasKey("ABTypeLocal"));

  ABTestingManager older;
  older.newUserVersion = 6;
  older.PreInitArray();
  // Removes the groups stored by the first manager; with them in place nothing would be missing
  // and nothing asked.
  prefs.DeleteKey("ABTestingTypes");
  older.LoadABType(false);
  EXPECT_EQ(LastAsked(), "0;1;") << "below version 7 the third test is B without asking";
  EXPECT_EQ(older.allTestingAB[2], ABTestingType::B);
}

TEST_F(ABTest, AStoredGapIsAskedAloneAndABadAnswerIsDrawn) {
  Online();
  // The empty middle part is the gap: tests 0 and 2 are known, so the list is just "1;".
  prefs.SetString("ABTestingTypes", "A;;B;");
  fake().SetDefaultReply({200, Reply({{2, "B"}}), {}, 0, false});
  ab.newUserVersion = 9;
  ab.Init(false);
  EXPECT_EQ(LastAsked(), "1;");
  harness.Step(2);
  EXPECT_EQ(ab.GetContentData(), "A;B;B;") << "key 2 answers the first listed test";

  // The gap is put back because the answer above has filled it. "maybe" is neither A nor B, so the
  // group falls to a draw.
  prefs.SetString("ABTestingTypes", "A;;B;");
  fake().SetDefaultReply({200, Reply({{2, "maybe"}}), {}, 0, false});
  ABTestingManager other;
  other.newUserVersion = 9;
  other.Init(false);
  harness.Step(2);
  EXPECT_NE(other.allTestingAB[1], ABTestingType::NONE) << "drawn 50/50";

  fake().SetDefaultReply({500, {}, {}, 0, false});
  prefs.DeleteKey("ABTestingTypes");
  ABTestingManager failed;
  failed.newUserVersion = 9;
  failed.Init(false);
  harness.Step(2);
  for (ABTestingType t : failed.allTestingAB) EXPECT_NE(t, ABTestingType::NONE) << "a failed ask draws locally";
}

TEST_F(ABTest, AForcedOfflineStartDrawsAndKeepsTheOfflineCopyUntilOnline) {
  ab.newUserVersion = 8;
  // Counted before Init, so the comparison covers only what the forced offline start sends.
  const std::size_t sent = fake().requests().size();
  ab.Init(true);
  EXPECT_EQ(fake().requests().size(), sent) << "no command 105";
  const std::string groups = ab.GetContentData();
  EXPECT_EQ(groups.find("NONE"), std::string::npos) << groups;
  EXPECT_EQ(prefs.GetString("ABTestingTypes"), groups);
  EXPECT_EQ(prefs.GetString("ABTypeLocal"), groups);
  Online();
  ABTestingManager later;
  later.newUserVersion = 8;
  // The three drawn groups are complete in ABTestingTypes, so nothing is missing to ask about.
  // Being online still removes ABTypeLocal, while the groups stay as drawn.
  later.Init(false);
  EXPECT_EQ(later.GetContentData(), groups) << "read back, nothing asked";
  EXPECT_FALSE(prefs.HasKey("ABTypeLocal")) << "the network deletes the offline copy";
}

TEST(ABTestingManagerText, ContentTextDrawsAndRawData) {
  ABTestingManager ab;
  ab.PreInitArray();
  // Unset groups are written as the word NONE, whereas a gap in stored text is an empty part.
  EXPECT_EQ(ab.GetContentData(), "NONE;NONE;NONE;");
  ab.allTestingAB = {ABTestingType::A, ABTestingType::B, ABTestingType::B};
  EXPECT_EQ(ab.GetContentData(), "A;B;B;");
  EXPECT_EQ(ab.GetPromotePackABType(), "A");
  EXPECT_EQ(ABTestingManager::GetTypeFromString("\"B\""), ABTestingType::B);
  EXPECT_EQ(ABTestingManager::GetTypeFromString(""), ABTestingType::NONE);
  EXPECT_EQ(ABTestingManager::GetTypeFromString("C"), ABTestingType::NONE);
  int a = 0;
  hm::Random::Engine().InitState(3);
  // Counts how often A comes up. At 10 percent about 100 of 1000 draws are expected, and the wide
  // bounds of 50 and 160 still rule out an even split or swapped shares.
  for (int i = 0; i < 1000; ++i) a += ABTestingManager::GetTypeRandom(ABTestingRandomType::TYPE_10_90) == ABTestingType::A;
  EXPECT_GT(a, 50);
  EXPECT_LT(a, 160);

  hm::MemoryPrefsStore prefs;
  // This test has no fixture, so it swaps in its own store and must restore the previous one at
  // the end, before the local store is destroyed.
  hm::PrefsStore* previous = hm::Prefs::SetCurrent(&prefs);
  ABTestingManager raw;
  raw.newUserVersion = 6;
  // The first three parts all read as A, and version 6 then turns the third into B, giving A;A;B;.
  raw.LoadFromRawData("\"A\";\"A\";A;B;B;B;");
  EXPECT_EQ(raw.GetContentData(), "A;A;B;") << "the third test is B below version 7; parts past three are ignored";
  EXPECT_EQ(prefs.GetString("ABTestingTypes"), "A;A;B;");
  // Seven stored parts at version 9: the first three are kept unchanged, since the rule for the
  // third test applies only below 7.
  prefs.SetString("ABTestingTypes", "B;A;A;B;A;B;A;");
  ABTestingManager many;
  many.newUserVersion = 9;
  many.Init(true);
  EXPECT_EQ(many.GetContentData(), "B;A;A;");
  hm::Prefs::SetCurrent(previous);
}

}  // namespace
}  // namespace VIrizuzu::test
