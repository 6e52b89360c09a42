/*
 * Builds the briefing and loadout screens from templates, draws them from the mission and
 * equipment models, and turns their button presses into model calls. BattleEntry owns the models
 * and makes each screen the first time it is asked for. A press usually goes from a view to the
 * entry, changes the model and ends in a redraw, so the views hold hardly any state of their own.
 * Profile events and scene loads also reach the entry, through subscriptions made in Awake and
 * dropped in OnDestroy. The functions at the end bind components and button messages to their
 * names.
 */
#include "game/map/entry/EntryScreens.h"

#include <optional>

#include <nlohmann/json.hpp>

#include "engine/assets/Template.h"
#include "engine/assets/TemplateProperties.h"
#include "engine/core/Clock.h"
#include "engine/core/Random.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/net/Reachability.h"
#include "engine/tween/PropertyTween.h"
#include "engine/ui/Button.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Panel.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/battle/BattleDevServices.h"
#include "game/battle/gun/GunOverheat.h"
#include "game/map/entry/BattleEquip.h"
#include "game/map/entry/ControlMission.h"
#include "game/map/entry/EntryRegionServices.h"
#include "game/map/entry/GunTrainManager.h"
#include "game/config/ConfigUpgradeWeapon.h"
#include "game/config/ConfigWeapon.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilAtlas.h"
#include "game/config/util/HUtilGame.h"
#include "game/config/util/HUtilText.h"
#include "game/framework/util/HUtilTime.h"
#include "game/shell/HSystem.h"
#include "game/shop/ControlWeaponStats.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/shell/screens/ManualScale.h"
#include "game/shell/screens/ShellServices.h"
#include "game/tutorial/TweenTextMatrix.h"
#include "game/shell/screens/ShellLink.h"
#include "game/shell/screens/WidgetRefs.h"

