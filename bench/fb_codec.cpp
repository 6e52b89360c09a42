// Encoding and decoding a full mid-game profile record, beside the same data in msgpack as a
// reference for what a general-purpose tagged format costs. Goal: "vs_msgpack" (msgpack's time over
// ours) at least 2 for both encoding and decoding.
#include <chrono>
#include <cstdint>
#include <string>
#include <vector>

#include <benchmark/benchmark.h>
#include <msgpack.hpp>

#include "game/online/FBDecode.h"
#include "game/online/FBEncode.h"

namespace {

// The shape of a profile several weeks into the game: scalar fields, a few arrays, and blocks of
// small nested records (count at N000, one record per entry from N001).
struct Profile {
  struct Scalar { std::int32_t key; std::int64_t value; };
  struct Pair { std::int32_t key, value; };
  struct Block { std::int32_t countKey; std::vector<std::vector<Pair>> records; };
  std::vector<Scalar> ints;
  std::vector<std::pair<std::int32_t, std::string>> texts;
  std::vector<std::pair<std::int32_t, std::vector<std::int32_t>>> arrays;
  std::vector<Block> blocks;
};

Profile MakeProfile() {
  Profile p;
  for (std::int32_t k = 0; k < 214; ++k) {
    if (k == 16 || k == 183 || k == 206 || k == 79) continue;  // the arrays below
    if (k % 9 == 0) {
      p.texts.push_back({k, "value-" + std::to_string(k * 7919)});
    } else {
      p.ints.push_back({k, k % 3 == 0 ? 638000000000000000LL + k : (k * 37) % 5000});
    }
  }
  p.arrays.push_back({16, {2, 2, 2}});
  p.arrays.push_back({183, {12, 4, -1, 7}});
  p.arrays.push_back({206, std::vector<std::int32_t>(40, 3)});
  p.arrays.push_back({79, std::vector<std::int32_t>(120, 499)});
  // (count key, records, entries per record)
  const std::int32_t shapes[][3] = {{2000, 600, 2},  {3000, 300, 2}, {4000, 300, 2},  {5000, 8, 2},
                                    {45000, 80, 8},  {1000, 40, 3},  {7000, 60, 4},   {14000, 150, 10},
                                    {15000, 6, 10},  {29000, 80, 6}, {42000, 40, 4},  {12000, 200, 2},
                                    {17000, 300, 2}, {18000, 100, 2}, {49000, 120, 2}, {44000, 30, 2}};
  for (const auto& s : shapes) {
    Profile::Block b{s[0], {}};
    for (std::int32_t r = 0; r < s[1]; ++r) {
      std::vector<Profile::Pair> rec;
      for (std::int32_t e = 0; e < s[2]; ++e) rec.push_back({e, (r * 131 + e * 17) % 3000 - (e == 3 ? 1 : 0)});
      b.records.push_back(std::move(rec));
    }
    p.blocks.push_back(std::move(b));
  }
  return p;
}

FBBytes EncodeFB(const Profile& p) {
  FBEncode w;
  for (const auto& s : p.ints) {
    if (s.value > 2147483647) w.addLong(s.key, s.value); else w.addInt(s.key, static_cast<std::int32_t>(s.value));
  }
  for (const auto& [k, t] : p.texts) w.addString(k, t);
  for (const auto& [k, a] : p.arrays) w.addArrayInt(k, a);
  for (const auto& b : p.blocks) {
    w.addInt(b.countKey, static_cast<std::int32_t>(b.records.size()));
    // Nested records are written in place, as the profile writer does.
    for (std::size_t i = 0; i < b.records.size(); ++i) {
      w.addBinaryWith(b.countKey + 1 + static_cast<std::int32_t>(i), [&](FBEncode& rec) {
        for (const auto& e : b.records[i]) rec.addInt(e.key, e.value);
      });
    }
  }
  return w.toByteArray();
}

std::int64_t DecodeFB(const Profile& shape, const FBBytes& bytes) {
  FBDecode r;
  r.decode(bytes);
  std::int64_t sum = 0;
  for (const auto& s : shape.ints) sum += r.getLong(s.key);
  for (const auto& [k, t] : shape.texts) sum += static_cast<std::int64_t>(r.getString(k, "").size());
  for (const auto& [k, a] : shape.arrays) sum += static_cast<std::int64_t>(r.getArrayInt(k)->size());
  for (const auto& b : shape.blocks) {
    const std::int32_t n = r.getInt(b.countKey, 0);
    FBDecode nested;  // one reader for the block, as the profile reader keeps
    for (std::int32_t i = 0; i < n; ++i) {
      const std::span<const std::uint8_t> rec = r.getBinary(b.countKey + 1 + i);
      if (rec.empty()) continue;
      nested.Clear();
      nested.decode(rec);
      for (std::size_t e = 0; e < b.records[0].size(); ++e) sum += nested.getInt(static_cast<std::int32_t>(e), 0);
    }
  }
  return sum;
}

// The same data as one msgpack map of key -> value, nested records as msgpack maps in bin values.
msgpack::sbuffer EncodeMsgpack(const Profile& p) {
  std::size_t entries = p.ints.size() + p.texts.size() + p.arrays.size();
  for (const auto& b : p.blocks) entries += 1 + b.records.size();
  msgpack::sbuffer buf(1024);
  msgpack::packer<msgpack::sbuffer> pk(buf);
  pk.pack_map(static_cast<std::uint32_t>(entries));
  for (const auto& s : p.ints) { pk.pack(s.key); pk.pack(s.value); }
  for (const auto& [k, t] : p.texts) { pk.pack(k); pk.pack(t); }
  for (const auto& [k, a] : p.arrays) { pk.pack(k); pk.pack(a); }
  for (const auto& b : p.blocks) {
    pk.pack(b.countKey);
    pk.pack(static_cast<std::int32_t>(b.records.size()));
    for (std::size_t i = 0; i < b.records.size(); ++i) {
      // msgpack-c packs a bin's length before its body: a nested record needs its own buffer.
      msgpack::sbuffer rec(64);
      msgpack::packer<msgpack::sbuffer> rp(rec);
      rp.pack_map(static_cast<std::uint32_t>(b.records[i].size()));
      for (const auto& e : b.records[i]) { rp.pack(e.key); rp.pack(e.value); }
      pk.pack(b.countKey + 1 + static_cast<std::int32_t>(i));
      pk.pack_bin(static_cast<std::uint32_t>(rec.size()));
      pk.pack_bin_body(rec.data(), static_cast<std::uint32_t>(rec.size()));
    }
  }
  return buf;
}

std::int64_t DecodeMsgpack(const msgpack::sbuffer& buf) {
  const msgpack::object_handle oh = msgpack::unpack(buf.data(), buf.size());
  const msgpack::object_map& m = oh.get().via.map;
  std::int64_t sum = 0;
  for (std::uint32_t i = 0; i < m.size; ++i) {
    const msgpack::object& v = m.ptr[i].val;
    if (v.type == msgpack::type::BIN) {
      const msgpack::object_handle nested = msgpack::unpack(v.via.bin.ptr, v.via.bin.size);
      const msgpack::object_map& nm = nested.get().via.map;
      for (std::uint32_t e = 0; e < nm.size; ++e) sum += nm.ptr[e].val.as<std::int64_t>();
    } else if (v.type == msgpack::type::POSITIVE_INTEGER || v.type == msgpack::type::NEGATIVE_INTEGER) {
      sum += v.as<std::int64_t>();
    } else if (v.type == msgpack::type::STR) {
      sum += v.via.str.size;
    } else if (v.type == msgpack::type::ARRAY) {
      sum += v.via.array.size;
    }
  }
  return sum;
}

// The record runs time msgpack on the same data in the same loop, each iteration one of each, and
// print "vs_msgpack": msgpack's time over the record's own (1 or more: as fast or faster), so a
// busy machine still reads true. The reported time is the record's alone.
using BenchClock = std::chrono::steady_clock;

template <class Fb, class Reference>
void RunAgainstMsgpack(benchmark::State& state, Fb fb, Reference reference) {
  double fbSec = 0.0, referenceSec = 0.0;
  for (auto _ : state) {
    auto start = BenchClock::now();
    reference();
    referenceSec += std::chrono::duration<double>(BenchClock::now() - start).count();
    start = BenchClock::now();
    fb();
    const double sec = std::chrono::duration<double>(BenchClock::now() - start).count();
    fbSec += sec;
    state.SetIterationTime(sec);
  }
  if (fbSec > 0.0) state.counters["vs_msgpack"] = referenceSec / fbSec;
}

void BM_FBEncode(benchmark::State& state) {
  const Profile p = MakeProfile();
  std::size_t bytes = 0;
  RunAgainstMsgpack(
      state,
      [&] {
        const FBBytes out = EncodeFB(p);
        bytes = out.size();
        benchmark::DoNotOptimize(out.data());
      },
      [&] {
        const msgpack::sbuffer out = EncodeMsgpack(p);
        benchmark::DoNotOptimize(out.data());
      });
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  state.counters["record_bytes"] = static_cast<double>(bytes);
}

void BM_FBDecode(benchmark::State& state) {
  const Profile p = MakeProfile();
  const FBBytes bytes = EncodeFB(p);
  const msgpack::sbuffer buf = EncodeMsgpack(p);
  RunAgainstMsgpack(
      state, [&] { benchmark::DoNotOptimize(DecodeFB(p, bytes)); },
      [&] { benchmark::DoNotOptimize(DecodeMsgpack(buf)); });
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes.size()));
}

void BM_MsgpackEncode(benchmark::State& state) {
  const Profile p = MakeProfile();
  std::size_t bytes = 0;
  for (auto _ : state) {
    const msgpack::sbuffer out = EncodeMsgpack(p);
    bytes = out.size();
    benchmark::DoNotOptimize(out.data());
  }
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * bytes));
  state.counters["record_bytes"] = static_cast<double>(bytes);
}

void BM_MsgpackDecode(benchmark::State& state) {
  const msgpack::sbuffer buf = EncodeMsgpack(MakeProfile());
  for (auto _ : state) benchmark::DoNotOptimize(DecodeMsgpack(buf));
  state.SetBytesProcessed(static_cast<std::int64_t>(state.iterations() * buf.size()));
}

}  // namespace

BENCHMARK(BM_FBEncode)->UseManualTime();
BENCHMARK(BM_FBDecode)->UseManualTime();
BENCHMARK(BM_MsgpackEncode);
BENCHMARK(BM_MsgpackDecode);
