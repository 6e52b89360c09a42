/*
 * Fills two shell components from their JSON properties and registers the shell's component types
 * by name. Each ReadProperties lets the base class read first, then takes plain values straight
 * from the JSON and object references through the property context. RegisterShellComponents ties
 * the types to their name strings and calls on the start screen and the language button to
 * register themselves.
 */
#include "game/shell/ShellComponents.h"

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/ui/Label.h"
#include "engine/ui/Sprite.h"
#include "game/battle/hud/SoundManager.h"
#include "game/shell/FastLogin.h"
#include "game/shell/HSystem.h"
#include "game/shell/language/LanguageButton.h"
#include "game/shell/loading/LoadingManager.h"
#include "game/shell/loading/LoadingScreen.h"
#include "game/shell/loading/SceneManager.h"
#include "game/shell/loading/TransitionManager.h"
#include "game/shell/start/StartComponents.h"

namespace VIrizuzu {

void FastLogin::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  // The scene is stored as a number; without the key the current value goes back in unchanged.
  sceneID = static_cast<SceneID>(props.value("sceneID", static_cast<int>(sceneID)));
}

void HSystem::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "sceneManager", ctx, sceneManager);
  hm::ReadRef(props, "goSuperMenu", ctx, goSuperMenu);
  hm::ReadRef(props, "goLangChoose", ctx, goLangChoose);
  hm::ReadRef(props, "goOver", ctx, goOver);
  hm::ReadRef(props, "goGameLogo", ctx, goGameLogo);
  hm::ReadRef(props, "lbLang", ctx, lbLang);
  hm::ReadRef(props, "langFlag", ctx, langFlag);
  hm::ReadRef(props, "lbAcceptBtn", ctx, lbAcceptBtn);
  if (const auto it = props.find("arrLangOB"); it != props.end() && it->is_array()) {
    // Gives the list its full size before any slot is passed to ResolveRef, since growing it later
    // could move slots already handed out. An entry that yields no path leaves its slot empty, so
    // the others keep their index.
    arrLangOB.assign(it->size(), {});
    for (std::size_t i = 0; i < it->size(); ++i) {
      if (auto path = hm::RefPathOf((*it)[i], ctx, "arrLangOB")) ctx.ResolveRef(std::move(*path), arrLangOB[i]);
    }
  }
  hm::ReadRef(props, "btnLoad", ctx, btnLoad);
  hm::ReadRef(props, "btnSave", ctx, btnSave);
  hm::ReadRef(props, "paymentObj", ctx, paymentObj);
  hm::ReadRef(props, "loadingCDNController", ctx, loadingCDNController);
  // Both switches keep the value they already have when the key is absent.
  isLoadData = props.value("isLoadData", isLoadData);
  runStartUp = props.value("runStartUp", runStartUp);
}

// The strings are separate from the C++ names, so renaming a class doesn't change the name it is
// registered under.
void RegisterShellComponents() {
  using hm::ComponentRegistry;
  ComponentRegistry::Register<HSystem>("HSystem");
  ComponentRegistry::Register<FastLogin>("FastLogin");
  ComponentRegistry::Register<TransitionManager>("TransitionManager");
  ComponentRegistry::Register<LoadingManager>("LoadingManager");
  ComponentRegistry::Register<UILoadingController>("UILoadingController");
  ComponentRegistry::Register<LoadingTipCotroller>("LoadingTipCotroller");
  ComponentRegistry::Register<HMiniLoading>("HMiniLoading");
  ComponentRegistry::Register<SceneManager>("SceneManager");
  ComponentRegistry::Register<TouchToPlayPrompt>("TouchToPlayPrompt");
  TouchToPlayPrompt::RegisterMessages();
  LanguageButton::Register();
  RegisterStartComponents();
  ComponentRegistry::Register<SoundManager>("SoundManager");
}

}  // namespace VIrizuzu
