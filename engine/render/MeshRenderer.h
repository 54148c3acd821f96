#pragma once

#include <memory>

#include "engine/core/Behaviour.h"
#include "engine/core/Color.h"
#include "engine/render/Material.h"
#include "engine/render/Mesh.h"
#include "engine/render/MeshKind.h"

namespace dv {

template <class T>
class FieldTable;

// Draws a mesh (a built-in kind or one of its own) with a material at its object's transform.
// Materials are shared: SetSharedMaterial hands over one that many renderers use; GetMaterial
// gives this renderer a copy of its own first, so changing it changes no other object.
class MeshRenderer : public Behaviour {
public:
    MeshKind Kind() const { return kind; }
    void SetKind(MeshKind value);
    // The mesh drawn: the built-in one of Kind(), or the one given to SetMesh.
    const std::shared_ptr<const Mesh>& GetMesh() const { return mesh; }
    void SetMesh(std::shared_ptr<const Mesh> value);

    // The shared material (never null: a white default until one is set).
    const std::shared_ptr<Material>& SharedMaterial() const;
    void SetSharedMaterial(std::shared_ptr<Material> value);
    // This renderer's own material, copied from the shared one on first call.
    Material& GetMaterial();

    // Shortcuts on this renderer's own material, as scene data writes them ("color",
    // "emissionColor", "texture").
    void SetColor(Color value) { GetMaterial().SetColor(value); }
    void SetEmissionColor(Color value) { GetMaterial().SetEmissionColor(value); }
    void SetMainTexture(MainTexture value) { GetMaterial().SetMainTexture(value); }

    // Fields scene data may set: mesh (a MeshKind name), color, emissionColor, texture (a
    // MainTexture name).
    static void Describe(FieldTable<MeshRenderer>& f);

private:
    MeshKind kind = MeshKind::Box;
    std::shared_ptr<const Mesh> mesh = Mesh::Primitive(MeshKind::Box);
    mutable std::shared_ptr<Material> material;
    bool ownsMaterial = false;
};

}  // namespace dv
