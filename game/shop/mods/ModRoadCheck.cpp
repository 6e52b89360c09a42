/*
 * Plays the mod feature from loot box to battle stat as a small state machine that Update drives.
 * Step 0 waits for the map, opens a box and brings up the mod inventory; step 1 equips a mod,
 * saves, reloads and compares; 2 means passed and -1 failed, and both are final. It works on the
 * game's live managers and calls SaveGame, so the profile it runs on is changed.
 */
#include "game/shop/mods/ModRoadCheck.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/prefs/Prefs.h"
#include "game/battle/lootbox/LootBoxManager.h"
#include "game/battle/player/PlayerServices.h"
#include "game/config/ConfigGear.h"
#include "game/config/GLootBoxConfig.h"
#include "game/config/registry/ConfigManager.h"
#include "game/map/RegionManager.h"
#include "game/pvp/WorldOpsUI.h"
#include "game/profile/mods/ModManager.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shop/mods/ModInventoryControl.h"
#include "game/shop/mods/ModItem.h"

namespace VIrizuzu {
namespace {
// The id picks the box's row and both of its rate tables, so all three must exist under the same
// number.
constexpr std::int32_t kBox = 1;
// Counted in calls of Step that find the screen still unfilled, not in seconds.
constexpr std::int32_t kFillFrames = 120;
}  // namespace

// The negative step makes Update return at once from then on, so the first failure is the one
// logged. Callers must return right after it, or the rest of Step would still run.
void ModRoadCheck::Fail(const std::string& why) {
  hm::LogWarning("mod check: failed: " + why);
  step_ = -1;
}

void ModRoadCheck::Update() {
  if (step_ < 0 || step_ > 1) return;
  // A wait of 60 uses up the next 60 updates, and the 61st calls Step again.
  if (wait_ > 0) {
    --wait_;
    return;
  }
  Step();
}

void ModRoadCheck::Step() {
  HSystem* sys = HSystem::Existing();
  ModManager& mods = ModManager::Instance();
  if (step_ == 0) {
    // There is no time limit here: the check stays in step 0 until the map state is reached and
    // the loot box manager exists.
    if (!sys || !LootBoxManager::instance || sys->gameCurState() != GameState::GAME_STATE_MAP) return;
    // Runs once, on the first sight of the map, to give it 60 updates before the box is opened.
    if (!settled_) {
      settled_ = true;
      wait_ = 60;
      return;
    }
    const auto boxes = ConfigManager::instance().configGLootBox();
    const auto box = boxes ? boxes->GetLootBox(kBox) : nullptr;
    if (!box) return Fail("no loot box " + std::to_string(kBox));
    const auto rewards = LootBoxManager::instance->OpenLootbox(*box, LootBoxManager::GetGLootBoxItemRateConfig(kBox).get(),
                                                               LootBoxManager::GetGLootBoxModLevelRateConfig(kBox).get(),
                                                               false, false);
    if (mods.modInventoryData.empty()) return Fail("the box gave no mod");
    rewards_ = static_cast<std::int32_t>(rewards.size());
    // The player's road: the world-ops lobby's mods button; the screen fills itself a moment later.
    GuiManager* gui = GuiManager::Existing();
    WorldOpsUI* lobby = gui ? gui->worldOps() : nullptr;
    if (!lobby) return Fail("no world-ops lobby");
    lobby->SetMods_OnClick();
    const ModInventoryControl* opened = ModInventoryControl::Existing();
    if (!opened || !opened->sceneObject()->activeInHierarchy()) return Fail("the mods button showed no mod inventory");
    step_ = 1;
    return;
  }
  if (step_ == 1) {
    ModInventoryControl* screen = ModInventoryControl::Existing();
    // The screen fills itself a moment after it shows; the bot's own road may cover it by then,
    // which leaves its cells and popup as they are.
    if (screen && !screen->isinit && ++polls_ < kFillFrames) return;
    if (!screen || screen->listModItem.empty()) {
      return Fail(std::string("the mod inventory shows no mods (") + (screen && screen->isinit ? "filled)" : "not filled)"));
    }
    ModItem* cell = screen->listModItem.front().Get();
    // Taken by value because it is read again after the equip and the reload, when the cell may no
    // longer hold this entry.
    const ModInventory mod = cell->modInventory;
    cell->ModItemClick();
    ModInventoryPopup* popup = screen->popup.Get();
    if (!popup || !popup->sceneObject()->activeSelf()) return Fail("touching a mod opened no popup");
    popup->OnClickEquip();
    const auto equipped = std::find_if(mods.modSlots.begin(), mods.modSlots.end(), [&mod](const ModSlot& s) {
      return s.slotstatus == SlotStatus::Equip && s.modid == mod.modID;
    });
    if (equipped == mods.modSlots.end()) return Fail("the popup's equip left mod " + std::to_string(mod.modID) + " out");
    // Read straight after the equip and before SaveGame, so a match shows that the popup itself
    // wrote the slots.
    const std::string saved = hm::Prefs::Current().GetString("modEquip");
    if (saved != mods.SlotToString()) return Fail("the popup saved " + saved + ", not " + mods.SlotToString());
    screen->Hide();
    const auto row = ConfigManager::instance().configMod()->GetModConfigById(mod.modID);
    const auto stats = ModManager::GetModStats(mod.modID, mod.level);
    // Type and expected strength are noted while the entry is at hand; the battle reading at the
    // end is compared with them.
    type_ = row ? row->Type : 0;
    expected_ = stats.empty() ? 0.0f : stats[0];
    const std::string slots = mods.SlotToString(), inventory = mods.ModInventoryToString();
    sys->isGameResourceChanged = true;
    sys->SaveGame();
    // The slots are reset and the inventory emptied between save and load, so a match afterwards
    // cannot come from what was still in memory. The texts to compare with were taken above for
    // the same reason.
    mods.InitSlot({});
    mods.modInventoryData.clear();
    if (!sys->LoadGameLocal()) return Fail("the profile did not load");
    if (mods.SlotToString() != slots) return Fail("the slots came back as " + mods.SlotToString() + ", not " + slots);
    if (mods.ModInventoryToString() != inventory) return Fail("the inventory came back changed");
    hm::LogInfo("mod check: " + std::to_string(rewards_) + " rewards, mod " + std::to_string(mod.modID) +
                " equipped from the mod inventory, saved and loaded: " + slots);
    // The built-in content has no live world-ops season to play, and the bot plays the map: the
    // battle's services are asked under the world-ops battle kind.
    const MissionType kind = sys->missiontype;
    // Both kinds are noted before they are overwritten and put back before the result is judged,
    // so a failed comparison does not leave the game in the wrong mission kind.
    const RegionMissionType region = sys->regionManager().curRegion.curMissionType;
    sys->missiontype = MissionType::RegionMission;
    sys->regionManager().curRegion.curMissionType = RegionMissionType::WorldOps;
    const float read = PlayerServices::Current().GetActiveModStat(type_);
    // The comma makes the switch to the main kind happen before the second reading, which lets
    // both sit in one const initialiser.
    const float outside = (sys->regionManager().curRegion.curMissionType = RegionMissionType::Main,
                           PlayerServices::Current().GetActiveModStat(type_));
    sys->missiontype = kind;
    sys->regionManager().curRegion.curMissionType = region;
    // Compared without tolerance: a stat of 0.15 must read exactly 0.15 in world ops and 0
    // elsewhere. A battle service that scaled the value would fail here.
    if (read != expected_ || outside != 0.0f) {
      return Fail("the battle reads " + std::to_string(read) + " in world ops and " + std::to_string(outside) +
                  " outside for mod type " + std::to_string(type_));
    }
    hm::LogInfo("mod check: passed (a world-ops battle reads " + std::to_string(read) + " for mod type " +
                std::to_string(type_) + ", other battles 0)");
    step_ = 2;
  }
}

}  // namespace VIrizuzu
