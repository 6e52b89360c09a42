#include "game/startup/Wiring.h"

namespace VIrizuzu {

void WireShell(HSystem&) {}

}  // namespace VIrizuzu
