#pragma once
// Takes a profile back from its binary form, with the steps that reach beyond the record: the
// level event and the map's endless mission, missions placed by their battle rows, default skins
// and the starter rifle's first skin, free-box timers, the promo reload, the boost tracker, the mod
// texts and the energy repair. Nothing calls it while the cloud load stays off.
#include <cstdint>
#include <vector>

namespace VIrizuzu {

class HSystem;

// False when the bytes did not decode to the end; what decoded before the fault is used.
bool ReadProfileBinary(HSystem& sys, const std::vector<std::uint8_t>& bytes);

}  // namespace VIrizuzu
