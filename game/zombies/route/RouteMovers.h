#pragma once
// Moving along routes, and the battle scene's three route collections (flying, crawling, troll)
// that hand routes out by index.
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Ref.h"
#include "game/framework/SingletonMono.h"

namespace VIrizuzu {

class HRoute;

// Moves its object from RouteFactor to the end of Route, then runs OnFinishedHRoute once and
// disables itself. A missing, unsampled or zero-length route counts as done where it stands.
class MovingOnHRoute : public hm::Component {
 public:
  static constexpr float kBrakeFrom = 0.9f;

  hm::Ref<HRoute> Route;
  float Speed = 1.0f;
  hm::Event<> OnFinishedHRoute;
  bool Rotate = true;
  bool AutoBrake = false;
  float MinSpeed = 0.0f;
  float RouteFactor = 0.0f;
  float Accelerate = 1.0f;
  float curSpeed = 0.0f;

  void Update() override;
  // One frame of the move.
  void Step(float deltaTime);
  // The speed of this frame (ramps with AutoBrake).
  float ChooseSpeed(float deltaTime);
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  void Finish();
  bool warned_ = false;
};

// The progress a mover on `route` makes in `deltaTime` at `speed`; 1 - `factor` (done at once)
// when the route has no length. Logs once per `warned` flag.
float RouteProgress(const HRoute* route, float deltaTime, float speed, bool& warned, const std::string& who);

// What the three managers share: every HRoute on the object and its active descendants, sampled.
class RouteCollection {
 public:
  std::vector<hm::Ref<HRoute>> routes;
  void Collect(hm::SceneObject& root);
  // The route at `index`; past the end (or below 0) the first; none without routes.
  HRoute* GetRoute(int32_t index) const;
};

class FlyRouteManager : public GFramework::SingletonMono<FlyRouteManager>, public RouteCollection {
 public:
  void Init() { Collect(*sceneObject()); }
  HRoute* GetRoute(int32_t index) const { return RouteCollection::GetRoute(index); }
  std::vector<HRoute*> GetRoutes() const;
};

class CrawlRouteManager : public GFramework::SingletonMono<CrawlRouteManager>, public RouteCollection {
 public:
  void Init() { Collect(*sceneObject()); }
  HRoute* GetRoute(int32_t index) const { return RouteCollection::GetRoute(index); }
};

class TrollRouteManager : public GFramework::SingletonMono<TrollRouteManager>, public RouteCollection {
 public:
  void Init() { Collect(*sceneObject()); }
  HRoute* GetRoute(int32_t index) const { return RouteCollection::GetRoute(index); }
};

// Registers the route components for templates. Idempotent.
void RegisterRouteComponents();

}  // namespace VIrizuzu
