#pragma once
// The PvP and world-ops seasons as the game server reports them: one command per season (PvP 218,
// world ops 209), asked at start-up once the client is online and again for a fresh time whenever
// the region map opens. A reply is read strictly; one that names no season soundly is logged and
// leaves its season inactive.
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class FBDecode;

namespace VIrizuzu {

enum class SeasonKind { PvP, WorldOps };

struct SeasonReport {
  std::string eventCode;  // text + "_" + decimal season id, or "na"
  std::int64_t remainingMs = 0;
  // The player's place and the field size of the season that ended; 0 when the reply has none.
  std::int64_t lastRank = 0;
  std::int64_t lastTotal = 0;
  // The mode's energy pool, points now and at most; maxAP 0 when the reply carries none. The
  // server refills it, so the pool itself does not recharge.
  std::int32_t curAP = 0;
  std::int32_t maxAP = 0;
};

class SeasonSource {
 public:
  // An answered reply that decodes and reports success, in `decoded`; false with `error` otherwise.
  static bool DecodeSuccess(std::int32_t code, const std::vector<std::uint8_t>& reply, FBDecode& decoded,
                            std::string& error);
  // Both seasons' commands to the game server; false (nothing sent) without one.
  static bool Ask();
  // The report a reply carries, or nothing with `error` saying why.
  static std::optional<SeasonReport> Read(SeasonKind kind, std::int32_t code, const std::vector<std::uint8_t>& reply,
                                          std::string& error);
  // A new season code goes to the manager as a season answer (its changes, its rewards); the
  // running season's code only renews the time. The energy pool is taken from the run's first
  // report that carries one; later ones leave what the run spent.
  static void Deliver(SeasonKind kind, const SeasonReport& report);
  // A reply without a sound report (`answered`: the server did answer): the season stays inactive,
  // "No Connection" until a sound one arrives.
  static void Refuse(SeasonKind kind, const std::string& why, bool answered);
};

}  // namespace VIrizuzu
