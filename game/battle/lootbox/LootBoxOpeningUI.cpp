/*
 * Plays the opening of a loot box: a 3D view shows the box and then its rewards one by one, while
 * a 2D overlay takes the taps, writes the texts and ends on a list of the rewards. The reward list
 * is fixed before the box appears, so the show only presents it and can be skipped. View and
 * overlay refer to each other and take turns: the view's timer calls ReadyForShowItem, the overlay
 * asks for ShowItem, the end of the presentation comes back through ItemShowDone to ShowItemDone,
 * and a tap starts the next reward. Get builds and links the pair, so it comes before Show.
 */
#include "game/battle/lootbox/LootBoxOpeningUI.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/anim/Animator.h"
#include "engine/anim/ClipPlayer.h"
#include "engine/assets/Template.h"
#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/Grid.h"
#include "engine/ui/Root.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/core/math/Quaternion.h"
#include "engine/render/MeshRenderer.h"
#include "game/online/BundleUtil.h"
#include "game/battle/lootbox/LootBoxManager.h"
#include "game/battle/lootbox/LootBoxServices.h"
#include "game/battle/lootbox/LootBoxShopUI.h"
#include "game/config/ConfigGear.h"
#include "game/config/ConfigWeapon.h"
#include "game/config/GLootBoxConfig.h"
#include "game/config/registry/ConfigManager.h"
#include "game/config/util/HUtilAtlas.h"
#include "game/config/util/HUtilText.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/ScreenTemplate.h"

