#pragma once
// Internal to the animation module: the strict readers shared by the clip, curve and controller
// documents (a fault throws std::runtime_error naming where it is).
#include <cmath>
#include <stdexcept>
#include <string>

#include <nlohmann/json.hpp>

namespace hm::detail {

[[noreturn]] inline void Throw(const std::string& where, const std::string& fault) {
  throw std::runtime_error(where + ": " + fault);
}

inline bool FiniteNumber(const nlohmann::json& v) { return v.is_number() && std::isfinite(v.get<double>()); }

// `key` of `obj` as a finite number; `fallback` when absent.
inline float NumberAt(const nlohmann::json& obj, const char* key, float fallback, const std::string& where) {
  const auto it = obj.find(key);
  if (it == obj.end()) return fallback;
  if (!FiniteNumber(*it)) Throw(where, std::string("\"") + key + "\" must be a finite number");
  return it->get<float>();
}

}  // namespace hm::detail
