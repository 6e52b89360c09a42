#include "game/startup/Wiring.h"

namespace VIrizuzu {

void WireZombies(HSystem&) {}

}  // namespace VIrizuzu
