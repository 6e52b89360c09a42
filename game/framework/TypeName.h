#pragma once
// The bare class name of a type: "VIrizuzu::GuiManager" -> "GuiManager".
#include <string>
#include <typeinfo>

namespace GFramework {

std::string BareTypeName(const std::type_info& type);
template <class T> const std::string& BareTypeName() {
  static const std::string name = BareTypeName(typeid(T));
  return name;
}

}  // namespace GFramework
