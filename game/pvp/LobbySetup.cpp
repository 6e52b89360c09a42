// The lobbies on the screen manager, behind the world map's doors and the options' world-ops
// sign-out, and the pieces both lobbies share.
#include <string>

#include "engine/assets/Template.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Atlas.h"
#include "game/battle/gun/GunLoader.h"
#include "game/config/ConfigWeapon.h"
#include "game/framework/ServiceLayer.h"
#include "game/config/registry/ConfigManager.h"
#include "game/map/MapScreensLayer.h"
#include "game/online/BundleUtil.h"
#include "game/pvp/GlobalRewardPopup.h"
#include "game/pvp/LobbyScreens.h"
#include "game/pvp/PvPLobby.h"
#include "game/pvp/RankIconControl.h"
#include "game/pvp/RankingPanels.h"
#include "game/pvp/WorldOpsUI.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/shell/screens/ScreenTemplate.h"
#include "game/shell/screens/ShellServicesLayer.h"

namespace VIrizuzu {
namespace {

constexpr const char* kPvPTemplate = "Prefab/UI/PvP/PvPUI";
constexpr const char* kWorldOpsTemplate = "Prefab/UI/PvP/WorldOpsUI";
constexpr const char* kBuiltInAtlas = "Atlas/WorldOps";
constexpr const char* kRankInfoTemplate = "Prefab/UI/PvP/PvPRankInfo";

// The rank list, made from its template on the first open and kept with the map's screens.
PvPRankInfo* RankInfo() {
  hm::World* world = hm::World::Current();
  if (!world) return nullptr;
  if (PvPRankInfo* live = world->FindObjectOfType<PvPRankInfo>(true)) return live;
  GuiManager* gui = GuiManager::Existing();
  auto source = hm::Template::Load(kRankInfoTemplate);
  // A missing GuiManager ends in the same log line as a missing template, so the message alone
  // does not tell which it was.
  if (!gui || !source) {
    hm::LogError(std::string("pvp: no rank list template at ") + kRankInfoTemplate);
    return nullptr;
  }
  hm::SceneObject* made = source->Instantiate(*world, gui->screenParent());
  return made ? made->GetComponentInChildren<PvPRankInfo>(true) : nullptr;
}

// Each door opens its own screen when that can be had, and otherwise passes the call to the layer
// below through Prev(), so a missing screen manager or template still leaves the earlier behaviour
// in place.
class LobbyMapScreens final : public MapScreensLayer {
 public:
  void OpenPvPLobby() override {
    GuiManager* gui = GuiManager::Existing();
    if (PvPUI* lobby = gui ? gui->pvpUI() : nullptr) lobby->Show(PvPUI::Total);
    else Prev().OpenPvPLobby();
  }
  void OpenPvPRankInfo() override {
    if (PvPRankInfo* ranks = RankInfo()) ranks->Show();
    else Prev().OpenPvPRankInfo();
  }
  void OpenWorldOpsLobby() override {
    GuiManager* gui = GuiManager::Existing();
    if (WorldOpsUI* lobby = gui ? gui->worldOps() : nullptr) lobby->Show(WorldOpsUI::Total);
    else Prev().OpenWorldOpsLobby();
  }
};

class LobbyShellServices final : public ShellServicesLayer {
 public:
  void CloseWorldOps() override {
    // Searches the world directly instead of asking GuiManager::worldOps(), so that a request to
    // close does not go through FindOrDrawScreen. With no lobby in the world the call goes on to
    // the layer below.
    hm::World* world = hm::World::Current();
    if (WorldOpsUI* lobby = world ? world->FindObjectOfType<WorldOpsUI>(true) : nullptr) lobby->Hide();
    else Prev().CloseWorldOps();
  }
};

// A function-local static is built on first use and lives to the end of the program, which suits a
// layer that InstallLobbyScreens hands over by reference.
LobbyMapScreens& Doors() {
  static LobbyMapScreens layer;
  return layer;
}

LobbyShellServices& Shell() {
  static LobbyShellServices layer;
  return layer;
}

}  // namespace

// These two GuiManager members are defined here, beside the template paths they use. The doors
// above check their result for null before showing a lobby.
PvPUI* GuiManager::pvpUI() { return FindOrDrawScreen<PvPUI>(world(), kPvPTemplate); }

WorldOpsUI* GuiManager::worldOps() { return FindOrDrawScreen<WorldOpsUI>(world(), kWorldOpsTemplate); }

std::shared_ptr<const hm::UIAtlas> LobbyAtlas() {
  // The slot in BundleUtil is shared: an atlas already put there wins, and the built-in one fills
  // it only when it is empty. A failed load leaves it null, so the result can be null and the next
  // call tries again. A caller that holds on to the returned pointer keeps that atlas even if the
  // slot is replaced later.
  if (!BundleUtil::worldOpsAtlas) BundleUtil::worldOpsAtlas = hm::UIAtlas::Load(kBuiltInAtlas);
  return BundleUtil::worldOpsAtlas;
}

void LobbyMessage(const std::string& title, const std::string& text, std::function<void()> after) {
  GuiManager* gui = GuiManager::Existing();
  HMessageBox* box = gui ? gui->dMessageBox() : nullptr;
  if (!box) {
    hm::LogWarning("lobby: " + text + " (no message box)");
    // The follow-up still runs, at once, so a flow that continues in it does not stall for want of
    // a box.
    if (after) after();
    return;
  }
  box->Show(HMessageType::OKBtnOnly, title, text,
            [box, after = std::move(after)] {
              // Hidden first, because `after` may show another message in the same box, which a
              // later Hide would close.
              box->Hide();
              if (after) after();
            },
            nullptr);
}

bool LobbyCacheGun(int32_t gunId) {
  const auto weapons = ConfigManager::instance().configItem();
  const auto row = weapons ? weapons->GetConfigByID(gunId) : nullptr;
  if (!row) return false;
  auto& cache = BundleUtil::gunAnimDataCache;
  // Entries are keyed by animName, so weapon rows with the same animName share one entry and the
  // model is loaded for the first of them.
  if (cache.count(row->animName)) return true;
  auto model = BundleUtil::LoadGunObject(row->animName, GunLoader::ModelPath(row->animName, row->prefabName));
  if (!model) return false;
  // Written only once the model is loaded; a failed load leaves no entry behind, and the next call
  // tries again.
  cache[row->animName] = {{row->prefabName, std::move(model)}};
  return true;
}

void RefreshLobbyLadder(RegionMissionType mode) {
  hm::World* world = hm::World::Current();
  if (!world) return;
  if (mode == RegionMissionType::PvP) {
    // Only a lobby already in the world is refreshed; none is made for it. The panel may not be
    // there, but the check for a newly reached tier runs either way, after the panel's update.
    if (PvPUI* lobby = world->FindObjectOfType<PvPUI>(true)) {
      if (PersonalTierRankingUI* panel = lobby->personalTier.Get()) panel->UpdateCurTierInfo();
      lobby->CheckHaveNewTierReach();
    }
  } else if (mode == RegionMissionType::WorldOps) {
    if (WorldOpsUI* lobby = world->FindObjectOfType<WorldOpsUI>(true)) {
      if (PersonalTierRankingUI* panel = lobby->personalTier.Get()) panel->UpdateCurTierInfo();
      lobby->CheckHaveNewTierReach();
    }
  }
}

// Ties component and message names to the C++ classes and methods. The strings are the keys, so
// renaming a method here must leave its string alone, or whatever sends that message no longer
// reaches it. Handlers are registered per class, which is why both lobbies can have their own
// "Hide" and "OnPlay".
void RegisterLobbyScreens() {
  RegisterRankingPanels();
  RegisterGlobalRewardPopup();
  hm::ComponentRegistry::Register<PVPGunItem>("PVPGunItem");
  hm::ComponentRegistry::Register<PVPInfo>("PVPInfo");
  hm::ComponentRegistry::Register<PvPUI>("PvPUI");
  hm::ComponentRegistry::Register<WorldOpsUI>("WorldOpsUI");
  hm::ComponentRegistry::Register<PVPMatchingPlayer>("PVPMatchingPlayer");
  using G = hm::Messages<PVPGunItem>;
  G::On("OnClick", &PVPGunItem::OnClick);
  using I = hm::Messages<PVPInfo>;
  I::On("OnClickEquipGunRifle", &PVPInfo::OnClickEquipGunRifle);
  I::On("OnClickEquipGunShotgun", &PVPInfo::OnClickEquipGunShotgun);
  I::On("OnClickExitEquipGun", &PVPInfo::OnClickExitEquipGun);
  I::On("OnClickGunShop", &PVPInfo::OnClickGunShop);
  using P = hm::Messages<PvPUI>;
  P::On("Hide", &PvPUI::Hide);
  P::On("GlobalRankingOnClick", &PvPUI::GlobalRankingOnClick);
  P::On("PersonalRankingOnClick", &PvPUI::PersonalRankingOnClick);
  P::On("OnPlay", &PvPUI::OnPlay);
  P::On("UpgradeGun1_OnClick", &PvPUI::UpgradeGun1_OnClick);
  P::On("UpgradeGun2_OnClick", &PvPUI::UpgradeGun2_OnClick);
  P::On("OnClickOpenGear", &PvPUI::OnClickOpenGear);
  using W = hm::Messages<WorldOpsUI>;
  W::On("Hide", &WorldOpsUI::Hide);
  W::On("DiffNext", &WorldOpsUI::DiffNext);
  W::On("DiffPre", &WorldOpsUI::DiffPre);
  W::On("RequiredGunOnClick", &WorldOpsUI::RequiredGunOnClick);
  W::On("RequiredDamageOnClick", &WorldOpsUI::RequiredDamageOnClick);
  W::On("OnPlay", &WorldOpsUI::OnPlay);
  W::On("WeaponShopOnClick", &WorldOpsUI::WeaponShopOnClick);
  W::On("UpgradeGunOnClick", &WorldOpsUI::UpgradeGunOnClick);
  W::On("EquipGunOnClick", &WorldOpsUI::EquipGunOnClick);
  W::On("CloseGunListPopup", &WorldOpsUI::CloseGunListPopup);
  W::On("CloseDamageWarningPopup", &WorldOpsUI::CloseDamageWarningPopup);
  W::On("ChestOnClick", &WorldOpsUI::ChestOnClick);
  W::On("GlobalRankingOnClick", &WorldOpsUI::GlobalRankingOnClick);
  W::On("PersonalRankingOnClick", &WorldOpsUI::PersonalRankingOnClick);
  W::On("SquadRankingOnClick", &WorldOpsUI::SquadRankingOnClick);
  W::On("SetMods_OnClick", &WorldOpsUI::SetMods_OnClick);
}

void InstallLobbyScreens() {
  // Registered before the doors are layered on, so that no door can open a lobby template while
  // its components and messages are still unknown.
  RegisterLobbyScreens();
  LayerOn<MapScreens>(Doors());
  LayerOn<ShellServices>(Shell());
}

}  // namespace VIrizuzu
