/*
 * Loads built-in assets from files below one content root, with the C++ type choosing the kind,
 * that is, the extensions to try and the parser. Load checks the path, finds the kind, asks the
 * cache, then reads and parses the first file that exists; the text, byte and JSON calls are thin
 * layers over it. ReadAssetFile does the same search without parser or cache. Root, kinds and
 * cache form one state for the whole process, with no lock around it. Asset bundles use the same
 * kinds and the same Parse.
 */
#include "BuildPaths.h"
#include "engine/assets/Resources.h"

#include <cerrno>
#include <exception>
#include <iterator>
#include <map>
#include <system_error>
#include <utility>

#include <fcntl.h>
#include <nlohmann/json.hpp>
#include <sys/stat.h>
#include <unistd.h>

#include "engine/core/Log.h"

namespace hm {

JsonAsset::JsonAsset(nlohmann::json document)
    : document_(std::make_unique<const nlohmann::json>(std::move(document))) {}
// Defined here, where nlohmann::json is a complete type; the header only declares it, and
// unique_ptr needs the full type to delete the document.
JsonAsset::~JsonAsset() = default;

namespace {

AssetKind TextKind() {
  return {"text", {std::begin(kTextExtensions), std::end(kTextExtensions)},
          [](std::span<const std::uint8_t> bytes, const std::string&) -> std::shared_ptr<const Asset> {
            return std::make_shared<TextAsset>(std::string(bytes.begin(), bytes.end()));
          }};
}

AssetKind JsonKind() {
  return {"JSON", {".json"}, [](std::span<const std::uint8_t> bytes, const std::string&) -> std::shared_ptr<const Asset> {
            // parse throws on malformed input, and Resources::Parse turns that into an error line
            // and none.
            return std::make_shared<JsonAsset>(nlohmann::json::parse(bytes.begin(), bytes.end()));
          }};
}

struct State {
  std::filesystem::path root = HM_SOURCE_CONTENT_DIR;
  std::map<std::type_index, AssetKind> kinds{{typeid(TextAsset), TextKind()}, {typeid(JsonAsset), JsonKind()}};
  // Keyed by type and by the path as the caller wrote it, without extension. The same path can be
  // held once as text and once as JSON.
  std::map<std::pair<std::type_index, std::string>, std::shared_ptr<const Asset>, std::less<>> cache;
};

// Built on first use, so a kind registered while another file's statics are being set up finds the
// state ready.
State& S() {
  static State state;
  return state;
}

bool HasDotDotSegment(std::string_view path) {
  std::size_t start = 0;
  while (start <= path.size()) {
    const std::size_t end = std::min(path.find('/', start), path.size());
    // Compares whole segments: "a/../b" is caught, "a..b/c" is not.
    if (path.substr(start, end - start) == "..") return true;
    start = end + 1;
  }
  return false;
}

// Missing lets a caller try the next extension; Failed means that the file is there but unreadable
// and ends the search.
enum class ReadResult { Missing, Failed, Read };

ReadResult ReadFile(const std::filesystem::path& file, Bytes& out) {
  // One open, one status and one read: boot loads a few hundred files, and each extra path walk
  // (a separate existence test, a size query) cost about as much as reading the file.
  const int fd = ::open(file.c_str(), O_RDONLY | O_CLOEXEC);
  // ENOTDIR comes up when a part of the path is a file instead of a folder, which is just another
  // way of not being there.
  if (fd < 0) return (errno == ENOENT || errno == ENOTDIR) ? ReadResult::Missing : ReadResult::Failed;
  // Closes the descriptor on every return below.
  struct FdCloser {
    int fd;
    ~FdCloser() { ::close(fd); }
  } closer{fd};
  struct stat info {};
  if (::fstat(fd, &info) != 0) return ReadResult::Failed;
  if (!S_ISREG(info.st_mode)) return ReadResult::Missing;  // a folder of that name is no asset
  // The size is taken once: a file that grows meanwhile is read up to this length, and an empty
  // file skips the loop and counts as read.
  out.resize(static_cast<std::size_t>(info.st_size));
  std::size_t got = 0;
  while (got < out.size()) {
    const ssize_t n = ::read(fd, out.data() + got, out.size() - got);
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) return ReadResult::Failed;
    if (n == 0) break;  // cut short while reading: keep what was read
    got += static_cast<std::size_t>(n);
  }
  out.resize(got);
  return ReadResult::Read;
}

}  // namespace

void Resources::SetContentRoot(std::filesystem::path root) {
  S().root = std::move(root);
  S().cache.clear();  // cached assets belong to the old folder
}

const std::filesystem::path& Resources::ContentRoot() { return S().root; }

std::optional<std::string> Resources::LoadText(std::string_view path) {
  const auto asset = Load<TextAsset>(path);
  if (!asset) return std::nullopt;
  return asset->Text();
}

// Goes through the text kind, so only files with a text extension are found. The bytes are a copy
// of the cached text.
std::optional<Bytes> Resources::LoadBytes(std::string_view path) {
  const auto asset = Load<TextAsset>(path);
  if (!asset) return std::nullopt;
  return asset->ToBytes();
}

