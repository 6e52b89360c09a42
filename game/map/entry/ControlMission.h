#pragma once
// The briefing before a world-map battle: locks, the zombie warning picture, the endless reward
// rows, the recommended-gun shortcut, the start routing and the scene download step.
#include <cstdint>
#include <functional>
#include <optional>
#include <set>
#include <string>
#include <vector>

#include "game/framework/GameTypes.h"

namespace VIrizuzu {

class HSystem;
struct BattleConfig;
class BattleEquip;
class GunTrainManager;
struct ConfigEndlessRewardRecord;

class ControlMission {
 public:
  static constexpr std::int32_t kMinLevelEndless = 6;
  static constexpr const char* kEndlessScene = "Railroad";
  static constexpr std::uint16_t kChinaTownSceneId = 10, kChinaTownCam02SceneId = 11;
  static constexpr const char* kChinaTownScene = "EVR_ChinaTown";
  static constexpr const char* kChinaTownCam02Scene = "EVR_ChinaTown_Cam02";

  struct ZombieSpawn {
    std::int32_t zombieType = 0;
    std::int32_t hatId = 0;
    std::int32_t shieldId = 0;
  };
  struct ZombiePicture {
    std::string sprite;
    std::string name;
    bool showPic2 = false;
    float scale = 1.0f;  // of the sprite's pixel size
  };
  struct EndlessRewardRow {
    std::size_t child = 0;
    std::string shown;  // "Gold", "Cash", "Gold&Cash", "Box" or empty
    std::string label;
    std::int32_t gold = 0;
    std::int32_t cash = 0;
  };
  enum class Shortcut { CheckIt, Equip, Equipped, Upgrade };

  ControlMission(HSystem& system, BattleEquip& equip, GunTrainManager& gunTrain)
      : system_(system), equip_(equip), gunTrain_(gunTrain) {}

  static bool IsModeLocked(MissionType kind, std::int32_t level);
  // Difficulty 1..3 with colour markup; any other keeps `current`.
  static std::string DifficultyText(std::int32_t difficulty, const std::string& current);
  // A boss of a known kind names itself; else hats and shields, else the special kinds, ';' ended.
  static std::string GetPicZBShow(std::optional<std::int32_t> bossType, const std::vector<ZombieSpawn>& spawns);
  // One entry of the list; `pick` chooses among the entries (taken modulo their count).
  static std::optional<ZombiePicture> PickZombiePicture(const std::string& list, std::uint32_t pick);
  // The grid rows of the endless rewards; a wave outside the grid is skipped with a log line.
  static std::vector<EndlessRewardRow> UpdateEndlessReward(const std::vector<ConfigEndlessRewardRecord>& records,
                                                           std::int32_t bonusWave, std::size_t childCount);
  static Shortcut RefreshBtnRecommend(bool owned, bool inSlot, std::int32_t level, std::int32_t lvRecommend);

  // What the mission lines of a view read; the screen draws them.
  struct BriefingLines {
    std::string descript;
    std::string title;
    std::string gunTrialTitle;
    std::string difficulty;
    std::string picScene;  // sprite; the endless view's may fall back to the name + "0"
    std::string picSceneFallback;
    std::string bonus;     // empty: no badge
    std::string recommend = "RECOMMEND:";
    std::string gunPicture = "Empty";
    // The trial's picture may be a skin no atlas holds yet: asked for from the content server.
    bool gunPictureFromServer = false;
    std::string zombieList;
    std::int32_t gold = 0;
    std::int32_t cash = 0;
    std::int32_t stars = 0;
    std::int32_t idGunRecommend = -1;
    std::int32_t lvGunRecommend = 0;
    std::string lockText1;
    std::string lockText2;
    std::vector<EndlessRewardRow> endlessRows;
    std::string lbWave;
    std::string lbZombieKilled;
    // The best run's first two guns: id, level and skin index.
    struct GunUsed {
      std::int32_t gun = 0;
      std::int32_t level = 0;
      std::int32_t skin = 0;
    };
    std::vector<GunUsed> gunsUsed;
    bool hasRow = false;  // false: the view keeps what it showed before
  };
  // The shared mission lines of a battle row; the views then change what they replace.
  BriefingLines MissionLines(const BattleConfig& row, const std::string& currentDifficulty) const;
  // The special zombies the battle holds, as GetPicZBShow reads them from the tables.
  std::string ZombieListOf(const BattleConfig& row) const;
  // The challenge of the battle as the sniper briefing words it; empty without a challenge row.
  std::string GetBattleChallengeDes(const BattleConfig& row) const;
  // The endless view's lines: reward rows, best run, lock texts and the scene picture.
  BriefingLines EndlessLines(std::size_t gridRows) const;