namespace VIrizuzu {
namespace {

using Type = GameReward::GameRewardType;

// Null when the mod table is missing or empty, so callers test the row before use.
std::shared_ptr<const ModRecord> ModRow(int32_t modId) {
  const auto mods = ConfigManager::instance().configMod();
  return mods && !mods->isEmpty() ? mods->GetModConfigById(modId) : nullptr;
}

// The layer belongs to each object and is not inherited: setting it on the root alone would leave
// the meshes below on their old layer.
void SetLayerRecursively(hm::Transform& t, int layer) {
  t.sceneObject()->SetLayer(layer);
  for (hm::Transform* child : t.children()) SetLayerRecursively(*child, layer);
}

void SetActive(const hm::Ref<hm::SceneObject>& ref, bool on) {
  if (hm::SceneObject* o = ref.Get()) o->SetActive(on);
}

void SetText(const hm::Ref<hm::UILabel>& ref, std::string text) {
  if (hm::UILabel* l = ref.Get()) l->SetText(std::move(text));
}

// Hides and does not destroy, because the models kept in boxs and mods hang under these roots and
// are shown again later.
void HideChildren(const hm::Ref<hm::Transform>& root) {
  if (hm::Transform* t = root.Get()) {
    for (hm::Transform* child : t->children()) child->sceneObject()->SetActive(false);
  }
}

// An empty name hides the child and leaves its sprite name as it was. A cell without that child or
// without a sprite on it is left alone.
void SetSprite(hm::SceneObject& cell, std::string_view child, const std::string& name) {
  hm::Transform* t = cell.transform()->Find(child);
  hm::UISprite* sprite = t ? t->sceneObject()->GetComponent<hm::UISprite>() : nullptr;
  if (!sprite) return;
  t->sceneObject()->SetActive(!name.empty());
  if (name.empty()) return;
  sprite->SetSpriteName(name);
  HUtil::CheckAtlatHaveSprite(*sprite);
}

void SetCellText(hm::SceneObject& cell, std::string_view child, const std::string& text) {
  hm::Transform* t = cell.transform()->Find(child);
  if (hm::UILabel* l = t ? t->sceneObject()->GetComponent<hm::UILabel>() : nullptr) {
    t->sceneObject()->SetActive(!text.empty());
    l->SetText(text);
  }
}

}  // namespace

// One to 64 letters, digits, underscores, hyphens or spaces. Dots and slashes are refused, so a
// name appended to a folder stays one path segment: "Box_01" passes, "../Box" does not.
bool IsResourceName(const std::string& name) {
  if (name.empty() || name.size() > 64) return false;
  return std::all_of(name.begin(), name.end(), [](char c) {
    return (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '_' || c == '-' ||
           c == ' ';
  });
}

// ---- the 3D view ----

void LootBoxOpeningUI3D::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  // The overlay reference is not read here: it lies in another template, and LootBoxOpeningUI::Get
  // sets it.
  hm::ReadRef(props, "boxRoot", ctx, boxRoot);
  hm::ReadRef(props, "gunRoot", ctx, gunRoot);
  hm::ReadRef(props, "modRoot", ctx, modRoot);
  hm::ReadRef(props, "animatorItem", ctx, animatorItem);
}

// Makes a model once per key and hands the same one out afterwards. A kept reference that no
// longer resolves falls through to a fresh load, which overwrites the entry. The model comes back
// in whatever active state it has, so the caller activates it.
hm::SceneObject* LootBoxOpeningUI3D::ModelOf(std::map<std::string, hm::Ref<hm::SceneObject>>& kept,
                                              const std::string& key, const std::string& path, hm::Transform* parent) {
  if (const auto it = kept.find(key); it != kept.end()) {
    if (hm::SceneObject* model = it->second.Get()) return model;
  }
  const auto source = hm::Template::Load(path);
  if (!source || !parent) {
    hm::LogWarning("LootBoxOpeningUI3D: no model at " + path);
    return nullptr;
  }
  hm::SceneObject* model = source->Instantiate(*world(), parent);
  if (!model) return nullptr;
  // Models made for other views (the drone's) take this view's layer, or its camera skips them.
  SetLayerRecursively(*model->transform(), sceneObject()->layer());
  kept[key] = hm::Ref<hm::SceneObject>(model);
  return model;
}

// The view is reused from box to box, so what the last opening left is cleared first; then the new
// box starts and the timer for the first item is set.
void LootBoxOpeningUI3D::Show(const GLootBox& box) {
  sceneObject()->SetActive(true);
  HideAllBox();
  HideAllGun();
  HideAllMod();
  StopPresenting();
  boxOpened = false;
  lastShown.clear();
  // Box names come from tables that an event bundle may replace: they only ever name a resource.
  if (IsResourceName(box.name)) {
    if (hm::SceneObject* model = ModelOf(boxs, box.name, kBoxFolder + box.name, boxRoot.Get())) {
      model->SetActive(true);
      lastShown = box.name;
      if (auto* player = model->GetComponent<hm::ClipPlayer>()) {
        // A kept model may have played its clip in an earlier opening, so it is wound back before
        // it plays.
        player->Rewind();
        player->Play();
      }
    }
  } else {
    hm::LogError("LootBoxOpeningUI3D: box name \"" + box.name + "\" is not a resource name");
  }
  ResetItemPosFollowLootbox(box);
  // A negative showItemTime counts as zero, since a negative readyAt_ means "off": at time 0.5 a
  // wait of -1 would give -0.5 and the items would never start.
  readyAt_ = hm::Time::time() + std::max(0.0f, box.showItemTime);
}

// Timers rather than routines: the view is made persistent in the frame it first shows, and a
// routine started then would not survive the move.
void LootBoxOpeningUI3D::Update() {
  const float now = hm::Time::time();
  if (readyAt_ >= 0.0f && now >= readyAt_) {
    // Each mark is cleared before its call, because the call can lead back into this view:
    // ReadyForShowItem may reach Present, which sets presentDoneAt_ anew.
    readyAt_ = -1.0f;
    if (LootBoxOpeningUI* ui = overlay.Get()) ui->ReadyForShowItem();
  }
  if (presentDoneAt_ >= 0.0f && now >= presentDoneAt_) {
    presentDoneAt_ = -1.0f;
    ItemShowDone();
  }
}

// The end of the show is reported in one of two ways. With a controller, the clip's event arrives
// through LootBoxOpenEvent::OpenDone; without one, a timer of kPresentSeconds stands in, so the
// sequence still moves on.
void LootBoxOpeningUI3D::Present(const char* trigger) {
  presenting_ = true;
  if (hm::Animator* animator = animatorItem.Get(); animator && animator->controller()) {
    animator->SetTrigger(trigger);
  } else {
    presentDoneAt_ = hm::Time::time() + kPresentSeconds;
  }
}

void LootBoxOpeningUI3D::StopPresenting() {
  // Cleared first, so that an end event still arriving from the old clip is ignored by
  // ItemShowDone.
  presenting_ = false;
  presentDoneAt_ = -1.0f;
  // Back to rest, so a clip cut short neither leaves a holder shrunk nor sends its end event later.
  if (hm::Animator* animator = animatorItem.Get(); animator && animator->controller()) {
    // Both triggers are reset before Idle plays, so one that was set but not yet used does not
    // start its show afterwards.
    animator->ResetTrigger("ShowMod");
    animator->ResetTrigger("ShowGun");
    animator->Play("Idle");
  }
}

// The holders' places depend on the box, so they are set at each Show; the last box's would
// otherwise remain.
void LootBoxOpeningUI3D::ResetItemPosFollowLootbox(const GLootBox& box) {
  const auto& pos = box.GetFollowItemPos();
  if (hm::Transform* t = modRoot.Get()) t->SetLocalPosition(pos.modRoot);
  if (hm::Transform* t = gunRoot.Get()) t->SetLocalPosition(pos.gunRoot);
}

void LootBoxOpeningUI3D::HideAllBox() { HideChildren(boxRoot); }
void LootBoxOpeningUI3D::HideAllGun() { HideChildren(gunRoot); }
void LootBoxOpeningUI3D::HideAllMod() { HideChildren(modRoot); }

// Every type other than GUN is treated as a mod. lastShown stays empty when no model could be
// shown.
void LootBoxOpeningUI3D::ShowItem(const GameReward& reward) {
  lastShown.clear();
  if (reward.type == Type::GUN) {
    HideAllGun();
    const auto guns = ConfigManager::instance().configItem();
    itemConfig = guns ? guns->GetConfigByID(reward.rewardId) : nullptr;
    presenting_ = true;  // a gun found nowhere never ends its show: a tap skips to the list
    RefreshGun();
  } else {
    HideAllMod();
    // Started before the model is looked up, so a mod without a model still ends its show and the
    // next reward can follow.
    Present("ShowMod");
    const auto mod = ModRow(reward.rewardId);
    if (mod && IsResourceName(mod->iconName)) {
      std::string path = kModFolder + mod->iconName;
      // A companion mod takes its model from the drone table instead of the mod folder. Without a
      // drone row the path is empty and no model is shown, but the model is still kept under the
      // mod's icon name.
      if (mod->Type == static_cast<int32_t>(ModType::Companion)) {
        const auto drones = ConfigManager::instance().configDroneData();
        const auto drone = drones && !drones->isEmpty() ? drones->GetDroneDataConfigById(mod->Id) : nullptr;
        path = drone ? drone->uiPrefabPath : std::string();
      }
      if (!path.empty()) {
        if (hm::SceneObject* model = ModelOf(mods, mod->iconName, path, modRoot.Get())) {
          model->SetActive(true);
          lastShown = mod->iconName;
        }
      }
    }
  }
}

namespace {

// The display templates of the guns, by animation name then template name, kept for the run.
BundleUtil::GunModelCache& GunDisplayCache() {
  static BundleUtil::GunModelCache cache;
  return cache;
}

// For example, animName "Rifle" and name "Rifle_UI" give "Guns/Rifle/Rifle_UI".
std::string GunPath(const ItemConfig& gun, const std::string& name) { return "Guns/" + gun.animName + "/" + name; }

}  // namespace

// A gun is shown only if it has a picture and its animation name has a cache entry. That entry is
// made only when the prefabName template loads; guns with the same animName share it.
void LootBoxOpeningUI3D::RefreshGun() {
  const ItemConfig* gun = itemConfig.get();
  if (!gun) return;
  const bool pictured = GunImage(gun->picName) != nullptr;
  auto& cache = GunDisplayCache();
  if (!cache.contains(gun->animName) && IsResourceName(gun->animName) && IsResourceName(gun->prefabName)) {
    if (auto model = BundleUtil::LoadGunObject(gun->animName, GunPath(*gun, gun->prefabName))) {
      auto& entry = cache[gun->animName];
      entry[gun->prefabName] = std::move(model);
      entry[gun->prefab3DUIName] = BundleUtil::LoadGunObject(gun->animName, GunPath(*gun, gun->prefab3DUIName));
    }
  }
  if (pictured && cache.contains(gun->animName)) {
    UpdateGun3DDisplay();
  } else {
    hm::LogWarning("LootBoxOpeningUI3D: gun " + gun->picName + " has no picture or model; nothing is shown for it");
  }
}

void LootBoxOpeningUI3D::UpdateGun3DDisplay() {
  const ItemConfig* gun = itemConfig.get();
  hm::Transform* holder = gunRoot.Get();
  if (!gun || !holder) return;
  auto& entry = GunDisplayCache()[gun->animName];
  // The entry may have been made by another gun with the same animName, in which case this gun's
  // display template is not in it yet and is loaded here. A load that failed earlier is tried
  // again too.
  auto& display = entry[gun->prefab3DUIName];
  if (!display) display = BundleUtil::LoadGunObject(gun->animName, GunPath(*gun, gun->prefab3DUIName));
  if (!display) return;
  hm::SceneObject* copy = display->Instantiate(*world(), holder);
  if (!copy) return;
  // The copy sits at the holder's origin, so that ResetItemPosFollowLootbox alone decides where
  // the gun appears.
  copy->transform()->SetLocalPosition({});
  copy->transform()->SetLocalScale(hm::Vector3::One());
  copy->transform()->SetLocalRotation(hm::Quaternion::Identity());
  SetLayerRecursively(*copy->transform(), sceneObject()->layer());
  // Rigid and skinned meshes are separate component types, so each needs its own pass. If the
  // material does not load, the copy keeps the template's.
  if (auto material = BundleUtil::LoadGunMaterial(gun->animName, "Guns/_Materials/" + gun->materialName)) {
    for (hm::MeshRenderer* mesh : copy->GetComponentsInChildren<hm::MeshRenderer>(true)) mesh->SetSharedMaterial(material);
    for (hm::SkinnedMeshRenderer* mesh : copy->GetComponentsInChildren<hm::SkinnedMeshRenderer>(true)) {
      mesh->SetSharedMaterial(material);
    }
  }
  // The display templates are drawn at a UI size: the first child brings it to the view's.
  if (!copy->transform()->children().empty()) {
    hm::Transform* first = copy->transform()->children().front();
    // Scale and offset are divided alike to keep the proportions: with a divisor of 10, scale 20
    // at x 5 would become scale 2 at x 0.5.
    first->SetLocalScale(first->localScale() / kGunDisplayScale);
    first->SetLocalPosition(first->localPosition() / kGunDisplayScale);
  }
  lastShown = gun->picName;
  // Comes last, so the show starts only once there is a copy to present. On the early returns
  // above, presenting_ stays true and a tap has to move on.
  Present("ShowGun");
}

void LootBoxOpeningUI3D::ItemShowDone() {
  // Lets one end through per presentation. A second one, from a late clip event or the timer,
  // would advance the overlay's reward index twice.
  if (!presenting_) return;
  presenting_ = false;
  presentDoneAt_ = -1.0f;
  if (LootBoxOpeningUI* ui = overlay.Get()) ui->ShowItemDone();
}

// The opened box is left standing behind the list; only the items are hidden and both timers are
// switched off.
void LootBoxOpeningUI3D::ShowResult() {
  readyAt_ = -1.0f;
  StopPresenting();
  HideAllGun();
  HideAllMod();
}

void LootBoxOpeningUI3D::Hide() {
  readyAt_ = -1.0f;
  StopPresenting();
  sceneObject()->SetActive(false);
}

// The event arrives at the object that carries this component, below the view, so the view is
// looked up among its parents.
void LootBoxOpenEvent::BoxOpenDone() {
  if (auto* view = sceneObject()->GetComponentInParent<LootBoxOpeningUI3D>(true)) view->BoxOpenDone();
}

// The end of an item's clip: it goes to ItemShowDone, just as the timer in Update does.
void LootBoxOpenEvent::OpenDone() {
  if (auto* view = sceneObject()->GetComponentInParent<LootBoxOpeningUI3D>(true)) view->ItemShowDone();
}

// ---- the 2D overlay ----

LootBoxOpeningUI* LootBoxOpeningUI::Get() {
  // The search includes inactive objects, because the overlay is inactive before its first Show
  // and may be again after Hide. Otherwise it would be missed and a second pair built. Null when
  // there is no world, a template is missing or a component is lacking.
  hm::World* world = hm::World::Current();
  if (!world) return nullptr;
  if (auto* ui = world->FindObjectOfType<LootBoxOpeningUI>(true)) return ui;
  const auto overlaySource = hm::Template::Load(kPath);
  const auto viewSource = hm::Template::Load(LootBoxOpeningUI3D::kPath);
  if (!overlaySource || !viewSource) {
    hm::LogError("LootBoxOpeningUI: screen templates missing");
    return nullptr;
  }
  hm::SceneObject* drawn = overlaySource->Instantiate(*world, ScreenParent(*world));
  hm::SceneObject* view = viewSource->Instantiate(*world);
  auto* ui = drawn ? drawn->GetComponent<LootBoxOpeningUI>() : nullptr;
  auto* view3D = view ? view->GetComponent<LootBoxOpeningUI3D>() : nullptr;
  if (!ui || !view3D) {
    hm::LogError("LootBoxOpeningUI: templates lack their components");
    return nullptr;
  }
  // An overlay placed under a screen parent is left to that parent. One without a parent is made
  // persistent itself, as the 3D view is in any case.
  if (!drawn->transform()->parent()) world->MarkPersistent(drawn);
  world->MarkPersistent(view);
  ui->view3D = hm::Ref<LootBoxOpeningUI3D>(view3D);
  view3D->overlay = hm::Ref<LootBoxOpeningUI>(ui);
  drawn->SetActive(false);
  view->SetActive(false);
  return ui;
}

// view3D is not among these: it belongs to the other template and is linked in Get.
void LootBoxOpeningUI::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::ReadRef(props, "modList", ctx, modList);
  hm::ReadRef(props, "textContinue", ctx, textContinue);
  hm::ReadRef(props, "textContinue_Bg", ctx, textContinue_Bg);
  hm::ReadRef(props, "black", ctx, black);
  hm::ReadRef(props, "goModInfo", ctx, goModInfo);
  hm::ReadRef(props, "modName", ctx, modName);
  hm::ReadRef(props, "modLevel", ctx, modLevel);
  hm::ReadRef(props, "modDes", ctx, modDes);
  hm::ReadRef(props, "widgetTweenAlpha", ctx, widgetTweenAlpha);
}

