/*
 * Draws a finished frame plan with OpenGL 3.3: for each camera pass it clears the pass's
 * rectangle, draws the items in the order given and runs the full-screen effects, with the 2D
 * canvas between the passes under it and those over it. Meshes and textures reach the GPU on first
 * use, are cached by id, are sent again when their version changes and are dropped after a spell
 * without use. The steps share GL state and one main program, so each sets what it relies on or
 * puts back what the next step expects. Init must succeed before Render, and the GL context must
 * be current throughout, destruction included.
 */
#include "engine/render/GlBackend.h"

#include <algorithm>
#include <cmath>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/core/Log.h"
#include "engine/render/GlApi.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/Texture.h"

namespace hm {
namespace {

// The outline push happens in mesh space, before either matrix, so uOutline is a length in mesh
// units and zero leaves the mesh as it is. The attribute locations 0 to 3 must match the pointers
// set up in Init and Upload. The normal is not unit length after the model matrix; the fragment
// shader normalizes it.
const char* const kVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 1) in vec3 aNormal;
layout(location = 2) in vec2 aUv;
layout(location = 3) in vec4 aColor;
uniform mat4 uMVP;
uniform mat4 uModel;
uniform vec4 uST;
uniform float uOutline;
out vec3 vWorld;
out vec3 vNormal;
out vec2 vUv;
out vec4 vColor;
void main() {
  vec3 pos = aPos + aNormal * uOutline;
  vec4 world = uModel * vec4(pos, 1.0);
  vWorld = world.xyz;
  vNormal = mat3(uModel) * aNormal;
  vUv = aUv * uST.xy + uST.zw;
  vColor = aColor;
  gl_Position = uMVP * vec4(pos, 1.0);
}
)";

const char* const kFragment = R"(#version 330 core
in vec3 vWorld;
in vec3 vNormal;
in vec2 vUv;
in vec4 vColor;
out vec4 fragColor;
uniform sampler2D uTex;
uniform vec4 uColor;
uniform vec3 uEmission;
uniform int uLit;
uniform int uDissolve;
uniform float uAmount;
uniform float uDamage;
uniform vec4 uDamageColor;
uniform vec3 uAmbient;
uniform int uDirCount;
uniform vec3 uDirDir[2];
uniform vec3 uDirColor[2];
uniform int uPointCount;
uniform vec3 uPointPos[4];
uniform vec3 uPointColor[4];
uniform float uPointRange[4];
uniform int uFogMode;
uniform vec3 uFogColor;
uniform vec3 uFogParams;
uniform vec3 uCamPos;
uniform int uFlat;
float noise(vec2 p) { return fract(sin(dot(floor(p * 64.0), vec2(12.9898, 78.233))) * 43758.5453); }
void main() {
  if (uFlat != 0) {
    fragColor = uColor;
    return;
  }
  vec4 c = texture(uTex, vUv) * uColor * vColor;
  if (uDissolve != 0 && noise(vUv) < uAmount) discard;
  if (uLit != 0) {
    vec3 n = normalize(vNormal);
    vec3 light = uAmbient;
    for (int i = 0; i < uDirCount; ++i) light += uDirColor[i] * max(dot(n, -uDirDir[i]), 0.0);
    for (int i = 0; i < uPointCount; ++i) {
      vec3 d = uPointPos[i] - vWorld;
      float dist = length(d);
      float t = dist / max(uPointRange[i], 0.0001);
      float att = t >= 1.0 ? 0.0 : (1.0 - t * t) * (1.0 - t * t) / (1.0 + 25.0 * t * t);
      light += uPointColor[i] * att * max(dot(n, d / max(dist, 0.0001)), 0.0);
    }
    c.rgb *= light;
  }
  // The damage flash and the glow light the surface whatever reaches it.
  c.rgb = mix(c.rgb, uDamageColor.rgb, clamp(uDamage, 0.0, 1.0));
  c.rgb += uEmission;
  if (uFogMode != 0) {
    float dist = length(vWorld - uCamPos);
    float f = 1.0;
    if (uFogMode == 1) f = uFogParams.z > uFogParams.y ? (uFogParams.z - dist) / (uFogParams.z - uFogParams.y) : (dist < uFogParams.y ? 1.0 : 0.0);
    else if (uFogMode == 2) f = exp(-uFogParams.x * dist);
    else f = exp(-(uFogParams.x * dist) * (uFogParams.x * dist));
    c.rgb = mix(uFogColor, c.rgb, clamp(f, 0.0, 1.0));
  }
  fragColor = c;
}
)";

// The radial blur: each pixel averaged with samples along the line to the screen's centre, more
// strongly the farther it is from it.
const char* const kBlurVertex = R"(#version 330 core
layout(location = 0) in vec3 aPos;
layout(location = 2) in vec2 aUv;
out vec2 vUv;
void main() { vUv = aUv; gl_Position = vec4(aPos.xy, 0.0, 1.0); }
)";

const char* const kBlurFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uTex;
uniform vec2 uUvScale;
uniform float uSampleDist;
uniform float uSampleStrength;
out vec4 fragColor;
void main() {
  const float offsets[10] = float[](-0.08, -0.05, -0.03, -0.02, -0.01, 0.01, 0.02, 0.03, 0.05, 0.08);
  vec2 dir = vec2(0.5) - vUv;
  float dist = length(dir);
  dir /= max(dist, 1e-5);
  vec4 color = texture(uTex, vUv * uUvScale);
  vec4 sum = color;
  for (int i = 0; i < 10; ++i) sum += texture(uTex, (vUv + dir * offsets[i] * uSampleDist) * uUvScale);
  sum /= 11.0;
  fragColor = mix(color, sum, clamp(dist * uSampleStrength, 0.0, 1.0));
}
)";

// The fish-eye: the picture bulges from the centre, by a strength on each axis.
const char* const kFishEyeFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uTex;
uniform vec2 uUvScale;
uniform vec2 uStrength;
out vec4 fragColor;
void main() {
  vec2 d = vUv - vec2(0.5);
  vec2 uv = vec2(0.5) + d * (1.0 - uStrength * dot(d, d));
  fragColor = texture(uTex, clamp(uv, 0.0, 1.0) * uUvScale);
}
)";

// The weights add up to 1, so white stays white and black stays black; alpha passes through.
const char* const kGrayScaleFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uTex;
uniform vec2 uUvScale;
out vec4 fragColor;
void main() {
  vec4 c = texture(uTex, vUv * uUvScale);
  float g = dot(c.rgb, vec3(0.299, 0.587, 0.114));
  fragColor = vec4(g, g, g, c.a);
}
)";

