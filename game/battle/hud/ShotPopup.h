#pragma once
// Feedback on hits and kills: the shot pop-up queues (one per kind, released one per 0.04 s), the
// digit drawer of the pop-ups that carry a figure, the kill combo, and their screen controllers.
// Pop-ups and digits are copies of template objects that float up and fade (HudFloat).
#include <array>
#include <cstdint>
#include <deque>
#include <optional>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/math/Color.h"
#include "engine/core/math/Vector.h"
#include "engine/tween/Tween.h"
#include "game/shell/screens/GuiController.h"

namespace hm {
class SceneObject;
class UILabel;
class UISprite;
class Widget;
}  // namespace hm

namespace VIrizuzu {

enum class ePopup : int32_t {
  HeadShort10 = 0, HeadShort20 = 1, Fatal = 2, MultiKill = 3, MegaKill = 4, SubMoney = 5, ShotOffHat = 6,
  ShotOffShield = 7, ArmShot = 8, LegShot = 9, BodyShot = 10, ForcedDead = 11, SubGold = 12, HeadKill = 13,
  HeadKillWorldOps = 14, MultiKillWorldOps = 15, AddMoney = 16, AddGold = 17, ShotPVP = 18, HeadShotPVP = 19,
  KillPVP = 20, HeadKillPVP = 21, Count = 22
};

struct ShotPopupInfo {
  ePopup value = ePopup::HeadShort10;
  hm::Vector3 pos;
  int32_t number = 0;
};

// Moves its object by a velocity and fades its widgets over a lifetime, then destroys the object.
class HudFloat : public hm::Component {
 public:
  hm::Vector3 velocity;
  float gravity = 0.0f;
  float duration = 1.0f;
  float age = 0.0f;
  void Update() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  // The widgets it fades, found by a walk of its object while the hierarchy keeps its shape
  // (SceneObject::ShapeStamp; 0: not walked yet).
  std::vector<hm::Widget*> widgets_;
  std::uint64_t widgetsShape_ = 0;
  void SetAlpha(float alpha);
};

class ShotPopupBonus : public hm::Component {
 public:
  hm::Ref<hm::UILabel> Amount;
  hm::Ref<hm::SceneObject> cashicon;
  void SetAmount(int32_t amount);
  void OnFinishMove();
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

// Draws a figure as four digit copies and, for the kinds with one, a headline copy.
class ParNumControler : public hm::Component {
 public:
  struct Emission {
    int32_t digit = -1;  // -1: the headline
    ePopup kind = ePopup::Count;
    hm::Vector3 pos;
    float size = 1.0f;
  };
  hm::Ref<hm::SceneObject> megaKill, multiKill, subMoney, subGold, addMoney, addGold, shotoffhat, shotoffshield;
  std::vector<hm::Ref<hm::SceneObject>> numParticles;  // 0..9
  float Duration = 1.2f;
  float Space = 1.0f;
  float ParSize = 1.0f;
  hm::Color ParColor = hm::Color::White();
  hm::Vector3 Velocity{0, 5, 0};
  hm::Vector3 TextOffset;
  hm::Vector3 charPos1, charPos2, charPos3, charPos4;
  // What the last Play emitted, in order.
  std::vector<Emission> lastEmitted;

  void Play(ePopup type, int32_t value);
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  hm::SceneObject* HeadlineOf(ePopup type) const;
  void Emit(hm::SceneObject* source, hm::Vector3 at, float size, hm::Color color);
};

class ShotPopup : public hm::Component {
 public:
  static constexpr int kKinds = static_cast<int>(ePopup::Count);
  hm::Vector3 addPos;
  hm::Ref<ParNumControler> parNumControler;
  std::vector<hm::Ref<hm::SceneObject>> listParticleSystem;
  hm::Ref<hm::SceneObject> ShotBonus;
  hm::Ref<hm::SceneObject> HeadShot, HeadKill, HeadKillWorldOps, MultiKillWorldOps, ArmShot, LegShot, BodyShot, ShotPVP,
      HeadShotPVP, KillPVP, HeadKillPVP;
  std::array<float, kKinds> listTime{};
  std::array<std::optional<std::deque<ShotPopupInfo>>, kKinds> dicListShotInfo;
  // Every pop-up shown, by kind, for the battle's feedback counters.
  std::array<int32_t, kKinds> shownCount{};

  static ShotPopup* Current();

  void CreateShotEffect(ePopup value, hm::Vector3 pos, int32_t number);
  void CreateShotEffect2(ePopup value, hm::Vector3 pos, int32_t number);
  void Init();
  void ShowMe();
  void Update() override;
  void OnDestroy() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  std::size_t Waiting(ePopup kind) const;

 private:
  void CopyOf(hm::SceneObject* source, const hm::SceneObject* placedLike, int32_t number);
};

class Combo : public hm::Component {
 public:
  hm::Ref<hm::UILabel> kills;
  hm::Color baseNumberColor, baseKillsColor;
  int32_t maxCombo = 0;
  uint8_t currentCombo = 0;
  float timeCombo = 3.0f;
  float currentTimeCombo = 0.0f;
  bool visible = false, changeValue = false;
  float alphaNumberColor = 1.0f, alphaKillsColor = 1.0f;

  static Combo* Current();
  void Start() override;
  void PlusCombo();
  void EndCombo();
  // The run of kills shown ends a while after the last one, and at once when the battle ends.
  void Update() override;
  void Clear();
  void OnDestroy() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
};

class ShotPopupController : public GuiController {
 public:
  ShotPopupController() { PrefabName = "ShotPopup"; }
  hm::Ref<ShotPopup> shotPopup;
  hm::SceneObject* Init() override;
  void Show(const ScreenParams& params) override;
};

class ComboController : public GuiController {
 public:
  ComboController() { PrefabName = "Combo"; }
  hm::Ref<Combo> combo;
  hm::SceneObject* Init() override;
};

void RegisterShotPopupComponents();

}  // namespace VIrizuzu
