/*
 * Takes the game from the boot scene to the title menu. InitGame loads the splash scene in the
 * background and decides when it may activate; LogoController then starts the online SDKs, shows
 * the logos one after the other, fades the overlay off the menu and switches its own object off.
 * The two guard classes keep their objects across scene changes and destroy a second copy on
 * waking. Logo times are measured in real seconds, so a changed time scale does not stretch them.
 */
#include "game/startup/StartComponents.h"

#include "BuildOptions.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/device/StoreService.h"
#include "engine/ui/Sprite.h"
#include "game/framework/GameTypes.h"
#include "game/shell/HSystem.h"
#include "game/shell/loading/TransitionManager.h"
#include "game/store/PaymentController.h"
#include "game/store/StoreSetup.h"
#include "game/startup/dev/DevScripts.h"

namespace VIrizuzu {

// ---- boot scene ----

void InitGame::Awake() {
#ifdef HM_DEV_TOOLS
  // The log strip is a developer's tool: a shipped build never shows it.
  if (!sceneObject()->GetComponent<BoxLogs>()) sceneObject()->AddComponent<BoxLogs>();
#endif
  hm::Transform* camera = transform()->Find("Camera");
  // Without this early return, coming back to the boot scene would load the splash scene a second
  // time.
  if (HSystem::after_initscene) {
    if (camera) hm::Destroy(camera->sceneObject());
    return;
  }
  if (camera) camera->sceneObject()->SetActive(true);
  // A logo that is already set wins; the search by path under the camera is the fallback, and with
  // neither the load goes on without a picture.
  if (!logo && camera) {
    if (hm::Transform* found = camera->Find("Canvas/logo")) logo = found->sceneObject();
  }
  StartRoutine(LoadSystemScene());
}

hm::Routine InitGame::LoadSystemScene() {
  co_await hm::NextFrame{};
  std::shared_ptr<hm::SceneLoadOperation> op = world()->LoadSceneAsync(static_cast<int>(SceneID::Splash));
  if (!op) {
    hm::LogError("boot: the system scene cannot be loaded");
    co_return;
  }
  // Activation is held back so that the logo can be switched on before the scenes change. Only the
  // loop below releases it.
  op->SetAllowSceneActivation(false);
  while (true) {
    // Catches a load that finishes between two polls. If progress is 0.6 at one poll and the load
    // is done at the next, half a second later, the branch below has not run, so activation is
    // allowed here, without the logo.
    if (op->isDone()) {
      if (!op->allowSceneActivation()) op->SetAllowSceneActivation(true);
      co_return;
    }
    // The second test makes this run once; later polls just wait for isDone.
    if (op->progress() >= 0.9f && !op->allowSceneActivation()) {
      if (logo) logo->SetActive(true);
      op->SetAllowSceneActivation(true);
    }
    co_await hm::WaitSeconds{kPollSeconds};
  }
}

// ---- persistent-object guards ----

void dontdestroy::Awake() {
  world()->MarkPersistent(sceneObject());
  // The first object to wake keeps the instance and a later one goes. The subscription below is
  // made for the survivor alone, so one purchase is not reported twice.
  if (instance && instance.Get() != this) {
    hm::Destroy(sceneObject());
    return;
  }
  instance = this;
  if (auto* button = sceneObject()->GetComponent<hm::StorePurchaseButton>()) {
    button->purchaseComplete.Subscribe(this, [this](const hm::PurchaseResult& r) { OnPurchaseComplete(r); });
  }
}

void dontdestroy::OnPurchaseComplete(const hm::PurchaseResult& result) {
  if (PaymentController* payments = PaymentController::instance()) payments->Complete(result);
}

std::map<std::string, hm::Ref<hm::SceneObject>>& GlobalData::cache() {
  static std::map<std::string, hm::Ref<hm::SceneObject>> objects;
  return objects;
}

void GlobalData::Awake() {
  world()->MarkPersistent(sceneObject());
  auto& objects = cache();
  const auto found = objects.find(sceneObject()->name());
  // An entry with an empty reference counts as free and is overwritten below, and an object that
  // finds itself in the map is left alone.
  if (found != objects.end() && found->second && found->second.Get() != sceneObject()) {
    hm::LogWarning("GlobalData: a second '" + sceneObject()->name() + "' is destroyed");
    // The object owns this component, so no member may be touched after this call.
    hm::DestroyImmediate(sceneObject());
    return;
  }
  objects[sceneObject()->name()] = sceneObject();
}

// ---- logos ----

void LogoController::SetFade(float white) {
  TransitionManager* overlay = TransitionManager::instance();
  // One value fills red, green and blue: 0 gives black and 1 gives white. How much the overlay
  // covers is set separately through SetOverlayAlpha.
  if (overlay && overlay->fadingTexture) overlay->fadingTexture->SetColor({white, white, white, 1});
}

void LogoController::Start() {
  if (TransitionManager* overlay = TransitionManager::instance()) overlay->ShowGameLogo(false);
  SetFade(0);
  if (HSystem* sys = HSystem::instance(); sys && sys->goSuperMenu) sys->goSuperMenu->SetActive(false);
  if (publisher) publisher->SetActive(false);
  if (developer) developer->SetActive(false);
  start_time = hm::Time::realtimeSinceStartup();
}

void LogoController::Update() {
  const float now = hm::Time::realtimeSinceStartup();
  if (!isInit) {
    // The delay counts from program start, not from this object's start. With 0.5, an update at
    // 0.3 s waits, but a scene that first updates at 2 s goes straight on.
    if (now <= delayTimeInitRunner) return;
    // Absent logos are skipped: with a developer logo alone the sequence begins at ShowDeveloper,
    // with neither at Done.
    currentStep = publisher ? MyStep::ShowPublisher : developer ? MyStep::ShowDeveloper : MyStep::Done;
    isInit = true;
    // The clock starts before the SDKs do, so time spent in the calls below counts towards the
    // first logo.
    start_time = now;
    if (HSystem* sys = HSystem::instance()) {
      sys->online().InitSdks();
      sys->InitABTesting();
    }
    return;
  }
  switch (currentStep) {
    case MyStep::ShowPublisher:
      if (!publisher) {
        currentStep = MyStep::ShowDeveloper;
        break;
      }
      publisher->SetActive(true);
      // With 1.5 s per logo and a start at 0.6 s, the publisher goes off on the first frame at or
      // after 2.1 s. The clock restarts there, so the developer logo gets its own full 1.5 s.
      if (now - start_time >= timeShowPerLogo) {
        publisher->SetActive(false);
        start_time = now;
        currentStep = MyStep::ShowDeveloper;
      }
      break;
    case MyStep::ShowDeveloper:
      if (!developer) {
        currentStep = MyStep::Done;
        SetFade(1);
        break;
      }
      developer->SetActive(true);
      if (now - start_time >= timeShowPerLogo) {
        developer->SetActive(false);
        currentStep = MyStep::Done;
        SetFade(1);
        start_time = now;
      }
      break;
    case MyStep::Done: {
      if (!titleShown_) ShowTitle();
      // The overlay sits above the title menu (it must cover it when a loading fades out), so the
      // menu is only seen once the overlay has cleared.
      TransitionManager* overlay = TransitionManager::instance();
      // A linear fade: with 0.5 s and a frame of 0.05 s each update takes off 0.1, so a full
      // overlay clears in about ten frames. A missing overlay or a fade time of zero or less gives
      // 0 at once, which also avoids the division.
      const float alpha = overlay && titleFadeSeconds > 0
                              ? overlay->overlayAlpha() - hm::Time::unscaledDeltaTime() / titleFadeSeconds
                              : 0.0f;
      // The last step can go below zero, so the overlay gets the clamped value while the raw one
      // decides the end.
      if (overlay) overlay->SetOverlayAlpha(std::max(alpha, 0.0f));
      if (alpha <= 0) Finish();
      break;
    }
  }
}

void LogoController::ShowTitle() {
  titleShown_ = true;
  HSystem* sys = HSystem::instance();
  if (sys && sys->goSuperMenu) sys->goSuperMenu->SetActive(true);
  if (TransitionManager* overlay = TransitionManager::instance()) overlay->ShowGameLogo(true);
  if (sys) sys->LangClick(nullptr);
}

void LogoController::Finish() {
  if (HSystem* sys = HSystem::instance()) sys->isGameLogoShowing = false;
  hm::LogInfo("logos done: title menu shown");
  // Switching the object off stops further updates, so the sequence ends here.
  sceneObject()->SetActive(false);
}

void LogoController::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "publisher", ctx, publisher);
  hm::ReadRef(props, "developer", ctx, developer);
  timeShowPerLogo = props.value("timeShowPerLogo", timeShowPerLogo);
  delayTimeInitRunner = props.value("delayTimeInitRunner", delayTimeInitRunner);
  titleFadeSeconds = props.value("titleFadeSeconds", titleFadeSeconds);
}

void RegisterStartComponents() {
  using hm::ComponentRegistry;
  ComponentRegistry::Register<InitGame>("InitGame");
  ComponentRegistry::Register<dontdestroy>("dontdestroy");
  ComponentRegistry::Register<GlobalData>("GlobalData");
  ComponentRegistry::Register<LogoController>("LogoController");
  RegisterStoreComponents();
}

}  // namespace VIrizuzu
