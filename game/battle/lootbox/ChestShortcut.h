#pragma once
// What the map's chest shortcuts (the battle-chest strip, the mod inventory) show.
#include <memory>
#include <string>

namespace DataNetworkTransfer {
struct UserData;
}

namespace VIrizuzu {

class GLootBox;

// The first event box while the live event runs and has boxes, else the last regular box; none
// without boxes.
std::shared_ptr<const GLootBox> ShortcutChest();
// "FREE CHEST IS AVAILABLE!" or "FREE IN <time>" for the free box due soonest, empty when none is.
std::string FreeChestTimerText(const DataNetworkTransfer::UserData& user);

}  // namespace VIrizuzu
