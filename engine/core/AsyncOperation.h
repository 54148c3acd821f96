#pragma once

namespace dv {

// A scene load in the background. Progress runs to 0.9 while the new scene is prepared and
// built; it stays there while activation is held, and becomes 1 with IsDone when the new scene
// has replaced the old one.
class AsyncOperation {
public:
    float Progress() const { return progress; }
    bool IsDone() const { return done; }
    // True when the load failed; the old scene keeps running and IsDone stays false.
    bool Failed() const { return failed; }
    bool AllowSceneActivation() const { return allowActivation; }
    void SetAllowSceneActivation(bool allow) { allowActivation = allow; }

private:
    friend class SceneManager;
    float progress = 0.0f;
    bool done = false;
    bool failed = false;
    bool allowActivation = true;
};

}  // namespace dv
