#pragma once
// A component base with a script name; nothing in the game derives from it yet.
#include <string>

#include "engine/core/Component.h"

namespace GFramework {

class GBehaviour : public hm::Component {
 protected:
  std::string _scriptName;
};

}  // namespace GFramework
