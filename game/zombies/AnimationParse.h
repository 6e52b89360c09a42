#pragma once
// The two small languages of the animation tables, read once per set load: a state's type column
// ("Attack|0.3|0.6") and a transition's condition ("<int><CurrentStatus><==><2>,<ExitTime><3>").
// Both throw AnimationTableError on text that does not parse; nothing else escapes them.
#include <cstdint>
#include <stdexcept>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace VIrizuzu {

// A malformed animation table or condition.
class AnimationTableError : public std::runtime_error {
 public:
  using std::runtime_error::runtime_error;
};

enum class AnimationStateType : int32_t {
  None = 0, Move = 1, Attack = 2, Throw = 3, BeHit = 4, Dead = 5, AppearClimbUp = 6, AppearCreepOut = 7,
  AppearFallDown = 8, AppearJumpLeft = 9, AppearJumpRight = 10, ChangeState = 11, PowHit = 12,
  AppearJumpWindow1 = 13, AppearJumpWindow2 = 14, AppearJumpWindow3 = 15, AppearJumpWindow4 = 16,
  Jump = 17, Angry = 18, AppearJumpTube = 19, AppearJumpContainer = 20, AppearJumpLancan = 21, Idle = 22
};

enum class AnimPlayMode : int32_t { CrossFade = 0, Blend = 1, Play = 2 };

struct StateTypeColumn {
  AnimationStateType type = AnimationStateType::None;
  float speed = 1.0f;              // a Move state's reference speed
  std::vector<float> eventInfos;   // the numbers after the keyword
};

// Keywords "Move", "Attack", "Throw", "PowHit" match anywhere in the column; the others only the
// whole column, so a column with numbers after an exact keyword is None. A Move column needs
// its speed after "|"; every number must read as a float.
StateTypeColumn ParseStateTypeColumn(std::string_view column);

// "CrossFade", "Blend", "Play"; any other text is CrossFade.
AnimPlayMode ParsePlayMode(std::string_view text);

// One item of a condition, as written.
struct ConditionExitTime {
  int32_t stateID = 0;
};
template <class T>
struct ConditionCompare {
  std::string varName;
  T value{};
  std::string operation;
};
using ConditionItem =
    std::variant<ConditionExitTime, ConditionCompare<bool>, ConditionCompare<int32_t>, ConditionCompare<float>>;

// Items separated by ","; each item's fields delimited by "<" and ">" (so an operator can only be
// "=", "==" or "!="). An "ExitTime" item with other than two fields and an item of an unknown type
// are dropped; a comparison without exactly four fields, or with an unreadable value, throws.
std::vector<ConditionItem> ParseConditionText(std::string_view text);

}  // namespace VIrizuzu
