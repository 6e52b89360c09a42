/*
 * Feeds the world map's pop-ups into the popup queue and keeps two small timers, for the friend
 * badge and the free spins. A pop-up is handed to Queue as a name and an opening action, and the
 * action runs later, when its turn comes, so it looks up its message box and cloud service again
 * at that moment. The message boxes opened here must pop their queue entry when they close, and an
 * action that finds nothing to open pops at once. Queued actions may hold a pointer to this
 * object, which therefore has to outlive them.
 */
#include "game/offers/LobbyPopups.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "game/config/ConfigPacks.h"
#include "game/daily/DialogDailyPack.h"
#include "game/profile/wallet/TGConst.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilText.h"
#include "game/social/CloudSync.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/shell/screens/PopupController.h"
#include "game/shell/screens/ShellServices.h"

namespace VIrizuzu {
namespace {

using Name = PopupController::POPUP_NAME;

// Start values that are not dates. A start of 0 makes CheckDailyPack drop the pack's records; any
// other value up to 99 skips the test of its paid days, so its claim is queued.
constexpr std::int64_t kNoStart = 0;
constexpr std::int64_t kLastMarker = 99;

struct BoostNote {
  BoostItems boost;
  const char* icon;
  const char* name;
  const char* description;
};
constexpr BoostNote kNotes[] = {
    {BoostItems::NoLimitBullet, "InfiBullet", "Infinite bullets", "You will not pay for bullets anymore"},
    {BoostItems::NeverReload, "NoReload", "No reload", "Gun will not reload when shooting"},
    {BoostItems::DoubleGold, "DoubleCash", "Double cash", ""},
    {BoostItems::NeverRepair, "NeverRepair", "Unbreakable", ""},
};

std::string Upper(std::string text) {
  // The character goes through unsigned char because std::toupper is undefined for negative
  // values, which a plain char may hold.
  std::ranges::transform(text, text.begin(), [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
  return text;
}

// Called when an opening action has nothing to show, and after a box closes: the entry must leave
// the queue, or it would stay at the front with nothing on screen.
void PopAfterNothing() {
  if (PopupController* popups = PopupController::Instance()) popups->Pop();
}

constexpr std::int32_t kTextSyncTitle = 5178, kTextSyncQuestion = 5386;

void CloseBoxAndMoveOn() {
  if (HMessageBox* b = HMessageBox::instance()) b->Hide();
  PopAfterNothing();
}

}  // namespace

void LobbyPopups::OpenRemindSyncPopup() {
  // Without a cloud id its Yes would only end in the save's failure box.
  const CloudSync* cloud = CloudSync::Current();
  if (!cloud || !cloud->CanSaveToCloud()) {
    hm::LogInfo("world map: no cloud id, the sync reminder stays quiet");
    return;
  }
  Queue(static_cast<std::int32_t>(Name::ASKTOSYNCDATA), [this] {
    HMessageBox* box = HMessageBox::instance();
    if (!box) return PopAfterNothing();
    // Yes closes this box and pops its entry before queuing the next question, so the two
    // questions do not share the one message box. No only closes and pops.
    box->Show(HMessageType::Question, HUtil::GetString(kTextSyncTitle), HUtil::GetString(kTextSyncQuestion),
              [this] {
                CloseBoxAndMoveOn();
                DoSaveDataBecausePopupRemind();
              },
              CloseBoxAndMoveOn);
  });
}

void LobbyPopups::DoSaveDataBecausePopupRemind() {
  Queue(static_cast<std::int32_t>(Name::ASKTOUPLOADDATA), [] {
    CloudSync* cloud = CloudSync::Current();
    if (!cloud || !HMessageBox::instance()) return PopAfterNothing();
    cloud->AskUserToSaveDataToCloud(
        [] {
          CloseBoxAndMoveOn();
          // The cloud service is fetched again because the player may answer long after the
          // question opened.
          if (CloudSync* owner = CloudSync::Current()) {
            owner->QuickSaveGameOnCloud(static_cast<std::int32_t>(PopupController::DISPLAY_TYPE::WORLDMAP), nullptr);
          }
        },
        CloseBoxAndMoveOn);
  });
}

// The frame that brings the counter to zero or below still returns; the next call refreshes the
// badge and starts the wait again.
void LobbyPopups::UpdateNotiInviteFriend(float dt) {
  if (inviteFriendTime > 0) {
    inviteFriendTime -= dt;
    return;
  }
  SetNotifierAddFriend(friendRewardWaiting && friendRewardWaiting());
  inviteFriendTime = INVITE_FRIEND_TIME;
}

void LobbyPopups::Queue(std::int32_t name, std::function<void()> open) {
  if (queue) return queue(name, std::move(open));
  PopupController* popups = PopupController::Instance();
  if (!popups) {
    hm::LogWarning("world map: no popup queue for popup " + std::to_string(name));
    return;
  }
  // These entries open the shared message box, so they are queued as MESSAGEBOX; the others bring
  // their own dialog and go in as CONTROLLER.
  const bool box = name == static_cast<std::int32_t>(Name::FREEBOOSTFROMENDLESS) ||
                   name == static_cast<std::int32_t>(Name::ASKTOSYNCDATA) ||
                   name == static_cast<std::int32_t>(Name::ASKTOUPLOADDATA);
  popups->Push([open = std::move(open)](const PopupController::Params&) { open(); }, static_cast<Name>(name),
               box ? PopupController::POPUP_TYPE::MESSAGEBOX : PopupController::POPUP_TYPE::CONTROLLER,
               PopupController::DISPLAY_TYPE::WORLDMAP);
}

void LobbyPopups::CheckDailyPack() {
  if (checkedDailyPack) return;
  // Set before the data is looked at, so a run that finds empty records does not check again
  // either.
  checkedDailyPack = true;
  auto& u = sys_.userData;
  if (u.serverTimeStartDailyPacks.empty() || u.localTimeStartDailyPacks.empty() || u.localTimeLastDailyPacks.empty()) {
    return;
  }
  const std::int64_t now = hm::Clock::LocalTicks();
  const std::int64_t today = now - now % hm::kTicksPerDay;
  const auto packs = ConfigManager::instance().configBasicGamePack();
  // The keys are copied first because the loop erases from the map they come from. Each key is
  // erased only in its own pass, so looking up its last claim still finds it.
  std::vector<std::int32_t> keys;
  for (const auto& [k, last] : u.localTimeLastDailyPacks) keys.push_back(k);
  for (const std::int32_t k : keys) {
    // Claims count by their date: one claimed late yesterday is due again from midnight.
    const std::int64_t last = hm::FileTimeToTicks(*u.localTimeLastDailyPacks.find(k));
    // Both sides are midnights, so the result is whole days: a claim at 23:50 yesterday gives 1
    // and is due, one made today gives 0 and is skipped. A claim dated in the future gives a
    // negative number and is skipped too.
    if ((today - (last - last % hm::kTicksPerDay)) / hm::kTicksPerDay <= 0) continue;
    const std::int64_t* startAt = u.localTimeStartDailyPacks.find(k);
    if (!startAt) {
      hm::LogWarning("world map: daily pack " + std::to_string(k) + " has no start time; skipped");
      continue;
    }
    const std::int64_t start = *startAt;
    if (start == kNoStart) {
      u.serverTimeStartDailyPacks.erase(k);
      u.localTimeStartDailyPacks.erase(k);
      u.localTimeLastDailyPacks.erase(k);
      continue;
    }
    if (start > kLastMarker) {
      const auto row = packs ? packs->GetConfigByPaymentIdx(static_cast<std::int16_t>(k)) : nullptr;
      if (!row) {
        hm::LogWarning("world map: daily pack " + std::to_string(k) + " has no pack row; skipped");
        continue;
      }
      // Counted from the exact start to today's midnight, so it is a fraction. With paymentParam 7
      // and a start at 15:00, the seventh midnight after it gives 6.375 days and the claim still
      // opens; the eighth gives 7.375 and it does not.
      const double days = static_cast<double>(today - hm::FileTimeToTicks(start)) / static_cast<double>(hm::kTicksPerDay);
      if (days >= row->paymentParam) continue;
    }
    CallDailyPackOpenDialog(k);
  }
}

void LobbyPopups::CallDailyPackOpenDialog(std::int32_t paymentID) {
  Queue(static_cast<std::int32_t>(Name::DAILYPACK), [paymentID] { DialogDailyPackController::OpenClaim(paymentID); });
}

void LobbyPopups::ShowEndlessBoostRewardNoti() {
  // Boosts without a note return false here and are dropped with the rest when the list is
  // cleared.
  for (const BoostItems boost : EndlessBoostReward) ShowBoostInfo(boost);
  EndlessBoostReward.clear();
}

bool LobbyPopups::ShowBoostInfo(BoostItems item) {
  const auto note = std::ranges::find(kNotes, item, &BoostNote::boost);
  if (note == std::end(kNotes)) return false;
  const BoostNote n = *note;
  // The note is captured by value, as this function has returned by the time the box opens.
  Queue(static_cast<std::int32_t>(Name::FREEBOOSTFROMENDLESS), [this, n] {
    HMessageBox* box = HMessageBox::instance();
    if (!box) return PopAfterNothing();
    const std::string text = "[DFAE2E]" + Upper(HUtil::GetString(n.name, false)) + "[-]:[FFFFFF]" +
                             (n.description[0] ? HUtil::GetString(n.description, false) : std::string()) + "[-]";
    box->Show(HMessageType::OKBtnOnly, HUtil::GetString("BOOST", false), text, [] {
      if (HMessageBox* b = HMessageBox::instance()) b->Hide();
      PopAfterNothing();
    }, nullptr, nullptr, BoostLine(n.boost, n.icon));
  });
  return true;
}

// The trials left are read when the note opens: a battle in between may have used some.
ItemInfoShow LobbyPopups::BoostLine(BoostItems boost, const char* icon) const {
  const std::string left = HUtil::GetString("Remaining:", false) + " " + std::to_string(sys_.GetTimeOfTrialBoost(boost));
  ItemInfoShow line(true, icon, left, 0, "+", 0, PriceType::Unknown, false);
  line.itemType = 1;
  return line;
}

void LobbyPopups::UpdateFreeSpin(float realTimeSinceStartup) {
  if (!sys_.IsNeedCheckFreeSpin() || sys_.subMapState() != SubMapState::MAP_STATE_NONE) return;
  auto& u = sys_.userData;
  if (!u.remainFreeSpinTime) return;
  const auto& most = TGConst::maxFreeSpin;
  for (std::size_t i = 0; i < u.numOfFreeSpin.size() && i < u.remainFreeSpinTime->size(); ++i) {
    // The stored wait less the time since it was noted: 600 s stored and 650 s passed leaves -50,
    // so a reel below its most gains a spin. At exactly 0 it still waits.
    const float left = (*u.remainFreeSpinTime)[i] - (realTimeSinceStartup - sys_.lastRealTimeFreeSpin[i]);
    if (u.numOfFreeSpin[i] < most[i] && left < 0) u.numOfFreeSpin[i] += 1;
  }
}

}  // namespace VIrizuzu
