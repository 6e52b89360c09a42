#pragma once
// The result screen of a battle: ends the battle on screen, settles its payout, shows the rows on
// timers and leads back to the world map. One screen per battle: it lives on the battle scene and
// goes with it, so its one-time guards hold per battle.
#include <cstdint>
#include <map>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "game/battle/result/BattlePayout.h"
#include "game/config/GLootBoxConfig.h"
#include "game/framework/GameTypes.h"

namespace VIrizuzu {

class HSystem;
class Gameplay;
class ResultView;

class ControlResult : public hm::Component {
 public:
  // The battle tallies, kept for the whole run; ResetScore zeroes them when a battle starts.
  static inline int32_t zombieKilled = 0;
  static inline int32_t bonusZombieKilledByMod = 0;
  static inline int32_t headShots = 0;
  static inline int32_t bonusHeadShotsByMod = 0;
  static inline int32_t comboKillBonus = 0;
  static inline int32_t headShotContinuously = 0;
  static inline int32_t gunpiece = 0;
  static inline std::map<int32_t, int32_t> dicBulShtCo;  // gun id to bullets fired; each layout clears it
  static void ResetScore();

  // The battle's result screen, made on the current scene when it has none.
  static ControlResult* Find();
  static ControlResult* Open();

  // --- flow state ---
  int32_t idShow = 0;
  bool isEndBattle = false;
  bool isClosing = false;
  bool forceshowreward = false;
  double lasttimepressclose = -1.0;
  bool quitAreaShown = false;
  bool quitTextShown = false;
  std::string lbBtnQuit;
  std::string lbtitle;
  std::string lbMission;
  bool settled = false;
  bool won = false;  // the standard layout's own decision, crossbow trials counted as won
  bool itemDropRowShown = false;
  bool totalRowShown = false;

  // The rows as shown, in order; amounts are what the label reads.
  PayoutLines itemDropRow;
  PayoutLines totalRow;

  // The drawn screen, on the UI camera; it goes when this screen goes.
  hm::Ref<ResultView> view;

  void Start() override;
  void KeepARHighScore();
  void OnDestroy() override;

  void ShowMe();
  // A tap anywhere: the first skips the waits, a tap once the quit text shows closes.
  void OnCloseClick();
  void Close();
  void CompleteShowReward() { forceshowreward = true; }

  // The standard layout; settles the battle before anything of it shows.
  void ShowMainResult();
  // Endless and AR battles: no base reward, the endless bests, the wave-bonus row.
  void ShowMainResultEndless();
  // The endless layout with the battle's AR score as the high score in the kill counter.
  void ShowMainResultAR();
  // The crossbow trials' layout: the targets broken and the tokens they earned.
  void ShowCrossbowResult();
  static constexpr int32_t kTextCrossbowTrial = 100127;
  static constexpr int32_t kTextSniperMission = 5503;
  static constexpr int32_t kTextFrankenstein = 100062;
  // The result's mission line: a region mission by its number in the region, a map mission by
  // its battle's number as its briefing showed it, the special kinds by their own titles.
  static std::string MissionLine(MissionType kind, RegionMissionType regionKind, int32_t regionNumber,
                                 int32_t battleInfoID);
  void SaveEndlessHighScore(int32_t wave);
  bool waveBonusRowShown = false;
  PayoutLines waveBonusRow;
  bool shareButtonShown = false;
  bool leaderboardButtonShown = false;

  // --- world-ops layout: score, grade and the battle chest ---
  static constexpr const char* RANK_ICON[3] = {"rankC", "rankB", "rankA"};
  void ShowWorldOpsResult();
  // The score of the battle's tallies with these points, raised by the total-DNA mod bonus (per cent).
  static int32_t WorldOpsScore(int32_t killScore, int32_t headScore, int32_t multiScore, float dnaBonusPercent);
  static GLootBox::Mode WorldOpsGrade(bool win, int32_t score, int32_t maxScore);
  GLootBox::Mode curResultMode = GLootBox::Mode::Lose;
  int32_t chestSlot = -1;      // the slot the drawn chest went to; -1 when none was drawn
  int32_t chestBoxId = 0;
  std::string rankIcon;
  std::string chestIcon;
  std::string chestEffect;
  bool wonChestShown = false;
  bool lostChestShown = false;
  bool chestEffectShown = false;

  // The double-reward offer: the view this screen started pays once, and only when it finished.
  static constexpr const char* kVideoPlacement = "POST-VICTORY";
  // After a won battle paying cash (dCash) with a video to offer: the offer after `waitVideo` s and
  // the quit text half a second later; else the quit text alone.
  void AdsCheckAfterResult(bool dCash, float waitVideo);
  void DoubleRewardClick();
  void DoubleReward(bool finished);
  bool doubleRewardPending = false;
  bool doubleRewardPaid = false;
  bool extraRewardOffered = false;
  bool secondHelpingShown = false;
  // The offer itself, as a ready video brings it up over the result.
  void OpenExtraReward();

 private:
  hm::Routine OnCompleteAuto(float timeAlive, int32_t id);
  hm::Routine ShowItemDropRow(float time);
  hm::Routine ShowTotalRow(float time);
  hm::Routine ShowBtnQuit(float time);
  // Opens the extra-reward offer once no message box or piggy-bank popup covers it.
  hm::Routine ShowVideoBtn(float time);
  // The doubled lines as shown after a paid view.
  hm::Routine GiveRewardForWatchingVideo(float time);
  // Waits `seconds` of real time or until the waits are skipped.
  hm::WaitUntil RealWait(float seconds);

  hm::Routine ShowWaveBonusRow(float time);
  // Game-time waits, then the button shows beside the others.
  hm::Routine ShowBtnShareFb(float wait);
  hm::Routine ShowBtnLeaderboard(float wait);
  void Settle(HSystem& sys, Gameplay& gameplay);
  // Credits the battle's total reward plus the base cash and gold, then stores the profile.
  void SettleLines(HSystem& sys, Gameplay& gameplay, int32_t cash, int32_t gold);
  static bool WinLook(const HSystem& sys);
  void AttachView();
  void ShowPanel(bool win);
  void ShowEndlessLayout(bool ar);
};

}  // namespace VIrizuzu
