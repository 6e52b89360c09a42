/*
 * Runs the battle's developer screens from opening to effect. OpenDevBattleScreen shows a kept
 * controller, moves its screen beside the HUD, hides the HUD and switches the game to
 * GAME_STATE_IGM; Resume brings the HUD and the action phase back. A click arrives as a message
 * without a widget name, so each screen reads the name of the hovered widget and passes it to its
 * own OnClick. Choices stay in the screen's labels, toggles or map until its OK button writes them
 * to the game. All of it is compiled only with HM_DEV_TOOLS defined.
 */
#include "game/battle/hud/dev/DevBattleScreens.h"

#include "BuildOptions.h"
#ifdef HM_DEV_TOOLS

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/core/math/Color.h"
#include "engine/ui/Button.h"
#include "engine/ui/Camera.h"
#include "engine/ui/Label.h"
#include "game/battle/Gameplay.h"
#include "game/battle/gun/GunController.h"
#include "game/battle/hud/MainUIController.h"
#include "game/world/SoundManager.h"
#include "game/battle/player/InputManager.h"
#include "game/battle/player/PlayerController.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/FeedbackScreens.h"
#include "game/shell/screens/GuiManager.h"
#include "game/zombies/kinds/ZombiePoolManager.h"
#include "game/shell/screens/KeptScreens.h"

namespace VIrizuzu {

namespace {

constexpr hm::Color kGrey{0.5f, 0.5f, 0.5f, 1.0f};

// Null while no valid manager exists, so callers test the result before using it.
GuiManager* Gui() { return GuiManager::IsInstanceValid() ? GuiManager::instance() : nullptr; }

// Looks for a child of the screen manager with this name and takes its T. It creates nothing: the
// result is null without a manager, without such a child, or when the child has no T.
template <class T>
T* KeptIfAny(const std::string& name) {
  GuiManager* gui = Gui();
  hm::Transform* holder = gui ? gui->transform()->Find(name) : nullptr;
  return holder ? holder->sceneObject()->GetComponent<T>() : nullptr;
}

void HideHud() {
  GuiManager* gui = Gui();
  MainUIController* hud = MainUIController::Current();
  if (gui && hud) gui->Hide(*hud);
}

// Shows the HUD first, then returns to the action phase. A HUD that cannot be shown is logged and
// does not stop the state switch, so the battle is not left paused because of it.
void Resume() {
  if (!ShowBattleHudScreens()) hm::LogError("developer screens: the battle HUD could not be shown again");
  if (HSystem* sys = HSystem::instance()) sys->SwitchState(GameState::GAME_STATE_ACTION_PHRASE);
}

// An unset reference counts as off, so a screen with a missing toggle still works.
bool IsOn(const hm::Ref<hm::UIToggle>& box) { return box && box->value(); }
void SwitchOff(const hm::Ref<hm::UIToggle>& box) {
  if (IsOn(box)) box->Set(false);
}

// The three-toggle rule shared by the gun and smoothing boxes: the pressed one leaves the others
// off (the third only switches the second off while it is itself on).
void KeepOne(int pressed, const hm::Ref<hm::UIToggle>& a, const hm::Ref<hm::UIToggle>& b,
             const hm::Ref<hm::UIToggle>& c) {
  // The pressed toggle is not written here, only its neighbours. For example, pressing 2 while 1
  // is on turns 1 off and leaves 2 as the click set it. Pressing 3 so that it goes off still
  // clears 1 but leaves 2 alone.
  if (pressed == 1) {
    SwitchOff(b);
    SwitchOff(c);
  } else if (pressed == 2) {
    SwitchOff(a);
    SwitchOff(c);
  } else if (pressed == 3) {
    SwitchOff(a);
    if (IsOn(c)) SwitchOff(b);
  }
}

// Reads a label as a whole int32_t, or gives nothing. " +250 " is trimmed to "+250", loses its
// plus and gives 250; "12a", "1.5", a lone "+" and a blank label give nothing.
std::optional<int32_t> DecimalOf(const hm::Ref<hm::UILabel>& label) {
  if (!label) return std::nullopt;
  std::string text = label->text();
  const auto first = text.find_first_not_of(" \t");
  const auto last = text.find_last_not_of(" \t");
  // A text of blanks only, or an empty one, has no first position, and the substr below would
  // throw on npos.
  if (first == std::string::npos) return std::nullopt;
  text = text.substr(first, last - first + 1);
  // std::from_chars does not accept a leading plus, so it is removed first; a minus is accepted as
  // it is.
  if (!text.empty() && text[0] == '+') text.erase(0, 1);
  int32_t value = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), value);
  // The end check rejects trailing characters, which from_chars would otherwise ignore: "12a"
  // parses as 12 but stops before the "a". A number beyond int32_t, such as 3000000000, comes back
  // as an error in ec.
  if (ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return value;
}

// Prefers a label on the button itself and falls back to one among its children; null when the
// button is unset or has neither.
hm::UILabel* LabelOf(const hm::Ref<hm::SceneObject>& button) {
  hm::SceneObject* b = button.Get();
  if (!b) return nullptr;
  if (auto* own = b->GetComponent<hm::UILabel>()) return own;
  return b->GetComponentInChildren<hm::UILabel>(true);
}

// White marks on and grey marks off. A button without a label is left as it is, while its stored
// state still counts.
void Tint(const hm::Ref<hm::SceneObject>& button, bool on) {
  if (hm::UILabel* label = LabelOf(button)) label->SetColor(on ? hm::Color::White() : kGrey);
}

// Empty when no widget is hovered; the OnClickHovered methods then ignore the click.
std::string HoveredName() {
  const hm::SceneObject* widget = hm::UICamera::hoveredObject();
  return widget ? widget->name() : std::string();
}

}  // namespace

