#pragma once
// Floating notes of wallet and item changes (one at a time, 0.25 s apart; particle numbers during a
// battle), a label counting up to its number, and a label with animated dots.
#include <cstdint>
#include <deque>
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/math/Vector.h"
#include "engine/tween/Tween.h"

namespace hm {
class AlphaTween;
class SceneObject;
class UILabel;
class UISprite;
}  // namespace hm

namespace VIrizuzu {

struct TextChangeEffInfo {
  std::string info;
  std::int32_t value = 0;
  std::int32_t pricetype = 0;
  bool isShowAtPos = false;
  hm::Vector3 posShow;
  TextChangeEffInfo(std::int32_t v, std::string text, std::int32_t type, bool atPos, hm::Vector3 pos)
      : info(std::move(text)), value(v), pricetype(type), isShowAtPos(atPos), posShow(pos) {}
};

class TextChangeEff : public hm::Component {
 public:
  static constexpr const char* kNotePath = "Prefab/UI/BigShop/EffTextChange";
  // Icon type codes.
  static constexpr std::int32_t kGold = 1, kCash = 2, kMedal = 4, kBoostBase = 1000, kAidKit = 2000,
                                kGrenade = 2001, kToken = 3000, kSkinPart = 4000;
  // Particle-number kinds of the battle HUD.
  static constexpr std::int32_t kSubMoney = 5, kSubGold = 12, kAddMoney = 16, kAddGold = 17;

  // The mailbox of changes not carried by HSystem::textChangeAmounts; profile operations write it
  // before raising the matching event.
  static inline bool isShowAtPos = false;
  static inline hm::Vector3 posShow;
  static inline std::int32_t boostId = 0, boostAmount = 0, skinpartamount = 0, gunid = 0, skinid = 0;

  hm::Ref<hm::SceneObject> GOEff;
  hm::Ref<hm::UILabel> textlb;
  hm::Ref<hm::UISprite> iconGame, iconPay, iconMedal, iconBoost, iconToken, iconskinpart;
  float speed = 1.0f;
  float timeMax = 3.0f;
  hm::Ref<hm::AlphaTween> tweenAlphaShow;
  hm::Ref<hm::SceneObject> goCen;
  float lenghtMove = 10.0f;
  hm::Tween tween;
  float DELAY_PER_EFF = 0.25f;
  float delayCounter = 0.0f;
  std::deque<TextChangeEffInfo> listEff;
  std::int64_t timeDelayUpdate = 0;

  void ShowOneEff(const std::string& info, std::int32_t typeIcon, hm::Vector3 pos, float dir, bool atPos,
                  hm::Vector3 shownAt);
  // The note's text of an amount: separators, "+" when positive.
  static std::string AmountText(std::int32_t amount);
  // The boost sprite of a boost code (1000 + kind), empty for an unknown kind.
  static std::string BoostSprite(std::int32_t code);

  void Start() override;
  void Update() override;
  void OnDestroy() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  void Queue(std::int32_t amount, std::string text, std::int32_t type);
  void OnAmount(std::int32_t& amount, std::int32_t type);
  void OnSkinPart();
  void ShowEntry(const TextChangeEffInfo& entry);
  void Subscribe();
  bool subscribed_ = false;
};

class TweenNumber : public hm::Component {
 public:
  static constexpr std::int32_t kSoundTitTitTit = 84;
  float delay = 0.0f, dur = 1.0f;
  std::int32_t indexCode = 0;
  hm::Ref<hm::UILabel> label;
  hm::Tween tweenNum;
  float desNum = 0.0f;
  std::int32_t curNum = 0;

  void Play(const std::string& code);
  void Awake() override;
  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  hm::Routine Count();
};

class TextAnim : public hm::Component {
 public:
  hm::Ref<hm::UILabel> label;
  std::string originalText;
  std::int32_t counter = 0;

  void Awake() override;
  void FixedUpdate() override;
};

void RegisterTextEffects();

}  // namespace VIrizuzu
