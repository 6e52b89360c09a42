/*
 * Keeps downloaded bundles as plain files, one folder per name and one file per version, with no
 * index beside the folders themselves. Names and versions given by callers pass a character check
 * before they become part of a path. Store writes a side file and renames it, so the queries see
 * finished files only. Versions lists them in the order of VersionLess, and both Evict and the
 * FileTime of the newest version rely on its last element.
 */
#include "engine/assets/BundleCache.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>
#include <cctype>
#include <cerrno>
#include <cstring>
#include <system_error>

#include "engine/assets/AssetBundle.h"
#include "engine/core/Log.h"

namespace fs = std::filesystem;

namespace hm {
namespace {

// Never a valid version, so a half-written file can not be taken for one.
constexpr std::string_view kPartialSuffix = "~partial";

// The silent form of the check, for file names met while listing a folder; IsValidPart adds the
// warning for names that callers pass in. Two dots in a row are refused anywhere, so "1..2" fails
// as well.
bool ValidPart(std::string_view part) {
  // "." would name the folder itself.
  if (part.empty() || part == "." || part.find("..") != std::string_view::npos) return false;
  return std::all_of(part.begin(), part.end(), [](unsigned char c) {
    return std::isalnum(c) || c == '.' || c == '_' || c == '-';
  });
}

bool WriteAll(const fs::path& file, std::span<const std::uint8_t> bytes, std::string& fault) {
  const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) {
    fault = std::strerror(errno);
    return false;
  }
  std::size_t done = 0;
  while (done < bytes.size()) {
    const ssize_t n = ::write(fd, bytes.data() + done, bytes.size() - done);
    // A signal may interrupt the write before anything was written; the same range is then tried
    // again. A short write is no error either: done moves on and the loop sends the rest.
    if (n < 0 && errno == EINTR) continue;
    if (n <= 0) {
      fault = std::strerror(errno);
      ::close(fd);
      return false;
    }
    done += static_cast<std::size_t>(n);
  }
  // On disk before the rename makes it visible, so a power cut leaves the old file or the new one.
  const bool synced = ::fsync(fd) == 0;
  if (!synced) fault = std::strerror(errno);
  return ::close(fd) == 0 && synced;
}

}  // namespace

BundleCache::BundleCache(fs::path root) : root_(std::move(root)) {}

bool BundleCache::IsValidPart(std::string_view part) {
  const bool valid = ValidPart(part);
  if (!valid) LogWarning("BundleCache: refused name or version \"" + std::string(part) + "\"");
  return valid;
}

std::optional<fs::path> BundleCache::PathFor(std::string_view name, std::string_view version) const {
  if (!IsValidPart(name) || !IsValidPart(version)) return std::nullopt;
  return root_ / name / version;
}

bool BundleCache::Has(std::string_view name, std::string_view version) const {
  const auto path = PathFor(name, version);
  std::error_code ec;
  return path && fs::is_regular_file(*path, ec);
}

bool BundleCache::Store(std::string_view name, std::string_view version, std::span<const std::uint8_t> bytes,
                        std::optional<fs::file_time_type> time) {
  const auto path = PathFor(name, version);
  if (!path) return false;
  fs::path partial = *path;
  // Appends to the file name, where "/" would add a folder level: "1.2" becomes "1.2~partial". The
  // side file lies in the same folder as its target, so the rename stays within one file system
  // and replaces an older file in one step.
  partial += kPartialSuffix;
  std::error_code ec;
  std::string fault;
  fs::create_directories(path->parent_path(), ec);
  if (ec) {
    fault = ec.message();
  } else if (WriteAll(partial, bytes, fault)) {
    // Set before the rename, so the version does not show up with the wrong time. If it fails, the
    // rename is left out and an older file of that version stays as it was.
    if (time) fs::last_write_time(partial, *time, ec);
    if (!ec) fs::rename(partial, *path, ec);
    if (ec) fault = ec.message();
  }
  if (fault.empty()) return true;
  LogError("BundleCache: cannot store " + path->string() + ": " + fault);
  fs::remove(partial, ec);
  return false;
}

