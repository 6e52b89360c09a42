#pragma once
// Easing curves computed by hand by boss jumps, shield fades and the interface pulse. Single
// precision; t elapsed time, b start value, c change, d duration, p progress from 0 to 1.
namespace HUtil {

inline constexpr float HALFPI = 1.5707964f;

float SineEaseIn(float p);
float SineEaseOut(float p);
float easeInQuad(float t, float b, float c, float d);
float easeOutQuad(float t, float b, float c, float d);
float easeOutInQuad(float t, float b, float c, float d);
float easeInOutQuad(float t, float b, float c, float d);
// Note: at t = 0 this is b + c/1024, not b.
float easeInExpo(float t, float b, float c, float d);
float ElasticEaseOut(float p);
float easeInCubic(float t, float b, float c, float d);
float easeOutCubic(float t, float b, float c, float d);
float easeInCubic(float p);
// Rises from b to b + c/2 at t = d/2 and falls back to b at t = d.
float easeInOutSinePingPong(float t, float b, float c, float d);
// Rises from 0 to 1 at t = 0.5 and falls back to 0 at t = 1.
float easeInOutQuadPingPong(float t);

}  // namespace HUtil
