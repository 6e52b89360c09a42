#pragma once
// Moves the web requests in flight once per frame (OnUpdate) through a transport: libcurl's multi
// interface on a real run, a scripted fake in tests. No thread of ours and no blocking call.
#include <cstddef>
#include <memory>
#include <string>
#include <vector>

#include "engine/core/World.h"

namespace hm {

class WebRequest;

struct WebLimits {
  double connectTimeoutSeconds = 10.0;
  double totalTimeoutSeconds = 30.0;
  std::size_t maxReplyBytes = 32u * 1024u * 1024u;
  std::string caFile;  // extra trusted certificates (tests trust their own); empty: the system's
};

class WebTransport {
 public:
  virtual ~WebTransport() = default;
  virtual void Start(std::shared_ptr<WebRequest> request, const WebLimits& limits) = 0;
  virtual void Cancel(const WebRequest& request) = 0;
  // Advances without blocking and finishes the requests that ended.
  virtual void Poll() = 0;
  virtual std::size_t InFlight() const = 0;
};

class NetSystem final : public EngineSystem {
 public:
  explicit NetSystem(std::unique_ptr<WebTransport> transport, WebLimits limits = {});
  ~NetSystem() override;
  NetSystem(const NetSystem&) = delete;
  NetSystem& operator=(const NetSystem&) = delete;

  // The newest net system alive, or null.
  static NetSystem* Current();

  void OnUpdate(World&) override { Poll(); }
  void Poll();

  // Only http and https leave the game; anything else ends with an error in the next poll.
  void Start(std::shared_ptr<WebRequest> request);
  void Cancel(const WebRequest& request);
  std::size_t InFlight() const;

  const WebLimits& limits() const { return limits_; }
  void SetLimits(WebLimits limits) { limits_ = std::move(limits); }
  WebTransport& transport() { return *transport_; }

  static bool IsAllowedUrl(const std::string& url);

 private:
  std::unique_ptr<WebTransport> transport_;
  WebLimits limits_;
  std::vector<std::shared_ptr<WebRequest>> refused_;
  // Every request started, so none keeps pointing at this system once it is gone.
  std::vector<std::weak_ptr<WebRequest>> started_;
  NetSystem* previous_ = nullptr;
};

// The libcurl transport of real runs.
std::unique_ptr<WebTransport> MakeCurlTransport();

}  // namespace hm
