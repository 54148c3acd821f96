#pragma once

#include <string>

namespace dv {

class Scene;

// How a scene of the build list is made: read and checked (Prepare), then its objects created
// (Build) into a scene that is not loaded yet. Either may fail with a message; the scene that
// is running then stays.
class SceneSource {
public:
    virtual ~SceneSource() = default;
    virtual bool Prepare(std::string& error) {
        (void)error;
        return true;
    }
    virtual bool Build(Scene& scene, std::string& error) = 0;
};

}  // namespace dv
