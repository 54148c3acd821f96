#pragma once

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"

namespace dv::test {

// Records the frame and name of every method that animation events and timeline markers call.
class EventProbe : public Behaviour {
public:
    using Call = std::pair<std::int64_t, std::string>;

    void OnFireShot() { Record("OnFireShot"); }
    void OnWin() { Record("OnWin"); }
    void DamagePlayer() { Record("DamagePlayer"); }
    void OnAction() { Record("OnAction"); }
    void OnFootstep() { Record("OnFootstep"); }
    DV_METHODS(EventProbe, Behaviour, DV_METHOD(EventProbe, OnFireShot),
               DV_METHOD(EventProbe, OnWin), DV_METHOD(EventProbe, DamagePlayer),
               DV_METHOD(EventProbe, OnAction), DV_METHOD(EventProbe, OnFootstep))

    // Frames at which METHOD was called, in order.
    std::vector<std::int64_t> FramesOf(const std::string& method) const {
        std::vector<std::int64_t> frames;
        for (const Call& call : calls) {
            if (call.second == method) frames.push_back(call.first);
        }
        return frames;
    }

    std::vector<Call> calls;

private:
    void Record(const char* method) { calls.emplace_back(Time::FrameCount(), method); }
};

}  // namespace dv::test
