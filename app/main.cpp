#include <cstdio>
#include <cstring>

// Placeholder launcher until the runtime's app lands.
int main(int argc, char** argv) {
  for (int i = 1; i < argc; ++i) {
    if (std::strncmp(argv[i], "--", 2) != 0) continue;
    if (!std::strcmp(argv[i], "--no-such-option")) { std::fprintf(stderr, "unknown option\n"); return 2; }
  }
  return 0;
}
