/*
 * Runs timed scene effects by pairing fields read from JSON with routines that wait a delay and
 * then act. The sequence and light components use a flag as a trigger: Update sees it, clears it
 * and starts the routines, so one setting gives one start. The particle starters launch their
 * routine from Start instead, and one of them restarts itself for good. The position switch polls
 * until a battle exists, acts once and disables itself.
 */
#include "game/world/effects/EffectScripts.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/anim/ClipPlayer.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateProperties.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/render/Lighting.h"
#include "engine/render/ParticleSystem.h"
#include "engine/ui/Label.h"
#include "game/config/ConfigBattle.h"
#include "game/world/WorldServices.h"

namespace VIrizuzu {
namespace {

// A missing, non-string or empty value gives null without a word; only a named template that fails
// to load is logged. Null simply means the step is left out, since users of the result test it
// first.
std::shared_ptr<const hm::Template> ReadTemplate(const nlohmann::json& props, const char* key) {
  const auto it = props.find(key);
  if (it == props.end() || !it->is_string() || it->get<std::string>().empty()) return nullptr;
  auto found = hm::Template::Load(it->get<std::string>());
  if (!found) hm::LogWarning(std::string("effect template missing: ") + it->get<std::string>());
  return found;
}

}  // namespace

// ---- effect sequences ----

void EffectSequence::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::ReadRef(props, "DoiTuongPlayAnimation", ctx, DoiTuongPlayAnimation);
  TenAnimation = props.value("TenAnimation", TenAnimation);
  DelayAnimation = props.value("DelayAnimation", DelayAnimation);
  Effect1 = ReadTemplate(props, "Effect1");
  hm::ReadRef(props, "PosEffect1", ctx, PosEffect1);
  // Taken only as an array of exactly three entries; any other shape keeps the current offset
  // range.
  if (const auto it = props.find("RandomPosEf"); it != props.end() && it->is_array() && it->size() == 3) {
    RandomPosEf = {(*it)[0].get<float>(), (*it)[1].get<float>(), (*it)[2].get<float>()};
  }
  DelayEffect1 = props.value("DelayEffect1", DelayEffect1);
  hm::ReadRef(props, "DoiTuongDeactive", ctx, DoiTuongDeactive);
  DelayDeactive = props.value("DelayDeactive", DelayDeactive);
  Effect2 = ReadTemplate(props, "Effect2");
  hm::ReadRef(props, "PosEffect2", ctx, PosEffect2);
  DelayEffect2 = props.value("DelayEffect2", DelayEffect2);
}

// The routines run side by side, so every delay counts from this frame rather than from the
// previous step: DelayEffect1 = 1 and DelayDeactive = 3 act two seconds apart. Setting the flag
// again while they wait starts a second, overlapping run.
void EffectSequence::Update() {
  if (!batAanim) return;
  batAanim = false;
  if (TenAnimation.size() >= (bossForm_ ? 2u : 1u)) StartRoutine(PlayClip());
  if (Effect1) StartRoutine(PlaceEffect1());
  if (DoiTuongDeactive) StartRoutine(Deactivate());
  if (Effect2) StartRoutine(PlaceEffect2());
}

hm::Routine EffectSequence::PlayClip() {
  co_await hm::WaitSeconds(DelayAnimation);
  // Tested after the wait, because the target may have gone during the delay.
  if (DoiTuongPlayAnimation) DoiTuongPlayAnimation->Play(TenAnimation);
}

hm::Routine EffectSequence::PlaceEffect1() {
  co_await hm::WaitSeconds(DelayEffect1);
  // Shrinks when the delay ends, just before the copy appears. A boss sequence without Effect1
  // never gets here and keeps its size.
  if (bossForm_) transform()->SetLocalScale(hm::Vector3(0.0001f, 0.0001f, 0.0001f));
  if (!Effect1) co_return;
  hm::SceneObject* copy = Effect1->Instantiate(*world(), PosEffect1.Get());
  // RandomPosEf holds half-widths: {1, 0, 2} gives x in -1..1, y fixed at 0 and z in -2..2, set as
  // a local position.
  const float x = random_.Range(-RandomPosEf.x, RandomPosEf.x);
  const float y = random_.Range(-RandomPosEf.y, RandomPosEf.y);
  const float z = random_.Range(-RandomPosEf.z, RandomPosEf.z);
  copy->transform()->SetLocalPosition({x, y, z});
}

hm::Routine EffectSequence::Deactivate() {
  co_await hm::WaitSeconds(DelayDeactive);
  if (DoiTuongDeactive) DoiTuongDeactive->SetActive(false);
}

hm::Routine EffectSequence::PlaceEffect2() {
  co_await hm::WaitSeconds(DelayEffect2);
  if (!Effect2) co_return;
  // The zero local position overrides any offset stored in the template itself.
  Effect2->Instantiate(*world(), PosEffect2.Get())->transform()->SetLocalPosition(hm::Vector3::Zero());
}

// ---- light curve ----

void SC_EF_LightAnim_01::ReadProperties(const nlohmann::json& props, hm::PropertyContext& /*ctx*/) {
  DelayLight = props.value("DelayLight", DelayLight);
  if (const auto it = props.find("LightAnimCurve"); it != props.end()) {
    // A curve that cannot be parsed leaves the current one in place.
    if (auto curve = hm::AnimationCurve::FromJson(*it)) LightAnimCurve = *curve;
  }
}

void SC_EF_LightAnim_01::Start() { StartRoutine(WaitDelay()); }

hm::Routine SC_EF_LightAnim_01::WaitDelay() {
  co_await hm::WaitSeconds(DelayLight);
  batDau = true;
}

