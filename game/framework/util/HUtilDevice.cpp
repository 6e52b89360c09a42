#include "game/framework/util/HUtilDevice.h"

#include <sys/random.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <random>

#include "engine/core/Clock.h"
#include "game/framework/util/HUtilTime.h"
#include "game/framework/util/EncodingExtensions.h"

namespace HUtil {

std::string UDID::deviceUniqueId_;

namespace {

// The id is sent to the server as the player's id, so its random part must not be guessable.
std::uint32_t SecureRandom32() {
  std::uint32_t value = 0;
  auto* out = reinterpret_cast<unsigned char*>(&value);
  std::size_t got = 0;
  while (got < sizeof value) {
    const ssize_t n = getrandom(out + got, sizeof value - got, 0);
    if (n > 0) {
      got += static_cast<std::size_t>(n);
    } else if (n < 0 && errno != EINTR) {
      std::random_device urandom("/dev/urandom");
      return static_cast<std::uint32_t>(urandom());
    }
  }
  return value;
}

// Platform ticks of 1970-01-01 08:00 UTC and of 2014-01-01 00:00.
constexpr std::int64_t kUniqueIdEpochTicks = hm::kUnixEpochTicks + 8 * 3'600 * TICKS_PER_SECOND;
constexpr std::int64_t kUserIdEpochTicks = 635'241'312'000'000'000;
static_assert((std::chrono::sys_days{std::chrono::year{2014} / 1 / 1} -
               std::chrono::sys_days{std::chrono::year{1} / 1 / 1}).count() * 864'000'000'000 == kUserIdEpochTicks);

// Whole seconds, halves to the even number.
std::int64_t RoundTicksToSeconds(std::int64_t ticks) {
  std::int64_t q = ticks / TICKS_PER_SECOND;
  std::int64_t r = ticks % TICKS_PER_SECOND;
  if (r < 0) {
    r += TICKS_PER_SECOND;
    --q;
  }
  const std::int64_t half = TICKS_PER_SECOND / 2;
  if (r > half || (r == half && (q & 1) != 0)) ++q;
  return q;
}

}  // namespace

const std::string& UDID::deviceUniqueID() {
  if (deviceUniqueId_.empty()) computeDeviceUniqueID();
  return deviceUniqueId_;
}

void UDID::computeDeviceUniqueID() { deviceUniqueId_ = GenUserID(); }

std::string UDID::GenUserID() {
  const std::int64_t ms = (hm::Clock::LocalTicks() - kUserIdEpochTicks) / 10'000;
  return ComposeUserID(ms, GetUniqueID());
}

std::string UDID::GetUniqueID() {
  const std::int64_t seconds = RoundTicksToSeconds(hm::Clock::UtcTicks() - kUniqueIdEpochTicks);
  return ComposeUniqueID(seconds, SecureRandomBelow(1'000'000'000));
}

std::string UDID::ComposeUniqueID(std::int64_t seconds, std::uint32_t random) {
  // Seconds wrap to 32 bits after 2038, keeping the text's shape.
  char buf[32];
  std::snprintf(buf, sizeof buf, "-%X-%X", static_cast<unsigned>(static_cast<std::uint32_t>(seconds)),
                static_cast<unsigned>(random));
  return buf;
}

std::string UDID::ComposeUserID(std::int64_t millisecondsSince2014, std::string_view uniqueId) {
  const auto m = static_cast<std::uint64_t>(millisecondsSince2014);
  const auto h = static_cast<std::uint32_t>(m) ^ static_cast<std::uint32_t>(m >> 32);
  BaseX::Bytes c = {static_cast<std::uint8_t>(h), static_cast<std::uint8_t>(h >> 8),
                    static_cast<std::uint8_t>(h >> 16), static_cast<std::uint8_t>(h >> 24)};
  std::string hex;
  for (const char ch : uniqueId) {
    if (ch != '-') hex += static_cast<char>(std::tolower(static_cast<unsigned char>(ch)));
  }
  const BaseX::Bytes b = BaseX::EncodingExtensions::HexaStringToByteArray(hex);
  const std::size_t n = b.size() / 5;
  for (std::size_t i = 0; i < n; ++i) c.push_back(b[b.size() - 1 - i]);
  return BaseX::EncodingExtensions::ToBase36(c, false);
}

std::uint32_t UDID::SecureRandomBelow(std::uint32_t bound) {
  if (bound == 0) return 0;
  // Reject the top partial range so every value is equally likely.
  const std::uint32_t limit = UINT32_MAX - UINT32_MAX % bound;
  for (;;) {
    const std::uint32_t v = SecureRandom32();
    if (v < limit) return v % bound;
  }
}

std::string CurrentPlatformToString() {
  // Only Android and the desktop builds exist; the server treats the desktop as Android.
  return "ANDROID";
}

}  // namespace HUtil
