#pragma once
// A tutorial node: the component that carries out the story step whose control id it holds. It
// registers itself with the story runner when it starts and hands control back through End.
#include <cstdint>
#include <string>

#include "engine/core/Component.h"

namespace VIrizuzu {

class ConfigStoryLine;

class INode : public hm::Component {
 public:
  std::int32_t storyId = 0;
  std::string controlId;
  bool isActive = false;

  void Start() override;
  void OnDestroy() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

  // The runner activates the node's step; `story` is its story's table.
  virtual void Active(const ConfigStoryLine& story);
  // Ends this step, or the whole story.
  void End(bool isEndStory = false);
};

// A node that waits for the player to touch its object.
class INodeUIInteractive : public INode {
 public:
  bool isActiveDarkNode = false;
  bool isEnableBoxCol = false;
  bool isSendMessage = false;
  std::string message;
};

}  // namespace VIrizuzu
