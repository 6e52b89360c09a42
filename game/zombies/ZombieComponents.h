#pragma once
// Registers every zombie component for templates and scenes (pools, hit parts, walkers, markers,
// victim, obstacles). Idempotent; the start-up calls it once.
namespace VIrizuzu {
void RegisterZombieComponents();
}
