#pragma once
// The phase machines of the bosses: one handler per ZombieState, a member function of the boss.
#include <cstdint>
#include <initializer_list>
#include <memory>
#include <utility>

#include "game/zombies/StateMachine.h"
#include "game/zombies/ZombieStateTypes.h"

namespace VIrizuzu::BossMachine {

constexpr int32_t Key(ZombieState state) { return static_cast<int32_t>(state); }

template <class T>
using Handler = void (T::*)(StateMachine::Phase);

// Registers each state's handler on `self`; a null handler makes a state that does nothing.
template <class T>
void Register(StateMachine& sm, T* self, std::initializer_list<std::pair<ZombieState, Handler<T>>> states) {
  for (const auto& [state, fn] : states) {
    StateMachine::StateHandler handler = [](StateMachine&, StateMachine::Phase) {};
    if (fn) handler = [self, fn](StateMachine&, StateMachine::Phase phase) { (self->*fn)(phase); };
    sm.RegisterState(Key(state), std::move(handler), false);
  }
}

// A new machine owned by `self` with those states.
template <class T>
std::unique_ptr<StateMachine> Make(T* self, std::initializer_list<std::pair<ZombieState, Handler<T>>> states) {
  auto sm = std::make_unique<StateMachine>(self);
  Register(*sm, self, states);
  return sm;
}

}  // namespace VIrizuzu::BossMachine
