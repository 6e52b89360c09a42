/*
 * Creates the net system from the build's limits and adds it to the world. A component on an
 * engine host object owns it, so the returned reference is valid only until that component is
 * destroyed.
 */
#include "game/online/OnlineSetup.h"

#include <memory>

#include "engine/core/Component.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/net/NetSystem.h"
#include "game/framework/build/BuildInfo.h"

namespace VIrizuzu {
namespace {

// Owns the net system and plugs it into the frame for as long as the world lives.
class NetHost : public hm::Component {
 public:
  std::unique_ptr<hm::NetSystem> system;
  hm::World* world = nullptr;
  void OnDestroy() override {
    // The world was given a raw pointer, so it has to let go of the system before reset frees it.
    if (world && system) world->RemoveSystem(system.get());
    system.reset();
  }
};

}  // namespace

hm::NetSystem& InstallOnline(hm::World& world) {
  const BuildInfo& build = BuildInfo::Instance();
  hm::WebLimits limits;
  limits.caFile = build.NetCaFile;
  limits.connectTimeoutSeconds = build.NetConnectTimeoutSeconds;
  limits.totalTimeoutSeconds = build.NetTotalTimeoutSeconds;
  auto* host = world.CreateEngineHost("[Net]")->AddComponent<NetHost>();
  host->system = std::make_unique<hm::NetSystem>(hm::MakeCurlTransport(), limits);
  host->world = &world;
  world.AddSystem(host->system.get());
  return *host->system;
}

}  // namespace VIrizuzu