// The motion blur: the frame mixed with what the effect drew last frame (its own history).
const char* const kMotionBlurFragment = R"(#version 330 core
in vec2 vUv;
uniform sampler2D uTex;
uniform sampler2D uHistory;
uniform vec2 uUvScale;
uniform float uAmount;
out vec4 fragColor;
void main() {
  vec4 c = texture(uTex, vUv * uUvScale);
  vec4 h = texture(uHistory, vUv * uUvScale);
  fragColor = vec4(mix(c.rgb, h.rgb, uAmount), c.a);
}
)";

// Position 3, normal 3, UV 2 and colour 4, in that order: 48 bytes a vertex, with the parts at
// bytes 0, 12, 24 and 32. Each place that fills scratch_ and each set of attribute pointers has to
// keep this layout.
constexpr int kFloatsPerVertex = 12;
// The age at which Evict drops an entry, and also how often Render calls it.
constexpr std::int64_t kEvictAfterFrames = 120;

// The GPU copy of one mesh. A zero vao means the buffers do not exist yet; version is the mesh
// version last uploaded, and a difference triggers a new upload.
struct GpuMesh {
  GLuint vao = 0, vbo = 0, ebo = 0;
  std::uint32_t version = 0;
  // The sub-meshes share one index buffer. Sub-meshes of 36 and 6 indices give {0, 36} and {36,
  // 6}, so the second is drawn from byte 144.
  std::vector<std::pair<std::size_t, std::size_t>> ranges;  // per sub-mesh: first index, count
  std::int64_t lastUsed = 0;
};

// The GPU copy of one texture. The limit is how many halvings went into the upload, so a changed
// quality setting makes the copy stale just as a changed version does.
struct GpuTexture {
  GLuint id = 0;
  std::uint32_t version = 0;
  int limit = -1;
  std::int64_t lastUsed = 0;
};

// Returns a shader the caller must delete, or 0 after logging the driver's message; a failed
// shader object is deleted here.
GLuint Compile(GLenum kind, const char* src) {
  const GLuint s = gl::CreateShader(kind);
  gl::ShaderSource(s, 1, &src, nullptr);
  gl::CompileShader(s);
  GLint ok = 0;
  gl::GetShaderiv(s, GL_COMPILE_STATUS, &ok);
  if (!ok) {
    char log[1024] = {};
    gl::GetShaderInfoLog(s, sizeof log, nullptr, log);
    LogError(std::string("shader does not compile: ") + log);
    gl::DeleteShader(s);
    return 0;
  }
  return s;
}

// A linked program of the two sources; 0 (logged) when either does not build.
GLuint BuildProgram(const char* vertexSrc, const char* fragmentSrc) {
  // Both sources are compiled before either result is checked, so one run logs the errors of both.
  const GLuint vs = Compile(GL_VERTEX_SHADER, vertexSrc), fs = Compile(GL_FRAGMENT_SHADER, fragmentSrc);
  GLuint program = 0;
  if (vs && fs) {
    program = gl::CreateProgram();
    gl::AttachShader(program, vs);
    gl::AttachShader(program, fs);
    gl::LinkProgram(program);
    GLint ok = 0;
    gl::GetProgramiv(program, GL_LINK_STATUS, &ok);
    if (!ok) {
      char log[1024] = {};
      gl::GetProgramInfoLog(program, sizeof log, nullptr, log);
      LogError(std::string("shader program does not link: ") + log);
      gl::DeleteProgram(program);
      program = 0;
    }
  }
  // A linked program no longer needs its shader objects. GL keeps attached ones alive until the
  // program itself is deleted, so deleting them here is right whether or not the link worked.
  if (vs) gl::DeleteShader(vs);
  if (fs) gl::DeleteShader(fs);
  return program;
}

class GlBackend final : public RenderBackend {
 public:
  bool Init();
  ~GlBackend() override;
  void Render(const FramePlan& plan) override;
  std::shared_ptr<Texture2D> ReadPixels() override;
  // The radial blur decides for all effects: without its program DrawImageEffects returns at once,
  // even for the other kinds.
  bool supportsImageEffects() const override { return blurProgram_ != 0; }

 private:
  // Locations in the main program, filled by position in Init. The fields are all of one type, so
  // the compiler will not notice if the order here and the order there drift apart.
  struct Uniforms {
    GLint mvp, model, st, tex, color, emission, lit, dissolve, amount, damage, damageColor, ambient, dirCount,
        dirDir, dirColor, pointCount, pointPos, pointColor, pointRange, fogMode, fogColor, fogParams, camPos, outline,
        flat;
  };
  void DrawPass(const FramePlan& plan, const CameraPass& pass);
  void DrawItemNow(const CameraPass& pass, const DrawItem& item);
  void DrawOutline(const CameraPass& pass, const DrawItem& item);
  void DrawCanvas(const FramePlan& plan);
  GpuMesh& Upload(const Mesh& mesh);
  GLuint Texture(const Texture2D* tex, int limit);
  void ApplyBlend(BlendMode mode, bool depthWrite);
  void Evict();
  bool InitImageEffects();
  void DrawImageEffects(const CameraPass& pass);
  void DrawMotionBlur(const Material& effect, GLint x, GLint y, GLsizei w, GLsizei h, float uvX, float uvY);

  GLuint program_ = 0;
  GLuint blurProgram_ = 0;
  GLint blurTex_ = -1, blurUvScale_ = -1, blurDist_ = -1, blurStrength_ = -1;
  GLuint fishProgram_ = 0;
  GLint fishTex_ = -1, fishUvScale_ = -1, fishStrength_ = -1;
  GLuint grayProgram_ = 0;
  GLint grayTex_ = -1, grayUvScale_ = -1;
  GLuint motionProgram_ = 0;
  GLint motionTex_ = -1, motionHistory_ = -1, motionUvScale_ = -1, motionAmount_ = -1;
  GLuint history_ = 0;  // the motion blur's last picture, the size of the frame copy
  int historyW_ = 0, historyH_ = 0;
  std::int64_t historyFrame_ = -2;  // the frame it was drawn in: a gap starts the blur afresh
  // It only ever grows, so it can be larger than the rectangle in use; the effects scale their UVs
  // to the part that is filled.
  GLuint frameCopy_ = 0;  // the camera's frame, copied for the image effects
  int frameCopyW_ = 0, frameCopyH_ = 0;
  Uniforms u_{};
  // One white pixel, bound where there is no texture, so that the shader's multiplication leaves
  // the colour unchanged.
  GLuint white_ = 0;
  GLuint quadVao_ = 0, quadVbo_ = 0;
  // Keyed by the id of the mesh or texture. References into an unordered_map survive later
  // insertions, so what Upload returns stays valid until Evict erases the entry at the end of a
  // frame.
  std::unordered_map<std::uint64_t, GpuMesh> meshes_;
  std::unordered_map<std::uint64_t, GpuTexture> textures_;
  // Counts Render calls, the first being 1. Cache ages and the motion blur's history are measured
  // against it.
  std::int64_t frame_ = 0;
  // The size given to the last Render, which ReadPixels reads back; zero until then.
  int width_ = 0, height_ = 0;
  int textureLimit_ = 0;
  // Kept between calls to save allocations. The contents last only until the next mesh upload,
  // canvas run or effect pass refills them, so each user must hand them to GL before anything else
  // can run.
  std::vector<float> scratch_;
  std::vector<std::uint32_t> indexScratch_;
};

