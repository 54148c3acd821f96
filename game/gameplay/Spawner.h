#pragma once

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"

namespace dv {
template <class T>
class FieldTable;
}  // namespace dv

namespace QX {

// The level's completion switch: ends the run and raises the win panel 0.5 s later.
class Spawner : public dv::Behaviour {
public:
    static dv::Ref<Spawner> Instance;  // the first to wake keeps it
    int currentLevel = 0;
    int KilEnemy = 0;
    bool IsAllDead = false;
    bool gameEnd = false;

    static void Describe(dv::FieldTable<Spawner>& f);

    void LevelCompleteOnClick();
    void Killcounter();
    void LoadNextScene();

    DV_METHODS(Spawner, dv::Behaviour, DV_METHOD(Spawner, LoadNextScene))

protected:
    void Awake() override;
    void Start() override;
    void Update() override;
};

}  // namespace QX
