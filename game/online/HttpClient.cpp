/*
 * Posts commands and JSON bodies to the game's servers and reports outcomes from the frame update.
 * A refused command or JSON post calls back at once, inside the send call. What passes the checks
 * goes to Start, which stamps the time and stores an entry in pending_; Update polls the entries,
 * turns a reply, an error or a time-out into a code and passes it to Finish. PushCmd only queues,
 * and Update sends from that queue. Without Update running, no pending request calls back.
 */
#include "game/online/HttpClient.h"

#include <charconv>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/net/NetSystem.h"
#include "engine/net/Reachability.h"
#include "engine/net/WebRequest.h"
#include "game/framework/build/BuildInfo.h"
#include "game/online/Fhash.h"
#include "game/online/NetworkInfos.h"

namespace DataNetworkTransfer {
namespace {

// Most significant byte first: 258 goes out as 00 00 01 02. The unsigned copy makes -1 four FF
// bytes.
void PutBE32(HttpClient::Bytes& out, std::int32_t value) {
  const auto u = static_cast<std::uint32_t>(value);
  out.push_back(static_cast<std::uint8_t>(u >> 24));
  out.push_back(static_cast<std::uint8_t>(u >> 16));
  out.push_back(static_cast<std::uint8_t>(u >> 8));
  out.push_back(static_cast<std::uint8_t>(u));
}

}  // namespace

HttpClient::HttpClient() : hashKey(KeyOfSettings()) {}
HttpClient::~HttpClient() = default;

std::optional<std::int32_t> HttpClient::KeyOfSettings() {
  const std::string& text = BuildInfo::Instance().HashKeyCommand;
  std::int32_t key = 0;
  const auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), key);
  // The whole text has to be one number: "-12" gives a key, while "12a" stops at the letter and
  // "2147483648" overflows, so both give none.
  if (text.empty() || ec != std::errc() || end != text.data() + text.size()) return std::nullopt;
  return key;
}

bool HttpClient::isInternetReachable() {
  return hm::Reachability::Status() != hm::NetworkReachability::NotReachable;
}

// The header takes 8 bytes, so a 3-byte payload makes an 11-byte body. Null data is not the same
// as an empty vector: null writes a zero hash without using the key, an empty vector is still
// hashed.
HttpClient::Bytes HttpClient::BuildBody(std::int32_t cmdId, const Bytes* data, std::int32_t key) {
  Bytes body;
  body.reserve(8 + (data ? data->size() : 0));
  PutBE32(body, cmdId);
  PutBE32(body, data ? Fhash::hash(*data, key) : 0);
  if (data) body.insert(body.end(), data->begin(), data->end());
  return body;
}

std::string HttpClient::GetRequestAPI(const std::string& host, const std::string& port, const std::string& api) {
  if (api.empty()) return "https://" + host + ":" + port;
  return "http://" + host + ":" + port + "/" + api;
}

hm::NetSystem* HttpClient::Net() const { return net ? net : hm::NetSystem::Current(); }

void HttpClient::SendCmd(std::int32_t cmdId, std::optional<Bytes> data, Response response) {
  const NetworkInfos& infos = NetworkInfos::Instance();
  SendCmd(cmdId, std::move(data), std::move(response), infos.SERVER_LOGIC_DOMAIN_FINAL,
          infos.SERVER_LOGIC_PORT_FINAL);
}

void HttpClient::SendCmd(std::int32_t cmdId, std::optional<Bytes> data, Response response, const std::string& host,
                         const std::string& port) {
  // Refers to the parameter itself, so it can be used only before response is moved into the
  // Pending entry.
  const auto refuse = [&](std::int32_t code) {
    if (response) response(code, {});
  };
  if (!isInternetReachable()) return refuse(kNoInternet);
  if (host.empty() || !Net()) {
    if (!loggedNoHost_) hm::LogWarning("game server: no server is set; commands are not sent");
    loggedNoHost_ = true;
    return refuse(kNoInternet);
  }
  // Only a payload needs the key. A command without data passes here and goes out with a zero
  // hash, so the fallback key 0 below never enters a hash.
  if (data && !hashKey) {
    if (!loggedNoKey_) hm::LogError("game server: no command key is set (HM_HASH_KEY_COMMAND); commands fail");
    loggedNoKey_ = true;
    return refuse(kFailed);
  }
  Bytes body = BuildBody(cmdId, data ? &*data : nullptr, hashKey.value_or(0));
  const std::string url = GetRequestAPI(host, port, "");
  auto request = hm::WebRequest::Post(url, std::move(body), "application/x-www-form-urlencoded");
  request->SetRequestHeader("ContentType", "application/x-www-form-urlencoded");
  request->SetRequestHeader("Method", "POST");
  hm::LogInfo("Send to server = " + url);
  Pending pending;
  pending.bytesDone = std::move(response);
  Start(std::move(request), std::move(pending));
}

// The server address and reachability are looked at when Update sends the command, so a refusal
// reaches the callback from there and not from this call.
void HttpClient::PushCmd(std::int32_t cmdId, std::optional<Bytes> data, Response response) {
  poolCmds.push_back({cmdId, std::move(data), std::move(response)});
}