namespace VIrizuzu {
namespace {

// A reference the template left empty is skipped, so a screen may lack a widget without further
// checks in the callers.
template <class W>
void ShowWidget(const hm::Ref<W>& widget, bool on) {
  if (W* w = widget.Get()) w->sceneObject()->SetActive(on);
}

void Colour(const hm::Ref<hm::UILabel>& label, hm::Color colour) {
  if (hm::UILabel* l = label.Get()) l->SetColor(colour);
}

// A name from the tables is a sprite name: looked up in the atlases, never opened as a file. A
// name no atlas holds keeps the picture the template drew, with a log line unless a fallback is
// still to come.
bool Picture(const hm::Ref<hm::UISprite>& ref, const std::string& name, bool pixelSize = false, bool quiet = false) {
  hm::UISprite* s = ref.Get();
  if (!s || name.empty()) return false;
  const std::string before = s->spriteName();
  // Kept beside the name because a failed lookup has to put back both; the old name with another
  // atlas would not give the old picture.
  const auto beforeAtlas = s->atlas();
  s->SetSpriteName(name);
  if (!HUtil::CheckAtlatHaveSprite(*s)) {
    if (!quiet) hm::LogWarning("No atlas holds the sprite " + name + "; the screen keeps " + before);
    s->SetAtlas(beforeAtlas);
    s->SetSpriteName(before);
    return false;
  }
  if (pixelSize) s->MakePixelPerfect();
  return true;
}

// A gun picture no atlas holds yet is asked for from the content server; once it arrives the
// sprite takes it, sized to its pixels.
void PictureOrRequest(const hm::Ref<hm::UISprite>& ref, const std::string& name) {
  // Picture runs first, so a name some atlas already holds costs no request. "Empty" is the
  // default gun picture of the briefing lines and names no skin to fetch.
  if (Picture(ref, name, true) || !ref.Get() || name.empty() || name == "Empty") return;
  EntryRegionServices::Current().RequestSkinPicture(name, [ref, name] {
    // Resolved again on arrival: the closure holds a checked reference and a copy of the name, so
    // a screen destroyed in the meantime is simply skipped.
    if (hm::UISprite* s = ref.Get()) {
      s->SetSpriteName(name);
      if (HUtil::CheckAtlatHaveSprite(*s)) s->MakePixelPerfect();
    }
  });
}

// Face-on shows, a quarter turn about the vertical axis hides (the cells and stars of the loadout).
void FaceOn(hm::SceneObject& object, bool on) {
  // The object is turned edge-on and stays active, so hiding a cell this way does not deactivate
  // its components or children.
  object.transform()->SetLocalEulerAngles({0.0f, on ? 0.0f : 90.0f, 0.0f});
}

// A view that was not made yet counts as hidden, and so does one whose parent is switched off.
bool ShownInHierarchy(const hm::Component* c) { return c && c->sceneObject()->activeInHierarchy(); }

// Only finds a manager that exists; GuiManager::instance(), used in BattleEntry::Get, may make
// one.
GuiManager* Gui(hm::World* world) { return world ? world->FindObjectOfType<GuiManager>() : nullptr; }

// Makes a screen under the GUI's screen parent and returns its view component with the screen
// switched off. Null comes back, with an error logged, when the template is missing or carries no
// such component.
template <class View>
View* MakeScreen(hm::World& world, GuiManager& gui, const char* path) {
  const auto source = hm::Template::Load(path);
  if (!source) {
    hm::LogError(std::string("Battle entry: screen template missing: ") + path);
    return nullptr;
  }
  hm::SceneObject* screen = source->Instantiate(world, gui.screenParent());
  View* view = screen ? screen->GetComponent<View>() : nullptr;
  if (!view) {
    hm::LogError(std::string("Battle entry: the template has no screen component: ") + path);
    // Without its view nobody would hold this screen or be able to hide it, so it is removed on
    // the spot.
    if (screen) world.DestroyImmediate(screen);
    return nullptr;
  }
  screen->SetActive(false);
  return view;
}

// Every tween and text effect of the screen from its start, as each opening plays them.
void ReplayTweens(hm::SceneObject& root) {
  for (hm::PropertyTween* t : root.GetComponentsInChildren<hm::PropertyTween>(true)) {
    // The rewind comes first because a tween that already ran stands at its end and would have
    // nothing left to play.
    t->ResetToBeginning();
    t->PlayForward();
  }
  for (TweenTextMatrix* text : root.GetComponentsInChildren<TweenTextMatrix>(true)) text->PlayEffText(false);
}

hm::Color FromRgba(std::uint32_t rgba) {
  const auto c = [rgba](int shift) { return static_cast<float>((rgba >> shift) & 0xFFu) / 255.0f; };
  return {c(24), c(16), c(8), c(0)};
}

// Null when there is no GUI manager or it has no layout helper; the callers then leave the
// template's layout alone.
const ManualScale* Layout() {
  const GuiManager* gui = GuiManager::Existing();
  return gui ? gui->manualScale.Get() : nullptr;
}

const hm::Color kRed{1.0f, 0.0f, 0.0f, 1.0f};
const hm::Color kGreen{0.0f, 1.0f, 0.0f, 1.0f};
const hm::Color kWhite{1.0f, 1.0f, 1.0f, 1.0f};
// The bank's count colours.
const hm::Color kColorEmpty{0.6f, 0.6f, 0.6f, 1.0f};
const hm::Color kColorHaveBoost{1.0f, 0.85f, 0.2f, 1.0f};

}  // namespace

// ---------------- BattleEntry ----------------

BattleEntry* BattleEntry::Existing() {
  hm::World* world = hm::World::Current();
  return world ? world->FindObjectOfType<BattleEntry>() : nullptr;
}

// Returns the entry, creating it below the screens' root when there is none. The system is checked
// before that because Awake dereferences it without a test. Callers must expect null when there is
// no world, system or GUI manager.
BattleEntry* BattleEntry::Get() {
  if (BattleEntry* entry = Existing()) return entry;
  hm::World* world = hm::World::Current();
  if (!world || !HSystem::instance()) return nullptr;
  GuiManager* gui = GuiManager::instance();  // the root of the screens, made on first use
  if (!gui) return nullptr;
  return world->CreateObject("BattleEntry", gui->transform())->AddComponent<BattleEntry>();
}

void BattleEntry::Awake() {
  HSystem& sys = *HSystem::instance();
  equip_ = std::make_unique<BattleEquip>(sys);
  trains_ = std::make_unique<GunTrainManager>(sys);
  // Built last, since it stores references to the other two; all three live as long as this entry.
  mission_ = std::make_unique<ControlMission>(sys, *equip_, *trains_);
  // The starter pack names the gun and skin of the trials, each time its tables are reset.
  ConfigManager::instance().onStarterPackReset = [this] { trains_->GetGunTrialInStarterPack(); };
  // Also called once directly, because the hook set above runs only at the next reset of the
  // tables.
  trains_->GetGunTrialInStarterPack();
  mission_->fastPlayGunTrial = [] { return BattleDevServices::Current().FastPlayGunTrial(); };
  equip_->Init();
  mission_->messageBox = [](std::int32_t caption) {
    // The GUI is looked up at each message instead of being captured, so the callback holds no
    // pointer that could go stale. When the manager or its box is missing, the text id ends up in
    // the log.
    if (GuiManager* gui = Gui(hm::World::Current())) {
      if (HMessageBox* box = gui->dMessageBox()) {
        box->Show(HMessageType::OKBtnOnly, HUtil::GetString(5178), HUtil::GetString(caption), [box] { box->Hide(); },
                  nullptr);
        return;
      }
    }
    hm::LogError("Battle entry: no message box for text " + std::to_string(caption));
  };
  // The result is remembered so that OnDestroy unsubscribes only when the subscription took place.
  subscribed_ = ShellLink::SubscribeLoads(this, [this] { LoadingSceneStart(); }, [this] { LoadingSceneEnd(); });
  // What the two screens show changes with the profile: redraw whatever is on screen.
  system_ = &sys;
  // These seven events must match the list in OnDestroy. One added only here would keep calling a
  // destroyed entry through the captured `this`.
  for (ProfileEvent* change : {&sys.EquipedItemsChange, &sys.InventoryChange, &sys.AmmoChange, &sys.ArmorItemChange,
                               &sys.AidKitCountChange, &sys.GrenadesCountChange, &sys.InventoryBoostItemChange}) {
    change->Subscribe(this, [this] { RedrawShown(); });
  }
}

void BattleEntry::OnDestroy() {
  if (subscribed_) ShellLink::UnsubscribeLoads(this);
  // The hook captures this entry and uses its train manager, so it must not outlive the entry.
  ConfigManager::instance().onStarterPackReset = nullptr;
  // A checked reference: if the system went first, its events went with it and there is nothing
  // left to unsubscribe from.
  if (HSystem* sys = system_.Get()) {
    for (ProfileEvent* change : {&sys->EquipedItemsChange, &sys->InventoryChange, &sys->AmmoChange,
                                 &sys->ArmorItemChange, &sys->AidKitCountChange, &sys->GrenadesCountChange,
                                 &sys->InventoryBoostItemChange}) {
      change->UnsubscribeAll(this);
    }
  }
}

// Answers profile changes by redrawing what is already visible. It neither opens nor hides a
// screen, which is the job of Redraw, and it draws the loadout only in the map scene.
void BattleEntry::RedrawShown() {
  HSystem* sys = system_.Get();
  if (!sys) return;
  if (LoadoutView* view = loadout_.Get(); view && LoadoutShown() && sys->curSceneID == SceneID::Map) {
    view->Draw(*equip_, *sys);
  }
  if (MissionBriefingView* view = briefing_.Get(); view && BriefingShown()) view->Draw(*mission_, *sys);
}

// Makes the briefing on the first call and hands out the same one later. If making it failed, the
// reference is still empty and the next call tries again, so the result can be null.
MissionBriefingView* BattleEntry::controlMission() {
  if (!briefing_) {
    GuiManager* gui = Gui(world());
    if (gui) briefing_ = MakeScreen<MissionBriefingView>(*world(), *gui, kBriefingPath);
  }
  return briefing_.Get();
}

LoadoutView* BattleEntry::battleEquip() {
  if (!loadout_) {
    GuiManager* gui = Gui(world());
    if (gui) loadout_ = MakeScreen<LoadoutView>(*world(), *gui, kLoadoutPath);
    // Belongs to the creation and not to each opening: it reads the icon names as the template
    // drew them, before a draw can add "_disable" to them.
    if (LoadoutView* view = loadout_.Get()) view->Init();
  }
  return loadout_.Get();
}

bool BattleEntry::BriefingShown() const { return ShownInHierarchy(briefing_.Get()); }
bool BattleEntry::LoadoutShown() const { return ShownInHierarchy(loadout_.Get()); }

void BattleEntry::Battle(std::int32_t idMark) {
  HSystem& sys = *HSystem::instance();
  MissionBriefingView* view = controlMission();
  // Remembers whether this call is the one that leaves the idle map state, so that the failure
  // path below undoes only a change made here.
  const bool fromMap = sys.subMapState() == SubMapState::MAP_STATE_NONE;
  if (fromMap) sys.SetSubMapState(SubMapState::MAP_STATE_BATLE);
  if (!mission_->ShowMissionInfo(idMark)) {
    // Nothing to brief: the map stays as it was rather than showing an empty briefing.
    mission_->active = false;
    if (fromMap) sys.SetSubMapState(SubMapState::MAP_STATE_NONE);
    return;
  }
  if (!view) return;
  if (GuiManager* gui = Gui(world())) gui->ShowShow(view->sceneObject());
  view->Draw(*mission_, sys);
  // Last, so that the tweens and text effects start over on a screen that is active and already
  // holds its new texts.
  view->ShowEff();
}

void BattleEntry::HideBriefing() {
  HSystem& sys = *HSystem::instance();
  mission_->active = false;
  mission_->curMissionSelect = 0;
  // The state change and the ad check happen only when the map was in the battle state. Hiding the
  // briefing from another state, or a second time, leaves the state alone and asks for no ad.
  if (sys.subMapState() == SubMapState::MAP_STATE_BATLE) {
    sys.SetSubMapState(SubMapState::MAP_STATE_NONE);
    sys.CheckForShowingAd();
  }
  if (MissionBriefingView* view = briefing_.Get()) {
    if (GuiManager* gui = Gui(world())) gui->HideHide(view->sceneObject());
  }
}

// Brings the screens in line with the models after a press. The loadout's `active` flag decides
// whether that screen is made, shown and drawn, or hidden; the briefing is only redrawn if it is
// already visible.
void BattleEntry::Redraw() {
  HSystem& sys = *HSystem::instance();
  if (equip_->active) {
    LoadoutView* view = battleEquip();
    if (!view) return;
    // The show call and the effects run only on the change from hidden to shown; otherwise each
    // press on the loadout would restart its animations.
    if (!LoadoutShown()) {
      if (GuiManager* gui = Gui(world())) gui->ShowShow(view->sceneObject());
      ReplayTweens(*view->sceneObject());
    }
    view->Draw(*equip_, sys);
  } else if (LoadoutView* view = loadout_.Get(); view && view->sceneObject()->activeSelf()) {
    if (GuiManager* gui = Gui(world())) gui->HideHide(view->sceneObject());
  }
  if (MissionBriefingView* view = briefing_.Get(); view && BriefingShown()) view->Draw(*mission_, sys);
}

void BattleEntry::OnStartClick() {
  mission_->OnStartClick();
  Redraw();
}

void BattleEntry::OnCloseClick() {
  mission_->OnCloseClick();
  HideBriefing();
}

void BattleEntry::OnBuyClick() {
  // Uses the gun and level of the lines on display. The returned state is not needed, because
  // DrawRecommend works it out afresh during the redraw.
  mission_->OnBuyClick(mission_->lines.idGunRecommend, mission_->lines.lvGunRecommend);
  Redraw();
}

void BattleEntry::OnPlayClick() {
  HSystem& sys = *HSystem::instance();
  // Copied at the press and before OnPlayClick, so that the play step sees the auto-play state of
  // this moment.
  equip_->isAutoProcessMission = sys.autoPlay().ProcessesMissions();
  equip_->OnPlayClick();
  Redraw();
}

void BattleEntry::OnLoadoutCloseClick() {
  equip_->OnCloseClick();
  Redraw();
}

void BattleEntry::OnInventoryClick(std::int32_t boost) {
  // The number comes from a cell's template property, so anything outside 0 to kCells - 1 is
  // dropped before it is cast to a boost.
  if (boost < 0 || boost >= static_cast<std::int32_t>(BattleEquip::kCells)) return;
  equip_->UpdateBoostInventory(static_cast<BoostItems>(boost));
  Redraw();
}

void BattleEntry::OnEquippedClick(std::size_t cell) {
  equip_->UpdateBoostEquipped(cell);
  Redraw();
}

void BattleEntry::OnWarningYes() {
  // The answer hides the dialog in the model and may run a callback that enters the battle; the
  // redraw afterwards takes the closed dialog off the screen.
  equip_->battleWarning.OnBtnYes();
  Redraw();
}

void BattleEntry::OnWarningNo() {
  equip_->battleWarning.OnBtnNo();
  Redraw();
}

void BattleEntry::OnWarningBack() {
  equip_->battleWarning.OnBtnBack();
  Redraw();
}

// A started bonus battle uses up its map mark, whichever road (loadout or gun training) started it.
void BattleEntry::LoadingSceneEnd() {
  equip_->startBattleNotification.LoadingSceneEnd();
  trains_->startBattleNotification.LoadingSceneEnd();
}

void BattleEntry::LoadingSceneStart() {
  const HSystem* sys = HSystem::instance();
  if (!sys) return;
  // The current scene id is taken here as the scene being loaded. A load of the map leaves the
  // screens alone, and any other load puts the warning, the loadout and the briefing away.
  const bool toMap = sys->curSceneID == SceneID::Map;
  equip_->LoadingSceneStart();
  if (!toMap) {
    equip_->battleWarning.Hide();
    // Switched off directly, so the loadout disappears even when there is no GUI manager to take
    // the HideHide call further down.
    if (LoadoutView* view = loadout_.Get()) view->sceneObject()->SetActive(false);
    // Either sign is enough: the mission can be active in the model with no briefing on screen,
    // and a visible briefing has to go even if the model is no longer active.
    if (briefing_ && (mission_->active || BriefingShown())) HideBriefing();
    if (GuiManager* gui = Gui(world())) {
      if (loadout_) gui->HideHide(loadout_->sceneObject());
    }
  }
}

// ---------------- the briefing ----------------

void MissionBriefingView::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
// The macro turns the member's name into the property key, so renaming a member also changes the
// key that is looked up in the template.
#define HM_REF(name) hm::ReadRef(props, #name, ctx, name)
  HM_REF(title); HM_REF(descript); HM_REF(GunTrialTitle); HM_REF(lbgoldReward); HM_REF(lbcashReward);
  HM_REF(txtMissionDiff); HM_REF(lbNameZB); HM_REF(lbGunRecom); HM_REF(lbRecommend); HM_REF(lbBonus);
  HM_REF(lbTimeResetReward); HM_REF(lbWave); HM_REF(lbZombieKilled); HM_REF(lockEndLessTxt1); HM_REF(lockEndLessTxt2);
  HM_REF(picScene); HM_REF(picZB); HM_REF(picZB2); HM_REF(picGunRecommend);
  HM_REF(dailyBonusOB); HM_REF(goWarning); HM_REF(btnBuy); HM_REF(btnStart); HM_REF(btnFreshTimeOfPlay);
  HM_REF(goEquiped); HM_REF(goRecommend); HM_REF(goReward); HM_REF(goRewardEndless); HM_REF(goEndlessHighScore);
  HM_REF(goEndlessStatus); HM_REF(goRewardEndlessGrid); HM_REF(unlockEndLess); HM_REF(_rightObj); HM_REF(separator);
  HM_REF(downloadDescriptionSniper); HM_REF(btnDownloadSniper); HM_REF(downloadDescriptionEndless);
  HM_REF(btnDownloadEndless);
#undef HM_REF
  hm::ReadRefs(props, "arrStarA", ctx, arrStarA);
  // Read by hand because key and member differ: the keys count from 1 and the array from 0, so
  // "gunUsed1" fills gunUsed[0].
  hm::ReadRef(props, "gunUsed1", ctx, gunUsed[0]);
  hm::ReadRef(props, "gunUsed2", ctx, gunUsed[1]);
#define HM_REF(name) hm::ReadRef(props, #name, ctx, name)
  HM_REF(startBattleBtnExit); HM_REF(EndlessReward); HM_REF(EndlessRewardGroup1); HM_REF(EndlessHighScore);
  HM_REF(EndlessUnlock); HM_REF(Content); HM_REF(EndlessRewardPanel); HM_REF(EndlessRewardGrid);
#undef HM_REF
}

