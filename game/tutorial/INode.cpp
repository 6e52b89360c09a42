#include "game/tutorial/INode.h"

#include <nlohmann/json.hpp>

#include "game/tutorial/TutorialManager.h"

namespace VIrizuzu {

void INode::Start() {
  if (TutorialManager* manager = TutorialManager::instance) manager->AddNode(*this);
}

void INode::OnDestroy() {
  if (TutorialManager* manager = TutorialManager::instance) manager->RemoveNode(*this);
}

void INode::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  storyId = props.value("storyId", storyId);
  controlId = props.value("controlId", controlId);
}

void INode::Active(const ConfigStoryLine& /*story*/) { isActive = true; }

void INode::End(bool isEndStory) {
  if (TutorialManager* manager = TutorialManager::instance) manager->EndStep(*this, isEndStory);
}

}  // namespace VIrizuzu
