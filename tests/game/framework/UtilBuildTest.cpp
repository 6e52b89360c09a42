#include <gtest/gtest.h>

#include "support/LogCapture.h"
#include "game/framework/build/BuildConfig.h"
#include "game/framework/build/BuildInfo.h"
#include "game/framework/build/VersionInfo.h"

namespace {

using Utility::CloudBuildManifest;
using Utility::VersionInfo;

class UtilVersionInfo : public ::testing::Test {
 protected:
  void TearDown() override { VersionInfo::Initialize(CloudBuildManifest::Load()); }
};

TEST_F(UtilVersionInfo, BuildNumberAndCommitFromManifest) {
  VersionInfo::Initialize(std::nullopt);
  EXPECT_EQ(VersionInfo::VersionString(), "1.0.0");
  EXPECT_EQ(VersionInfo::CommitId(), "");

  VersionInfo::Initialize(CloudBuildManifest::Parse(R"({"buildNumber":"57","scmCommitId":"c0ffee"})"));
  EXPECT_EQ(VersionInfo::VersionString(), "1.0.57");
  EXPECT_EQ(VersionInfo::CommitId(), "c0ffee");

  VersionInfo::Initialize(CloudBuildManifest::Parse(R"({"buildNumber":"57b","scmCommitId":"c0ffee"})"));
  EXPECT_EQ(VersionInfo::BuildNumber(), 0);
  EXPECT_EQ(VersionInfo::CommitId(), "c0ffee");

  EXPECT_FALSE(CloudBuildManifest::Parse("not json").has_value());
  EXPECT_FALSE(CloudBuildManifest::Parse("[1]").has_value());
}

TEST_F(UtilVersionInfo, ShippedManifestLoads) {
  hm::test::LogCapture log;
  const auto manifest = CloudBuildManifest::Load();
  ASSERT_TRUE(manifest.has_value());
  EXPECT_FALSE(manifest->ScmCommitId.empty());
  EXPECT_EQ(log.Errors(), 0);
}

TEST(UtilBuildInfo, SettingsAndFlavour) {
  const BuildInfo live = BuildInfo::FromSettings(R"({"cdnHost":"https://cdn.test/"})", "");
  EXPECT_EQ(live.CdnServer, "cdn.test/PH/live/Android/");
  EXPECT_EQ(live.IdSuffixOf(), "");
  EXPECT_EQ(live.ToString("Events/"), "\nCdn: 'cdn.test/PH/live/Android/Events/', \nBundleCode: 519009079");

  const BuildInfo beta = BuildInfo::FromSettings(R"({"flavor":"beta","servicesAppId":"ab"})", "s3cret");
  EXPECT_EQ(beta.IdSuffixOf(), "-beta");
  EXPECT_EQ(beta.CdnServer, "");
  EXPECT_EQ(beta.AppIdIos, "ab");
  EXPECT_EQ(beta.SecretAndroid, "s3cret");

  hm::test::LogCapture log;
  EXPECT_EQ(BuildInfo::FromSettings("{oops", "").BuildFlavor, "live");
  EXPECT_EQ(log.Errors(), 1);
  EXPECT_TRUE(BuildInfo::Instance().SecretIos.empty() || std::getenv("HM_SERVICES_SECRET"));
}

constexpr const char* kStore = R"(
  <store><ID>%ID%</ID><bundle_identifier>com.test.game</bundle_identifier><bundle_version>2.1.0</bundle_version>
  <bundle_version_code>21</bundle_version_code><apk_name>Test</apk_name><build_version>007</build_version>
  <device_filter>%FILTER%</device_filter><is_debug>True</is_debug><time_stamp>1.5</time_stamp>
  <is_goldspin>false</is_goldspin><is_rateinstore>true</is_rateinstore><linkrateinstore>http://r</linkrateinstore>
  <idfanpapefacebook>fb</idfanpapefacebook><is_tapjoy>false</is_tapjoy><defaultlanguage>3</defaultlanguage>
  <ischoiselanguage>true</ischoiselanguage><low_res>1</low_res></store>)";

std::string Store(std::string id, std::string filter = "4") {
  std::string s = kStore;
  s.replace(s.find("%ID%"), 4, id);
  s.replace(s.find("%FILTER%"), 8, filter);
  return s;
}

TEST(UtilBuildConfig, ReadsStoresAndPicksCurrent) {
  BuildConfig config;
  config.LoadConfig("<config><curstore>IOS</curstore>" + Store("IOS") + Store("AMAZON") + "</config>", "t.xml");
  ASSERT_EQ(config.currentConfigStore, "IOS");
  const ConfigStore& ios = config.Current();
  EXPECT_EQ(ios.bundleVersion, "2.1.0");
  EXPECT_EQ(ios.deviceFilter, 4u);
  EXPECT_TRUE(ios.isDebug);
  EXPECT_EQ(ios.defaultLanguage, 3);
  EXPECT_EQ(ios.linkRateInStore, "http://r");
  EXPECT_EQ(ios.splitBuild, 0);  // optional, absent
  EXPECT_EQ(ios.isLowRes, 1);
  EXPECT_EQ(config.dicConfigStore.size(), 3u);
  EXPECT_EQ(config.dicConfigStore.at("GOOGLE").bundleVersion, "1.0.0");

  config.LoadConfig("<config><curstore>NOKIA</curstore>" + Store("IOS") + "</config>", "t.xml");
  EXPECT_EQ(config.currentConfigStore, "GOOGLE");
}

TEST(UtilBuildConfig, FailureKeepsStoresReadAndGoogleActive) {
  hm::test::LogCapture log;
  BuildConfig config;
  config.LoadConfig("<config><curstore>IOS</curstore>" + Store("AMAZON") + Store("IOS", "-1") + "</config>", "t.xml");
  EXPECT_EQ(config.currentConfigStore, "GOOGLE");
  EXPECT_EQ(config.dicConfigStore.at("AMAZON").bundleVersion, "2.1.0");
  EXPECT_TRUE(log.Contains("Fail to read configuration file: t.xml"));

  log.Clear();
  config.LoadConfig(std::string_view("<config><store>"), "broken.xml");
  EXPECT_TRUE(log.Contains("Fail to read configuration file: broken.xml"));
  EXPECT_EQ(config.dicConfigStore.size(), 2u);

  log.Clear();
  config.LoadConfig(std::filesystem::path("/nonexistent/build.xml"));
  EXPECT_EQ(log.Errors(), 0);
  EXPECT_EQ(config.currentConfigStore, "GOOGLE");
}

TEST(UtilBuildConfig, MissingFieldIsLoggedAndLeavesResult) {
  hm::test::LogCapture log;
  BuildConfig config;
  config.LoadConfig("<config>" + Store("IOS") + "</config>", "t.xml");
  EXPECT_TRUE(log.Contains("Field curstore not found!"));
  EXPECT_EQ(config.currentConfigStore, "GOOGLE");
}

}  // namespace
