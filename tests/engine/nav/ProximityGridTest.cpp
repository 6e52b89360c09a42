// Detour's proximity grid, as patched in third_party: a query must return the ids a plain scan
// returns (cells row by row, each cell's items newest first, every id once, up to the limit), whether
// the grid sorts its items by cell or keeps its hash chains (bounds too wide), and whether an id was
// added once (as the crowd adds them) or more often.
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

int CellOf(float v) { return static_cast<int>(std::floor(v * (1.0f / kCell))); }

struct CellItem {
  unsigned short id;
  int x, y;
};

// What the grid holds: each box's cells row by row, in the order the boxes were added, until the
// pool is full.
std::vector<CellItem> CellItems(const std::vector<Box>& added, std::size_t pool) {
  std::vector<CellItem> items;
  for (const Box& b : added) {
    for (int y = CellOf(b.miny); y <= CellOf(b.maxy); ++y) {
      for (int x = CellOf(b.minx); x <= CellOf(b.maxx); ++x) {
        if (items.size() < pool) items.push_back({b.id, x, y});
      }
    }
  }
  return items;
}

// The scan the grid's query stands for.
std::vector<unsigned short> PlainScan(const std::vector<CellItem>& items, const Box& q, int maxIds) {
  std::vector<unsigned short> out;
  for (int y = CellOf(q.miny); y <= CellOf(q.maxy); ++y) {
    for (int x = CellOf(q.minx); x <= CellOf(q.maxx); ++x) {
      for (auto it = items.rbegin(); it != items.rend(); ++it) {
        if (it->x != x || it->y != y || std::find(out.begin(), out.end(), it->id) != out.end()) continue;
        if (static_cast<int>(out.size()) >= maxIds) return out;
        out.push_back(it->id);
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
    bool once;     // every id added once; else every id twice, apart: met again, it must not come back
    int pool = 8192;  // room for every cell of every box, unless smaller
  };
  const Case cases[] = {
      {"sparse, never full", 40, 32, 30.0f, false, false},
      {"dense, the limit cuts the scan", 200, 32, 8.0f, false, false},
      {"a limit of one", 60, 1, 6.0f, false, false},
      {"a limit of zero", 20, 0, 4.0f, false, false},
      {"ids at the top of the range", 80, 16, 8.0f, true, false},
      {"queries mostly beyond the items", 30, 32, 3.0f, false, false},
      {"every id once, sparse", 40, 32, 30.0f, false, true},
      {"every id once, dense", 300, 32, 8.0f, false, true},
      {"every id once, a limit of one", 60, 1, 6.0f, false, true},
      {"every id once, at the top of the range", 80, 16, 8.0f, true, true},
      {"every id once, the pool full part way", 300, 32, 8.0f, false, true, 400},
      {"bounds too wide to sort by cell", 120, 32, 220.0f, false, true},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<dtProximityGrid, GridDeleter> grid(dtAllocProximityGrid());
    ASSERT_TRUE(grid->init(c.pool, kCell));
    std::mt19937 rng(7);
    std::uniform_real_distribution<float> at(-c.spread, c.spread);
    std::uniform_real_distribution<float> size(0.1f, 2.0f);
    std::vector<Box> added;
    for (int i = 0; i < c.items; ++i) {
      const int n = c.once ? i : i % (c.items / 2);
      const auto id = static_cast<unsigned short>(c.bigIds ? 0xffff - n : n);
      const float x = at(rng), y = at(rng), r = size(rng);
      added.push_back({id, x - r, y - r, x + r, y + r});
      grid->addItem(id, x - r, y - r, x + r, y + r);
    }
    const std::vector<CellItem> items = CellItems(added, static_cast<std::size_t>(c.pool));
    const float far = c.spread * 3.0f;
    std::uniform_real_distribution<float> qat(-far, far);
    for (int k = 0; k < 200; ++k) {
      const float x = k % 2 ? at(rng) : qat(rng), y = at(rng), r = 6.0f * size(rng);
      const Box q{0, x - r, y - r, x + r, y + r};
      // Twice: the first query must leave nothing behind that changes the second.
      ASSERT_EQ(Query(*grid, q, c.maxIds), PlainScan(items, q, c.maxIds)) << "query " << k;
      ASSERT_EQ(Query(*grid, q, c.maxIds), PlainScan(items, q, c.maxIds)) << "query " << k << " again";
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
  grid->addItem(6, 40, 40, 41, 41);  // after a query, without a clear
  EXPECT_EQ(Query(*grid, everywhere, 8), (std::vector<unsigned short>{6, 5}));
}

}  // namespace
