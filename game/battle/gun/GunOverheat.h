#pragma once
// The view of a gun's heat: in the shop and loadout its cool-down bar, time left, repair price and
// repair button; in the battle HUD the equipped guns' heat bars, the damage-loss label and the
// damage factor handed to the gun. The profile keeps, per gun, when it has cooled down.
#include <cstdint>
#include <memory>
#include <unordered_map>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"

namespace hm {
class SceneObject;
class UILabel;
class UIProgressBar;
class UISprite;
}  // namespace hm

namespace VIrizuzu {

struct UpgradeWeaponRecord;

class OverHeatUIControl : public hm::Component {
 public:
  enum class LevelOverHeat : std::int32_t { Level1 = 0, Level2 = 1, Level3 = 2, Level4 = 3 };
  static constexpr std::int32_t kQuestRepairGun = 19;

  hm::Ref<hm::UISprite> progressOH, progressOHEff;
  hm::Ref<hm::UILabel> timeLB;
  hm::Ref<hm::SceneObject> goCD;
  hm::Ref<hm::UILabel> priceCD;
  hm::Ref<hm::UIProgressBar> myProgress;
  hm::Ref<hm::UISprite> backBtnCoolDown, picSprite;
  hm::Ref<hm::UILabel> nameItem, lbPercentDecr;
  std::int32_t idGunOH = 0;
  std::int32_t coolDownPrice = 0;
  std::shared_ptr<const UpgradeWeaponRecord> upgradeWeaponRecord;
  std::int64_t timeRemainCoolDown = 0;
  float timePast = 0.0f;
  bool isUpdateUI = false;
  std::int64_t lastTimeRemain = -1;
  hm::Color colorGreen{0.1764706f, 0.7372549f, 0.24313726f, 1.0f};
  hm::Color colorOrange{1.0f, 0.5019608f, 0.0f, 1.0f};
  std::unordered_map<std::int32_t, float> dicPercentProgress;
  std::unordered_map<std::int32_t, float> dicPercentDamage;

  void SetData(std::int32_t idGun);
  void ForceRefreshView() { SetData(idGunOH); }
  void RefreshView();
  void OnCoolDownGunClick();
  void GetDataIngame();
  float GetPercentDamageIngame(std::int32_t id);
  void RefreshInGame(std::int32_t id);

  // The repair price at heat fraction f: the next full 10 % step above the heat, of the full price.
  static std::int32_t RepairPrice(float f, std::uint32_t fullPrice);
  hm::Color LevelColor(std::int32_t level) const;

  void Awake() override;
  void OnEnable() override;
  void Update() override;
  void OnApplicationPause(bool paused) override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  static void Register();

 private:
  void Repair();
  void ShowDamageLoss(std::int32_t percentDam);
};

}  // namespace VIrizuzu
