#pragma once
// The PvP battle's screens: the score board, the kill feed, the respawn screen and the result
// screen with its reward.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace hm {
class AlphaTween;
class PositionTween;
class ScaleTween;
class UIButton;
class UIGrid;
class UIInput;
class UILabel;
class UIProgressBar;
class UISprite;
class UITexture;
}  // namespace hm

namespace VIrizuzu {

class BattlePlayer;
class RankIconControl;

// One row of the board as shown.
struct PVPBattleScoreRow {
  enum Highlight : int32_t { None = 0, Killer = 1, You = 2 };
  int32_t position = 0;
  std::string name, country;
  int32_t level = 0, armour = 0, kills = 0, deaths = 0, score = 0, gunId = 0;
  Highlight highlight = None;
  std::string rankBadge;  // the rank icon's sprite names
};

// One drawn row of the board (the row template's component).
class PVPBattleScoreItem : public hm::Component {
 public:
  static constexpr float GUN_2D_SCALE = 0.14f;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  void RemapRefs(const hm::RefRemap& remap) override;
  void SetInfo(const PVPBattleScoreRow& row);
  void SetHighLightBG(PVPBattleScoreRow::Highlight st);
  hm::Ref<hm::UILabel> lbPosition, lbName, lbArmour, lbKillDead, lbScore;
  hm::Ref<RankIconControl> rankIcon;
  hm::Ref<hm::UISprite> flag, highlightBG;
  hm::Ref<hm::UITexture> gunPicture;

 private:
  int32_t shownGun_ = -1;
};

class PVPBattleScore : public hm::Component {
 public:
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  // The board over `players`, highest score first; the local player's place becomes its rank.
  void Show(const std::vector<BattlePlayer*>& players, bool isHighLight);
  // Sorted again and redrawn; ranks stay as Show left them.
  void Refresh();
  void FixedUpdate() override { Refresh(); }
  // An exchange sort by score: equal scores keep their order.
  static void SortListPlayerByScore(std::vector<BattlePlayer*>& players);

  std::vector<PVPBattleScoreRow> Items;
  bool isHighLight = false;
  hm::Ref<hm::SceneObject> rowTemplate;  // `template`
  hm::Ref<hm::UIGrid> grid;

 private:
  void Fill(bool writeRank);
  PVPBattleScoreItem* RowView(std::size_t index);
  std::vector<hm::Ref<BattlePlayer>> players_;
  std::vector<hm::Ref<PVPBattleScoreItem>> rows_;  // made when the rows grow, then reused
};

// One drawn line of the kill feed (the line template's component).
class PVPKillerLogItem : public hm::Component {
 public:
  static constexpr float GUN_2D_SCALE = 0.125f;
  static constexpr float kMoveSeconds = 0.25f;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  void RemapRefs(const hm::RefRemap& remap) override;
  void Show(const BattlePlayer& killer, const BattlePlayer& dead, int32_t gunid);
  void MoveUp(float y);
  void Despawn();
  hm::Ref<hm::UISprite> flag1, flag2, kill_grenade, BG;
  hm::Ref<hm::UILabel> name1, name2;
  hm::Ref<hm::UITexture> kill_gun;
  hm::Ref<hm::AlphaTween> tweenalpha;
  hm::Ref<hm::PositionTween> tweenpos;
};

class PVPKillerLog : public hm::Component {
 public:
  static constexpr float kLineHeight = 42.0f;
  static constexpr float kShowSeconds = 5.0f, kFadeSeconds = 1.0f;
  static constexpr std::size_t kLines = 5;
  struct Line {
    std::string killer, victim, killerCountry, victimCountry;
    int32_t gunid = 0;  // -1: a grenade
    float y = 0;
    float age = 0;
    hm::Ref<PVPKillerLogItem> view;
  };
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  void ShowPVPKiller(const BattlePlayer& killer, const BattlePlayer& dead, int32_t gunid);
  // A new match: every line back in the pool, no killer remembered.
  void Clear();
  void Update() override;

  std::vector<Line> pools;    // idle lines
  std::vector<Line> actives;  // oldest first
  std::string nameKiller;     // who last killed the local player
  hm::Ref<hm::SceneObject> lineTemplate;

 private:
  void MakeLines();
};

class PVPRespawnUI : public hm::Component {
 public:
  static constexpr float kWaitSeconds = 10.0f;
  static constexpr int32_t kRespawnGold = 10;
  static inline bool isShow = false;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  void Show();
  void Hide();
  // The content back after the pause menu; the HUD stays hidden under it.
  void ShowContent();
  void Update() override;
  void OnRespawnClick();
  void OnClickIGM();
  // The countdown's text: text 10625 with the whole seconds left.
  std::string CountdownText() const;
  float timerespawn = 0;
  bool contentShown = false;
  hm::Ref<PVPBattleScore> battlescoreboard;
  hm::Ref<hm::SceneObject> content, btnRespawn;
  hm::Ref<hm::UILabel> lbCountdown, lbRemaining;

