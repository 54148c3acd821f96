/*
 * Keeps a renderer's mesh and kind in step, and copies its material only when someone asks to
 * change it. Reads go through SharedMaterial, which fills in the default; writes go through
 * GetMaterial, which clones whatever is shared at that moment.
 */
#include "engine/render/MeshRenderer.h"

#include <utility>

#include "engine/sceneio/FieldTable.h"

namespace dv {

namespace {
// One white material for every renderer that was given none, so unset ones batch together.
const std::shared_ptr<Material>& DefaultMaterial() {
    static const auto material = std::make_shared<Material>("Default-Material");
    return material;
}
}  // namespace

void MeshRenderer::SetKind(MeshKind value) {
    kind = value;
    // None leaves the current mesh in place, so one given to SetMesh survives.
    if (value != MeshKind::None) mesh = Mesh::Primitive(value);
}

void MeshRenderer::SetMesh(std::shared_ptr<const Mesh> value) {
    kind = MeshKind::None;
    mesh = std::move(value);
}

const std::shared_ptr<Material>& MeshRenderer::SharedMaterial() const {
    if (!material) material = DefaultMaterial();
    return material;
}

void MeshRenderer::SetSharedMaterial(std::shared_ptr<Material> value) {
    material = std::move(value);
    // Makes the next GetMaterial copy again instead of writing into the material just handed over.
    ownsMaterial = false;
}

Material& MeshRenderer::GetMaterial() {
    if (!ownsMaterial) {
        material = std::make_shared<Material>(*SharedMaterial());
        material->SetName(material->Name() + " (Instance)");
        ownsMaterial = true;
    }
    return *material;
}

void MeshRenderer::Describe(FieldTable<MeshRenderer>& f) {
    f.Add("mesh", &MeshRenderer::SetKind);
    f.Add("color", &MeshRenderer::SetColor);
    f.Add("emissionColor", &MeshRenderer::SetEmissionColor);
    f.Add("texture", &MeshRenderer::SetMainTexture);
}

}  // namespace dv
