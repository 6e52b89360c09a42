#include "game/zombies/StateMachine.h"

#include <string>
#include <utility>

#include "engine/core/Log.h"

namespace VIrizuzu {

StateMachine::StateMachine(void* owner) : owner_(owner) {}

void StateMachine::RegisterState(int32_t state, StateHandler handler, bool allowOverride) {
  auto fresh = std::make_shared<const StateHandler>(std::move(handler));
  auto [it, inserted] = states_.try_emplace(state, fresh);
  if (inserted) return;
  if (allowOverride) {
    it->second = std::move(fresh);
    return;
  }
  // On the platform log on purpose: the diagnostic facade is silent.
  hm::LogError("State " + std::to_string(state) + " was registed!!!!");
}

void StateMachine::SwitchState(int32_t state) {
  if (state == cur_state_) return;
  // Local copies keep a handler alive while it runs, whatever it re-registers or switches.
  if (const HandlerPtr leaving = active_state_) (*leaving)(*this, Phase::Exit);
  active_state_ = nullptr;
  prev_state_ = cur_state_;  // read after the exit handler ran
  cur_state_ = state;
  if (state >= 0) {
    const auto it = states_.find(state);
    if (it != states_.end() && *it->second) {
      active_state_ = it->second;
      const HandlerPtr entering = active_state_;
      (*entering)(*this, Phase::Enter);
    }
  }
  OnStateChanged.Invoke(*this);
}

void StateMachine::Update(float step) {
  deltaTime_ = step;
  UpdatePhase(Phase::Update);
}

void StateMachine::Follow(int32_t wanted, float step) {
  if (IsCurrentState(wanted)) {
    Update(step);
  } else {
    SwitchState(wanted);
  }
}

void StateMachine::UpdatePhase(Phase phase) {
  if (const HandlerPtr current = active_state_) (*current)(*this, phase);
}

}  // namespace VIrizuzu
