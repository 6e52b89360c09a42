/*
 * Runs a scanning line across the lobby map and lights up each point it passes. MapScanner's frame
 * update counts down to the next section and starts the first sweep; a message at the end of a
 * sweep then starts the following one or hides the line. The points react on their own: the line
 * entering a highlight's trigger box makes it fill as the line moves on, then fade out. The two
 * sides share the useMapEffect_Scanner switch and the line object, which a highlight recognises by
 * name.
 */
#include "game/map/MapScanner.h"

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/tween/PropertyTween.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/TriggerBox.h"
#include "game/map/ControlMap2D.h"
#include "game/map/ControlPointMap2D.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/ShellServices.h"

namespace VIrizuzu {

namespace {

constexpr const char* kHighlightPath = "GOScale/Hightlight2";
// The highlight fills over this share of its width.
constexpr float kFillSpan = 0.8f * 1.41f;

}  // namespace

// ---- the lobby's line ----

bool MapScanner::Wanted() {
  // Asked anew each frame, so leaving the map scene, turning the effect off or starting a tutorial
  // hides the scanner on the next update.
  const HSystem* sys = HSystem::Existing();
  return sys && sys->curSceneID == SceneID::Map && HSystem::useMapEffect_Scanner &&
         !ShellServices::Current().IsTutorialPlay();
}

hm::PositionTween* MapScanner::LineTween() const {
  hm::SceneObject* line = scanner_line.Get();
  return line ? line->GetComponent<hm::PositionTween>() : nullptr;
}

// The time from one section's start to the next: its sweeps plus the pause. If a sweep took 2
// seconds, with 3 to a section and a pause of 5, it would be 11. Without a line only the pause
// counts.
float MapScanner::SectionTime() const {
  const hm::PositionTween* tween = LineTween();
  return (tween ? tween->duration : 0.0f) * NUM_SCAN_PER_SECTION + SCAN_SECTION_TIME;
}

void MapScanner::ShowLine(bool shown) {
  if (hm::SceneObject* line = scanner_line.Get(); line && line->activeSelf() != shown) line->SetActive(shown);
}

void MapScanner::Sweep() {
  hm::PositionTween* tween = LineTween();
  if (!tween) return;
  // Both OnFishishScan and ResetScanner leave the line hidden, so it has to be shown again before
  // it runs.
  ShowLine(true);
  tween->ResetToBeginning();
  tween->PlayForward();
}

void MapScanner::SectionCycle(bool wanted, float deltaTime) {
  hm::SceneObject* root = scanner.Get();
  if (!root) return;
  if (root->activeSelf() != wanted) root->SetActive(wanted);
  if (!wanted) return;
  // The timer stands still while the scanner is unwanted. The sweep starts on the frame after the
  // one that brings the timer to 0 or below.
  if (scanSectionTimer > 0.0f) {
    scanSectionTimer -= deltaTime;
    return;
  }
  // Checked before the timer is set again, so without a line the section stays due and is retried
  // every frame.
  if (!LineTween()) return;
  Sweep();
  scanSectionTimer = SectionTime();
}

void MapScanner::OnFishishScan() {
  // SectionCycle starts the first sweep and this adds the rest. With 3 to a section the counter
  // goes 0, 1, 2, and the third finish resets it and hides the line.
  if (scanCounter < NUM_SCAN_PER_SECTION - 1) {
    scanCounter += 1.0f;
    Sweep();
    return;
  }
  scanCounter = 0.0f;
  ShowLine(false);
}

void MapScanner::ResetScanner() {
  // The first section comes after half the usual wait. The counter starts full, so that section
  // ends after a single sweep; later ones run their whole number.
  scanSectionTimer = SectionTime() * 0.5f;
  scanCounter = NUM_SCAN_PER_SECTION;
  ShowLine(false);
  const ControlMap2D* map = sceneObject()->GetComponent<ControlMap2D>();
  const hm::SceneObject* list = map ? map->obListPos.Get() : nullptr;
  if (!list) return;
  for (const hm::Transform* slot : list->transform()->children()) {
    for (const hm::Transform* point : slot->children()) {
      if (!point->sceneObject()->GetComponent<ControlPointMap2D>()) continue;
      const hm::Transform* glow = point->Find(kHighlightPath);
      if (!glow) continue;
      if (auto* sprite = glow->sceneObject()->GetComponent<hm::UISprite>()) {
        sprite->SetFillAmount(0.0f);
        sprite->SetAlpha(0.0f);
      }
      // A fade still running would write the alpha again after it was cleared.
      if (auto* fade = glow->sceneObject()->GetComponent<hm::AlphaTween>()) fade->SetEnabled(false);
    }
  }
}

void MapScanner::Update() { SectionCycle(Wanted(), hm::Time::deltaTime()); }

void MapScanner::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "scanner", ctx, scanner);
  hm::ReadRef(props, "scanner_line", ctx, scanner_line);
  hm::ReadRef(props, "scanner_icons", ctx, scanner_icons);
}

