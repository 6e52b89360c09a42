// The friend screen: invite markers and their claims, the wait for the friend lists, the boards and
// the invitation marks on their cells; the logged-out social service, its fan page, share form and
// log-in reminder, and the screenshot for the share form.
#include <gtest/gtest.h>

#include <memory>
#include <optional>
#include <string>
#include <utility>
#include <vector>

#include "engine/assets/Template.h"
#include "engine/core/Clock.h"
#include "engine/core/Component.h"
#include "engine/core/Harness.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/device/UrlOpener.h"
#include "engine/net/WebRequest.h"
#include "engine/render/Texture.h"
#include "engine/ui/Button.h"
#include "engine/ui/Label.h"
#include "engine/ui/Panel.h"
#include "engine/ui/ProgressBar.h"
#include "game/framework/util/HUtilShare.h"
#include "game/social/FriendBoards.h"
#include "game/social/GuiFriendEvent.h"
#include "game/social/RemindLoginSocial.h"
#include "game/online/SocialManager.h"
#include "game/startup/ShellComponents.h"
#include "game/shell/screens/HMessageBox.h"
#include "support/LogCapture.h"
#include "support/SourceContent.h"
#include "tests/game/profile/ProfileFixture.h"
#include "tests/game/shell/ScreenFixture.h"

namespace VIrizuzu::test {
namespace {

using Taken = std::array<std::int32_t, GuiFriendEvent::kMarkers>;

// MarkersFor finds the lowest unclaimed marker and reports it as claimable only when the friend
// count reaches it; otherwise claimable is -1. The reward belongs to that unclaimed marker whether
// or not it is reached: with 12 friends and two claims it reads 30 although the third marker needs
// 15.
TEST(FriendMarkersTest, ProgressClaimableMarkerAndRewardFollowTheFriendsAndTheClaims) {
  struct Case {
    // Both friends and progress are head counts, but progress is capped at 20. claimable is a
    // zero-based marker index with -1 for none, and reward is the amount the next claim would pay.
    // With everything claimed, reward stays at the last marker's 40 and anyLeft turns false.
    std::int32_t friends;
    Taken taken;
    std::int32_t progress, claimable, reward;
    bool anyLeft;
  };
  const std::vector<Case> cases{
      {12, {0, 0, 0, 0}, 12, 0, 10, true},   // the first marker first
      {12, {1, 0, 0, 0}, 12, 1, 20, true},   // then the second
      {12, {1, 1, 0, 0}, 12, -1, 30, true},  // the third needs 15
      {25, {0, 0, 0, 0}, 20, 0, 10, true},   // progress stops at the last marker
      {25, {1, 1, 1, 1}, 20, -1, 40, false},
      {2, {0, 0, 0, 0}, 2, -1, 10, true},
      {20, {0, 1, 0, 1}, 20, 0, 10, true},   // an earlier unclaimed marker comes before a later one
  };
  for (const Case& c : cases) {
    const auto m = GuiFriendEvent::MarkersFor(c.friends, c.taken);
    EXPECT_EQ(m.progress, c.progress) << c.friends;
    EXPECT_EQ(m.total, 20);
    EXPECT_EQ(m.claimable, c.claimable) << c.friends;
    EXPECT_EQ(m.rewardAmount, c.reward) << c.friends;
    EXPECT_EQ(m.anyLeft, c.anyLeft);
    // A marker is hidden by its claim alone. One that is out of reach stays shown, as the case
    // with 2 friends demands.
    for (std::size_t i = 0; i < GuiFriendEvent::kMarkers; ++i) EXPECT_EQ(m.shown[i], c.taken[i] != 1);
  }
  // 12 friends out of the last marker's 20 fill 0.6 of the bar. The empty braces give an all-zero
  // claims array, so nothing counts as claimed.
  EXPECT_FLOAT_EQ(GuiFriendEvent::MarkersFor(12, {}).slider, 0.6f);
}

TEST(FriendCellTest, UniqueIdsFromAvatarAddressesAndInvitationMarks) {
  // The id is the run of digits that opens the last part of the address, so 12345abcdef yields
  // 12345. A part that opens with a letter yields an empty id, while a slash inside the query or
  // no slash at all yields "unknown". Callers therefore have two different values that both mean
  // no usable id.
  EXPECT_EQ(FriendItem::UniqueIdFromAvatarUrl("https://pics.test/u/12345abcdef?size=50"), "12345");
  EXPECT_EQ(FriendItem::UniqueIdFromAvatarUrl("https://pics.test/u/abcdef"), "");
  EXPECT_EQ(FriendItem::UniqueIdFromAvatarUrl("https://pics.test/u/abc?x=/123456789"), "unknown");
  EXPECT_EQ(FriendItem::UniqueIdFromAvatarUrl("no-slash"), "unknown");

  std::vector<std::string> invite;
  // The last argument is the state before the click: 0 adds the id and 1 removes it. Adding 7
  // twice keeps one entry, and removing 9, which was never added, leaves the list as it was.
  FriendItem::HandleAddOrRemoveId(invite, "7", 0);
  FriendItem::HandleAddOrRemoveId(invite, "7", 0);
  FriendItem::HandleAddOrRemoveId(invite, "8", 0);
  EXPECT_EQ(invite, (std::vector<std::string>{"7", "8"})) << "added once";
  FriendItem::HandleAddOrRemoveId(invite, "7", 1);
  FriendItem::HandleAddOrRemoveId(invite, "9", 1);
  EXPECT_EQ(invite, (std::vector<std::string>{"8"}));
}

// Opens the friend screen over a fresh profile. Open may return null, so the tests that use the
// screen assert it first.
class FriendScreenTest : public ProfileFixture {
 protected:
  FriendScreenTest() {
    RegisterShellComponents();
    gui = AddScreenManager(harness);
    AllowSaving();
    // The friend list is an optional part of the user data. It has to be given a value here
    // because the tests reach through it without checking.
    sys().userData.friendlist.emplace();
    screen = GuiFriendEvent::Open(*gui);
  }
  // The instance is tested first because no message box need exist yet; the short circuit then
  // gives false instead of reading through null.
  bool BoxShowing() { return HMessageBox::instance() && HMessageBox::instance()->isMessageBoxShowing; }

