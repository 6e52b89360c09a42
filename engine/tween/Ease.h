#pragma once
// Easing functions over 0..1: each maps 0 to 0 and 1 to 1; Back overshoots and Bounce rebounds.
#include <optional>
#include <string_view>

namespace hm {

enum class Ease {
  Linear,
  InQuad, OutQuad, InOutQuad,
  InCubic, OutCubic, InOutCubic,
  InSine, OutSine, InOutSine,
  InExpo, OutExpo, InOutExpo,
  InBack, OutBack, InOutBack,
  InBounce, OutBounce, InOutBounce,
};

// The eased value of `t`; `t` outside 0..1 is clamped first.
float EaseValue(Ease ease, float t);
// By its enumerator's name ("InOutQuad"); none for anything else.
std::optional<Ease> ParseEase(std::string_view name);

}  // namespace hm
