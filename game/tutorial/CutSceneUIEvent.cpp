/*
 * Fades one layer in and out with a single tween, types text into a label and puts the screen's
 * parts away. A forward fade, once complete, starts its own reverse through TransparentDone, and
 * the end of the reverse shrinks the layer to nothing. The layer rests at zero scale from Init on,
 * and OpenTransparent restores both its scale and its active flag.
 */
#include "game/tutorial/CutSceneUIEvent.h"

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "engine/ui/Widget.h"
#include "game/tutorial/CutSceneManager.h"
#include "game/tutorial/TweenTextMatrix.h"

namespace VIrizuzu {
namespace {

void Shrink(const hm::Ref<hm::SceneObject>& object) {
  if (object) object->transform()->SetLocalScale({0, 0, 0});
}

}  // namespace

void CutSceneUIEvent::Init() { Shrink(Transparent); }

void CutSceneUIEvent::SetCutSceneDes(const std::string& des) {
  hm::UILabel* label = Discription.Get();
  if (!label) return;
  label->sceneObject()->SetActive(true);
  // The typer is added on the first description and found again on later ones, so repeated calls
  // don't stack components.
  TextTyper* typer = label->sceneObject()->GetComponent<TextTyper>();
  if (!typer) typer = label->sceneObject()->AddComponent<TextTyper>();
  typer->StartTyper(des, kDescriptionCharsPerSecond);
}

void CutSceneUIEvent::OpenTransparent(float from, float to, bool forward) {
  if (!CutSceneManager::isPlayingCutScene || !Transparent) return;
  isforward = forward;
  Transparent->SetActive(true);
  Transparent->transform()->SetLocalScale({1, 1, 1});
  hm::Widget* layer = Transparent->GetComponent<hm::Widget>();
  if (layer) layer->SetAlpha(from);
  hm::Ref<hm::Widget> target = layer;
  // A fade still running is stopped first; otherwise two tweens would write the same alpha.
  tweenalpha.Kill();
  tweenalpha = hm::Tweens::To([target] { return target ? target->alpha() : 0.0f; },
                              [target](float a) {
                                if (target) target->SetAlpha(a);
                              },
                              to, 1.0f)
                   .SetTarget(this)
                   .OnComplete([this] { TransparentDone(); });
}

void CutSceneUIEvent::TransparentDone() {
  // StartTransparent runs 0 to 1 with isforward true, so its end lands here and starts 1 to 0 with
  // false; that second end falls through to the cleanup.
  if (isforward) {
    OpenTransparent(1, 0, false);
    return;
  }
  Shrink(Transparent);
  tweenalpha.Kill();
}

void CutSceneUIEvent::HideCutSceneUI() {
  if (Transparent) Transparent->SetActive(false);
  Shrink(Black);
  Shrink(Skipbtn);
  if (Discription) Discription->sceneObject()->SetActive(false);
  if (txtSkip) txtSkip->sceneObject()->SetActive(false);
}

void CutSceneUIEvent::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "Black", ctx, Black);
  hm::ReadRef(props, "Skipbtn", ctx, Skipbtn);
  hm::ReadRef(props, "Transparent", ctx, Transparent);
  hm::ReadRef(props, "Discription", ctx, Discription);
  hm::ReadRef(props, "txtSkip", ctx, txtSkip);
}

}  // namespace VIrizuzu
