#pragma once
// The small integer-state machine of bosses, kinds, shields and the battle's other users. Each
// state has one handler, called once with Enter, once per Update while current and once with
// Exit; handlers switch the machine themselves. States below zero mean "no state".
#include <cstdint>
#include <functional>
#include <map>
#include <memory>

#include "engine/core/Event.h"

namespace VIrizuzu {

class StateMachine {
 public:
  enum class Phase : int32_t { Enter = 0, Update = 1, Exit = 2 };
  using StateHandler = std::function<void(StateMachine&, Phase)>;

  // `owner` is only handed back to handlers (never dereferenced here).
  explicit StateMachine(void* owner);
  StateMachine(const StateMachine&) = delete;
  StateMachine& operator=(const StateMachine&) = delete;

  // A second registration of a state keeps the first unless allowOverride (logged as an error).
  void RegisterState(int32_t state, StateHandler handler, bool allowOverride);
  void SwitchState(int32_t state);
  void Update(float step);
  // Mirrors another machine's state: updates the current state when it is `wanted`, else enters it.
  void Follow(int32_t wanted, float step);
  void UpdatePhase(Phase phase);
  bool IsCurrentState(int32_t state) const { return state == cur_state_; }

  int32_t cur_state() const { return cur_state_; }
  int32_t prev_state() const { return prev_state_; }
  float deltaTime() const { return deltaTime_; }
  void* Owner() const { return owner_; }
  template <class T>
  T* OwnerAs() const { return static_cast<T*>(owner_); }

  hm::Event<StateMachine&> OnStateChanged;

 private:
  using HandlerPtr = std::shared_ptr<const StateHandler>;
  // Fetched at entry: a registration replaced while current only takes effect at the next entry.
  HandlerPtr active_state_;
  std::map<int32_t, HandlerPtr> states_;
  int32_t cur_state_ = -1;
  int32_t prev_state_ = -1;
  float deltaTime_ = 0.0f;
  void* const owner_;
};

}  // namespace VIrizuzu
