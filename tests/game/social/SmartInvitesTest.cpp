// Invitee counts from a scripted game server and offer-wall gold, on and off the world map.
#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

#include "engine/net/FakeTransport.h"
#include "engine/net/NetSystem.h"
#include "game/online/FBEncode.h"
#include "game/online/HttpClient.h"
#include "game/online/NetworkInfos.h"
#include "game/social/SmartInvites.h"
#include "game/shell/screens/HMessageBox.h"
#include "support/LogCapture.h"
#include "tests/game/profile/ProfileFixture.h"
#include "tests/game/shell/ScreenFixture.h"

namespace VIrizuzu::test {
namespace {

using Bytes = std::vector<std::uint8_t>;
// Joins the domain and port the fixture's constructor sets in infos; change them together, since
// the scripted reply is filed under this address.
constexpr const char* kServer = "https://game.test:9001";

// A key is written just when its argument is given, so a missing key and a key holding 0 stay
// different replies: Reply(std::nullopt, 3) carries the invitee count with no success key at all.
Bytes Reply(std::optional<std::int32_t> success, std::optional<std::int32_t> added) {
  FBEncode r;
  if (success) r.addInt(SmartInvites::kKeySuccess, *success);
  if (added) r.addInt(SmartInvites::kKeyNewInvitees, *added);
  return r.toByteArray();
}

class SmartInvitesTest : public ProfileFixture {
 protected:
  SmartInvitesTest() : net(std::make_unique<hm::FakeTransport>()) {
    infos.SERVER_LOGIC_DOMAIN_FINAL = "game.test";
    infos.SERVER_LOGIC_PORT_FINAL = "9001";
    NetworkInfos::Install(&infos);
    harness.world().AddSystem(&net);
    AddScreenManager(harness);
    sys().CheckInternetConnection();
    sys().httpClient->hashKey = 77;
    sys().had_init_system = true;
    AllowSaving();
    token_ = sys().NewFriendNotifications.Subscribe([this] { ++announced; });
  }
  // The world, the event and NetworkInfos hold pointers to members of this fixture, while the
  // harness belongs to the base and outlives them. They are released here, before net and infos
  // are destroyed.
  ~SmartInvitesTest() override {
    sys().NewFriendNotifications.Unsubscribe(token_);
    for (auto* link : harness.FindAll<DataNetworkTransfer::HttpClient>(true)) link->OnDestroy();
    harness.world().RemoveSystem(&net);
    NetworkInfos::Install(nullptr);
  }
  // The cast is unchecked; it holds because the constructor hands net a FakeTransport.
  hm::FakeTransport& fake() { return static_cast<hm::FakeTransport&>(net.transport()); }

  hm::NetSystem net;
  NetworkInfos infos;
  int announced = 0;
  hm::EventToken token_;
};

TEST_F(SmartInvitesTest, OnlyASuccessfulReplyWithNewInviteesAddsThemAnnouncedAndSaved) {
  struct Case {
    std::int32_t code;
    Bytes reply;
    std::int32_t added;
  };
  // The first row meets every condition. The others each break one: the code, the success flag,
  // the count, a missing key for either, and bytes that Reply did not build.
  const std::vector<Case> cases{{1, Reply(1, 3), 3}, {0, Reply(1, 3), 0},          {1, Reply(0, 3), 0},
                                {1, Reply(1, 0), 0}, {1, Reply(std::nullopt, 3), 0}, {1, Reply(1, std::nullopt), 0},
                                {1, Bytes{0xff, 0x01}, 0}};
  for (const Case& c : cases) {
    // Both counters start afresh for each row, so the first row must end at 2 + 3 = 5 and the rest
    // at 2.
    sys().userData.numOfOtherFriend = 2;
    announced = 0;
    SmartInvites::ApplyAskReply(sys(), c.code, c.reply);
    EXPECT_EQ(sys().userData.numOfOtherFriend, 2 + c.added);
    EXPECT_EQ(announced, c.added > 0 ? 1 : 0);
  }
  // The last row left 2 in memory, so reading back 5 shows that the first row saved and that no
  // refused reply saved over it.
  ASSERT_TRUE(sys().LoadGameLocal());
  EXPECT_EQ(sys().userData.numOfOtherFriend, 5) << "the last gain was saved";
}

TEST_F(SmartInvitesTest, TheAskReachesTheServerOnlyWithAnId) {
  fake().SetReply(kServer, {200, Reply(1, 2), {}, 0, false});
  hm::test::LogCapture log;
  SmartInvites::AskSmartInviteUser(sys(), "");
  EXPECT_TRUE(fake().requests().empty());
  EXPECT_TRUE(log.Contains("no social id"));
  SmartInvites::AskSmartInviteUser(sys(), "friend-7");
  // The request is answered as the world steps, so the counts are read after a few frames.
  harness.Step(3);
  EXPECT_EQ(fake().requests().size(), 1u);
  EXPECT_EQ(sys().userData.numOfOtherFriend, 2);
}

TEST_F(SmartInvitesTest, OfferWallGoldIsCreditedAtOnceOffTheMapAndOnlyAfterOKOnIt) {
  const std::int32_t before = sys().userData.payMoney;
  sys()._gamecurstate = GameState::GAME_STATE_ACTION_PHRASE;  // in a battle
  // An amount of 0 leaves the gold alone.
  SmartInvites::ApplyResponseGoldFromOfferWall(sys(), "wall", 0);
  EXPECT_EQ(sys().userData.payMoney, before);
  SmartInvites::ApplyResponseGoldFromOfferWall(sys(), "wall", 40);
  EXPECT_EQ(sys().userData.payMoney, before + 40);

  // The 40 from the battle is already credited, so the box's 25 brings the total gain to 65.
  sys()._gamecurstate = GameState::GAME_STATE_MAP;
  SmartInvites::ApplyResponseGoldFromOfferWall(sys(), "wall", 25);
  HMessageBox& box = *HMessageBox::instance();
  ASSERT_TRUE(box.isMessageBoxShowing);
  EXPECT_EQ(sys().userData.payMoney, before + 40) << "nothing before OK";
  box.OnBtnOK();
  EXPECT_EQ(sys().userData.payMoney, before + 65);
  EXPECT_FALSE(box.isMessageBoxShowing);
}

}  // namespace
}  // namespace VIrizuzu::test
