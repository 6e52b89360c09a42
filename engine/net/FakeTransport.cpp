/*
 * Plays the network from a table of replies: Start records the request and picks its reply, and
 * Poll counts the frames down and finishes those that are due. Nothing finishes inside Start, so
 * callbacks come in a later poll as with a real transport.
 */
#include "engine/net/FakeTransport.h"

#include <algorithm>

namespace hm {

FakeReply FakeTransport::Text(std::string text, long status) {
  return FakeReply{status, std::vector<std::uint8_t>(text.begin(), text.end()), {}, 0, false};
}

const FakeReply& FakeTransport::Lookup(const std::string& url) const {
  if (auto it = routes_.find(url); it != routes_.end()) return it->second;
  const FakeReply* best = &default_;
  std::size_t bestLength = 0;
  for (const auto& [route, reply] : routes_) {
    if (url.starts_with(route) && route.size() > bestLength) {
      best = &reply;
      bestLength = route.size();
    }
  }
  return *best;
}

void FakeTransport::Start(std::shared_ptr<WebRequest> request, const WebLimits& /*limits*/) {
  recorded_.push_back({request->method(), request->url(), request->headers(), request->body()});
  // The reply is copied into the flight, so changing the route later does not alter a request
  // already started.
  const FakeReply& reply = Lookup(request->url());
  flying_.push_back({std::move(request), reply, reply.delayFrames});
}

void FakeTransport::Cancel(const WebRequest& request) {
  std::erase_if(flying_, [&](const Flying& f) { return f.request.get() == &request; });
}

void FakeTransport::Poll() {
  std::vector<Flying> finished;
  for (auto it = flying_.begin(); it != flying_.end();) {
    // The count is tested before it drops: a delay of 2 waits out two polls and finishes in the
    // third.
    if (!it->reply.never && it->framesLeft-- <= 0) {
      finished.push_back(std::move(*it));
      it = flying_.erase(it);
    } else {
      ++it;
    }
  }
  // Callbacks may start or abort others, so they run after the list is settled.
  for (Flying& f : finished) {
    const bool failed = !f.reply.error.empty();
    f.request->Finish(failed ? 0 : f.reply.status, failed ? std::vector<std::uint8_t>{} : f.reply.bytes, f.reply.error);
  }
}

}  // namespace hm
