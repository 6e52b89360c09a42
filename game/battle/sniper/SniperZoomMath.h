#pragma once
// The rifle's zoom arithmetic, apart from the gun so that it can be checked alone.
#include <string>

namespace VIrizuzu::SniperZoomMath {

// The field of view the slider asks for: 45 degrees at the bottom, 3 at the top.
float TargetFieldOfView(float slider);
// One frame of the field of view toward `target`: up by 3 + 10 dt, down by 10 + 100 dt, never past
// it. `reached` tells whether the target was met.
float StepFieldOfView(float current, float target, float deltaTime, bool& reached);
// The magnification label: 1 + 8 v to one decimal (halves to even) and "X": "1X", "4.2X", "9X".
std::string ZoomSideLabel(float slider);
// The divisor of the look sensitivity for the slider (1 when the setting stands as it is).
float SensitivityDivisor(float slider, bool longStreetScene);

}  // namespace VIrizuzu::SniperZoomMath