// Applies at most one layout correction, once per screen. The notch layout wins if both flags are
// set.
void MissionBriefingView::Start() {
  const ManualScale* layout = Layout();
  if (!layout) return;
  if (layout->isIphoneX) AutoScaleIphoneX();
  else if (layout->isScale) AutoScale34();
}

void MissionBriefingView::FixedUpdate() {
  BattleEntry* entry = BattleEntry::Existing();
  const HSystem* sys = HSystem::instance();
  if (!entry || !sys) return;
  ControlMission& mission = entry->mission();
  // Taken before the step, so that a download finished within it shows as a change from pending to
  // not pending and leads to one redraw.
  const bool pending = mission.isSceneDownloading;
  // The answer may come frames later; it counts only while the briefing's entry still exists.
  mission.NetworkRetryStep(hm::Time::time(), hm::Reachability::Status() != hm::NetworkReachability::NotReachable,
                           [owner = hm::Ref<BattleEntry>(entry)](std::function<void(bool)> done) {
                             HSystem* s = HSystem::instance();
                             // With no system there is nobody to ask, so the probe answers false
                             // at once and counts as a bad one.
                             if (!s) return done(false);
                             // Only the checked owner reference and the callback travel with the
                             // request. The callback reaches the mission that the entry owns,
                             // hence the owner test before it is called.
                             s->QuickCheckNetworkShell([owner, done = std::move(done)](bool ok) {
                               if (owner) done(ok);
                             });
                           });
  if (pending && !mission.isSceneDownloading) Draw(mission, *sys);  // the retry loaded the scene
}

void MissionBriefingView::ShowEff() { ReplayTweens(*sceneObject()); }

void MissionBriefingView::AutoScaleIphoneX() {
  if (hm::SceneObject* exit = startBattleBtnExit.Get()) {
    // Added to the present position, so running this twice would move the button by 100 units;
    // Start is its only caller here.
    exit->transform()->SetLocalPosition(exit->transform()->localPosition() + hm::Vector3{50.0f, 0.0f, 0.0f});
  }
}

