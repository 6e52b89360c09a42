#pragma once
// The PvP battle's screens: the score board, the kill feed, the respawn screen and the result
// screen with its reward.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/SceneObject.h"

namespace hm {
class UILabel;
}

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

class PVPBattleScore : public hm::Component {
 public:
  // The board over `players`, highest score first; the local player's place becomes its rank.
  void Show(const std::vector<BattlePlayer*>& players, bool isHighLight);
  // Sorted again and redrawn; ranks stay as Show left them.
  void Refresh();
  void FixedUpdate() override { Refresh(); }
  // An exchange sort by score: equal scores keep their order.
  static void SortListPlayerByScore(std::vector<BattlePlayer*>& players);

  std::vector<PVPBattleScoreRow> Items;
  bool isHighLight = false;

 private:
  void Fill(bool writeRank);
  std::vector<hm::Ref<BattlePlayer>> players_;
  std::vector<hm::Ref<RankIconControl>> rankIcons_;  // one per row, made when the rows grow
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
  };
  void ShowPVPKiller(const BattlePlayer& killer, const BattlePlayer& dead, int32_t gunid);
  void Update() override;

  std::vector<Line> pools;    // idle lines
  std::vector<Line> actives;  // oldest first
  std::string nameKiller;     // who last killed the local player
};

class PVPRespawnUI : public hm::Component {
 public:
  static constexpr float kWaitSeconds = 10.0f;
  static constexpr int32_t kRespawnGold = 10;
  static inline bool isShow = false;
  void Show();
  void Hide();
  void Update() override;
  void OnRespawnClick();
  void OnClickIGM();
  // The countdown's text: text 10625 with the whole seconds left.
  std::string CountdownText() const;
  float timerespawn = 0;
  bool contentShown = false;
  hm::Ref<PVPBattleScore> battlescoreboard;
};

// The match's pay: PvP experience by the final place, and medals (score, level and place rewards).
class PVPBattleReward {
 public:
  void ShowReward(const BattlePlayer& mainPlayer);
  void AddPvPResource();
  void DoubleReward() { totalScore *= 2; }
  int32_t rrExp = 0, mpRank = 0, mpScore = 0, totalScore = 0;
  int32_t levelReward = 0, rankReward = 0;
  float levelBar = 0;  // the progress bar's share
  std::string levelBarText;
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
  // Whether the ad link has a rewarded video and the ad rules are there to grant it.
  static bool VideoOnOffer();
  bool isSaveResource = false;
  bool isRewardDoubled = false;
  bool shown = false;
  PVPBattleReward battleReward;
  hm::Ref<PVPBattleScore> battlescoreboard;
  hm::Ref<hm::SceneObject> goBtnVideo;
  hm::Ref<hm::UILabel> lbx2Cash, lbPlace, lbScore, lbTotal;

 private:
  void ShowTotals();
};

// The screens of the running battle, from the screen manager; none outside a battle's UI.
namespace PvPScreens {
PVPKillerLog* KillFeed();
PVPRespawnUI* Respawn();
PVPResultUI* Result();
}  // namespace PvPScreens

void RegisterPvPScreenComponents();

}  // namespace VIrizuzu
