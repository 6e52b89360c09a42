#pragma once
// The rank badge of a PvP level (two backgrounds and five icons on one of the anchor layouts the
// rank icon table names), or the plain "Rank" text and a number for the other screens; and the
// panel that lists every PvP rank's badge.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector.h"
#include "game/framework/GameTypes.h"

namespace hm {
class SceneObject;
class UIGrid;
class UILabel;
class UIScrollView;
class UISprite;
}  // namespace hm

namespace VIrizuzu {

class RankIconControl : public hm::Component {
 public:
  static constexpr float kEmptyAlpha = 0.01f;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  void RemapRefs(const hm::RefRemap& remap) override;
  void Start() override;
  void Update() override;
  void InitIcon(int32_t level);
  // The badge's fly-in tweens (group 4) end at the centre marker; without one nothing moves.
  void InitPos();
  static constexpr int kReplayGroup = 3;
  static constexpr int kFlyGroup = 4;

  RegionMissionType regionMissionType = RegionMissionType::PvP;
  int32_t level = -1;
  std::string nameIcon;
  // back1, back2, icon1 .. icon5 as shown, with each layer's alpha ("E" is an empty layer).
  std::array<std::string, 7> sprites;
  std::array<float, 7> alpha{};
  int32_t anchorLayout = 0;
  float anchorY = 0;
  bool badgeShown = false;  // goScale
  bool textShown = false;   // goScale_None
  std::string rankText;
  // The drawn layers in the same order, where the template has them.
  std::array<hm::Ref<hm::UISprite>, 7> layerSprites;
  // The anchor layouts: each has children named like icon1 .. icon5's objects, where they sit.
  std::vector<hm::Ref<hm::SceneObject>> arrGoNeo;
  hm::Ref<hm::SceneObject> goCent, goScale, goScaleNone;
  hm::Ref<hm::UILabel> rank;

 private:
  bool BadgeWanted() const;
  void DrawLayers();
  void PlaceOnAnchor();
  void ShowRoots();
};

class PvPRankInfo : public hm::Component {
 public:
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  void Start() override { Init(); }
  // Once: one badge for every PvP level row but the first, copies of `rankIcon` in the grid.
  void Init();
  void Show();
  void Hide();
  void Close_OnClick() { Hide(); }
  bool isInitialized = false;
  bool shown = false;
  std::vector<RankIconControl*> rankList;
  hm::Ref<hm::UIScrollView> scrollView;
  hm::Ref<hm::UIGrid> rankListGrid;
  hm::Ref<hm::SceneObject> rankIcon;
};

void RegisterRankIconComponents();

}  // namespace VIrizuzu
