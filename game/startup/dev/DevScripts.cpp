/*
 * Implements the developer components and registers them under their text names. Log messages
 * arrive through a sink, are stored under a mutex and reach the file from Update, by way of an
 * atomic flag that joins the logging threads to the main one. For the fish-eye, TestFishEye times
 * the pulse and writes strengths into the FishEyeEffect it refers to, which hands them to its
 * material at render time. The other components are independent of these. Plain settings keep
 * their present value when a template leaves their key out.
 */
#include "game/online/PlatformServices.h"
#include "game/startup/dev/DevScripts.h"

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/AppPaths.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/device/DataFile.h"
#include "engine/input/Screen.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/world/effects/SceneEffects.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/ShellServices.h"
#include "game/shell/screens/TestSpline.h"

namespace VIrizuzu {

// ---- log overlay ----

void BoxLogs::Awake() {
  // Sinks are called on whatever thread logged; HandleLog only takes the lock.
  sink_ = hm::AddLogSink([this](hm::LogLevel level, std::string_view message) {
    // Any level that is neither an error nor a warning is stored as Log.
    const LogType type = level == hm::LogLevel::Error     ? LogType::Error
                         : level == hm::LogLevel::Warning ? LogType::Warning
                                                          : LogType::Log;
    HandleLog(message, "", type);
  });
}

void BoxLogs::OnDestroy() {
  // The sink's lambda captures this, so it has to go before the component does; a later message
  // would otherwise call into a destroyed object.
  if (sink_) hm::RemoveLogSink(*sink_);
  sink_.reset();
}

void BoxLogs::HandleLog(std::string_view logString, std::string_view stackTrace, LogType type) {
  // Warnings leave before the lock is taken, so they neither enter the log nor cause a write.
  if (type == LogType::Warning) return;
  std::string entry = "--> ";
  entry.append(logString).append("( ").append(stackTrace).append(" )\n");
  {
    const std::lock_guard lock(mutex_);
    // Inserting at the front keeps the newest entry first: after A and then B, the text starts
    // with B.
    logs_.insert(0, entry);
  }
  // Raised after the entry is stored, so an Update that sees the flag also finds the entry in the
  // log.
  if (type == LogType::Error || type == LogType::Exception) writePending_ = true;
}

std::string BoxLogs::strConsoleLogs() const {
  // The copy is made under the lock, so the caller can write it to disk without holding up threads
  // that log.
  const std::lock_guard lock(mutex_);
  return logs_;
}

bool BoxLogs::SaveLogs(const std::string& logs, const std::string& filename) {
  return hm::ReplaceFileContents(hm::AppPaths::dataDir() / filename, logs);
}

void BoxLogs::WriteNow() {
  // Cleared before the log is copied: an error arriving in between raises the flag again and costs
  // one more write, while clearing it afterwards could lose that request.
  writePending_ = false;
  SaveLogs(strConsoleLogs(), kFile);
}

void BoxLogs::ManualPushLog(std::string_view log) {
  {
    // The inner scope frees the mutex before WriteNow, which locks it again through
    // strConsoleLogs; std::mutex cannot be locked twice by one thread.
    const std::lock_guard lock(mutex_);
    logs_.insert(0, std::string(log) + "\n");
  }
  WriteNow();
}

void BoxLogs::Update() {
  if (writePending_) WriteNow();
}

// The bottom-left corner below the battle HUD's grenade and aid-kit buttons: the top-right one is
// the HUD's pause button, and the overlay goes with the map scene's boot object into battles.
void BoxLogs::OnGUI() {
  const float width = 250.0f;
  const float height = 56.0f;
  // Measured up from the bottom edge: on a screen 720 high the button starts at 720 - 56 - 5 =
  // 659.
  const float top = static_cast<float>(hm::Screen::height()) - height - 5.0f;
  if (hm::Overlay::Button({5.0f, top, width, height}, std::string(isShowLogBoard ? "Disable" : "Enable") + " logs ")) {
    isShowLogBoard = !isShowLogBoard;
    // Each press writes the file, whichever way the flag turns.
    WriteNow();
  }
  hm::Overlay::Label({width + 15.0f, top + 13.0f, 400.0f, 30.0f}, ">>" + PushToken());
}

// ---- fish-eye ----

void FishEyeEffect::Start() {
  hm::ImageEffect::Start();
  SetShader(hm::Shader::Find("IE/FishEye"));
}

void FishEyeEffect::OnRenderImage(hm::Material& material) {
  // Copied at each render, so strengths set by TestFishEye show without it touching the material.
  material.SetFloat("_StrengthX", strengthX);
  material.SetFloat("_StrengthY", strengthY);
}

void FishEyeEffect::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::ImageEffect::ReadProperties(props, ctx);
  strengthX = props.value("strengthX", strengthX);
  strengthY = props.value("strengthY", strengthY);
  // Templates keep it off until a pulse needs it.
  if (props.contains("enabled")) SetEnabled(props.value("enabled", true));
}

// Plays one pulse per request. testNao loads countAnim with timing and enables the effect; each
// frame then counts down and samples the curve, and the effect goes off once the count drops below
// zero. Raising testNao during a pulse starts it over.
void TestFishEye::Update() {
  FishEyeEffect* effect = Nao.Get();
  if (testNao) {
    testNao = false;
    countAnim = timing;
    if (effect) effect->SetEnabled(true);
  }
  if (countAnim <= 0.0f) return;
  countAnim -= hm::Time::deltaTime();
  // Turns time left into progress along the curve: with timing 0.5 and 0.2 left it is 1 - 0.2 /
  // 0.5 = 0.6. The last frame can run slightly past 1. The test on timing avoids a division by
  // zero.
  const float strength = CurAnimation.Evaluate(timing > 0.0f ? 1.0f - countAnim / timing : 1.0f);
  if (effect) effect->strengthX = effect->strengthY = strength;
  if (countAnim < 0.0f && effect) effect->SetEnabled(false);
}

