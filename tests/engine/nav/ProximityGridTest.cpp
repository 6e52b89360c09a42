// Detour's proximity grid, as patched in third_party: a query must return the ids a plain scan
// returns (cells row by row, each cell's items newest first, every id once, up to the limit).
#include <DetourProximityGrid.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <cstdint>
#include <memory>
#include <random>
#include <vector>

namespace {

struct Box {
  unsigned short id;
  float minx, miny, maxx, maxy;
};

constexpr float kCell = 1.5f;

// The scan the grid's query stands for, over the boxes in the order they were added.
std::vector<unsigned short> PlainScan(const std::vector<Box>& added, const Box& q, int maxIds) {
  const auto cell = [](float v) { return static_cast<int>(std::floor(v * (1.0f / kCell))); };
  std::vector<unsigned short> out;
  for (int y = cell(q.miny); y <= cell(q.maxy); ++y) {
    for (int x = cell(q.minx); x <= cell(q.maxx); ++x) {
      for (auto b = added.rbegin(); b != added.rend(); ++b) {
        const bool inCell = cell(b->minx) <= x && x <= cell(b->maxx) && cell(b->miny) <= y && y <= cell(b->maxy);
        if (!inCell || std::find(out.begin(), out.end(), b->id) != out.end()) continue;
        if (static_cast<int>(out.size()) >= maxIds) return out;
        out.push_back(b->id);
      }
    }
  }
  return out;
}

struct GridDeleter {
  void operator()(dtProximityGrid* g) const { dtFreeProximityGrid(g); }
};

std::vector<unsigned short> Query(const dtProximityGrid& grid, const Box& q, int maxIds) {
  std::vector<unsigned short> ids(static_cast<std::size_t>(std::max(maxIds, 1)));
  const int n = grid.queryItems(q.minx, q.miny, q.maxx, q.maxy, ids.data(), maxIds);
  ids.resize(static_cast<std::size_t>(n));
  return ids;
}

TEST(ProximityGrid, QueriesMatchThePlainScan) {
  struct Case {
    const char* what;
    int items;
    int maxIds;
    float spread;  // items and queries within [-spread, spread]
    bool bigIds;   // ids near the top of the range
  };
  const Case cases[] = {
      {"sparse, never full", 40, 32, 30.0f, false},
      {"dense, the limit cuts the scan", 200, 32, 8.0f, false},
      {"a limit of one", 60, 1, 6.0f, false},
      {"a limit of zero", 20, 0, 4.0f, false},
      {"ids at the top of the range", 80, 16, 8.0f, true},
      {"queries mostly beyond the items", 30, 32, 3.0f, false},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<dtProximityGrid, GridDeleter> grid(dtAllocProximityGrid());
    ASSERT_TRUE(grid->init(8192, kCell));  // room for every cell of every box
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> at(-c.spread, c.spread);
    std::uniform_real_distribution<float> size(0.1f, 2.0f);
    std::vector<Box> added;
    for (int i = 0; i < c.items; ++i) {
      // Every id twice, apart: an id met again in a later cell must not come back.
      const auto id = static_cast<unsigned short>(c.bigIds ? 0xffff - (i % (c.items / 2)) : i % (c.items / 2));
      const float x = at(rng), y = at(rng), r = size(rng);
      added.push_back({id, x - r, y - r, x + r, y + r});
      grid->addItem(id, x - r, y - r, x + r, y + r);
    }
    const float far = c.spread * 3.0f;
    std::uniform_real_distribution<float> qat(-far, far);
    for (int k = 0; k < 200; ++k) {
      const float x = k % 2 ? at(rng) : qat(rng), y = at(rng), r = 6.0f * size(rng);
      const Box q{0, x - r, y - r, x + r, y + r};
      // Twice: the first query must leave nothing behind that changes the second.
      ASSERT_EQ(Query(*grid, q, c.maxIds), PlainScan(added, q, c.maxIds)) << "query " << k;
      ASSERT_EQ(Query(*grid, q, c.maxIds), PlainScan(added, q, c.maxIds)) << "query " << k << " again";
    }
  }
}

TEST(ProximityGrid, ClearedGridFindsNothingAndRefills) {
  std::unique_ptr<dtProximityGrid, GridDeleter> grid(dtAllocProximityGrid());
  ASSERT_TRUE(grid->init(64, kCell));
  grid->addItem(3, -1, -1, 1, 1);
  const Box everywhere{0, -100, -100, 100, 100};
  EXPECT_EQ(Query(*grid, everywhere, 8), (std::vector<unsigned short>{3}));
  grid->clear();
  EXPECT_TRUE(Query(*grid, everywhere, 8).empty());
  grid->addItem(5, 40, 40, 41, 41);
  EXPECT_EQ(Query(*grid, everywhere, 8), (std::vector<unsigned short>{5}));
  EXPECT_TRUE(Query(*grid, Box{0, -2, -2, 2, 2}, 8).empty());
}

}  // namespace