// currTime runs from the first frame, delay included, so with DelayLight = 1 the first sample
// reads the curve slightly past 1.05. Sample raises batDau again when it finishes, which keeps at
// most one sample pending.
void SC_EF_LightAnim_01::Update() {
  currTime += hm::Time::deltaTime();
  if (!batDau) return;
  batDau = false;
  StartRoutine(Sample());
}

hm::Routine SC_EF_LightAnim_01::Sample() {
  constexpr float kStep = 0.05f;
  co_await hm::WaitSeconds(kStep);
  // demAnim only totals the nominal steps; the intensity follows currTime, the summed frame time.
  demAnim += kStep;
  if (auto* light = sceneObject()->GetComponent<hm::Light>()) light->intensity = LightAnimCurve.Evaluate(currTime);
  batDau = true;
}

void SC_EF_DisWakeUp_01::Start() {
  for (auto* renderer : sceneObject()->GetComponentsInChildren<hm::ParticleSystemRenderer>(true)) {
    renderer->sortingLayerName = "Par";
  }
}

// ---- particle starters ----

void playEF::ReadProperties(const nlohmann::json& props, hm::PropertyContext& /*ctx*/) {
  Effect = ReadTemplate(props, "Effect");
  DelayPlay = props.value("DelayPlay", DelayPlay);
  RandomPlay = props.value("RandomPlay", RandomPlay);
  RandomFrom = props.value("RandomFrom", RandomFrom);
  RandlomTo = props.value("RandlomTo", RandlomTo);
}

void playEF::Start() {
  // The drawn value replaces the configured DelayPlay.
  if (RandomPlay) DelayPlay = hm::Random().Range(RandomFrom, RandlomTo);
  StartRoutine(PlayLater());
}

hm::Routine playEF::PlayLater() {
  co_await hm::WaitSeconds(DelayPlay);
  // The pose is read after the wait, so the copy appears where this object is by then.
  if (Effect) Effect->Instantiate(*world(), transform()->position(), transform()->rotation(), transform());
}

void PlayParticle::ReadProperties(const nlohmann::json& props, hm::PropertyContext& /*ctx*/) {
  delayFrom = props.value("delayFrom", delayFrom);
  delayTo = props.value("delayTo", delayTo);
}

void PlayParticle::PlayEffectRandom() { StartRoutine(Cycle()); }

// Each pass ends by starting the next with a freshly drawn delay, even when the object has no
// particle system. Another call to PlayEffectRandom adds a second cycle beside the running one.
hm::Routine PlayParticle::Cycle() {
  co_await hm::WaitSeconds(random_.Range(delayFrom, delayTo));
  if (auto* sys = sceneObject()->GetComponent<hm::ParticleSystem>()) {
    sys->Stop();
    sys->Play();
  }
  PlayEffectRandom();
}

void RandomizeColor::Start() { me = sceneObject()->GetComponent<hm::UILabel>(); }

void RandomizeColor::Update() {
  if (!me) return;
  count += hm::Time::deltaTime();
  if (count <= 0.1f) return;
  // Reset to zero, dropping the excess: with 0.04 s frames the count reaches 0.04, 0.08, 0.12, so
  // the colour changes on every third frame.
  count = 0.0f;
  const float r = random_.Range(0.1f, 0.9f);
  const float g = random_.Range(0.1f, 0.9f);
  const float b = random_.Range(0.1f, 0.9f);
  me->SetColor({r, g, b, 1.0f});
}

// ---- position switch ----

void CustomByPlayerPos::ReadProperties(const nlohmann::json& props, hm::PropertyContext& /*ctx*/) {
  if (const auto it = props.find("DeactivePos"); it != props.end() && it->is_array()) {
    // An array replaces the whole list and its non-integer entries are skipped; without an array
    // the old list stays.
    DeactivePos.clear();
    for (const auto& v : *it) {
      if (v.is_number_integer()) DeactivePos.push_back(v.get<int32_t>());
    }
  }
}

void CustomByPlayerPos::TryApply() {
  // Aplly disables the component, so this test turns later calls into no-ops.
  if (!enabled()) return;
  if (WorldServices::Current().CurrentBattle()) Aplly();
}

// With DeactivePos {1, 3}, PlayerPos 3 hides the object and 2 leaves it visible; both use up the
// check. A direct call without a battle hides nothing but still disables the component.
void CustomByPlayerPos::Aplly() {
  const auto battle = WorldServices::Current().CurrentBattle();
  if (battle && std::ranges::find(DeactivePos, static_cast<int32_t>(battle->PlayerPos)) != DeactivePos.end()) {
    sceneObject()->SetActive(false);
  }
  SetEnabled(false);
}

void RegisterEffectScriptComponents() {
  hm::ComponentRegistry::Register<SC_EF_LoadEF_01>("SC_EF_LoadEF_01");
  // The prefix alone separates the boss form from the plain sequence above, so scene data picks
  // the behaviour by this exact name.
  hm::ComponentRegistry::Register<BossDeathSequence>("VIrizuzu.SC_EF_LoadEF_01");
  hm::ComponentRegistry::Register<SC_EF_LightAnim_01>("SC_EF_LightAnim_01");
  hm::ComponentRegistry::Register<SC_EF_DisWakeUp_01>("SC_EF_DisWakeUp_01");
  hm::ComponentRegistry::Register<playEF>("playEF");
  hm::ComponentRegistry::Register<PlayParticle>("PlayParticle");
  hm::ComponentRegistry::Register<RandomizeColor>("RandomizeColor");
  hm::ComponentRegistry::Register<CustomByPlayerPos>("CustomByPlayerPos");
}

}  // namespace VIrizuzu
