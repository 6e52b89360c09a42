#pragma once
// Small general helpers: parsing, bit texts, arrays, colours, country tests, the scene tree.
// The component helpers are templates in UtilsComponents.h.
#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace hm {
class Camera;
class Component;
class Mesh;
class PropertyTween;
class SceneObject;
class Transform;
struct Color;
}  // namespace hm

namespace GFramework {

// Bit flags.
enum class StringMatchOptions : std::uint32_t { Full = 0, StartWith = 1, EndWith = 2, IgnoreCase = 4 };
enum class SetParentOptions : std::uint32_t { None = 0, PreserveLocalTransform = 1, SetParentLayer = 2 };

template <class E>
  requires std::is_same_v<E, StringMatchOptions> || std::is_same_v<E, SetParentOptions>
constexpr E operator|(E a, E b) {
  return static_cast<E>(static_cast<std::uint32_t>(a) | static_cast<std::uint32_t>(b));
}
template <class E>
  requires std::is_same_v<E, StringMatchOptions> || std::is_same_v<E, SetParentOptions>
constexpr bool HasFlag(E value, E flag) {
  return (static_cast<std::uint32_t>(value) & static_cast<std::uint32_t>(flag)) != 0;
}

class Utils {
 public:
  static constexpr bool IsWebPlayer = false;

  // One character per bit in order: "1" set, "0" clear.
  static std::string BitFieldDisplay(const std::vector<bool>& bits);
  // True for "1"; otherwise "true"/"false" in any case (trimmed); anything else false.
  static bool ParseAsBool(std::string_view text);
  // A 32-bit integer with optional surrounding white space and sign; none otherwise.
  static std::optional<std::int32_t> ParseInt32(std::string_view text);
  // A float in the invariant form ("1.5", "-2e3"); none otherwise.
  static std::optional<float> ParseFloat(std::string_view text);

  // None for empty text; int32, float, bool (ParseAsBool) and text; enumerations by member name
  // (exact case, for those that describe their names) or by number.
  template <class T>
  static std::optional<T> ParseStringToValue(std::string_view text);

  // Each line followed by the two characters "\n".
  static std::string EscapeTextForJavascript(std::string_view text);

  template <class T>
  static std::vector<T> AppendArray(std::vector<T> array, T element) {
    array.push_back(std::move(element));
    return array;
  }

  // Same length and every element of left has a match in right (multiplicity is not checked).
  template <class T>
  static bool IsArrayTheSameIgnoreOrder(const std::vector<T>& left, const std::vector<T>& right,
                                        const std::function<bool(const T&, const T&)>& compare);

  // The country tests for a detected country code; without one, HSystem's detected code.
  static bool is_JP_KR(std::string_view countryCode) { return countryCode == "JP" || countryCode == "KR"; }
  static bool isThailand(std::string_view countryCode) { return countryCode == "TH"; }
  static bool is_JP_KR();
  static bool isThailand();

  // ---- colours ----
  static bool ColorEqual(const hm::Color& a, const hm::Color& b);
  static hm::Color ColorFromBytes(std::uint8_t r, std::uint8_t g, std::uint8_t b, std::uint8_t a);
  // Alpha, red, green, blue from the highest byte down.
  static hm::Color ColorFromInt(std::uint32_t value);

  // ---- widget tweens ----
  // Restarts `tweener` after `curDelay` seconds when its object is active itself; returns the delay
  // for the next one: plus the tween's duration and `delayOffset` when `isAdvance`.
  static float UpdateTweenerDelay(hm::PropertyTween& tweener, float curDelay, float delayOffset, bool isAdvance);

