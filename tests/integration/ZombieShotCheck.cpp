// Checks a capture of the zombie yard: walkers stand between the far ground and the fence.
//   zombie_shot_check PATH.png
// Counts the pixels of the band above the fence that are neither the sky, the ground nor the fence
// (their colours sampled from the picture's corners and centre bottom); walkers make that count.
#include <cstdio>
#include <cstdlib>

#include <stb/stb_image.h>

namespace {

struct Rgb {
  int r, g, b;
};

int Distance(Rgb a, Rgb b) { return std::abs(a.r - b.r) + std::abs(a.g - b.g) + std::abs(a.b - b.b); }

}  // namespace

int main(int argc, char** argv) {
  if (argc != 2) {
    std::fprintf(stderr, "usage: zombie_shot_check PATH.png\n");
    return 2;
  }
  int w = 0, h = 0, n = 0;
  unsigned char* data = stbi_load(argv[1], &w, &h, &n, 3);
  if (!data) {
    std::fprintf(stderr, "cannot read %s\n", argv[1]);
    return 1;
  }
  const auto at = [&](int x, int y) {
    const unsigned char* p = data + 3 * (static_cast<long>(y) * w + x);
    return Rgb{p[0], p[1], p[2]};
  };
  const Rgb sky = at(2, 2), ground = at(2, h - 3), fence = at(w / 2, static_cast<int>(h * 0.65));
  long walkers = 0, band = 0;
  for (int y = static_cast<int>(h * 0.30); y < static_cast<int>(h * 0.53); ++y) {
    for (int x = static_cast<int>(w * 0.2); x < static_cast<int>(w * 0.8); ++x, ++band) {
      const Rgb c = at(x, y);
      if (Distance(c, sky) > 45 && Distance(c, ground) > 45 && Distance(c, fence) > 45) ++walkers;
    }
  }
  stbi_image_free(data);
  const double share = band ? static_cast<double>(walkers) / static_cast<double>(band) : 0.0;
  std::printf("zombie pixels: %ld of %ld (%.2f%%)\n", walkers, band, share * 100.0);
  if (share < 0.01) {
    std::fprintf(stderr, "no walkers in the picture\n");
    return 1;
  }
  return 0;
}