// Fails only when the main program does not build. A failure in the image effects is logged and
// the rest still draws.
bool GlBackend::Init() {
  program_ = BuildProgram(kVertex, kFragment);
  if (!program_) return false;
  auto loc = [this](const char* n) { return gl::GetUniformLocation(program_, n); };
  // The names must stay in the order of the fields of Uniforms. A uniform the driver has removed
  // yields -1, which the glUniform calls silently ignore.
  u_ = {loc("uMVP"), loc("uModel"), loc("uST"), loc("uTex"), loc("uColor"), loc("uEmission"), loc("uLit"),
        loc("uDissolve"), loc("uAmount"), loc("uDamage"), loc("uDamageColor"), loc("uAmbient"), loc("uDirCount"),
        loc("uDirDir"), loc("uDirColor"), loc("uPointCount"), loc("uPointPos"), loc("uPointColor"),
        loc("uPointRange"), loc("uFogMode"), loc("uFogColor"), loc("uFogParams"), loc("uCamPos"), loc("uOutline"),
        loc("uFlat")};
  gl::GenTextures(1, &white_);
  gl::BindTexture(GL_TEXTURE_2D, white_);
  const std::uint32_t px = 0xFFFFFFFFu;
  gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, 1, 1, 0, GL_RGBA, GL_UNSIGNED_BYTE, &px);
  // GL's default minifying filter expects mip levels. This texture has a single level, so with the
  // default it would be incomplete and would not sample as white.
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_NEAREST);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_NEAREST);
  // The quad vertex array serves both the canvas and the image effects. Each pointer call records
  // the buffer bound at that moment, so quadVbo_ has to be bound first; later uploads replace the
  // buffer's data and leave the pointers valid.
  gl::GenVertexArrays(1, &quadVao_);
  gl::GenBuffers(1, &quadVbo_);
  gl::BindVertexArray(quadVao_);
  gl::BindBuffer(GL_ARRAY_BUFFER, quadVbo_);
  for (GLuint a = 0; a < 4; ++a) gl::EnableVertexAttribArray(a);
  const GLsizei stride = kFloatsPerVertex * sizeof(float);
  gl::VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
  gl::VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
  gl::VertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
  gl::VertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(8 * sizeof(float)));
  gl::BindVertexArray(0);
  if (!InitImageEffects()) LogWarning("image effects are off: their shader does not build");
  LogInfo(std::string("OpenGL ") + reinterpret_cast<const char*>(gl::GetString(GL_VERSION)) + ", " +
          reinterpret_cast<const char*>(gl::GetString(GL_RENDERER)));
  return true;
}

// The context must still be current here. It also runs after a failed Init, when most names are
// still zero and are skipped.
GlBackend::~GlBackend() {
  for (auto& [id, m] : meshes_) {
    gl::DeleteBuffers(1, &m.vbo);
    gl::DeleteBuffers(1, &m.ebo);
    gl::DeleteVertexArrays(1, &m.vao);
  }
  for (auto& [id, t] : textures_) gl::DeleteTextures(1, &t.id);
  if (white_) gl::DeleteTextures(1, &white_);
  if (quadVbo_) gl::DeleteBuffers(1, &quadVbo_);
  if (quadVao_) gl::DeleteVertexArrays(1, &quadVao_);
  if (program_) gl::DeleteProgram(program_);
  if (blurProgram_) gl::DeleteProgram(blurProgram_);
  if (fishProgram_) gl::DeleteProgram(fishProgram_);
  if (grayProgram_) gl::DeleteProgram(grayProgram_);
  if (motionProgram_) gl::DeleteProgram(motionProgram_);
  if (history_) gl::DeleteTextures(1, &history_);
  if (frameCopy_) gl::DeleteTextures(1, &frameCopy_);
}

bool GlBackend::InitImageEffects() {
  // The effects share one vertex shader, which passes clip-space corners straight through. Only a
  // failure of the radial blur returns false, and then none of the others is built; after that
  // each effect may be missing on its own, its program left at 0 and its draws skipped.
  const GLuint program = BuildProgram(kBlurVertex, kBlurFragment);
  if (!program) return false;
  blurProgram_ = program;
  blurTex_ = gl::GetUniformLocation(program, "uTex");
  blurUvScale_ = gl::GetUniformLocation(program, "uUvScale");
  blurDist_ = gl::GetUniformLocation(program, "uSampleDist");
  blurStrength_ = gl::GetUniformLocation(program, "uSampleStrength");
  // Without its own program the fish-eye is skipped; the blur still runs.
  if (const GLuint fish = BuildProgram(kBlurVertex, kFishEyeFragment)) {
    fishProgram_ = fish;
    fishTex_ = gl::GetUniformLocation(fish, "uTex");
    fishUvScale_ = gl::GetUniformLocation(fish, "uUvScale");
    fishStrength_ = gl::GetUniformLocation(fish, "uStrength");
  }
  if (const GLuint gray = BuildProgram(kBlurVertex, kGrayScaleFragment)) {
    grayProgram_ = gray;
    grayTex_ = gl::GetUniformLocation(gray, "uTex");
    grayUvScale_ = gl::GetUniformLocation(gray, "uUvScale");
  }
  if (const GLuint motion = BuildProgram(kBlurVertex, kMotionBlurFragment)) {
    motionProgram_ = motion;
    motionTex_ = gl::GetUniformLocation(motion, "uTex");
    motionHistory_ = gl::GetUniformLocation(motion, "uHistory");
    motionUvScale_ = gl::GetUniformLocation(motion, "uUvScale");
    motionAmount_ = gl::GetUniformLocation(motion, "uAmount");
  }
  return true;
}