void MissionBriefingView::AutoScale34() {
  // Sets only what is given: a nullopt leaves the template's scale or coordinate as it is, and z
  // is never changed. A missing object is skipped.
  const auto place = [](const hm::Ref<hm::SceneObject>& ref, std::optional<hm::Vector3> scale, std::optional<float> x,
                        std::optional<float> y) {
    hm::SceneObject* o = ref.Get();
    if (!o) return;
    hm::Transform& t = *o->transform();
    if (scale) t.SetLocalScale(*scale);
    hm::Vector3 p = t.localPosition();
    if (x) p.x = *x;
    if (y) p.y = *y;
    t.SetLocalPosition(p);
  };
  // At the frame's top right, clear of the endless and trial title.
  if (hm::SceneObject* exit = startBattleBtnExit.Get()) ManualScale::SetUpButton(exit->transform(), 0.8f, 400.0f, 275.0f);
  place(EndlessRewardGroup1, hm::Vector3{0.87f, 0.87f, 1.0f}, std::nullopt, 21.0f);
  place(EndlessReward, std::nullopt, std::nullopt, -126.0f);
  place(EndlessRewardGrid, hm::Vector3{0.8f, 0.8f, 1.0f}, -134.0f, 23.0f);
  if (hm::SceneObject* grid = EndlessRewardGrid.Get()) {
    // The width is in the grid's own units. Under the grid's scale of 0.8 set just above, 130
    // comes out as 104 units in its parent.
    if (hm::UIGrid* cells = grid->GetComponent<hm::UIGrid>()) cells->cellWidth = 130.0f;
  }
  if (hm::UIPanel* panel = EndlessRewardPanel.Get()) panel->baseClipRegion = {32.0f, 0.0f, 440.0f, 180.0f};
  place(EndlessHighScore, hm::Vector3{0.87f, 0.87f, 1.0f}, std::nullopt, -105.0f);
  if (hm::SceneObject* unlock = EndlessUnlock.Get()) {
    // Only the width changes; the y and z scales are read back so that the template's values
    // survive.
    const hm::Vector3 k = unlock->transform()->localScale();
    place(EndlessUnlock, hm::Vector3{0.871f, k.y, k.z}, std::nullopt, 16.0f);
  }
  place(Content, hm::Vector3{0.82f, 0.82f, 1.0f}, std::nullopt, std::nullopt);
}

// Redraws the whole briefing from the mission's lines. Visibility, lock texts and titles are set
// first and for each kind of mission; pictures and rewards follow only when the lines came from a
// battle row. The endless view then takes its own branch and returns early.
void MissionBriefingView::Draw(const ControlMission& mission, const HSystem& system) {
  const ControlMission::BriefingLines& l = mission.lines;
  const MissionType kind = mission.shownKind;
  // Any kind without a view of its own counts as normal, so a new mission type gets the normal
  // layout unless it is added here.
  const bool normal = kind != MissionType::Trial && kind != MissionType::Endless && kind != MissionType::Sniper;
  const bool endless = kind == MissionType::Endless;
  // Worked out from the present level on each draw and not stored, so the first redraw after a
  // level-up can already lift the lock.
  const bool locked = ControlMission::IsModeLocked(kind, system.level());

  // The lock, then what each view shows, so nothing depends on the view shown before.
  SetActive(btnStart, !locked && mission.btnStartShown);
  SetActive(unlockEndLess, locked);
  SetActive(_rightObj, !locked);
  SetActive(separator, !locked);
  ShowWidget(GunTrialTitle, kind == MissionType::Trial || endless);
  ShowWidget(txtMissionDiff, normal || kind == MissionType::Sniper);
  const bool sniper = kind == MissionType::Sniper;
  const bool loaded = mission.btnStartShown;  // endless and sniper: their scene is loaded
  // Normal and trial missions show the gun and the reward at once. The sniper view waits until its
  // scene is loaded, and the endless view uses its own blocks instead.
  SetActive(goRecommend, !endless && (!sniper || loaded));
  SetActive(goReward, !endless && (!sniper || loaded));
  SetActive(goRewardEndless, endless && !locked && loaded);
  SetActive(goEndlessHighScore, endless && !locked && loaded);
  SetActive(goEndlessStatus, false);
  SetActive(btnFreshTimeOfPlay, endless && system.isUseCheat);
  // The download step: its note and button until the scene is loaded.
  const bool endlessStep = endless && !locked && !loaded;
  const bool sniperStep = sniper && !locked && !loaded;
  SetActive(downloadDescriptionEndless, endlessStep);
  SetActive(btnDownloadEndless, endlessStep);
  SetActive(downloadDescriptionSniper, sniperStep);
  SetActive(btnDownloadSniper, sniperStep);
  // The holder around the note depends on the mode alone. It stays on after the download, when the
  // note and the button inside it are already off.
  if (hm::SceneObject* d = downloadDescriptionEndless.Get()) d->transform()->parent()->sceneObject()->SetActive(endless);
  if (hm::SceneObject* d = downloadDescriptionSniper.Get()) d->transform()->parent()->sceneObject()->SetActive(sniper);
  SetText(lockEndLessTxt1, l.lockText1);
  SetText(lockEndLessTxt2, l.lockText2);
  SetText(GunTrialTitle, l.gunTrialTitle);
  SetText(descript, l.descript);
  SetText(title, l.title);
  if (normal || kind == MissionType::Sniper) SetText(txtMissionDiff, l.difficulty);
  // Without a battle row the view stops here: scene picture, rewards, warning, gun and stars keep
  // what they showed before, while the visibility and texts above are already up to date.
  if (!l.hasRow) return;

  // An empty picScene counts as a miss too, so the fallback is tried for it as well. Only when
  // there is no fallback does a miss on the first name reach the log.
  if (!Picture(picScene, l.picScene, false, !l.picSceneFallback.empty()) && !l.picSceneFallback.empty()) {
    Picture(picScene, l.picSceneFallback);
  }
  if (endless) {
    // Both badges are shared with the other views and may still be on from the mission shown
    // before.
    SetActive(dailyBonusOB, false);
    SetActive(goWarning, false);
    DrawEndlessRows(mission);
    SetText(lbWave, l.lbWave);
    SetText(lbZombieKilled, l.lbZombieKilled);
    // Widgets beyond the recorded guns are hidden: a best run with one gun fills the first and
    // switches the second off, and with no run both are off.
    for (std::size_t i = 0; i < gunUsed.size(); ++i) {
      ControlWeaponStarLevel* widget = gunUsed[i].Get();
      if (!widget) continue;
      widget->sceneObject()->SetActive(i < l.gunsUsed.size());
      if (i < l.gunsUsed.size()) widget->SetWeapon(l.gunsUsed[i].gun, l.gunsUsed[i].level, l.gunsUsed[i].skin);
    }
    return;
  }
  SetText(lbgoldReward, HUtil::GetStringFormatNum(l.gold));
  SetText(lbcashReward, HUtil::GetStringFormatNum(l.cash));
  // A reward of zero is hidden rather than shown as 0. With 500 gold and no cash only the gold
  // number stays, and the icons below follow the same rule.
  ShowWidget(lbgoldReward, l.gold > 0);
  ShowWidget(lbcashReward, l.cash > 0);
  if (hm::SceneObject* reward = goReward.Get()) {
    // The icons have no property of their own and are found by child name below goReward, so these
    // two names must match the template.
    if (hm::Transform* gold = reward->transform()->Find("goldIcon")) gold->sceneObject()->SetActive(l.gold > 0);
    if (hm::Transform* cash = reward->transform()->Find("cashIcon")) cash->sceneObject()->SetActive(l.cash > 0);
  }
  SetActive(dailyBonusOB, !l.bonus.empty());
  SetText(lbBonus, l.bonus);
  DrawWarning(l.zombieList);
  DrawRecommend(mission, system);
  // Stars fill from the left: with l.stars at 2 the first two are on and the rest off. A trial
  // shows none, whatever the count says.
  const bool stars = kind != MissionType::Trial;
  for (std::size_t i = 0; i < arrStarA.size(); ++i) {
    if (hm::SceneObject* star = arrStarA[i].Get()) {
      star->SetActive(stars && static_cast<std::int32_t>(i) < l.stars);
    }
  }
}

