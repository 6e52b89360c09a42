#pragma once
// What every view reads and seldom changes: the screen's size, an object's layer, the UI cameras
// (made, freed, turned on or off, their settings). A component whose Update rests on these and on
// transforms alone sleeps until one changes instead of asking each frame.
namespace hm {

class Component;

// Wakes the component's Update (Component::WakeUpdate) at the next view change, once.
void WakeOnViewChange(Component& sleeper);
// Told by what changes the view; wakes every component waiting.
void NoteViewChange();

}  // namespace hm
