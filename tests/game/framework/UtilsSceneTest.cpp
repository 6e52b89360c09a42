// Utils over the scene tree: searches by name, full and relative names, reparenting with layers,
// destroying children, component look-ups, the widget tween restart; colours and enum parsing.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Harness.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/core/math/Color.h"
#include "engine/tween/PropertyTween.h"
#include "game/config/ConfigUpgradeWeapon.h"
#include "game/framework/util/UtilsComponents.h"

namespace GFramework {
namespace {

using M = StringMatchOptions;

// root / Panel / ButtonOk, root / Panel / button_cancel, root / Icon
class UtilsScene : public testing::Test {
 protected:
  // Members are initialised in the order they are declared, so the harness must come first and
  // each parent before its children: the lines below call harness.Create and panel->transform()
  // while the fixture is still being built.
  hm::Harness harness;
  hm::SceneObject* root = harness.Create("Root");
  hm::SceneObject* panel = harness.Create("Panel", root->transform());
  hm::SceneObject* ok = harness.Create("ButtonOk", panel->transform());
  hm::SceneObject* cancel = harness.Create("button_cancel", panel->transform());
  hm::SceneObject* icon = harness.Create("Icon", root->transform());

  // Keeps the order of the search, so a comparison checks the visiting order as well as which
  // objects were found.
  static std::vector<std::string> Names(const std::vector<hm::Transform*>& found) {
    std::vector<std::string> names;
    for (const hm::Transform* t : found) names.push_back(t->name());
    return names;
  }
};

TEST_F(UtilsScene, SearchesGoDepthFirstAndMatchByTheRule) {
  const hm::Transform& top = *root->transform();
  // ButtonOk and button_cancel come before Icon although Icon is Panel's sibling: a child's whole
  // subtree is listed before the next child.
  EXPECT_EQ(Names(Utils::GetChildrenRecursive(top)),
            (std::vector<std::string>{"Panel", "ButtonOk", "button_cancel", "Icon"}));
  EXPECT_EQ(Utils::FindChildByName(*root, "ButtonOk"), ok);
  EXPECT_EQ(Utils::FindChildByName(*root, "Root"), nullptr) << "the parent itself is not searched";
  // ButtonOk comes earlier in the walk but is passed over because of its capital B. With
  // IgnoreCase added to the same rule, the next check finds both.
  EXPECT_EQ(Utils::FindChildByName(*root, "button", M::StartWith), cancel);
  EXPECT_EQ(Names(Utils::FindChildrenByName(top, "button", M::StartWith | M::IgnoreCase)),
            (std::vector<std::string>{"ButtonOk", "button_cancel"}));
  EXPECT_EQ(Names(Utils::FindChildrenByName(top, "CANCEL", M::EndWith | M::IgnoreCase)),
            (std::vector<std::string>{"button_cancel"}));
  EXPECT_TRUE(Utils::FindChildrenByName(top, "buttonok").empty()) << "case counts without IgnoreCase";
}

TEST_F(UtilsScene, NamesFromTheRootOrFromAReference) {
  EXPECT_EQ(Utils::GetSceneObjectFullName(ok), "/Root/Panel/ButtonOk");
  EXPECT_EQ(Utils::GetSceneObjectFullName(nullptr), "");
  EXPECT_EQ(Utils::GetSceneObjectRelativeName(ok, root), "Panel/ButtonOk");
  EXPECT_EQ(Utils::GetSceneObjectRelativeName(ok, ok), "");
  // A reference that is not above the object gives the full path with its leading slash, as a null
  // reference does; an ancestor gives a path without one, and the object itself an empty string.
  EXPECT_EQ(Utils::GetSceneObjectRelativeName(ok, icon), "/Root/Panel/ButtonOk") << "not an ancestor";
  EXPECT_EQ(Utils::GetSceneObjectRelativeName(ok, nullptr), "/Root/Panel/ButtonOk");
  const auto* tween = ok->AddComponent<hm::ScaleTween>();
  EXPECT_EQ(Utils::GetObjectFullName(tween), "/Root/Panel/ButtonOk|ScaleTween");
}

// Root stays where it was created, so a position local to it can be compared directly with a world
// position.
TEST_F(UtilsScene, ReparentingKeepsTheLocalPoseAndCanTakeTheLayer) {
  icon->transform()->SetLocalPosition({1, 2, 3});
  panel->transform()->SetLocalPosition({10, 0, 0});
  panel->SetLayer(5);
  // The local (1, 2, 3) is kept under a Panel standing at x = 10, so Icon moves in the world to
  // (11, 2, 3).
  Utils::SetParent(*panel->transform(), *icon->transform(),
                   SetParentOptions::PreserveLocalTransform | SetParentOptions::SetParentLayer);
  EXPECT_EQ(icon->transform()->parent(), panel->transform());
  EXPECT_EQ(icon->transform()->localPosition(), (hm::Vector3{1, 2, 3}));
  EXPECT_EQ(icon->layer(), 5);
  // With None the world pose is held instead: (11, 2, 3) under Panel becomes the local position
  // under Root.
  Utils::SetParent(*root->transform(), *icon->transform(), SetParentOptions::None);
  EXPECT_EQ(icon->transform()->localPosition(), (hm::Vector3{11, 2, 3})) << "a plain reparenting keeps the world pose";
  Utils::SetLayerTree(*panel, 7);
  EXPECT_EQ(cancel->layer(), 7);
}

TEST_F(UtilsScene, ChildrenGoAtTheEndOfTheFrame) {
  // Destruction is deferred: both children are still counted straight after the call, and only the
  // step removes the named one.
  Utils::DestroyAllChildrenByName(*panel->transform(), "ButtonOk");
  EXPECT_EQ(panel->transform()->childCount(), 2u);
  harness.Step();
  EXPECT_EQ(Names(panel->transform()->children()), (std::vector<std::string>{"button_cancel"}));
  Utils::DestroyAllChildren(*root->transform());
  harness.Step();
  EXPECT_EQ(root->transform()->childCount(), 0u);
}

TEST_F(UtilsScene, ComponentLookUps) {
  // Panel and ButtonOk carry a tween and button_cancel does not, so a look-up from button_cancel
  // climbs to Panel's while one from ButtonOk stops at its own.
  auto* onPanel = panel->AddComponent<hm::ScaleTween>();
  auto* onOk = ok->AddComponent<hm::ScaleTween>();
  EXPECT_EQ(Utils::GetComponentInParent<hm::ScaleTween>(*cancel), onPanel);
  EXPECT_EQ(Utils::GetComponentInParent<hm::ScaleTween>(*ok), onOk);
  EXPECT_EQ(Utils::GetComponentsInChildrenRecursive<hm::ScaleTween>(*root),
            (std::vector<hm::ScaleTween*>{onPanel, onOk}));
  EXPECT_EQ(Utils::FindOrAddComponent<hm::ScaleTween>(*ok), onOk);
  auto* added = Utils::FindOrAddComponent<hm::ScaleTween>(*icon);
  ASSERT_NE(added, nullptr);
  Utils::DestroyComponent<hm::ScaleTween>(*icon);
  // The component goes at the end of the frame, so the look-up is meaningful only after a step.
  harness.Step();
  EXPECT_EQ(icon->GetComponent<hm::ScaleTween>(), nullptr);
}

TEST_F(UtilsScene, ATweenerRestartsOnlyOnAnActiveObject) {
  auto* tween = ok->AddComponent<hm::ScaleTween>();
  tween->duration = 0.5f;
  // The result is the moment after this tween: delay 1.0 + gap 0.25 + duration 0.5 = 1.75, ready
  // to be passed on as the delay of a following one.
  EXPECT_FLOAT_EQ(Utils::UpdateTweenerDelay(*tween, 1.0f, 0.25f, true), 1.75f);
  EXPECT_FLOAT_EQ(tween->delay, 1.0f);
  // Without the flag the time comes back unchanged, with no gap or duration added, but the tween's
  // delay is still set to 2.0; the last check relies on that.
  EXPECT_FLOAT_EQ(Utils::UpdateTweenerDelay(*tween, 2.0f, 0.25f, false), 2.0f);
  ok->SetActive(false);
  // On an inactive object the flag makes no difference: 3.0 is returned as given and the delay
  // keeps the 2.0 of the call before.
  EXPECT_FLOAT_EQ(Utils::UpdateTweenerDelay(*tween, 3.0f, 0.25f, true), 3.0f);
  EXPECT_FLOAT_EQ(tween->delay, 2.0f) << "left alone";
}

TEST(UtilsValues, ColoursAndEnumerationsByName) {
  // The bytes run alpha, red, green, blue from the top: 0x80 is alpha 128 and 0xFF is red 255,
  // while ColorFromBytes takes alpha last.
  const hm::Color c = Utils::ColorFromInt(0x80FF0000u);
  EXPECT_TRUE(Utils::ColorEqual(c, Utils::ColorFromBytes(255, 0, 0, 128)));
  EXPECT_FLOAT_EQ(c.r, 1.0f);
  EXPECT_FLOAT_EQ(c.a, 128 / 255.0f);
  // Only alpha differs here, 128/255 against 1, so the comparison must include it.
  EXPECT_FALSE(Utils::ColorEqual(c, hm::Color{1, 0, 0, 1}));
  using VIrizuzu::eTypeTarget;
  // A value can be given by its name or by its number as text; a text that matches neither gives
  // an empty optional rather than some default value.
  EXPECT_EQ(Utils::ParseStringToValue<eTypeTarget>("Crosshair"), eTypeTarget::Crosshair);
  EXPECT_EQ(Utils::ParseStringToValue<eTypeTarget>("6"), eTypeTarget::Crosshair);
  EXPECT_EQ(Utils::ParseStringToValue<eTypeTarget>("crosshair"), std::nullopt) << "exact case";
}

}  // namespace
}  // namespace GFramework