// Opens the box sold under this product. False means that no show was started, and the cause is
// logged. An id of zero or less is refused even if a row carries it.
bool LootBoxOpeningUI::Show(int32_t paymentId, bool forceDrone, bool forceGun) {
  const auto box = ConfigManager::instance().configGLootBox()->GetLootBoxByPaymentId(paymentId);
  if (!box || paymentId <= 0) {
    hm::LogError("LootBoxOpeningUI: no box is sold as product " + std::to_string(paymentId));
    return false;
  }
  LootBoxManager* manager = LootBoxManager::instance;
  if (!manager) {
    hm::LogError("LootBoxOpeningUI: no loot-box manager to open product " + std::to_string(paymentId));
    return false;
  }
  // The two rate tables are temporaries that live until this call ends, so the raw pointers hold
  // only for its duration.
  const auto rewards = manager->OpenLootbox(*box, LootBoxManager::GetGLootBoxItemRateConfig(box->id).get(),
                                            LootBoxManager::GetGLootBoxModLevelRateConfig(box->id).get(), forceDrone,
                                            forceGun);
  if (rewards.empty()) {
    hm::LogError("LootBoxOpeningUI: box " + std::to_string(box->id) + " gave nothing for product " +
                 std::to_string(paymentId));
    return false;
  }
  // Hands over the rewards already rolled; passing null here would make the other Show roll and
  // credit a second time.
  return Show(box.get(), &rewards, forceDrone, forceGun);
}

