#include "game/zombies/ZombieRoll.h"

#include <algorithm>

namespace VIrizuzu {
namespace {

std::vector<ZombieBase*>& Roll() {
  static std::vector<ZombieBase*> roll;
  return roll;
}

}  // namespace

void EnrollZombie(ZombieBase* zombie) { Roll().push_back(zombie); }

void DropZombie(ZombieBase* zombie) {
  auto& roll = Roll();
  // Newest first: a battle's zombies mostly go in the order they came.
  if (const auto it = std::find(roll.rbegin(), roll.rend(), zombie); it != roll.rend()) roll.erase(std::next(it).base());
}

const std::vector<ZombieBase*>& EnrolledZombies() { return Roll(); }

}  // namespace VIrizuzu
