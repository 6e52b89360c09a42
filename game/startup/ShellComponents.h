#pragma once
// Registers the shell's component types (the root object, the overlay, the loading driver and the
// loading screen's widgets) so that scene files and templates can create them, and sets the
// composition hooks through which the system object's start wires every area. Safe to repeat.
namespace VIrizuzu {
void RegisterShellComponents();
}
