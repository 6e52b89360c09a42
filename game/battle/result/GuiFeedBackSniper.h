#pragma once
// The one-time questionnaire about the sniper missions: queued for the world map once the player
// has won more than ten of them, four questions answered with one to five stars. Answered or
// declined once, it never comes again; the answers are kept only on the screen.
#include <array>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"

namespace hm {
class SceneObject;
class UILabel;
class UISprite;
}  // namespace hm

namespace VIrizuzu {

// One question: its text and five stars.
class QuestionSniper : public hm::Component {
 public:
  hm::Ref<hm::UILabel> txtQuest;
  std::vector<hm::Ref<hm::UISprite>> btnUncheck;  // the lit star of each button
  int32_t score = 0;

  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  // Every star starts unlit.
  void Awake() override;
  void EnableBtn(bool on);
  // "1" to "5" score the question and light that many stars; anything else scores 0.
  void OnBtnUncheckClick(const std::string& value);
  // The five star buttons.
  void OnStar1() { OnBtnUncheckClick("1"); }
  void OnStar2() { OnBtnUncheckClick("2"); }
  void OnStar3() { OnBtnUncheckClick("3"); }
  void OnStar4() { OnBtnUncheckClick("4"); }
  void OnStar5() { OnBtnUncheckClick("5"); }
};

class GuiFeedBackSniper : public hm::Component {
 public:
  static constexpr const char* kPath = "Prefab/UI/GuiFeedBackSniper";
  static constexpr int32_t kTextTitle = 5495, kTextDescription = 5496, kTextFirstQuestion = 5491;

  hm::Ref<hm::UILabel> txtTitle, txtDis, txtInput;
  hm::Ref<hm::SceneObject> _BaseDialog;
  std::vector<hm::Ref<QuestionSniper>> question;
  std::array<int32_t, 4> dataScore{};

  // The dialog, made under the screen manager on first use; none without its template.
  static GuiFeedBackSniper* Get();

  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;
  void Start() override;
  bool IsShowFeedBackSniper() const;
  // Queued for the world map; opened by the queue.
  void Show();
  void Hide();
  void OnBtnSubmit();
  void OnBtnNo() { Hide(); }
  void EnableOption(bool isEnable);
  void SetText();
  void GetDataQuestion();

  static void Register();

 private:
  void Open();
};

}  // namespace VIrizuzu
