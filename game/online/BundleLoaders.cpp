// BundleUtil's loaders that fill other components (atlases, the event's zombie looks) and its table
// droppers; the look-ups themselves are in BundleUtil.cpp.
#include <string>

#include "engine/assets/AssetBundle.h"
#include "engine/core/Log.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/Texture.h"
#include "engine/ui/Atlas.h"
#include "game/config/ConfigEvents.h"
#include "game/config/ConfigSceneObject.h"
#include "game/config/registry/ConfigManager.h"
#include "game/framework/tables/ConfigLoader.h"
#include "game/config/util/HUtilAtlas.h"
#include "game/online/BundleUtil.h"
#include "game/online/OnlineEventServices.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
#include "game/framework/DeviceInfo.h"

namespace VIrizuzu {
namespace {

// Our built-in stand-ins for the event bundles' atlases.
constexpr const char* kLiveEventAtlas = "Atlas/LiveEvent";
constexpr const char* kMiniEventAtlas = "Atlas/MiniEvent";
constexpr const char* kMiniEventStaticsAtlas = "Atlas/MiniEventStatics";
constexpr const char* kGloveDefaultAtlas = "Atlas/Skins";
constexpr const char* kDecorTable = "DataEvents/MapDecor/ConfigDecor";
// Tables may write this word in place of an asset name; it is treated like an empty cell.
constexpr const char* kNoAsset = "null";

// The bundle is touched only when inUse is true, so it may be null otherwise, but a caller passing
// true must have it loaded. A bundle without the named atlas gives null and a warning; the
// built-in atlas does not step in for it.
std::shared_ptr<const hm::UIAtlas> AtlasFrom(const BundleUtil::BundlePtr& bundle, bool inUse, const char* name,
                                             const char* builtIn) {
  if (!inUse) return hm::UIAtlas::Load(builtIn);
  // The atlas kind is registered before the bundle is asked to load an object of that type.
  hm::UIAtlas::RegisterKind();
  auto atlas = bundle->Contains(name) ? bundle->Load<hm::UIAtlas>(name) : nullptr;
  if (!atlas) hm::LogWarning(std::string("bundles: the event bundle has no atlas ") + name);
  return atlas;
}

std::string EventPath(const std::string& name) { return "DataEvents/" + name; }

// Null for a row that names no mesh, which spares a pointless load; other names are looked up
// below DataEvents/.
std::shared_ptr<const hm::Mesh> EventMesh(const std::string& name) {
  return name.empty() || name == kNoAsset ? nullptr : BundleUtil::LoadMesh(EventPath(name));
}

std::shared_ptr<hm::Material> EventMaterial(const std::string& name) {
  return name.empty() || name == kNoAsset ? nullptr : BundleUtil::LoadMaterial(EventPath(name), true);
}

}  // namespace

void BundleUtil::LoadUIEventAtlas() {
  // Kept on BundleUtil even when there is no GuiManager yet; only the copy for the screens depends
  // on one.
  eventAtlas = AtlasFrom(abBundles, IsLoadFromBundle(), "UI_Event_CDN", kLiveEventAtlas);
  if (GuiManager* gui = GuiManager::Existing()) gui->uiAtlasEventCDN = eventAtlas;
}

void BundleUtil::LoadUIMonkeyEventAtlas() {
  GuiManager* gui = GuiManager::Existing();
  if (!gui) return;
  // Read once for both atlases, so they come from the same source: both from the bundle or both
  // built in.
  const bool inUse = IsLoadFromMonkeyEventBundle();
  gui->uiAtlasMonkeyEvent = AtlasFrom(multiEventBundles, inUse, "SpecialWeaponTrial1", kMiniEventAtlas);
  gui->uiAtlasMonkeyEventStatics =
      AtlasFrom(multiEventBundles, inUse, "SpecialWeaponTrial_NonAlpha", kMiniEventStaticsAtlas);
}

void BundleUtil::LoadGloveDefault() {
  auto& icons = HUtil::IconAtlases::instance();
  // Loaded on the first call only; later calls keep the atlas that is already shared.
  if (!icons.uiAtlasGloveDefault) icons.uiAtlasGloveDefault = hm::UIAtlas::Load(kGloveDefaultAtlas);
}

// Fills the system object's mesh and material tables from the event's equipment rows, keyed by
// equipment id. Ids already present are skipped, so a repeated call loads only what is new, and of
// two rows with the same id the first one counts.
void BundleUtil::LoadZombieEventEquipData() {
  HSystem* sys = HSystem::Existing();
  if (!sys) return;
  const OnlineEventServices& events = OnlineEventServices::Current();
  const std::int32_t count = events.GetNumberOfZombieEquip(*sys);
  for (std::int32_t i = 0; i < count; ++i) {
    const auto row = events.GetZombieEventEquipByIndex(*sys, i);
    // The mesh table alone decides whether an id is done. Both tables are filled together below,
    // so code that drops an entry from one has to drop it from the other too, or the pair is not
    // rebuilt together.
    if (!row || sys->zombieEventEquipMesh.contains(row->EquipId)) continue;
    // A null mesh is stored as well: the key marks the id as handled, and a row without an asset
    // is not tried again.
    sys->zombieEventEquipMesh[row->EquipId] = EventMesh(row->MeshName);
    sys->zombieEventEquipMaterial[row->EquipId] = EventMaterial(row->MaterialName);
  }
}

void BundleUtil::LoadZombieSkinData() {
  HSystem* sys = HSystem::Existing();
  if (!sys) return;
  const OnlineEventServices& events = OnlineEventServices::Current();
  const std::int32_t count = events.GetNumberOfZombieSkin(*sys);
  for (std::int32_t i = 0; i < count; ++i) {
    const auto row = events.GetZombieEventSkinByIndex(*sys, i);
    if (!row || sys->zombieEventSkinTexture.contains(row->ZombieId)) continue;
    std::shared_ptr<const hm::Texture2D> texture;
    // The two sources name the texture differently: the bundle is asked for the bare SkinName,
    // while the built-in one lies below DataEvents/, so a skin called "x" is loaded there as
    // "DataEvents/x".
    if (IsLoadFromBundle()) {
      hm::Texture2D::RegisterKind();
      // Checked first because a bundle need not hold each listed skin; the texture then stays
      // null.
      if (abBundles->Contains(row->SkinName)) texture = abBundles->Load<hm::Texture2D>(row->SkinName);
    } else if (!row->SkinName.empty()) {
      texture = hm::Texture2D::Load(EventPath(row->SkinName));
    }
    // Kept also when none, so a missing skin is not looked for again.
    sys->zombieEventSkinTexture[row->ZombieId] = texture;
  }
}

// Gathers head and body looks per zombie id, from the rows the event service gives. As with the
// other looks, the first row for an id wins and later calls leave it untouched.
void BundleUtil::LoadFrankensteinSkinData() {
  HSystem* sys = HSystem::Existing();
  if (!sys) return;
  const auto skins = OnlineEventServices::Current().configFrankensteinSkin(*sys);
  if (!skins) return;
  for (const auto& row : *skins) {
    if (!row || sys->frankensteinskindata.contains(row->ZombieId)) continue;
    // The index operator creates the entry, so the test for an existing id has to come before it.
    // Parts whose cell is empty or "null" stay null within the entry.
    FrankensteinSkinData& look = sys->frankensteinskindata[row->ZombieId];
    look.zombieid = row->ZombieId;
    look.headmesh = EventMesh(row->HeadMesh);
    look.headmaterial = EventMaterial(row->HeadMaterial);
    look.skinmaterial = EventMaterial(row->SkinMaterial);
    look.skinmesh = EventMesh(row->SkinMesh);
  }
}

// ---- table droppers ----

void BundleUtil::LoadConfigForMiniEvent(ConfigManager* tables) {
  // Without the master tables nothing is dropped, and the mini event's tables stay as they are.
  if (!masterConfigs) return;
  // A caller may pass its own set of tables; null means the shared ConfigManager. The other
  // droppers follow the same rule.
  ConfigManager& cm = tables ? *tables : ConfigManager::instance();
  cm.configMissionCrossbowTrialTarget(nullptr);
  cm.configBattleCrossbowTrialTarget(nullptr);
  cm.configCrossbowObject(nullptr);
  cm.configMissionCrossbowTrialZombie(nullptr);
  cm.configBattleCrossbowTrialZombie(nullptr);
  cm.configCrossbowZombieScore(nullptr);
  cm.configEventGunTrialReward(nullptr);
  cm.configEventGunTrialItemRequired(nullptr);
  cm.configForm3GachaBox(nullptr);
  cm.configForm3GachaReward(nullptr);
  cm.configBattleCrossbowTrialBullseye(nullptr);
  cm.configMissionCrossbowTrialBullseye(nullptr);
  cm.configCrossbowBullseyeRewardInfo(nullptr);
}

void BundleUtil::LoadDefaultConfig(ConfigManager* tables) {
  LoadEventPackConfig(tables);
  LoadEventQuestConfig(tables);
  LoadDecorConfig(tables);
}

// Drops the event pack tables when the bundle is in use, then has the event services set up their
// packages again. Without the bundle the tables are kept and only the set-up runs.
void BundleUtil::LoadEventPackConfig(ConfigManager* tables) {
  HSystem* sys = HSystem::Existing();
  if (IsLoadFromBundle()) {
    ConfigManager& cm = tables ? *tables : ConfigManager::instance();
    cm.configRecommend_Event(nullptr);
    cm.configRecommendPack_Event(nullptr);
    cm.configRecommendPackItem_Event(nullptr);
    cm.configRecommend_EventSkin(nullptr);
    cm.configRecommendPack_EventSkin(nullptr);
    cm.configRecommendPackItem_EventSkin(nullptr);
    cm.configRecommend_EventSkinSaleOff(nullptr);
    cm.configRecommendPack_EventSkinSaleOff(nullptr);
    cm.configRecommendPackItem_EventSkinSaleOff(nullptr);
    cm.configEventEquipmentPack(nullptr);
    cm.configEventEquipmentPackItems(nullptr);
    cm.configEventEquipments(nullptr);
    // Unloaded after the tables are dropped and before the set-up below, so that the packages are
    // not built on top of the former ones.
    if (sys) OnlineEventServices::Current().UnLoad(*sys);
  }
  // Runs with or without the bundle, but needs the system object; the tables above are dropped
  // even when there is none.
  if (sys) OnlineEventServices::Current().InitAllDataPackage(*sys);
}

void BundleUtil::LoadEventQuestConfig(ConfigManager* tables) {
  const bool fromBundle = IsLoadFromBundle();
  // Dropped before UpdateQuestInfo runs, so the refresh cannot pick up the old quest rows.
  if (fromBundle) (tables ? *tables : ConfigManager::instance()).configEventQuest(nullptr);
  // The task list refreshes its rows only after a switch to the bundle's tables.
  if (HSystem* sys = HSystem::Existing()) OnlineEventServices::Current().UpdateQuestInfo(*sys, !fromBundle);
}

void BundleUtil::LoadDecorConfig(ConfigManager* tables) {
  // When the event has no map decor, the decor table is left exactly as it was.
  if (!OnlineEventServices::Current().IsEventDecorForMap()) return;
  ConfigManager& cm = tables ? *tables : ConfigManager::instance();
  const bool fromBundle = IsLoadFromBundle();
  // Dropped before the conditions below are tested: with the bundle in use, a low-end device or an
  // event that is not ready ends up with no decor table, not with the previous one.
  if (fromBundle) cm.configDecor = nullptr;
  HSystem* sys = HSystem::Existing();
  const bool eventReady = sys && OnlineEventServices::Current().isValidEventTimeAndDownloadDone(*sys);
  const bool lowDevice = DeviceInfo::instance().performanceLevel == DeviceInfo::PerformanceLevel::Low;
  // The table is loaded only when the event is running and downloaded, the bundle is in use and
  // the device is not in the low performance class. Without the bundle, neither this nor the drop
  // above happens, and the current table stays.
  if (eventReady && fromBundle && !lowDevice) {
    cm.configDecor = GFramework::ConfigLoader::LoadDataConfig<ConfigDecor>({std::string(kDecorTable)});
  }
}

}  // namespace VIrizuzu
