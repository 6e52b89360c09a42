// Gift codes: the request and its reply through a scripted transport (the code kept with its one
// request, paid once, recorded), replies that grant nothing, the lock in UTC seconds and across a
// restart, and the developer commands behind the developer flag.
#include <gtest/gtest.h>

#include "engine/assets/Template.h"
#include "engine/core/Clock.h"
#include "engine/net/FakeTransport.h"
#include "engine/net/NetSystem.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Label.h"
#include "game/events/GiftCodeEvent.h"
#include "game/online/FBEncode.h"
#include "game/online/HttpClient.h"
#include "game/online/NetworkInfos.h"
#include "game/startup/ShellComponents.h"
#include "support/SourceContent.h"
#include "tests/game/profile/ProfileFixture.h"

namespace VIrizuzu::test {
namespace {

using Bytes = std::vector<std::uint8_t>;

// Builds the server's record. Key 0 says whether the code is valid, 13 is the kind of reward, 14
// the amount or the skin number, and 15 the gun, which is left out when gun is null.
Bytes Reply(std::initializer_list<std::pair<int, int>> ints, const char* gun = nullptr) {
  FBEncode record;
  for (const auto& [key, value] : ints) record.addInt(key, value);
  if (gun) record.addString(15, gun);
  return record.toByteArray();
}

// A click on the box goes through the link to the net system and its scripted transport, and the
// reply comes back while the harness steps. A test therefore sets the answer, enters a code,
// steps, and then looks at the profile.
class GiftCodeTest : public ProfileFixture {
 protected:
  GiftCodeTest() : net(std::make_unique<hm::FakeTransport>()) {
    // The component types are registered before the template is instantiated, and the server name,
    // the net system and the link are in place before the box is shown.
    RegisterShellComponents();
    GiftCodeEvent::Register();
    infos.SERVER_LOGIC_DOMAIN_FINAL = "game.test";
    NetworkInfos::Install(&infos);
    harness.world().AddSystem(&net);
    link = harness.Create("Link")->AddComponent<DataNetworkTransfer::HttpClient>();
    link->hashKey = 1;
    box = hm::Template::Load(GiftCodeEvent::kTemplate)->Instantiate(harness.world())->GetComponent<GiftCodeEvent>();
    box->ShowMe();
    AllowSaving();
    // A fixed UTC time, so that the lock tests can compare the stamp with an exact number.
    clock.SetUnixSeconds(1'900'000'000);
  }
  ~GiftCodeTest() override {
    // The link abandons its requests as it goes, while the net system still stands.
    harness.world().Destroy(link->sceneObject());
    // The step lets the destruction take effect before the net system is removed. The world and
    // NetworkInfos hold pointers to members of this fixture, so both are released here, ahead of
    // the members.
    harness.Step(1);
    harness.world().RemoveSystem(&net);
    NetworkInfos::Install(nullptr);
  }
  hm::FakeTransport& fake() { return static_cast<hm::FakeTransport&>(net.transport()); }
  // The reply stays in force for later requests to this address until it is set again, which lets
  // one call serve five codes.
  void Answer(Bytes body) { fake().SetReply("https://game.test:8001", {200, std::move(body), {}, 1, false}); }
  void Type(const std::string& code) { box->inCode->SetValue(code); }
  void Enter(const std::string& code) {
    Type(code);
    box->BtnOKClick();
  }
  // The cast is there because fake() is not const; nothing is changed through it. The count covers
  // the whole test, not the time since the last look.
  std::size_t Sent() const { return const_cast<GiftCodeTest*>(this)->fake().requests().size(); }

  hm::test::SourceContent content;
  hm::NetSystem net;
  NetworkInfos infos;
  DataNetworkTransfer::HttpClient* link = nullptr;
  GiftCodeEvent* box = nullptr;
  // Declared before useClock, which refers to it: members are destroyed in reverse order, so the
  // scope ends before its clock does.
  hm::ManualClock clock{hm::kUnixEpochTicks, 0};
  hm::ScopedClock useClock{clock};
};

TEST_F(GiftCodeTest, AValidCodePaysOnceAndRecordsTheCodeItWasSentFor) {
  Answer(Reply({{0, 1}, {13, 1}, {14, 50}}));
  const int gold = sys().payMoney();
  Enter("GOLD50");
  ASSERT_EQ(Sent(), 1u);
  EXPECT_EQ(fake().requests()[0].url, "https://game.test:8001");
  // Changes the field after the request has left. If the reply were booked under the field's
  // present text, the wrong code would be recorded as used.
  Type("SOMETHINGELSE");  // typed while the reply is on its way
  box->BtnOKClick();
  EXPECT_EQ(Sent(), 1u) << "one request at a time";
  harness.Step(10);
  EXPECT_EQ(sys().payMoney(), gold + 50);
  EXPECT_TRUE(sys().CheckUsedGiftCode("GOLD50"));
  EXPECT_FALSE(sys().CheckUsedGiftCode("SOMETHINGELSE"));
  harness.Step(10);
  EXPECT_EQ(sys().payMoney(), gold + 50) << "paid once";

  // Of these three entries only OTHER goes out, which makes 1 + 1 = 2 requests in all.
  Enter("GOLD50");
  Enter("OTHER");
  Enter("GOLD50");  // redeemed: no request
  harness.Step(10);
  EXPECT_EQ(Sent(), 2u);
}

TEST_F(GiftCodeTest, EmptyAndRepeatedInputWarnAndSendNothing) {
  Enter("");
  EXPECT_TRUE(box->noticeWarning->sceneObject()->activeSelf());
  const std::string empty = box->noticeWarning->text();
  // rfind with position 0 can match only at the start, so this checks the "* " prefix.
  EXPECT_EQ(empty.rfind("* ", 0), 0u);
  Answer(Reply({{0, 0}}));
  Enter("NOPE");
  harness.Step(10);
  // A code already refused is answered by the box itself, so the count of requests stays at 1.
  Enter("NOPE");
  EXPECT_NE(box->noticeWarning->text(), empty) << "the repeat has its own warning";
  EXPECT_EQ(Sent(), 1u);
  EXPECT_EQ(sys().enterGiftCodeFailed, 0) << "an invalid code is not a counted failure";
}

// Several of these replies set the valid flag and still name nothing that can be granted. The flag
// alone must neither pay nor mark the code as used.
TEST_F(GiftCodeTest, RepliesThatGrantNothingPayNothing) {
  const int gold = sys().payMoney(), cash = sys().gameMoney();
  const std::vector<std::pair<const char*, Bytes>> replies = {
      {"missing keys", Reply({})},
      {"valid without kind or amount", Reply({{0, 1}})},
      {"not a record", Bytes{0xff, 0x13, 0x00, 0x42}},
      {"unknown kind", Reply({{0, 1}, {13, 9}, {14, 5}})},
      {"a skin the gun lacks", Reply({{0, 1}, {13, 4}, {14, 99}}, "Magnum")},
      {"an unknown gun", Reply({{0, 1}, {13, 4}, {14, 1}}, "NoSuchGun")},
  };
  int i = 0;
  for (const auto& [what, body] : replies) {
    Answer(body);
    // A new code each round, since a repeated one would be turned away without a request and its
    // reply would go untested.
    Enter("CODE" + std::to_string(i++));
    harness.Step(10);
    EXPECT_EQ(sys().payMoney(), gold) << what;
    EXPECT_EQ(sys().gameMoney(), cash) << what;
    // A code left pending would block the next round, because one request is allowed at a time.
    EXPECT_FALSE(box->pendingCode) << what;
  }
  EXPECT_TRUE(sys().userData.usedGiftCode.empty());
}

TEST_F(GiftCodeTest, FiveEmptyGrantsLockTheBoxForHalfAnHourInUtcSeconds) {
  // Valid, but with an amount of 0. This is what counts as a failure, unlike a code the server
  // calls invalid.
  Answer(Reply({{0, 1}, {13, 1}, {14, 0}}));
  for (int i = 0; i < 5; ++i) {
    Enter("ZERO" + std::to_string(i));
    harness.Step(10);
  }
  EXPECT_EQ(sys().enterGiftCodeFailed, 5);
  EXPECT_EQ(GiftCodeEvent::LockStamp(), 1'900'000'000);
  Enter("ANOTHER");
  EXPECT_EQ(Sent(), 5u) << "locked: nothing sent";

  // Minutes left by the stamp; a stamp missing (an older save) or in the future starts now.
  struct Case {
    std::int64_t stamp, now;
    // Empty means not locked, while 0 means locked with less than a minute to go.
    std::optional<std::int32_t> minutes;
  };
  // The lock lasts 1800 seconds and minutes are rounded down. From 1000 to 1600 ten minutes have
  // passed and 20 are left; after 1799 seconds the answer is 0 and still locked; at 2800 it is
  // over. That case stands last because the counter check after the loop depends on it.
  const Case cases[] = {{1000, 1600, 20}, {1000, 1000 + 1799, 0}, {0, 5000, 30}, {9000, 5000, 30}, {1000, 2800, {}}};
  for (const Case& c : cases) {
    // Set again for each case, as the counter is what makes the lock apply.
    sys().enterGiftCodeFailed = 5;
    GiftCodeEvent::SetLockStamp(c.stamp);
    EXPECT_EQ(GiftCodeEvent::LockMinutesLeft(sys(), c.now), c.minutes) << c.stamp << " at " << c.now;
  }
  EXPECT_EQ(sys().enterGiftCodeFailed, 0) << "the lock is over: the counter restarts";
}

TEST_F(GiftCodeTest, ARestartKeepsTheLock) {
  Answer(Reply({{0, 1}, {13, 2}, {14, 0}}));
  // One short of the limit, so a single empty grant closes the box.
  sys().enterGiftCodeFailed = 4;
  Enter("LAST");
  harness.Step(10);
  ASSERT_EQ(sys().enterGiftCodeFailed, 5);
  sys().SaveGame();
  // A new run: its real-time clock starts at 0 again, the stored stamp is UTC seconds.
  sys().realTimeLockGiftCode = 0;
  clock.SetUnixSeconds(1'900'000'000 + 600);
  // 600 of the 1800 seconds have passed, which leaves 20 minutes although the real-time value was
  // put back to 0.
  EXPECT_EQ(GiftCodeEvent::LockMinutesLeft(sys(), hm::Clock::UnixSeconds()), 20);
}

TEST_F(GiftCodeTest, DeveloperCommandsAnswerOnlyWithTheDeveloperFlag) {
  Answer(Reply({{0, 0}}));
  Enter("skin p90 3");
  harness.Step(10);
  EXPECT_EQ(Sent(), 1u) << "without the flag it is a code like any other";
  EXPECT_FALSE(sys().userData.gunSkinData.contains("P90"));

  sys().isUseCheat = true;
  // The spaces around the command and the case of its letters do not matter, and the skin is filed
  // under the gun's own spelling, P90.
  Enter("  Skin P90 4 ");
  EXPECT_EQ(Sent(), 1u);
  ASSERT_TRUE(sys().userData.gunSkinData.contains("P90"));
  EXPECT_EQ(sys().userData.gunSkinData.find("P90")->PartInfo[1], 4);
  Enter("skin p90 many");  // not a number: sent as a code
  EXPECT_EQ(Sent(), 2u);
}

TEST_F(GiftCodeTest, WithoutAGameServerNothingIsSentAndTheWaitEnds) {
  // NetworkInfos was installed by pointer, so clearing the name here takes effect without
  // installing it again.
  infos.SERVER_LOGIC_DOMAIN_FINAL.clear();
  Enter("GOLD50");
  EXPECT_EQ(Sent(), 0u);
  EXPECT_FALSE(box->pendingCode);
  // -1 means that no wait is running; left counting, the box would go on waiting for a reply to a
  // request that was not made.
  EXPECT_EQ(box->giftcodeTimeOut, -1.0f);
}

}  // namespace
}  // namespace VIrizuzu::test
