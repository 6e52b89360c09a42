/*
 * Answers the Time accessors from the current World's TimeState and writes checked settings back
 * into it. The World is looked up on each call, so nothing here holds on to one; without it,
 * setters return silently. The wall-clock reading is kept in that same state, which gives callers
 * within a frame one shared instant.
 */
#include "engine/core/Time.h"

#include <chrono>
#include <cmath>
#include <string>

#include "engine/core/Clock.h"
#include "engine/core/Log.h"
#include "engine/core/World.h"

namespace hm {
namespace {
const World::TimeState* State() {
  const World* w = World::Current();
  return w ? &w->timeState() : nullptr;
}

// Sets a time step that must be finite and above 0; anything else is refused with a warning.
void SetStep(float World::TimeState::*field, float value, const char* what) {
  World* w = World::Current();
  if (!w) return;
  if (!std::isfinite(value) || value <= 0.0f) {
    LogWarning(std::string(what) + " " + std::to_string(value) + " refused: it must be above 0");
    return;
  }
  w->mutableTimeState().*field = value;
}
}  // namespace

double SteadyRealClock::Seconds() const {
  using namespace std::chrono;
  return duration<double>(steady_clock::now().time_since_epoch()).count();
}

float Time::deltaTime() {
  const auto* t = State();
  if (!t) return 0.0f;
  return t->inFixedStep ? t->fixedDeltaTime : t->deltaTime;
}

float Time::unscaledDeltaTime() {
  const auto* t = State();
  return t ? t->unscaledDeltaTime : 0.0f;
}

float Time::time() {
  const auto* t = State();
  if (!t) return 0.0f;
  return static_cast<float>(t->inFixedStep ? t->fixedTime : t->time);
}

float Time::unscaledTime() {
  const auto* t = State();
  return t ? static_cast<float>(t->unscaledTime) : 0.0f;
}

float Time::realtimeSinceStartup() {
  const World* w = World::Current();
  return w ? static_cast<float>(w->realtimeSinceStartup()) : 0.0f;
}

float Time::timeScale() {
  const auto* t = State();
  return t ? t->timeScale : 1.0f;
}

void Time::SetTimeScale(float scale) {
  World* w = World::Current();
  if (!w) return;
  // Zero is accepted here, unlike in SetStep, because it is how scaled time is frozen.
  if (!std::isfinite(scale) || scale < 0.0f) {
    LogWarning("time scale " + std::to_string(scale) + " refused: it must be 0 or more");
    return;
  }
  w->mutableTimeState().timeScale = scale;
}

std::int64_t Time::frameCount() {
  const auto* t = State();
  return t ? t->frameCount : 0;
}

float Time::fixedDeltaTime() {
  const auto* t = State();
  return t ? t->fixedDeltaTime : 0.0f;
}

void Time::SetFixedDeltaTime(float step) { SetStep(&World::TimeState::fixedDeltaTime, step, "fixed time step"); }

float Time::maximumDeltaTime() {
  const auto* t = State();
  return t ? t->maximumDeltaTime : 0.0f;
}

void Time::SetMaximumDeltaTime(float limit) {
  SetStep(&World::TimeState::maximumDeltaTime, limit, "maximum delta time");
}

// The frame's reading lives with the frame's time, so the clock alone needs no world.
std::int64_t ClockPass::FrameUtcTicks() {
  const TimeSource& source = Clock::Source();
  World* world = World::Current();
  // Inside another pass its instant is the answer already; without a world there are no frames.
  if (!world || source.HoldsReading()) return source.UtcTicks();
  World::TimeState& time = world->mutableTimeState();
  World::TimeState::WallReading& wall = time.wall;
  // The kept reading holds for one frame, one source and one count of hand moves. Two calls in
  // frame 120 return equal ticks, but if HandMoves() rises between them the second reads the
  // source again.
  const std::uint64_t moves = HandMoves();
  if (wall.frame != time.frameCount || wall.source != &source || wall.handMoves != moves) {
    wall = {time.frameCount, &source, moves, source.UtcTicks()};
  }
  return wall.utcTicks;
}

}  // namespace hm
