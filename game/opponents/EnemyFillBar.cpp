#include "game/opponents/EnemyFillBar.h"

#include "engine/sceneio/FieldTable.h"
#include "engine/ui/Image.h"

namespace QX {

dv::Ref<EnemyFillBar> EnemyFillBar::instance;

void EnemyFillBar::Describe(dv::FieldTable<EnemyFillBar>& f) {
    f.Add("totalCount", &EnemyFillBar::totalCount);
    f.Add("count", &EnemyFillBar::count);
    f.Add("FillBar", &EnemyFillBar::FillBar);
}

void EnemyFillBar::Awake() {
    if (!instance) instance = this;
}

float EnemyFillBar::Fill() const {
    // A level without enemies or droids shows an empty bar rather than 0 / 0.
    if (totalCount <= 0) return 0.0f;
    return static_cast<float>(count) / static_cast<float>(totalCount);
}

void EnemyFillBar::Update() {
    if (FillBar) FillBar->SetFillAmount(Fill());
}

}  // namespace QX
