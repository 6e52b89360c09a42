/*
 * Keeps the data and content folders in one process-wide record, which Configure fills. Reading
 * either path before that configures both with defaults taken from the environment, the program's
 * location and a build-time folder. A later Configure assigns into the same record, so references
 * handed out earlier show the new paths.
 */
#include "BuildPaths.h"
#include "engine/core/AppPaths.h"

#include <cstdlib>
#include <system_error>

namespace hm {
namespace {

struct Paths {
  std::filesystem::path data;
  std::filesystem::path content;
  bool configured = false;
};

Paths& ThePaths() {
  static Paths paths;
  return paths;
}

void EnsureConfigured() {
  if (!ThePaths().configured) AppPaths::Configure({}, {});
}

std::filesystem::path EnvPath(const char* name) {
  const char* v = std::getenv(name);
  // A variable set to nothing counts the same as an unset one.
  return v && *v ? std::filesystem::path(v) : std::filesystem::path();
}

}  // namespace

void AppPaths::Configure(std::filesystem::path dataDir, std::filesystem::path contentDir) {
  Paths& p = ThePaths();
  p.data = dataDir.empty() ? DefaultDataDir() : std::move(dataDir);
  p.content = contentDir.empty() ? DefaultContentDir() : std::move(contentDir);
  p.configured = true;
}

const std::filesystem::path& AppPaths::dataDir() {
  EnsureConfigured();
  return ThePaths().data;
}

const std::filesystem::path& AppPaths::contentDir() {
  EnsureConfigured();
  return ThePaths().content;
}

std::filesystem::path AppPaths::DefaultDataDir() {
  // XDG: a relative XDG_DATA_HOME is invalid and ignored.
  const std::filesystem::path xdg = EnvPath("XDG_DATA_HOME");
  if (!xdg.empty() && xdg.is_absolute()) return xdg / "hollowmark";
  const std::filesystem::path home = EnvPath("HOME");
  if (!home.empty()) return home / ".local" / "share" / "hollowmark";
  // Relative, so without a home the folder depends on the working directory.
  return std::filesystem::path("hollowmark-data");
}

std::filesystem::path AppPaths::DefaultContentDir() {
  // An installed copy sits beside the program: <prefix>/bin/hollowmark, <prefix>/share/hollowmark/content.
  std::error_code ec;
  const std::filesystem::path exe = std::filesystem::read_symlink("/proc/self/exe", ec);
  if (!ec) {
    // Two steps up lead from the program to its prefix: /usr/bin/hollowmark gives /usr. If the
    // link cannot be read or this folder is absent, the source content is used.
    const std::filesystem::path installed = exe.parent_path().parent_path() / "share" / "hollowmark" / "content";
    if (std::filesystem::is_directory(installed, ec)) return installed;
  }
  return std::filesystem::path(HM_SOURCE_CONTENT_DIR);
}

}  // namespace hm
