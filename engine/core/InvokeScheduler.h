#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/MethodTable.h"
#include "engine/core/Ref.h"

namespace dv {

class Behaviour;
class Time;

// Delayed calls by method name, in game time. A call dies with its component; while the game is
// paused, the calls of held components wait with the time they had left.
class InvokeScheduler {
public:
    explicit InvokeScheduler(const Time& time);

    // False (and a logged error) when TARGET's type has no method named METHOD. RATE < 0 calls
    // once; otherwise again every RATE seconds.
    bool Schedule(Behaviour& target, std::string_view method, double delay, double rate);
    // Cancels TARGET's calls to METHOD, or all of them.
    void Cancel(const Behaviour& target, std::optional<std::string_view> method);
    bool IsScheduled(const Behaviour& target, std::string_view method) const;
    // Makes the calls that are due now.
    void FireDue();

private:
    struct Entry {
        Ref<Behaviour> target;
        std::string method;
        MethodTable::Call call = nullptr;
        double due = 0.0;
        double rate = -1.0;
        std::int64_t scheduledFrame = 0;
        bool cancelled = false;
    };
    void Fire(std::size_t index);

    const Time& time;
    std::vector<Entry> entries;
};

}  // namespace dv
