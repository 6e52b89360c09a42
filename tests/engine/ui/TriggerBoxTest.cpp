// Overlap reports between UI trigger boxes: once per contact, on both sides, by world bounds.
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/core/Harness.h"
#include "engine/core/Messages.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/TriggerBox.h"

namespace hm::test {
namespace {

class ContactLog : public Component {
 public:
  std::vector<std::string> contacts;
  // A contact without an object is logged as "?", which fails the name checks instead of crashing.
  void OnTriggerEnter(SceneObject* other) { contacts.push_back(other ? other->name() : "?"); }
};

void RegisterLog() {
  // The static's initialiser runs on the first call only, so the handler is registered once per
  // process.
  static const bool once = [] {
    Messages<ContactLog>::On("OnTriggerEnter", &ContactLog::OnTriggerEnter);
    return true;
  }();
  (void)once;
}

struct Box {
  SceneObject* object;
  UITriggerBox* box;
  ContactLog* log;
};

Box MakeBox(Harness& h, const char* name, Vector3 size, Transform* parent = nullptr) {
  SceneObject* o = h.Create(name, parent);
  auto* box = o->AddComponent<UITriggerBox>();
  box->size = size;
  // The log sits on the same object as the box, where it receives that box's messages.
  return {o, box, o->AddComponent<ContactLog>()};
}

// B (20 wide) moves along x past A (100 wide at the origin, or 200 under a parent scaled by 2).
TEST(UITriggerBox, ReportsEachContactOnceOnBothSides) {
  RegisterLog();
  struct Case {
    const char* name;
    float parentScale;
    bool bEnabled;
    std::vector<float> path;
    std::size_t contacts;
  };
  // The half widths are 50 and 10, so the boxes touch when closer than 60: 55 starts a contact, 40
  // holds it, 200 ends it and 0 starts the second. Going from 61 to -61 jumps across A without a
  // step in between that overlaps. At scale 2 the limit is 100 + 10 = 110, so 105 touches.
  for (const Case& c : {Case{"far, then touching, held, parted, touching again", 1, true, {200, 55, 40, 200, 0}, 2},
                        Case{"never closer than the edges", 1, true, {200, 61, -61}, 0},
                        Case{"the parent's scale widens the box", 2, true, {200, 105}, 1},
                        Case{"a disabled box reports nothing", 1, false, {200, 0}, 0}}) {
    Harness h;
    SceneObject* parent = h.Create("Parent");
    parent->transform()->SetLocalScale({c.parentScale, c.parentScale, 1});
    Box a = MakeBox(h, "A", {100, 100, 0}, parent->transform());
    Box b = MakeBox(h, "B", {20, 20, 0});
    b.box->SetEnabled(c.bEnabled);
    for (float x : c.path) {
      // B is moved before the first step, so its starting place over A is not counted as a
      // contact.
      b.object->transform()->SetLocalPosition({x, 0, 0});
      h.Step();
    }
    EXPECT_EQ(a.log->contacts.size(), c.contacts) << c.name;
    EXPECT_EQ(b.log->contacts.size(), c.contacts) << c.name;
    for (const std::string& other : a.log->contacts) EXPECT_EQ(other, "B") << c.name;
    for (const std::string& other : b.log->contacts) EXPECT_EQ(other, "A") << c.name;
  }
}

}  // namespace
}  // namespace hm::test
