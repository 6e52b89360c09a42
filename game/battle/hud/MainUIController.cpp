/*
 * Puts the battle HUD's screens up through the screen manager and carries requests from the gun
 * and the player to them. InstallBattleHud gives the system a services object that stores no HUD;
 * each HUD request looks it up afresh through g_current and that controller's mainUIEvent. Init
 * and Show set g_current and OnDestroy clears it, so a request made while there is no HUD is
 * dropped or gets a fallback answer. The show functions find or create each controller by its
 * object name under the manager, and the hide functions search for the same names.
 */
#include "game/battle/hud/MainUIController.h"

#include <memory>
#include <string>

#include "BuildOptions.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Root.h"
#include "game/battle/Gameplay.h"
#include "game/battle/dialogs/DialogControllers.h"
#include "game/battle/gun/ArrowShop.h"
#include "game/battle/gun/GunOverheat.h"
#include "game/battle/hud/HudBars.h"
#include "game/battle/hud/HudNeighbours.h"
#include "game/battle/hud/MainUIEvent.h"
#include "game/battle/hud/ModItemInBattle.h"
#include "game/battle/hud/ShotPopup.h"
#include "game/battle/hud/WavePanels.h"
#include "game/battle/hud/dev/DevBattleScreens.h"
#include "game/battle/hud/Gift.h"
#include "game/battle/player/PlayerBehit.h"
#include "game/battle/player/PlayerServices.h"
#include "game/config/ConfigGear.h"
#include "game/profile/mods/ModManager.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/FeedbackScreens.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/OptionController.h"
#include "game/world/EffectPoolManager.h"

