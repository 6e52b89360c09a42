#pragma once
// The daily claim of a bought daily pack: the day of the pack, its amount, and Accept paying it once
// a local day until the pack's days are used up.
#include <cstdint>
#include <optional>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "game/config/ConfigPacks.h"
#include "game/shell/screens/GuiController.h"

namespace hm {
class UILabel;
class UISprite;
}  // namespace hm

namespace VIrizuzu {

class HSystem;

class DialogDailyPack : public hm::Component {
 public:
  static constexpr std::int32_t kTextReceived = 5173, kTextDay = 5174;
  // Stored starts below this are days still to claim; from it on, a start day as a file time.
  static constexpr std::int64_t kDaysLeftLimit = 100;

  hm::Ref<hm::UILabel> lbReceived, lbDayItem, lbAmount;
  hm::Ref<hm::UISprite> icon;
  PackConfig curConfig;
  std::int32_t paymentIdx = -1;

  // Today's day of the pack (from 1), or none when nothing is due: every day claimed, the pack
  // expired, or already claimed today. Dates are local days in platform ticks.
  static std::optional<std::int32_t> DayDue(std::int64_t start, std::int32_t days, std::int64_t lastLocal,
                                            std::int64_t todayLocal);
  // The profile's pack of that payment index is due today.
  static bool IsDue(const HSystem& sys, std::int32_t paymentID);

  void Init() {}
  void ShowMe(std::int32_t paymentID);
  void BtnAcceptClick();
  void HideMe();

  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

class DialogDailyPackController : public GuiController {
 public:
  hm::Ref<DialogDailyPack> dialog;
  DialogDailyPackController() {
    PrefabName = "DailyBonus/DialogDailyPack";
    autoDeactiveOnLoadMap = false;
  }
  hm::SceneObject* Init() override;
  // params[0]: the pack's payment index (a boxed 32-bit integer).
  void Show(const ScreenParams& params) override;
  void Hide(const ScreenParams& params) override;

  // Queues the claim of every owned pack due today on the world map's list, and drops the packs
  // whose days are all claimed; answers how many were queued.
  static std::int32_t QueueDue();
  // The queue's turn of one claim: the dialog on that pack (the queue moves on without a screen
  // manager).
  static void OpenClaim(std::int32_t paymentID);
};

void RegisterDialogDailyPack();

}  // namespace VIrizuzu
