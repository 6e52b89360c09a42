/*
 * Keeps one process-wide version state and formats it as text. The first access of any kind loads
 * the manifest resource, parses it and takes the build number and commit from it; later calls read
 * or change that same state. Initialize() replaces the state as a whole, so values set earlier are
 * lost.
 */
#include "game/framework/build/VersionInfo.h"

#include <nlohmann/json.hpp>

#include "engine/assets/Resources.h"
#include "engine/core/Log.h"
#include "game/framework/util/Utils.h"

namespace Utility {
namespace {

// These defaults give "1.0.0"; a manifest changes only build and commitId, so major and minor move
// through the setters alone.
struct State {
  std::int32_t major = 1;
  std::int32_t minor = 0;
  std::int32_t build = 0;
  std::string commitId;
};

State FromManifest(const std::optional<CloudBuildManifest>& manifest) {
  State s;
  if (manifest) {
    // Text that does not parse counts as build 0; a parsed 42 gives "1.0.42".
    s.build = GFramework::Utils::ParseInt32(manifest->BuildNumber).value_or(0);
    s.commitId = manifest->ScmCommitId;
  }
  return s;
}

State& Get() {
  static State state = FromManifest(CloudBuildManifest::Load());
  return state;
}

std::string Field(const nlohmann::json& doc, const char* key) {
  const auto it = doc.find(key);
  // A buildNumber written as a JSON number reads as empty here and so ends up as build 0.
  return it != doc.end() && it->is_string() ? it->get<std::string>() : std::string();
}

}  // namespace

std::optional<CloudBuildManifest> CloudBuildManifest::Load() {
  const auto text = hm::Resources::LoadText(RESOURCE_PATH);
  // A missing resource is an ordinary case and stays silent, unlike one that exists but can't be
  // parsed.
  if (!text) return std::nullopt;
  auto manifest = Parse(*text);
  if (!manifest) hm::LogError("Build manifest " + std::string(RESOURCE_PATH) + " is not a JSON object");
  return manifest;
}

std::optional<CloudBuildManifest> CloudBuildManifest::Parse(std::string_view json) {
  const auto doc = nlohmann::json::parse(json, nullptr, false);
  if (!doc.is_object()) return std::nullopt;
  CloudBuildManifest m;
  m.ScmCommitId = Field(doc, "scmCommitId");
  m.ScmBranch = Field(doc, "scmBranch");
  m.BuildNumber = Field(doc, "buildNumber");
  m.BuildStartTime = Field(doc, "buildStartTime");
  m.ProjectId = Field(doc, "projectId");
  m.BundleId = Field(doc, "bundleId");
  m.EngineVersion = Field(doc, "engineVersion");
  m.XcodeVersion = Field(doc, "xcodeVersion");
  m.BuildTargetName = Field(doc, "cloudBuildTargetName");
  return m;
}

std::int32_t VersionInfo::MajorVersion() { return Get().major; }
std::int32_t VersionInfo::MinorVersion() { return Get().minor; }
std::int32_t VersionInfo::BuildNumber() { return Get().build; }
// The reference points into the shared state, so a later SetCommitId() or Initialize() changes the
// text it shows.
const std::string& VersionInfo::CommitId() { return Get().commitId; }
void VersionInfo::SetMajorVersion(std::int32_t v) { Get().major = v; }
void VersionInfo::SetMinorVersion(std::int32_t v) { Get().minor = v; }
void VersionInfo::SetBuildNumber(std::int32_t v) { Get().build = v; }
void VersionInfo::SetCommitId(std::string v) { Get().commitId = std::move(v); }

std::string VersionInfo::VersionString() {
  const State& s = Get();
  return std::to_string(s.major) + "." + std::to_string(s.minor) + "." + std::to_string(s.build);
}

void VersionInfo::Initialize(const std::optional<CloudBuildManifest>& manifest) { Get() = FromManifest(manifest); }

}  // namespace Utility
