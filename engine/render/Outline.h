#pragma once
// A constant coloured outline round an object's renderers, added and removed at run time. The
// renderers of the object and its children carry it; `seeThrough` draws it through other objects.
#include "engine/core/Component.h"
#include "engine/core/math/Color.h"

namespace hm {

class Outline final : public Component {
 public:
  Color color{1.0f, 1.0f, 1.0f, 1.0f};
  bool seeThrough = false;
  float width = 2.0f;  // pixels
};

}  // namespace hm
