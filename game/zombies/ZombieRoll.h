#pragma once
// Every zombie component alive, in the order they were made: a shot without the battle's pool (the
// yard, tools) reads this instead of walking the whole world's hierarchy.
#include <vector>

namespace VIrizuzu {

class ZombieBase;

void EnrollZombie(ZombieBase* zombie);
void DropZombie(ZombieBase* zombie);
const std::vector<ZombieBase*>& EnrolledZombies();

}  // namespace VIrizuzu
