#pragma once
// The crosshair of ordinary guns: up to nine sprite parts (a centre, four arms, four corners) whose
// sprites and rest distances come from the gun's upgrade row, opening outwards as the spread grows.
// Each part has one tween slot shared by its move and its fades, so a new fade first completes
// the part's move.
#include <array>
#include <cstdint>
#include <map>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Vector.h"
#include "engine/tween/Tween.h"

namespace hm {
class UISprite;
}  // namespace hm

namespace VIrizuzu {

struct UpgradeWeaponRecord;
enum class eTypeTarget : uint8_t;

class TargetPanel : public hm::Component {
 public:
  enum class Pos : int32_t { Center = 0, Up, Right, Down, Left, UpRight, DownRight, UpLeft, DownLeft };
  static constexpr int kParts = 9;
  static constexpr uint8_t kKeepSprite = 255;
  static constexpr int32_t kGunWithOwnCentre = 17;  // keeps the scene's centre as it is
  static constexpr float kTweenTime = 0.5f;

  std::vector<std::string> listSprite;  // sprite names; the gun rows index them
  hm::Ref<hm::UISprite> Center, Up, Right, Down, Left, UpRight, DownRight, UpLeft, DownLeft;
  eTypeTarget currentTypeTarget{};
  std::array<hm::Tween, kParts> tweenAlpha;
  float targetUpOgrinalPosition = 15.0f;
  float targetUpRightOgrinalPosition = 15.0f;
  std::map<Pos, int> alpha;
  hm::Vector3 temp;

  void Awake() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

  void SetTypeTarget(const UpgradeWeaponRecord& gun);
  void ChangeTypeTarget(eTypeTarget type);
  void ShowOrNot(const std::map<Pos, int>& parts);
  void DisableThis(hm::UISprite* part);
  void UpdateAccuracy(float curMove);
  void DisableAll();

  // The parts a kind shows (none for a value outside the kinds).
  static std::vector<Pos> PartsOf(eTypeTarget type);
  hm::UISprite* Part(Pos pos) const;
  // The id of the gun in the player's hand; 0 outside battles.
  static int32_t GunInHand();

 private:
  void MoveToRest(Pos pos, uint8_t sprite, hm::Vector3 rest);
  void SetSprite(Pos pos, uint8_t sprite);
  hm::Tween& Slot(Pos pos) { return tweenAlpha[static_cast<std::size_t>(pos)]; }
};

void RegisterCrosshairComponents();

}  // namespace VIrizuzu
