/*
 * Sends the smart-invite commands and credits what comes back: new invited friends from the server
 * and gold from the offer wall. Both commands go through Send, which packs the id into a record,
 * and replies are read by ReadReply. Credits change the profile through HSystem and are then
 * saved.
 */
#include "game/social/SmartInvites.h"

#include <optional>

#include "engine/core/Log.h"
#include "game/config/util/HUtilText.h"
#include "game/online/FBDecode.h"
#include "game/online/FBEncode.h"
#include "game/online/HMCmd.h"
#include "game/quests/QuestReports.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/HMessageBox.h"

namespace VIrizuzu {
namespace {

// The reply as a record; none when it does not read as one.
std::optional<FBDecode> ReadReply(const DataNetworkTransfer::HttpClient::Bytes& bytes) {
  FBDecode reply;
  if (reply.decode(bytes)) return reply;
  hm::LogError("invites: the reply cannot be read");
  return std::nullopt;
}

}  // namespace

// False means nothing was sent and the handler will not be called; true means only that the
// command was handed to the link, not that a reply came.
bool SmartInvites::Send(std::int32_t cmd, const std::string& id, DataNetworkTransfer::HttpClient::Response handler) {
  DataNetworkTransfer::HttpClient* link = DataNetworkTransfer::HttpClient::Existing();
  if (!link) return false;
  if (id.empty()) {
    hm::LogWarning("invites: no social id; command " + std::to_string(cmd) + " is not sent");
    return false;
  }
  FBEncode record;
  record.addString(kKeyId, id);
  link->SendCmd(cmd, record.toByteArray(), std::move(handler));
  return true;
}

bool SmartInvites::DoAskSmartInviteUser(const std::string& socialId, DataNetworkTransfer::HttpClient::Response handler) {
  return Send(HMCmd::HM_CMD_ASK_SMART_INVITE, socialId, std::move(handler));
}

bool SmartInvites::DoRegisterSmartInviteUser(const std::string& friendSocialId,
                                             DataNetworkTransfer::HttpClient::Response handler) {
  return Send(HMCmd::HM_CMD_REGISTER_SMART_INVITE, friendSocialId, std::move(handler));
}

void SmartInvites::AskSmartInviteUser(HSystem& sys, const std::string& socialId) {
  // The reply can arrive after the HSystem is gone, so the handler holds a Ref and drops the reply
  // if it no longer resolves.
  hm::Ref<HSystem> self(&sys);
  DoAskSmartInviteUser(socialId, [self](std::int32_t code, const DataNetworkTransfer::HttpClient::Bytes& bytes) {
    if (HSystem* s = self.Get()) ApplyAskReply(*s, code, bytes);
  });
}

// A reply counts only with code 1, a readable record, a success field of 1 and a positive number
// of invitees; the -1 defaults make a missing field fail. With 2 new invitees, numOfOtherFriend
// goes from 3 to 5, which GuiFriendEvent::CountFriends then includes.
void SmartInvites::ApplyAskReply(HSystem& sys, std::int32_t code, const DataNetworkTransfer::HttpClient::Bytes& bytes) {
  if (code != 1) return;
  const auto reply = ReadReply(bytes);
  if (!reply || reply->getInt(kKeySuccess, -1) != 1) return;
  const std::int32_t added = reply->getInt(kKeyNewInvitees, -1);
  if (added <= 0) return;
  sys.CallNewFriendNotifications();
  sys.userData.numOfOtherFriend += added;
  sys.SaveGameLocal(false);
}

// The reply is only logged; the profile does not change.
void SmartInvites::RegisterSmartInviteUser(const std::string& friendSocialId) {
  DoRegisterSmartInviteUser(friendSocialId, [](std::int32_t code, const DataNetworkTransfer::HttpClient::Bytes& bytes) {
    if (code != 1) return;
    const auto reply = ReadReply(bytes);
    hm::LogInfo(reply && reply->getInt(kKeySuccess, -1) == 1 ? "invites: registered" : "invites: not registered");
  });
}

void SmartInvites::CreditOfferWall(HSystem& sys, std::int32_t balance) {
  sys.AddPayMoney(balance);
  QuestReports::Quest(kQuestFreeGold);
  QuestReports::Daily(kDailyQuestFreeGold);
  // Last, so that the gold and both quest reports come before the save.
  sys.SaveGame();
}

// Balances below 1 are ignored. On the map with a message box the gold is credited when OK is
// pressed; in other states, or without a box, it is credited at once.
void SmartInvites::ApplyResponseGoldFromOfferWall(HSystem& sys, const std::string& provider, std::int32_t balance) {
  (void)provider;
  if (balance < 1) return;
  HMessageBox* box = HMessageBox::instance();
  if (sys.gameCurState() != GameState::GAME_STATE_MAP || !box) return CreditOfferWall(sys, balance);
  hm::Ref<HSystem> self(&sys);
  box->Show(HMessageType::OKBtnOnly, HUtil::GetString(kTextOfferWallTitle),
            HUtil::GetString(kTextOfferWallBefore) + " " + std::to_string(balance) + " " + HUtil::GetString(kTextOfferWallAfter),
            [self, balance] {
              // The credit comes from this press, not from showing the box. The balance is
              // captured by value because the function has returned by then.
              if (HSystem* s = self.Get()) CreditOfferWall(*s, balance);
              if (HMessageBox* b = HMessageBox::instance()) b->Hide();
            },
            {});
}

}  // namespace VIrizuzu
