#pragma once
// Start-up registration of the render module: the "texture", "mesh" and "material" asset kinds and
// the component types templates name ("Camera", "Light", "MeshFilter", "MeshRenderer",
// "SkinnedMeshRenderer", "LODGroup", "ParticleSystem", "ParticleSystemRenderer", "LineRenderer",
// "TrailRenderer", "TextMesh"). Safe to call more than once.
namespace hm {
void RegisterRenderModule();
}  // namespace hm
