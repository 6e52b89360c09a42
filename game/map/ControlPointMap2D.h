#pragma once
// One point on the world map: a mission or a feature (shop, quests, lucky spin, ...). A tap sends
// the map the handler the point names with its mark; a timed one (the shop, a trial, endless or
// sniper battle) keeps its own timer each frame, and its badge shows counts or "New"/"Sale".
#include <cstdint>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/KeptComponent.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector.h"
#include "game/config/util/HUtilText.h"
#include "game/framework/GameTypes.h"

namespace hm {
class SceneObject;
class ScaleTween;
class UILabel;
class UISprite;
struct Color32;
}  // namespace hm

namespace VIrizuzu {

class ControlPointMap2D : public hm::Component {
 public:
  static constexpr const char* kPath = "Prefab/UI/BigMap/PointOnMap";
  static constexpr std::int32_t kSoundBattle = 81;  // ClickOk
  static constexpr std::int32_t kSoundOther = 82;   // ClickNormal

  // The handler a tap sends and the mission kind: set by the template and `SetUp` alone, since a
  // point whose kind has no per-frame work stops its frames for good.
  const std::string& funcName() const { return funcName_; }
  MissionType missiontype() const { return missiontype_; }
  std::int32_t idMark = 0;
  hm::Ref<hm::Component> scriptToInvoke;
  hm::Ref<hm::UILabel> text, numR;
  hm::Ref<hm::UISprite> pic;
  hm::Ref<hm::SceneObject> WaitingObj, tween1;
  bool isWaitingObjActive = false;

  // What the map hands a point it places; the point takes it and subscribes its badge.
  struct Setup {
    std::string iconName, nameMap, funcName;
    std::int32_t idMark = 0;
    hm::Component* scriptToInvoke = nullptr;
    std::string strMission;
    std::int32_t difficultInfo = 0;
    MissionType type = MissionType::Normal;
    std::string highlight;
    float highlightX = 0.0f, highlightY = 0.0f;
  };
  void SetUp(const Setup& setup);
  void RegisterListener();
  void DetectNotificationShow();
  // Whether the point's picture follows the map's pulse.
  void Pulse(bool on);

  void OnClick();
  // A drag that starts on the point moves the map's view.
  void OnPress(bool pressed);
  void OnDrag(hm::Vector2 delta);

  void ActiveWaitingObj(bool reqActive);
  void UpdateSaleGunRemainTime();
  // Now's local time of day; the day's trial ends at 0 : 0 : 0 left.
  void UpdateTrialMissionRemainTime();
  void UpdateDownloadingMissionStatus();
  void SetText(const std::string& value, hm::Color32 colour);

  // "h : m : s" left until midnight, plain numbers.
  static std::string TrialRemain(int hour, int minute, int second);

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  static void Register();

 private:
  void Unsubscribe();
  bool HasFrameWork() const;
  void StillPulse();
  const std::string& SaleLeftText(std::int32_t seconds);
  std::string funcName_;
  MissionType missiontype_ = MissionType::Normal;
  // Its frames were stopped; a copy starts with its own frames.
  struct NotCopiedFlag {
    bool on = false;
    NotCopiedFlag() = default;
    NotCopiedFlag(const NotCopiedFlag& /*other*/) {}
    NotCopiedFlag& operator=(const NotCopiedFlag& /*other*/) { return *this; }
  } framesStopped_;
  NotCopiedFlag started_;  // a copy gets a start of its own
  bool listening_ = false;
  // The badge's texts, which it shows every frame.
  HUtil::HeldText saleEndedText_{7};
  std::int32_t saleLeftSeconds_ = -1;
  std::string saleLeftText_;
  bool pulsing_ = true;
  hm::KeptComponent<hm::ScaleTween> pulseTween_;  // the ended sale stills it every frame
};

}  // namespace VIrizuzu
