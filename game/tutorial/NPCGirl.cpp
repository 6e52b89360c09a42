/*
 * Runs the guide's panel during the tutorial: it fits the layout, decides which developer buttons
 * show, passes taps on and carries out a full skip. A tap goes first to the scripted tutorial
 * manager and then to the active story node, if that node talks through this panel. Each button
 * refresh sets both buttons anew from the current story, the cheat flag and whether the bot has
 * taken over.
 */
#include "game/tutorial/NPCGirl.h"

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Label.h"
#include "game/framework/DataPlayerDefault.h"
#include "game/shell/HSystem.h"
#include "game/shell/screens/GuiManager.h"
#include "game/shell/screens/ManualScale.h"
#include "game/tutorial/HTutorialManager.h"
#include "game/tutorial/INode.h"
#include "game/tutorial/TutorialManager.h"
#include "game/tutorial/TweenTextMatrix.h"

namespace VIrizuzu {
namespace {

// A skipped tutorial hands over the guns its battles would have given, the first one equipped.
constexpr std::int32_t kFirstGun = 1;
constexpr std::int32_t kSkipGuns[] = {1, 9};

}  // namespace

// Does nothing unless the manual scale is on. The positions are absolute, so a second run gives
// the same result; the picture keeps its own y and z, the message box only its z.
void NPCGirl::AutoScale43() {
  const GuiManager* gui = GuiManager::IsInstanceValid() ? GuiManager::instance() : nullptr;
  const ManualScale* layout = gui ? gui->manualScale.Get() : nullptr;
  if (!layout || !layout->isScale) return;
  if (npcBG) {
    hm::Transform* t = npcBG->transform();
    t->SetLocalScale({1.7f, 1.7f, 1});
    hm::Vector3 p = t->localPosition();
    p.x = -394;
    t->SetLocalPosition(p);
  }
  if (mesgBox) {
    mesgBox->SetLocalScale({0.8f, 0.8f, 1});
    const float z = mesgBox->localPosition().z;
    mesgBox->SetLocalPosition({-20, -40, z});
  }
}

// Without an HSystem both buttons are hidden.
void NPCGirl::CheckShowBtnSkip() {
  const HSystem* sys = HSystem::Existing();
  const bool show = TutorialManager::IsTutorialPlay(TutorialManager::FIRSTSTORY, TutorialManager::NPCTALK_SKIP_TUTORIAL) &&
                    sys && sys->isUseCheat;
  if (btnSkip) btnSkip->SetActive(show);
  if (btnAutoPlay) btnAutoPlay->SetActive(sys && sys->isUseCheat && !autoPlayHanded);
}

// Only ever hides the button; CheckShowBtnSkip is what brings it back. A missing content object
// counts as closed.
void NPCGirl::Update() {
  if (btnAutoPlay && btnAutoPlay->activeSelf() && !(content && content->activeSelf())) btnAutoPlay->SetActive(false);
}

void NPCGirl::NPCClick() {
  if (GuiManager::IsInstanceValid()) GuiManager::instance()->dTutorialManager()->NPCClick();
  // The node is looked up after the scripted manager has had the tap, so this sees whichever node
  // is active by then.
  const TutorialManager* manager = TutorialManager::instance;
  auto* talk = manager ? dynamic_cast<INodeNPCTalk*>(manager->GetCurNodeActive()) : nullptr;
  if (talk && talk->npcGirl.Get() == this) talk->OnClickNPC();
}

void NPCGirl::AutoPlay() {
  autoPlayHanded = true;
  if (GuiManager::IsInstanceValid()) GuiManager::instance()->dTutorialManager()->AutoPlay();
}

void NPCGirl::SkipTutorial() {
  TutorialManager::isSkipTutorial = true;
  // A skip from inside a zoom on the victim gives the battle back as it was.
  ShowBattleControls(true);
  TutorialManager::isLockAllControlGamePlay = false;
  ResetBattleFieldOfView();
  if (content) content->SetActive(false);
  if (TutorialManager* manager = TutorialManager::instance) {
    // Passing true ends the whole story, not just the current step.
    if (INode* node = manager->GetCurNodeActive()) node->End(true);
  }
  if (HSystem* sys = HSystem::Existing()) {
    sys->EquipedItems(DataPlayerDefault::Default_SlotEqui1, kFirstGun);
    for (const std::int32_t gun : kSkipGuns) sys->UnlockGunByEvent(gun, 0);
  }
  TutorialManager::SkipTutorial();
}

void NPCGirl::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "lbText", ctx, lbText);
  hm::ReadRef(props, "tweenTextMatrix", ctx, tweenTextMatrix);
  hm::ReadRef(props, "content", ctx, content);
  hm::ReadRef(props, "npcBG", ctx, npcBG);
  hm::ReadRef(props, "mesgBox", ctx, mesgBox);
  hm::ReadRef(props, "btnSkip", ctx, btnSkip);
  hm::ReadRef(props, "btnAutoPlay", ctx, btnAutoPlay);
}

}  // namespace VIrizuzu