// Given rewards are shown as they are, and the force flags then have no effect. With null the box
// is rolled here, and without a manager the list is empty and the show goes straight to the
// result. The box is used only during the call.
bool LootBoxOpeningUI::Show(const GLootBox* box, const std::vector<GameReward>* rewards, bool forceDrone,
                            bool forceGun) {
  if (!box) return false;
  if (rewards) {
    listRewards = *rewards;
  } else if (LootBoxManager* manager = LootBoxManager::instance) {
    listRewards = manager->OpenLootbox(*box, LootBoxManager::GetGLootBoxItemRateConfig(box->id).get(),
                                       LootBoxManager::GetGLootBoxModLevelRateConfig(box->id).get(), forceDrone,
                                       forceGun);
  } else {
    listRewards.clear();
  }
  // The overlay is reused, so the progress of the last opening is reset before anything can be
  // tapped.
  curRewardIndex = 0;
  readyforshowitem = false;
  isShowResult = false;
  isShowingItem = false;
  SetActive(textContinue, false);
  SetActive(textContinue_Bg, false);
  SetActive(black, false);
  SetActive(goModInfo, false);
  FillList();
  if (HSystem* sys = HSystem::instance()) {
    // Saved before the animation starts, so leaving the game in the middle of the show does not
    // undo the rewards.
    sys->isGameResourceChanged = true;
    sys->SaveGame();
  }
  if (GuiManager* gui = GuiManager::Existing()) gui->ShowShow(sceneObject());
  else sceneObject()->SetActive(true);
  if (LootBoxOpeningUI3D* view = view3D.Get()) view->Show(*box);
  // Hide shows the map again, so each successful Show needs its Hide.
  LootBoxServices::Current().ShowWorldMap(false);
  return true;
}

