#pragma once
// The drawn face of the result screen: banners, title, counters and the reward rows made of entry
// templates. ControlResult decides what shows and when; this only puts it on screen, and sends the
// taps on it back.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/battle/result/BattlePayout.h"
#include "game/battle/result/RewardRowLayout.h"

namespace hm {
class AlphaTween;
class ParticleSystem;
class PositionTween;
class SceneObject;
class Transform;
class UILabel;
class UISprite;
}  // namespace hm

namespace VIrizuzu {

class ControlResult;

class ResultView : public hm::Component {
 public:
  static constexpr const char* kScreenPath = "Prefab/UI/UIResultControl";
  static constexpr const char* kEntryPath = "Prefab/UI/EndBattle_Item";
  static constexpr const char* kTotalEntryPath = "Prefab/UI/EndBattle_ItemTotal";
  // Seconds between two entries of a row growing in.
  static constexpr float kEntryStagger = 0.12f;

  hm::Ref<hm::SceneObject> goMain, goWin, goLos, goBtnVideo, goBtnQuit;
  // The optional buttons, side by side in the order shown.
  hm::Ref<hm::SceneObject> goBtnShareFacebook, goBtnLeaderBoard;
  static constexpr float kButtonGap = 280.0f;
  hm::Ref<hm::UILabel> lbtitle, lbtitle_Shadow, lbMission, lbBtnQuit, lbZBKill, lbHS, lbCKB, lbZBKillTitle;
  hm::Ref<hm::SceneObject> itemDropRow, totalRow, waveBonusRow;
  // The crossbow trials' block: one child per scoring target kind, and what it hides.
  hm::Ref<hm::SceneObject> goCrossbowResult, goCounters;
  hm::Ref<hm::Transform> goCrossbowResultItem;
  // The world-ops rank block: badge, the won chest (icon and glow) or the lost chest.
  hm::Ref<hm::SceneObject> battleRankInfo, wonChest, lostChest, chestEffect;
  hm::Ref<hm::UISprite> rankBadge, chestIcon, chestEffect1, chestEffect2;
  hm::Ref<ControlResult> result;
  // The won title's effect: its highlight copy, the panel's shake and the burst of particles.
  hm::Ref<hm::UILabel> lbtitle_Highlight;
  hm::Ref<hm::PositionTween> resultEffectTweenPositionContent;
  hm::Ref<hm::ParticleSystem> resultEffectParticle;
  float shakeScreenTime = 0.0f;  // seconds of shake left
  static constexpr float kShakeSeconds = 0.25f;

  // A row as drawn: its entries' list, where the list sits, and its sweep when too long.
  struct Row {
    hm::Ref<hm::Transform> list;
    float baseX = 0.0f;
    float totalResultSize = 0.0f;
    ControlResult_Scroll scroll;
    std::vector<hm::Ref<hm::SceneObject>> entries;
  };
  Row rows[3];

  struct Count {
    hm::Ref<hm::UILabel> label;
    int32_t to = 0;
    float wait = 0.0f;     // seconds before it starts
    float elapsed = 0.0f;  // seconds since it started
  };
  std::vector<Count> pendingCounts;
  std::optional<Count> tweenNum;  // the one running count
  enum RowId { kItemDrop = 0, kTotal = 1, kWaveBonus = 2 };

  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  void Update() override;

  void ShowBanner(bool win);
  void ShowMain(const std::string& title, const std::string& mission, bool win);
  // The counters count up one after another.
  void SetCounters(int32_t kills, int32_t headShots, int32_t combos);
  // The text effect of the panel's typed labels (the mission line, the counters' captions).
  void PlayTextEffects();
  // The AR layout: the kill counter is the high score, green, counting the AR score.
  void ShowHighScore(int32_t score);
  struct CrossbowRow {
    std::string sprite;
    int32_t broken = 0, tokens = 0;
  };
  // The crossbow layout: counters and drops hidden, row i in child i (a row without one is left
  // out), each popping in half a second after the one before, its tokens counting up.
  void ShowCrossbowRows(const std::vector<CrossbowRow>& rows);
  // Counts the label up from 0 to `to` over kCountSeconds of real time, after `delay` seconds. Only one
  // count runs: starting the next puts the running one at its final number.
  void CountUp(hm::UILabel& label, int32_t to, float delay = 0.0f);
  static constexpr float kCountSeconds = 0.5f;
  static constexpr float kCounterStagger = 0.6f;
  // Fills the row with one entry per line worth showing, laid out side by side.
  void FillRow(RowId id, const PayoutLines& lines);
  void ShowQuit(const std::string& text);
  // Empty chestIconName: no chest was drawn.
  void ShowRank(const std::string& badge, bool won, bool lost, const std::string& chestIconName,
                const std::string& effectSpriteName);
  void SetQuitText(const std::string& text);
  void ShowVideoButton(bool on);
  void ShowShareButton(bool on);
  void ShowLeaderboardButton(bool on);
  // The button grid again: the shown buttons centred side by side.
  void LayButtons();

  // Taps and tween ends bound in the template.
  void OnCloseClick();
  void DoubleRewardClick();
  // Hides the share button; nothing is shared.
  void Sharefacebook();
  void Leaderboard();
  void FinishScaleTitle();
  // The highlight's pulse: once to half after a second, then softly for ever.
  void FinishHighlightTitle();
  void FinishHighlightTitle2();

  static void Register();

 private:
  hm::SceneObject* RowObject(RowId id) const;
  void StartCount(const Count& next);
  void UpdateCounts(float dt);
};

}  // namespace VIrizuzu
