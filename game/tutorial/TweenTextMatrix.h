#pragma once
// The guide's text effects, shared with the briefing, the result screen and the zombie showcase:
// a "matrix" reveal that runs a tail of random characters ahead of the text, a typewriter, and a
// timer that destroys its object after real time, whatever the time scale.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/Event.h"
#include "engine/core/Random.h"
#include "engine/core/Ref.h"
#include "engine/tween/Tween.h"

namespace hm {
class UILabel;
}

namespace VIrizuzu {

class TweenTextMatrix : public hm::Component {
 public:
  // The tail's characters: a to z, / ? ! @ # $ % ^ & * ( ), the digits, - = + ` ~ < > , . and A to Z.
  static constexpr std::string_view kDefaultPool =
      "abcdefghijklmnopqrstuvwxyz/?!@#$%^&*()1234567890-=+`~<>,.ABCDEFGHIJKLMNOPQRSTUVWXYZ";

  std::int32_t speed = 10;       // ms per character
  std::int32_t numTextEff = 5;   // length of the random tail; 0 runs underscores
  hm::Ref<hm::UILabel> label;
  float desNumTemp = 0;
  hm::Event<> OnComplete;
  std::string saveText;
  std::string srtRand{kDefaultPool};
  hm::Tween tweenNum;
  std::int64_t curUpdateTime = 0;
  std::int32_t lenght = 0;
  std::int32_t curLenght = 0;
  std::string randTail;

  // Replays the label's current text, or with `isForTutorial` the text saved by the last play.
  void PlayEffText(bool isForTutorial);
  // Reveals `text` (an English wording, shown in the player's language).
  void PlayEffText(const std::string& text);
  // Shows the whole text now.
  void CompleteEff();
  bool IsPlaying() const { return tweenNum.IsActive(); }
  // One reveal step (the tween's update; at most one per `speed` ms).
  void UpdateText();

  void ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) override;

 private:
  hm::UILabel* FindLabel();
  void CompleteString();
  std::string Prefix(std::int32_t characters) const;
  std::vector<std::size_t> offsets_;  // byte offset of each character of saveText, and its end
  // Its own draws: the tail's noise must not move a seeded run's battle draws.
  hm::Random random_;
};

// Types a label's text, one character per 1 / charPerSec seconds of game time, at most one a frame.
class TextTyper : public hm::Component {
 public:
  std::int32_t charPerSec = 10;
  bool isTyping = false;
  float deltaUpdateTime = 0;
  float lastTimeUpdate = 0;
  std::string orgString;
  std::size_t curIndex = 0;
  hm::Ref<hm::UILabel> text;

  void StartTyper(const std::string& str, std::int32_t charpersec);
  void Update() override;
};

// Destroys its object once real time passes curTime (10 s after it was made unless SetupTime).
class DestroyIgnoreTimeScale : public hm::Component {
 public:
  float destroyTime = 0;
  std::int64_t curTime = 0;

  DestroyIgnoreTimeScale();
  void SetupTime(float seconds);
  void Update() override;
};

void RegisterTextEffectComponents();

}  // namespace VIrizuzu
