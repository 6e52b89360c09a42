#pragma once
// The profile commands of the game server (ask whether a cloud copy exists, load, save). Saving
// reports 1 only when the server accepted the copy; everything else is -3. Loading a profile from
// the server is switched off: -3 at once, nothing sent.
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "game/framework/SingletonMono.h"

namespace DataNetworkTransfer {

struct SaveLoadResultCode {
  static constexpr std::int32_t SUCCESS = 1;
  static constexpr std::int32_t EMPTY = -1;
  static constexpr std::int32_t EXCEPTION = -2;
  static constexpr std::int32_t FAILED = -3;
};

class HClient : public GFramework::SingletonMono<HClient> {
 public:
  using Bytes = std::vector<std::uint8_t>;
  using Response = std::function<void(std::int32_t code, const Bytes& reply)>;

  // Without a game-server link nothing is sent and the callback never runs.
  void DoAskUserDataVisible(const std::string& id, Response response);
  void DoLoadUserData(const std::string& id, Response response);
  void DoSaveUserData(const std::string& userId, const Bytes& content, Response response);
  void AskUserDataVisible(std::function<void(std::int32_t)> callback);
  void SaveUserData(std::function<void(std::int32_t)> callback);
  void LoadUserData(std::function<void(std::int32_t)> callback);

  // What a save reply means: 1 for code 1 with key 0 = 1, else -3.
  static std::int32_t SaveResult(std::int32_t code, const Bytes& reply);
};

}  // namespace DataNetworkTransfer