 private:
  void SetContent(bool on);
  void DrawTimes();
};

// The match's pay: PvP experience by the final place, and medals (score, level and place rewards),
// counted up on screen one after the other.
class PVPBattleReward {
 public:
  static constexpr float kCountSeconds = 0.5f;
  static constexpr float kNextAfter = 1.6f;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx);
  void ShowReward(const BattlePlayer& mainPlayer);
  void AddPvPResource();
  // The total doubles and its label counts up to it at once.
  void DoubleReward();
  // After `delay` seconds of unscaled time `label` counts from 0 to numDes; a later count-up
  // completes the one still running.
  void RunLikeGameZBK_HS(float delay, int32_t numDes, hm::UILabel* label);
  void ShowBtnNext(float time);
  void EffText(hm::UILabel* label);
  void OnFinishScale();
  // Developer controls: one PvP level up, or the typed experience added; both redraw the level.
  void Cheat_UpRank_OnClick();
  void Cheat_UpExp_OnClick();
  // The experience button takes touches only while the input reads a whole number above 0.
  void Cheat_UpExp_OnChange();
  static std::optional<int32_t> CheatExp(const std::string& typed);
  // The count-ups and the next button on unscaled time.
  void Tick(float unscaledDelta);
  bool Counting() const { return countLabel_ || !pending_.empty(); }

  int32_t rrExp = 0, mpRank = 0, mpScore = 0, totalScore = 0;
  int32_t levelReward = 0, rankReward = 0;
  float levelBar = 0;  // the progress bar's share
  std::string levelBarText;
  float tempNum = 0;
  hm::Ref<hm::SceneObject> btnNext;
  hm::Ref<hm::UILabel> lbRankPoint, lbLevelBar, lbScore, lbLevelReward, lbRankReward, lbTotal;
  hm::Ref<RankIconControl> curLevelIcon, nextLevelIcon;
  hm::Ref<hm::UIProgressBar> levelProgress;
  hm::Ref<hm::UIInput> cheatExpInput;
  hm::Ref<hm::UIButton> cheatExpButton;

 private:
  struct CountUp {
    float at = 0;
    int32_t target = 0;
    hm::Ref<hm::UILabel> label;
  };
  void StartCount(const CountUp& count);
  void CompleteCount();
  void DrawLevel();
  float clock_ = 0;
  float nextAt_ = -1;
  std::vector<CountUp> pending_;
  hm::Ref<hm::UILabel> countLabel_;
  int32_t countTarget_ = 0;
  float countTime_ = 0;
};

class PVPResultUI : public hm::Component {
 public:
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  void Show();
  // Back to the map; the medals not yet credited are credited now.
  void Close();
  // The watched video doubles the medals once; once they are credited nothing more is paid.
  void DoubleReward();
  void SavePvPResource();
  // With a rewarded video on offer the video button shows and the medals wait for Close;
  // without one (no ad key, no fill) they are credited at once.
  void ShowAdsVideoButton();
  void OnClickShowVideoAds();
  void OnFinishScale() { battleReward.OnFinishScale(); }
  // Developer controls (cheats on): the rank-point count steps by one either way.
  void Cheat_IncPoint_OnClick() { StepCheatPoint(1); }
  void Cheat_DesPoint_OnClick() { StepCheatPoint(-1); }
  void Cheat_UpRank_OnClick() { battleReward.Cheat_UpRank_OnClick(); }
  void Cheat_UpExp_OnClick() { battleReward.Cheat_UpExp_OnClick(); }
  void Start() override;
  void Update() override;
  // Whether the ad link has a rewarded video and the ad rules are there to grant it.
  static bool VideoOnOffer();
  static constexpr float kScale34 = 0.8f, kBoardY34 = 45.0f;
  // On a 3:4 screen the reward panel steps in beside the smaller board.
  static constexpr float kBoardX34 = -171.0f, kRewardScale34 = 0.85f, kRewardX34 = 309.0f;
  bool isSaveResource = false;
  bool isRewardDoubled = false;
  bool shown = false;
  bool isScale34 = false;
  PVPBattleReward battleReward;
  hm::Ref<PVPBattleScore> battlescoreboard;
  hm::Ref<hm::SceneObject> goBtnVideo;
  hm::Ref<hm::UILabel> lbx2Cash, lbPlace;
  hm::Ref<hm::SceneObject> rewardPanel;  // `battleReward` in the template
  hm::Ref<hm::SceneObject> cheatObj;
  hm::Ref<hm::UILabel> rankPoint;
  int32_t cheatPoint = 0;

 private:
  void StepCheatPoint(int32_t step);
  void ShowCheats();
  void ShowTotals();
  void StopBattle();
  void Apply34Layout();
};

// The screens of the running battle, from the screen manager; none outside a battle's UI.
namespace PvPScreens {
PVPKillerLog* KillFeed();
PVPRespawnUI* Respawn();
PVPResultUI* Result();
}  // namespace PvPScreens

void RegisterPvPScreenComponents();

}  // namespace VIrizuzu
