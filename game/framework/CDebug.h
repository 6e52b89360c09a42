#pragma once
// The diagnostic facade every subsystem calls. It writes nothing, on purpose: messages that must
// reach the log (table failures and a few others) go to the engine log directly.
#include <string_view>

namespace GFramework {

class CDebug {
 public:
  template <class T> static void Log(const T& /*value*/, std::string_view /*prefix*/ = {}) {}
  static void LogR(std::string_view /*message*/, std::string_view /*prefix*/ = {}) {}
  static void LogY(std::string_view /*message*/, std::string_view /*prefix*/ = {}) {}
  static void LogG(std::string_view /*message*/, std::string_view /*prefix*/ = {}) {}
  static void LogC(std::string_view /*message*/, std::string_view /*prefix*/ = {}) {}
  static void LogM(std::string_view /*message*/, std::string_view /*prefix*/ = {}) {}
  static void LogL(std::string_view /*message*/, std::string_view /*prefix*/ = {}) {}
  static void LogW(std::string_view /*message*/, std::string_view /*prefix*/ = {}) {}
  static void LogB(std::string_view /*message*/, std::string_view /*prefix*/ = {}) {}
  static void LogO(std::string_view /*message*/, std::string_view /*prefix*/ = {}) {}
  static void MLog(std::string_view /*message*/, std::string_view /*prefix*/ = {}) {}
  template <class T> static void LogWarning(const T& /*value*/) {}
  static void LogError(std::string_view /*message*/) {}
};

}  // namespace GFramework
