/*
 * Drives the two lobbies as a small state machine: Update spends a delay counted in its own calls,
 * then Step runs the branch for step_ and sets the next one. Steps 0 to 4 run in order and build
 * on each other, since the score set in step 0 is what steps 2 and 3 expect the tier ladder to
 * answer to. A step_ of 5 means finished and -1 failed; both lie outside the range Update accepts,
 * so the check then stays idle.
 */
#include "game/pvp/PvPLobbyCheck.h"

#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "game/map/MapScreens.h"
#include "game/pvp/PvPLobby.h"
#include "game/pvp/PvPManager.h"
#include "game/pvp/RankingPanels.h"
#include "game/pvp/WorldOpsManager.h"
#include "game/pvp/WorldOpsUI.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/PopupController.h"

namespace VIrizuzu {

// Returns void so that Step can leave with "return Fail(...)"; the first failure therefore ends
// the check.
void PvPLobbyCheck::Fail(const std::string& why) {
  hm::LogWarning("pvp lobby check: failed: " + why);
  step_ = -1;
}

void PvPLobbyCheck::Update() {
  if (step_ < 0 || step_ > 4) return;
  // Counts calls, not seconds: a wait_ of 20 skips 20 updates and Step runs on the 21st.
  if (wait_ > 0) {
    --wait_;
    return;
  }
  Step();
}

void PvPLobbyCheck::Step() {
  HSystem* sys = HSystem::Existing();
  GuiManager* gui = GuiManager::instance();
  if (step_ == 0) {
    if (!sys || !gui || sys->gameCurState() != GameState::GAME_STATE_MAP) return;
    // The map's own popups (the login calendar) go first: the lobby's come through the same queue.
    if (const PopupController* queue = PopupController::Instance(); queue && queue->CurPopup) return;
    // The first frame without a popup only starts a pause. Step 0 then runs again from its top, so
    // a popup that came up in the meantime holds the check once more.
    if (!settled_) {
      settled_ = true;
      wait_ = 60;
      return;
    }
    WorldOpsManager::GetInfoFromServer("WOPS_1", kSeasonMs);
    PvPManager::GetInfoFromServer("PVP_1", kSeasonMs);
    if (!WorldOpsManager::isActive() || !PvPManager::isActive()) return Fail("a season report left its season inactive");
    sys->pvpManager().SetCurPvPScore(300);
    MapScreens::Current().OpenWorldOpsLobby();
    WorldOpsUI* ops = gui->worldOps();
    if (!ops || !ops->sceneObject()->activeSelf()) return Fail("the world-ops lobby did not open");
    step_ = 1;
    wait_ = 20;  // the lobby's refresh runs after 0.1 s
  } else if (step_ == 1) {
    WorldOpsUI* ops = gui->worldOps();
    // Copied before stepping, because DiffNext changes diffName and the two have to be compared.
    const std::string first = ops->diffName;
    ops->DiffNext();
    if (first.empty() || ops->diffName == first) return Fail("the difficulties do not step (" + first + ")");
    ops->DiffPre();
    ops->Hide();
    if (ops->sceneObject()->activeSelf()) return Fail("the world-ops lobby did not close");
    MapScreens::Current().OpenPvPLobby();
    PvPUI* pvp = gui->pvpUI();
    if (!pvp || !pvp->sceneObject()->activeSelf()) return Fail("the PvP lobby did not open");
    step_ = 2;
    wait_ = 20;
  } else if (step_ == 2) {
    PvPUI* pvp = gui->pvpUI();
    if (pvp->damageText[1] == "-/-") return Fail("the rifle slot stayed empty");
    pvp->PersonalRankingOnClick();
    PersonalTierRankingUI* ladder = pvp->personalTier.Get();
    if (!ladder || ladder->listtier.size() != sys->pvpManager().tierRanking.tiers.size()) {
      return Fail("the tier ladder has no row per tier");
    }
    if (ladder->claimText != "CLAIM") return Fail("300 points do not claim the first tier (" + ladder->claimText + ")");
    // Noted before the claim; step 3 passes only if the balance has risen above it.
    cashBefore_ = sys->gameMoney();
    step_ = 3;
    wait_ = 30;  // the new-tier popup comes through the popup queue
  } else if (step_ == 3) {
    PvPUI* pvp = gui->pvpUI();
    TierRankingRewardPopup* popup = pvp->tierRewardPopup.Get();
    if (!popup || !popup->sceneObject()->activeSelf()) return Fail("the new-tier popup did not show");
    popup->OnClaimReward();
    PersonalTierRankingUI* ladder = pvp->personalTier.Get();
    if (popup->sceneObject()->activeSelf()) return Fail("the tier popup stayed open after its claim");
    if (sys->gameMoney() <= cashBefore_) return Fail("the first tier paid no cash");
    // After the claim the ladder must have moved on to a tier that 300 points do not reach.
    if (ladder->claimText != "ONGOING") return Fail("the next tier reads " + ladder->claimText + " at 300 points");
    hm::LogInfo("pvp lobby check: passed (rifle " + pvp->damageText[1] + ", shotgun " + pvp->damageText[0] + ", " +
                std::to_string(ladder->listtier.size()) + " tiers, " + ladder->scoreText + ")");
    step_ = 4;
    wait_ = 30;
  } else if (step_ == 4) {
    if (!keepOpen) {
      if (PvPUI* pvp = gui->pvpUI()) pvp->Hide();
    }
    step_ = 5;
  }
}

}  // namespace VIrizuzu
