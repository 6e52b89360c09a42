/*
 * Registers the render module's asset kinds and then its component types, which templates refer to
 * by name; a new render component that templates should be able to name gets its line here.
 */
#include "engine/render/RenderModule.h"

#include "engine/core/ComponentRegistry.h"
#include "engine/render/Camera.h"
#include "engine/render/LODGroup.h"
#include "engine/render/Lighting.h"
#include "engine/render/LineRenderer.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/MotionBlur.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"
#include "engine/render/Texture.h"

namespace hm {

void RegisterRenderModule() {
  Texture2D::RegisterKind();
  Mesh::RegisterKind();
  Material::RegisterKind();
  // The string is the name templates write, separate from the C++ type. A class can be renamed
  // freely, but changing a string breaks the templates that use it.
  ComponentRegistry::Register<Camera>("Camera");
  ComponentRegistry::Register<Light>("Light");
  ComponentRegistry::Register<MeshFilter>("MeshFilter");
  ComponentRegistry::Register<MeshRenderer>("MeshRenderer");
  ComponentRegistry::Register<SkinnedMeshRenderer>("SkinnedMeshRenderer");
  ComponentRegistry::Register<LODGroup>("LODGroup");
  ComponentRegistry::Register<ParticleSystem>("ParticleSystem");
  ComponentRegistry::Register<ParticleSystemRenderer>("ParticleSystemRenderer");
  ComponentRegistry::Register<LineRenderer>("LineRenderer");
  ComponentRegistry::Register<TrailRenderer>("TrailRenderer");
  ComponentRegistry::Register<TextMesh>("TextMesh");
  ComponentRegistry::Register<MotionBlur>("MotionBlur");
}

}  // namespace hm
