#pragma once
// Small types that live beside the animation manager: the name tables of an animator's state
// and transition hashes, an empty marker component, and a component that bobs its object.
#include <cstdint>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/math/Vector.h"

namespace VIrizuzu {

// What an animator reports of a state: its hash and how far it has played.
struct AnimatorStateSnapshot {
  int32_t fullPathHash = 0;
  float normalizedTime = 0.0f;
};

class AnimatorEventLayer {
 public:
  std::vector<int32_t> _stateKeys;
  std::vector<std::string> _stateNames;
  std::vector<int32_t> _transitionKeys;
  std::vector<std::string> _transitionNames;
  AnimatorStateSnapshot previousState;
  AnimatorStateSnapshot currentState;
  bool isListening = true;

  // The arrays become the two maps (the first name of a repeated hash wins) and are dropped.
  void MakeDictionaries();
  // Throws std::out_of_range for an unknown hash.
  const std::string& GetStateName(int32_t nameHash) const { return stateNames.at(nameHash); }
  const std::string& GetTransitionName(int32_t nameHash) const { return transitionNames.at(nameHash); }

  std::unordered_map<int32_t, std::string> stateNames;
  std::unordered_map<int32_t, std::string> transitionNames;
};

class AnimatorEvents : public hm::Component {};

// Template properties: {"type": "YAnimator", "speed": 2, "yOffset": 0.1}.
class YAnimator : public hm::Component {
 public:
  float speed = 1.0f;
  float yOffset = 0.0f;
  float passedTime = 0.0f;
  hm::Vector3 normalPosition;

  void Start() override;
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

// Registers the components above by name for templates.
void RegisterZombieAnimationComponents();

}  // namespace VIrizuzu
