#include "game/opponents/BombFragment.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody.h"
#include "engine/sceneio/FieldTable.h"

namespace QX {

void BombFragment::Describe(dv::FieldTable<BombFragment>& f) {
    f.Add("Time", &BombFragment::Time);
    f.Add("IsShoot", &BombFragment::IsShoot);
}

void BombFragment::Start() {
    Invoke("DELIT", Time);
}

void BombFragment::DELIT() {
    if (!IsShoot) return;
    // Without its body the piece's collider turns static: it stays where it lies.
    if (auto* body = GetComponent<dv::Rigidbody>()) Destroy(body);
}

}  // namespace QX
