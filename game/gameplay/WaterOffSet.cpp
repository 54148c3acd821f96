#include "game/gameplay/WaterOffSet.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/render/MeshRenderer.h"
#include "engine/sceneio/FieldTable.h"

namespace QX {

void WaterOffSet::Describe(dv::FieldTable<WaterOffSet>& f) {
    f.Add("scrollSpeed", &WaterOffSet::scrollSpeed);
    f.Add("rend", &WaterOffSet::rend);
}

void WaterOffSet::Start() {
    // A water surface placed without its renderer named scrolls its own.
    if (!rend) rend = GetComponent<dv::MeshRenderer>();
}

void WaterOffSet::Update() {
    if (!rend) return;
    rend->GetMaterial().SetMainTextureOffset({dv::Time::GameTime() * scrollSpeed, 0.0f});
}

}  // namespace QX