// Each effect reads the frame as drawn so far (the camera's rectangle) and draws over it.
void GlBackend::DrawImageEffects(const CameraPass& pass) {
  if (pass.imageEffects.empty() || !blurProgram_) return;
  // Rounded the same way as in DrawPass, so the effects cover exactly the pixels the camera drew.
  const Rect r = pass.view.pixelRect;
  const auto x = static_cast<GLint>(std::lround(r.x)), y = static_cast<GLint>(std::lround(r.y));
  const auto w = static_cast<GLsizei>(std::lround(r.width)), h = static_cast<GLsizei>(std::lround(r.height));
  if (w <= 0 || h <= 0) return;
  if (!frameCopy_) gl::GenTextures(1, &frameCopy_);
  gl::ActiveTexture(GL_TEXTURE0);
  gl::BindTexture(GL_TEXTURE_2D, frameCopy_);
  // Width and height grow separately and never shrink, so cameras of different sizes do not
  // reallocate the copy at every pass. After an 800 by 600 and a 400 by 900 rectangle, the copy is
  // 800 by 900 and fits both.
  if (frameCopyW_ < w || frameCopyH_ < h) {
    frameCopyW_ = std::max(frameCopyW_, static_cast<int>(w));
    frameCopyH_ = std::max(frameCopyH_, static_cast<int>(h));
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, frameCopyW_, frameCopyH_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  gl::Viewport(x, y, w, h);
  // The quad must replace every pixel of the rectangle, whatever depth, culling or blending the
  // last item left on. DrawPass turns the depth test back on and DrawItemNow sets the rest per
  // item.
  gl::Disable(GL_DEPTH_TEST);
  gl::Disable(GL_CULL_FACE);
  ApplyBlend(BlendMode::Opaque, false);
  // A full-screen pair of triangles in clip space.
  static constexpr float kQuad[6][4] = {{-1, -1, 0, 0}, {1, -1, 1, 0}, {1, 1, 1, 1}, {-1, -1, 0, 0}, {1, 1, 1, 1}, {-1, 1, 0, 1}};
  scratch_.clear();
  for (const auto& v : kQuad) {
    // The effects read only position and UV; the normal and colour fill out the shared vertex
    // layout.
    const float vals[kFloatsPerVertex] = {v[0], v[1], 0, 0, 0, 1, v[2], v[3], 1, 1, 1, 1};
    scratch_.insert(scratch_.end(), std::begin(vals), std::end(vals));
  }
  gl::BindVertexArray(quadVao_);
  gl::BindBuffer(GL_ARRAY_BUFFER, quadVbo_);
  gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch_.size() * sizeof(float)), scratch_.data(), GL_STREAM_DRAW);
  // The share of the copy that the rectangle fills: 400 pixels in a copy 800 wide give 0.5, and
  // the shaders multiply their 0 to 1 UVs by it.
  const float uvX = static_cast<float>(w) / static_cast<float>(frameCopyW_);
  const float uvY = static_cast<float>(h) / static_cast<float>(frameCopyH_);
  // The effects chain: each copies the frame again just before drawing, so it works on the output
  // of the one before it. The copy goes to whatever is bound on the active unit, so frameCopy_
  // must be bound on unit 0 at the top of each turn.
  for (const Material* effect : pass.imageEffects) {
    const Shader::Program kind = effect->shader().program;
    if (kind == Shader::Program::RadialBlur) {
      gl::UseProgram(blurProgram_);
      gl::Uniform1i(blurTex_, 0);
      gl::Uniform2f(blurUvScale_, uvX, uvY);
      gl::Uniform1f(blurDist_, effect->GetFloat("_SampleDist", 1.0f));
      gl::Uniform1f(blurStrength_, effect->GetFloat("_SampleStrength", 2.2f));
    } else if (kind == Shader::Program::FishEye && fishProgram_) {
      gl::UseProgram(fishProgram_);
      gl::Uniform1i(fishTex_, 0);
      gl::Uniform2f(fishUvScale_, uvX, uvY);
      gl::Uniform2f(fishStrength_, effect->GetFloat("_StrengthX", 0.0f), effect->GetFloat("_StrengthY", 0.0f));
    } else if (kind == Shader::Program::GrayScale && grayProgram_) {
      gl::UseProgram(grayProgram_);
      gl::Uniform1i(grayTex_, 0);
      gl::Uniform2f(grayUvScale_, uvX, uvY);
    } else if (kind == Shader::Program::MotionBlur && motionProgram_) {
      DrawMotionBlur(*effect, x, y, w, h, uvX, uvY);
      // DrawMotionBlur has already copied the frame and drawn the quad, so the shared copy and
      // draw below must not run again.
      continue;
    } else {
      // An effect of another kind, or one whose program did not build, leaves the picture
      // untouched.
      continue;
    }
    gl::CopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, x, y, w, h);
    gl::DrawArrays(GL_TRIANGLES, 0, 6);
  }
  gl::BindVertexArray(0);
}

// Draws the frame over itself mixed with the history, then keeps the result as the next history.
// The frame copy is bound on unit 0 and is as large as the history is made.
void GlBackend::DrawMotionBlur(const Material& effect, GLint x, GLint y, GLsizei w, GLsizei h, float uvX, float uvY) {
  // This has to come before the switch to unit 1, while the copy is still the texture on the
  // active unit.
  gl::CopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, x, y, w, h);
  if (!history_) gl::GenTextures(1, &history_);
  gl::ActiveTexture(GL_TEXTURE1);
  gl::BindTexture(GL_TEXTURE_2D, history_);
  // The history keeps the size of the frame copy so that one UV scale fits both. Reallocating
  // leaves its contents undefined, which is why a resize also counts as having no history.
  const bool resized = historyW_ != frameCopyW_ || historyH_ != frameCopyH_;
  if (resized) {
    historyW_ = frameCopyW_;
    historyH_ = frameCopyH_;
    gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, historyW_, historyH_, 0, GL_RGBA, GL_UNSIGNED_BYTE, nullptr);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, GL_LINEAR);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, GL_CLAMP_TO_EDGE);
    gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, GL_CLAMP_TO_EDGE);
  }
  // A history from an earlier run of the effect (or none yet) would ghost an old picture in.
  const bool fresh = !resized && historyFrame_ >= frame_ - 1;
  // With amount 0 the frame is drawn unchanged and simply seeds the history. If the effect last
  // ran in frame 40, frame 41 blends, but in frame 43 the test 40 >= 42 fails and it starts over.
  // At 0.6 an old picture keeps 0.6, 0.36, then 0.216 of its weight; the cap of 0.95 makes sure
  // some of the new frame always gets in.
  const float amount = fresh ? std::clamp(effect.GetFloat("_BlurAmount", 0.6f), 0.0f, 0.95f) : 0.0f;
  gl::UseProgram(motionProgram_);
  gl::Uniform1i(motionTex_, 0);
  gl::Uniform1i(motionHistory_, 1);
  gl::Uniform2f(motionUvScale_, uvX, uvY);
  gl::Uniform1f(motionAmount_, amount);
  gl::DrawArrays(GL_TRIANGLES, 0, 6);
  // Unit 1 is still active, so this copy lands in history_ and not in the frame copy. It stores
  // the blended result, which is what makes the trail build up over several frames.
  gl::CopyTexSubImage2D(GL_TEXTURE_2D, 0, 0, 0, x, y, w, h);
  historyFrame_ = frame_;
  // Gives the next effect in the loop the binding it expects.
  gl::ActiveTexture(GL_TEXTURE0);
  gl::BindTexture(GL_TEXTURE_2D, frameCopy_);
}

