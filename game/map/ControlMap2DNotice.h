#pragma once
// The badge on a world-map button: its kind comes from the button's name (its parent object), and
// it works its text out again whenever a profile event that can change its count fires.
#include <optional>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hm {
class UIGrid;
}

namespace VIrizuzu {

class HSystem;

class ControlMap2DNotice : public hm::Component {
 public:
  // The bank turns it off when its pack tab opens; the store badge then drops its "!".
  static inline bool showNotiForPromoPack = true;

  hm::Ref<hm::UIGrid> grid;

  // The text of the badge on the button named `button`; none leaves the label as it is.
  static std::optional<std::string> TextFor(const HSystem& sys, const std::string& button);

  void RegisterListener();
  void DetectNotificationShow();

  void Start() override { RegisterListener(); }
  void Update() override;
  void OnDestroy() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  static void Register();

 private:
  std::string ButtonName() const;
  void Unsubscribe();
  bool listening_ = false;
  bool storeBadge_ = false;  // its first frame found it on the store's button
};

}  // namespace VIrizuzu