void HttpClient::RequestDataPOSTResponseJson(const std::string& host, const std::string& port, const std::string& api,
                                             const std::vector<hm::WebHeader>& headers, const std::string& body,
                                             JsonResponse response) {
  if (!isInternetReachable() || host.empty() || !Net()) {
    if (host.empty() && !loggedNoHost_) hm::LogWarning("game server: no server is set; requests are not sent");
    // The flag is shared with SendCmd, so whichever warns first silences the other.
    loggedNoHost_ = loggedNoHost_ || host.empty();
    if (response) response(kNoInternet, nullptr);
    return;
  }
  const std::string url = GetRequestAPI(host, port, api);
  hm::LogInfo("RequestJson: " + host + ":" + port + "/" + api);
  hm::LogInfo("Detail: " + url.substr(0, url.find('?')));
  auto request = hm::WebRequest::Post(url, Bytes(body.begin(), body.end()), "application/json");
  for (const hm::WebHeader& h : headers) request->SetRequestHeader(h.name, h.value);
  Pending pending;
  pending.jsonDone = std::move(response);
  pending.json = true;
  Start(std::move(request), std::move(pending));
}

void HttpClient::RequestSentEmail(const std::string& body, JsonResponse response) {
  const NetworkInfos& infos = NetworkInfos::Instance();
  RequestDataPOSTResponseJson(infos.SERVER_MAIL_DOMAIN_FINAL, infos.SERVER_MAIL_PORT_FINAL, "",
                              {{"ContentType", "application/json"}}, body, std::move(response));
}

void HttpClient::RequestGGAPI() {
  const BuildInfo& build = BuildInfo::Instance();
  const NetworkInfos& infos = NetworkInfos::Instance();
  if (!isInternetReachable()) {
    hm::LogInfo("Not connect network!");
    return;
  }
  if (build.ShortenerKey.empty() || infos.SHORTENER_HOST.empty() || !Net()) {
    hm::LogInfo("link shortener: no service or key is set; nothing sent");
    return;
  }
  const nlohmann::json doc = {{"key", build.ShortenerKey}, {"longUrl", infos.SHORTENER_LINK}};
  const std::string text = doc.dump();
  auto request = hm::WebRequest::Post("https://" + infos.SHORTENER_HOST + "/urlshortener/v1/url?key=" + build.ShortenerKey,
                                      Bytes(text.begin(), text.end()), "application/json");
  Pending pending;
  pending.json = true;
  pending.jsonDone = [](std::int32_t code, const nlohmann::json* reply) {
    hm::LogInfo("link shortener: " + std::to_string(code) + " " + (reply ? reply->dump() : std::string()));
  };
  Start(std::move(request), std::move(pending));
}

// Callers have checked that Net() is not null, since the last line dereferences it. The entry
// shares ownership of the request and keeps it alive while it is pending.
void HttpClient::Start(std::shared_ptr<hm::WebRequest> request, Pending pending) {
  isRequestingDataPOST = true;
  coroutineIsRunning = true;
  pending.request = request;
  pending.startedAt = hm::Time::time();
  pending_.push_back(std::move(pending));
  request->Send(*Net());
}

void HttpClient::Finish(Pending& p, std::int32_t code) {
  if (p.json) {
    if (!p.jsonDone) return;
    if (code != kAnswered) return p.jsonDone(code, nullptr);
    const std::string text = p.request->text();
    hm::LogInfo("RequestJson reply: " + std::to_string(text.size()) + " bytes");
    // With exceptions switched off, bad JSON yields a discarded value. The callback then gets code
    // 1 with a null pointer, so it has to test the pointer even on 1; a parsed document lives only
    // until the callback returns.
    const nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
    if (doc.is_discarded()) hm::LogWarning("RequestJson: the reply is not JSON");
    return p.jsonDone(code, doc.is_discarded() ? nullptr : &doc);
  }
  if (!p.bytesDone) return;
  if (code == kAnswered) p.bytesDone(code, p.request->bytes());
  else p.bytesDone(code, {});
}

void HttpClient::Update() {
  // The queue starts one command a frame (and nobody queues at present).
  if (!poolCmds.empty() && !coroutineIsRunning) {
    // Taken off the queue before sending, because a refusal runs the callback at once, and a
    // PushCmd from there may reallocate the vector.
    CommandObj cmd = std::move(poolCmds.front());
    poolCmds.erase(poolCmds.begin());
    SendCmd(cmd.cmdId, std::move(cmd.data), std::move(cmd.response));
  }
  const float now = hm::Time::time();
  std::vector<std::pair<Pending, std::int32_t>> ended;
  for (auto it = pending_.begin(); it != pending_.end();) {
    const hm::WebRequest& r = *it->request;
    // 0 stands for still running. A finished request is recognised before the clock is looked at,
    // so a reply found in the frame of the deadline still counts. With waitTime 15, a request
    // started at 100 is kept at 115 and aborted on the first later frame.
    std::int32_t code = 0;
    if (r.isDone() && r.succeeded()) {
      code = kAnswered;
    } else if (r.isDone()) {
      hm::LogWarning("Error: " + r.error());
      code = kFailed;
    } else if (now - it->startedAt > waitTime) {
      hm::LogWarning("Timeout!");
      it->request->Abort();
      code = kFailed;
    }
    if (code == 0) {
      ++it;
      continue;
    }
    ended.emplace_back(std::move(*it), code);
    it = pending_.erase(it);
  }
  // Both flags are settled before the callbacks, so a send from a callback leaves them true.
  // coroutineIsRunning is cleared even while requests are in flight: it holds the queue back only
  // for something sent since the previous Update reached this point.
  isRequestingDataPOST = !pending_.empty();
  coroutineIsRunning = false;
  // Callbacks may send again; they run once the list is settled.
  for (auto& [p, code] : ended) Finish(p, code);
}

void HttpClient::OnDestroy() {
  // Running requests stop without a callback.
  for (Pending& p : pending_) p.request->Abort();
  pending_.clear();
}

}  // namespace DataNetworkTransfer
