// A purchase through the system scene as the game has it: the sandbox store linked by the setting,
// the controller on "IapButton", a buy from the loot-box services' store road: the goods, the
// success box, the saved profile and nothing left pending in the sandbox's file.
#include <gtest/gtest.h>

#include <fstream>

#include "engine/assets/SceneFiles.h"
#include "engine/core/Harness.h"
#include "engine/core/SceneObject.h"
#include "engine/device/StoreService.h"
#include "engine/net/Reachability.h"
#include "engine/prefs/Prefs.h"
#include "engine/ui/Label.h"
#include "engine/uidraw/UIDraw.h"
#include "game/battle/lootbox/LootBoxServices.h"
#include "game/shell/HSystem.h"
#include "game/startup/ShellComponents.h"
#include "game/shell/screens/HMessageBox.h"
#include "game/startup/StartComponents.h"
#include "game/store/PaymentController.h"
#include "support/LogCapture.h"
#include "support/TempDir.h"

namespace VIrizuzu::test {
namespace {

// Takes one purchase from the loot-box store road through the splash scene's PaymentController to
// a sandbox store that keeps its state in a temporary directory. The constructor puts the
// preferences, network state and initialized store in place first, because the controller picks
// the store up when the scene is built. The test then compares the money, message box, save count
// and pending transactions after the call. The catalogue, store, preferences and network override
// are process-wide, so the destructor resets them.
class SandboxPurchase : public ::testing::Test {
 protected:
  // Member order matters here: prefs is constructed before previous_ installs it, and the harness
  // h comes after both, so the world starts with these preferences.
  SandboxPurchase() : dir_("sandbox-buy"), previous_(hm::Prefs::SetCurrent(&prefs)) {
    hm::Reachability::SetOverride(hm::NetworkReachability::ViaLocalNetwork);
    PaymentController::ResetCatalogue();
    auto sandbox = std::make_unique<hm::SandboxStore>(dir_.Path(), true);
    sandbox->Initialize(PaymentController::StoreProductIds());
    hm::StoreService::Install(std::move(sandbox));
    hm::RegisterUiDrawModule();
    RegisterShellComponents();
    const auto scene = hm::SceneFile::Load("Scenes/Splash");
    EXPECT_NE(scene, nullptr);
    if (scene) scene->Build(h.world());
  }
  // The body runs before the members are destroyed, so the current preferences no longer point to
  // prefs when it goes.
  ~SandboxPurchase() override {
    PaymentController::ResetCatalogue();
    hm::StoreService::Install(nullptr);
    hm::Prefs::SetCurrent(previous_);
    hm::Reachability::SetOverride(std::nullopt);
  }

  hm::test::TempDir dir_;
  hm::MemoryPrefsStore prefs;
  hm::PrefsStore* previous_;
  hm::Harness h;
};

TEST_F(SandboxPurchase, ABuyThroughIapButtonGrantsSavesAndAcknowledges) {
  hm::SceneObject* iap = h.Find("IapButton");
  ASSERT_NE(iap, nullptr);
  ASSERT_NE(iap->GetComponent<hm::StorePurchaseButton>(), nullptr);
  ASSERT_NE(iap->GetComponent<dontdestroy>(), nullptr);
  EXPECT_TRUE(PaymentController::IsInitialized()) << "the linked sandbox is taken at the controller's wake";
  EXPECT_EQ(PaymentController::items().size(), 39u);
  HSystem* sys = h.FindOne<HSystem>();
  ASSERT_NE(sys, nullptr);
  EXPECT_NE(h.Find("System"), nullptr) << "the system object is kept beside the store's";
  // No frame is stepped after the scene is built, so the loaded state, the map state and the
  // network are set by hand.
  sys->isDataLoadOK = true;
  sys->_gamecurstate = GameState::GAME_STATE_MAP;
  sys->SetNetworkAvailable(true);
  sys->userData.isFirstPurchase = true;  // the first-purchase bonus has its own tests
  const int gold = sys->payMoney();
  // The count is taken just before the buy, so saves made during setup do not satisfy the later
  // check.
  const int saves = prefs.SaveCount();

  // The purchase completes inside this call: no frame is stepped before the results are read.
  LootBoxServices::Current().PurchaseItem(static_cast<int>(PurchaseItems::PayMoneySmall));

  EXPECT_EQ(sys->payMoney(), gold + 100) << "the built-in bank row of index 1";
  HMessageBox* box = HMessageBox::instance();
  ASSERT_NE(box, nullptr);
  EXPECT_TRUE(box->isMessageBoxShowing);
  EXPECT_EQ(box->txtCaption->text(), "Thank you! Your purchase was successful.");
  EXPECT_GT(prefs.SaveCount(), saves);
  EXPECT_FALSE(prefs.HasUnsavedChanges());
  EXPECT_TRUE(hm::StoreService::Get().PendingTransactions().empty());
  // A second store opened on the same directory has to read the file, so this shows that the
  // acknowledgement reached the disk and not just the installed store's memory.
  hm::SandboxStore again(dir_.Path(), true);
  EXPECT_TRUE(again.PendingTransactions().empty()) << "the sandbox's file holds nothing to deliver again";
}

}  // namespace
}  // namespace VIrizuzu::test
