/*
 * Keeps one list of OpenGL functions and expands it wherever they have to be declared, defined or
 * loaded, so the three can't drift apart. Each function becomes a global pointer in hm::gl, called
 * as gl::Clear and the like. The pointers start out null, so Load has to succeed, with a context
 * current, before anything is drawn through them.
 */
#pragma once
// The few OpenGL entry points the renderer uses, loaded through SDL once a context exists. Nothing
// is loaded in headless runs, so no GL function can be reached there.
#include <GL/glcorearb.h>

namespace hm::gl {

// X is a macro taking a pointer type and a name without its gl prefix. X(PFNGLCLEARPROC, Clear)
// gives a declaration here, a null pointer called Clear in the source file, and a lookup of
// "glClear" in Load. To use another function, add one entry with its type from glcorearb.h; every
// line except the last must end in a backslash. An added entry also becomes required, since Load
// fails when any is missing.
#define HM_GL_FUNCTIONS(X)                                                                       \
  X(PFNGLGETSTRINGPROC, GetString) X(PFNGLGETERRORPROC, GetError) X(PFNGLVIEWPORTPROC, Viewport) \
  X(PFNGLSCISSORPROC, Scissor) X(PFNGLENABLEPROC, Enable) X(PFNGLDISABLEPROC, Disable)           \
  X(PFNGLCLEARCOLORPROC, ClearColor) X(PFNGLCLEARPROC, Clear) X(PFNGLBLENDFUNCPROC, BlendFunc)   \
  X(PFNGLDEPTHMASKPROC, DepthMask) X(PFNGLDEPTHFUNCPROC, DepthFunc) X(PFNGLCULLFACEPROC, CullFace) \
  X(PFNGLFRONTFACEPROC, FrontFace) X(PFNGLGENVERTEXARRAYSPROC, GenVertexArrays)                   \
  X(PFNGLBINDVERTEXARRAYPROC, BindVertexArray) X(PFNGLDELETEVERTEXARRAYSPROC, DeleteVertexArrays) \
  X(PFNGLGENBUFFERSPROC, GenBuffers) X(PFNGLBINDBUFFERPROC, BindBuffer)                           \
  X(PFNGLBUFFERDATAPROC, BufferData) X(PFNGLDELETEBUFFERSPROC, DeleteBuffers)                     \
  X(PFNGLENABLEVERTEXATTRIBARRAYPROC, EnableVertexAttribArray)                                    \
  X(PFNGLVERTEXATTRIBPOINTERPROC, VertexAttribPointer) X(PFNGLCREATESHADERPROC, CreateShader)     \
  X(PFNGLSHADERSOURCEPROC, ShaderSource) X(PFNGLCOMPILESHADERPROC, CompileShader)                 \
  X(PFNGLGETSHADERIVPROC, GetShaderiv) X(PFNGLGETSHADERINFOLOGPROC, GetShaderInfoLog)             \
  X(PFNGLCREATEPROGRAMPROC, CreateProgram) X(PFNGLATTACHSHADERPROC, AttachShader)                 \
  X(PFNGLBINDATTRIBLOCATIONPROC, BindAttribLocation) X(PFNGLLINKPROGRAMPROC, LinkProgram)         \
  X(PFNGLGETPROGRAMIVPROC, GetProgramiv) X(PFNGLGETPROGRAMINFOLOGPROC, GetProgramInfoLog)         \
  X(PFNGLDELETESHADERPROC, DeleteShader) X(PFNGLDELETEPROGRAMPROC, DeleteProgram)                 \
  X(PFNGLUSEPROGRAMPROC, UseProgram) X(PFNGLGETUNIFORMLOCATIONPROC, GetUniformLocation)           \
  X(PFNGLUNIFORM1IPROC, Uniform1i) X(PFNGLUNIFORM1FPROC, Uniform1f) X(PFNGLUNIFORM1FVPROC, Uniform1fv) X(PFNGLUNIFORM2FPROC, Uniform2f) \
  X(PFNGLUNIFORM3FVPROC, Uniform3fv) X(PFNGLUNIFORM4FVPROC, Uniform4fv)                           \
  X(PFNGLUNIFORMMATRIX4FVPROC, UniformMatrix4fv) X(PFNGLGENTEXTURESPROC, GenTextures)             \
  X(PFNGLBINDTEXTUREPROC, BindTexture) X(PFNGLTEXIMAGE2DPROC, TexImage2D)                         \
  X(PFNGLTEXPARAMETERIPROC, TexParameteri) X(PFNGLGENERATEMIPMAPPROC, GenerateMipmap)             \
  X(PFNGLACTIVETEXTUREPROC, ActiveTexture) X(PFNGLDELETETEXTURESPROC, DeleteTextures)             \
  X(PFNGLDRAWELEMENTSPROC, DrawElements) X(PFNGLDRAWARRAYSPROC, DrawArrays)                       \
  X(PFNGLREADPIXELSPROC, ReadPixels) X(PFNGLPIXELSTOREIPROC, PixelStorei)                         \
  X(PFNGLREADBUFFERPROC, ReadBuffer) X(PFNGLCOPYTEXSUBIMAGE2DPROC, CopyTexSubImage2D)

// These are only extern declarations, so the header can be included in many places while the
// single definitions stay in the source file.
#define HM_GL_DECLARE(type, name) extern type name;
HM_GL_FUNCTIONS(HM_GL_DECLARE)
#undef HM_GL_DECLARE

// Loads every entry point with `getProc` (SDL_GL_GetProcAddress); false when one is missing.
bool Load(void* (*getProc)(const char*));
// Whether Load succeeded in this process (headless runs: never).
bool IsLoaded();

}  // namespace hm::gl