void LootBoxOpeningUI::FillList() {
  hm::UIGrid* grid = modList.Get();
  if (!grid) return;
  hm::Transform* list = grid->transform();
  // Walks over a copy, since destroying objects may change the child list during the loop.
  for (hm::Transform* child : std::vector<hm::Transform*>(list->children())) hm::Destroy(child->sceneObject());
  const auto source = hm::Template::Load(kModCellPath);
  if (!source) {
    hm::LogError(std::string("LootBoxOpeningUI: no reward cell at ") + kModCellPath);
    return;
  }
  const auto cell = [&]() -> hm::SceneObject* {
    hm::SceneObject* made = source->Instantiate(*world(), list);
    if (made) made->transform()->SetLocalScale({1.25f, 1.25f, 1.0f});
    return made;
  };
  for (const GameReward& reward : listRewards) {
    if (reward.type == Type::MOD) {
      hm::SceneObject* c = cell();
      // For a mod, amount is its level, the same number ShowItemDone writes as the level text.
      if (c && !LootBoxServices::Current().ShowModInCell(*c, reward.rewardId, reward.amount)) hm::LogError(std::string("LootBoxOpeningUI: the reward cell ") + kModCellPath + " has no ModItem");
      continue;
    }
    // A gun spans three cells: its picture in the middle one.
    for (int i = 0; i < 3; ++i) {
      hm::SceneObject* c = cell();
      if (!c) continue;
      SetSprite(*c, "bg", "");
      SetCellText(*c, "level", "");
      const auto gun = i == 1 ? ConfigManager::instance().configItem()->GetConfigByID(reward.rewardId) : nullptr;
      SetSprite(*c, "icon", gun ? gun->picName : std::string());
    }
  }
  grid->Reposition();
  // Filled now but hidden until ShowResult, so the list does not give the rewards away.
  if (hm::Transform* panel = list->parent()) panel->sceneObject()->SetActive(false);
}