// ---- player settings ----

bool GuiPlayerSettingEvent::ApplyValues() {
  // Either pointer may be null. The functions in the table test the one they use, so a label is
  // still parsed and checked when there is nothing to apply it to.
  HSystem* sys = HSystem::instance();
  PlayerController* player = sys ? sys->player.Get() : nullptr;
  struct Field {
    const hm::Ref<hm::UILabel>* label;
    const char* name;
    void (*apply)(HSystem*, PlayerController*, int32_t);
  };
  // The table order is the order of application, so moving a row changes which values are already
  // in place when a later label fails. The HP and MP rows write the value to both the maximum and
  // the current amount, which also refills the player.
  const Field fields[] = {
      {&maxHPLbl, "maxHPLbl", [](HSystem*, PlayerController* p, int32_t v) { if (p) { p->maxHP(v); p->curHP(v); } }},
      {&maxMPLbl, "maxMPLbl", [](HSystem*, PlayerController* p, int32_t v) { if (p) { p->maxMP(v); p->curMP(v); } }},
      {&regMPLbl, "regMPLbl", [](HSystem*, PlayerController* p, int32_t v) { if (p) p->regMP(v); }},
      {&payMoney, "payMoney", [](HSystem* s, PlayerController*, int32_t v) { if (s) s->payMoney(v); }},
      {&gameMoney, "gameMoney", [](HSystem* s, PlayerController*, int32_t v) { if (s) s->gameMoney(v); }},
  };
  for (const Field& f : fields) {
    const std::optional<int32_t> value = DecimalOf(*f.label);
    if (!value) {
      hm::LogError(std::string("player settings: ") + f.name + " holds no whole number; the rest is left");
      return false;
    }
    f.apply(sys, player, *value);
  }
  return true;
}

// BtnOK closes the screen only if ApplyValues succeeds; after a bad label the screen stays open
// for correction. Without a kept controller there is nothing to hide through the manager, so only
// the battle is resumed.
void GuiPlayerSettingEvent::OnClick(std::string_view widgetName) {
  if (widgetName == "Gun1") KeepOne(1, cbGunType1, cbGunType2, cbGunType3);
  else if (widgetName == "Gun2") KeepOne(2, cbGunType1, cbGunType2, cbGunType3);
  else if (widgetName == "Gun3") KeepOne(3, cbGunType1, cbGunType2, cbGunType3);
  else if (widgetName == "BtnOK" && ApplyValues()) {
    if (auto* c = KeptIfAny<GuiPlayerSettingController>("GuiPlayerSettingController")) CloseDevBattleScreen(*c);
    else Resume();
  }
}

// Handler of the "OnClick" message, which brings no widget name; the hovered widget stands for the
// clicked one.
void GuiPlayerSettingEvent::OnClickHovered() {
  if (const std::string name = HoveredName(); !name.empty()) OnClick(name);
}

void GuiPlayerSettingEvent::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "maxHPLbl", ctx, maxHPLbl);
  hm::ReadRef(props, "maxMPLbl", ctx, maxMPLbl);
  hm::ReadRef(props, "regMPLbl", ctx, regMPLbl);
  hm::ReadRef(props, "payMoney", ctx, payMoney);
  hm::ReadRef(props, "gameMoney", ctx, gameMoney);
  hm::ReadRef(props, "cbGunType1", ctx, cbGunType1);
  hm::ReadRef(props, "cbGunType2", ctx, cbGunType2);
  hm::ReadRef(props, "cbGunType3", ctx, cbGunType3);
}

