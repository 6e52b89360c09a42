/*
 * Sends a GET whose completion callback decides whether the reply enters the cache. The callback
 * must be set before Send, and an aborted request never reaches it, so `done` stays silent then.
 */
#include "engine/net/BundleDownload.h"

#include "engine/assets/AssetBundle.h"
#include "engine/assets/BundleCache.h"
#include "engine/core/Log.h"
#include "engine/net/NetSystem.h"
#include "engine/net/WebRequest.h"

namespace hm {

std::shared_ptr<WebRequest> DownloadBundle(NetSystem& net, BundleCache& cache, std::string url, std::string name,
                                           std::string version,
                                           std::function<void(bool stored, const std::string& error)> done) {
  auto request = WebRequest::Get(std::move(url));
  request->onComplete = [&cache, name = std::move(name), version = std::move(version),
                         done = std::move(done)](WebRequest& r) {
    // Each check runs only while `error` is empty, so `done` hears the first failure: a 404 is
    // reported as such, not as a bad bundle.
    std::string error = r.error();
    if (error.empty() && AssetBundle::OpenBytes(r.bytes(), name) == nullptr) error = "the reply is not a bundle";
    if (error.empty() && !cache.Store(name, version, r.bytes())) error = "the bundle could not be cached";
    if (!error.empty()) LogWarning("bundle download " + name + " " + version + ": " + error);
    if (done) done(error.empty(), error);
  };
  request->Send(net);
  return request;
}

}  // namespace hm
