#pragma once
// The support form: each topic opens the device's mail application on a "mailto:" link with the
// support address, the topic's subject and a body that keeps room for the player's text above a
// block of diagnostic lines. Nothing is sent by the game itself.
#include <string>
#include <string_view>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hm {
class SceneObject;
}

namespace VIrizuzu {

class CustomerSupport : public hm::Component {
 public:
  static constexpr std::string_view subject_dataerror = "[PALE HORDE] Data error";
  static constexpr std::string_view subject_paymenterror = "[PALE HORDE] Payment error";
  static constexpr std::string_view subject_otherbug = "[PALE HORDE] Other bug";
  static constexpr std::string_view subject_gameplay = "[PALE HORDE] Gameplay help";
  static constexpr std::string_view subject_ideaimprove = "[PALE HORDE] Idea to improve game";
  static constexpr std::string_view crlf = "\r\n";

  hm::Ref<hm::SceneObject> form;  // the panel shown and hidden (the root when unset)

  void Show();
  void Hide();
  void ExitClick() { Hide(); }
  void DataErrorOnclick() { SendMailToCS(subject_dataerror); }
  void BugOnclick() { SendMailToCS(subject_otherbug); }
  void PaymentErrorClick() { SendMailToCS(subject_paymenterror); }
  void GamePlayHelpClick() { SendMailToCS(subject_gameplay); }
  void ImproveGameClick() { SendMailToCS(subject_ideaimprove); }

  // The link for `title` (the body built once a run); empty without a support address.
  std::string MailLink(std::string_view title);
  void SendMailToCS(std::string_view title);
  static std::string CreateMailBody();

  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  static void Register();

 private:
  // Without an address the topic buttons say so instead of doing nothing.
  static void TellNoSupportAddress();
  std::string mailbody;
};

}  // namespace VIrizuzu
