#pragma once
// The run's web requests: a net system on the libcurl transport (certificates checked), its limits
// and extra trusted certificates from the build settings. It sends nothing by itself.
namespace hm {
class NetSystem;
class World;
}  // namespace hm

namespace VIrizuzu {

hm::NetSystem& InstallOnline(hm::World& world);

}  // namespace VIrizuzu