  // ---- the scene tree ----
  // The names from below `reference` down to `obj` joined by "/"; the whole chain with a leading
  // "/" when `reference` is not an ancestor; empty for no object.
  static std::string GetSceneObjectRelativeName(const hm::SceneObject* obj, const hm::SceneObject* reference);
  // "/" before every name from the root down; empty for no object.
  static std::string GetSceneObjectFullName(const hm::SceneObject* obj);
  // A component's object's full name, "|" and its type name.
  static std::string GetObjectFullName(const hm::Component* component);
  static std::string GetObjectFullName(const hm::SceneObject* obj) { return GetSceneObjectFullName(obj); }
  static void SetParentPreserveLocal(hm::Transform& parent, hm::Transform& child);
  static void SetParent(hm::Transform& parent, hm::Transform& child, SetParentOptions options);
  static void SetLayerTree(hm::SceneObject& obj, int layer);
  // Every child (or those named `name` exactly) goes at the end of the frame.
  static void DestroyAllChildren(hm::Transform& obj);
  static void DestroyAllChildrenByName(hm::Transform& obj, std::string_view name);
  // Descendants of `parent` (not itself), depth first, a node before its children.
  static hm::Transform* FindChildByName(const hm::Transform& parent, std::string_view name,
                                        StringMatchOptions options = StringMatchOptions::Full);
  static hm::SceneObject* FindChildByName(const hm::SceneObject& parent, std::string_view name,
                                          StringMatchOptions options = StringMatchOptions::Full);
  static std::vector<hm::Transform*> FindChildrenByName(const hm::Transform& parent, std::string_view name,
                                                        StringMatchOptions options = StringMatchOptions::Full);
  static std::vector<hm::SceneObject*> FindChildrenByName(const hm::SceneObject& parent, std::string_view name,
                                                          StringMatchOptions options = StringMatchOptions::Full);
  static std::vector<hm::Transform*> GetChildrenRecursive(const hm::Transform& parent);
  // The first camera (by depth) whose culling mask holds the layer; none otherwise.
  static hm::Camera* FindCameraForLayer(int layer);
  // A copy of every stream and sub-mesh, bounds recalculated; none for none.
  static std::shared_ptr<hm::Mesh> CloneMesh(const hm::Mesh* mesh);

  template <class T>
  static void DestroyComponent(hm::SceneObject& obj);
  template <class T>
  static T* FindOrAddComponent(hm::SceneObject& obj);
  template <class T>
  static T* GetComponentInParent(const hm::SceneObject& obj);
  template <class T>
  static std::vector<T*> GetComponentsInChildrenRecursive(const hm::SceneObject& obj);

  // The name rule of the child searches: StartWith, else EndWith, else equal; IgnoreCase folds
  // ASCII letter case.
  static bool NameMatches(std::string_view name, std::string_view pattern,
                          StringMatchOptions options = StringMatchOptions::Full);
};

template <class T>
std::optional<T> Utils::ParseStringToValue(std::string_view text) {
  if (text.empty()) return std::nullopt;
  if constexpr (std::is_same_v<T, bool>) {
    return ParseAsBool(text);
  } else if constexpr (std::is_same_v<T, std::string>) {
    return std::string(text);
  } else if constexpr (std::is_same_v<T, float>) {
    return ParseFloat(text);
  } else if constexpr (std::is_same_v<T, std::int32_t>) {
    return ParseInt32(text);
  } else if constexpr (std::is_enum_v<T>) {
    if constexpr (requires(T e) { DescribeEnum(e); }) {
      for (const auto& [name, value] : DescribeEnum(T{}).members) {
        if (name == text) return static_cast<T>(value);
      }
    }
    const auto v = ParseInt32(text);
    return v ? std::optional<T>(static_cast<T>(*v)) : std::nullopt;
  } else {
    static_assert(std::is_same_v<T, void>, "ParseStringToValue: unsupported type");
  }
}

template <class T>
bool Utils::IsArrayTheSameIgnoreOrder(const std::vector<T>& left, const std::vector<T>& right,
                                      const std::function<bool(const T&, const T&)>& compare) {
  if (left.size() != right.size()) return false;
  for (const auto& l : left) {
    bool found = false;
    for (const auto& r : right) {
      if (compare(l, r)) {
        found = true;
        break;
      }
    }
    if (!found) return false;
  }
  return true;
}

}  // namespace GFramework