void MissionBriefingView::DrawWarning(const std::string& list) {
  // Hidden first, so a list that yields no picture leaves the warning off.
  SetActive(goWarning, false);
  // A wide random number is enough, because PickZombiePicture reduces it to the length of the
  // list. It is drawn afresh on each Draw, so a redraw may show another zombie of the same battle.
  const auto pick = static_cast<std::uint32_t>(hm::Random::Engine().Range(0, 1 << 30));
  const auto picture = ControlMission::PickZombiePicture(list, pick);
  if (!picture) return;
  SetActive(goWarning, true);
  ShowWidget(picZB2, picture->showPic2);
  SetText(lbNameZB, picture->name);
  if (hm::UISprite* s = picZB.Get()) {
    s->SetSpriteName(picture->sprite);
    if (HUtil::CheckAtlatHaveSprite(*s)) {
      // Sizing to pixels has to come before the scaling, since `scale` is relative to the sprite's
      // pixel size.
      s->MakePixelPerfect();
      const float k = picture->scale;
      s->transform()->SetLocalScale({k, k, k});
    } else {
      hm::LogWarning("No atlas holds the zombie picture " + picture->sprite);
    }
  }
}

// Draws the recommended gun and the shortcut next to it. The button's state is worked out from the
// profile on each draw, so it follows a purchase, a swap or an upgrade without being told.
void MissionBriefingView::DrawRecommend(const ControlMission& mission, const HSystem& system) {
  const ControlMission::BriefingLines& l = mission.lines;
  SetText(lbRecommend, l.recommend);
  // Only a picture marked as coming from the server may start a request; any other name is looked
  // up in the atlases and no further.
  if (l.gunPictureFromServer) PictureOrRequest(picGunRecommend, l.gunPicture);
  else Picture(picGunRecommend, l.gunPicture, true);
  const std::int32_t gun = l.idGunRecommend;
  const std::int32_t* first = system.userData.equipedItems.find(0);
  const std::int32_t* second = system.userData.equipedItems.find(1);
  const bool owned = system.CheckHaveGun(gun);
  // Ownership comes first: an id that still stands in a slot does not count as equipped unless the
  // profile has the gun.
  const bool inSlot = owned && ((first && *first == gun) || (second && *second == gun));
  const auto state = ControlMission::RefreshBtnRecommend(owned, inSlot, HUtil::GetLevelItem(gun), l.lvGunRecommend);
  using S = ControlMission::Shortcut;
  // Despite its name the flag covers the sniper view too, and neither of the two offers the
  // shortcut button. The equipped mark in the next lines is withheld from the trial only.
  const bool trial = mission.shownKind == MissionType::Trial || mission.shownKind == MissionType::Sniper;
  SetActive(btnBuy, !trial && state != S::Equipped);
  SetActive(goEquiped, mission.shownKind != MissionType::Trial && state == S::Equipped);
  // Equipped falls through to "UPGRADE" as well, but that text is not seen, because the button is
  // hidden in this state.
  SetText(lbGunRecom, state == S::CheckIt ? "CHECK IT" : state == S::Equip ? "EQUIP" : "UPGRADE");
}

// Fills the reward cells of the endless view. Cells without a row in the lines are not touched and
// keep what they had.
void MissionBriefingView::DrawEndlessRows(const ControlMission& mission) {
  hm::SceneObject* grid = goRewardEndlessGrid.Get();
  if (!grid) return;
  const HSystem* sys = HSystem::instance();
  const bool online = sys && sys->isNetworkAvailable();
  SetText(lbTimeResetReward, HUtil::GetString(online ? 5247 : 5207));
  Colour(lbTimeResetReward, online ? kGreen : kRed);
  for (const ControlMission::EndlessRewardRow& row : mission.lines.endlessRows) {
    // The index comes from the model, so it is checked against the children this grid really has
    // before GetChild is called.
    if (row.child >= grid->transform()->childCount()) continue;
    hm::Transform* r = grid->transform()->GetChild(row.child);
    // The path may go down levels: "Gold/Number" is the child Number below the child Gold. A cell
    // that lacks the path or the label is skipped.
    const auto label = [r](const char* path, const std::string& text) {
      if (hm::Transform* t = r->Find(path)) {
        if (hm::UILabel* l = t->sceneObject()->GetComponent<hm::UILabel>()) l->SetText(text);
      }
    };
    label("Label", row.label);
    label("Gold/Number", std::to_string(row.gold));
    label("Gold&Cash/GNumber", std::to_string(row.gold));
    label("Cash/Number", std::to_string(row.cash));
    label("Gold&Cash/CNumber", std::to_string(row.cash));
    // These child names are also the values of `shown`, so exactly the matching block is switched
    // on: "Cash" shows Cash and hides the other three, and an empty string hides all four. The
    // numbers above go into the hidden blocks too, which does no harm.
    for (const char* child : {"Gold", "Cash", "Gold&Cash", "Box"}) {
      if (hm::Transform* t = r->Find(child)) t->sceneObject()->SetActive(row.shown == child);
    }
  }
}

// The view holds no pointer to its entry. It looks the entry up at each press, so a press while
// none exists does nothing.
void MissionBriefingView::OnStartClick() {
  if (BattleEntry* entry = BattleEntry::Existing()) entry->OnStartClick();
}
void MissionBriefingView::OnCloseClick() {
  if (BattleEntry* entry = BattleEntry::Existing()) entry->OnCloseClick();
}
void MissionBriefingView::OnBuyClick() {
  if (BattleEntry* entry = BattleEntry::Existing()) entry->OnBuyClick();
}
void MissionBriefingView::OnShopClick() {
  if (BattleEntry* entry = BattleEntry::Existing()) entry->mission().OnShopClick();
}
void MissionBriefingView::OnDownloadSniperClick() { Download(&ControlMission::OnDownloadSniperClick); }
void MissionBriefingView::OnDownloadEndlessClick() { Download(&ControlMission::OnDownloadEndlessClick); }
// Shared by both download buttons, which differ only in the mission method they pass. The view is
// redrawn at once, because that method can change what the download step shows.
void MissionBriefingView::Download(void (ControlMission::*start)(bool network)) {
  BattleEntry* entry = BattleEntry::Existing();
  const HSystem* sys = HSystem::instance();
  if (!entry || !sys) return;
  (entry->mission().*start)(sys->isNetworkAvailable());
  Draw(entry->mission(), *sys);
}
void MissionBriefingView::RefreshTimesOfPlay() {
  HSystem* sys = HSystem::instance();
  if (!sys) return;
  sys->userData.RemainTimeOfPlayEndless = 1;
  SetActive(goEndlessStatus, false);
}

// The strings are the names by which the component and its button messages are found. Renaming a
// method here does not change them, and a name that no longer matches leaves its button without a
// handler.
void MissionBriefingView::Register() {
  hm::ComponentRegistry::Register<MissionBriefingView>("MissionBriefingView");
  using M = hm::Messages<MissionBriefingView>;
  M::On("OnStartClick", &MissionBriefingView::OnStartClick);
  M::On("OnCloseClick", &MissionBriefingView::OnCloseClick);
  M::On("OnBuyClick", &MissionBriefingView::OnBuyClick);
  M::On("OnShopClick", &MissionBriefingView::OnShopClick);
  M::On("OnDownloadSniperClick", &MissionBriefingView::OnDownloadSniperClick);
  M::On("OnDownloadEndlessClick", &MissionBriefingView::OnDownloadEndlessClick);
  M::On("RefreshTimesOfPlay", &MissionBriefingView::RefreshTimesOfPlay);
}

