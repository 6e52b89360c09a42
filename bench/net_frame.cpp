// Frame cost of the net system with 50 requests in flight that get no answer (a loopback listener
// that never replies), as a ratio to an empty frame.
#include <benchmark/benchmark.h>

#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/Harness.h"
#include "engine/net/NetSystem.h"
#include "engine/net/WebRequest.h"

namespace {

constexpr int kRequests = 50;

// Accepts connections in the kernel's backlog and never answers them.
class SilentListener {
 public:
  // Port 0 in the zeroed address lets the kernel pick a free port, which getsockname then reads
  // back. On a failure port_ stays 0, which the benchmark tests before going on, and the
  // destructor still closes a socket that was opened.
  SilentListener() {
    fd_ = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in addr{};
    addr.sin_family = AF_INET;
    addr.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t len = sizeof addr;
    // The backlog of 128 leaves room for all 50 connections, since accept is never called to take
    // one off the queue.
    if (fd_ < 0 || bind(fd_, reinterpret_cast<sockaddr*>(&addr), len) != 0 || listen(fd_, 128) != 0 ||
        getsockname(fd_, reinterpret_cast<sockaddr*>(&addr), &len) != 0) {
      return;
    }
    port_ = ntohs(addr.sin_port);
  }
  ~SilentListener() {
    if (fd_ >= 0) close(fd_);
  }
  // A copy would close the same descriptor a second time.
  SilentListener(const SilentListener&) = delete;
  SilentListener& operator=(const SilentListener&) = delete;
  int port() const { return port_; }

 private:
  int fd_ = -1;
  int port_ = 0;
};

double SecondsPerFrame(hm::Harness& h, int frames) {
  const auto start = std::chrono::steady_clock::now();
  h.Step(frames);
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count() / frames;
}

void BM_NetFrameWithIdleRequests(benchmark::State& state) {
  SilentListener listener;
  if (listener.port() == 0) {
    state.SkipWithError("no loopback listener");
    return;
  }
  hm::Harness h;
  // Measured before the net system joins the world, as it is the ratio's baseline.
  const double empty = SecondsPerFrame(h, 2000);

  hm::WebLimits limits;
  // An hour for both limits, so no request times out during the run and leaves fewer in flight.
  limits.totalTimeoutSeconds = 3600;
  limits.connectTimeoutSeconds = 3600;
  hm::NetSystem net(hm::MakeCurlTransport(), limits);
  h.world().AddSystem(&net);
  std::vector<std::shared_ptr<hm::WebRequest>> requests;
  for (int i = 0; i < kRequests; ++i) {
    requests.push_back(hm::WebRequest::Get("http://127.0.0.1:" + std::to_string(listener.port()) + "/idle"));
    requests.back()->Send(net);
  }
  h.Step(20);  // connected and waiting
  for (auto _ : state) h.Step(1);
  // Timed apart from the loop above, with the same helper and frame count as the baseline, so the
  // two figures compare directly.
  const double withNet = SecondsPerFrame(h, 2000);
  state.counters["in_flight"] = static_cast<double>(net.InFlight());
  state.counters["ratio_to_empty_frame"] = empty > 0 ? withNet / empty : 0.0;
  // The world was given the address of a local, so the system is taken out before net is
  // destroyed; the requests are aborted while it still exists.
  for (auto& r : requests) r->Abort();
  h.world().RemoveSystem(&net);
}
BENCHMARK(BM_NetFrameWithIdleRequests)->Unit(benchmark::kMicrosecond);

}  // namespace
