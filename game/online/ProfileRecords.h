#pragma once
// Small records the player profile holds for other parts of the game: the stored fields only.
// Their owners add behaviour where it belongs; the profile only keeps and carries them.
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "game/online/FBType.h"
#include "game/framework/util/OrderedMap.h"
#include "game/profile/wallet/ActionPoint.h"  // ActionPoint, one energy pool

// Objective kinds of the achievement table (values come from the table data).
enum class AchievementType : std::int32_t;

// One owned armour piece.
struct InfoArmor {
  std::int32_t level = 0;
  std::int32_t durability = 0;
  friend bool operator==(const InfoArmor&, const InfoArmor&) = default;
};

// A mission placed on the world map.
struct MisssionInfo {
  std::int32_t battleInfoID = 0;
  std::uint8_t iconID = 0;
  std::uint8_t idPosition = 0;
  friend bool operator==(const MisssionInfo&, const MisssionInfo&) = default;
};

// An active main quest.
struct QuestData {
  std::int32_t questId = 0;
  std::int32_t questType = 0;
  std::int32_t counterObjective = 0;
  std::int32_t currCounter = 0;
  std::int32_t oldCounter = 0;
  std::int32_t idObject = 0;
  std::int32_t rewardPaymentMoney = 0;
  bool rewarded = false;
  std::int32_t oneTimeOffer = 0;
  friend bool operator==(const QuestData&, const QuestData&) = default;
};

// A daily task; event tasks have the same fields.
struct DailyQuestData {
  std::int32_t questType = 0;
  std::int32_t descriptionId = 0;
  std::int32_t objectId = 0;
  std::int32_t counterObjective = 0;
  std::int32_t curCounter = 0;
  std::int32_t oldCounter = 0;
  std::int32_t rewardMoney = 0;
  std::int32_t rewardGold = 0;
  std::int32_t difficulty = 0;
  std::int32_t status = 0;
  friend bool operator==(const DailyQuestData&, const DailyQuestData&) = default;
};

struct EventQuestData : DailyQuestData {};

// Progress in one region of the world map. The counters name the next mission to win, so a region
// starts at 1, 1, 1.
struct RegionStoreData {
  RegionStoreData() = default;
  explicit RegionStoreData(std::int32_t regionId) : region(regionId) {}
  RegionStoreData(std::int32_t regionId, bool isDone, std::int32_t main, std::int32_t special, std::int32_t farm)
      : region(regionId), done(isDone), curmainmisson(main), curspecialmission(special), curfarmmission(farm) {}

  std::int32_t region = 0;
  bool done = false;
  std::int32_t curmainmisson = 1;
  std::int32_t curspecialmission = 1;
  std::int32_t curfarmmission = 1;
  friend bool operator==(const RegionStoreData&, const RegionStoreData&) = default;
};

// The skins of one gun: the skin in use (0 = default) and the parts owned per skin index.
// Counts are plain signed numbers: nothing clamps them. IsEnable, ToString and Parse live with the
// weapon shop (game/shop/SkinData.cpp).
struct SkinData {
  std::int32_t GunID = 0;
  std::int32_t CurrentIndex = 0;
  OrderedMap<std::int32_t, std::int32_t> PartInfo;

  // Wraps at 32 bits as the stored form does.
  void AddPart(std::int32_t skinIndex, std::int32_t amount) {
    std::int32_t& parts = PartInfo[skinIndex];
    parts = static_cast<std::int32_t>(static_cast<std::uint32_t>(parts) + static_cast<std::uint32_t>(amount));
  }
  void SetPart(std::int32_t skinIndex, std::int32_t amount) { PartInfo[skinIndex] = amount; }
  std::int32_t GetPart(std::int32_t skinIndex) const {
    const std::int32_t* parts = PartInfo.find(skinIndex);
    return parts ? *parts : 0;
  }
  // Whether the player owns that skin of the gun.
  bool IsEnable(std::int32_t skinIndex) const;
  std::string ToString() const;
  static SkinData Parse(std::string_view text);
  friend bool operator==(const SkinData&, const SkinData&) = default;
};

// One weekly mini event.
struct MiniEventStoreData {
  std::int32_t token = 0;
  std::int32_t ticket = 0;
  std::int32_t buytime = 0;
  bool haveplayminievent = false;
  std::optional<std::vector<std::int32_t>> rankclaimed;
  std::optional<OrderedMap<std::int32_t, std::int64_t>> timenextfree;
  friend bool operator==(const MiniEventStoreData&, const MiniEventStoreData&) = default;
};

// The one-time gun recommendation on offer.
struct RecommendGunInfo {
  std::string id;
  std::int32_t gunId = 0;
  std::int32_t priceType = 0;
  float offerRate1 = 0;
  float offerRate2 = 0;

  RecommendGunInfo() = default;
  // "id|gunId|priceType|offerRate1|offerRate2"; any other shape leaves the zero values.
  explicit RecommendGunInfo(std::string_view text);
  std::string ToStringData() const;
  friend bool operator==(const RecommendGunInfo&, const RecommendGunInfo&) = default;
};

// Rewarded-video counters per placement.
struct VideoAdsInfo {
  std::int32_t adsWorldMap = 0;
  std::int32_t adsSpin = 0;
  std::int32_t adsReSpawn = 0;
  std::int32_t adsDoubReward = 0;
  std::int32_t adsFreeGold = 0;
  std::int32_t adsIncreateAP = 0;
  std::int32_t adsIncreateWOAP = 0;
  std::int32_t adsDoubReward_PvP = 0;
  std::int32_t viewAdsCount = 0;
  friend bool operator==(const VideoAdsInfo&, const VideoAdsInfo&) = default;
};

// One friend on the social network.
struct SocialUserInfo {
  std::string id, name, avatarUrl;
  std::string avatar;  // the loaded picture; empty until set
  bool avatarWasSeted() const { return !avatar.empty(); }
  void setAvatar(std::string texture) { avatar = std::move(texture); }
  friend bool operator==(const SocialUserInfo&, const SocialUserInfo&) = default;
};

struct SocialUserList {
  std::vector<SocialUserInfo> flist;
  bool isCache = false;  // false: the list is complete
  // The new count.
  std::size_t AddFriend(SocialUserInfo info);
  // The first friend with that id; false when there is none.
  bool RemoveFriend(std::string_view id);
  // Every id followed by ";".
  std::string ToDBString() const;
  friend bool operator==(const SocialUserList&, const SocialUserList&) = default;
};

// The player's social friends; only the invited ids are kept.
struct SocialFriendList {
  SocialUserList invitableList;  // friends who do not play yet
  SocialUserList myFriends;      // friends who play
  std::string strInvitedList;    // unique ids of invited friends, ";"-separated

  std::size_t GetInvitableListSize() const { return invitableList.flist.size(); }
  std::size_t CountMyFriendList() const { return myFriends.flist.size(); }
  std::size_t AddInfoToMyFriends(SocialUserInfo info) { return myFriends.AddFriend(std::move(info)); }
  std::size_t AddInfoToInvitableList(SocialUserInfo info) { return invitableList.AddFriend(std::move(info)); }
  bool RemoveInfoFromInvitableList(std::string_view id) { return invitableList.RemoveFriend(id); }
  void AddFriendIdToInvitedList(std::string_view id);
  void AddFriendIdToInvitedList(const std::vector<std::string>& ids);
  // Whole ids only: "12" is not invited because "123" is.
  bool IsIdAvailableInInvitedList(std::string_view id) const;
  friend bool operator==(const SocialFriendList&, const SocialFriendList&) = default;
};


