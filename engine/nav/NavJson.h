#pragma once
// Internal to the navigation module: lenient readers of template properties (a wrong type keeps
// the fallback).
#include <nlohmann/json.hpp>

#include "engine/core/math/Vector.h"

namespace hm {

inline float JsonFloat(const nlohmann::json& j, const char* key, float fallback) {
  const auto it = j.find(key);
  return it != j.end() && it->is_number() ? it->get<float>() : fallback;
}

inline int JsonInt(const nlohmann::json& j, const char* key, int fallback) {
  const auto it = j.find(key);
  return it != j.end() && it->is_number_integer() ? it->get<int>() : fallback;
}

inline bool JsonBool(const nlohmann::json& j, const char* key, bool fallback) {
  const auto it = j.find(key);
  return it != j.end() && it->is_boolean() ? it->get<bool>() : fallback;
}

// [x, y, z] or {"x":..,"y":..,"z":..}; false when it is neither.
inline bool JsonToVector3(const nlohmann::json& v, Vector3& out) {
  if (v.is_array() && v.size() == 3 && v[0].is_number() && v[1].is_number() && v[2].is_number()) {
    out = {v[0].get<float>(), v[1].get<float>(), v[2].get<float>()};
    return true;
  }
  if (v.is_object() && v.contains("x") && v.contains("y") && v.contains("z") && v["x"].is_number() &&
      v["y"].is_number() && v["z"].is_number()) {
    out = {v["x"].get<float>(), v["y"].get<float>(), v["z"].get<float>()};
    return true;
  }
  return false;
}

inline Vector3 JsonVector3(const nlohmann::json& j, const char* key, Vector3 fallback) {
  const auto it = j.find(key);
  Vector3 v;
  return it != j.end() && JsonToVector3(*it, v) ? v : fallback;
}

}  // namespace hm
