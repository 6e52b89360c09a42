// The player's language on the title screen: the chooser, the language display, the forced switches
// and the detected country.
#include <array>
#include <string>
#include <string_view>

#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/device/SystemInfo.h"
#include "engine/prefs/Prefs.h"
#include "engine/tween/PropertyTween.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "engine/ui/Widget.h"
#include "game/framework/util/CountryUseLang.h"
#include "game/config/util/HUtilText.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"

namespace VIrizuzu {

namespace {

// Returns a view, so code that keeps the text copies it into a std::string first, as ChangeLang
// does for userData.countryCode.
std::string_view LangName(std::int32_t lang) { return CountryUseLangName(lang); }

// A chosen language button's texts and flag sit above the others.
void SetChildDepth(hm::SceneObject& button, int depth) {
  // Either child may be absent or have no Widget; it is then skipped and the other still gets the
  // depth.
  for (std::string_view child : {"Label", "Flag"}) {
    hm::Transform* t = button.transform()->Find(child);
    if (!t) continue;
    if (auto* widget = t->sceneObject()->GetComponent<hm::Widget>()) widget->SetDepth(depth);
  }
}

// Re-reads every keyed label under `root`, inactive ones included.
void RelocalizeUnder(hm::SceneObject& root) {
  for (hm::UILabel* label : root.GetComponentsInChildren<hm::UILabel>(true)) label->Localize();
}

}  // namespace

// Indexed by language number, with slot 0 for no language: number 13 shows "Portugal_Brazil". A
// new language needs its entry at its own number, or RefreshSuperMenuLang leaves the flag as it
// was.
const std::array<std::string, 16> HSystem::langspritename = {
    "None", "American", "Germany", "France", "Italy", "Spain", "Russia", "KoreaRepublic",
    "Japan", "Thailand", "Vietnam", "China", "Taiwan", "Portugal_Brazil", "Turkey", "Indonesia"};

// Finds the button by comparing objects: slot 0 of arrLangOB accepts, and slot i picks language i.
// Clicking slot 5 sets language 5, moves the marker there and raises that button to depth 6 while
// the other languages drop to 2. A null obj skips the loop and only refreshes the menu texts.
void HSystem::LangClick(hm::SceneObject* obj) {
  for (std::size_t i = 0; obj && i < arrLangOB.size(); ++i) {
    hm::SceneObject* button = arrLangOB[i].Get();
    if (!button) continue;
    // Accepting closes the chooser and writes the language to the prefs; the picks before it
    // change only the state in memory. The menu already shows the last pick, so this path returns
    // without a refresh.
    if (button == obj && i == 0) {
      if (goLangChoose) goLangChoose->SetActive(false);
      if (goGameLogo) goGameLogo->SetActive(true);
      hm::PrefsStore& prefs = hm::Prefs::Current();
      prefs.SetString("Language", HUtil::GetNameCountryByCode(LangName(langUseByCountry())));
      prefs.SetInt("langUse2", langUseByCountry());
      IsOnLanguageChooseState = false;
      return;
    }
    if (i == 0) continue;
    if (button == obj) {
      SetLangUseByCountry(static_cast<std::int32_t>(i));
      userData.countryCode = std::string(LangName(static_cast<std::int32_t>(i)));
      const hm::Vector3 at = button->transform()->position();
      MoveOverSelect(at.x, at.y, at.z);
      SetChildDepth(*button, 6);
    } else {
      SetChildDepth(*button, 2);
    }
  }
  // Read after the loop, so a pick made in it is what the menu shows.
  const std::int32_t lang = langUseByCountry();
  RefreshSuperMenuLang(HUtil::GetNameCountryByCode(LangName(lang)), lang);
}

void HSystem::ChooseLangClick() {
  if (goLangChoose) goLangChoose->SetActive(true);
  if (goGameLogo) goGameLogo->SetActive(false);
  // A negative number becomes a huge size_t, so the one comparison below rejects both ends of the
  // range.
  const auto lang = static_cast<std::size_t>(langUseByCountry());
  // Replays a click on the current language's button, so the marker and depths match it when the
  // chooser appears.
  LangClick(lang < arrLangOB.size() ? arrLangOB[lang].Get() : nullptr);
  IsOnLanguageChooseState = true;
}

void HSystem::MoveOverSelect(float x, float y, float z) {
  if (!goOver) return;
  if (!tweenerMoveOver) tweenerMoveOver = goOver->AddComponent<hm::PositionTween>();
  hm::PositionTween& tween = *tweenerMoveOver;
  // Finishes a move still under way, so the next one starts from the earlier target and not from a
  // point between.
  if (tween.enabled()) tween.Sample(1);
  tween.worldSpace = true;
  tween.from = goOver->transform()->position();
  tween.to = hm::Vector3{x, y, z};
  tween.duration = 0.1f;
  tween.ease = hm::Ease::Linear;
  tween.style = hm::TweenStyle::Once;
  tween.ResetToBeginning();
  tween.PlayForward();
}

void HSystem::RefreshSuperMenuLang(const std::string& nameCountry, std::int32_t indexlang) {
  if (!goSuperMenu) return;
  // Texts looked up by their English wording translate only while this is set; a player already
  // in the game keeps it.
  const bool wasClickPlay = isClickPlay;
  isClickPlay = true;
  RelocalizeUnder(*goSuperMenu);
  if (lbAcceptBtn) lbAcceptBtn->Localize();
  isClickPlay = wasClickPlay;
  if (lbLang) lbLang->SetText(nameCountry);
  // A number outside 0 to 15 keeps the previous flag, though the name above has already changed.
  if (langFlag && indexlang >= 0 && indexlang < static_cast<std::int32_t>(langspritename.size())) {
    langFlag->SetSpriteName(langspritename[indexlang]);
  }
}

void HSystem::ForceSetLang(std::int32_t lang) {
  isGameResourceChanged = true;
  ChangeLang(lang);
  RefreshSuperMenuLang(HUtil::GetNameCountryByCode(LangName(lang)), lang);
}

// Sets the number and the country code together. A code that is not empty also stops ResetLang
// from replacing this choice with the detected country.
void HSystem::ChangeLang(std::int32_t lang) {
  SetLangUseByCountry(lang);
  userData.countryCode = std::string(LangName(lang));
}

void HSystem::ResetLang(std::int64_t /*timeGet*/) {
  const bool chooserOpen = goLangChoose && goLangChoose->activeInHierarchy();
  // The detected country applies only while no code is set, so a player's own choice wins and a
  // successful detection is applied once.
  if (!isLoadedCountry || !isAutoCountry || chooserOpen || !userData.countryCode.empty()) return;
  userData.countryCode = countryAutoDetect;
  if (countryAutoDetect.empty()) return;
  const Country_Use_Lang lang = HUtil::GetLangCountryByCode(countryAutoDetect);
  SetLangUseByCountry(static_cast<std::int32_t>(lang));
  RefreshSuperMenuLang(HUtil::GetNameCountryByCode(countryAutoDetect), static_cast<std::int32_t>(lang));
}

void HSystem::RefreshAllLabelInGuiManager() {
  if (!GuiManager::IsInstanceValid()) return;
  RelocalizeUnder(*GuiManager::instance()->sceneObject());
}

// The inverse of LangName, giving 0 when the code matches no language. The search relies on
// CountryUseLangName answering "None" past the last language; that is what ends the loop.
std::int32_t HSystem::GetCurrentLangFromUserInfo() const {
  for (std::int32_t i = 1; CountryUseLangName(i) != "None"; ++i) {
    if (userData.countryCode == CountryUseLangName(i)) return i;
  }
  return 0;
}

// Gives the row for the permission texts. English has no entry because it is the fallback for
// every name not listed, and plain "Chinese" counts as simplified.
std::int32_t HSystem::getCrtSystemLanguage() {
  using P = PermissionLanguage;
  static const std::array<std::pair<std::string_view, P>, 15> kDevice = {{
      {"French", P::French}, {"German", P::German}, {"Indonesian", P::Indonesia}, {"Italian", P::Italian},
      {"Japanese", P::Japan}, {"Korean", P::Korean}, {"Portuguese", P::Brazil}, {"Russian", P::Russian},
      {"Spanish", P::Spanish}, {"Thai", P::Thai}, {"Turkish", P::Turkish}, {"Vietnamese", P::Vietnam},
      {"ChineseSimplified", P::SChinese}, {"Chinese", P::SChinese}, {"ChineseTraditional", P::TChinese},
  }};
  const std::string& device = hm::SystemInfo::Current().language;
  for (const auto& [name, index] : kDevice) {
    if (device == name) return static_cast<std::int32_t>(index);
  }
  return static_cast<std::int32_t>(P::English);
}

}  // namespace VIrizuzu
