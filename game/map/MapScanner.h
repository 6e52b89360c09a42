#pragma once
// The map's scanner: a line sweeps across the map twice a section, then rests 10 s; each mission
// point it passes fills its highlight behind the line and fades it out. The whole effect follows
// HSystem::useMapEffect_Scanner, off unless something turns it on.
#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hm {
class AlphaTween;
class PositionTween;
class SceneObject;
class UISprite;
}  // namespace hm

namespace VIrizuzu {

// The lobby's half: on the map screen's root, beside ControlMap2D.
class MapScanner : public hm::Component {
 public:
  static constexpr int NUM_SCAN_PER_SECTION = 2;
  static constexpr float SCAN_SECTION_TIME = 10.0f;

  hm::Ref<hm::SceneObject> scanner, scanner_line, scanner_icons;
  float scanSectionTimer = 0.0f;
  float scanCounter = 0.0f;

  // The scanner is on exactly on the map, with the effect on and no NPC tutorial.
  static bool Wanted();
  // One frame of the section cycle.
  void SectionCycle(bool wanted, float deltaTime);
  // The line's sweep ended: the section's second sweep, or the line hides.
  void OnFishishScan();
  // Back from the background: the next section after half a section, highlights cleared.
  void ResetScanner();
  float SectionTime() const;

  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  static void Register();

 private:
  hm::PositionTween* LineTween() const;
  void Sweep();
  void ShowLine(bool shown);
};

// A mission point's highlight: filled while the line crosses it, then faded.
class ControlMap2DScanner : public hm::Component {
 public:
  static constexpr float FILL_DELTA = 2.5f;
  static constexpr const char* kLineName = "Line";

  hm::Ref<hm::UISprite> uiSprite;
  hm::Ref<hm::AlphaTween> tweenAlpha;
  bool activeHightlight = false;
  float start = 0.0f;

  void OnTriggerEnter(hm::SceneObject* other);
  void OnTweenAlphaFinish() {}

  void Start() override;
  void OnEnable() override;
  void Update() override;
  static void Register();

 private:
  hm::Ref<hm::SceneObject> line_;
};

}  // namespace VIrizuzu
