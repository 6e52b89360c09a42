#pragma once
// Fetches an asset bundle into the download cache. A reply that does not open as a bundle is not
// kept, so a damaged download never replaces a good cached version.
#include <functional>
#include <memory>
#include <string>

namespace hm {

class BundleCache;
class NetSystem;
class WebRequest;

// `done` hears true when that version is now in the cache, else false with the reason. The cache
// must outlive the request (or the request be aborted first).
std::shared_ptr<WebRequest> DownloadBundle(NetSystem& net, BundleCache& cache, std::string url, std::string name,
                                           std::string version,
                                           std::function<void(bool stored, const std::string& error)> done);

}  // namespace hm
