#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/sceneio/FieldTable.h"

namespace dv {
class Image;
}

namespace QX {

// The level's kill-progress bar: count / totalCount of every group's soldiers and droids.
class EnemyFillBar : public dv::Behaviour {
public:
    static dv::Ref<EnemyFillBar> instance;  // the first to wake keeps it
    int totalCount = 0;
    int count = 0;
    dv::Ref<dv::Image> FillBar;

    static void Describe(dv::FieldTable<EnemyFillBar>& f);

    // count / totalCount; 0 (an empty bar) when there is nothing to count.
    float Fill() const;

protected:
    void Awake() override;
    void Update() override;
};

}  // namespace QX
