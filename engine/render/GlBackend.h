#pragma once
// The OpenGL 3.3 core back end. Create it only with a current context whose entry points are
// loaded (gl::Load); the desktop window does that.
#include <memory>

#include "engine/render/RenderSystem.h"

namespace hm {

// Null when the context cannot run the built-in shaders (logged).
std::unique_ptr<RenderBackend> CreateGlBackend();

}  // namespace hm
