/*
 * Runs a particle system along a spline while Play is set, one pass per run. Start applies the
 * sorting order to the trail and the particles, then Update advances TempRun from 0 to 1 and
 * places the particles at that point. PlayEF rewinds and starts a run; StopEF ends it and clears
 * the particles.
 */
#include "game/shell/screens/TestSpline.h"

#include <nlohmann/json.hpp>

#include "engine/anim/Spline.h"
#include "engine/assets/TemplateProperties.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/ParticleSystem.h"

namespace VIrizuzu {

void TestSpline::Start() {
  if (hm::TrailRenderer* trail = TrailUan.Get()) trail->sortingOrder = sortingLayer;
  if (hm::ParticleSystem* particles = ParTest.Get()) {
    if (auto* renderer = particles->sceneObject()->GetComponent<hm::Renderer>()) renderer->sortingOrder = sortingLayer;
  }
}

void TestSpline::StopEF() {
  Play = false;
  if (hm::ParticleSystem* particles = ParTest.Get()) {
    particles->Stop();
    particles->Clear();
  }
}

void TestSpline::Update() {
  if (!Play) return;
  hm::ParticleSystem* particles = ParTest.Get();
  // TempRun at exactly 0 marks the first frame of a run, so the particles start once, before the
  // step below moves it on.
  if (TempRun == 0.0f && particles) particles->Play();
  // With Duration 2, a 0.02-second frame adds 0.01. A zero or negative Duration adds 1: the
  // particles jump to the end, and the next frame finishes the run.
  TempRun += Duration > 0.0f ? hm::Time::deltaTime() / Duration : 1.0f;
  if (TempRun > 1.0f) {
    TempRun = 0.0f;
    if (hm::TrailRenderer* trail = TrailUan.Get()) trail->time = 0.0f;
    Play = false;
    if (particles) particles->Stop();
  }
  if (const hm::Spline* spline = TestThuNe.Get(); spline && particles) {
    particles->transform()->SetPosition(spline->GetPositionOnSpline(TempRun));
  }
}

void TestSpline::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  hm::ReadRef(props, "TestThuNe", ctx, TestThuNe);
  hm::ReadRef(props, "ParTest", ctx, ParTest);
  hm::ReadRef(props, "TrailUan", ctx, TrailUan);
  Duration = props.value("Duration", Duration);
  Play = props.value("Play", Play);
  sortingLayer = props.value("sortingLayer", sortingLayer);
}

}  // namespace VIrizuzu
