// The title screen's language chooser, the forced switches and the detected country.
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/device/SystemInfo.h"
#include "engine/ui/Label.h"
#include "engine/ui/Localization.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "game/config/registry/ConfigManager.h"
#include "tests/game/shell/ShellFixture.h"

namespace VIrizuzu::test {
namespace {

constexpr int kTitleKey = 77;

// Builds a small title screen by hand: a menu with one keyed label, the language label and flag, a
// logo, and a chooser with 16 buttons. The keyed label's text records the state in which it was
// last read, so the tests can tell whether and when a relabel took place.
class LanguageTest : public ShellFixture {
 protected:
  LanguageTest() {
    // The text a keyed label reads: its language, and whether English-worded texts translate now.
    hm::Localization::SetProvider([](int id) -> std::optional<std::string> {
      // Only the title's key has a text. The answer joins the language index and the click flag,
      // so "6 translated" means the label was read under language 6 while IsClickPlay() was true.
      if (id != kTitleKey) return std::nullopt;
      const ConfigManager& registry = ConfigManager::instance();
      return std::to_string(registry.LangUseByCountry()) + (registry.IsClickPlay() ? " translated" : " english");
    });
    HSystem& s = sys();
    s.had_init_system = true;
    s.goSuperMenu = harness.Create("SuperMenu");
    title = harness.Create("Play", s.goSuperMenu->transform())->AddComponent<hm::UILabel>();
    title->SetTextKey(kTitleKey);
    s.lbLang = harness.Create("Lang", s.goSuperMenu->transform())->AddComponent<hm::UILabel>();
    s.langFlag = harness.Create("Flag", s.goSuperMenu->transform())->AddComponent<hm::UISprite>();
    s.goGameLogo = harness.Create("GameLogo");
    s.goLangChoose = harness.Create("LangChoose");
    s.goLangChoose->SetActive(false);
    s.goOver = harness.Create("Over", s.goLangChoose->transform());
    // A button's index is the language it selects, except that button 0 accepts the choice and so
    // gets no label or flag. Buttons stand 10 units apart, which lets a test tell from x alone
    // where the marker went.
    for (int i = 0; i < 16; ++i) {
      hm::SceneObject* button = harness.Create("Lang" + std::to_string(i), s.goLangChoose->transform());
      button->transform()->SetPosition({static_cast<float>(i) * 10, 5, 0});
      if (i > 0) {
        harness.Create("Label", button->transform())->AddComponent<hm::UILabel>();
        harness.Create("Flag", button->transform())->AddComponent<hm::UISprite>();
      }
      s.arrLangOB.emplace_back(button);
    }
  }
  // The text provider and the device information are global, so both are put back, or the next
  // test would inherit them.
  ~LanguageTest() override {
    hm::Localization::SetProvider(nullptr);
    hm::SystemInfo::Reset();
  }
  // Takes indexes 1 to 15 only: button 0 has no "Label" or "Flag" child, and the result of Find is
  // used without a check.
  int DepthOf(int button, const char* child) {
    return sys().arrLangOB[button]->transform()->Find(child)->sceneObject()->GetComponent<hm::Widget>()->depth();
  }
  hm::Ref<hm::UILabel> title;
};

TEST_F(LanguageTest, ChoosingALanguageRelabelsTheTitleAndAcceptSavesIt) {
  HSystem& s = sys();
  s.ChooseLangClick();
  EXPECT_TRUE(s.goLangChoose->activeSelf());
  EXPECT_FALSE(s.goGameLogo->activeSelf());
  EXPECT_TRUE(s.IsOnLanguageChooseState);
  // Opening the chooser already relabels the title, still under language 1.
  EXPECT_EQ(title->text(), "1 translated");

  s.LangClick(s.arrLangOB[6].Get());  // Russian
  EXPECT_EQ(s.userData.langUse, 6);
  EXPECT_EQ(s.userData.countryCode, "RU");
  EXPECT_EQ(title->text(), "6 translated");
  EXPECT_FALSE(s.isClickPlay);  // set only while relabelling
  EXPECT_EQ(s.lbLang->text(), "Russian");
  EXPECT_EQ(s.langFlag->spriteName(), "Russia");
  EXPECT_EQ(DepthOf(6, "Label"), 6);
  EXPECT_EQ(DepthOf(6, "Flag"), 6);
  EXPECT_EQ(DepthOf(2, "Flag"), 2);
  harness.Step(10);
  // Button 6 stands at x = 6 * 10 = 60, and the ten frames above give the marker time to reach it.
  EXPECT_FLOAT_EQ(s.goOver->transform()->position().x, 60);
  EXPECT_EQ(prefs.GetInt("langUse2", -1), -1);  // nothing stored before accepting

  // Button 0 closes the chooser and writes the preferences; until then the choice lives only in
  // userData.
  s.LangClick(s.arrLangOB[0].Get());
  EXPECT_FALSE(s.goLangChoose->activeSelf());
  EXPECT_TRUE(s.goGameLogo->activeSelf());
  EXPECT_FALSE(s.IsOnLanguageChooseState);
  EXPECT_EQ(prefs.GetString("Language"), "Russian");
  EXPECT_EQ(prefs.GetInt("langUse2"), 6);
}

// Accepting at once must save the language in use and not the accept button's own index, 0.
// Starting from 3 keeps the two apart.
TEST_F(LanguageTest, AcceptingWithoutChoosingStoresTheCurrentLanguage) {
  HSystem& s = sys();
  s.userData.langUse = 3;
  s.ChooseLangClick();
  s.LangClick(s.arrLangOB[0].Get());
  EXPECT_EQ(s.userData.langUse, 3);
  EXPECT_EQ(prefs.GetInt("langUse2"), 3);
  EXPECT_EQ(prefs.GetString("Language"), "French");
}

TEST_F(LanguageTest, ForcedSwitchesSetTheCodeAndOnlyForceSetLangRelabels) {
  HSystem& s = sys();
  s.ChangeLang(8);
  EXPECT_EQ(s.userData.countryCode, "JP");
  EXPECT_EQ(title->text(), "1 english");  // keyed labels read on enable, before the switch
  EXPECT_FALSE(s.isGameResourceChanged);
  s.ForceSetLang(13);
  EXPECT_TRUE(s.isGameResourceChanged);
  EXPECT_EQ(s.userData.countryCode, "BRA_POR");
  EXPECT_EQ(title->text(), "13 translated");
  EXPECT_EQ(s.lbLang->text(), "Portuguese");
  // The index is worked out from the country code, so this confirms that "BRA_POR" leads back to
  // 13.
  EXPECT_EQ(s.GetCurrentLangFromUserInfo(), 13);
  s.isClickPlay = true;  // in the game: a relabel leaves the game's texts translated
  s.ForceSetLang(2);
  // The relabel restores the flag's earlier value instead of simply clearing it; the chooser test
  // covers the case where it was false.
  EXPECT_TRUE(s.isClickPlay);
}

TEST_F(LanguageTest, TheDetectedCountryAppliesOnlyToAPlayerWhoNeverChose) {
  struct Case {
    const char* name;
    bool loaded, answered, chooserOpen;
    const char* code;
    const char* detected;
    const char* wantCode;
    int wantLang;
  };
  // Detection applies only when the profile is loaded, an answer has arrived, the chooser is
  // closed and no code is stored. The last four rows each break one of these conditions. Language
  // 4 is the starting value because it differs from both possible results, 2 for "DE" and 1 for an
  // unknown country.
  const Case cases[] = {
      {"applies", true, true, false, "", "DE", "DE", 2},
      {"unknown country is English", true, true, false, "", "XX", "XX", 1},
      {"empty answer keeps the language", true, true, false, "", "", "", 4},
      {"profile not loaded", false, true, false, "", "DE", "", 4},
      {"no answer yet", true, false, false, "", "DE", "", 4},
      {"chooser open", true, true, true, "", "DE", "", 4},
      {"chosen earlier", true, true, false, "IT", "DE", "IT", 4},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    HSystem& s = sys();
    // Every input is set again on each pass, since ResetLang may have changed the code and
    // language in the pass before.
    s.userData.langUse = 4;
    s.userData.countryCode = c.code;
    s.isLoadedCountry = c.loaded;
    s.isAutoCountry = c.answered;
    s.countryAutoDetect = c.detected;
    s.goLangChoose->SetActive(c.chooserOpen);
    s.ResetLang(0);
    EXPECT_EQ(s.userData.countryCode, c.wantCode);
    EXPECT_EQ(s.userData.langUse, c.wantLang);
  }
}

TEST_F(LanguageTest, ProfileCodeAndDeviceLanguageMapToTheirIndexes) {
  HSystem& s = sys();
  // An empty or unknown code gives 0 here, whereas the detection above turns the unknown "XX" into
  // language 1.
  for (const auto& [code, want] : {std::pair{"RU", 6}, {"", 0}, {"CNT", 12}, {"XX", 0}}) {
    s.userData.countryCode = code;
    EXPECT_EQ(s.GetCurrentLangFromUserInfo(), want) << code;
  }
  using P = HSystem::PermissionLanguage;
  // "Dutch" is the device language without an entry of its own and falls back to English. Plain
  // "Chinese" counts as simplified.
  for (const auto& [device, want] : {std::pair{"Portuguese", P::Brazil}, {"ChineseTraditional", P::TChinese},
                                     {"Chinese", P::SChinese}, {"Dutch", P::English}, {"Turkish", P::Turkish}}) {
    hm::SystemInfo::Install({.language = device});
    EXPECT_EQ(HSystem::getCrtSystemLanguage(), static_cast<int>(want)) << device;
  }
  // The tables are indexed by the enum's value, so reordering either the enum or a table would
  // show the wrong language.
  EXPECT_EQ(HSystem::permissionTitleDescriptions[static_cast<int>(P::Korean)], "생존자들에게 고함,");
  // rfind with position 0 can match only at the very start, so this tests the beginning of the
  // text.
  EXPECT_EQ(HSystem::permissionDescriptions[0].rfind("Pale Horde needs \"Write External Storage\"", 0), 0u);
}

}  // namespace
}  // namespace VIrizuzu::test
