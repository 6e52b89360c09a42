#pragma once
// The weapon shop's test bed: handgun 1 (owned, slot 0), rifle 2 (900 gold, unlock 1800 gold, sale
// 225), shotgun 3 (60 cash, region 2), rifle 4 (special, region 3), crafted rifle 9 ("Forge", 30
// pieces), gun 5 of an unknown kind; rifle 2's Ammo part: level 1 for 100 cash with an hour's
// delivery and a skip of 20, level 2 for 5 gold. The screen comes from the source content.
#include <string>
#include <vector>

#include "engine/anim/AnimModule.h"
#include "engine/core/SceneObject.h"
#include "engine/render/RenderModule.h"
#include "game/config/ConfigSkin.h"
#include "game/map/RegionManager.h"
#include "game/startup/ShellComponents.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shop/ControlInfoItemShop.h"
#include "game/shop/ControlItemUpgrade.h"
#include "game/shop/ControlShop.h"
#include "game/shop/ShopStartup.h"
#include "support/SourceContent.h"
#include "tests/game/profile/GunTestTables.h"

namespace VIrizuzu::test {

struct RecordingWallet : WalletServices {
  std::vector<std::pair<eTypeMoney, std::int32_t>> shortfalls;
  std::vector<std::int32_t> origins;  // where each shortfall was asked from
  void ShowShortfallDialog(eTypeMoney kind, std::int32_t amount, std::int32_t from) override {
    shortfalls.emplace_back(kind, amount);
    origins.push_back(from);
  }
};

class ShopTest : public InventoryFixture {
 protected:
  ShopTest() {
    RegisterShellComponents();
    hm::RegisterRenderModule();
    hm::RegisterAnimationModule();  // the screen's spline paths
    auto weapon = [](int id, int region, const std::string& pic, int type, Cells more) {
      Cells row = WeaponRow(id, region, pic, type);
      for (auto& [k, v] : more) row[k] = v;
      return row;
    };
    ServeWeapons({weapon(1, 1, "G1", 0, {}),
                  weapon(2, 1, "G2", 1, {{"price", "900"}, {"priceType", "1"}, {"priceUnlock", "1800"},
                                         {"priceTypeUnlock", "1"}, {"priceSale", "225"}}),
                  weapon(3, 2, "G3", 2, {{"price", "60"}, {"priceType", "2"}}),
                  weapon(4, 3, "G4", 1, {{"gunTypeSpecial", "1"}}), weapon(9, -1, "Forge", 1, {}),
                  weapon(5, 1, "G5", 5, {})});
    std::vector<Cells> combat;
    for (int id : {1, 2, 3, 4, 9, 5}) {
      combat.push_back(CombatRow(id, {{"maxClip", "12"}, {"damage", "40"}, {"fireRate", "100"}, {"radius", "4"},
                                      {"ammoPrice", "7"}, {"ammoPriceType", "1"}, {"price", "50"}, {"priceType", "2"}}));
    }
    ServeCombat(combat);
    ServeParts({PartRow(2, GunPartType::Ammo, 1, {{"damage", "5"}, {"cash", "100"}, {"delivery_time", "3600"},
                                                  {"skip_cost", "20"}}),
                PartRow(2, GunPartType::Ammo, 2, {{"damage", "5"}, {"gold", "5"}})});
    UseTable("configweaponskin", hm::test::MakeTable<ConfigWeaponSkin>({{{"picName", "Forge"}, {"index", "0"},
                                                                          {"numOfPart", "30"}}}));
    sys().InventoryUpdate(1, 0);
    sys().userData.equipedItems[0] = 1;
    sys().userData.gameMoney = 1000;
    sys().userData.payMoney = 1000;
    sys().walletServices = &wallet;
    gui = harness.Create("GuiManager")->AddComponent<GuiManager>();
    harness.Step();
    StartShop(sys());
    shop = ExistingShop();
  }
  ~ShopTest() override {
    StopShop(&sys());
    sys().walletServices = nullptr;
  }

  ControlInfoItemShop& Info() { return *shop->ctrInfoItemShop; }
  ControlItemUpgrade& Upgrade() { return *shop->ctrItemUpgrade; }
  // As a tap on the gun's cell: the info panel and the upgrade panel take it.
  void Select(int gunId) {
    const auto row = ConfigManager::instance().configItem()->GetConfigByID(gunId);
    Info().SetDataView(row, false, false);
    Upgrade().SetDataView(row);
  }
  // Answers the last question box: Yes or No.
  void Answer(bool yes) {
    ASSERT_FALSE(services.boxes.empty());
    auto box = services.boxes.back();
    if (yes && box.yes) box.yes();
    if (!yes && box.no) box.no();
  }
  bool Owns(int id) { return sys().userData.inventory.contains(id); }

  hm::test::SourceContent content;
  RecordingWallet wallet;
  GuiManager* gui = nullptr;
  ControlShop* shop = nullptr;
};

}  // namespace VIrizuzu::test
