// libcurl's multi interface, advanced without waiting once per frame.
#include <curl/curl.h>

#include <algorithm>
#include <mutex>
#include <unordered_map>

#include "engine/core/Log.h"
#include "engine/net/NetSystem.h"
#include "engine/net/WebRequest.h"

namespace hm {
namespace {

// All that one running request needs. curl keeps raw pointers into it (the write target, the error
// buffer), so it lives behind a unique_ptr and its address holds while the map changes. The handle
// must be out of the multi handle before this is destroyed.
struct Transfer {
  std::shared_ptr<WebRequest> request;
  CURL* easy = nullptr;
  curl_slist* headers = nullptr;
  std::vector<std::uint8_t> reply;
  std::size_t cap = 0;
  bool overCap = false;
  CURLcode result = CURLE_OK;
  char errorText[CURL_ERROR_SIZE] = {};

  ~Transfer() {
    if (headers != nullptr) curl_slist_free_all(headers);
    if (easy != nullptr) curl_easy_cleanup(easy);
  }
};

// Runs inside curl_multi_perform for each received piece. The cap is inclusive: with a cap of 100
// and 90 bytes held, 10 more are kept, while 20 more set `overCap` and keep nothing of that piece.
// The flag lets Complete tell this stop from other write errors.
std::size_t OnBody(char* data, std::size_t size, std::size_t count, void* user) {
  auto* t = static_cast<Transfer*>(user);
  const std::size_t n = size * count;
  if (t->reply.size() + n > t->cap) {
    t->overCap = true;
    return 0;  // ends the transfer with a write error
  }
  t->reply.insert(t->reply.end(), data, data + n);
  return n;
}

// At least 1 ms, because curl reads a timeout of 0 as "use the default" or "no limit". 2.5 gives
// 2500; 0 or a negative value gives 1.
long Millis(double seconds) { return static_cast<long>(std::max(1.0, seconds * 1000.0)); }

// The address without its query, which may carry keys.
std::string ForLog(const std::string& url) { return url.substr(0, url.find('?')); }

// Owns a curl multi handle and the transfers on it. Start adds a transfer, Poll moves them all on
// and finishes those that ended, and Cancel takes one out without finishing it.
class CurlTransport final : public WebTransport {
 public:
  CurlTransport() {
    static std::once_flag once;
    // curl's global setup is for the whole process, so further transports skip it.
    std::call_once(once, [] { curl_global_init(CURL_GLOBAL_DEFAULT); });
    multi_ = curl_multi_init();
  }
  ~CurlTransport() override {
    // Easy handles leave the multi handle before they are freed, and the multi handle goes last.
    // No request is finished here.
    for (auto& [easy, t] : transfers_) curl_multi_remove_handle(multi_, easy);
    transfers_.clear();
    curl_multi_cleanup(multi_);
  }
  CurlTransport(const CurlTransport&) = delete;
  CurlTransport& operator=(const CurlTransport&) = delete;

  // Never calls Finish itself: a request that cannot be set up waits in `failed_` for the next
  // Poll, so a caller gets no callback from within Send.
  void Start(std::shared_ptr<WebRequest> request, const WebLimits& limits) override {
    auto t = std::make_unique<Transfer>();
    t->request = std::move(request);
    t->cap = limits.maxReplyBytes;
    t->easy = curl_easy_init();
    if (t->easy == nullptr || !Configure(*t, limits) || curl_multi_add_handle(multi_, t->easy) != CURLM_OK) {
      failed_.push_back(std::move(t->request));
      return;
    }
    // The key is copied first, as `t` is empty once moved into the map.
    CURL* easy = t->easy;
    transfers_.emplace(easy, std::move(t));
    added_ = true;
  }

  // A request is either in `failed_` or in the map. Dropping the entry also drops this transport's
  // hold on the request, so nothing reads `request` afterwards.
  void Cancel(const WebRequest& request) override {
    std::erase_if(failed_, [&](const auto& r) { return r.get() == &request; });
    for (auto it = transfers_.begin(); it != transfers_.end(); ++it) {
      if (it->second->request.get() == &request) {
        curl_multi_remove_handle(multi_, it->first);
        transfers_.erase(it);
        return;
      }
    }
  }

  void Poll() override {
    // Taken out of the member first: a callback may start a request that fails too, and that one
    // then waits for the next Poll instead of changing the list being walked.
    std::vector<std::shared_ptr<WebRequest>> failed = std::move(failed_);
    failed_.clear();
    for (auto& r : failed) r->Finish(0, {}, "the request could not be started");
    if (transfers_.empty()) return;

    // Idle transfers cost one poll of their sockets; curl runs only when a socket or a timer is due.
    int ready = 0;
    // -1 means curl has no timer set, 0 that one is due now, and a positive value the milliseconds
    // left.
    long dueMs = -1;
    curl_multi_wait(multi_, nullptr, 0, 0, &ready);
    curl_multi_timeout(multi_, &dueMs);
    // A transfer just added may have no socket to report yet, so `added_` forces the first perform
    // that gets it going.
    if (ready == 0 && dueMs != 0 && !added_) return;
    added_ = false;
    int running = 0;
    curl_multi_perform(multi_, &running);
    // Keeps the ended transfers and their easy handles alive until Complete has read the response
    // code from them; they are freed when Poll returns.
    std::vector<std::unique_ptr<Transfer>> finished;
    int queued = 0;
    while (CURLMsg* msg = curl_multi_info_read(multi_, &queued)) {
      if (msg->msg != CURLMSG_DONE) continue;
      auto it = transfers_.find(msg->easy_handle);
      if (it == transfers_.end()) continue;
      curl_multi_remove_handle(multi_, it->first);
      it->second->result = msg->data.result;
      finished.push_back(std::move(it->second));
      transfers_.erase(it);
    }
    // Callbacks may start or abort other requests, so they run once the lists are settled.
    for (auto& t : finished) Complete(*t);
  }