// Returns the cached copy, uploading first if it is new or out of date. On a cache hit nothing is
// bound, so callers must bind g.vao themselves.
GpuMesh& GlBackend::Upload(const Mesh& mesh) {
  GpuMesh& g = meshes_[mesh.id()];
  // Stamped even when nothing is uploaded, since this is what keeps a mesh in use from being
  // evicted.
  g.lastUsed = frame_;
  if (g.vao && g.version == mesh.version()) return g;
  if (!g.vao) {
    gl::GenVertexArrays(1, &g.vao);
    gl::GenBuffers(1, &g.vbo);
    gl::GenBuffers(1, &g.ebo);
    gl::BindVertexArray(g.vao);
    gl::BindBuffer(GL_ARRAY_BUFFER, g.vbo);
    // The element buffer binding is stored in the vertex array, so the array must be bound first.
    // That is also why the branch for an existing mesh rebinds only the vertex buffer.
    gl::BindBuffer(GL_ELEMENT_ARRAY_BUFFER, g.ebo);
    for (GLuint a = 0; a < 4; ++a) gl::EnableVertexAttribArray(a);
    const GLsizei stride = kFloatsPerVertex * sizeof(float);
    gl::VertexAttribPointer(0, 3, GL_FLOAT, GL_FALSE, stride, nullptr);
    gl::VertexAttribPointer(1, 3, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(3 * sizeof(float)));
    gl::VertexAttribPointer(2, 2, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(6 * sizeof(float)));
    gl::VertexAttribPointer(3, 4, GL_FLOAT, GL_FALSE, stride, reinterpret_cast<void*>(8 * sizeof(float)));
  } else {
    gl::BindVertexArray(g.vao);
    gl::BindBuffer(GL_ARRAY_BUFFER, g.vbo);
  }
  const auto& v = mesh.vertices();
  const auto& n = mesh.normals();
  const auto& uv = mesh.uv();
  const auto& c = mesh.colors();
  scratch_.resize(v.size() * kFloatsPerVertex);
  for (std::size_t i = 0; i < v.size(); ++i) {
    float* f = &scratch_[i * kFloatsPerVertex];
    // The normals, UVs and colours may be shorter than the positions. Missing entries become up,
    // zero and white, so a mesh without colours is not tinted.
    const Vector3 nn = i < n.size() ? n[i] : Vector3::Up();
    const Vector2 t = i < uv.size() ? uv[i] : Vector2{};
    const Color cc = i < c.size() ? c[i] : Color::White();
    const float vals[kFloatsPerVertex] = {v[i].x, v[i].y, v[i].z, nn.x, nn.y, nn.z, t.x, t.y, cc.r, cc.g, cc.b, cc.a};
    std::copy(std::begin(vals), std::end(vals), f);
  }
  gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch_.size() * sizeof(float)), scratch_.data(), GL_DYNAMIC_DRAW);
  indexScratch_.clear();
  g.ranges.clear();
  for (int s = 0; s < mesh.subMeshCount(); ++s) {
    const auto& t = mesh.GetTriangles(s);
    // The start is taken before the indices are appended, so it is the sum of the earlier counts.
    // Empty sub-meshes still get an entry, which keeps positions in ranges equal to sub-mesh
    // numbers.
    g.ranges.emplace_back(indexScratch_.size(), t.size());
    indexScratch_.insert(indexScratch_.end(), t.begin(), t.end());
  }
  gl::BufferData(GL_ELEMENT_ARRAY_BUFFER, static_cast<GLsizeiptr>(indexScratch_.size() * sizeof(std::uint32_t)),
                 indexScratch_.data(), GL_DYNAMIC_DRAW);
  // Recorded only once both buffers are filled.
  g.version = mesh.version();
  return g;
}

// Halves an RGBA image `times` times (box filter), for the quality setting's mip drop.
std::vector<Color32> Shrink(const Texture2D& t, int times, int& w, int& h) {
  std::vector<Color32> px = t.pixels();
  w = t.width();
  h = t.height();
  // Stops early once either side is 1: a 256 by 4 image asked for three halvings becomes 128 by 2,
  // then 64 by 1, and stays there. With zero halvings the pixels are returned as they are.
  for (int k = 0; k < times && w > 1 && h > 1; ++k) {
    // An odd last row or column is left out: 5 by 5 becomes 2 by 2, made from the first 4 by 4
    // pixels.
    const int nw = w / 2, nh = h / 2;
    std::vector<Color32> out(static_cast<std::size_t>(nw) * static_cast<std::size_t>(nh));
    for (int y = 0; y < nh; ++y) {
      for (int x = 0; x < nw; ++x) {
        int sum[4] = {0, 0, 0, 0};
        for (int dy = 0; dy < 2; ++dy) {
          for (int dx = 0; dx < 2; ++dx) {
            const Color32 c = px[static_cast<std::size_t>((y * 2 + dy) * w + x * 2 + dx)];
            sum[0] += c.r; sum[1] += c.g; sum[2] += c.b; sum[3] += c.a;
          }
        }
        // The division truncates, so 255, 255, 255 and 254 average to 254.
        out[static_cast<std::size_t>(y * nw + x)] = {static_cast<std::uint8_t>(sum[0] / 4), static_cast<std::uint8_t>(sum[1] / 4),
                                                     static_cast<std::uint8_t>(sum[2] / 4), static_cast<std::uint8_t>(sum[3] / 4)};
      }
    }
    px = std::move(out);
    w = nw;
    h = nh;
  }
  return px;
}

// Returns the GL name for a texture, uploading it first if needed, and white_ for null. An upload
// binds the texture on whichever unit is active while a cache hit binds nothing, so callers choose
// the unit beforehand and bind the result afterwards.
GLuint GlBackend::Texture(const Texture2D* tex, int limit) {
  if (!tex) return white_;
  GpuTexture& g = textures_[tex->id()];
  g.lastUsed = frame_;
  const int drop = tex->mipmaps() ? limit : 0;  // textures without mips (UI, glyphs) stay sharp
  // Since drop is 0 for textures without mips, a change of the quality limit sends only the
  // mipmapped ones again.
  if (g.id && g.version == tex->version() && g.limit == drop) return g.id;
  if (!g.id) gl::GenTextures(1, &g.id);
  gl::BindTexture(GL_TEXTURE_2D, g.id);
  int w = 0, h = 0;
  const std::vector<Color32> px = Shrink(*tex, drop, w, h);
  gl::PixelStorei(GL_UNPACK_ALIGNMENT, 1);
  // A new upload respecifies the image under the same name, so the size may change with the
  // version or the limit.
  gl::TexImage2D(GL_TEXTURE_2D, 0, GL_RGBA8, w, h, 0, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
  // Point-filtered textures get no mip chain, and the minifying filter below asks for mip levels
  // only where they were generated; otherwise the texture would be incomplete.
  const bool mips = tex->mipmaps() && tex->filterMode != FilterMode::Point;
  if (mips) gl::GenerateMipmap(GL_TEXTURE_2D);
  const GLint mag = tex->filterMode == FilterMode::Point ? GL_NEAREST : GL_LINEAR;
  const GLint min = tex->filterMode == FilterMode::Point ? GL_NEAREST : mips ? GL_LINEAR_MIPMAP_LINEAR : GL_LINEAR;
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MIN_FILTER, min);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_MAG_FILTER, mag);
  const GLint wrap = tex->wrapMode == TextureWrap::Repeat ? GL_REPEAT : GL_CLAMP_TO_EDGE;
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_S, wrap);
  gl::TexParameteri(GL_TEXTURE_2D, GL_TEXTURE_WRAP_T, wrap);
  g.version = tex->version();
  g.limit = drop;
  return g.id;
}