std::shared_ptr<const nlohmann::json> Resources::LoadJson(std::string_view path) {
  auto asset = Load<JsonAsset>(path);
  if (!asset) return nullptr;
  const nlohmann::json* document = &asset->Json();
  // The returned pointer shares ownership with the cached asset, so it counts as a user in
  // UnloadUnusedAssets while it points at the document inside.
  return {std::move(asset), document};
}

// Tries the extensions of every registered kind, so true does not tell which type can load the
// path, nor whether the file would parse.
bool Resources::Exists(std::string_view path) {
  if (!IsSafePath(path)) return false;
  std::error_code ec;
  for (const auto& [type, kind] : S().kinds) {
    for (const auto& ext : kind.extensions) {
      if (std::filesystem::is_regular_file(S().root / (std::string(path) + ext), ec)) return true;
    }
  }
  return false;
}

bool Resources::FolderExists(std::string_view path) {
  if (!IsSafePath(path)) return false;
  std::error_code ec;
  return std::filesystem::is_directory(S().root / std::string(path), ec);
}

void Resources::RegisterKind(std::type_index type, AssetKind kind) {
  S().kinds.insert_or_assign(type, std::move(kind));
  // Assets made by the former parser must not be served for the new kind. Those already handed out
  // stay with their holders.
  std::erase_if(S().cache, [type](const auto& entry) { return entry.first.first == type; });
}

// Map nodes do not move and registering again assigns in place, so the pointer outlasts later
// registrations, though what it points at may change.
const AssetKind* Resources::FindKind(std::type_index type) {
  const auto it = S().kinds.find(type);
  return it == S().kinds.end() ? nullptr : &it->second;
}

std::shared_ptr<const Asset> Resources::Load(std::type_index type, std::string_view path) {
  if (!IsSafePath(path)) return nullptr;
  const AssetKind* kind = FindKind(type);
  if (!kind) {
    LogError(std::string("Resources: no asset kind registered for ") + type.name() + " (" + std::string(path) + ")");
    return nullptr;
  }
  auto key = std::make_pair(type, std::string(path));
  if (const auto it = S().cache.find(key); it != S().cache.end()) return it->second;

  // The first extension whose file exists decides, even when that file turns out malformed.
  for (const auto& ext : kind->extensions) {
    const std::string source = std::string(path) + ext;
    Bytes bytes;
    switch (ReadFile(S().root / source, bytes)) {
      // continue goes on with the next extension, whereas the break for Read leaves only the
      // switch and runs on to the parsing below it.
      case ReadResult::Missing: continue;
      case ReadResult::Failed: LogError("Resources: cannot read " + source); return nullptr;
      case ReadResult::Read: break;
    }
    auto asset = Parse(*kind, bytes, source);
    // Only successes are kept, so a malformed file is read and reported again on each load. The
    // key can be moved because the function returns next.
    if (asset) S().cache.emplace(std::move(key), asset);
    return asset;
  }
  // No file under any extension is not logged; the caller just gets none.
  return nullptr;
}

std::optional<Bytes> Resources::ReadAssetFile(std::type_index type, std::string_view path) {
  const AssetKind* kind = FindKind(type);
  // An unregistered type gives none without a log line here, unlike in Load.
  if (!kind || !IsSafePath(path)) return std::nullopt;
  for (const auto& ext : kind->extensions) {
    Bytes bytes;
    switch (ReadFile(S().root / (std::string(path) + ext), bytes)) {
      case ReadResult::Missing: continue;
      case ReadResult::Failed: LogError("Resources: cannot read " + std::string(path) + ext); return std::nullopt;
      case ReadResult::Read: return bytes;
    }
  }
  return std::nullopt;
}

std::shared_ptr<const Asset> Resources::Parse(const AssetKind& kind, std::span<const std::uint8_t> bytes,
                                              const std::string& source) {
  // A parser may signal failure by returning null or by throwing; both end as one error line and
  // none, so callers have no exceptions of that kind to handle.
  try {
    auto asset = kind.parse(bytes, source);
    if (!asset) LogError("Resources: " + source + ": not a valid " + kind.name + " asset");
    return asset;
  } catch (const std::exception& e) {
    LogError("Resources: " + source + ": malformed " + kind.name + ": " + e.what());
  }
  return nullptr;
}

bool Resources::IsSafePath(std::string_view path) {
  // A leading "/" would make the joined path drop the content root altogether. A zero byte would
  // cut the name short at open(), so the file opened would not be the path that was checked.
  const bool safe = !path.empty() && path.front() != '/' && path.find('\\') == std::string_view::npos &&
                    path.find('\0') == std::string_view::npos && !HasDotDotSegment(path);
  if (!safe) LogWarning("Resources: refused asset path \"" + std::string(path) + "\"");
  return safe;
}

void Resources::UnloadUnusedAssets() {
  // A count of 1 means that the cache is the only holder left.
  std::erase_if(S().cache, [](const auto& entry) { return entry.second.use_count() == 1; });
}

void Resources::Unload(std::string_view path) {
  // Drops the path under every type, but only in the exact spelling it was loaded with.
  std::erase_if(S().cache, [path](const auto& entry) { return entry.first.second == path; });
}

// Empties the cache only; assets still held elsewhere live on, and the next load makes a new copy.
void Resources::UnloadAll() { S().cache.clear(); }

}  // namespace hm
