/*
 * Keeps error reports in memory and logs each one as it comes in. Once InstallTerminateHandler has
 * run, an uncaught exception reaches OnTerminate, which turns it into text, records it as fatal
 * through the shared instance and aborts.
 */
#include "engine/device/CrashReporter.h"

#include <cstdlib>
#include <exception>

#include "engine/core/Log.h"

namespace hm {
namespace {

[[noreturn]] void OnTerminate() {
  std::string what = "terminated without an exception";
  if (const std::exception_ptr current = std::current_exception()) {
    try {
      // An exception_ptr cannot be inspected directly, so it is thrown again to reach what().
      std::rethrow_exception(current);
    } catch (const std::exception& e) {
      what = std::string("uncaught exception: ") + e.what();
    } catch (...) {
      what = "uncaught exception of an unknown type";
    }
  }
  CrashReporter::instance().Record(what, true);
  std::abort();
}

}  // namespace

CrashReporter& CrashReporter::instance() {
  // Never deleted, so a termination during static destruction can still record.
  static CrashReporter* const reporter = new CrashReporter();
  return *reporter;
}

void CrashReporter::InstallTerminateHandler() { std::set_terminate(&OnTerminate); }

void CrashReporter::Record(std::string_view message, bool fatal) {
  reports_.push_back({std::string(message), fatal});
  LogError(std::string(fatal ? "fatal error: " : "error report: ") + std::string(message));
}

}  // namespace hm