// Sets blending and depth writes together. The depth mask also governs glClear, so whoever clears
// depth later has to turn it on again first.
void GlBackend::ApplyBlend(BlendMode mode, bool depthWrite) {
  if (mode == BlendMode::Opaque) {
    gl::Disable(GL_BLEND);
  } else {
    gl::Enable(GL_BLEND);
    gl::BlendFunc(GL_SRC_ALPHA, mode == BlendMode::Additive ? GL_ONE : GL_ONE_MINUS_SRC_ALPHA);
  }
  gl::DepthMask(depthWrite ? GL_TRUE : GL_FALSE);
}

void GlBackend::DrawItemNow(const CameraPass& pass, const DrawItem& item) {
  const Material& m = *item.material;
  const Shader& sh = m.shader();
  const MaterialPropertyBlock none;
  // An item without overrides reads through an empty block, so the lookups below need no second
  // path.
  const MaterialPropertyBlock& b = item.block ? *item.block : none;
  GpuMesh& g = Upload(*item.mesh);
  // A sub-mesh number outside the mesh draws nothing. The check comes after Upload because ranges
  // is filled there.
  if (item.submesh < 0 || static_cast<std::size_t>(item.submesh) >= g.ranges.size()) return;
  const auto [first, count] = g.ranges[static_cast<std::size_t>(item.submesh)];
  if (count == 0) return;

  const Matrix4x4 mvp = pass.view.viewProjection * item.model;
  gl::UniformMatrix4fv(u_.mvp, 1, GL_FALSE, mvp.m);
  gl::UniformMatrix4fv(u_.model, 1, GL_FALSE, item.model.m);
  const Vector2 sc = m.GetTextureScale("_MainTex"), off = m.GetTextureOffset("_MainTex");
  // Scale in xy and offset in zw, as the vertex shader applies them.
  const float st[4] = {sc.x, sc.y, off.x, off.y};
  gl::Uniform4fv(u_.st, 1, st);
  const Color col = b.GetColor(m, "_Color");
  const float colv[4] = {col.r, col.g, col.b, col.a};
  gl::Uniform4fv(u_.color, 1, colv);
  Color glow = Color::Black();
  // The glow can be stored under any of these names. Black is the default for each, so the missing
  // ones add nothing to the sum.
  for (const char* name : {"_EmissionColor", "_EmisColor", "_Emisstion_Color"}) glow = glow + b.GetColor(m, name, Color::Black());
  const float em[3] = {glow.r, glow.g, glow.b};
  gl::Uniform3fv(u_.emission, 1, em);
  // Dissolving surfaces are lit too; the separate flag below only adds the discard.
  gl::Uniform1i(u_.lit, sh.program == Shader::Program::Lit || sh.program == Shader::Program::Dissolve ? 1 : 0);
  gl::Uniform1i(u_.dissolve, sh.program == Shader::Program::Dissolve ? 1 : 0);
  gl::Uniform1f(u_.amount, b.GetFloat(m, "_Amount"));
  gl::Uniform1f(u_.damage, b.GetFloat(m, "_Dmged"));
  const Color dc = b.GetColor(m, "_DmgColor", Color::Red());
  const float dcv[4] = {dc.r, dc.g, dc.b, dc.a};
  gl::Uniform4fv(u_.damageColor, 1, dcv);
  // Room for four lights, the size of the shader's arrays. Negative entries are empty slots, and
  // the used ones are packed to the front: indices 2, -1, 0, -1 fill places 0 and 1 and give a
  // count of 2.
  float pos[12] = {}, colr[12] = {}, range[4] = {};
  int n = 0;
  for (const int idx : item.pointLights) {
    if (idx < 0) continue;
    const LightData& l = pass.points[static_cast<std::size_t>(idx)];
    pos[n * 3] = l.position.x; pos[n * 3 + 1] = l.position.y; pos[n * 3 + 2] = l.position.z;
    colr[n * 3] = l.color.r; colr[n * 3 + 1] = l.color.g; colr[n * 3 + 2] = l.color.b;
    range[n] = l.range;
    ++n;
  }
  gl::Uniform1i(u_.pointCount, n);
  gl::Uniform3fv(u_.pointPos, 4, pos);
  gl::Uniform3fv(u_.pointColor, 4, colr);
  gl::Uniform1fv(u_.pointRange, 4, range);

  // Chosen before Texture is called, since an upload there binds on the active unit.
  gl::ActiveTexture(GL_TEXTURE0);
  const Texture2D* tex = m.mainTexture().get();
  // Particles without a picture of their own are soft dots, never hard squares.
  if (!tex && dynamic_cast<const ParticleSystemRenderer*>(item.renderer)) tex = DefaultParticleTexture().get();
  gl::BindTexture(GL_TEXTURE_2D, Texture(tex, textureLimit_));
  if (sh.cull) gl::Enable(GL_CULL_FACE);
  else gl::Disable(GL_CULL_FACE);
  // Only opaque surfaces write depth. A blended one would otherwise hide whatever is drawn behind
  // it later.
  ApplyBlend(sh.blend, sh.blend == BlendMode::Opaque);
  gl::BindVertexArray(g.vao);
  gl::DrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(first * sizeof(std::uint32_t)));
}

