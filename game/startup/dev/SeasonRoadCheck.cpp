/*
 * Walks the game through a fixed list of steps, one tap at a time, and logs how far it got. Update
 * decides whether a frame counts, holds the bot and calls Step, which looks at what is on screen
 * and either taps or calls Pass or Fail. A tap is never taken as success: a step passes once a
 * later look finds its result, so the same branch runs again frame after frame until then. The
 * state shared by the helpers is step_, the frame count within it, the last tap's frame and
 * untapped_, the latest reason nothing was tapped, which a timeout reports.
 */
#include "game/startup/dev/SeasonRoadCheck.h"

#include <algorithm>

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/ui/InputField.h"
#include "engine/ui/Tap.h"
#include "game/map/ControlMap2D.h"
#include "game/map/MapIcon.h"
#include "game/map/RegionMap.h"
#include "game/map/UnlockItemUI.h"
#include "game/pvp/GlobalRewardPopup.h"
#include "game/pvp/PvPLobby.h"
#include "game/pvp/PvPManager.h"
#include "game/pvp/WorldOpsManager.h"
#include "game/pvp/WorldOpsUI.h"
#include "game/shell/HSystem.h"
#include "game/shop/RequiredGunItem.h"
#include "game/shop/gear/GearUI.h"
#include "game/shop/mods/ModExchange.h"
#include "game/shop/mods/ModInventoryControl.h"
#include "game/shop/mods/PopupEquipDrone.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/shell/screens/UIWidgets.h"
#include "game/startup/dev/AutoPlay.h"
#include "game/startup/dev/AutoPlayRoad.h"
#include "game/startup/dev/RoadTaps.h"