  std::size_t InFlight() const override { return transfers_.size() + failed_.size(); }

 private:
  // Fills the easy handle from the request and the limits. Only the address and the scheme limit
  // decide the result: if either cannot be set, Start does not run the transfer.
  bool Configure(Transfer& t, const WebLimits& limits) {
    const WebRequest& r = *t.request;
    CURL* e = t.easy;
    bool ok = curl_easy_setopt(e, CURLOPT_URL, r.url().c_str()) == CURLE_OK;
    ok = ok && curl_easy_setopt(e, CURLOPT_PROTOCOLS_STR, "http,https") == CURLE_OK;
    // Redirects are not followed, so a 302 ends the request with status 302.
    curl_easy_setopt(e, CURLOPT_FOLLOWLOCATION, 0L);
    // Keeps curl from using signals for its timeouts, which would not suit a process with several
    // threads.
    curl_easy_setopt(e, CURLOPT_NOSIGNAL, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYPEER, 1L);
    curl_easy_setopt(e, CURLOPT_SSL_VERIFYHOST, 2L);
    if (!limits.caFile.empty()) curl_easy_setopt(e, CURLOPT_CAINFO, limits.caFile.c_str());
    curl_easy_setopt(e, CURLOPT_CONNECTTIMEOUT_MS, Millis(limits.connectTimeoutSeconds));
    // The request's own limit replaces the general one; it covers the whole transfer, connecting
    // included.
    curl_easy_setopt(e, CURLOPT_TIMEOUT_MS, Millis(r.timeoutSeconds().value_or(limits.totalTimeoutSeconds)));
    // Ends a transfer early when the server announces too large a size. A reply that announces
    // none is stopped by OnBody.
    curl_easy_setopt(e, CURLOPT_MAXFILESIZE_LARGE, static_cast<curl_off_t>(limits.maxReplyBytes));
    curl_easy_setopt(e, CURLOPT_WRITEFUNCTION, &OnBody);
    curl_easy_setopt(e, CURLOPT_WRITEDATA, &t);
    curl_easy_setopt(e, CURLOPT_ERRORBUFFER, t.errorText);
    curl_easy_setopt(e, CURLOPT_ACCEPT_ENCODING, "");
    if (r.method() == WebMethod::Post) {
      curl_easy_setopt(e, CURLOPT_POST, 1L);
      curl_easy_setopt(e, CURLOPT_POSTFIELDSIZE_LARGE, static_cast<curl_off_t>(r.body().size()));
      // curl does not copy these bytes; the Transfer's shared pointer keeps the request, and so
      // its body, in place.
      curl_easy_setopt(e, CURLOPT_POSTFIELDS, r.body().data());  // the request outlives the transfer
    }
    // curl would otherwise wait a second for a 100-continue on larger posts.
    t.headers = curl_slist_append(t.headers, "Expect:");
    for (const WebHeader& h : r.headers()) {
      // curl's notation for a header with an empty value is "Name;", since "Name:" would remove
      // the header instead.
      const std::string line = h.value.empty() ? h.name + ";" : h.name + ": " + h.value;
      t.headers = curl_slist_append(t.headers, line.c_str());
    }
    curl_easy_setopt(e, CURLOPT_HTTPHEADER, t.headers);
    return ok;
  }

  // Turns curl's outcome into one Finish call. The size message comes first, since curl itself
  // would only report a write error for a reply that OnBody stopped.
  static void Complete(Transfer& t) {
    const CURLcode code = t.result;
    t.errorText[CURL_ERROR_SIZE - 1] = '\0';
    long status = 0;
    curl_easy_getinfo(t.easy, CURLINFO_RESPONSE_CODE, &status);
    std::string error;
    if (t.overCap || code == CURLE_FILESIZE_EXCEEDED) {
      error = "the reply is larger than " + std::to_string(t.cap) + " bytes";
    } else if (code != CURLE_OK) {
      // The buffer holds curl's detailed message when it wrote one; otherwise the general text for
      // the code is used.
      error = t.errorText[0] != '\0' ? std::string(t.errorText) : std::string(curl_easy_strerror(code));
    }
    if (!error.empty()) {
      LogWarning("web request " + ForLog(t.request->url()) + " failed: " + error);
      t.reply.clear();
      // A transfer that broke off reports 0 even if its headers had brought a 200, so half a reply
      // does not pass for a whole one.
      status = code == CURLE_OK ? status : 0;
    }
    t.request->Finish(status, std::move(t.reply), std::move(error));
  }

  CURLM* multi_ = nullptr;
  std::unordered_map<CURL*, std::unique_ptr<Transfer>> transfers_;
  std::vector<std::shared_ptr<WebRequest>> failed_;
  // Set by Start, cleared by the next Poll that runs curl.
  bool added_ = false;
};

}  // namespace

std::unique_ptr<WebTransport> MakeCurlTransport() { return std::make_unique<CurlTransport>(); }

}  // namespace hm
