#pragma once
// Engine log: every line goes to stderr, to the log file once one is set, and to any sinks
// (tests install one to assert that nothing went wrong).
#include <cstddef>
#include <filesystem>
#include <functional>
#include <string_view>

namespace hm {

enum class LogLevel { Info, Warning, Error };

void Log(LogLevel level, std::string_view message);
inline void LogInfo(std::string_view m) { Log(LogLevel::Info, m); }
inline void LogWarning(std::string_view m) { Log(LogLevel::Warning, m); }
inline void LogError(std::string_view m) { Log(LogLevel::Error, m); }

// Appends to this file from now on; an empty path closes it. Returns false if it cannot be opened.
bool SetLogFile(const std::filesystem::path& path);
// Lines below this level are not written to stderr (sinks and the file still get them).
void SetStderrLevel(LogLevel level);

using LogSink = std::function<void(LogLevel, std::string_view)>;
using LogSinkId = std::size_t;
LogSinkId AddLogSink(LogSink sink);
void RemoveLogSink(LogSinkId id);

}  // namespace hm
