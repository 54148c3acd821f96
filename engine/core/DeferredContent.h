#pragma once

namespace dv {

class GameObject;

// What scene data placed on an object but left unbuilt: the components and children of an
// inactive object that nothing needs until it is switched on or looked into by path. The scene
// loader provides it; core only knows when to ask for it.
class DeferredContent {
public:
    virtual ~DeferredContent() = default;

    // Builds the contents into OBJECT, which is still inactive while this runs (nothing of it
    // wakes before the activation that asked for it).
    virtual void BuildInto(GameObject& object) = 0;
};

}  // namespace dv
