/*
 * Stands between requests and the transport: it refuses unsuitable addresses, passes the rest on
 * and reports both kinds of outcome from Poll. It holds started requests only weakly, so that on
 * destruction it can detach those still alive.
 */
#include "engine/net/NetSystem.h"

#include <algorithm>
#include <cctype>

#include "engine/core/Log.h"
#include "engine/net/WebRequest.h"

namespace hm {
namespace {

NetSystem* gCurrent = nullptr;

}  // namespace

NetSystem::NetSystem(std::unique_ptr<WebTransport> transport, WebLimits limits)
    : transport_(std::move(transport)), limits_(std::move(limits)), previous_(gCurrent) {
  gCurrent = this;
}

NetSystem::~NetSystem() {
  // LoseNet runs no callbacks, so the list cannot change during this walk.
  for (const auto& weak : started_) {
    if (const auto request = weak.lock()) request->LoseNet();
  }
  if (gCurrent == this) gCurrent = previous_;
}

NetSystem* NetSystem::Current() { return gCurrent; }

bool NetSystem::IsAllowedUrl(const std::string& url) {
  std::string head = url.substr(0, 8);
  std::ranges::transform(head, head.begin(), [](unsigned char c) { return static_cast<char>(std::tolower(c)); });
  const bool scheme = head.starts_with("http://") || head.starts_with("https://");
  const bool clean = std::ranges::all_of(url, [](unsigned char c) { return c > ' ' && c < 0x7F; });
  return scheme && clean;
}

void NetSystem::Start(std::shared_ptr<WebRequest> request) {
  if (!request) return;
  // Drops requests that no longer exist, so the list does not grow with every request ever sent.
  std::erase_if(started_, [](const auto& weak) { return weak.expired(); });
  started_.push_back(request);
  if (!IsAllowedUrl(request->url())) {
    refused_.push_back(std::move(request));
    return;
  }
  transport_->Start(std::move(request), limits_);
}

void NetSystem::Cancel(const WebRequest& request) {
  std::erase_if(refused_, [&](const auto& r) { return r.get() == &request; });
  transport_->Cancel(request);
}

std::size_t NetSystem::InFlight() const { return transport_->InFlight() + refused_.size(); }

void NetSystem::Poll() {
  // Moved out first, since a callback may start another refused request; that one waits for the
  // next poll.
  auto refused = std::move(refused_);
  refused_.clear();
  for (auto& request : refused) {
    LogWarning("web request refused: only http and https addresses are fetched");
    request->Finish(0, {}, "unsupported address");
  }
  transport_->Poll();
}

}  // namespace hm
