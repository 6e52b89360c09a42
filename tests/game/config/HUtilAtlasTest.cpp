// Icon atlas look-up order: the sprite's own atlas, the interface atlases, then the downloaded ones.
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Harness.h"
#include "engine/core/SceneObject.h"
#include "engine/ui/Atlas.h"
#include "engine/ui/Sprite.h"
#include "game/config/util/HUtilAtlas.h"
#include "game/online/BundleUtil.h"

namespace {

using VIrizuzu::BundleUtil;

// Builds one-sprite atlases and checks which of them a sprite ends up with after a look-up by
// name. The look-ups return whether the name was found and also switch the sprite's atlas as they
// go, so the tests check both. The interface atlases and the downloaded ones are process-wide, so
// the fixture fills the first kind in SetUp and empties both kinds in TearDown.
std::shared_ptr<const hm::UIAtlas> AtlasOf(const std::string& sprite) {
  return hm::UIAtlas::Parse(R"({"width": 8, "height": 8, "sprites": [{"name": ")" + sprite +
                                R"(", "x": 0, "y": 0, "width": 8, "height": 8}]})",
                            "Atlas/" + sprite);
}

class IconLookup : public testing::Test {
 protected:
  void SetUp() override {
    // Only slots 0 and 3 are filled, so finding "gem" means the search goes on past the slots
    // between them.
    atlases().uiAtlas[0] = AtlasOf("coin");
    atlases().uiAtlas[3] = AtlasOf("gem");
    atlases().uiAtlasLoading1 = AtlasOf("spinner");
    atlases().uiAtlasGloveDefault = AtlasOf("glove_basic");
    sprite = h.Create("Icon")->AddComponent<hm::UISprite>();
  }
  void TearDown() override {
    atlases().uiAtlas = {};
    atlases().uiAtlasLoading1 = nullptr;
    atlases().uiAtlasGloveDefault = nullptr;
    BundleUtil::droneAtlas = nullptr;
    BundleUtil::allSkinFromCDN.clear();
  }
  static HUtil::IconAtlases& atlases() { return HUtil::IconAtlases::instance(); }
  // The name must be set first, because the look-up takes it from the sprite. A miss can still
  // leave the sprite on another atlas.
  bool Find(const std::string& name) {
    sprite->SetSpriteName(name);
    return HUtil::CheckAtlatHaveSprite(*sprite);
  }

  hm::Harness h;
  hm::UISprite* sprite = nullptr;
};

TEST_F(IconLookup, SearchesInterfaceThenDroneThenDownloadedSkinAtlases) {
  const auto drone = AtlasOf("drone_mk2");
  const auto skin = AtlasOf("m4_3");
  BundleUtil::droneAtlas = drone;
  // The downloaded skin atlases are keyed by sprite name, so "nowhere" has no entry here and the
  // drone atlas is the last one tried.
  BundleUtil::allSkinFromCDN["m4_3"] = skin;

  EXPECT_TRUE(Find("gem"));
  EXPECT_EQ(sprite->atlas(), atlases().uiAtlas[3]);
  EXPECT_TRUE(Find("drone_mk2"));
  EXPECT_EQ(sprite->atlas(), drone);
  EXPECT_TRUE(Find("m4_3"));
  EXPECT_EQ(sprite->atlas(), skin);
  EXPECT_FALSE(Find("nowhere"));
  EXPECT_EQ(sprite->atlas(), drone);  // the last one tried

  BundleUtil::droneAtlas = nullptr;
  // Without a drone atlas the search ends at the loading atlas, and a miss leaves the sprite
  // there.
  EXPECT_FALSE(Find("nowhere"));
  EXPECT_EQ(sprite->atlas(), atlases().uiAtlasLoading1);
}

TEST_F(IconLookup, EmptyNameKeepsTheAtlas) {
  sprite->SetAtlas(atlases().uiAtlas[3]);
  EXPECT_FALSE(Find(""));
  EXPECT_EQ(sprite->atlas(), atlases().uiAtlas[3]);
}

TEST_F(IconLookup, GloveIconsTrustTheDownloadedAtlas) {
  sprite->SetSpriteName("glove_basic");
  EXPECT_TRUE(HUtil::CheckAtlasGloveHaveSprite(*sprite));
  EXPECT_EQ(sprite->atlas(), atlases().uiAtlasGloveDefault);
  // This atlas holds only a sprite called "other", yet the look-up for "glove_ember" succeeds: an
  // entry under the glove's name is enough, and its contents are not searched.
  const auto skin = AtlasOf("other");
  BundleUtil::allSkinFromCDN["glove_ember"] = skin;
  sprite->SetSpriteName("glove_ember");
  EXPECT_TRUE(HUtil::CheckAtlasGloveHaveSprite(*sprite));
  EXPECT_EQ(sprite->atlas(), skin);
  sprite->SetSpriteName("glove_frost");
  EXPECT_FALSE(HUtil::CheckAtlasGloveHaveSprite(*sprite));
  EXPECT_EQ(BundleUtil::GetAtlasFromCDN("glove_frost"), nullptr) << "asked without the cache test";
}

}  // namespace