  // Members are built before the constructor body runs, so the content is already in place when
  // the body opens the screen.
  hm::test::SourceContent content;
  GuiManager* gui = nullptr;
  GuiFriendEvent* screen = nullptr;
};

TEST_F(FriendScreenTest, ClaimsGoInOrderEachMarkerPaysOnceAndTheClaimsAreSaved) {
  ASSERT_NE(screen, nullptr);
  EXPECT_FALSE(screen->sceneObject()->activeSelf()) << "drawn hidden";
  sys().userData.friendlist->AddInfoToMyFriends({"a", "A", "", ""});
  sys().userData.friendlist->AddInfoToMyFriends({"b", "B", "", ""});
  // The count on the screen adds both sources: two playing friends plus these 10 make 12, enough
  // for the first two markers and short of the third at 15.
  sys().userData.numOfOtherFriend = 10;
  // The starting gold is kept so that the checks below measure only what the claims pay.
  const std::int32_t gold = sys().payMoney();
  screen->ShowFriendList(true);
  EXPECT_EQ(sys().subMapState(), SubMapState::MAP_STATE_FRIENDLIST);
  EXPECT_EQ(screen->currentNumOfFriend(), 12);
  EXPECT_EQ(screen->currentProgress->text(), "12");
  EXPECT_EQ(screen->totalRequest->text(), "20");
  EXPECT_FLOAT_EQ(screen->UIProgress->value(), 0.6f);
  EXPECT_TRUE(screen->claimButton->isEnabled());

  // Each claim pays the current marker and moves to the next reachable one: 10 for the first, then
  // 20 for the second, 30 in all. After that currentMarker is -1 and the button goes dark.
  screen->OnBtnClaimClick();
  EXPECT_EQ(sys().payMoney(), gold + 10);
  EXPECT_EQ(screen->currentMarker, 1);
  EXPECT_FALSE(screen->friendMarker[0]->activeSelf());
  screen->OnBtnClaimClick();
  EXPECT_EQ(sys().payMoney(), gold + 30);
  EXPECT_EQ(screen->currentMarker, -1) << "15 friends for the third";
  EXPECT_FALSE(screen->claimButton->isEnabled());
  // The handler is called directly, so the disabled button does not stop it. With currentMarker at
  // -1 it must pay nothing by itself, and with a marker forced back to 0 it must go by the
  // recorded claims.
  screen->OnBtnClaimClick();
  screen->currentMarker = 0;  // a stale marker is not paid twice
  screen->OnBtnClaimClick();
  EXPECT_EQ(sys().payMoney(), gold + 30);

  // The claims in memory are wiped before loading, so the values compared below can only come from
  // the save.
  sys().userData.getRewardsFriendsInfo = {};
  ASSERT_TRUE(sys().LoadGameLocal());
  EXPECT_EQ(sys().userData.getRewardsFriendsInfo, (Taken{1, 1, 0, 0}));
  EXPECT_EQ(sys().payMoney(), gold + 30);
}

TEST_F(FriendScreenTest, WithoutTheListsTheScreenWaits30SecondsThenReportsAndClosesOnOk) {
  ASSERT_NE(screen, nullptr);
  screen->ShowFriendList(false);
  EXPECT_TRUE(screen->isWaitToLoadList);
  EXPECT_TRUE(screen->loadingObj->activeSelf());
  EXPECT_FALSE(screen->leftboardInfo->activeSelf());
  // 29 times 50 frames of 0.02 s make 29 s, just inside the 30 s limit. The two further seconds
  // below bring the wait to 31 s and past it.
  harness.Step(29 * 50, 0.02f);
  EXPECT_TRUE(screen->isWaitToLoadList);
  EXPECT_FALSE(BoxShowing());
  harness.Step(2 * 50, 0.02f);
  EXPECT_FALSE(screen->isWaitToLoadList);
  EXPECT_FALSE(screen->loadingObj->activeSelf());
  ASSERT_TRUE(BoxShowing());
  // OK on the report does more than close the box: it also hides the friend screen and puts the
  // sub-map state back to none, so the map is not left in the friend-list state.
  HMessageBox::instance()->OnBtnOK();
  EXPECT_FALSE(BoxShowing());
  EXPECT_FALSE(screen->sceneObject()->activeSelf());
  EXPECT_EQ(sys().subMapState(), SubMapState::MAP_STATE_NONE);
}

TEST_F(FriendScreenTest, ListsArrivingDuringTheWaitFillTheBoardsAndTheEmptyBoardsSayIt) {
  ASSERT_NE(screen, nullptr);
  screen->ShowFriendList(false);
  // Five seconds pass first, so the lists arrive in the middle of the wait and not before it
  // starts.
  harness.Step(5 * 50, 0.02f);
  auto& friends = *sys().userData.friendlist;
  friends.AddInfoToInvitableList({"x", "Xena", "https://pics.test/u/777abcdef", ""});
  friends.AddInfoToInvitableList({"y", "Yuri", "https://pics.test/u/888abcdef", ""});
  // The chosen id is matched against the digits in the avatar address. 888 is Yuri's, so of the
  // two invitable friends only Xena gets a cell.
  sys().listToInviteByUniqueId = {"888"};  // already chosen: no cell
  // Adding entries is not the signal that a list is ready; the cache flags are. Both are set
  // before the next step, and the screen then leaves the wait and fills its boards.
  friends.invitableList.isCache = friends.myFriends.isCache = true;
  harness.Step(2, 0.02f);
  EXPECT_FALSE(screen->isWaitToLoadList);
  EXPECT_TRUE(screen->leftboardInfo->activeSelf());
  FriendItemEvent& playing = *screen->myFriendBoard;
  FriendItemEvent& invitable = *screen->invitableFriendBoard;
  EXPECT_TRUE(playing.emptyWarning->sceneObject()->activeSelf()) << "no playing friends";
  ASSERT_EQ(invitable.listFriendItem.size(), 1u);
  EXPECT_FALSE(invitable.emptyWarning->sceneObject()->activeSelf());
  // The button starts disabled even though 888 is already among the chosen ids.
  EXPECT_EQ(invitable.buttonInvite->state(), hm::ButtonState::Disabled);

  FriendItem& cell = *invitable.listFriendItem[0];
  EXPECT_EQ(cell.sceneObject()->name(), "Friend1");
  EXPECT_EQ(cell.friendIdFromAvatarUrl, "777");
  EXPECT_TRUE(cell.checkboxUncheck->activeSelf());
  // A click toggles the cell's mark and its id in the shared list together. 777 is appended after
  // 888, and the second click removes only 777, leaving the earlier choice alone.
  cell.OnClickFriendItem();
  EXPECT_TRUE(cell.checkboxChecked->activeSelf());
  EXPECT_EQ(sys().listToInviteByUniqueId, (std::vector<std::string>{"888", "777"}));
  cell.OnClickFriendItem();
  EXPECT_EQ(sys().listToInviteByUniqueId, (std::vector<std::string>{"888"}));
}

TEST_F(FriendScreenTest, AnAppRequestRecordsTheChosenIdsAndTheSelectorLeavesThemOut) {
  SocialManager social;
  EXPECT_FALSE(social.IsLoggedIn());
  sys().listToInviteByUniqueId = {"12", "345"};
  // The recorded ids come from listToInviteByUniqueId, not from the argument, which is why
  // "ignored" must not turn up. Each id is followed by a semicolon, the last one included.
  SocialManager::DoAppRequest(sys(), "", {"ignored"});
  EXPECT_EQ(sys().userData.friendlist->strInvitedList, "12;345;");
  // Clearing the string first proves that the load brings it back.
  sys().userData.friendlist->strInvitedList.clear();
  ASSERT_TRUE(sys().LoadGameLocal());
  EXPECT_EQ(sys().userData.friendlist->strInvitedList, "12;345;") << "saved";
  EXPECT_TRUE(sys().userData.friendlist->IsIdAvailableInInvitedList("12"));
  // 34 is the beginning of the recorded 345. The lookup must compare whole ids, or a friend never
  // invited would count as invited.
  EXPECT_FALSE(sys().userData.friendlist->IsIdAvailableInInvitedList("34"));

  // The selector splits the saved string back into ids, so 12;345; becomes two exclusions with no
  // empty one after the last semicolon.
  const auto request = social.CallAppRequestAsFriendSelector(sys(), nullptr);
  EXPECT_EQ(request.excludeIds, (std::vector<std::string>{"12", "345"}));
  EXPECT_EQ(request.filters, (std::vector<std::string>{"app_non_users"}));
  EXPECT_EQ(request.max, 20);
  // The maximum is a text setting. "20x" is not taken as 20: a value that is not wholly a number
  // leaves the request without a maximum.
  social.FriendSelectorMax = "20x";
  EXPECT_EQ(social.CallAppRequestAsFriendSelector(sys(), nullptr).max, std::nullopt);
}

TEST(FanPageTest, OnlyAPlainIdWithItsLinkSetOpensThePage) {
  SocialManager social;
  // The opener is one shared instance that records what it opened. It is cleared here and at the
  // end so that openings from one test do not count in another.
  hm::UrlOpener::instance().Clear();
  EXPECT_FALSE(social.OpenFanPage("1234")) << "no link set: the feature hides";
  social.webPageLink = "https://social.test/";
  social.appPageLink = "social://page/";
  hm::test::LogCapture log;
  // Each id goes through both OpenFanPage and FanPageLink, yet a malformed one adds only one error
  // to the log. Five ids less the silent empty one make the 4 expected below.
  for (const char* bad : {"", "12/../x", "12 34", "a?b=c", "x\n"}) {
    EXPECT_FALSE(social.OpenFanPage(bad)) << bad;
    EXPECT_EQ(social.FanPageLink(bad, true), "") << bad;
  }
  EXPECT_EQ(log.Count(hm::LogLevel::Error), 4) << "the empty setting only hides the page";
  EXPECT_EQ(hm::UrlOpener::instance().openCount(), 0);
  EXPECT_TRUE(social.OpenFanPage("hollow.mark_1"));
  EXPECT_EQ(hm::UrlOpener::instance().lastOpenedUrl(), "https://social.test/hollow.mark_1") << "no app installed";
  // The second argument picks the app link over the web link; the id is appended to either as it
  // stands.
  EXPECT_EQ(social.FanPageLink("1234", true), "social://page/1234");
  hm::UrlOpener::instance().Clear();
}

TEST(ShareFormTest, ThePictureIsNamedByTheLocalTimeAndTheFormHoldsItAndTheMessage) {
  const std::int64_t at = *hm::DateToTicks(2026, 3, 7, 15, 4);
  // The name is month, day, year, hour and minute, with a 12-hour clock. The minute is padded to
  // two digits and the other parts are not: 15:04 becomes 3_04, and half past midnight becomes
  // 12_30.
  EXPECT_EQ(SocialManager::ShareFileName(at), "Hollowmark_3_7_2026_3_04.png");
  EXPECT_EQ(SocialManager::ShareFileName(*hm::DateToTicks(2026, 12, 30, 0, 30)), "Hollowmark_12_30_2026_12_30.png");
  const auto [body, type] = SocialManager::ShareForm({0x89, 'P', 'N', 'G'}, "zombies down", at).Encode();
  // Building the string from a range keeps any zero bytes of the picture, so the searches below
  // cover the whole body.
  const std::string text(body.begin(), body.end());
  EXPECT_NE(text.find("name=\"image\"; filename=\"Hollowmark_3_7_2026_3_04.png\""), std::string::npos);
  EXPECT_NE(text.find("zombies down"), std::string::npos);
  EXPECT_NE(type.find("multipart/form-data"), std::string::npos);
}

// An empty component, needed only because a routine has to be started on one.
struct ShareOwner : hm::Component {};

TEST(ShareFormTest, TheScreenshotIsTakenAtTheEndOfTheFrameAsAnRgbPngAndWithoutAScreenNoFormIsMade) {
  hm::Harness h;
  ShareOwner* owner = h.Create("Sharer")->AddComponent<ShareOwner>();
  // The clock is fixed at 19:08 for this scope, which makes the file name predictable: the hour
  // becomes 7 and the name ends in 7_08.
  hm::ManualClock clock(*hm::DateToTicks(2024, 3, 5, 19, 8), 0);
  hm::ScopedClock scoped(clock);
  std::optional<hm::WebForm> sent;
  const auto upload = [&](hm::WebForm form) { sent = std::move(form); };

  hm::test::LogCapture log;
  // No capture hook is set for this first run. The routine must then log and finish without
  // calling upload, so the optional stays empty.
  owner->StartRoutine(SocialManager::TakeScreenshot("zombies down", upload));
  h.Step(2);
  EXPECT_FALSE(sent) << "no window: no picture";
  EXPECT_TRUE(log.Contains("share: no picture of the screen; no share form"));

  HUtil::ShareHooks::instance().captureScreen = [] {
    auto screen = std::make_shared<hm::Texture2D>(4, 2, false);
    screen->Fill({10, 200, 30, 255});
    return screen;
  };
  owner->StartRoutine(SocialManager::TakeScreenshot("zombies down", upload));
  h.Step(2);
  // The hook lives in a shared instance. It is reset before the assertion because a failed ASSERT
  // returns at once and would leave the hook set for later tests.
  HUtil::ShareHooks::instance().captureScreen = nullptr;
  ASSERT_TRUE(sent);
  const auto [body, type] = sent->Encode();
  const std::string text(body.begin(), body.end());
  EXPECT_NE(text.find("filename=\"Hollowmark_3_5_2024_7_08.png\""), std::string::npos);
  EXPECT_NE(text.find("zombies down"), std::string::npos);
  // The picture is found by its PNG signature. In the file, 8 signature bytes, a 4-byte length and
  // the 4-byte chunk type come first, so the width fills bytes 16 to 19 and the colour type is
  // byte 25.
  const std::size_t png = text.find("\x89PNG");
  ASSERT_NE(png, std::string::npos);
  // The header's colour type: 2 is RGB without alpha.
  EXPECT_EQ(static_cast<int>(static_cast<unsigned char>(text.at(png + 25))), 2);
  // PNG stores the width with its high byte first, so byte 19 is the lowest one and holds the 4 of
  // the 4 by 2 picture.
  EXPECT_EQ(static_cast<unsigned char>(text.at(png + 19)), 4u) << "the screen's width";
}

TEST_F(FriendScreenTest, TheLoginReminderIsNeverAskedForAndCountsEachShowing) {
  EXPECT_FALSE(RemindLoginSocial::IsShowRemindFB());
  RemindLoginSocial* dialog = RemindLoginSocial::Open(*gui);
  ASSERT_NE(dialog, nullptr);
  EXPECT_FALSE(dialog->_BaseDialog->activeSelf());
  EXPECT_EQ(dialog->LabelTittle->text(), "PLAY WITH FRIENDS");
  // The counter is read before Show, so the check at the end holds whatever value the profile
  // started with.
  const std::int32_t shown = sys().popupRequestLoginFacebookTimelifeCounter;
  dialog->Show();
  EXPECT_TRUE(dialog->_BaseDialog->activeSelf());
  EXPECT_EQ(dialog->LabelTittle->fontSize(), RemindLoginSocial::kTitleSize);
  dialog->OnBtnNo();
  EXPECT_FALSE(dialog->_BaseDialog->activeSelf());
  // The counter is zeroed in memory so that the value after loading must come from the save made
  // while the dialog was in use.
  sys().popupRequestLoginFacebookTimelifeCounter = 0;
  ASSERT_TRUE(sys().LoadGameLocal());
  EXPECT_EQ(sys().popupRequestLoginFacebookTimelifeCounter, shown + 1) << "saved";
}

TEST_F(FriendScreenTest, NotchedAndNarrowScreensMoveTheExitTheBoardsAndTheTabs) {
  ASSERT_NE(screen, nullptr);
  hm::Transform* exit = screen->btnExitFB.Get();
  ASSERT_NE(exit, nullptr);
  // The notch adjustment is relative, 50 to the right of where the exit stood, so the old position
  // has to be read first. The checks for the narrow screen below use fixed positions instead.
  const float x = exit->localPosition().x;
  screen->AutoScaleIphoneX();
  EXPECT_FLOAT_EQ(exit->localPosition().x, x + 50);
  // This is a copy taken between the two adjustments. In the clip region x and y are the centre
  // and z and w the size, so the narrow layout may change only the last two, to 530 by 390.
  const hm::Vector4 clip = screen->myFriendsPanelFB->baseClipRegion;
  screen->AutoScale34();
  EXPECT_FLOAT_EQ(exit->localPosition().x, 29);
  EXPECT_FLOAT_EQ(exit->localPosition().y, 281);
  EXPECT_FLOAT_EQ(exit->localScale().x, 0.8f);
  const hm::Vector4 narrow = screen->myFriendsPanelFB->baseClipRegion;
  EXPECT_EQ(std::pair(narrow.x, narrow.y), std::pair(clip.x, clip.y)) << "around the same centre";
  EXPECT_EQ(std::pair(narrow.z, narrow.w), std::pair(530.0f, 390.0f));
  EXPECT_FLOAT_EQ(screen->tagGroupFB->localPosition().y, 253);
  EXPECT_FLOAT_EQ(screen->infoPanelFB->localPosition().x, 10);
}

}  // namespace
}  // namespace VIrizuzu::test
