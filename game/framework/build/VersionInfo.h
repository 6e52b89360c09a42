#pragma once
// The version text the options screen shows ("Build version: " + VersionString()), filled from the
// build manifest the build service writes into the built-in resources.
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace Utility {

struct CloudBuildManifest {
  static constexpr std::string_view RESOURCE_PATH = "Build/CloudBuildManifest";

  std::string ScmCommitId;
  std::string ScmBranch;
  std::string BuildNumber;
  std::string BuildStartTime;
  std::string ProjectId;
  std::string BundleId;
  std::string EngineVersion;
  std::string XcodeVersion;
  std::string BuildTargetName;

  // The manifest resource; none when absent or not a JSON object (the latter logged).
  static std::optional<CloudBuildManifest> Load();
  // Fields by their JSON keys ("scmCommitId", "buildNumber", ...); absent or non-text ones stay empty.
  static std::optional<CloudBuildManifest> Parse(std::string_view json);
};

class VersionInfo {
 public:
  static std::int32_t MajorVersion();
  static std::int32_t MinorVersion();
  static std::int32_t BuildNumber();
  static const std::string& CommitId();
  static void SetMajorVersion(std::int32_t v);
  static void SetMinorVersion(std::int32_t v);
  static void SetBuildNumber(std::int32_t v);
  static void SetCommitId(std::string v);

  // "Major.Minor.Build".
  static std::string VersionString();

  // Start-up again from `manifest` (none: no manifest). First use runs it with the resource.
  static void Initialize(const std::optional<CloudBuildManifest>& manifest);
};

}  // namespace Utility
