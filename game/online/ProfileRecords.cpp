#include "game/online/ProfileRecords.h"

#include <charconv>

#include "game/framework/util/TextSplit.h"
#include "game/online/FBDecode.h"
#include "game/online/FBEncode.h"

namespace {

template <class T>
bool Parse(std::string_view s, T& out) {
  const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

}  // namespace

RecommendGunInfo::RecommendGunInfo(std::string_view text) {
  const auto parts = GFramework::SplitDroppingEmpty(text, '|');
  if (parts.size() != 5) return;
  RecommendGunInfo parsed;
  parsed.id = std::string(parts[0]);
  if (!Parse(parts[1], parsed.gunId) || !Parse(parts[2], parsed.priceType) || !Parse(parts[3], parsed.offerRate1) ||
      !Parse(parts[4], parsed.offerRate2)) {
    return;  // a malformed number leaves the zero values
  }
  *this = std::move(parsed);
}

std::string RecommendGunInfo::ToStringData() const {
  auto num = [](auto v) {
    char buf[32];
    const auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, ec == std::errc() ? p : buf);
  };
  return id + "|" + num(gunId) + "|" + num(priceType) + "|" + num(offerRate1) + "|" + num(offerRate2);
}