// ---------------- the loadout ----------------

void EnterBattleWarningView::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "lbTitle", ctx, lbTitle);
  hm::ReadRef(props, "lbCaption", ctx, lbCaption);
  hm::ReadRef(props, "lbYes", ctx, lbYes);
  hm::ReadRef(props, "lbNo", ctx, lbNo);
}
void EnterBattleWarningView::OnBtnYes() {
  if (BattleEntry* entry = BattleEntry::Existing()) entry->OnWarningYes();
}
void EnterBattleWarningView::OnBtnNo() {
  if (BattleEntry* entry = BattleEntry::Existing()) entry->OnWarningNo();
}
void EnterBattleWarningView::OnBtnBack() {
  if (BattleEntry* entry = BattleEntry::Existing()) entry->OnWarningBack();
}

void InventoryBoostControl::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  // A template without this key keeps the member's default.
  boostItem = props.value("boostItem", boostItem);
  hm::ReadRef(props, "icon", ctx, icon);
  hm::ReadRef(props, "iconInfinity", ctx, iconInfinity);
  hm::ReadRef(props, "iconX", ctx, iconX);
  hm::ReadRef(props, "numlbBoost", ctx, numlbBoost);
  hm::ReadRef(props, "lbTimeTrial", ctx, lbTimeTrial);
}

// Has to run before the first ResetBoost. After a draw the sprite could already be called
// "X_disable", and the next empty count would ask for "X_disable_disable".
void InventoryBoostControl::Init() {
  if (hm::UISprite* s = icon.Get()) iconName = s->spriteName();
}

// Shows one boost as a count, as unlimited or as a running trial. A permanent boost owned once
// shows the infinity sign; owned 0 times with 3 plays left it shows "3" with the x; a trial
// replaces either with its remaining time. Without an inventory entry the count is 0.
void InventoryBoostControl::ResetBoost(const HSystem& system) {
  ShowWidget(lbTimeTrial, false);
  std::string count = "0";
  const auto boost = static_cast<BoostItems>(boostItem);
  const auto& user = system.userData;
  if (const std::int32_t* owned = user.inventoryBoostItem.find(boostItem)) {
    count = std::to_string(*owned);
    ShowWidget(iconInfinity, false);
    ShowWidget(iconX, true);
    ShowWidget(numlbBoost, true);
    // Replaces the plain count set just above: the infinity sign stands for ownership, and only
    // when nothing is owned do the remaining plays come back as a number.
    if (HSystem::IsPermanentBoost(boost)) {
      ShowWidget(iconX, false);
      ShowWidget(numlbBoost, false);
      ShowWidget(iconInfinity, true);
      if (*owned < 1) {
        const std::int32_t* plays = user.inventoryBoostItemTimeOfPlay.find(boostItem);
        count = std::to_string(plays ? *plays : 0);
        ShowWidget(iconX, true);
        ShowWidget(numlbBoost, true);
        ShowWidget(iconInfinity, false);
      }
    }
    // Checked last so that a trial overrides both forms above.
    if (user.inventoryBoostItemTrialTime.contains(boostItem)) {
      ShowWidget(iconInfinity, false);
      ShowWidget(iconX, false);
      ShowWidget(numlbBoost, false);
      ShowWidget(lbTimeTrial, true);
    }
  }
  SetText(numlbBoost, count);
  // Compared as text on purpose of covering both sources: an owned count of 0 and a permanent
  // boost with no plays left look equally empty.
  const bool none = count == "0";
  Colour(numlbBoost, none ? kColorEmpty : kColorHaveBoost);
  // Built from the stored plain name each time, so the suffix never piles up and vanishes again
  // once the count is above zero.
  if (hm::UISprite* s = icon.Get(); s && !iconName.empty()) s->SetSpriteName(none ? iconName + "_disable" : iconName);
}

void InventoryBoostControl::InventoryClick() {
  if (BattleEntry* entry = BattleEntry::Existing()) entry->OnInventoryClick(boostItem);
}

void InventoryBoostControl::Update() {
  BattleEntry* entry = BattleEntry::Existing();
  HSystem* sys = HSystem::instance();
  // Leaves early in each frame without a running trial. The test for a negative number also
  // protects the index further down, where -1 would turn into a huge value.
  if (!entry || !sys || boostItem < 0 || !sys->userData.inventoryBoostItemTrialTime.contains(boostItem)) return;
  BattleEquip& equip = entry->equip();
  const auto boost = static_cast<BoostItems>(boostItem);
  // Refreshes the text read in the next line and may drop the trial from the profile, which is why
  // the entry is looked up once more at the end.
  equip.UpdateTrial(boost, hm::Clock::LocalTicks());
  SetText(lbTimeTrial, equip.lbTimeTrial.at(static_cast<std::size_t>(boostItem)));
  if (!sys->userData.inventoryBoostItemTrialTime.contains(boostItem)) ResetBoost(*sys);  // the trial just ended
}

void EquippedBoostControl::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  cell = props.value("cell", cell);
  hm::ReadRef(props, "icon", ctx, icon);
}

// A held boost turns the cell face-on and shows the icon without its suffix, an empty cell is
// turned away and gets the template's name back. "Armor_disable" becomes "Armor"; a name without
// the suffix stays whole, because rfind then returns npos and substr takes everything.
void EquippedBoostControl::ResetBoost() {
  FaceOn(*sceneObject(), boostItem >= 0);
  if (hm::UISprite* s = icon.Get()) {
    // Read only once, while the sprite still has the template's name; later its name may already
    // have lost the suffix.
    if (iconName.empty()) iconName = s->spriteName();
    s->SetSpriteName(boostItem >= 0 ? iconName.substr(0, iconName.rfind("_disable")) : iconName);
  }
}

void EquippedBoostControl::EquippedClick() {
  // An empty cell has nothing to take off, so the press ends here.
  if (boostItem < 0) return;
  if (BattleEntry* entry = BattleEntry::Existing()) entry->OnEquippedClick(static_cast<std::size_t>(cell));
}

void LoadoutView::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  for (std::size_t i = 0; i < 2; ++i) {
    // Property names count the guns from 1 and the arrays from 0: "iconGun1" and "countStar1Add"
    // fill index 0.
    const std::string n = std::to_string(i + 1);
    hm::ReadRef(props, "posShowGun" + n, ctx, posShowGun[i]);
    hm::ReadRef(props, "namelbGun" + n, ctx, namelbGun[i]);
    hm::ReadRef(props, "bulletlbNum" + n, ctx, bulletlbNum[i]);
    hm::ReadRef(props, "iconGun" + n, ctx, iconGun[i]);
    hm::ReadRefs(props, "arrStarA" + n, ctx, arrStarA[i]);
    hm::ReadRef(props, "goStarD" + n, ctx, goStarD[i]);
    hm::ReadRef(props, "countStar" + n + "Add", ctx, countStarAdd[i]);
    hm::ReadRef(props, "txtX" + n, ctx, txtX[i]);
    hm::ReadRef(props, "overHeat" + n, ctx, overHeat[i]);
  }
#define HM_REF(name) hm::ReadRef(props, #name, ctx, name)
  HM_REF(numlbArmorLevel); HM_REF(lbUnlockAmmor); HM_REF(lbUpgradeAmmorPrice); HM_REF(lbRepairAmmorPrice);
  HM_REF(iconMoneyUpgrade); HM_REF(btnArmorRepair); HM_REF(goArmorLock); HM_REF(promoUpgrade); HM_REF(iconHand);
  // Two keys in this block differ only in their first letter. Draw hides posShowItem while the
  // glove skins are shown, and Start shrinks PosShowItem on 3:4 screens.
  HM_REF(waitingObj); HM_REF(errorObj); HM_REF(hintDialog); HM_REF(posShowItem); HM_REF(bigInventoryBtnExit);
  HM_REF(PosShowItem);
