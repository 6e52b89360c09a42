#pragma once

namespace VIrizuzu {

// Registers the special kinds and the thrown object for templates. Idempotent.
void RegisterSpecialZombieComponents();

}  // namespace VIrizuzu