// From here on taps count. The first reward starts by itself; the later ones wait for a tap.
void LootBoxOpeningUI::ReadyForShowItem() {
  readyforshowitem = true;
  SetActive(textContinue, true);
  SetActive(textContinue_Bg, true);
  ShowItemStart();
}

void LootBoxOpeningUI::ShowItemStart() {
  if (isShowResult) return;
  SetActive(goModInfo, false);
  if (curRewardIndex >= static_cast<int32_t>(listRewards.size())) {
    // A table whose reward count is 0 leaves nothing to present: straight to the (empty) list.
    ShowResult();
    isShowResult = true;
    timeendresult = hm::Time::time() + kResultHold;
    return;
  }
  if (LootBoxOpeningUI3D* view = view3D.Get()) view->ShowItem(listRewards[static_cast<std::size_t>(curRewardIndex)]);
  // Stays true until ShowItemDone, so a tap in between means "skip" and not "next".
  isShowingItem = true;
}

void LootBoxOpeningUI::ShowItemDone() {
  // After a skip the list is already up, and a late end must not bring the info panel back or move
  // the index.
  if (isShowResult) return;
  if (curRewardIndex < 0 || curRewardIndex >= static_cast<int32_t>(listRewards.size())) return;
  const GameReward& reward = listRewards[static_cast<std::size_t>(curRewardIndex)];
  if (reward.type == Type::MOD) {
    const auto mod = ModRow(reward.rewardId);
    const bool drone = mod && mod->Type == static_cast<int32_t>(ModType::Companion);
    if (hm::SceneObject* info = goModInfo.Get()) {
      info->SetActive(true);
      // A drone's text stands 30 units further right than that of other mods.
      info->transform()->SetLocalPosition({drone ? 130.0f : 100.0f, 142.0f, 0.0f});
    }
    SetText(modName, mod ? HUtil::GetString(mod->NameId) : std::string());
    SetText(modLevel, HUtil::GetString("LEVEL", false) + " " + std::to_string(reward.amount));
    const bool upgradeable = mod && mod->Category == static_cast<int32_t>(ModCategory::Upgradeable);
    SetText(modDes, HUtil::GetString(upgradeable ? 10536 : 10537));
  }
  isShowingItem = false;
  // Advanced at the end of the show, not at its start, so the index names the reward on screen
  // while it plays. With two rewards it reads 2 after the second, and the next tap opens the list.
  ++curRewardIndex;
}

