/*
 * Writes log lines under one lock and then passes them to the sinks with the lock released. The
 * settings and the sink list sit in one shared state, and each function here that reads or changes
 * them takes its mutex first.
 */
#include "engine/core/Log.h"

#include <cstdio>
#include <fstream>
#include <iostream>
#include <mutex>
#include <utility>
#include <vector>

namespace hm {
namespace {

struct LogState {
  std::mutex mutex;  // the developer overlay may log from another thread
  std::ofstream file;
  LogLevel stderrLevel = LogLevel::Info;
  std::vector<std::pair<LogSinkId, LogSink>> sinks;
  LogSinkId nextId = 1;
};

// Built on first use, so logging works even from another file's static initialisers.
LogState& State() {
  static LogState state;
  return state;
}

const char* Prefix(LogLevel level) {
  switch (level) {
    case LogLevel::Info: return "[info] ";
    case LogLevel::Warning: return "[warning] ";
    case LogLevel::Error: return "[error] ";
  }
  return "";
}

}  // namespace

void Log(LogLevel level, std::string_view message) {
  LogState& s = State();
  // Copies, so a sink may add or remove sinks while this loop runs; one removed meanwhile can
  // still get this line.
  std::vector<LogSink> sinks;
  {
    std::lock_guard lock(s.mutex);
    if (level >= s.stderrLevel) std::cerr << Prefix(level) << message << '\n';
    if (s.file.is_open()) s.file << Prefix(level) << message << '\n' << std::flush;
    for (auto& [id, sink] : s.sinks) sinks.push_back(sink);
  }
  // Sinks run outside the lock so that one may log again.
  for (auto& sink : sinks) sink(level, message);
}

bool SetLogFile(const std::filesystem::path& path) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  // The old file closes first, so a failed open leaves no log file in use.
  s.file.close();
  if (path.empty()) return true;
  // A directory that cannot be made is not reported here but shows as a failed open.
  std::error_code ec;
  std::filesystem::create_directories(path.parent_path(), ec);
  s.file.open(path, std::ios::app);
  return s.file.is_open();
}

void SetStderrLevel(LogLevel level) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  s.stderrLevel = level;
}

LogSinkId AddLogSink(LogSink sink) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  const LogSinkId id = s.nextId++;
  s.sinks.emplace_back(id, std::move(sink));
  return id;
}

void RemoveLogSink(LogSinkId id) {
  LogState& s = State();
  std::lock_guard lock(s.mutex);
  std::erase_if(s.sinks, [id](const auto& entry) { return entry.first == id; });
}

}  // namespace hm
