#pragma once
// A one-line text input. It takes typed text while it is the UI camera's selected object (a tap
// on its touch box selects it; a tap elsewhere ends the typing): printable text goes in at the
// caret, Backspace / Delete remove around it, Left / Right / Home / End move it, Return submits.
// The label shows the value as typed (markup is not interpreted), or defaultText when empty.
#include <string>

#include "engine/core/Component.h"
#include "engine/core/Ref.h"
#include "engine/ui/Button.h"

namespace hm {

class UILabel;

class UIInput : public Component {
 public:
  Ref<UILabel> label;
  std::string defaultText;
  int characterLimit = 0;  // characters (code points); 0: no limit
  Handlers onSubmit;
  Handlers onChange;

  static UIInput* current() { return s_current; }
  const std::string& value() const { return value_; }
  // Replaces the text (cut to the limit), caret at the end; onChange runs when it changes.
  void SetValue(std::string value);
  int caretPosition() const { return caret_; }  // in characters
  bool isSelected() const { return selected_; }
  void Submit();

  void Start() override;
  void Update() override;
  void OnSelect(bool selected);
  void RemapRefs(const RefRemap& remap) override;
  void ReadProperties(const nlohmann::json& props, PropertyContext& ctx) override;

 private:
  void Insert(std::u32string_view text);
  void Refresh();
  void Changed();
  std::string value_;
  int caret_ = 0;
  bool selected_ = false;
  static inline UIInput* s_current = nullptr;
};

}  // namespace hm