// What a tap does depends on the state: between rewards it starts the next, during one it skips to
// the list, after the last it opens the list, and on the list it closes the screen. Before
// ReadyForShowItem it does nothing.
void LootBoxOpeningUI::Screen_OnClick() {
  if (!readyforshowitem) return;
  const float now = hm::Time::time();
  const auto count = static_cast<int32_t>(listRewards.size());
  if (curRewardIndex < count) {
    if (!isShowingItem) {
      ShowItemStart();
      lasttimetouch = now;
      return;
    }
    // A tap within kTapGap of the last one is taken as part of fast tapping and does not skip. It
    // also restarts the gap, so steady fast tapping never skips: with a gap of 0.3, taps at 1.0,
    // 1.2 and 1.4 are all ignored.
    if (now - lasttimetouch <= kTapGap) {
      lasttimetouch = now;
      return;
    }
    // Marks all rewards as passed, so that later taps take the isShowResult branch.
    curRewardIndex = count;
  } else if (isShowResult) {
    // The list stays for at least kResultHold seconds, so the taps that opened it do not close it
    // as well.
    if (now > timeendresult) Hide();
    lasttimetouch = now;
    return;
  }
  // Reached by a skip or by the tap after the last reward.
  ShowResult();
  isShowResult = true;
  timeendresult = now + kResultHold;
  lasttimetouch = now;
}

