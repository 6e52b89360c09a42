#pragma once
// Two small server features: the invitees the game server counts for a player (command 106 asks
// for the new ones, 107 names who invited this player), and gold an offer-wall service reports.
#include <cstdint>
#include <string>

#include "game/online/HttpClient.h"

namespace VIrizuzu {

class HSystem;

class SmartInvites {
 public:
  static constexpr std::int32_t kTextOfferWallTitle = 5177, kTextOfferWallBefore = 5115, kTextOfferWallAfter = 5081;
  static constexpr std::int32_t kQuestFreeGold = 4, kDailyQuestFreeGold = 45;
  static constexpr std::int32_t kKeySuccess = 0, kKeyId = 1, kKeyNewInvitees = 2;

  // Adds the invitees the server newly counts for `socialId` to the profile. Without an id nothing
  // is sent: every such player would be asked under one empty id.
  static void AskSmartInviteUser(HSystem& sys, const std::string& socialId);
  // False (nothing sent) without a game-server link or an id.
  static bool DoAskSmartInviteUser(const std::string& socialId, DataNetworkTransfer::HttpClient::Response handler);
  static void RegisterSmartInviteUser(const std::string& friendSocialId);
  static bool DoRegisterSmartInviteUser(const std::string& friendSocialId, DataNetworkTransfer::HttpClient::Response handler);
  // The reply to 106: the profile gains the new invitees, announced and saved; anything else changes nothing.
  static void ApplyAskReply(HSystem& sys, std::int32_t code, const DataNetworkTransfer::HttpClient::Bytes& bytes);
  // Credits `balance` as gold; on the world map only once the player has seen the box and pressed OK.
  static void ApplyResponseGoldFromOfferWall(HSystem& sys, const std::string& provider, std::int32_t balance);

 private:
  static bool Send(std::int32_t cmd, const std::string& id, DataNetworkTransfer::HttpClient::Response handler);
  static void CreditOfferWall(HSystem& sys, std::int32_t balance);
};

}  // namespace VIrizuzu
