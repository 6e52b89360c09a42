/*
 * Gives the AR guide her lines and opens the AR mission when she is tapped. Each time she is
 * enabled, the saved tap count picks the line: the early counts walk through fixed texts in order,
 * later ones mostly go straight to the mission and now and then show a random text. The map's AR
 * layer creates her once from a template and enables her a frame after the request.
 */
#include "game/tutorial/NPCTextController.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Template.h"
#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/Messages.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "game/framework/ServiceLayer.h"
#include "game/config/util/HUtilText.h"
#include "game/map/ControlMap2D.h"
#include "game/map/MapScreensLayer.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"

namespace VIrizuzu {

void NPCTextController::Start() {
  // A count that is already running is kept.
  if (countStep == 0) countStep = hm::Random::Engine().Range(STEP_MIN, STEP_MAX);
}

void NPCTextController::OnEnable() {
  const HSystem* sys = HSystem::Existing();
  const std::int32_t taps = sys ? sys->userData.countClickAR : 0;
  // With 0 taps she says textIDs[0], and after one tap textIDs[1]. A negative count skips this
  // branch, so it is never cast to an index.
  if (taps >= 0 && taps < BEGIN_RANDOM_TEXTID) return Say(textIDs[static_cast<std::size_t>(taps)]);
  if (countStep > 0) {
    --countStep;
    // A silent turn acts as a tap: she hides, the tap count rises and the mission opens. With
    // countStep at 2, two showings pass like this and the third speaks and draws a new count.
    NPC_OnClick();
    return;
  }
  countStep = hm::Random::Engine().Range(STEP_MIN, STEP_MAX);
  Say(textIDs[static_cast<std::size_t>(hm::Random::Engine().Range(BEGIN_RANDOM_TEXTID, static_cast<int>(textIDs.size())))]);
}

void NPCTextController::Say(std::int32_t textId) {
  if (hm::UILabel* label = uiLabel.Get()) label->SetText(HUtil::GetString(textId));
}

void NPCTextController::NPC_OnClick() {
  sceneObject()->SetActive(false);
  if (HSystem* sys = HSystem::Existing()) ++sys->userData.countClickAR;
  if (ControlMap2D* map = ControlMap2D::Existing()) map->OpenARMission();
}

void NPCTextController::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "uiLabel", ctx, uiLabel);
}

namespace {

// The AR guide lives under the screens' root once made; the portal brings her up a frame later.
class ARGuide final : public MapScreensLayer {
 public:
  void ShowARGuide() override {
    GuiManager* gui = GuiManager::instance();
    // Without a GuiManager there is nothing to run the routine on, so the request goes to the
    // layer below.
    if (!gui) return Prev().ShowARGuide();
    gui->StartRoutine(ShowNextFrame());
  }

 private:
  static hm::Routine ShowNextFrame() {
    co_await hm::NextFrame{};
    if (hm::SceneObject* guide = Guide()) guide->SetActive(true);
  }

  static hm::SceneObject* Guide() {
    static hm::Ref<hm::SceneObject> made;
    // Reused while the reference still resolves; otherwise a new guide is made.
    if (hm::SceneObject* live = made.Get()) return live;
    GuiManager* gui = GuiManager::instance();
    const auto source = hm::Template::Load(NPCTextController::kTemplate);
    hm::World* world = hm::World::Current();
    if (!gui || !source || !world) {
      hm::LogError(std::string("AR guide: template missing: ") + NPCTextController::kTemplate);
      return nullptr;
    }
    // Made hidden, so that her first showing is the one that speaks.
    hm::SceneObject* guide = source->Instantiate(*world, gui->screenParent());
    guide->SetActive(false);
    made = guide;
    return guide;
  }
};

ARGuide& Layer() {
  static ARGuide layer;
  return layer;
}

}  // namespace

void InstallARGuide() {
  hm::ComponentRegistry::Register<NPCTextController>("NPCTextController");
  hm::Messages<NPCTextController>::On("NPC_OnClick", &NPCTextController::NPC_OnClick);
  LayerOn<MapScreens>(Layer());
}

}  // namespace VIrizuzu
