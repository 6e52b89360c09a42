// Feature unlocks: the bit masks, the 32-bit cut of the tutorial's column, components that wait in
// the registry and open by a later opening or by their own per-frame check.
#include <cstdint>

#include "engine/core/SceneObject.h"
#include "game/map/UnlockManager.h"
#include "tests/game/profile/ProfileFixture.h"

namespace VIrizuzu::test {
namespace {

// Sets and reads the profile's unlock mask around calls to an unlock manager placed in the harness
// world. A locked feature waits as a component in the manager's registry, and it leaves that
// registry either when a later opening sweeps it or when its own check in a frame finds its bit
// set. The mask is shared by both paths, so tests that write it directly bypass the sweep and
// leave the opening to the component.
class UnlockTest : public ProfileFixture {
 protected:
  UnlockTest() { manager = harness.Create("Unlocks")->AddComponent<UnlockManager>(); }
  // Returns a reference into the profile, so a test can seed the mask or clear it as well as read
  // it.
  std::int64_t& bits() { return sys().userData.curDataUnlockObj; }

  UnlockManager* manager = nullptr;
};

TEST_F(UnlockTest, MasksAndTheCutOfTheTutorialColumn) {
  struct Case {
    const char* what;
    void (*open)(UnlockManager&);
    std::int64_t after;
  };
  // The column is cut to its low 32 bits and then widened as a signed number: 0x100000040 loses
  // bit 32 and leaves 0x40, which is 64, while 0x80000000 becomes INT32_MIN with the upper half
  // filled with ones. The two tutorial masks differ by 0x100 alone.
  const Case cases[] = {
      {"first story", [](UnlockManager& m) { m.UnlockFirstTutorial(); }, 0x1E7F},
      {"first and farm", [](UnlockManager& m) { m.UnlockFirstAndFarmTutorial(); }, 0x1F7F},
      {"all (no shotgun tab)", [](UnlockManager& m) { m.UnlockAll(); }, 0xFFF},
      {"column cut to 32 bits", [](UnlockManager& m) { m.CheckUnlockObj(0x100000040LL); }, 64},
      {"negative column sign-extended", [](UnlockManager& m) { m.CheckUnlockObj(0x80000000LL); },
       static_cast<std::int64_t>(INT32_MIN)},
      {"zero opens nothing", [](UnlockManager& m) { m.CheckUnlockObj(0); }, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    // Openings add to the mask, so without this reset a case would still carry the bits of the
    // cases before it.
    bits() = 0;
    c.open(*manager);
    EXPECT_EQ(bits(), c.after);
  }
  EXPECT_EQ(UnlockManager::_ALL & UnlockManager::BIGMAP_SHOTGUN_TAB, 0);
  EXPECT_EQ(UnlockManager::_UNLOCK_TUTORIAL_FRIST_STORY & (UnlockManager::RG_SPEC_OPS | UnlockManager::RG_FARM_MISSION), 0);
}

TEST_F(UnlockTest, BitsOnlyGrowAndMarkTheProfileForSaving) {
  bits() = 4096;
  // Cleared first, so that a true flag afterwards can come from the opening alone.
  sys().isGameResourceChanged = false;
  manager->ActiveUnlockObj(64);
  EXPECT_EQ(bits(), 4096 | 64);
  EXPECT_TRUE(sys().isGameResourceChanged);
  sys().isGameResourceChanged = false;
  manager->ActiveUnlockObj(64);  // nothing new
  EXPECT_FALSE(sys().isGameResourceChanged);
}

TEST_F(UnlockTest, AnIconHiddenWhileLockedOpensOnALaterOpening) {
  hm::SceneObject* icon = harness.Create("MainIcon");
  EXPECT_TRUE(manager->CreateUnlockObjComponent(icon, "RG_MAIN_MISSION", UnlockManager::RG_MAIN_MISSION));
  harness.Step();
  EXPECT_FALSE(icon->activeSelf());  // its own check hid it, and it checks no more
  ASSERT_EQ(manager->dictUnlockObjs.count("RG_MAIN_MISSION"), 1u);

  // Opening a different bit must leave the icon waiting, which shows that the sweep tests each
  // component's own bits.
  manager->ActiveUnlockObj(UnlockManager::RG_FARM_MISSION);
  EXPECT_FALSE(icon->activeSelf());
  manager->ActiveUnlockObj(UnlockManager::RG_MAIN_MISSION);
  EXPECT_TRUE(icon->activeSelf());
  EXPECT_TRUE(manager->dictUnlockObjs.empty());
  harness.Step();
  EXPECT_EQ(icon->GetComponent<UnlockObj>(), nullptr);  // the component left with the opening
}

TEST_F(UnlockTest, AnOpeningAlsoOpensComponentsWhoseBitsWereSetEarlier) {
  // A hidden button waiting for the top bar's bit: the story mask sets it but opens nothing.
  hm::SceneObject* holder = harness.Create("Holder");
  hm::SceneObject* button = harness.Create("TopBar");
  button->SetActive(false);
  auto* unlock = holder->AddComponent<UnlockObj>();
  unlock->curUnlockID = "BIGMAP_TOP_INFO";
  unlock->curUnlockIndex = UnlockManager::BIGMAP_TOP_INFO | UnlockManager::BIGMAP_WEAPON;
  unlock->lsObj.emplace_back(button);
  EXPECT_TRUE(unlock->Init());
  holder->SetActive(false);  // no per-frame check either

  manager->UnlockFirstTutorial();
  harness.Step();
  EXPECT_FALSE(button->activeSelf());
  // This opening names neither of the button's bits. The button still opens, so the sweep compares
  // waiting components with the whole mask and not just with the bit passed in.
  manager->ActiveUnlockObj(UnlockManager::RG_MAIN_MISSION);
  EXPECT_TRUE(button->activeSelf());
}

TEST_F(UnlockTest, AWaitingComponentOpensByItsOwnCheckOnceItsBitIsSet) {
  hm::SceneObject* holder = harness.Create("Holder");
  hm::SceneObject* shopButton = harness.Create("Weapon");
  auto* unlock = holder->AddComponent<UnlockObj>();
  unlock->curUnlockID = "BIGMAP_WEAPON";
  unlock->curUnlockIndex = UnlockManager::BIGMAP_WEAPON;
  unlock->lsObj.emplace_back(shopButton);
  harness.Step();  // starts, registers, hides
  EXPECT_FALSE(shopButton->activeSelf());

  bits() |= UnlockManager::BIGMAP_WEAPON;  // as a story mask does, without opening anyone
  harness.Step(2);
  EXPECT_TRUE(shopButton->activeSelf());
  EXPECT_TRUE(manager->dictUnlockObjs.empty());
}

TEST_F(UnlockTest, AnOpenFeatureNeverRegistersAndAnEmptyIdIsNotKept) {
  bits() = UnlockManager::RG_FARM_MISSION;
  hm::SceneObject* farm = harness.Create("FarmIcon");
  // Hidden beforehand, so that the active state below proves the call itself shows an already open
  // feature. Its false result means that nothing is left waiting.
  farm->SetActive(false);
  EXPECT_FALSE(manager->CreateUnlockObjComponent(farm, "RG_FARM_MISSION", UnlockManager::RG_FARM_MISSION));
  EXPECT_TRUE(farm->activeSelf());
  EXPECT_TRUE(manager->dictUnlockObjs.empty());

  // The result is true because the bit is still closed, yet the registry, which is keyed by id,
  // takes no entry for an empty one.
  EXPECT_TRUE(manager->CreateUnlockObjComponent(harness.Create("Nameless"), "", UnlockManager::RG_SPEC_OPS));
  EXPECT_TRUE(manager->dictUnlockObjs.empty());
}

}  // namespace
}  // namespace VIrizuzu::test
