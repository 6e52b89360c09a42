#pragma once
// Push messages. A desktop has no push network: the dependency check passes, the token is a local
// one, and tests (or a developer command) deliver messages by hand.
#include <map>
#include <string>

#include "engine/core/Event.h"

namespace hm {

enum class PushDependencyStatus { Available, Unavailable };

struct PushMessage {
  std::string title;
  std::string body;
  std::map<std::string, std::string> data;
};

class PushService {
 public:
  static PushService& instance();

  // Raises dependencyChecked, and tokenReceived when the service is available.
  void CheckDependencies();
  void SetAvailable(bool available) { available_ = available; }
  const std::string& token() const { return token_; }
  // Hands a message to the game as if it had arrived.
  void Deliver(const PushMessage& message) { messageReceived.Invoke(message); }

  Event<PushDependencyStatus> dependencyChecked;
  Event<const std::string&> tokenReceived;
  Event<const PushMessage&> messageReceived;

 private:
  PushService() = default;
  bool available_ = true;
  std::string token_;
};

}  // namespace hm
