#pragma once
// The device id a new profile gets before any server is asked, and the platform name of requests.
#include <cstdint>
#include <string>
#include <string_view>

namespace HUtil {

class UDID {
 public:
  // Made on first use, then the same text for the rest of the run: at most 8 characters of
  // [0-9a-z].
  static const std::string& deviceUniqueID();
  static void computeDeviceUniqueID();
  static std::string GenUserID();
  // "-" seconds-since-1970-01-01T08:00Z in hex "-" a strong random number below 10^9 in hex.
  static std::string GetUniqueID();
  // Not used for the id; desktop builds report no wired interface.
  static std::string GetMacAddress() { return {}; }
  static std::string GetPlatform() { return {}; }

  // The id from the milliseconds since 2014-01-01 local time and a unique text as GetUniqueID makes.
  static std::string ComposeUserID(std::int64_t millisecondsSince2014, std::string_view uniqueId);
  // The unique text from the seconds count and the random number (both written as 32-bit hex).
  static std::string ComposeUniqueID(std::int64_t seconds, std::uint32_t random);
  // A uniform number below `bound` from the operating system's cryptographic source.
  static std::uint32_t SecureRandomBelow(std::uint32_t bound);

 private:
  static std::string deviceUniqueId_;
};

// "ANDROID", "IOS" or "WP8"; every other platform reports "ANDROID".
std::string CurrentPlatformToString();

}  // namespace HUtil
