#include "game/startup/Wiring.h"

namespace VIrizuzu {

void WireLowerFloors(HSystem&) {}

}  // namespace VIrizuzu