void TestFishEye::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "Nao", ctx, Nao);
  timing = props.value("timing", timing);
  if (const auto it = props.find("CurAnimation"); it != props.end()) {
    // The curve in place stays when the JSON does not yield a valid one.
    if (auto curve = hm::AnimationCurve::FromJson(*it)) CurAnimation = std::move(*curve);
  }
}

// ---- gun material ----

void TestGun::OnGUI() {
  using hm::Overlay;
  constexpr float x = 10.0f, w = 150.0f;
  // The rows below add to this member, so it must be reset at each draw or the overlay would creep
  // down the screen.
  yPosition = 10;
  if (Overlay::Button({x, 10.0f, w, 30.0f}, "Turn off rotation")) {
    if (MyRotation* rotation = sceneObject()->GetComponent<MyRotation>()) rotation->SetEnabled(!rotation->enabled());
  }
  // Advances the running row and returns it: the first label lands at 10 + 35 = 45 and its slider
  // at 45 + 25 = 70.
  const auto step = [this](int by) {
    yPosition += by;
    return static_cast<float>(yPosition);
  };
  Overlay::Label({x, step(35), w, 30.0f}, "Main color");
  hSliderValue = Overlay::HorizontalSlider({x, step(25), w, 10.0f}, hSliderValue, 0.0f, 1.0f);
  Overlay::Label({x, step(10), w, 30.0f}, "Shininess");
  floatShininess = Overlay::HorizontalSlider({x, step(25), w, 10.0f}, floatShininess, 0.0f, 1.0f);
  Overlay::Label({x, step(10), w, 30.0f}, "Reflect color");
  floatReflection = Overlay::HorizontalSlider({x, step(25), w, 10.0f}, floatReflection, 0.0f, 1.0f);
  step(10);
  hm::SceneObject* gun = MainGun.Get();
  hm::Renderer* renderer = gun ? gun->GetComponent<hm::Renderer>() : nullptr;
  // The sliders work and keep their values without a gun; only the material writes need a
  // renderer.
  if (!renderer) return;
  if (const std::shared_ptr<hm::Material> material = renderer->material()) {
    // One value feeds all three channels, so the colour is a grey, from black at 0 to white at 1.
    material->SetColor({hSliderValue, hSliderValue, hSliderValue, 1.0f});
    material->SetFloat("_Shininess", floatShininess);
    material->SetColor("_ReflectColor", {floatReflection, floatReflection, floatReflection, 1.0f});
  }
}

void TestGun::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "MainGun", ctx, MainGun);
}

// ---- time scale ----

void TestTimeScale::Update() {
  // Applies the scale once per request. While isScale is false scaleNow stays raised, so the
  // request waits instead of being lost.
  if (!isScale || !scaleNow) return;
  hm::Time::SetTimeScale(timeScale);
  scaleNow = false;
}

void TestTimeScale::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  timeScale = props.value("timeScale", timeScale);
  isScale = props.value("isScale", isScale);
  scaleNow = props.value("scaleNow", scaleNow);
}

// ---- dummy targets ----

float DummyTarget::GetValueDistanceToPlayer(const hm::Transform& tr) const {
  const hm::Vector3 d = transform()->position() - tr.position();
  // This is the squared distance, so compare it only with other squared values: an offset of (3,
  // 0, 4) gives 25, not 5.
  return d.x * d.x + d.y * d.y + d.z * d.z;
}

float DummyTarget::RandomDistance() const {
  HSystem* sys = HSystem::instance();
  return sys ? radius * static_cast<float>(sys->random.NextDouble()) : 0.0f;
}

void DummyTarget::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  radius = props.value("radius", radius);
}

std::vector<DummyTarget*> DummyTargetManager::getListTarget(const hm::Transform& currTransform,
                                                            const hm::Transform& playerTarget) {
  // The switch comes before the choice, so with currPath at its initial 1 the first call uses
  // listDummyPath2 and the second listDummyPath1.
  currPath = currPath == 1 ? 2 : 1;
  const auto& path = currPath == 2 ? listDummyPath2 : listDummyPath1;
  const hm::Vector3 d = currTransform.position() - playerTarget.position();
  const float current = d.x * d.x + d.y * d.y + d.z * d.z;
  std::vector<DummyTarget*> closer;
  for (const hm::Ref<DummyTarget>& target : path) {
    // Both sides are squared, so the order is that of the real distances. References that resolve
    // to nothing are skipped.
    if (DummyTarget* t = target.Get(); t && t->GetValueDistanceToPlayer(playerTarget) < current) closer.push_back(t);
  }
  return closer;
}

void DummyTargetManager::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRefs(props, "listDummyPath1", ctx, listDummyPath1);
  hm::ReadRefs(props, "listDummyPath2", ctx, listDummyPath2);
}

void RegisterDevScripts() {
  using hm::ComponentRegistry;
  ComponentRegistry::Register<BoxLogs>("BoxLogs");
  ComponentRegistry::Register<FishEyeEffect>("FishEyeEffect");
  ComponentRegistry::Register<TestFishEye>("TestFishEye");
  ComponentRegistry::Register<TestGun>("TestGun");
  ComponentRegistry::Register<TestSpline>("TestSpline");
  ComponentRegistry::Register<TestTimeScale>("TestTimeScale");
  ComponentRegistry::Register<DummyTarget>("DummyTarget");
  ComponentRegistry::Register<DummyTargetManager>("DummyTargetManager");
  ComponentRegistry::Register<DebugPoint>("DebugPoint");
}

}  // namespace VIrizuzu