#undef HM_REF
  hm::ReadRef(props, "iconGre", ctx, iconGre);
  hm::ReadRef(props, "iconAid", ctx, iconAid);
  hm::ReadRef(props, "spIconArmor", ctx, spIconArmor);
  hm::ReadRef(props, "numlbGre", ctx, numlbGre);
  hm::ReadRef(props, "numlbAid", ctx, numlbAid);
  hm::ReadRef(props, "numlbArmorHP", ctx, numlbArmorHP);
  hm::ReadRef(props, "lbNameBoost", ctx, lbNameBoost);
  hm::ReadRef(props, "lbDetailBoost", ctx, lbDetailBoost);
  hm::ReadRef(props, "battleWarning", ctx, battleWarning);
  // The same key again, this time as the component on that object: the object is used to switch
  // the dialog on and off, the component gives access to its labels.
  hm::ReadRef(props, "battleWarning", ctx, warningView);
  hm::ReadRefs(props, "arrInvtBoostCtrl", ctx, arrInvtBoostCtrl);
  hm::ReadRefs(props, "arrEBoostCtrl", ctx, arrEBoostCtrl);
}

// Runs once after creation. Both kinds of cell take their icon names from the untouched template
// here, and the dialogs a template may have left open are closed.
void LoadoutView::Init() {
  for (const auto& cell : arrInvtBoostCtrl) {
    if (InventoryBoostControl* c = cell.Get()) c->Init();
  }
  for (const auto& cell : arrEBoostCtrl) {
    if (EquippedBoostControl* c = cell.Get()) c->ResetBoost();
  }
  SetActive(battleWarning, false);
  SetActive(errorObj, false);
  SetActive(waitingObj, false);
  SetActive(hintDialog, false);
}

void LoadoutView::Start() {
  // Notched and 3:4 screens move the back button and shrink the item area.
  const ManualScale* layout = Layout();
  if (!layout) return;
  hm::SceneObject* exit = bigInventoryBtnExit.Get();
  if (layout->isIphoneX && exit) {
    exit->transform()->SetLocalPosition(exit->transform()->localPosition() + hm::Vector3{50.0f, 0.0f, 0.0f});
  } else if (layout->isScale) {
    // This template keeps the close button at the frame's corner, not in a corner holder: it
    // shrinks where it is rather than moving to the holder's offsets onto the title.
    if (exit) {
      const hm::Vector3 at = exit->transform()->localPosition();
      ManualScale::SetUpButton(exit->transform(), 0.8f, at.x, at.y);
    }
    if (hm::SceneObject* items = PosShowItem.Get()) items->transform()->SetLocalScale({0.82f, 0.82f, 1.0f});
  }
}

void LoadoutView::ShowEff() { ReplayTweens(*sceneObject()); }

// Redraws the whole loadout from the equipment model and the profile. Nothing is kept from the
// last draw except whether the armour promotion was showing, so it may be called after any change.
void LoadoutView::Draw(const BattleEquip& equip, HSystem& system) {
  DrawGuns(system);
  DrawArmor(equip);
  DrawHand(equip);
  SetActive(hintDialog, equip.hintShown);
  SetActive(posShowItem, !equip.gloveSkinShown);
  // Grenades and aid kits share one rule: at 0 the number turns grey and the icon takes its
  // "_disable" sprite, otherwise both have their normal look.
  const auto count = [](const hm::Ref<hm::UILabel>& label, const hm::Ref<hm::UISprite>& icon, std::int32_t n,
                        const std::string& sprite) {
    SetText(label, std::to_string(n));
    Colour(label, n == 0 ? kColorEmpty : kColorHaveBoost);
    if (hm::UISprite* s = icon.Get()) s->SetSpriteName(n == 0 ? sprite + "_disable" : sprite);
  };
  count(numlbGre, iconGre, system.grenadesCount(), "ItemGra");
  count(numlbAid, iconAid, system.aidKitCount(), "ItemAID");
  for (const auto& cell : arrInvtBoostCtrl) {
    if (InventoryBoostControl* c = cell.Get()) c->ResetBoost(system);
  }
  // Bounded twice, by the cells of the template and by those of the model, so the shorter of the
  // two decides.
  for (std::size_t i = 0; i < arrEBoostCtrl.size() && i < BattleEquip::kCells; ++i) {
    if (EquippedBoostControl* c = arrEBoostCtrl[i].Get()) {
      const BoostItems held = equip.equippedAt(i);
      // -1 is how the cell control marks an empty cell; it tests for that both when drawing and
      // when pressed.
      c->boostItem = held == BoostItems::None ? -1 : static_cast<std::int32_t>(held);
      c->ResetBoost();
    }
  }
  SetText(lbNameBoost, equip.lbNameBoost);
  SetText(lbDetailBoost, equip.lbDetailBoost);
  const EnterBattleWarning& warning = equip.battleWarning;
  SetActive(battleWarning, warning.active);
  // The texts are written only while the warning is active; a hidden dialog keeps its old ones.
  if (EnterBattleWarningView* w = warningView.Get(); w && warning.active) {
    SetText(w->lbTitle, warning.lbTitle);
    SetText(w->lbCaption, warning.lbCaption);
    SetText(w->lbYes, warning.lbYes);
    SetText(w->lbNo, warning.lbNo);
  }
}

void LoadoutView::DrawGuns(HSystem& system) {
  const auto weapons = ConfigManager::instance().configItem();
  for (std::size_t slot = 0; slot < 2; ++slot) {
    // Hidden first, so that an empty slot, a missing weapon table or a gun without a table row
    // ends with the slot off and none of the old gun's data visible.
    SetActive(posShowGun[slot], false);
    const auto record = system.GetCurEquipedGun(static_cast<std::int32_t>(slot));
    const auto row = record && weapons ? weapons->GetConfigByID(record->idItem) : nullptr;
    if (!row) continue;
    SetActive(posShowGun[slot], true);
    PictureOrRequest(iconGun[slot], row->picName);
    SetText(namelbGun[slot], HUtil::GetString(row->idName));
    const std::int32_t bullets = system.GetCurBulletGun(record->idItem);
    SetText(bulletlbNum[slot], BattleEquip::MagazineLabel(bullets, record->clipSize()));
    Colour(bulletlbNum[slot], bullets == 0 ? kRed : kWhite);
    // The level alone decides the stars: `drawn` says how many single stars face the viewer, while
    // the count and x texts and the extra group are set from the same result.
    const BattleEquip::GunStars stars = BattleEquip::StarsFor(HUtil::GetLevelItem(record->idItem));
    SetText(countStarAdd[slot], stars.count);
    SetText(txtX[slot], stars.x);
    if (hm::SceneObject* group = goStarD[slot].Get()) FaceOn(*group, stars.starDFaceOn);
    for (std::size_t i = 0; i < arrStarA[slot].size(); ++i) {
      if (hm::SceneObject* star = arrStarA[slot][i].Get()) FaceOn(*star, static_cast<std::int32_t>(i) < stars.drawn);
    }
    if (OverHeatUIControl* heat = overHeat[slot].Get()) heat->SetData(record->idItem);
  }
}