// Puts up the list that FillList prepared. Callers set isShowResult and timeendresult themselves
// afterwards.
void LootBoxOpeningUI::ShowResult() {
  if (LootBoxOpeningUI3D* view = view3D.Get()) view->ShowResult();
  SetActive(black, true);
  SetActive(goModInfo, false);
  if (hm::UIGrid* grid = modList.Get()) {
    if (hm::Transform* panel = grid->transform()->parent()) panel->sceneObject()->SetActive(true);
  }
  // Set to zero at once, so the list is not drawn at full strength before Update begins the fade.
  if (hm::Widget* faded = widgetTweenAlpha.Get()) faded->SetAlpha(0.0f);
  fadeStartedAt_ = hm::Time::time();
}

void LootBoxOpeningUI::Update() {
  if (fadeStartedAt_ < 0.0f) return;
  // Linear and capped at 1: half of kListFadeSeconds gives an alpha of 0.5. The cap lets the last
  // step write exactly 1 before the fade is switched off with -1.
  const float t = std::min(1.0f, (hm::Time::time() - fadeStartedAt_) / kListFadeSeconds);
  if (hm::Widget* faded = widgetTweenAlpha.Get()) faded->SetAlpha(t);
  if (t >= 1.0f) fadeStartedAt_ = -1.0f;
}

// Undoes Show step by step, and goes through GuiManager whenever there is one, as Show does.
void LootBoxOpeningUI::Hide() {
  if (GuiManager* gui = GuiManager::Existing()) gui->HideHide(sceneObject());
  else sceneObject()->SetActive(false);
  if (LootBoxOpeningUI3D* view = view3D.Get()) view->Hide();
  // Taps that still arrive after closing are ignored until the next box is ready.
  readyforshowitem = false;
  // A sure drone or gun may have come out: the shop's cards say so at once.
  if (LootBoxShopUI* shop = LootBoxShopUI::Get()) {
    shop->RefreshDroneBoxInfo();
    shop->RefreshForceGetGunInfo();
  }
  LootBoxServices::Current().ShowWorldMap(true);
}

// Has to run before Get instantiates the templates, which find their components by these names.
// The message names link clip events and the screen tap to their methods, so a rename here must be
// matched in the data that sends them.
void LootBoxOpeningUI::Register() {
  hm::ComponentRegistry::Register<LootBoxOpeningUI>("LootBoxOpeningUI");
  hm::ComponentRegistry::Register<LootBoxOpeningUI3D>("LootBoxOpeningUI3D");
  hm::ComponentRegistry::Register<LootBoxOpenEvent>("LootBoxOpenEvent");
  hm::Messages<LootBoxOpenEvent>::On("BoxOpenDone", &LootBoxOpenEvent::BoxOpenDone);
  hm::Messages<LootBoxOpenEvent>::On("OpenDone", &LootBoxOpenEvent::OpenDone);
  using M = hm::Messages<LootBoxOpeningUI>;
  M::On("Screen_OnClick", &LootBoxOpeningUI::Screen_OnClick);
}

}  // namespace VIrizuzu
