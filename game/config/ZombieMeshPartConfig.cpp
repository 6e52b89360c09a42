/*
 * Holds the fixed list that maps a zombie's state number to the body parts its mesh shows. A
 * reader indexes the list with ModelStatus and gets six part flags plus the flag for building the
 * mesh ahead. The body is present in every row, so only head, hands and feet vary. The rows
 * flagged for building ahead are the whole zombie and those that have lost exactly one part; the
 * rest wait for first need.
 */
#include "game/config/ZombieMeshPartConfig.h"

namespace VIrizuzu {

// The row order follows no formula, so an index must be looked up rather than computed: losing
// only the left hand is row 11, after rows 8 to 10 that also lose a foot, and losing just both
// hands is row 25 with a head but row 24 without one. A list with a row dropped would still
// compile, and the last entry would become a default record: a whole body, not built ahead.
const std::array<charactorPart, ZombieMeshPartConfig::kCount>& ZombieMeshPartConfig::MechanicMeshPart() {
  using Z = ZombieMeshPartConfig;
  // Columns: head, body, right hand, left hand, right foot, left foot, built ahead.
  static const std::array<charactorPart, kCount> parts = {{
      {Z::Head_Y, Z::Body_Y, Z::RightHand_Y, Z::LeftHand_Y, Z::RightFoot_Y, Z::LeftFoot_Y, true},    // 0 whole
      {Z::Head_Y, Z::Body_Y, Z::RightHand_Y, Z::LeftHand_Y, Z::RightFoot_N, Z::LeftFoot_Y, true},    // 1
      {Z::Head_Y, Z::Body_Y, Z::RightHand_Y, Z::LeftHand_Y, Z::RightFoot_Y, Z::LeftFoot_N, true},    // 2
      {Z::Head_Y, Z::Body_Y, Z::RightHand_Y, Z::LeftHand_Y, Z::RightFoot_N, Z::LeftFoot_N, false},   // 3
      {Z::Head_Y, Z::Body_Y, Z::RightHand_N, Z::LeftHand_Y, Z::RightFoot_Y, Z::LeftFoot_Y, true},    // 4
      {Z::Head_Y, Z::Body_Y, Z::RightHand_N, Z::LeftHand_Y, Z::RightFoot_N, Z::LeftFoot_Y, false},   // 5
      {Z::Head_Y, Z::Body_Y, Z::RightHand_N, Z::LeftHand_Y, Z::RightFoot_Y, Z::LeftFoot_N, false},   // 6
      {Z::Head_Y, Z::Body_Y, Z::RightHand_N, Z::LeftHand_Y, Z::RightFoot_N, Z::LeftFoot_N, false},   // 7
      {Z::Head_Y, Z::Body_Y, Z::RightHand_Y, Z::LeftHand_N, Z::RightFoot_N, Z::LeftFoot_Y, false},   // 8
      {Z::Head_Y, Z::Body_Y, Z::RightHand_Y, Z::LeftHand_N, Z::RightFoot_Y, Z::LeftFoot_N, false},   // 9
      {Z::Head_Y, Z::Body_Y, Z::RightHand_Y, Z::LeftHand_N, Z::RightFoot_N, Z::LeftFoot_N, false},   // 10
      {Z::Head_Y, Z::Body_Y, Z::RightHand_Y, Z::LeftHand_N, Z::RightFoot_Y, Z::LeftFoot_Y, true},    // 11
      {Z::Head_Y, Z::Body_Y, Z::RightHand_N, Z::LeftHand_N, Z::RightFoot_N, Z::LeftFoot_Y, false},   // 12
      {Z::Head_Y, Z::Body_Y, Z::RightHand_N, Z::LeftHand_N, Z::RightFoot_Y, Z::LeftFoot_N, false},   // 13
      {Z::Head_N, Z::Body_Y, Z::RightHand_Y, Z::LeftHand_Y, Z::RightFoot_Y, Z::LeftFoot_Y, true},    // 14 headless
      {Z::Head_N, Z::Body_Y, Z::RightHand_Y, Z::LeftHand_Y, Z::RightFoot_N, Z::LeftFoot_Y, false},   // 15
      {Z::Head_N, Z::Body_Y, Z::RightHand_Y, Z::LeftHand_Y, Z::RightFoot_Y, Z::LeftFoot_N, false},   // 16
      {Z::Head_N, Z::Body_Y, Z::RightHand_Y, Z::LeftHand_Y, Z::RightFoot_N, Z::LeftFoot_N, false},   // 17
      {Z::Head_N, Z::Body_Y, Z::RightHand_N, Z::LeftHand_Y, Z::RightFoot_Y, Z::LeftFoot_Y, false},   // 18
      {Z::Head_N, Z::Body_Y, Z::RightHand_N, Z::LeftHand_Y, Z::RightFoot_N, Z::LeftFoot_Y, false},   // 19
      {Z::Head_N, Z::Body_Y, Z::RightHand_N, Z::LeftHand_Y, Z::RightFoot_Y, Z::LeftFoot_N, false},   // 20
      {Z::Head_N, Z::Body_Y, Z::RightHand_Y, Z::LeftHand_N, Z::RightFoot_Y, Z::LeftFoot_Y, false},   // 21
      // 22 and 23 lack the left hand, as their ModelStatus names say; copies of 15 and 16 here
      // would draw a hand the zombie has lost.
      {Z::Head_N, Z::Body_Y, Z::RightHand_Y, Z::LeftHand_N, Z::RightFoot_N, Z::LeftFoot_Y, false},   // 22
      {Z::Head_N, Z::Body_Y, Z::RightHand_Y, Z::LeftHand_N, Z::RightFoot_Y, Z::LeftFoot_N, false},   // 23
      {Z::Head_N, Z::Body_Y, Z::RightHand_N, Z::LeftHand_N, Z::RightFoot_Y, Z::LeftFoot_Y, false},   // 24
      {Z::Head_Y, Z::Body_Y, Z::RightHand_N, Z::LeftHand_N, Z::RightFoot_Y, Z::LeftFoot_Y, false},   // 25 armless
  }};
  // The list is a function static, made on the first call and then shared, so the reference stays
  // valid until the program ends.
  return parts;
}

}  // namespace VIrizuzu