// ---- movement smoothing ----

void GuiMovingSettingEvent::OnClick(std::string_view widgetName) {
  if (widgetName == "Type1") return KeepOne(1, cbType1, cbType2, cbType3);
  if (widgetName == "Type2") return KeepOne(2, cbType1, cbType2, cbType3);
  if (widgetName == "Type3") return KeepOne(3, cbType1, cbType2, cbType3);
  if (widgetName != "BtnOK") return;
  hm::World* world = hm::World::Current();
  // The choice reaches the game only here, on BtnOK. The first toggle found on wins, none on
  // leaves smoothType unchanged, and without an InputManager the choice is dropped while the
  // screen still closes.
  if (InputManager* input = world ? world->FindObjectOfType<InputManager>() : nullptr) {
    using S = InputManager::SmoothType;
    if (IsOn(cbType1)) input->smoothType = S::SMOOTH_TYPE_1;
    else if (IsOn(cbType2)) input->smoothType = S::SMOOTH_TYPE_2;
    else if (IsOn(cbType3)) input->smoothType = S::SMOOTH_TYPE_3;
  }
  if (auto* c = KeptIfAny<GuiMovingSettingController>("GuiMovingSettingController")) CloseDevBattleScreen(*c);
  else Resume();
}

void GuiMovingSettingEvent::OnClickHovered() {
  if (const std::string name = HoveredName(); !name.empty()) OnClick(name);
}

void GuiMovingSettingEvent::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "cbType1", ctx, cbType1);
  hm::ReadRef(props, "cbType2", ctx, cbType2);
  hm::ReadRef(props, "cbType3", ctx, cbType3);
}

// ---- model visibility ----

void UIShowHideModel::Start() {
  // Seeds the two sound buttons from the saved settings, with on as the value when there is no
  // HSystem. The other four buttons get no entry, and StateOf reads a missing entry as on.
  const HSystem* sys = HSystem::instance();
  const bool music = !sys || sys->userData.isEnableSoundBG;
  const bool sound = !sys || sys->userData.isEnableSoundEffect;
  Tint(btnsoundbkg, music);
  Tint(btnsoundeff, sound);
  dicMapValue[btnsoundbkg.Get()] = music;
  dicMapValue[btnsoundeff.Get()] = sound;
}

void UIShowHideModel::Show() { sceneObject()->SetActive(true); }

bool UIShowHideModel::StateOf(const hm::Ref<hm::SceneObject>& button) const {
  const auto it = dicMapValue.find(button.Get());
  return it == dicMapValue.end() || it->second;
}

// Flips the stored state and the tint, nothing in the battle. The first click on btnzombie finds
// no entry, reads on, stores false and turns the label grey; the zombies vanish only when
// OptionOKBtn runs RefreshGameBySetting.
void UIShowHideModel::SetViewAndData(const hm::Ref<hm::SceneObject>& button) {
  const bool now = !StateOf(button);
  dicMapValue[button.Get()] = now;
  Tint(button, now);
}

void UIShowHideModel::RefreshGameBySetting() {
  // A target that was not found is skipped, so one missing scene object does not keep the others
  // from being switched.
  const auto apply = [this](const hm::Ref<hm::SceneObject>& target, const hm::Ref<hm::SceneObject>& button) {
    if (hm::SceneObject* o = target.Get()) o->SetActive(StateOf(button));
  };
  apply(goAllZombie, btnzombie);
  apply(goFence, btnfence);
  apply(goGun, btngun);
  apply(goScene, btnwall);
  HSystem* sys = HSystem::instance();
  // Scene objects are already switched at this point; without an HSystem only the sound settings
  // are left out.
  if (!sys) return;
  // The flag is written before SetEnableSoundBG, because that call takes no argument to tell it
  // the new choice.
  sys->userData.isEnableSoundBG = StateOf(btnsoundbkg);
  if (SoundManager* sound = SoundManager::Live()) sound->SetEnableSoundBG();
  sys->userData.isEnableSoundEffect = StateOf(btnsoundeff);
}

