// Table text parse throughput: the full reader (cells converted into records) beside a baseline
// that only cuts the same text into lines and cells; the goal is three quarters of the baseline's
// speed or more.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <string_view>

#include "game/framework/tables/TableReader.h"

namespace {

enum class Aim : int32_t { FiveUp, FiveUpRight, FourUp, FourUpRight, Eight, Nine, Crosshair };
const GFramework::EnumInfo& DescribeEnum(Aim) {
  static const GFramework::EnumInfo info{
      "Aim", {{"FiveUp", 0}, {"FiveUpRight", 1}, {"FourUp", 2}, {"FourUpRight", 3}, {"Eight", 4},
              {"Nine", 5}, {"Crosshair", 6}}};
  return info;
}

struct BenchRow {
  int32_t id = 0;
  std::string name;
  uint8_t priceType = 0;
  int16_t level = 0;
  uint16_t clip = 0;
  float radius = 0;
  float speed = 0;
  bool boss = false;
  int64_t ticks = 0;
  Aim aim = Aim::FiveUp;
  std::string progress;
  HM_TABLE_RECORD(BenchRow, HM_COL(id), HM_COL(name), HM_COL(priceType).Null(0), HM_COL(level),
                  HM_COL(clip), HM_COL(radius).Null(0), HM_COL(speed), HM_COL(boss), HM_COL(ticks),
                  HM_COL(aim), HM_COL(progress))
};

// About 8 MB of rows with every kind of cell, some empty, some with thousands separators.
const std::string& BigTable() {
  static const std::string text = [] {
    std::mt19937 rng(12345);
    std::string t = "id\tname\tpriceType\tlevel\tclip\tradius\tspeed\tboss\tticks\taim\tprogress\n";
    const char* aims[] = {"FiveUp", "crosshair", "6", "Eight", "nine"};
    auto cell = [&t](std::string_view s) { t.append(s).push_back('\t'); };
    for (int i = 0; t.size() < (8u << 20); ++i) {
      cell(std::to_string(i));
      t.append("Zombie_").append(std::to_string(rng() % 1000)).append("_walker\t");
      cell(i % 7 == 0 ? std::string() : std::to_string(rng() % 6));
      cell(std::to_string(static_cast<int>(rng() % 60000) - 30000));
      cell(std::to_string(rng() % 65536));
      if (i % 5 != 0) t.append(std::to_string(rng() % 1000)).append(".").append(std::to_string(rng() % 100));
      t.push_back('\t');
      t.append(std::to_string(rng() % 10)).append(",000.25\t");
      cell(i % 2 ? "TRUE" : "0");
      cell(std::to_string(637000000000000000LL + rng()));
      cell(aims[i % 5]);
      t.append("10:20:30;40:50\n");
    }
    return t;
  }();
  return text;
}

// The same text cut into lines and cells, nothing converted or stored.
std::size_t SplitOnly(std::string_view text) {
  size_t cells = 0, cellBytes = 0, pos = 0;
  while (pos < text.size()) {
    size_t end = pos;
    while (end < text.size() && text[end] != '\n' && text[end] != '\r') ++end;
    const std::string_view line = text.substr(pos, end - pos);
    pos = end + 1;
    size_t start = 0;
    for (size_t tab; (tab = line.find('\t', start)) != std::string_view::npos; start = tab + 1) {
      ++cells;
      cellBytes += tab - start;
    }
    ++cells;
    cellBytes += line.size() - start;
  }
  return cells + cellBytes;
}

// The full reader; each iteration also times the bare split of the same text, so the counter
// "vs_split" (the split's time over the reader's) reads true on a busy machine. The reported time
// is the reader's alone.
void BM_ReadTable(benchmark::State& state) {
  using Clock = std::chrono::steady_clock;
  const std::string& text = BigTable();
  double readSec = 0.0, splitSec = 0.0;
  for (auto _ : state) {
    auto start = Clock::now();
    benchmark::DoNotOptimize(SplitOnly(text));
    splitSec += std::chrono::duration<double>(Clock::now() - start).count();
    start = Clock::now();
    auto rows = GFramework::ReadTableText<BenchRow>(text);
    benchmark::DoNotOptimize(rows.data());
    rows.clear();
    const double sec = std::chrono::duration<double>(Clock::now() - start).count();
    readSec += sec;
    state.SetIterationTime(sec);
  }
  if (readSec > 0.0) state.counters["vs_split"] = splitSec / readSec;
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_ReadTable)->Unit(benchmark::kMillisecond)->UseManualTime();

// Baseline alone.
void BM_SplitOnly(benchmark::State& state) {
  const std::string_view text = BigTable();
  for (auto _ : state) benchmark::DoNotOptimize(SplitOnly(text));
  state.SetBytesProcessed(static_cast<int64_t>(state.iterations()) * static_cast<int64_t>(text.size()));
}
BENCHMARK(BM_SplitOnly)->Unit(benchmark::kMillisecond);

}  // namespace