// The item's back faces pushed out along the normals, in a flat colour: seen only where they stick
// out past the item's silhouette, they make a rim of about `outlineWidth` pixels.
void GlBackend::DrawOutline(const CameraPass& pass, const DrawItem& item) {
  GpuMesh& g = Upload(*item.mesh);
  if (item.submesh < 0 || static_cast<std::size_t>(item.submesh) >= g.ranges.size()) return;
  const auto [first, count] = g.ranges[static_cast<std::size_t>(item.submesh)];
  if (count == 0) return;
  // Mesh units per pixel at the item's distance (the model's scale taken as about one).
  const float focal = pass.view.projection.m[5];
  // At least one pixel, so the division below cannot hit zero.
  const float height = std::max(pass.view.pixelRect.height, 1.0f);
  // The view is 2 * distance / focal units high at that distance. With focal 1, distance 10 and
  // 1000 pixels this gives 0.02 units a pixel, so a 3-pixel rim pushes the vertices out by 0.06. A
  // focal length that is not positive falls back to a fixed 0.01.
  const float perPixel = focal > 0.0f ? 2.0f * std::max(item.distance, 0.01f) / (focal * height) : 0.01f;
  const Matrix4x4 mvp = pass.view.viewProjection * item.model;
  gl::UniformMatrix4fv(u_.mvp, 1, GL_FALSE, mvp.m);
  gl::UniformMatrix4fv(u_.model, 1, GL_FALSE, item.model.m);
  gl::Uniform1f(u_.outline, item.outlineWidth * perPixel);
  gl::Uniform1i(u_.flat, 1);
  const float colv[4] = {item.outlineColor.r, item.outlineColor.g, item.outlineColor.b, 1.0f};
  gl::Uniform4fv(u_.color, 1, colv);
  gl::Enable(GL_CULL_FACE);
  // Dropping the front faces leaves the inflated shell's far side, which the item then covers
  // except around its edge.
  gl::CullFace(GL_FRONT);
  ApplyBlend(BlendMode::Opaque, true);
  gl::BindVertexArray(g.vao);
  gl::DrawElements(GL_TRIANGLES, static_cast<GLsizei>(count), GL_UNSIGNED_INT,
                   reinterpret_cast<void*>(first * sizeof(std::uint32_t)));
  // DrawItemNow relies on back-face culling, no push and shaded output without setting them
  // itself, so all three are put back here. The colour needs no reset, as each item sets its own.
  gl::CullFace(GL_BACK);
  gl::Uniform1f(u_.outline, 0.0f);
  gl::Uniform1i(u_.flat, 0);
}

void GlBackend::DrawPass(const FramePlan& plan, const CameraPass& pass) {
  const Rect r = pass.view.pixelRect;
  const auto x = static_cast<GLint>(std::lround(r.x)), y = static_cast<GLint>(std::lround(r.y));
  const auto w = static_cast<GLsizei>(std::lround(r.width)), h = static_cast<GLsizei>(std::lround(r.height));
  if (w <= 0 || h <= 0) return;
  gl::Viewport(x, y, w, h);
  // glClear ignores the viewport but obeys the scissor box, so without it one camera's clear would
  // wipe the whole window.
  gl::Enable(GL_SCISSOR_TEST);
  gl::Scissor(x, y, w, h);
  // A depth clear does nothing while the mask is off, and blended items, effects and the canvas
  // all leave it off.
  gl::DepthMask(GL_TRUE);
  switch (pass.clearFlags) {
    case CameraClearFlags::Skybox:
    case CameraClearFlags::SolidColor:
      gl::ClearColor(pass.background.r, pass.background.g, pass.background.b, pass.background.a);
      gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
      break;
    case CameraClearFlags::Depth: gl::Clear(GL_DEPTH_BUFFER_BIT); break;
    case CameraClearFlags::Nothing: break;
  }
  // Must be off before the items and the effects draw, neither of which touches it.
  gl::Disable(GL_SCISSOR_TEST);
  gl::Enable(GL_DEPTH_TEST);
  gl::DepthFunc(GL_LEQUAL);
  // Our front faces are clockwise (left-handed world).
  gl::FrontFace(GL_CW);
  gl::CullFace(GL_BACK);
  // glUniform calls act on the program in use, and the effects or the canvas may have run since
  // the last pass. The values below hold for the whole pass; DrawItemNow sets those that vary by
  // item.
  gl::UseProgram(program_);
  gl::Uniform1i(u_.tex, 0);
  const float amb[3] = {plan.ambient.r, plan.ambient.g, plan.ambient.b};
  gl::Uniform3fv(u_.ambient, 1, amb);
  float dir[6] = {}, dcol[6] = {};
  int nd = 0;
  for (const LightData& l : pass.directional) {
    dir[nd * 3] = l.direction.x; dir[nd * 3 + 1] = l.direction.y; dir[nd * 3 + 2] = l.direction.z;
    dcol[nd * 3] = l.color.r; dcol[nd * 3 + 1] = l.color.g; dcol[nd * 3 + 2] = l.color.b;
    // The shader has room for two directional lights, so the first two in the plan's order count
    // and the rest are ignored.
    if (++nd == 2) break;
  }
  gl::Uniform1i(u_.dirCount, nd);
  gl::Uniform3fv(u_.dirDir, 2, dir);
  gl::Uniform3fv(u_.dirColor, 2, dcol);
  // These numbers are the ones the fragment shader tests: 0 for none, 1 linear, 2 exponential, and
  // 3 for the squared falloff that any other mode gets.
  const int fogMode = !plan.fog ? 0 : plan.fogMode == FogMode::Linear ? 1 : plan.fogMode == FogMode::Exponential ? 2 : 3;
  gl::Uniform1i(u_.fogMode, fogMode);
  const float fc[3] = {plan.fogColor.r, plan.fogColor.g, plan.fogColor.b};
  gl::Uniform3fv(u_.fogColor, 1, fc);
  // Density, start and end are read in the shader as x, y and z.
  const float fp[3] = {plan.fogDensity, plan.fogStart, plan.fogEnd};
  gl::Uniform3fv(u_.fogParams, 1, fp);
  const float cam[3] = {pass.view.position.x, pass.view.position.y, pass.view.position.z};
  gl::Uniform3fv(u_.camPos, 1, cam);
  gl::Uniform1f(u_.outline, 0.0f);
  gl::Uniform1i(u_.flat, 0);
  for (const DrawItem& item : pass.items) {
    // The rim goes first so that the item's own faces are drawn over it. An outline needs both a
    // visible colour and a width.
    if (item.outlineColor.a > 0.0f && item.outlineWidth > 0.0f) DrawOutline(pass, item);
    DrawItemNow(pass, item);
  }
}

