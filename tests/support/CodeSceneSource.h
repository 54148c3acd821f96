#pragma once

#include <functional>
#include <string>
#include <utility>

#include "engine/core/Scene.h"
#include "engine/core/SceneSource.h"

namespace dv::test {

// A scene made by a function, for tests of loading that need no files.
class CodeSceneSource : public SceneSource {
public:
    using Builder = std::function<bool(Scene&, std::string&)>;
    explicit CodeSceneSource(Builder builder) : build(std::move(builder)) {}
    bool Build(Scene& scene, std::string& error) override { return build(scene, error); }

private:
    Builder build;
};

}  // namespace dv::test