std::shared_ptr<AssetBundle> BundleCache::Open(std::string_view name, std::string_view version) const {
  if (!Has(name, version)) return nullptr;
  // Has accepted both parts, so PathFor holds a value here.
  return AssetBundle::OpenFile(*PathFor(name, version));
}

std::vector<std::string> BundleCache::Versions(std::string_view name) const {
  std::vector<std::string> versions;
  if (!IsValidPart(name)) return versions;
  std::error_code ec;
  // A name without a folder yields an error code and an empty range, hence an empty list instead
  // of an exception.
  for (const auto& entry : fs::directory_iterator(root_ / name, ec)) {
    std::string file = entry.path().filename().string();
    if (entry.is_regular_file(ec) && ValidPart(file)) versions.push_back(std::move(file));
  }
  std::sort(versions.begin(), versions.end(), VersionLess);
  return versions;
}

int BundleCache::Evict(std::string_view name, std::string_view keep) {
  // A refused keep has to stop here: it would match no version, and the loop below would remove
  // them all. A valid keep that is not in the cache does just that: with "1.4" and "1.6" stored,
  // keeping "1.5" removes both.
  if (!IsValidPart(name) || (!keep.empty() && !IsValidPart(keep))) return 0;
  const auto versions = Versions(name);
  // Versions sorts oldest first, so back() is the newest.
  const std::string kept = keep.empty() && !versions.empty() ? versions.back() : std::string(keep);
  int removed = 0;
  std::error_code ec;
  for (const auto& version : versions) {
    // remove returns false when it fails, so the count covers files that really went.
    if (version != kept && fs::remove(root_ / name / version, ec)) ++removed;
  }
  for (const auto& entry : fs::directory_iterator(root_ / name, ec)) {
    if (entry.path().filename().string().ends_with(kPartialSuffix)) fs::remove(entry.path(), ec);
  }
  return removed;
}

std::optional<fs::file_time_type> BundleCache::FileTime(std::string_view name, std::string_view version) const {
  if (!Has(name, version)) return std::nullopt;
  std::error_code ec;
  const auto time = fs::last_write_time(*PathFor(name, version), ec);
  if (ec) return std::nullopt;
  return time;
}

// Newest means highest by VersionLess, not latest by file time.
std::optional<fs::file_time_type> BundleCache::FileTime(std::string_view name) const {
  const auto versions = Versions(name);
  if (versions.empty()) return std::nullopt;
  return FileTime(name, versions.back());
}

// Walks both strings together and compares digit runs as numbers. For "1.9" and "1.10" the "1."
// parts match, then "9" is shorter than "10" and so is less. "1.02" and "1.2" tie, neither being
// less than the other.
bool BundleCache::VersionLess(std::string_view a, std::string_view b) {
  const auto isDigit = [](char c) { return c >= '0' && c <= '9'; };
  std::size_t i = 0, j = 0;
  while (i < a.size() && j < b.size()) {
    if (isDigit(a[i]) && isDigit(b[j])) {
      std::size_t ie = i, je = j;
      while (ie < a.size() && isDigit(a[ie])) ++ie;
      while (je < b.size() && isDigit(b[je])) ++je;
      std::string_view ra = a.substr(i, ie - i), rb = b.substr(j, je - j);
      // A run of zeros alone makes find_first_not_of return npos; min then strips the whole run,
      // so "0" becomes empty and sorts below any other number.
      ra.remove_prefix(std::min(ra.find_first_not_of('0'), ra.size()));
      rb.remove_prefix(std::min(rb.find_first_not_of('0'), rb.size()));
      // Without leading zeros the longer run is the larger number, and runs of equal length
      // compare as text. Nothing is converted, so a run of any length cannot overflow.
      if (ra.size() != rb.size()) return ra.size() < rb.size();
      if (ra != rb) return ra < rb;
      i = ie;
      j = je;
    } else {
      if (a[i] != b[j]) return a[i] < b[j];
      ++i;
      ++j;
    }
  }
  // One string has ended and the other may go on: the one with less left is older, so "1.0" comes
  // before "1.0.1" and also before "1.0-b".
  return a.size() - i < b.size() - j;
}

}  // namespace hm
