/*
 * Registers a log sink on construction that appends each message it receives to a list, and
 * removes it on destruction. The queries scan that list in order of arrival.
 */
#pragma once
// Collects log lines while alive, so a test can assert what was (or was not) reported.
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Log.h"

namespace hm::test {

class LogCapture {
 public:
  LogCapture() : id_(AddLogSink([this](LogLevel level, std::string_view m) {
    lines_.push_back({level, std::string(m)});
  })) {}
  ~LogCapture() { RemoveLogSink(id_); }
  // The sink holds this object's address, so a copy would share its id but receive no lines.
  LogCapture(const LogCapture&) = delete;
  LogCapture& operator=(const LogCapture&) = delete;

  struct Line { LogLevel level; std::string text; };
  const std::vector<Line>& Lines() const { return lines_; }
  int Count(LogLevel level) const {
    int n = 0;
    for (const auto& l : lines_) n += l.level == level ? 1 : 0;
    return n;
  }
  int Errors() const { return Count(LogLevel::Error); }
  bool Contains(std::string_view needle) const {
    for (const auto& l : lines_) if (l.text.find(needle) != std::string::npos) return true;
    return false;
  }
  void Clear() { lines_.clear(); }

 private:
  // Declared before id_ so that the list exists before the sink is registered.
  std::vector<Line> lines_;
  LogSinkId id_;
};

}  // namespace hm::test