void GlBackend::DrawCanvas(const FramePlan& plan) {
  if (!plan.canvas || plan.canvas->quads().empty()) return;
  gl::Viewport(0, 0, plan.width, plan.height);
  gl::Disable(GL_DEPTH_TEST);
  gl::Disable(GL_CULL_FACE);
  ApplyBlend(BlendMode::Alpha, false);
  gl::UseProgram(program_);
  // Canvas units are pixels with the origin at the bottom left, the same as glScissor uses, so
  // clip rectangles need no conversion.
  const Matrix4x4 ortho = Matrix4x4::Ortho(0, static_cast<float>(plan.width), 0, static_cast<float>(plan.height), -1, 1);
  const Matrix4x4 identity;
  gl::UniformMatrix4fv(u_.mvp, 1, GL_FALSE, ortho.m);
  gl::UniformMatrix4fv(u_.model, 1, GL_FALSE, identity.m);
  // The program still holds the values of the last item drawn. Those that would tint, light,
  // dissolve or fog the quads are neutralized here.
  const float st[4] = {1, 1, 0, 0}, white[4] = {1, 1, 1, 1}, zero[4] = {0, 0, 0, 0};
  gl::Uniform4fv(u_.st, 1, st);
  gl::Uniform4fv(u_.color, 1, white);
  gl::Uniform3fv(u_.emission, 1, zero);
  gl::Uniform1i(u_.lit, 0);
  gl::Uniform1i(u_.dissolve, 0);
  gl::Uniform1f(u_.damage, 0);
  gl::Uniform1i(u_.fogMode, 0);
  gl::BindVertexArray(quadVao_);
  gl::BindBuffer(GL_ARRAY_BUFFER, quadVbo_);
  const std::vector<const Quad2D*> quads = plan.canvas->Sorted();
  // Runs of quads with the same texture and clip go in one draw.
  std::size_t i = 0;
  while (i < quads.size()) {
    std::size_t j = i;
    scratch_.clear();
    // Only neighbours in the sorted order are joined, so overlapping quads keep their order:
    // textures A, A, B, A make three draws of 12, 6 and 6 vertices. The clip rectangles are
    // compared only when clipping is on.
    while (j < quads.size() && quads[j]->texture == quads[i]->texture && quads[j]->clipped == quads[i]->clipped &&
           quads[j]->additive == quads[i]->additive && (!quads[i]->clipped || quads[j]->clip == quads[i]->clip)) {
      const Quad2D& q = *quads[j];
      // Two triangles sharing the diagonal from corner 0 to corner 2. Culling is off, so the
      // winding does not matter.
      static constexpr int kOrder[6] = {0, 1, 2, 0, 2, 3};
      for (int k : kOrder) {
        const Vector2 p = q.corners[static_cast<std::size_t>(k)], t = q.uv[static_cast<std::size_t>(k)];
        const float vals[kFloatsPerVertex] = {p.x, p.y, 0, 0, 0, 1, t.x, t.y, q.color.r, q.color.g, q.color.b, q.color.a};
        scratch_.insert(scratch_.end(), std::begin(vals), std::end(vals));
      }
      ++j;
    }
    const Quad2D& head = *quads[i];
    if (head.clipped) {
      gl::Enable(GL_SCISSOR_TEST);
      // A negative size is an error to glScissor and is raised to zero; such an empty box lets
      // nothing through.
      gl::Scissor(static_cast<GLint>(std::floor(head.clip.x)), static_cast<GLint>(std::floor(head.clip.y)),
                  static_cast<GLsizei>(std::max(0.0f, std::ceil(head.clip.width))),
                  static_cast<GLsizei>(std::max(0.0f, std::ceil(head.clip.height))));
    } else {
      gl::Disable(GL_SCISSOR_TEST);
    }
    ApplyBlend(head.additive ? BlendMode::Additive : BlendMode::Alpha, false);
    gl::ActiveTexture(GL_TEXTURE0);
    gl::BindTexture(GL_TEXTURE_2D, Texture(head.texture.get(), textureLimit_));
    gl::BufferData(GL_ARRAY_BUFFER, static_cast<GLsizeiptr>(scratch_.size() * sizeof(float)), scratch_.data(), GL_STREAM_DRAW);
    gl::DrawArrays(GL_TRIANGLES, 0, static_cast<GLsizei>(scratch_.size() / kFloatsPerVertex));
    i = j;
  }
  // A clipped last run would otherwise leave its box on and cut off whatever is drawn next.
  gl::Disable(GL_SCISSOR_TEST);
}

// Called every 120 frames, so an unused entry lasts from 120 to 239 frames: one last used in frame
// 10 has age 110 at frame 120 and stays, then age 230 at frame 240 and goes. If it is needed
// again, it is simply uploaded anew.
void GlBackend::Evict() {
  std::erase_if(meshes_, [this](auto& e) {
    if (frame_ - e.second.lastUsed < kEvictAfterFrames) return false;
    gl::DeleteBuffers(1, &e.second.vbo);
    gl::DeleteBuffers(1, &e.second.ebo);
    gl::DeleteVertexArrays(1, &e.second.vao);
    return true;
  });
  std::erase_if(textures_, [this](auto& e) {
    if (frame_ - e.second.lastUsed < kEvictAfterFrames) return false;
    gl::DeleteTextures(1, &e.second.id);
    return true;
  });
}

void GlBackend::Render(const FramePlan& plan) {
  // Advanced before anything is drawn, so that all uses in this call carry the same stamp.
  ++frame_;
  width_ = plan.width;
  height_ = plan.height;
  textureLimit_ = plan.textureLimit;
  gl::Viewport(0, 0, plan.width, plan.height);
  if (plan.passes.empty()) {
    // No camera: a black screen rather than the last frame's leftovers.
    gl::ClearColor(0, 0, 0, 1);
    gl::DepthMask(GL_TRUE);
    gl::Clear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  }
  // Two rounds over the passes: those under the canvas, then the canvas, then those marked
  // overCanvas. Within a round the plan's order holds, and each camera's effects run before the
  // next camera draws. The canvas is drawn even when there are no passes.
  for (const bool over : {false, true}) {
    for (const CameraPass& pass : plan.passes) {
      if (pass.overCanvas != over) continue;
      DrawPass(plan, pass);
      DrawImageEffects(pass);
    }
    if (!over) DrawCanvas(plan);
  }
  gl::BindVertexArray(0);
  // Comes last, when no reference returned by Upload is still in use.
  if (frame_ % kEvictAfterFrames == 0) Evict();
}

// Returns the picture of the last Render, or null if there has been none. It reads the back
// buffer, so it has to be called before the buffers are swapped, after which the contents are
// undefined.
std::shared_ptr<Texture2D> GlBackend::ReadPixels() {
  if (width_ <= 0 || height_ <= 0) return nullptr;
  // The pixels are written straight into the Color32 array, four bytes each in the order red,
  // green, blue, alpha.
  std::vector<Color32> px(static_cast<std::size_t>(width_) * static_cast<std::size_t>(height_));
  gl::PixelStorei(GL_PACK_ALIGNMENT, 1);
  gl::ReadBuffer(GL_BACK);
  gl::ReadPixels(0, 0, width_, height_, GL_RGBA, GL_UNSIGNED_BYTE, px.data());
  // GL rows start at the bottom, as ours do.
  auto out = std::make_shared<Texture2D>(width_, height_, false);
  out->SetPixels(std::move(px));
  out->Apply();
  return out;
}

}  // namespace

// Returns null, after logging, when GL is not loaded or the main program does not build; the
// caller owns the result.
std::unique_ptr<RenderBackend> CreateGlBackend() {
  if (!gl::IsLoaded()) {
    LogError("the GL back end needs a context with its entry points loaded");
    return nullptr;
  }
  auto backend = std::make_unique<GlBackend>();
  // Leaving here destroys the half-built backend, whose destructor skips the names that were never
  // created.
  if (!backend->Init()) return nullptr;
  return backend;
}

}  // namespace hm
