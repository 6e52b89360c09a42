#include <cstdio>
#include <string>
#include <vector>

#include "engine/core/AppHost.h"

// The desktop launcher. The window front end plugs in here once it exists; until then every run is
// headless.
int main(int argc, char** argv) {
  const std::vector<std::string> args(argv + 1, argv + argc);
  const hm::AppOptionsResult parsed = hm::ParseAppOptions(args);
  if (!parsed.error.empty()) {
    std::fprintf(stderr, "hollowmark: %s\n", parsed.error.c_str());
    return 2;
  }
  return hm::RunApp(parsed.options, nullptr, nullptr);
}
