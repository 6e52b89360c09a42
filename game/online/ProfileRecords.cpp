/*
 * Turns the profile's gun offer and friend lists into delimited text and back. The offer uses "|"
 * between five fields, and friend ids use ";", so neither character may occur inside an id.
 */
#include "game/online/ProfileRecords.h"

#include <algorithm>
#include <charconv>

#include "game/framework/util/TextSplit.h"
#include "game/online/FBDecode.h"
#include "game/online/FBEncode.h"

namespace {

// Succeeds only when the whole text is one number that fits T: "12" passes, while "12x", " 12" and
// an empty text fail.
template <class T>
bool Parse(std::string_view s, T& out) {
  const auto [p, ec] = std::from_chars(s.data(), s.data() + s.size(), out);
  return ec == std::errc() && p == s.data() + s.size();
}

}  // namespace

RecommendGunInfo::RecommendGunInfo(std::string_view text) {
  const auto parts = GFramework::SplitDroppingEmpty(text, '|');
  // Empty parts are dropped before the count, so "a||1|2|3" has four parts and is refused.
  if (parts.size() != 5) return;
  // Filled aside and moved in at the end, so a bad last field cannot leave a half-read offer.
  RecommendGunInfo parsed;
  parsed.id = std::string(parts[0]);
  if (!Parse(parts[1], parsed.gunId) || !Parse(parts[2], parsed.priceType) || !Parse(parts[3], parsed.offerRate1) ||
      !Parse(parts[4], parsed.offerRate2)) {
    return;  // a malformed number leaves the zero values
  }
  *this = std::move(parsed);
}

std::string RecommendGunInfo::ToStringData() const {
  // to_chars ignores the locale and writes the shortest text that reads back as the same float,
  // such as 0.5.
  auto num = [](auto v) {
    char buf[32];
    const auto [p, ec] = std::to_chars(buf, buf + sizeof buf, v);
    return std::string(buf, ec == std::errc() ? p : buf);
  };
  return id + "|" + num(gunId) + "|" + num(priceType) + "|" + num(offerRate1) + "|" + num(offerRate2);
}

std::size_t SocialUserList::AddFriend(SocialUserInfo info) {
  flist.push_back(std::move(info));
  return flist.size();
}

// With duplicate ids only the first goes; the others keep their order.
bool SocialUserList::RemoveFriend(std::string_view id) {
  const auto it = std::find_if(flist.begin(), flist.end(), [&](const SocialUserInfo& f) { return f.id == id; });
  if (it == flist.end()) return false;
  flist.erase(it);
  return true;
}

std::string SocialUserList::ToDBString() const {
  std::string out;
  for (const SocialUserInfo& f : flist) out += f.id + ";";
  return out;
}

void SocialFriendList::AddFriendIdToInvitedList(std::string_view id) {
  // The separator goes between ids, so adding 1 and then 2 gives "1;2", without the closing ";"
  // that ToDBString writes.
  if (!strInvitedList.empty()) strInvitedList += ';';
  strInvitedList += id;
}

void SocialFriendList::AddFriendIdToInvitedList(const std::vector<std::string>& ids) {
  if (ids.empty()) return;
  for (const std::string& id : ids) AddFriendIdToInvitedList(id);
}

bool SocialFriendList::IsIdAvailableInInvitedList(std::string_view id) const {
  if (id.empty()) return false;
  const auto ids = GFramework::SplitDroppingEmpty(strInvitedList, ';');
  return std::find(ids.begin(), ids.end(), id) != ids.end();
}
