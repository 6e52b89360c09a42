/*
 * Opens a zip archive held in memory through libzip and serves its entries by lower-cased name.
 * The factories hand the buffer to libzip and index all entries once; later look-ups go through
 * that index, and an entry is decompressed only when it is read. Typed loads take the extensions
 * and the parser from Resources and keep the parsed asset in a cache per bundle, which the text
 * and JSON loads share; raw byte loads read the entry anew each time. The free functions at the
 * end ask several bundles before they turn to the built-in resources.
 */
#include "engine/assets/AssetBundle.h"

#include <zip.h>

#include <algorithm>
#include <cctype>
#include <fstream>
#include <iterator>
#include <system_error>

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"

namespace hm {

struct AssetBundle::Archive {
  Bytes data;  // libzip reads straight from this buffer, so it lives as long as the archive
  zip_t* zip = nullptr;
  // The destructor body runs before the members go, so zip_discard still finds the buffer in
  // place. It closes the archive without writing anything back.
  ~Archive() {
    if (zip) zip_discard(zip);
  }
};

namespace {

std::string Lower(std::string_view s) {
  std::string out(s);
  // The unsigned char parameter keeps bytes above 127 from reaching tolower as negative values,
  // which would be undefined.
  std::transform(out.begin(), out.end(), out.begin(), [](unsigned char c) { return std::tolower(c); });
  return out;
}

// Both slash kinds separate segments. A name that ends in one gives an empty view, and the result
// points into the argument's own characters.
std::string_view LastSegment(std::string_view name) {
  const std::size_t slash = name.find_last_of("/\\");
  return slash == std::string_view::npos ? name : name.substr(slash + 1);
}

// The extension from the last "." of the file name, unless the name starts with it.
std::size_t ExtensionStart(std::string_view fileName) {
  // With no extension the result is the full length, so both substr calls of a caller stay valid:
  // "a.b.txt" splits at 3, while "readme" and ".hidden" give an empty extension.
  const std::size_t dot = fileName.rfind('.');
  return dot == std::string_view::npos || dot == 0 ? fileName.size() : dot;
}

// Names that would land outside a folder if the archive were unpacked there.
bool EscapesFolder(std::string_view name) {
  // front() needs a name that is not empty; IndexEntries drops empty ones before it calls this.
  if (name.front() == '/' || name.front() == '\\') return true;
  if (name.size() >= 2 && name[1] == ':' && std::isalpha(static_cast<unsigned char>(name[0]))) return true;
  std::size_t start = 0;
  while (start <= name.size()) {
    // Whole segments are compared, so "a..b" passes and "a/.." does not: the second segment there
    // runs from 2 to 4. Without a further slash, min turns npos into the length, and the next
    // start lies past the end and stops the loop.
    const std::size_t end = std::min(name.find_first_of("/\\", start), name.size());
    if (name.substr(start, end - start) == "..") return true;
    start = end + 1;
  }
  return false;
}

std::string ZipError(int code) {
  zip_error_t error;
  zip_error_init_with_code(&error, code);
  // Copied into a string first, because zip_error_fini may free the text.
  std::string text = zip_error_strerror(&error);
  zip_error_fini(&error);
  return text;
}

}  // namespace

// Contains and the loads lower-case their argument but do not strip it, since "sword.mat" can be a
// key in its own right. A caller that holds an entry name with folders or an extension has to
// reduce it first.
std::string AssetBundle::KeyOf(std::string_view entryName) {
  const std::string_view file = LastSegment(entryName);
  return Lower(file.substr(0, ExtensionStart(file)));
}

std::string_view AssetNameOf(std::string_view path) { return LastSegment(path); }

std::shared_ptr<AssetBundle> AssetBundle::OpenFile(const std::filesystem::path& path) {
  std::error_code ec;
  if (!std::filesystem::is_regular_file(path, ec)) {
    LogError("AssetBundle: no bundle file " + path.string());
    return nullptr;
  }
  std::ifstream in(path, std::ios::binary);
  Bytes bytes(std::istreambuf_iterator<char>(in), {});
  // A failed open sets the fail bit without the end bit and ends here. An empty file gets through
  // and is refused in OpenBytes.
  if (!in && !in.eof()) {
    LogError("AssetBundle: cannot read " + path.string());
    return nullptr;
  }
  return OpenBytes(std::move(bytes), path.filename().string());
}

std::shared_ptr<AssetBundle> AssetBundle::OpenBytes(Bytes bytes, std::string name) {
  // libzip takes an empty buffer for a new, empty archive; an empty download is no bundle.
  if (bytes.empty()) {
    LogError("AssetBundle " + name + ": damaged archive: no data");
    return nullptr;
  }
  auto archive = std::make_unique<Archive>();
  archive->data = std::move(bytes);
  zip_error_t error;
  zip_error_init(&error);
  // The 0 leaves ownership of the buffer with Archive. libzip keeps the bare pointer, so data must
  // be filled before this call and not be resized or replaced afterwards.
  zip_source_t* source = zip_source_buffer_create(archive->data.data(), archive->data.size(), 0, &error);
  if (source) {
    archive->zip = zip_open_from_source(source, ZIP_RDONLY | ZIP_CHECKCONS, &error);
    // On success the archive owns the source and frees it; only after a failed open does it still
    // belong to the caller.
    if (!archive->zip) zip_source_free(source);
  }
  if (!archive->zip) {
    LogError("AssetBundle " + name + ": damaged archive: " + zip_error_strerror(&error));
    zip_error_fini(&error);
    return nullptr;
  }
  zip_error_fini(&error);
  // The constructor is private, so make_shared cannot reach it.
  std::shared_ptr<AssetBundle> bundle(new AssetBundle(std::move(name), std::move(archive)));
  bundle->IndexEntries();
  return bundle;
}

AssetBundle::AssetBundle(std::string name, std::unique_ptr<Archive> archive)
    : name_(std::move(name)), archive_(std::move(archive)) {}

// Defined here because Archive is complete only in this file, and unique_ptr needs the full type
// to delete it.
AssetBundle::~AssetBundle() = default;

void AssetBundle::IndexEntries() {
  const zip_int64_t count = zip_get_num_entries(archive_->zip, 0);
  for (zip_int64_t i = 0; i < count; ++i) {
    const char* raw = zip_get_name(archive_->zip, static_cast<zip_uint64_t>(i), ZIP_FL_ENC_GUESS);
    // Besides skipping unreadable names, this guards the calls to back() and front() below, which
    // need at least one character.
    if (!raw || !*raw) continue;
    const std::string_view path = raw;
    if (path.back() == '/') continue;  // a folder
    if (EscapesFolder(path)) {
      LogWarning("AssetBundle " + name_ + ": skipped entry \"" + std::string(path) + "\": it leaves the bundle");
      continue;
    }
    const std::string_view file = LastSegment(path);
    const std::size_t extStart = ExtensionStart(file);
    std::string key = Lower(file.substr(0, extStart));
    // A path such as "folder\" passes the folder test above, which knows only "/", yet has an
    // empty last segment.
    if (key.empty()) continue;
    if (!entries_.contains(key)) names_.emplace_back(key, std::string(file.substr(0, extStart)));
    // A multimap puts equal keys in insertion order, and FindEntry relies on that to prefer the
    // earlier entry of the archive.
    entries_.emplace(key, Entry{i, std::string(path), Lower(file.substr(extStart))});
    // Kinds with a two-part extension (".mat.json", ".mesh.json") answer to the name before both.
    const std::size_t inner = ExtensionStart(file.substr(0, extStart));
    const std::string_view innerExt = file.substr(inner, extStart - inner);
    // "Sword.mat.json" is stored as "sword.mat" with ".json" and again as "sword" with
    // ".mat.json". The letters test keeps "Pack.v2.json" from also answering to "pack". The size
    // test comes first so that begin() + 1 exists.
    const bool letters = innerExt.size() > 1 && std::all_of(innerExt.begin() + 1, innerExt.end(), [](unsigned char c) {
      return std::isalpha(c) != 0;
    });
    if (inner < extStart && letters) {
      entries_.emplace(Lower(file.substr(0, inner)), Entry{i, std::string(path), Lower(file.substr(inner))});
    }
  }
}

bool AssetBundle::Contains(std::string_view assetName) const { return entries_.contains(Lower(assetName)); }

std::vector<std::string> AssetBundle::AssetNames() const {
  std::vector<std::string> names;
  names.reserve(names_.size());
  for (const auto& [key, name] : names_) names.push_back(name);
  return names;
}

// An empty extension list accepts any entry. Archive order decides between several matches, not
// the order of the extensions. The pointer stays good because entries_ is filled only while the
// bundle is being opened.
const AssetBundle::Entry* AssetBundle::FindEntry(std::string_view assetName,
                                                 std::span<const std::string> extensions) const {
  const auto [first, last] = entries_.equal_range(Lower(assetName));
  for (auto it = first; it != last; ++it) {
    // The whole stored extension must match: with ".json" alone, "sword.mat" finds Sword.mat.json,
    // but "sword" does not, as its entry carries ".mat.json".
    if (extensions.empty() || std::find(extensions.begin(), extensions.end(), it->second.extension) != extensions.end())
      return &it->second;
  }
  return nullptr;
}

std::optional<Bytes> AssetBundle::ReadEntry(const Entry& entry) {
  const auto index = static_cast<zip_uint64_t>(entry.index);
  const std::string where = "AssetBundle " + name_ + ": " + entry.path + ": ";
  zip_stat_t stat;
  // A cheap early refusal: a stated size above the cap spares the decompression. An entry without
  // a stated size goes on to the counted loop.
  if (zip_stat_index(archive_->zip, index, 0, &stat) == 0 && (stat.valid & ZIP_STAT_SIZE) &&
      stat.size > kMaxEntryBytes) {
    LogError(where + "entry too large");
    return std::nullopt;
  }
  zip_file_t* file = zip_fopen_index(archive_->zip, index, 0);
  if (!file) {
    LogError(where + zip_strerror(archive_->zip));
    return std::nullopt;
  }
  // The stated size is not trusted: read in chunks and stop at the cap.
  Bytes out;
  std::uint8_t chunk[64 * 1024];
  std::string fault;
  for (;;) {
    const zip_int64_t n = zip_fread(file, chunk, sizeof chunk);
    if (n < 0) {
      // Taken as a copy before zip_fclose releases the handle that owns the message.
      fault = zip_file_strerror(file);
      break;
    }
    if (n == 0) break;
    // Tested before the insert, so the buffer never grows beyond the cap.
    if (out.size() + static_cast<std::size_t>(n) > kMaxEntryBytes) {
      fault = "entry too large";
      break;
    }
    out.insert(out.end(), chunk, chunk + n);
  }
  const int closeCode = zip_fclose(file);
  // Closing can report an error even after the reads ran to the end, and the bytes are then
  // dropped. An earlier read fault keeps its own message.
  if (fault.empty() && closeCode != 0) fault = ZipError(closeCode);
  if (!fault.empty()) {
    LogError(where + fault);
    return std::nullopt;
  }
  return out;
}

std::optional<Bytes> AssetBundle::LoadBytes(std::string_view assetName) {
  const Entry* entry = FindEntry(assetName, {});
  return entry ? ReadEntry(*entry) : std::nullopt;
}

std::shared_ptr<const Asset> AssetBundle::Load(std::type_index type, std::string_view assetName) {
  const AssetKind* kind = Resources::FindKind(type);
  if (!kind) {
    LogError("AssetBundle " + name_ + ": no asset kind registered for " + type.name());
    return nullptr;
  }
  // The type is part of the key, so one name can be cached both as text and as JSON.
  auto key = std::make_pair(type, Lower(assetName));
  if (const auto it = cache_.find(key); it != cache_.end()) return it->second;
  const Entry* entry = FindEntry(assetName, kind->extensions);
  // A missing entry gives none without a log line, unlike one that is found but cannot be read or
  // parsed.
  if (!entry) return nullptr;
  const auto bytes = ReadEntry(*entry);
  if (!bytes) return nullptr;
  auto asset = Resources::Parse(*kind, *bytes, name_ + ": " + entry->path);
  // Failures are not cached, so the next load reads the entry and logs again.
  if (asset) cache_.emplace(std::move(key), asset);
  return asset;
}

std::optional<std::string> AssetBundle::LoadText(std::string_view assetName) {
  const auto asset = Load<TextAsset>(assetName);
  if (!asset) return std::nullopt;
  return asset->Text();
}

std::shared_ptr<const nlohmann::json> AssetBundle::LoadJson(std::string_view assetName) {
  auto asset = Load<JsonAsset>(assetName);
  if (!asset) return nullptr;
  const nlohmann::json* document = &asset->Json();
  // Shares ownership with the asset but points at the document inside it, so the caller's pointer
  // keeps both alive.
  return {std::move(asset), document};
}

std::optional<std::string> LookupText(std::span<AssetBundle* const> bundles, std::string_view path) {
  // For "Config/Weapon" the bundles are asked for "Weapon", while Resources gets the full path. A
  // path ending in "/" gives "", which no bundle holds, since empty keys are not indexed.
  const std::string_view name = AssetNameOf(path);
  for (AssetBundle* bundle : bundles) {
    if (!bundle || !bundle->Contains(name)) continue;
    auto text = bundle->LoadText(name);
    if (!text) LogWarning("AssetBundle " + bundle->Name() + ": " + std::string(name) + " is not a text asset");
    return text;
  }
  return Resources::LoadText(path);
}

std::optional<std::string> LookupText(std::initializer_list<AssetBundle*> bundles, std::string_view path) {
  // The span only borrows the list's array, which lives until the call returns.
  return LookupText(std::span<AssetBundle* const>(bundles.begin(), bundles.size()), path);
}

}  // namespace hm
