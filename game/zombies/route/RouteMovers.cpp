/*
 * Moves objects along sampled routes and keeps the collections that routes are picked from. On
 * each update MovingOnHRoute chooses a speed, has RouteProgress turn it into a share of the route,
 * adds that to RouteFactor and places the object there. At 1 it disables itself and raises its
 * finished event. Collections must be filled by Collect before GetRoute can return anything.
 */
#include "game/zombies/route/RouteMovers.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "game/world/HRoute.h"
#include "game/zombies/route/SplineComponents.h"

namespace VIrizuzu {

// The step is a fraction of the whole route: 0.02 s at speed 5 on a route of length 50 gives
// 0.002. An unusable route returns 1, so the mover finishes instead of waiting forever, and the
// caller's warned flag keeps the error to one log line.
float RouteProgress(const HRoute* route, float deltaTime, float speed, bool& warned, const std::string& who) {
  const float length = route && route->isValid() ? route->GetLength() : 0.0f;
  if (length > 0.0f) return deltaTime * speed / length;
  if (!warned) {
    hm::LogError(who + ": " + (route ? (route->isValid() ? "route of length 0" : "route not sampled") : "no route") +
                 "; the route counts as done here");
  }
  warned = true;
  return 1.0f;
}

// ---- mover ----

void MovingOnHRoute::Update() { Step(hm::Time::deltaTime()); }

float MovingOnHRoute::ChooseSpeed(float deltaTime) {
  if (!AutoBrake) return Speed;
  // Neither ramp is clamped: one step may overshoot by less than a step's change.
  if (RouteFactor < kBrakeFrom) {
    if (curSpeed < Speed) curSpeed += deltaTime * Accelerate;
  } else if (curSpeed > MinSpeed) {
    curSpeed -= deltaTime * Accelerate;
  }
  return curSpeed;
}

void MovingOnHRoute::Step(float deltaTime) {
  if (!enabled()) return;
  const float speed = ChooseSpeed(deltaTime);
  const HRoute* route = Route.Get();
  RouteFactor = std::clamp(RouteFactor + RouteProgress(route, deltaTime, speed, warned_, "MovingOnHRoute " +
                                                           sceneObject()->name()),
                           0.0f, 1.0f);
  // Without a usable route the object stays where it is, while RouteFactor has already reached 1
  // and Finish still runs.
  if (route && route->isValid()) {
    transform()->SetPosition(route->GetPositionOnRoute(RouteFactor));
    if (Rotate) transform()->SetRotation(route->GetOrientationOnRoute(RouteFactor));
  }
  if (RouteFactor >= 1.0f) Finish();
}

void MovingOnHRoute::Finish() {
  // Disabled before the event, so a listener may enable the mover again without having that
  // undone.
  SetEnabled(false);
  OnFinishedHRoute.Invoke();
}

void MovingOnHRoute::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  hm::ReadRef(props, "Route", ctx, Route);
  Speed = props.value("Speed", Speed);
  Rotate = props.value("Rotate", Rotate);
  AutoBrake = props.value("AutoBrake", AutoBrake);
  MinSpeed = props.value("MinSpeed", MinSpeed);
  // Clamped because it is a share of the route; a value of 1 finishes on the first step.
  RouteFactor = std::clamp(props.value("RouteFactor", RouteFactor), 0.0f, 1.0f);
  Accelerate = props.value("Accelerate", Accelerate);
}

// ---- collections ----

void RouteCollection::Collect(hm::SceneObject& root) {
  routes.clear();
  for (HRoute* route : root.GetComponentsInChildren<HRoute>(false)) {
    // Segments are computed before a route is handed out, since RouteProgress counts a route that
    // is not valid as done.
    route->CalculateSegments();
    routes.emplace_back(route);
  }
}

// An index out of range falls back to the first route: with four routes, both -1 and 7 give route
// 0.
HRoute* RouteCollection::GetRoute(int32_t index) const {
  if (routes.empty()) return nullptr;
  const bool inside = index >= 0 && static_cast<std::size_t>(index) < routes.size();
  return routes[inside ? static_cast<std::size_t>(index) : 0].Get();
}

std::vector<HRoute*> FlyRouteManager::GetRoutes() const {
  std::vector<HRoute*> all;
  // A route that is gone leaves a null entry, so positions still match the indexes of GetRoute.
  for (const auto& route : routes) all.push_back(route.Get());
  return all;
}

void RegisterRouteComponents() {
  hm::ComponentRegistry::Register<HRoute>("HRoute");
  hm::ComponentRegistry::Register<MovingOnHRoute>("MovingOnHRoute");
  hm::ComponentRegistry::Register<FlyRouteManager>("FlyRouteManager");
  hm::ComponentRegistry::Register<CrawlRouteManager>("CrawlRouteManager");
  hm::ComponentRegistry::Register<TrollRouteManager>("TrollRouteManager");
  RegisterSplineComponents();
}

}  // namespace VIrizuzu