namespace VIrizuzu {
namespace {

// Gun id that the kPvPLobby step adds to the profile's inventory when it is not there.
constexpr std::int32_t kShotgun = 3;

// A null component counts as not shown, so the steps can pass on a look-up that found nothing.
bool Shown(const hm::Component* c) { return c && c->sceneObject()->activeInHierarchy(); }

}  // namespace

// Defined here and not in the header, where hm::UITapper is only declared: the unique_ptr member
// needs the complete type to delete it.
SeasonRoadCheck::SeasonRoadCheck() = default;
SeasonRoadCheck::~SeasonRoadCheck() = default;

void SeasonRoadCheck::Start() {
  tapper_ = std::make_unique<hm::UITapper>(*world());
  if (AutoPlayRoad* road = world()->FindObjectOfType<AutoPlayRoad>()) {
    hm::Ref<SeasonRoadCheck> self(this);
    // The road asks this before it finishes. It holds only while a step is running: kFailed (-1)
    // and kDone both let go, and so does a check that no longer exists, which is why the lambda
    // keeps a Ref and not a bare pointer.
    road->holdFinish = [self] { return self && self->step_ >= 0 && self->step_ < kDone; };
  }
}

void SeasonRoadCheck::OnDestroy() { tapper_.reset(); }

void SeasonRoadCheck::HoldBot(bool hold) { HoldAutoPlay(hold, botHeld_); }

void SeasonRoadCheck::Fail(const std::string& why) {
  // Setting kFailed stops Update at its first line, so the first failure is the one logged and no
  // later step runs.
  hm::LogWarning("season check: failed: " + why);
  step_ = kFailed;
  HoldBot(false);
}

void SeasonRoadCheck::Pass(const std::string& what) {
  hm::LogInfo("season check: " + what);
  step_ += 1;
  frames_ = 0;
  // Lets the new step tap on its first frame: 1 - (-20) is 21, past the gap of 20. Without the
  // reset, a lastTap_ of 300 from the step before would block taps for some 320 frames, as frames_
  // starts again at 0.
  lastTap_ = -kTapGap;
  untapped_.clear();
  // step_ is already the next step here, so kGuns means the world-ops lobby has just passed and
  // kGear the PvP one. Jumping to kDone skips the rest, and the held flag keeps the game from
  // quitting below.
  const bool held = (holdAt == "wo" && step_ == kGuns) || (holdAt == "pvp" && step_ == kGear);
  if (held) step_ = kDone;
  if (step_ != kDone) return;
  hm::LogInfo(std::string("season check: passed") + (held ? " (the lobby stays open)" : ""));
  HoldBot(false);
  // The bot does not fight PvP matches: the player leaves the game in the match, which saves.
  if (HSystem* sys = HSystem::Existing(); sys && !held) sys->DoPreApplicationQuit();
}

bool SeasonRoadCheck::Tap(hm::SceneObject* button) {
  // At least kTapGap frames lie between two taps of a step, which gives the screen time to answer
  // before the same button is pressed again. A refused tap does not move lastTap_, so it is tried
  // again on the next frame.
  if (!button || frames_ - lastTap_ < kTapGap) return false;
  if (!tapper_->Tap(*button, &untapped_)) return false;
  lastTap_ = frames_;
  untapped_.clear();
  hm::LogInfo("season check: tap " + button->name());
  return true;
}

bool SeasonRoadCheck::TapButton(const hm::SceneObject* root, std::string_view handler) {
  hm::SceneObject* button = ButtonOf(*world(), root, handler);
  // Tap returns false on the null button and leaves this text alone. ClearPopups tests how it
  // begins, so the wording must stay in step there.
  if (!button) untapped_ = "no shown button sends " + std::string(handler);
  return Tap(button);
}

bool SeasonRoadCheck::TapTill(const hm::Component* from, std::string_view handler, const hm::Component* to,
                              bool open) {
  // The goal is tested before the source, because the source may be hidden once the goal is up.
  // With `open` false a null `to` counts as closed, so callers closing a screen pass the same
  // component as `from` and `to`.
  if (Shown(to) == open) return true;
  if (!Shown(from)) {
    untapped_ = "nothing shown to tap " + std::string(handler) + " on";
    return false;
  }
  TapButton(from->sceneObject(), handler);
  return false;
}

MapIcon* SeasonRoadCheck::ModeIcon(bool pvp) const {
  const RegionMap* region = RegionMap::Current();
  const hm::SceneObject* list = region ? region->iconList.Get() : nullptr;
  if (!list) return nullptr;
  const auto kind = static_cast<std::int32_t>(pvp ? RegionMissionType::PvP : RegionMissionType::WorldOps);
  for (hm::Transform* child : list->transform()->children()) {
    MapIcon* icon = child->sceneObject()->GetComponent<MapIcon>();
    // The icon is returned even when it is hidden; OpenLobby checks that it is active before
    // tapping.
    if (icon && icon->missionType == kind) return icon;
  }
  return nullptr;
}

void SeasonRoadCheck::Update() {
  if (step_ < 0 || step_ >= kDone) return;
  HSystem* sys = HSystem::Existing();
  if (!sys) return;
  // Until the match, frames count only on the map after its first display, with the calendar
  // claimed and the bot's battles done. The returns below leave frames_ alone, so such waiting
  // cannot time a step out. kMatch is exempt because the game leaves the map state for the battle.
  if (step_ < kMatch) {
    const ControlMap2D* map = ControlMap2D::Existing();
    if (!map || sys->gameCurState() != GameState::GAME_STATE_MAP || !map->FirstDisplayDone()) return;
    if (AutoPlay::ClaimCalendar()) return;
    if (const AutoPlayRoad* road = world()->FindObjectOfType<AutoPlayRoad>();
        road && road->tally.battles < std::max(1, road->targetBattles)) {
      return;
    }
  }
  HoldBot(true);
  // The limit is per step, as Pass clears the count. The last reason in untapped_ goes into the
  // message, so the log tells what the step was stuck on.
  if (++frames_ > kMaxWaitFrames) {
    return Fail("step " + std::to_string(step_) + " timed out" + (untapped_.empty() ? "" : ": " + untapped_));
  }
  Step(*sys);
}

bool SeasonRoadCheck::ClearPopups() {
  // A level risen on the way (a reward's medals) shows its popup first.
  if (UnlockItemUI* levelUp = UnlockItemUI::Existing(); levelUp && levelUp->IsUp()) {
    // The handler is called directly only when no shown button sends it. A tap refused for the gap
    // or a covered button is left for a later frame.
    if (!TapButton(levelUp->sceneObject(), "OnCloseClick") && untapped_.starts_with("no shown button")) {
      levelUp->OnCloseClick();
    }
    return true;
  }
  // The map brings up an ended season's reward, which the player collects, or the running season's
  // rewards, which the player closes.
  for (GlobalRewardPopup* rewards : world()->FindObjectsOfType<GlobalRewardPopup>()) {
    // Only the first shown pop-up is handled in a frame. The answer is true even if the tap was
    // refused, so the caller waits and does not tap the map beneath it.
    if (!rewards->sceneObject()->activeInHierarchy()) continue;
    const bool claim = rewards->pType == GlobalRewardPopup::POPUP_TYPE::CLAIM_REWARDS;
    if (claim && TapButton(rewards->sceneObject(), "Collect_OnClick")) {
      hm::LogInfo("season check: the ended season's reward collected (" + rewards->YourRank + ")");
    } else if (!claim && TapButton(rewards->sceneObject(), "OnClick_Close") && !introSeen_) {
      hm::LogInfo("season check: the season's reward introduction closed");
      introSeen_ = true;
    }
    return true;
  }
  return false;
}

bool SeasonRoadCheck::GiveName(RegionMap& region) {
  // A player without an account name gives one first.
  const hm::SceneObject* ask = region.popupRegisterWO.Get();
  if (!ask || !ask->activeInHierarchy()) return false;
  // The name is set on each frame the question is up, so it is in the field before whichever tap
  // gets through.
  if (hm::UIInput* input = region.inputAliasNameWO.Get()) input->SetValue("Tester");
  TapButton(ask, "DoRegisterWO");
  return true;
}

bool SeasonRoadCheck::OpenLobby(bool pvp) {
  GuiManager* gui = GuiManager::Existing();
  if (!gui) return false;
  // The checks run from the goal backwards: lobby, pop-ups, region map, name question, icon. Each
  // call does the one thing that is next, so the step recovers if something new comes up over the
  // map halfway.
  if (pvp ? Shown(gui->pvpUI()) : Shown(gui->worldOps())) return true;
  if (ClearPopups()) return false;
  RegionMap* region = RegionMap::Current();
  // The comma makes this false whatever the tap did. Update has already made sure the map exists,
  // as both lobby steps come before kMatch.
  if (!Shown(region)) return TapButton(ControlMap2D::Existing()->sceneObject(), "QuickPlay"), false;
  if (GiveName(*region)) return false;
  MapIcon* icon = ModeIcon(pvp);
  if (!icon || !icon->sceneObject()->activeInHierarchy()) {
    untapped_ = std::string("the region map shows no ") + (pvp ? "PvP" : "world-ops") + " icon";
    return false;
  }
  TapButton(icon->sceneObject(), "OnMapIconClick");
  return false;
}

void SeasonRoadCheck::Step(HSystem& sys) {
  GuiManager* gui = GuiManager::Existing();
  switch (step_) {
    case kSeasons:
      // The start-up's requests may still be on their way, so either mode still checking means
      // waiting. Only once both have answered is an inactive season a failure.
      if (PvPManager::status == PvPManager::PvPStatus::CheckingStatus ||
          WorldOpsManager::status == WorldOpsManager::WorldOpsStatus::CheckingStatus) {
        untapped_ = "no season answer yet";
        return;
      }
      if (!PvPManager::isActive() || !WorldOpsManager::isActive()) return Fail("a season answer left its season inactive");
      return Pass("the server's seasons arrived (PvP '" + PvPManager::curEventCode + "', world ops '" +
                  WorldOpsManager::curEventCode + "')");
    case kWorldOpsLobby:
      if (OpenLobby(false)) Pass("the world-ops lobby opened from its map icon");
      return;
    case kGuns: {
      WorldOpsUI* ops = gui->worldOps();
      // A difficulty whose gun the player lacks, as a player would page to.
      if (ops && ops->RequiredGunOK()) {
        if (++diffPaged_ > 3) return Fail("every difficulty's gun is in hand: no gun list to open");
        TapButton(ops->sceneObject(), "DiffNext");
        return;
      }
      const hm::SceneObject* popup = ops ? ops->gunListPopup.Get() : nullptr;
      if (!popup || !popup->activeInHierarchy()) {
        if (ops) TapButton(ops->sceneObject(), "RequiredGunOnClick");
        return;
      }
      const auto cards = popup->GetComponentsInChildren<RequiredGunItem>();
      // Only cards active in the hierarchy count, so a pop-up that opens without a visible card
      // fails the step.
      const auto shown = std::count_if(cards.begin(), cards.end(), [](const RequiredGunItem* c) { return Shown(c); });
      if (shown < 1) return Fail("the gun list shows no required gun card");
      return Pass("the gun requirement of " + ops->diffName + " showed " + std::to_string(shown) + " required gun card(s)");
    }
    case kGunsBack: {
      WorldOpsUI* ops = gui->worldOps();
      const hm::SceneObject* popup = ops ? ops->gunListPopup.Get() : nullptr;
      if (!popup || !popup->activeInHierarchy()) return Pass("the gun list closed");
      TapButton(popup, "CloseGunListPopup");
      return;
    }
    case kMods:
      if (TapTill(gui->worldOps(), "SetMods_OnClick", ModInventoryControl::Existing(), true)) {
        Pass("the lobby's MODS opened the mod inventory");
      }
      return;
    case kExchange:
      if (TapTill(ModInventoryControl::Existing(), "GetDrone", world()->FindObjectOfType<ModExchange>(), true)) {
        Pass("the inventory opened the mod exchange");
      }
      return;
    case kExchangeBack: {
      const ModExchange* exchange = world()->FindObjectOfType<ModExchange>();
      if (TapTill(exchange, "Hide", exchange, false)) Pass("the mod exchange closed");
      return;
    }
    case kModsBack:
      if (TapTill(ModInventoryControl::Existing(), "Hide", ModInventoryControl::Existing(), false)) {
        Pass("the mod inventory closed");
      }
      return;
    case kWorldOpsBack:
      if (TapTill(gui->worldOps(), "Hide", gui->worldOps(), false)) Pass("the world-ops lobby closed");
      return;
    case kDroneDoor: {
      // Tested from the far end like OpenLobby: lobby up, then the drone pop-up, then whatever
      // covers the map, and last the region map's own button.
      if (Shown(gui->worldOps())) return Pass("the drone pop-up's world-ops door opened the lobby");
      if (const PopupEquipDrone* drones = world()->FindObjectOfType<PopupEquipDrone>(); Shown(drones)) {
        TapButton(drones->sceneObject(), "GotoWQForDrone");
        return;
      }
      if (ClearPopups()) return;
      if (RegionMap* region = RegionMap::Current(); Shown(region) && !GiveName(*region)) {
        TapButton(region->sceneObject(), "MoreDroneClick");
      }
      return;
    }
    case kDroneBack:
      if (TapTill(gui->worldOps(), "Hide", gui->worldOps(), false)) Pass("the world-ops lobby closed again");
      return;
    case kPvPLobby:
      // The PvP loadout is a shotgun and a rifle; this profile has bought no shotgun.
      if (!sys.userData.inventory.contains(kShotgun)) {
        sys.InventoryUpdate(kShotgun, 0);
        hm::LogInfo("season check: the profile owns shotgun " + std::to_string(kShotgun));
      }
      if (OpenLobby(true)) {
        // Taken with the lobby up and before any Play tap; kPlay passes once the counter is above
        // this value.
        counterBefore_ = sys.pvpManager().missionCounter;
        Pass("the PvP lobby opened from its map icon");
      }
      return;
    case kGear:
      if (TapTill(gui->pvpUI(), "OnClickOpenGear", world()->FindObjectOfType<GearUI>(), true)) {
        Pass("the lobby's GEAR opened the gear screen");
      }
      return;
    case kGearBack: {
      const GearUI* gear = world()->FindObjectOfType<GearUI>();
      if (TapTill(gear, "Hide", gear, false)) Pass("the gear screen closed");
      return;
    }
    case kPlay:
      // The counter is looked at before the message box and the button, so Play is not tapped
      // again once a match was counted.
      if (sys.pvpManager().missionCounter > counterBefore_) {
        return Pass("the lobby's Play counted the match (" + std::to_string(sys.pvpManager().missionCounter) + ")");
      }
      if (const HMessageBox* box = world()->FindObjectOfType<HMessageBox>(); box && box->isMessageBoxShowing) {
        return Fail("the lobby answered Play with a message box (PvP energy " + std::to_string(sys.pvpAp.curAP) + ")");
      }
      TapButton(gui->pvpUI()->sceneObject(), "OnPlay");
      return;
    case kMatch:
      // Both are needed: a PvP battle and the action phase, so the step waits through the loading.
      // Passing it reaches kDone, where Pass quits the game.
      if (sys.isInPvpBattle() && sys.gameCurState() == GameState::GAME_STATE_ACTION_PHRASE) {
        return Pass("the matching led into the PvP battle");
      }
      untapped_ = "no PvP battle yet";
      return;
    default:
      return;
  }
}

}  // namespace VIrizuzu
