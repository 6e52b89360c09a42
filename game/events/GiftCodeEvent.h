#pragma once
// The gift-code box: the typed code is checked with the game server (one request at a time), a valid
// code pays gold, cash, event tokens or a gun skin, redeemed codes are remembered, and five replies
// that grant nothing lock the box for half an hour (kept in UTC seconds, so a restart keeps it).
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hm {
class SceneObject;
class UIInput;
class UILabel;
}  // namespace hm

namespace VIrizuzu {

class HSystem;

class GiftCodeEvent : public hm::Component {
 public:
  static constexpr const char* kTemplate = "Prefab/UI/GiftCode/GiftCode";
  static constexpr std::int32_t MAX_ENTERING_GIFT_CODE = 5;
  static constexpr std::int64_t LOCK_GIFT_CODE_TIME = 1800;
  static constexpr float kWaitSeconds = 20.0f;
  static constexpr const char* kPort = "8001";
  static std::string GiftCodePort();
  enum class GiftCodeType : std::int32_t { NONE = 0, PAYMONEY = 1, GAMEMONEY = 2, EVENT_HALLOWEEN16_TOKEN = 3, GUN_SKIN = 4 };

  hm::Ref<hm::UIInput> inCode;
  hm::Ref<hm::UILabel> noticeWarning;
  float giftcodeTimeOut = -1.0f;
  std::string lastInputCode;
  // The code of the request on its way, if any.
  std::optional<std::string> pendingCode;

  void ShowMe();
  void HideMe();
  void BtnOKClick();
  void BtnCancelClick() { HideMe(); }
  // A reply of the game server (transport code, record bytes) to the request for `code`.
  void OnReply(const std::string& code, std::int32_t transport, const std::vector<std::uint8_t>& bytes);
  void DoRewardsForGiftCode(const std::string& code, std::int32_t type, std::int32_t amount, const std::string& gunName);

  // Whole minutes of lock left (halves to even), none when the box is open. Mends a stamp that is
  // missing or in the future by starting the lock now.
  static std::optional<std::int32_t> LockMinutesLeft(HSystem& sys, std::int64_t nowUtc);
  // UTC seconds at which the lock began, kept under its own preferences key (0 when none).
  static constexpr const char* kLockKey = "lockGiftCodeUtc";
  static std::int64_t LockStamp();
  static void SetLockStamp(std::int64_t utcSeconds);
  // The developer commands; true when one granted something.
  static bool RunDeveloperCommand(HSystem& sys, const std::string& typed);

  void FixedUpdate() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  static void Register();

 private:
  void Warn(std::int32_t textId);
  void Box(const std::string& text) const;
  void Send(const std::string& code);
};

// The box on the world map, in the options screen, and the options' gift-code hook.
void InstallGiftCode();

}  // namespace VIrizuzu
