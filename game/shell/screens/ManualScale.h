#pragma once
// Moves and rescales the main screens for narrow (4:3-like), very narrow and very wide screens and
// for the notched 2436 x 1125 screen, once, when its object wakes.
#include <initializer_list>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hm {
class Transform;
class UIBoxCollider;
}  // namespace hm

namespace VIrizuzu {

class ManualScale : public hm::Component {
 public:
  static constexpr float kRatio43 = 1.5802469f;
  static constexpr float kRatioNarrow = 1.4f;
  static constexpr float kRatioWide = 1.8f;
  static constexpr float kRatioStPatrick = 1.3666667f;

  bool isScale = false;
  bool isIphoneX = false;
  hm::Ref<hm::Transform> Back, Top, TopRight, TopLeft;
  hm::Ref<hm::Transform> NPCGirl, NPCGirl_Back, NPCGirl_Back_BG, NPCGirl_Pic;
  hm::Ref<hm::Transform> NPCGirl_AR, NPCGirl_AR_Back, NPCGirl_AR_Back_BG, NPCGirl_AR_Pic;
  hm::Ref<hm::UIBoxCollider> collider_Back, collider_Cash, collider_Gold, collider_Free, collider_Option;
  hm::Ref<hm::Transform> menuBottom, bigMap_leftmenu, bigMap_rightmenu, bigMap_btnOption;
  hm::Ref<hm::Transform> goLangChoose, goLangChoose_Back, goLangChoose_btnBack;
  hm::Ref<hm::Transform> StPatrickRankGrid, StPatrickBtnInfo, StPatrickToken, StPatrickTime, btnExitStPatrick,
      bgpatrick;
  hm::Ref<hm::Transform> frankenstein_pic, frankenstein_reward;
  // The social sign-in reminder.
  hm::Ref<hm::Transform> remindLoginFB_popup, remindLoginFB_npcGirl;

  // Local scale (ratio, ratio, z kept) and position (x, y, z kept); a scale tween and a hover
  // scale effect on the object follow the new ratio.
  static void SetUpButton(hm::Transform* target, float ratio, float x, float y);
  // The screen manager's flags: a notched screen, a 4:3 screen (false without a screen manager).
  static bool Notched();
  static bool Scaled();

  // The width, in UI units, of the screen the UI is laid out on (720 lines high).
  static float UIWidth();
  // That width over the 1280 units the screens are drawn for, at most 1.
  static float DesignWidthRatio();
  // A screen drawn for a 16:9 screen (1280 units wide) on a narrower one: each child of `screen`
  // but those named in `keep` comes toward the centre and shrinks by the width's ratio, so the
  // whole layout fits. Nothing changes on a 16:9 or wider screen. Call once per screen.
  static void FitDesignWidth(hm::Transform& screen, std::initializer_list<std::string_view> keep = {});

  // Lays out for a screen of `width` x `height` pixels.
  void Apply(int width, int height);

  void Awake() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  void GrowTouchAreas();
  void Apply43(float ratio);
  void ApplyLoadingTips();
};

}  // namespace VIrizuzu