void MapScanner::Register() {
  hm::ComponentRegistry::Register<MapScanner>("MapScanner");
  // The message is matched by this text, so the spelling must stay the same as the sender's.
  hm::Messages<MapScanner>::On("OnFishishScan", &MapScanner::OnFishishScan);
}

void ControlMap2D::ResetScanner() {
  if (MapScanner* scan = sceneObject()->GetComponent<MapScanner>()) scan->ResetScanner();
}

// ---- a point's highlight ----

void ControlMap2DScanner::Start() {
  uiSprite = sceneObject()->GetComponent<hm::UISprite>();
  tweenAlpha = sceneObject()->GetComponent<hm::AlphaTween>();
  hm::UISprite* sprite = uiSprite.Get();
  hm::UITriggerBox* box = sceneObject()->GetComponent<hm::UITriggerBox>();
  // The trigger box takes the sprite's size, so the line sets it off at the highlight's edge.
  if (sprite && box) box->size = {static_cast<float>(sprite->width()), static_cast<float>(sprite->height()), 1.0f};
}

void ControlMap2DScanner::OnEnable() {
  if (!HSystem::useMapEffect_Scanner) {
    sceneObject()->SetActive(false);
    return;
  }
  activeHightlight = false;
  // Looked up directly because the stored references are filled only in Start.
  if (hm::UISprite* sprite = sceneObject()->GetComponent<hm::UISprite>()) sprite->SetAlpha(0.0f);
  if (hm::AlphaTween* fade = sceneObject()->GetComponent<hm::AlphaTween>()) fade->SetEnabled(false);
}

void ControlMap2DScanner::OnTriggerEnter(hm::SceneObject* other) {
  hm::UISprite* sprite = uiSprite.Get();
  if (!other || other->name() != kLineName || !sprite || !HSystem::useMapEffect_Scanner) return;
  sprite->SetFillAmount(0.0f);
  sprite->SetAlpha(1.0f);
  activeHightlight = true;
  line_ = other;
  // The line's position on entry is the zero point from which Update measures the fill.
  start = other->transform()->localPosition().x;
}

void ControlMap2DScanner::Update() {
  hm::UISprite* sprite = uiSprite.Get();
  if (!HSystem::useMapEffect_Scanner || !activeHightlight || !sprite) return;
  if (sprite->fillAmount() < 1.0f) {
    const hm::SceneObject* line = line_.Get();
    const float x = line ? line->transform()->localPosition().x : start;
    // A sprite 100 wide gives a span of 112.8, so the line has filled half of it after moving
    // 56.4. A width of 0 is left out to avoid dividing by zero.
    const float span = static_cast<float>(sprite->width()) * kFillSpan;
    if (span > 0.0f) sprite->SetFillAmount((x - start) / span);
    return;
  }
  // Cleared before the fade starts, so the following frames do not rewind it again.
  activeHightlight = false;
  if (hm::AlphaTween* fade = tweenAlpha.Get()) {
    fade->ResetToBeginning();
    fade->PlayForward();
  }
}

void ControlMap2DScanner::Register() {
  hm::ComponentRegistry::Register<ControlMap2DScanner>("ControlMap2DScanner");
  hm::Messages<ControlMap2DScanner>::On("OnTriggerEnter", &ControlMap2DScanner::OnTriggerEnter);
  hm::Messages<ControlMap2DScanner>::On("OnTweenAlphaFinish", &ControlMap2DScanner::OnTweenAlphaFinish);
}

}  // namespace VIrizuzu
