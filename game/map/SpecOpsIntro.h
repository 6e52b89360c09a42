#pragma once
// The special-operations panel: before the region's newest special mission it scrolls the strip of
// mission cards to it and presents it, the next button starting the battle; after that mission is won
// it stamps it done and moves on to the next card, or after the fifth to the end-of-region dialog.
// Drawn once under the screen manager and kept.
#include <cstdint>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hm {
class AlphaTween;
class PositionTween;
class PropertyTween;
class ScaleTween;
class SceneObject;
class Transform;
class UIAtlas;
class UILabel;
class UISprite;
class UITexture;
class Widget;
}  // namespace hm

namespace VIrizuzu {

enum class SpecOpsIntroState : std::int32_t { Start = 0, Finish = 1, Dialog = 2 };

class SpecOpsIntro : public hm::Component {
 public:
  static constexpr const char* kPath = "Prefab/UI/GuiManager/_UICamera/SpecOpsIntro";
  static constexpr std::int32_t kLastMission = 5;
  static constexpr std::int32_t kTextGenericTitle = 5746;
  static constexpr std::int32_t kTextNextRegion = 10313;
  static constexpr const char* kTextAllDone =
      "Well Done.! You have completed all missions. Our team is working on Region 2 in comming update. Thanks for "
      "Playing.!";

  SpecOpsIntroState state = SpecOpsIntroState::Start;
  std::int32_t itemsize = 310;
  float timemovenextitem = 0.65f;
  float timetweenspecdetail = 0.35f;
  float timeinfoappear = 0.25f;
  hm::Ref<hm::PositionTween> tweenlistspecs;
  hm::Ref<hm::AlphaTween> tweenalphalistspecs;
  hm::Ref<hm::Widget> listspecWidget;
  hm::Ref<hm::ScaleTween> tweenscaleSpecDetail, tweenscaleSpecDone;
  hm::Ref<hm::AlphaTween> tweenalphaSpecInfo, tweenalphaBtn;
  hm::Ref<hm::SceneObject> listspecops, btnnext;
  std::vector<hm::Ref<hm::UISprite>> specOps;
  std::vector<hm::Ref<hm::UILabel>> lbSpecOpsMissionIds;
  std::vector<hm::Ref<hm::SceneObject>> goChecks, goNones;
  hm::Ref<hm::UISprite> specOpsDetail;
  hm::Ref<hm::SceneObject> goSpecOpsDone, goSpecOpsNone;
  hm::Ref<hm::UILabel> lbSpecOpsDetailMissionId, lbSpecOpsInfo;
  hm::Ref<hm::UITexture> regionBG;
  hm::Ref<hm::SceneObject> Dialog;
  hm::Ref<hm::UILabel> textdialog;
  hm::Ref<hm::Transform> soi_Dialog;

  static inline bool hasIntroSpecOps = false;
  static inline bool willShowSpecOpsFinish = false;
  static inline bool willNextRegion = false;
  std::int32_t curregion = 0;
  std::int32_t curspecopsmission = 0;
  std::string specops;
  std::int32_t indexLeftRight = 0;
  std::int32_t indexUpDown = 0;

  // The panel, drawn on first use; none without its template.
  static SpecOpsIntro* instance();

  // Presents the mission; without the region's card atlas the next button's action runs at once.
  void ShowIntroSpecOps(std::int32_t region, std::int32_t mission);
  void ShowIntroSpecOpsFinish();
  void StartSpecOps();
  void Hide();
  bool InitInfo(std::int32_t region, std::int32_t mission);
  void ComputeUI34();
  void ComputeIphoneX() {}

  // A card's title: its own text, else the generic title, " #" and the number.
  std::string CardTitle(std::int32_t region, std::int32_t mission);

  // Tween completions (public for the tween handlers and tests).
  void ScrollToSpecOpsDone();
  void SpecOpsDetailAppearDone();
  void TweenScaleSpecOpsFinishDone();
  void SpecOpsDetailFinishDone();
  void ShowDialog();

  void OnEnable() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  static void Register();

 private:
  void EnsureTweens();
  void IntroForNextSpecOps();
  void IntroForNextRegion();
  void UpdateFinishStatus();
  void ShowNextSpecOpsNextRegion();
  void ShowDetail(std::int32_t region, std::int32_t mission);
  void SetCards(std::int32_t region, bool checked, bool placeholders);
  void StripTo(float fromX, float toX, float delay, float duration);
  void FadeInfoOut();
  std::string CompletionText() const;
  std::shared_ptr<const hm::UIAtlas> atlas_;
};

}  // namespace VIrizuzu
