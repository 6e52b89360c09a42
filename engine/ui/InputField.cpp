/*
 * Keeps the typed text as UTF-8 in value_, while editing works on a decoded copy, because caret_
 * counts code points and not bytes. Update feeds typed characters through Insert and handles the
 * editing keys itself. Edits that alter the text end in Changed, which refreshes the label before
 * the onChange handlers run.
 */
#include "engine/ui/InputField.h"

#include <algorithm>

#include <nlohmann/json.hpp>

#include "engine/core/ComponentRegistry.h"
#include "engine/core/Messages.h"
#include "engine/input/Input.h"
#include "engine/ui/Label.h"
#include "engine/ui/Markup.h"

namespace hm {

HM_REGISTER_COMPONENT(UIInput)

namespace {
// The constant exists only so that its initialiser registers the OnSelect handler during static
// initialisation.
const bool kMessages = [] {
  Messages<UIInput>::On("OnSelect", &UIInput::OnSelect);
  return true;
}();
}  // namespace

// Cutting happens on code points, so a multi-byte character is never split. If the cut text equals
// value_, the caret still moves to the end but onChange does not run.
void UIInput::SetValue(std::string value) {
  std::u32string text = DecodeUtf8(value);
  if (characterLimit > 0 && text.size() > static_cast<std::size_t>(characterLimit)) text.resize(static_cast<std::size_t>(characterLimit));
  std::string clean = EncodeUtf8(text);
  caret_ = static_cast<int>(text.size());
  if (clean == value_) {
    Refresh();
    return;
  }
  value_ = std::move(clean);
  Changed();
}

void UIInput::Changed() {
  Refresh();
  RunHandlersAs(s_current, this, onChange);
}

// defaultText shows only while the field is both empty and unselected, so selecting an empty field
// clears the label.
void UIInput::Refresh() {
  if (UILabel* l = label.Get()) l->SetText(value_.empty() && !selected_ ? defaultText : value_);
}

void UIInput::Submit() { RunHandlersAs(s_current, this, onSubmit); }

void UIInput::Start() {
  // With markup on, typed text such as "[-]" would vanish from the label.
  if (UILabel* l = label.Get()) l->SetSupportEncoding(false);
  Refresh();
}

void UIInput::OnSelect(bool selected) {
  selected_ = selected;
  if (selected) caret_ = static_cast<int>(DecodeUtf8(value_).size());
  Refresh();
}

// Needs caret_ within the text, since inserting past the end throws. With a limit of 5 and 3
// characters present, room is 2, so "wxyz" adds only "wx".
void UIInput::Insert(std::u32string_view add) {
  std::u32string text = DecodeUtf8(value_);
  std::u32string keep;
  for (char32_t c : add) {
    if (c >= 0x20 && c != 0x7F && c != U'\uFFFD') keep.push_back(c);  // printable only
  }
  if (characterLimit > 0) {
    // The comparison comes first because the unsigned subtraction would wrap when the text is
    // already longer than the limit.
    const std::size_t room = text.size() >= static_cast<std::size_t>(characterLimit)
                                 ? 0 : static_cast<std::size_t>(characterLimit) - text.size();
    if (keep.size() > room) keep.resize(room);
  }
  if (keep.empty()) return;
  text.insert(static_cast<std::size_t>(caret_), keep);
  caret_ += static_cast<int>(keep.size());
  value_ = EncodeUtf8(text);
  Changed();
}

void UIInput::Update() {
  if (!selected_) return;
  const std::string typed = Input::inputString();
  if (!typed.empty()) {
    const std::u32string chars = DecodeUtf8(typed);
    std::u32string line;
    for (char32_t c : chars) {
      if (c == U'\n' || c == U'\r') {
        // Text before the line break goes in first, so the submit handlers see it in value_.
        Insert(line);
        line.clear();
        Submit();
      } else {
        line.push_back(c);
      }
    }
    Insert(line);
  }
  // Decoded afresh because Insert and the handlers it runs may have changed value_.
  std::u32string text = DecodeUtf8(value_);
  const int len = static_cast<int>(text.size());
  caret_ = std::clamp(caret_, 0, len);
  if (Input::GetKeyDown(KeyCode::Backspace) && caret_ > 0) {
    text.erase(static_cast<std::size_t>(caret_ - 1), 1);
    // The caret moves before Changed, so handlers see a position that matches the shortened text.
    --caret_;
    value_ = EncodeUtf8(text);
    Changed();
  } else if (Input::GetKeyDown(KeyCode::Delete) && caret_ < len) {
    text.erase(static_cast<std::size_t>(caret_), 1);
    value_ = EncodeUtf8(text);
    Changed();
  }
  if (Input::GetKeyDown(KeyCode::LeftArrow)) caret_ = std::max(0, caret_ - 1);
  if (Input::GetKeyDown(KeyCode::RightArrow)) caret_ = std::min(static_cast<int>(DecodeUtf8(value_).size()), caret_ + 1);
  if (Input::GetKeyDown(KeyCode::Home)) caret_ = 0;
  if (Input::GetKeyDown(KeyCode::End)) caret_ = static_cast<int>(DecodeUtf8(value_).size());
  if (Input::GetKeyDown(KeyCode::Return)) Submit();
}

void UIInput::RemapRefs(const RefRemap& remap) { label = remap.Map(label); }

void UIInput::ReadProperties(const nlohmann::json& props, PropertyContext& ctx) {
  Component::ReadProperties(props, ctx);
  defaultText = props.value("defaultText", defaultText);
  characterLimit = props.value("characterLimit", characterLimit);
  // Stored without running onChange; Start later prints it to the label.
  value_ = props.value("value", value_);
  if (auto l = props.find("label"); l != props.end() && l->is_string()) ctx.ResolveRef(l->get<std::string>(), label);
}

}  // namespace hm