void LoadoutView::DrawArmor(const BattleEquip& equip) {
  SetText(lbUnlockAmmor, equip.UnlockArmorText());
  const BattleEquip::ArmorLines a = equip.ArmorItemChange();
  if (hm::SceneObject* lock = goArmorLock.Get()) {
    // Scaled to nothing instead of deactivated, so the lock object itself stays active.
    lock->transform()->SetLocalScale(a.owned ? hm::Vector3{0.0f, 0.0f, 0.0f} : hm::Vector3::One());
  }
  SetText(numlbArmorLevel, a.level);
  SetText(lbUpgradeAmmorPrice, a.upgradePrice);
  SetText(lbRepairAmmorPrice, a.repairPrice);
  SetText(numlbArmorHP, a.hp);
  // Locked armour has no level, life or prices yet: its zeros would show around the lock's note.
  for (const hm::Ref<hm::UILabel>* shown : {&numlbArmorLevel, &numlbArmorHP}) {
    if (hm::UILabel* l = shown->Get()) l->sceneObject()->SetActive(a.owned);
  }
  if (hm::UIButton* repair = btnArmorRepair.Get()) repair->sceneObject()->SetActive(a.owned);
  // The price's parent is switched, not the label alone, so what surrounds the price disappears
  // with it.
  if (hm::UILabel* price = lbUpgradeAmmorPrice.Get(); price && price->transform()->parent()) {
    price->transform()->parent()->sceneObject()->SetActive(a.owned);
  }
  // Only owned armour sets the currency icon and the colours; for locked armour these values of
  // the lines are not used.
  if (a.owned) {
    if (hm::UISprite* money = iconMoneyUpgrade.Get()) {
      money->SetSpriteName(a.moneyIcon);
      money->MakePixelPerfect();
      money->transform()->SetLocalScale({0.8f, 0.8f, 1.0f});
    }
    const hm::Color colour = FromRgba(a.colour);
    if (hm::UISprite* icon = spIconArmor.Get()) icon->SetColor(colour);
    // The life text takes the armour's colour with its own alpha of 200/255, about 0.78, instead
    // of the alpha in the packed value.
    Colour(numlbArmorHP, {colour.r, colour.g, colour.b, 200.0f / 255.0f});
  }
  // Separate from the visibility above: the repair button can be on display and still refuse
  // presses.
  if (hm::UIButton* repair = btnArmorRepair.Get()) repair->SetIsEnabled(a.repairEnabled);
  hm::AlphaTween* promo = promoUpgrade.Get();
  if (!promo) return;
  promo->sceneObject()->SetActive(a.promo);
  // Replayed as the promotion appears, not on every redraw.
  if (a.promo && !armorPromoShown_) {
    promo->ResetToBeginning();
    promo->PlayForward();
  }
  // Also stored when the promotion is off, so that its next appearance plays from the start again.
  armorPromoShown_ = a.promo;
}

void LoadoutView::DrawHand(const BattleEquip& equip) {
  const std::string picture = equip.HandPicture();
  hm::UISprite* hand = iconHand.Get();
  // With no picture name, or no sprite to put it on, the hand and the error note stay as they are.
  if (picture.empty() || !hand) return;
  hand->SetAtlas(nullptr);  // the glove atlases are searched afresh
  hand->SetSpriteName(picture);
  if (!HUtil::CheckAtlasGloveHaveSprite(*hand)) {
    SetActive(errorObj, true);
    SetActive(waitingObj, false);
    return;
  }
  SetActive(errorObj, false);
  hand->MakePixelPerfect();
  // Applied after the pixel sizing, so the hand is shown at 30 percent of the sprite's pixel size.
  hand->transform()->SetLocalScale({0.3f, 0.3f, 1.0f});
}

// Common path of the simple loadout buttons: run the given model method, then redraw through the
// entry, which also hides the loadout if the press closed it.
void LoadoutView::Button(void (BattleEquip::*press)()) {
  BattleEntry* entry = BattleEntry::Existing();
  if (!entry) return;
  (entry->equip().*press)();
  entry->Redraw();
}

void LoadoutView::OnUpgradeClick() { Button(&BattleEquip::OnUpgradeClick); }
void LoadoutView::OnRepairClick() { Button(&BattleEquip::OnRepairClick); }
void LoadoutView::OnChangeGunClick() { Button(&BattleEquip::OnChangeGunClick); }
void LoadoutView::OnChangeGun1Click() {
  // Slots count from 0, so the button for gun 1 passes 0 and the one for gun 2 passes 1.
  if (BattleEntry* entry = BattleEntry::Existing()) entry->equip().OnChangeGunSlotClick(0);
}
void LoadoutView::OnChangeGun2Click() {
  if (BattleEntry* entry = BattleEntry::Existing()) entry->equip().OnChangeGunSlotClick(1);
}
void LoadoutView::OnSwitchGunClick() { Button(&BattleEquip::OnSwitchGunClick); }
// Grenades and aid kits lead to the same model method, which is not told which of the two buttons
// was pressed.
void LoadoutView::OnBuyGreClick() { Button(&BattleEquip::OnBuyItemClick); }
void LoadoutView::OnBuyAidClick() { Button(&BattleEquip::OnBuyItemClick); }
void LoadoutView::OnHandClick() { Button(&BattleEquip::OnHandClick); }
void LoadoutView::OnHintClick() { Button(&BattleEquip::OnHintClick); }

// Does not use Button, because the entry has to copy the auto-play state into the model before the
// play step runs.
void LoadoutView::OnPlayClick() {
  if (BattleEntry* entry = BattleEntry::Existing()) entry->OnPlayClick();
}
void LoadoutView::OnCloseClick() {
  if (BattleEntry* entry = BattleEntry::Existing()) entry->OnLoadoutCloseClick();
}

void LoadoutView::Register() {
  hm::ComponentRegistry::Register<LoadoutView>("LoadoutView");
  hm::ComponentRegistry::Register<EnterBattleWarningView>("EnterBattleWarningView");
  hm::ComponentRegistry::Register<InventoryBoostControl>("InventoryBoostControl");
  hm::ComponentRegistry::Register<EquippedBoostControl>("EquippedBoostControl");
  hm::Messages<LoadoutView>::On("OnPlayClick", &LoadoutView::OnPlayClick);
  hm::Messages<LoadoutView>::On("OnCloseClick", &LoadoutView::OnCloseClick);
  // Handlers of the same signature are bound from one table, so a further button of this kind
  // needs its method and one more pair here.
  for (const auto& [name, handler] : std::initializer_list<std::pair<const char*, void (LoadoutView::*)()>>{
           {"OnUpgradeClick", &LoadoutView::OnUpgradeClick}, {"OnRepairClick", &LoadoutView::OnRepairClick},
           {"OnChangeGunClick", &LoadoutView::OnChangeGunClick}, {"OnChangeGun1Click", &LoadoutView::OnChangeGun1Click},
           {"OnChangeGun2Click", &LoadoutView::OnChangeGun2Click}, {"OnSwitchGunClick", &LoadoutView::OnSwitchGunClick},
           {"OnBuyGreClick", &LoadoutView::OnBuyGreClick}, {"OnBuyAidClick", &LoadoutView::OnBuyAidClick},
           {"OnHandClick", &LoadoutView::OnHandClick}, {"OnHintClick", &LoadoutView::OnHintClick}}) {
    hm::Messages<LoadoutView>::On(name, handler);
  }
  hm::Messages<EnterBattleWarningView>::On("OnBtnYes", &EnterBattleWarningView::OnBtnYes);
  hm::Messages<EnterBattleWarningView>::On("OnBtnNo", &EnterBattleWarningView::OnBtnNo);
  hm::Messages<EnterBattleWarningView>::On("OnBtnBack", &EnterBattleWarningView::OnBtnBack);
  hm::Messages<InventoryBoostControl>::On("InventoryClick", &InventoryBoostControl::InventoryClick);
  hm::Messages<EquippedBoostControl>::On("EquippedClick", &EquippedBoostControl::EquippedClick);
}

// One call covers this whole group of screens; LoadoutView::Register brings in the warning view
// and both boost cells along with the loadout.
void RegisterBattleEntryComponents() {
  hm::ComponentRegistry::Register<BattleEntry>("BattleEntry");
  MissionBriefingView::Register();
  LoadoutView::Register();
}

}  // namespace VIrizuzu
