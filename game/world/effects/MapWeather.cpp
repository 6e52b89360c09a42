/*
 * Runs two independent weather components. The cloud one tops its container up to MAX_CLOUD each
 * frame, sends every new cloud across on a tween, and removes it on arrival so that the next frame
 * makes a replacement. The snow one cycles in fixed steps between a rest and a gust, using flags
 * that hand over from one phase to the next.
 */
#include "game/world/effects/MapWeather.h"

#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/Template.h"
#include "engine/assets/TemplateProperties.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Sprite.h"

namespace VIrizuzu {

// ---- clouds ----

void Enviroment_Cloud::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::ReadRef(props, "Top", ctx, Top);
  hm::ReadRef(props, "Bottom", ctx, Bottom);
  hm::ReadRef(props, "Left", ctx, Left);
  hm::ReadRef(props, "Right", ctx, Right);
  hm::ReadRef(props, "Container", ctx, Container);
  hm::ReadRef(props, "ViewCamera", ctx, ViewCamera);
}

void Enviroment_Cloud::Start() {
  CloudTemplate = hm::Template::Load(kCloudPath);
  if (ViewCamera) CameraPos = ViewCamera->localPosition();
}

void Enviroment_Cloud::Update() {
  GenerateCloud();
  // The layer moves opposite to the camera, measured from where the camera stood in Start: a
  // camera 10 units further right puts the layer at x = -10.
  if (ViewCamera) transform()->SetLocalPosition(CameraPos - ViewCamera->localPosition());
}

void Enviroment_Cloud::GenerateCloud() {
  if (!MapEffects::useMapEffect_Cloud || !CloudTemplate || !Container || !Top || !Bottom || !Left || !Right) return;
  // Counting from the children already there fills just the gaps.
  for (int c = static_cast<int>(Container->childCount()); c < MAX_CLOUD; ++c) {
    hm::SceneObject* cloud = CloudTemplate->Instantiate(*world(), Container.Get());
    const float x0 = Left->localPosition().x - 250.0f;
    // The same y serves for the start and the target, so a cloud drifts level.
    const float y = random_.Range(Top->localPosition().y - 100.0f, Bottom->localPosition().y + 100.0f);
    cloud->transform()->SetLocalPosition({x0, y, 0});
    const float scale = random_.Range(1.0f, 2.0f);
    cloud->transform()->SetLocalScale({scale, scale, scale});
    if (auto* sprite = cloud->GetComponent<hm::UISprite>()) {
      sprite->SetSpriteName("Cloud_" + std::to_string(random_.Range(1, 7)));
      sprite->MakePixelPerfect();
    }
    const float seconds = static_cast<float>(random_.Range(50, 70));
    hm::Ref<hm::SceneObject> ref(cloud);
    // The delay spreads out the first batch: clouds 0, 1 and 2 wait 20, 10 and 0 seconds. A single
    // replacement has c = 2 and leaves at once.
    hm::Tweens::MoveLocal(*cloud->transform(), {Right->localPosition().x + 750.0f, y, 0}, seconds)
        .SetDelay(static_cast<float>((MAX_CLOUD - c - 1) * 10))
        .OnComplete([this, ref] { DestroyAndReborn(ref.Get()); });
  }
}

void Enviroment_Cloud::DestroyAndReborn(hm::SceneObject* cloud) {
  // Out of the container at once, so the next generation counts the gap.
  if (!cloud) return;
  cloud->transform()->SetParent(nullptr, true);
  world()->Destroy(cloud);
}

// ---- snow ----

void Enviroment_Snow::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::ReadRef(props, "SnowParticles", ctx, SnowParticles);
  IsRandom = props.value("IsRandom", IsRandom);
  Duration = props.value("Duration", Duration);
  StrengtWind = props.value("StrengtWind", StrengtWind);
  if (const auto it = props.find("CurverParAnim"); it != props.end()) {
    if (auto curve = hm::AnimationCurve::FromJson(*it)) CurverParAnim = *curve;
  }
}

// The three blocks run in the order rest, start, gust, so a rest that runs out begins its gust in
// the same step. With the defaults the first gust comes after a little over 5 seconds. If IsRandom
// is loaded as true, a gust blows from the first step and restarts the rest timer when it ends.
void Enviroment_Snow::FixedUpdate() {
  if (!SnowParticles) return;
  const float step = hm::Time::fixedDeltaTime();
  if (TurnFrequence) {
    timeCountFrequence += step;
    if (timeCountFrequence > static_cast<float>(durationFrequence)) {
      StartNow = true;
      TurnFrequence = false;
    }
  }
  if (StartNow) {
    SnowParticles->rateOverTime = static_cast<float>(random_.Range(30, 50));
    StartNow = false;
    IsRandom = true;
    timeCount = 0.0f;
    for (std::size_t i = 0; i < SnowParticles->transform()->childCount(); ++i) {
      SnowParticles->transform()->GetChild(i)->sceneObject()->SetActive(true);
    }
    directionPar = DirectionFor(random_.Range(0, 100));
  }
  if (IsRandom) {
    timeCount += step;
    // StrengtWind is a divisor, so a larger value means a weaker wind: a curve value of 10 with 5
    // and direction -1 gives -2. Neither it nor Duration may be zero.
    const float vx = CurverParAnim.Evaluate(timeCount / Duration) / StrengtWind * static_cast<float>(directionPar);
    std::vector<hm::Particle> live(SnowParticles->particles());
    // The whole velocity is replaced, y and z included, and the changed copy must be handed back
    // through SetParticles to take effect.
    for (hm::Particle& p : live) p.velocity = {vx, 0, 0};
    SnowParticles->SetParticles(live);
    if (timeCount > Duration) {
      // The end of a gust thins the snow again and draws the length of the next rest from
      // sleepTime, in whole seconds.
      SnowParticles->rateOverTime = static_cast<float>(random_.Range(10, 15));
      IsRandom = false;
      TurnFrequence = true;
      timeCountFrequence = 0.0f;
      durationFrequence = random_.Range(static_cast<int>(sleepTime.x), static_cast<int>(sleepTime.y));
    }
  }
}

void RegisterMapWeatherComponents() {
  hm::ComponentRegistry::Register<Enviroment_Cloud>("Enviroment_Cloud");
  hm::ComponentRegistry::Register<Enviroment_Snow>("Enviroment_Snow");
}

}  // namespace VIrizuzu