  // Opens the briefing for a map mark; false (logged) when the profile has no such mark.
  bool ShowMissionInfo(std::int32_t idMark);
  // The view last opened, and what it reads.
  MissionType shownKind = MissionType::Normal;
  BriefingLines lines;
  std::size_t endlessGridRows = 9;
  void OnStartClick();
  // The weapon shop as the map opens it.
  void OnShopClick();
  // The recommended-gun shortcut: the shop for a gun not owned, else into a free slot, the
  // upgrade for an equipped gun below the level, or the shop to swap it in. Answers the new state.
  Shortcut OnBuyClick(std::int32_t gunId, std::int32_t lvRecommend);
  void OnCloseClick();
  // The download buttons; `network` is the device's reachability and the probe together.
  void OnDownloadSniperClick(bool network);
  void FocusSniperScene();
  void OnDownloadEndlessClick(bool network);
  // Marks the scene loaded (the download routine's first step).
  void LoadOrDownloadScene(std::string sceneName, bool isLoadFromCache);
  // The fixed step's retry of a pending download: every 5 s of game clock `now` the device's
  // reachability is kept and the server is probed; offline, a good probe restarts the loading and
  // the fifth bad one opens the notice (5230).
  // `probe` asks the network and answers through its callback, now or in a later frame.
  using NetworkProbe = std::function<void(std::function<void(bool)>)>;
  void NetworkRetryStep(double now, bool reachable, const NetworkProbe& probe);
  void OnRetryProbe(bool reachable, bool ok);
  // The OK of that notice.
  void OnRetryNoticeOk() { retryDownloadingCounter = 0; }

  static inline std::set<std::string> cdnSceneInRam;
  // The day's trial a developer quick-play trial replaced, for whoever puts it back.
  static inline std::int32_t BackupTrialMissionId = 0;
  // Whether the developer quick-play panel's gun-trial box is ticked; empty: not ticked.
  std::function<bool()> fastPlayGunTrial;

  std::int32_t curMissionSelect = 0;
  std::int32_t missionSniperIdMark = -1;
  std::string missionSniperBattleDes;
  std::string currentSceneNameOnDownloadFocus;
  std::string currentSceneOnDownloading;
  bool isSceneDownloading = false;
  static constexpr double kRetryPeriod = 5.0;
  static constexpr std::int32_t kRetriesBeforeNotice = 5;
  bool isNetworkOnDownloadingSignalOk = true;
  bool lastProbeOk = false;
  double timeToRetryCheckingNetwork = 0.0;  // 0: no retry pending
  std::int32_t retryDownloadingCounter = 0;
  bool btnStartShown = false;
  bool active = false;
  // Queues the message box with the caption text id (5230 no network, 5574 already downloading).
  std::function<void(std::int32_t captionId)> messageBox;

 private:
  bool StartDownload(bool network);
  void ShowGunTrialMissionInfo();
  void BeginDownload(std::string scene);

  HSystem& system_;
  BattleEquip& equip_;
  GunTrainManager& gunTrain_;
};

}  // namespace VIrizuzu
