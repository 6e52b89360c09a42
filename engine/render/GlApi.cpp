/*
 * Defines the function pointers listed in HM_GL_FUNCTIONS, null until Load fills them through the
 * caller's lookup.
 */
#include "engine/render/GlApi.h"

#include <string>

#include "engine/core/Log.h"

namespace hm::gl {

#define HM_GL_DEFINE(type, name) type name = nullptr;
HM_GL_FUNCTIONS(HM_GL_DEFINE)
#undef HM_GL_DEFINE

namespace {
bool g_loaded = false;
}

bool Load(void* (*getProc)(const char*)) {
  // A missing entry point doesn't end the search: the rest are still looked up, so the log names
  // each one missing.
  bool ok = true;
#define HM_GL_LOAD(type, name)                                          \
  name = reinterpret_cast<type>(getProc("gl" #name));                   \
  if (!name) {                                                          \
    LogError(std::string("OpenGL entry point gl") + #name + " is missing"); \
    ok = false;                                                         \
  }
  HM_GL_FUNCTIONS(HM_GL_LOAD)
#undef HM_GL_LOAD
  g_loaded = ok;
  return ok;
}

bool IsLoaded() { return g_loaded; }

}  // namespace hm::gl
