#pragma once
// A scripted transport for tests and headless runs: replies chosen by URL, recorded requests.
#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/net/NetSystem.h"
#include "engine/net/WebRequest.h"

namespace hm {

struct FakeReply {
  long status = 200;
  std::vector<std::uint8_t> bytes;
  std::string error;      // a transport error (no status) when set
  int delayFrames = 0;    // polls before it finishes; 0: the first poll after the start
  bool never = false;     // stays in flight until aborted
};

struct RecordedRequest {
  WebMethod method = WebMethod::Get;
  std::string url;
  std::vector<WebHeader> headers;
  std::vector<std::uint8_t> body;
};

class FakeTransport final : public WebTransport {
 public:
  // Exact URL first; otherwise the longest route that is a prefix of the URL; otherwise the default.
  void SetReply(std::string urlOrPrefix, FakeReply reply) { routes_[std::move(urlOrPrefix)] = std::move(reply); }
  void SetDefaultReply(FakeReply reply) { default_ = std::move(reply); }
  static FakeReply Text(std::string text, long status = 200);

  const std::vector<RecordedRequest>& requests() const { return recorded_; }

  void Start(std::shared_ptr<WebRequest> request, const WebLimits& limits) override;
  void Cancel(const WebRequest& request) override;
  void Poll() override;
  std::size_t InFlight() const override { return flying_.size(); }

 private:
  struct Flying {
    std::shared_ptr<WebRequest> request;
    FakeReply reply;
    int framesLeft = 0;
  };
  const FakeReply& Lookup(const std::string& url) const;

  std::map<std::string, FakeReply> routes_;
  FakeReply default_{404, {}, {}, 0, false};
  std::vector<RecordedRequest> recorded_;
  std::vector<Flying> flying_;
};

}  // namespace hm
