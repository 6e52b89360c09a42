/*
 * Connects the three battle dialogs to the screen manager. An Open function gets the kept
 * controller, has the manager show it and returns the screen component the controller holds. Init
 * obtains the template object and that component, while Show and Hide run the base controller's
 * step and the component's own.
 */
#include "game/battle/dialogs/DialogControllers.h"

#include <string>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "game/battle/dialogs/BuyArrowUI.h"
#include "game/battle/dialogs/PauseGameUI.h"
#include "game/battle/dialogs/ReviveUI.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/KeptScreens.h"

namespace VIrizuzu {

namespace {

// The member pointer lets one function serve the three controllers: it names the reference to hand
// back from whichever controller type was opened.
template <class T, class C>
C* Open(const char* name, hm::Ref<C> T::*field) {
  GuiManager* gui = GuiManager::IsInstanceValid() ? GuiManager::instance() : nullptr;
  if (!gui) {
    hm::LogWarning(std::string(name) + ": no screen manager to open it");
    return nullptr;
  }
  T* controller = KeptController<T>(*gui, name);
  gui->Show(*controller);
  // Read after Show, so a reference filled while the screen is being shown is seen; the result is
  // null if it stayed empty.
  return (controller->*field).Get();
}

}  // namespace

hm::SceneObject* ReviveUIController::Init() {
  // An existing guiObject is reused, so a second Init builds no second screen. A missing template
  // or component returns null before the base Init runs.
  if (!guiObject && !InstantiateTemplate()) return nullptr;
  if (!TakeComponent(*guiObject.Get(), reviveUI, templatePath())) return nullptr;
  return GuiController::Init();
}

void ReviveUIController::Show(const ScreenParams& params) {
  if (ReviveUI* screen = reviveUI.Get()) screen->Show();
  GuiController::Show(params);
}

void ReviveUIController::Hide(const ScreenParams& params) {
  // The base hides first and the component last in all three controllers; for showing, only the
  // arrow shop runs the base first.
  GuiController::Hide(params);
  if (ReviveUI* screen = reviveUI.Get()) screen->Hide();
}

hm::SceneObject* BuyArrowUIController::Init() {
  if (!guiObject && !InstantiateTemplate()) return nullptr;
  if (!TakeComponent(*guiObject.Get(), buyArrowUI, templatePath())) return nullptr;
  return GuiController::Init();
}

void BuyArrowUIController::Show(const ScreenParams& params) {
  GuiController::Show(params);
  if (BuyArrowUI* screen = buyArrowUI.Get()) screen->Show();
}

void BuyArrowUIController::Hide(const ScreenParams& params) {
  GuiController::Hide(params);
  if (BuyArrowUI* screen = buyArrowUI.Get()) screen->Hide();
}

hm::SceneObject* PauseGameUIController::Init() {
  if (!guiObject && !InstantiateTemplate()) return nullptr;
  if (!TakeComponent(*guiObject.Get(), pauseGameUI, templatePath())) return nullptr;
  return GuiController::Init();
}

void PauseGameUIController::Show(const ScreenParams& params) {
  if (PauseGameUI* screen = pauseGameUI.Get()) screen->Show();
  GuiController::Show(params);
}

void PauseGameUIController::Hide(const ScreenParams& params) {
  GuiController::Hide(params);
  if (PauseGameUI* screen = pauseGameUI.Get()) screen->Hide();
}

ReviveUI* OpenReviveScreen() { return Open("ReviveUIController", &ReviveUIController::reviveUI); }

BuyArrowUI* OpenArrowShopScreen() { return Open("BuyArrowUIController", &BuyArrowUIController::buyArrowUI); }

PauseGameUI* OpenPauseScreen() { return Open("PauseGameUIController", &PauseGameUIController::pauseGameUI); }

bool ClosePauseScreen() {
  GuiManager* gui = GuiManager::IsInstanceValid() ? GuiManager::instance() : nullptr;
  // Finds the controller by the child name OpenPauseScreen uses, so the two strings must stay
  // equal.
  hm::Transform* holder = gui ? gui->transform()->Find("PauseGameUIController") : nullptr;
  auto* controller = holder ? holder->sceneObject()->GetComponent<PauseGameUIController>() : nullptr;
  // A controller can only have been found through gui, so gui is not null once the first test
  // passes. On false, OnResumeClick hides the screen itself.
  if (!controller || !gui->IsRegistered(*controller)) return false;
  gui->Hide(*controller);
  return true;
}

}  // namespace VIrizuzu
