#include "game/startup/Wiring.h"

namespace VIrizuzu {

void WireBattle(HSystem&) {}

}  // namespace VIrizuzu