// The six named buttons just toggle their state and return. Only OptionOKBtn applies the states,
// closes the screen and resumes the battle; other names are ignored.
void UIShowHideModel::OnClick(std::string_view widgetName) {
  const std::pair<const char*, hm::Ref<hm::SceneObject>*> buttons[] = {
      {"ZombieOKBtn", &btnzombie}, {"FenceOKBtn", &btnfence},         {"GunOKBtn", &btngun},
      {"WallOKBtn", &btnwall},     {"SoundEffOKBtn", &btnsoundeff}, {"SoundBkgOKBtn", &btnsoundbkg}};
  for (const auto& [name, button] : buttons) {
    if (widgetName == name) return SetViewAndData(*button);
  }
  if (widgetName != "OptionOKBtn") return;
  RefreshGameBySetting();
  // The screen switches off its own object instead of going through the manager, which is why
  // UIShowHideModelControl::Show has to switch it on again.
  sceneObject()->SetActive(false);
  Resume();
}

void UIShowHideModel::OnClickHovered() {
  if (const std::string name = HoveredName(); !name.empty()) OnClick(name);
}

void UIShowHideModel::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "btnzombie", ctx, btnzombie);
  hm::ReadRef(props, "btnfence", ctx, btnfence);
  hm::ReadRef(props, "btngun", ctx, btngun);
  hm::ReadRef(props, "btnwall", ctx, btnwall);
  hm::ReadRef(props, "btnsoundeff", ctx, btnsoundeff);
  hm::ReadRef(props, "btnsoundbkg", ctx, btnsoundbkg);
}

// ---- replay ----

void UIReplay::Show() { sceneObject()->SetActive(true); }

// Clears the old zombies before the battle data and waves are set up again, and restarts the
// player last. Pool, battle and player are each skipped if absent, so a partial scene restarts
// what it has.
void UIReplay::ReplayClick() {
  HSystem* sys = HSystem::instance();
  if (ZombiePoolManager* pool = sys ? sys->zombilePool.Get() : nullptr) pool->DeSpawnAll();
  if (Gameplay* gameplay = Gameplay::Existing()) {
    gameplay->InitBattleData();
    gameplay->InitZombieWaves();
    gameplay->StartInitBattle();
    gameplay->currZombieActive = 0;
  }
  if (PlayerController* player = sys ? sys->player.Get() : nullptr) player->Replay();
}

void UIReplay::OnClick(std::string_view widgetName) {
  if (widgetName != "OKBtn") return;
  ReplayClick();
  sceneObject()->SetActive(false);
}

void UIReplay::OnClickHovered() {
  if (const std::string name = HoveredName(); !name.empty()) OnClick(name);
}

// ---- controllers ----

hm::SceneObject* GuiPlayerSettingController::Init() {
  // An existing guiObject is reused, so the template is instantiated once. Null means that the
  // template could not be made or that TakeComponent did not get the event component from it; the
  // base Init is then not reached. The other Init methods here follow the same steps.
  if (!guiObject && !InstantiateTemplate()) return nullptr;
  if (!TakeComponent(*guiObject.Get(), guiEvent, templatePath())) return nullptr;
  return GuiController::Init();
}

hm::SceneObject* GuiMovingSettingController::Init() {
  if (!guiObject && !InstantiateTemplate()) return nullptr;
  if (!TakeComponent(*guiObject.Get(), guiEvent, templatePath())) return nullptr;
  return GuiController::Init();
}

hm::SceneObject* UIShowHideModelControl::Init() {
  if (!guiObject && !InstantiateTemplate()) return nullptr;
  if (!TakeComponent(*guiObject.Get(), guiEvent, templatePath())) return nullptr;
  // What the scene did not name is taken from the battle: its walls, its props, the gun and the
  // zombie pool.
  hm::World* world = hm::World::Current();
  const HSystem* sys = HSystem::instance();
  // References read from the properties take precedence; only empty ones are looked up. "Walls"
  // and "SceneProps" must match the names of the scene objects, or the reference stays empty and
  // its button switches nothing.
  if (world && !goScene) goScene = world->FindObject("Walls");
  if (world && !goFence) goFence = world->FindObject("SceneProps");
  if (!goGun && sys && sys->player && sys->player->gun) goGun = sys->player->gun->sceneObject();
  if (!goAllZombie && sys && sys->zombilePool) goAllZombie = sys->zombilePool->sceneObject();
  // The screen applies the choices itself, so it needs its own copy of the targets found here.
  UIShowHideModel& screen = *guiEvent.Get();
  screen.goScene = goScene;
  screen.goFence = goFence;
  screen.goGun = goGun;
  screen.goAllZombie = goAllZombie;
  return GuiController::Init();
}

// Activates the screen object before the base Show, since the last OK may have left it inactive.
void UIShowHideModelControl::Show(const ScreenParams& params) {
  if (UIShowHideModel* screen = guiEvent.Get()) screen->Show();
  GuiController::Show(params);
}

