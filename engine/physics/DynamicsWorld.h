#pragma once

#include <btBulletDynamicsCommon.h>

namespace dv {

// Bullet's world with two per-step passes that skip bodies whose inputs have not changed since
// the pass last worked on them: the motion prediction of a body at rest and the velocity of a
// kinematic body that stands still. Each pass would only write the values it wrote last time,
// so a step gives bit for bit what Bullet's own passes give; a level holds hundreds of such
// bodies (fallen soldiers asleep, standing soldiers' parts).
class DynamicsWorld : public btDiscreteDynamicsWorld {
public:
    using btDiscreteDynamicsWorld::btDiscreteDynamicsWorld;

    // False: every body goes through both passes every step, as in Bullet's own world.
    void SetSkipUnchanged(bool value) { skipUnchanged = value; }

protected:
    void predictUnconstraintMotion(btScalar timeStep) override;
    void saveKinematicState(btScalar timeStep) override;

private:
    bool skipUnchanged = true;
};

}  // namespace dv