namespace VIrizuzu {

namespace {

hm::Ref<MainUIController> g_current;

// Null both when no controller is current and when the current one has no MainUIEvent, so callers
// need a single check. Look it up for each request instead of keeping the pointer, since the HUD
// can be replaced between battles.
MainUIEvent* Hud() {
  MainUIController* c = MainUIController::Current();
  return c ? c->mainUIEvent.Get() : nullptr;
}

// The HUD's answers to the gun and the player, and the equipped mods; the rest stays with the base
// (fire logic) or its defaults (quests, tutorial).
class HudPlayerServices : public PlayerServices {
 public:
  float GetActiveModStat(int32_t modType) const override { return ModManager::Instance().GetActiveModStat(modType, true); }
  float GetActiveModStatAt(int32_t modType, std::size_t position) const override {
    return ModManager::Instance().GetActiveModStat(modType, true, position);
  }
  // Asking has a side effect: every yes also calls PlayModActiveEffect on the HUD. Ask when the
  // mod really takes effect, not merely to poll its state.
  bool IsActiveMod(int32_t modType) override {
    if (!ModManager::Instance().IsActiveMod(modType, true)) return false;
    if (MainUIEvent* h = Hud()) h->PlayModActiveEffect(modType);
    return true;
  }
  // World ops fly the drone in a mod slot, every other battle the one chosen on the region map.
  DroneChoice BattleDrone() const override {
    const ModManager& mods = ModManager::Instance();
    DroneChoice choice;
    if (ModManager::IsWorldOpsBattle()) {
      // A failed look-up returns a fresh, empty choice, so nothing it may have left in `choice`
      // gets out.
      if (!mods.IsEquipModAndGetModInfo(static_cast<int32_t>(ModType::Companion), choice.id, choice.level, true)) return {};
      return choice;
    }
    const HSystem* sys = HSystem::Existing();
    const auto drone = sys ? mods.GetDroneUsingInBattle(sys->userData.droneinbattle) : std::nullopt;
    if (!drone) return {};
    return {drone->modID, static_cast<int32_t>(drone->level)};
  }
  void UpdatePicGun(int32_t gunId) override {
    if (MainUIEvent* h = Hud()) h->UpdatePicGun(gunId);
  }
  // The gun's damage factor from its heat, fixed for the battle at the gun's first request.
  float GetPercentDamageIngame(int32_t gunId) const override {
    MainUIEvent* h = Hud();
    OverHeatUIControl* heat = h ? h->overHeat.Get() : nullptr;
    // Without a heat view the base class's factor applies, so damage can still be worked out when
    // no HUD is up.
    return heat ? heat->GetPercentDamageIngame(gunId) : PlayerServices::GetPercentDamageIngame(gunId);
  }
  void UpdateMissionProgressPos(const UpgradeWeaponRecord& gun) override {
    if (MainUIEvent* h = Hud()) h->UpdateMissionProgressPos(&gun);
  }
  void SetZoomValue(float value) override {
    if (MainUIEvent* h = Hud()) h->SetZoomValue(value);
  }
  float ZoomValue() const override {
    const MainUIEvent* h = Hud();
    return h ? h->sendSlider : 0.0f;
  }
  void ShowZoomSniperUI(bool show) override {
    if (MainUIEvent* h = Hud()) h->ShowZoomSniperUI(show);
  }
  void SetZoomSide(const std::string& text) override {
    if (MainUIEvent* h = Hud()) h->SetZoomSide(text);
  }
  void VisibleAll(bool show) override {
    if (MainUIEvent* h = Hud()) h->VisibleAll(show);
  }
  void UpdateAnchor() override {
    if (MainUIEvent* h = Hud()) h->UpdateAnchor();
  }
  void HideTargetPanel(int32_t delay) override {
    if (MainUIEvent* h = Hud()) h->HideTargetPanel(static_cast<float>(delay));
  }
  void ShowTargetPanel(int32_t delay) override {
    if (MainUIEvent* h = Hud()) h->ShowTargetPanel(static_cast<float>(delay));
  }
  void ShowCrosshairPanel() override {
    // The crosshair shares the target panel; this is ShowTargetPanel with no delay.
    if (MainUIEvent* h = Hud()) h->ShowTargetPanel(0.0f);
  }
  void SetActiveBtnReloadEffect(bool on) override {
    if (MainUIEvent* h = Hud()) h->SetActiveBtnReloadEffect(on);
  }
  void BehitVenom(float seconds) override {
    if (MainUIEvent* h = Hud()) h->BehitVenom(seconds);
  }
  void BehitVenomOrange(float seconds) override {
    if (MainUIEvent* h = Hud()) h->BehitVenomOrange(seconds);
  }
  void BehitToad() override {
    if (MainUIEvent* h = Hud()) h->BehitToad();
  }
  void DisableGrenadeAndAidEffect() override {
    if (MainUIEvent* h = Hud()) h->DisableGrenadeAndAidEffect();
  }
  void ShowReviveScreen() override {
    if (OpenReviveScreen()) return;
    // Without the screen nothing else would end the battle.
    if (Gameplay* battle = Gameplay::Existing()) battle->Lose("no revive screen");
  }
  void ShowArrowShop() override {
    // Without the shop the reloads must not wait for it.
    if (!OpenArrowShopScreen()) ArrowShopState::isShowing = false;
  }
};

template <class T>
T* ControllerOf(GuiManager& gui, const std::string& name) {
  // The object name is the key: an existing holder with a T is reused, so showing the screens
  // again does not stack a second controller.
  hm::Transform* parent = gui.transform();
  if (hm::Transform* existing = parent->Find(name)) {
    if (T* c = existing->sceneObject()->GetComponent<T>()) return c;
  }
  hm::SceneObject* holder = gui.world()->CreateObject(name, parent);
  T* c = holder->AddComponent<T>();
  // Set on a new controller only; a reused one returns above with its flag as it was.
  c->autoDestroyOnLoad = true;
  return c;
}

// The walk starts at `t` itself, so the object that carries the UI root counts as under it.
bool UnderUIRoot(const hm::Transform& t) {
  for (const hm::Transform* p = &t; p; p = p->parent()) {
    if (p->sceneObject()->GetComponent<hm::UIRoot>()) return true;
  }
  return false;
}

}  // namespace

MainUIController* MainUIController::Current() { return g_current.Get(); }

MainUIEvent* BattleHud() { return Hud(); }

hm::SceneObject* MainUIController::Init() {
  hm::SceneObject* screen = InstantiateTemplate();
  // Without a template this leaves before g_current changes, so a controller that was current
  // before stays so.
  if (!screen) return nullptr;
  mainUIEvent = screen->GetComponentInChildren<MainUIEvent>(true);
  if (MainUIEvent* hud = mainUIEvent.Get()) hud->Init();
  // Set after the HUD's own Init, so on a first run the services cannot reach a HUD through this
  // controller before it is initialised.
  g_current = this;
  return GuiController::Init();
}

void MainUIController::Show(const ScreenParams& params) {
  // Taken again on each showing, because another controller may have become current since this
  // one's Init.
  g_current = this;
  if (MainUIEvent* hud = mainUIEvent.Get()) hud->Show();
  GuiController::Show(params);
}

void MainUIController::OnDestroy() {
  // A newer controller may already be current; clearing without this check would cut the services
  // off from its HUD when the old one goes.
  if (g_current.Get() == this) g_current = nullptr;
  GuiController::OnDestroy();
}

namespace {

// Shows a battle screen; false when it has no template. Without a UI root above the screen manager
// its screens go under the run's UI root, so one unit is one layout pixel.
bool ShowBattleScreen(GuiManager& gui, GuiController& c) {
  // Searched for only when the manager has no UI root above it; null here, for either reason,
  // means the screen is left where Show put it.
  hm::UIRoot* root = UnderUIRoot(*gui.screenParent()) ? nullptr : gui.world()->FindObjectOfType<hm::UIRoot>();
  gui.Show(c);
  // Read after Show, and null if no screen came up. The second UnderUIRoot test keeps a screen
  // that already has a root from being moved.
  hm::SceneObject* screen = c.guiObject.Get();
  if (screen && root && !UnderUIRoot(*screen->transform())) screen->transform()->SetParent(root->transform(), false);
  return screen != nullptr;
}

}  // namespace

bool ShowBattleHudScreens() {
  GuiManager* gui = GuiManager::instance();
  if (!gui) return false;
  bool all = true;
  // The call stands left of &&, so one failure does not skip the screens after it: if the second
  // has no template, the other three are still shown and the result is false.
  const auto show = [&](GuiController* c) { all = ShowBattleScreen(*gui, *c) && all; };
  show(ControllerOf<MainUIController>(*gui, "MainUIController"));
  show(ControllerOf<ShotPopupController>(*gui, "ShotPopupController"));
  show(ControllerOf<ComboController>(*gui, "ComboController"));
  show(ControllerOf<RadaController>(*gui, "RadaController"));
  show(ControllerOf<GiftController>(*gui, "GiftController"));
  return all;
}

bool ShowBattleLayers() {
  GuiManager* gui = GuiManager::instance();
  if (!gui) return false;
  // Both results are taken before they are combined, so a missing cut-scene layer does not keep
  // the hit layer from being shown.
  const bool cutScene = ShowBattleScreen(*gui, *ControllerOf<CutSceneUIController>(*gui, "CutSceneUIController"));
  const bool behit = ShowBattleScreen(*gui, *ControllerOf<PlayerBehitController>(*gui, "PlayerBehitController"));
  return cutScene && behit;
}

void HideCutSceneLayer() {
  GuiManager* gui = GuiManager::IsInstanceValid() ? GuiManager::instance() : nullptr;
  // Searches by name instead of using ControllerOf, which would create a missing controller just
  // to hide it. The name must match the one in ShowBattleLayers; if nothing is found, nothing
  // happens.
  hm::Transform* held = gui ? gui->transform()->Find("CutSceneUIController") : nullptr;
  if (auto* c = held ? held->sceneObject()->GetComponent<CutSceneUIController>() : nullptr) gui->Hide(*c);
}

void HideBattleRadar() {
  GuiManager* gui = GuiManager::IsInstanceValid() ? GuiManager::instance() : nullptr;
  // The same name as in ShowBattleHudScreens; change both together, or the radar silently stays
  // up.
  hm::Transform* holder = gui ? gui->transform()->Find("RadaController") : nullptr;
  RadaController* radar = holder ? holder->sceneObject()->GetComponent<RadaController>() : nullptr;
  if (radar) gui->Hide(*radar);
}

bool ShowBattleOptionsScreen() { return OptionControllerController::Open(); }

void InstallBattleHud(HSystem& system) {
  // Services already in place are kept, so a second call changes nothing and whoever sets them
  // first wins. The object has no state of its own, so one instance serves successive HUDs.
  if (!system.playerServices) system.playerServices = std::make_shared<HudPlayerServices>();
}

void RegisterBattleHudComponents() {
  OverHeatUIControl::Register();  // the HUD's heat view
  hm::ComponentRegistry::Register<MainUIEvent>("MainUIEvent");
  hm::ComponentRegistry::Register<ModItemInBattle>("ModItemInBattle");
  hm::ComponentRegistry::Register<MainUIController>("MainUIController");
  Gift::Register();
  hm::ComponentRegistry::Register<HealthBar>("HealthBar");
  // Separate from the component's registration above: MainUIEvent needs both its type and its
  // messages registered.
  MainUIEvent::RegisterMessages();
  RegisterShotPopupComponents();
  RegisterHudBarComponents();
  RegisterWavePanelComponents();
#ifdef HM_DEV_TOOLS
  RegisterDevBattleScreens();
#endif
}

}  // namespace VIrizuzu