void UIShowHideModelControl::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  GuiController::ReadProperties(props, ctx);
  hm::ReadRef(props, "goScene", ctx, goScene);
  hm::ReadRef(props, "goFence", ctx, goFence);
  hm::ReadRef(props, "goGun", ctx, goGun);
  hm::ReadRef(props, "goAllZombie", ctx, goAllZombie);
}

hm::SceneObject* UIReplayControl::Init() {
  if (!guiObject && !InstantiateTemplate()) return nullptr;
  if (!TakeComponent(*guiObject.Get(), guiReplay, templatePath())) return nullptr;
  return GuiController::Init();
}

// As with the visibility screen, OKBtn deactivates the object, so it is activated again before the
// base Show.
void UIReplayControl::Show(const ScreenParams& params) {
  if (UIReplay* screen = guiReplay.Get()) screen->Show();
  GuiController::Show(params);
}

// ---- opening and closing ----

bool OpenDevBattleScreen(std::string_view controllerName) {
  GuiManager* gui = Gui();
  if (!gui) {
    hm::LogWarning("developer screens: no screen manager to open " + std::string(controllerName));
    return false;
  }
  const std::string name(controllerName);
  GuiController* controller = nullptr;
  // KeptController needs its type at compile time, so the name is matched by hand. A new screen
  // needs a branch here as well as its registration.
  if (name == "GuiPlayerSettingController") controller = KeptController<GuiPlayerSettingController>(*gui, name);
  else if (name == "GuiSpawnZombieController") controller = KeptController<GuiSpawnZombieController>(*gui, name);
  else if (name == "UIShowHideModelControl") controller = KeptController<UIShowHideModelControl>(*gui, name);
  else if (name == "GuiMovingSettingController") controller = KeptController<GuiMovingSettingController>(*gui, name);
  else if (name == "UIReplayControl") controller = KeptController<UIReplayControl>(*gui, name);
  if (!controller) {
    hm::LogError("developer screens: no screen " + name);
    return false;
  }
  gui->Show(*controller);
  // Read after Show and tested, because a controller can exist without a screen. Returning here
  // leaves the HUD visible and the battle running.
  hm::SceneObject* screen = controller->guiObject.Get();
  if (!screen) return false;
  // Beside the HUD, so the screen is laid out in the same units and drawn by the same root.
  MainUIController* hud = MainUIController::Current();
  hm::Transform* beside = hud && hud->guiObject ? hud->guiObject->transform()->parent() : nullptr;
  // Moves the screen only when its parent differs, so reopening a kept screen does not attach it
  // again. Without a HUD object it stays where it was made.
  if (beside && screen->transform()->parent() != beside) screen->transform()->SetParent(beside, false);
  HideHud();
  if (HSystem* sys = HSystem::instance()) sys->SwitchState(GameState::GAME_STATE_IGM);
  return true;
}

void CloseDevBattleScreen(GuiController& controller) {
  if (GuiManager* gui = Gui()) gui->Hide(controller);
  Resume();
}

// Makes the types available by name and binds the "OnClick" message to the OnClickHovered methods,
// not to OnClick, which needs a name. GuiSpawnZombieController can be opened from this code but is
// not registered here.
void RegisterDevBattleScreens() {
  using hm::ComponentRegistry;
  ComponentRegistry::Register<GuiPlayerSettingEvent>("GuiPlayerSettingEvent");
  ComponentRegistry::Register<GuiMovingSettingEvent>("GuiMovingSettingEvent");
  ComponentRegistry::Register<UIShowHideModel>("UIShowHideModel");
  ComponentRegistry::Register<UIReplay>("UIReplay");
  ComponentRegistry::Register<GuiPlayerSettingController>("GuiPlayerSettingController");
  ComponentRegistry::Register<GuiMovingSettingController>("GuiMovingSettingController");
  ComponentRegistry::Register<UIShowHideModelControl>("UIShowHideModelControl");
  ComponentRegistry::Register<UIReplayControl>("UIReplayControl");
  hm::Messages<GuiPlayerSettingEvent>::On("OnClick", &GuiPlayerSettingEvent::OnClickHovered);
  hm::Messages<GuiMovingSettingEvent>::On("OnClick", &GuiMovingSettingEvent::OnClickHovered);
  hm::Messages<UIShowHideModel>::On("OnClick", &UIShowHideModel::OnClickHovered);
  hm::Messages<UIReplay>::On("OnClick", &UIReplay::OnClickHovered);
}

}  // namespace VIrizuzu

#endif  // HM_DEV_TOOLS
