#pragma once
// The body-part combinations a dismembered zombie can be drawn with. The mesh cutter builds one
// mesh per entry and names it by the entry's index, which is also the zombie's ModelStatus, so the
// order is fixed. Compiled in, not read from a table.
#include <array>

namespace VIrizuzu {

// Which body parts a mesh keeps (true: present), and whether it is built ahead, when the model is
// prepared, rather than on first need. The mesh cutter uses this as its combination record.
struct charactorPart {
  bool Head = true;
  bool Body = true;
  bool RightHand = true;
  bool LeftHand = true;
  bool RightFoot = true;
  bool LeftFoot = true;
  bool cache = false;

  constexpr charactorPart() = default;
  constexpr charactorPart(bool head, bool body, bool rightHand, bool leftHand, bool rightFoot, bool leftFoot,
                          bool cacheAhead)
      : Head(head), Body(body), RightHand(rightHand), LeftHand(leftHand), RightFoot(rightFoot),
        LeftFoot(leftFoot), cache(cacheAhead) {}
};

class ZombieMeshPartConfig {
 public:
  static constexpr bool Head_Y = true, Head_N = false;
  static constexpr bool Body_Y = true, Body_N = false;
  static constexpr bool RightHand_Y = true, RightHand_N = false;
  static constexpr bool LeftHand_Y = true, LeftHand_N = false;
  static constexpr bool RightFoot_Y = true, RightFoot_N = false;
  static constexpr bool LeftFoot_Y = true, LeftFoot_N = false;

  static constexpr int kCount = 26;
  // Entry k is the combination of ModelStatus k (0 whole, 14 headless, 25 armless, ...).
  static const std::array<charactorPart, kCount>& MechanicMeshPart();
};

}  // namespace VIrizuzu
