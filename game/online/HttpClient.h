#pragma once
// The game-server link: numbered commands posted as an 8-byte envelope (command id, payload hash,
// both big-endian) before a tagged record, and a few JSON posts. Each request has its own clock of
// scaled game time and ends with exactly one callback: 1 with the reply, 901 when nothing could be
// sent (no internet, no server set), 902 on an error, a time-out or a missing hash key.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "game/framework/SingletonMono.h"

namespace hm {
class NetSystem;
class WebRequest;
struct WebHeader;
}  // namespace hm

namespace DataNetworkTransfer {

class HttpClient : public GFramework::SingletonMono<HttpClient> {
 public:
  static constexpr std::int32_t kAnswered = 1;
  static constexpr std::int32_t kNoInternet = 901;
  static constexpr std::int32_t kFailed = 902;
  using Bytes = std::vector<std::uint8_t>;
  using Response = std::function<void(std::int32_t code, const Bytes& reply)>;
  using JsonResponse = std::function<void(std::int32_t code, const nlohmann::json* reply)>;

  struct CommandObj {
    std::int32_t cmdId = 0;
    std::optional<Bytes> data;
    Response response;
  };

  HttpClient();
  ~HttpClient() override;

  float waitTime = 15;
  bool isRequestingDataPOST = false;
  bool coroutineIsRunning = false;
  std::vector<CommandObj> poolCmds;
  // The key shared with the game server; absent when the build has none (commands with a payload
  // then fail with 902 rather than go out with a guessed key).
  std::optional<std::int32_t> hashKey;
  // Null: the net system of the run.
  hm::NetSystem* net = nullptr;

  void SendCmd(std::int32_t cmdId, std::optional<Bytes> data, Response response, const std::string& host,
               const std::string& port);
  // To the game server of the settings.
  void SendCmd(std::int32_t cmdId, std::optional<Bytes> data, Response response);
  void PushCmd(std::int32_t cmdId, std::optional<Bytes> data, Response response);
  static std::string GetRequestAPI(const std::string& host, const std::string& port, const std::string& api);
  void RequestDataPOSTResponseJson(const std::string& host, const std::string& port, const std::string& api,
                                   const std::vector<hm::WebHeader>& headers, const std::string& body,
                                   JsonResponse response);
  void RequestSentEmail(const std::string& body, JsonResponse response);
  // Posts to the link-shortening service and only logs the reply; nothing without its key.
  void RequestGGAPI();

  static bool isInternetReachable();
  static bool IsNetworkAvaiable() { return isInternetReachable(); }
  // The request body: id, hash (zeros without data), data.
  static Bytes BuildBody(std::int32_t cmdId, const Bytes* data, std::int32_t key);
  // The key of the build's settings (HM_HASH_KEY_COMMAND), when it is a decimal int32.
  static std::optional<std::int32_t> KeyOfSettings();

  std::size_t pendingCount() const { return pending_.size(); }

  void Update() override;
  void OnDestroy() override;

 private:
  struct Pending {
    std::shared_ptr<hm::WebRequest> request;
    float startedAt = 0;
    Response bytesDone;
    JsonResponse jsonDone;
    bool json = false;
  };
  hm::NetSystem* Net() const;
  void Start(std::shared_ptr<hm::WebRequest> request, Pending pending);
  static void Finish(Pending& p, std::int32_t code);

  std::vector<Pending> pending_;
  bool loggedNoHost_ = false;
  bool loggedNoKey_ = false;
  bool loggedNoNet_ = false;
};

}  // namespace DataNetworkTransfer
