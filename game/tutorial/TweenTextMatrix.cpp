/*
 * Runs three small components, each paced by its own clock. The matrix reveal starts in
 * PlayEffText, which localizes the text, maps its characters to byte offsets and starts a tween;
 * each tween update calls UpdateText, which adds at most one character, and the end of the tween
 * calls CompleteString, which shows the full text and raises OnComplete. The typewriter and the
 * destroy timer use no tween and advance in their own Update. The typewriter idles until
 * StartTyper is called, while the timer counts from its construction.
 */
#include "game/tutorial/TweenTextMatrix.h"

#include <nlohmann/json.hpp>

#include <algorithm>

#include "engine/assets/TemplateProperties.h"
#include "engine/core/ComponentRegistry.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/core/World.h"
#include "engine/ui/Label.h"
#include "game/config/TextsTables.h"
#include "game/config/registry/ConfigManager.h"
#include "game/framework/util/HUtilTime.h"

namespace VIrizuzu {
namespace {

// Byte offsets of the characters of a UTF-8 text, plus its end: a reveal never splits a character.
std::vector<std::size_t> CharacterOffsets(const std::string& text) {
  // A byte of the form 10xxxxxx continues a character and gets no entry. "aé" takes three bytes
  // and gives {0, 1, 3}, so the vector is never empty and holds one entry more than the text has
  // characters.
  std::vector<std::size_t> out;
  for (std::size_t i = 0; i < text.size(); ++i) {
    if ((static_cast<unsigned char>(text[i]) & 0xC0) != 0x80) out.push_back(i);
  }
  out.push_back(text.size());
  return out;
}

constexpr std::string_view kUnderscores = "_______";

std::string Localized(const std::string& text) {
  const auto table = ConfigManager::instance().configLocalizeStatic();
  return table ? table->GetCurLocalizeText(text, false, Country_Use_Lang::None) : text;
}

}  // namespace

// ---- matrix reveal ----

hm::UILabel* TweenTextMatrix::FindLabel() {
  if (!label) label = sceneObject()->GetComponent<hm::UILabel>();
  return label.Get();
}

void TweenTextMatrix::PlayEffText(bool isForTutorial) {
  hm::UILabel* own = FindLabel();
  if (isForTutorial && !saveText.empty()) {
    PlayEffText(saveText);
    return;
  }
  if (own) PlayEffText(own->text());
}

void TweenTextMatrix::PlayEffText(const std::string& text) {
  if (tweenNum.IsActive()) tweenNum.Kill();
  // `text` can be saveText itself when the bool overload replays it. Localized returns a new
  // string, so the assignment does not read what it overwrites.
  saveText = Localized(text);
  hm::UILabel* own = FindLabel();
  if (!own) return;
  offsets_ = CharacterOffsets(saveText);
  randTail.clear();
  lenght = static_cast<std::int32_t>(offsets_.size()) - 1;
  curLenght = 0;
  curUpdateTime = 0;
  own->SetText({});
  desNumTemp = 0;
  // The tween only paces the steps; the reveal ends it as soon as the whole text shows.
  const float duration = static_cast<float>(speed) * static_cast<float>(std::max(lenght, 1));
  tweenNum = hm::Tweens::To([this] { return desNumTemp; }, [this](float v) { desNumTemp = v; }, 2.0f, duration)
                 .SetTarget(this)
                 .OnUpdate([this] { UpdateText(); })
                 .OnComplete([this] { CompleteString(); });
}

std::string TweenTextMatrix::Prefix(std::int32_t characters) const {
  if (offsets_.empty()) return {};
  const std::size_t n = static_cast<std::size_t>(std::clamp(characters, 0, lenght));
  return saveText.substr(0, offsets_[n]);
}

void TweenTextMatrix::UpdateText() {
  hm::UILabel* own = label.Get();
  if (!own || !tweenNum.IsActive()) return;
  const std::int64_t now = HUtil::GetNumberOfMiliSecondsFromMilestone();
  // curUpdateTime is 0 only before the first step, so that step runs at once and later ones wait
  // `speed` ms.
  if (curUpdateTime != 0 && now - curUpdateTime < speed) return;
  const std::string_view pool = numTextEff != 0 ? std::string_view(srtRand) : kUnderscores;
  curUpdateTime = now;
  ++curLenght;
  const std::string prefix = Prefix(curLenght);
  const std::int32_t shown = std::min(curLenght, lenght);
  const auto tail = [this] { return static_cast<std::int32_t>(randTail.size()); };
  // The tail grows by one a step up to numTextEff, then scrolls at that length, and shrinks once
  // prefix and tail together would pass the end. With 8 characters and a tail limit of 5, steps 1
  // to 4 show 2, 4, 6 and 8 characters; steps 5 to 8 stay at 8 while the tail falls from 3 to 0.
  // With numTextEff 0 a single underscore runs ahead.
  if (tail() >= numTextEff) {
    if (!randTail.empty()) randTail.erase(0, 1);
  } else if (!randTail.empty() && shown + tail() >= lenght) {
    randTail.erase(0, 1);
  }
  if (shown + tail() < lenght && !pool.empty()) {
    const int r = random_.Range(0, 1000);
    randTail.push_back(pool[static_cast<std::size_t>(r) % pool.size()]);
  }
  const std::string result = prefix + randTail;
  own->SetText(result);
  if (result == saveText) tweenNum.Complete();
}

void TweenTextMatrix::CompleteString() {
  if (hm::UILabel* own = label.Get()) own->SetText(saveText);
  OnComplete.Invoke();
}

void TweenTextMatrix::CompleteEff() {
  if (tweenNum.IsActive()) tweenNum.Complete();
}

void TweenTextMatrix::ReadProperties(const nlohmann::json& props, hm::PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  speed = props.value("speed", speed);
  numTextEff = props.value("numTextEff", numTextEff);
  srtRand = props.value("srtRand", srtRand);
  hm::ReadRef(props, "label", ctx, label);
}

// ---- typewriter ----

void TextTyper::StartTyper(const std::string& str, std::int32_t charpersec) {
  if (!text) text = sceneObject()->GetComponent<hm::UILabel>();
  if (!text || str.empty()) return;
  text->SetText({});
  orgString = str;
  curIndex = 0;
  // The minimum of 1 keeps the division below from zero: 20 gives 0.05 s a character, 0 gives 1 s.
  charPerSec = std::max(charpersec, 1);
  deltaUpdateTime = 1.0f / static_cast<float>(charPerSec);
  lastTimeUpdate = 0;
  isTyping = true;
}

void TextTyper::Update() {
  if (!isTyping || !text) return;
  const float now = hm::Time::time();
  // lastTimeUpdate holds the time the next character is due. It is counted from now, so a slow
  // frame delays the later characters instead of bunching them.
  if (now < lastTimeUpdate) return;
  lastTimeUpdate = now + deltaUpdateTime;
  // A whole UTF-8 character at a time.
  std::size_t next = curIndex + 1;
  while (next < orgString.size() && (static_cast<unsigned char>(orgString[next]) & 0xC0) == 0x80) ++next;
  curIndex = std::min(next, orgString.size());
  text->SetText(orgString.substr(0, curIndex));
  if (curIndex >= orgString.size()) isTyping = false;
}

// ---- real-time destroy ----

DestroyIgnoreTimeScale::DestroyIgnoreTimeScale() : curTime(HUtil::GetNumberOfMiliSecondsFromMilestone() + 10000) {}

void DestroyIgnoreTimeScale::SetupTime(float seconds) {
  curTime = HUtil::GetNumberOfMiliSecondsFromMilestone() + static_cast<std::int64_t>(seconds * 1000.0f);
}

void DestroyIgnoreTimeScale::Update() {
  if (curTime < HUtil::GetNumberOfMiliSecondsFromMilestone()) hm::Destroy(sceneObject());
}

void RegisterTextEffectComponents() {
  hm::ComponentRegistry::Register<TweenTextMatrix>("TweenTextMatrix");
  hm::ComponentRegistry::Register<TextTyper>("TextTyper");
  hm::ComponentRegistry::Register<DestroyIgnoreTimeScale>("DestroyIgnoreTimeScale");
}

}  // namespace VIrizuzu
