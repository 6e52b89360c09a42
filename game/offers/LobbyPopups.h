#pragma once
// The world map's own daily and informational pop-ups through the popup queue: the daily-pack
// claims (once a run), the notes about boosts won in the endless mode, and the lucky spin's free
// spins recharged on the map.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/framework/GameTypes.h"
#include "game/shell/screens/ItemInfoShow.h"

namespace VIrizuzu {

class HSystem;

class LobbyPopups {
 public:
  explicit LobbyPopups(HSystem& sys) : sys_(sys) {}

  // Where a pop-up goes (its POPUP_NAME and opening action); by default the world map's queue.
  std::function<void(std::int32_t name, std::function<void()> open)> queue;

  bool checkedDailyPack = false;
  std::vector<BoostItems> EndlessBoostReward;

  // Queues the claim of every bought daily pack last claimed before today and still running; a pack
  // without its start time or its pack row is skipped with a log line. Once a run.
  void CheckDailyPack();
  void CallDailyPackOpenDialog(std::int32_t paymentID);
  // One note per boost won, in order; the list is emptied.
  void ShowEndlessBoostRewardNoti();
  // False for a boost without a note.
  bool ShowBoostInfo(BoostItems item);
  // A reel whose wait has run out gains a free spin (each frame, up to its most).
  void UpdateFreeSpin(float realTimeSinceStartup);

  // The question to save the profile to the cloud; yes asks the cloud-sync road.
  void OpenPopupToRemindSyncData() { OpenRemindSyncPopup(); }
  void OpenRemindSyncPopup();
  void DoSaveDataBecausePopupRemind();

  // The friend-invite badge, refreshed every 300 s of game time on the map (and when the friend
  // screen closes): "1" while a friend reward waits. Without a friend list nothing waits.
  static constexpr float INVITE_FRIEND_TIME = 300.0f;
  float inviteFriendTime = INVITE_FRIEND_TIME;
  std::string notifierAddFriend;
  std::function<bool()> friendRewardWaiting;
  void UpdateNotiInviteFriend(float dt);
  void SetNotifierAddFriend(bool rewardWaiting) { notifierAddFriend = rewardWaiting ? "1" : ""; }

 private:
  void Queue(std::int32_t name, std::function<void()> open);
  ItemInfoShow BoostLine(BoostItems boost, const char* icon) const;
  HSystem& sys_;
};

}  // namespace VIrizuzu
