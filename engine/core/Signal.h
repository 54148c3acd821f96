#pragma once

#include <algorithm>
#include <exception>
#include <functional>
#include <utility>
#include <vector>

#include "engine/core/Log.h"

namespace dv {

// A list of listeners called when something happens (a click, a new value, a director stops).
// Listeners may add or remove listeners while they are being called: a listener removed during
// a call is not called after that; one added during a call is called from the next one.
// A listener's exception is logged and does not stop the others or reach the caller.
template <class... Args>
class Signal {
public:
    using Listener = std::function<void(Args...)>;
    using ListenerId = int;

    // Adds LISTENER; the id removes it again.
    ListenerId AddListener(Listener listener) {
        const ListenerId id = nextId++;
        entries.push_back({id, std::move(listener)});
        return id;
    }
    void RemoveListener(ListenerId id) {
        std::erase_if(entries, [id](const Entry& entry) { return entry.id == id; });
    }
    void RemoveAllListeners() { entries.clear(); }
    std::size_t ListenerCount() const { return entries.size(); }

    // Calls every listener with ARGS, in the order they were added.
    void Invoke(Args... args) {
        const std::vector<Entry> snapshot = entries;
        for (const Entry& entry : snapshot) {
            if (Contains(entry.id)) Call(entry, args...);
        }
    }

private:
    struct Entry {
        ListenerId id;
        Listener listener;
    };

    bool Contains(ListenerId id) const {
        return std::any_of(entries.begin(), entries.end(),
                           [id](const Entry& entry) { return entry.id == id; });
    }
    static void Call(const Entry& entry, Args... args) {
        try {
            entry.listener(args...);
        } catch (const std::exception& error) {
            spdlog::error("A listener failed: {}", error.what());
        } catch (...) {
            spdlog::error("A listener failed with an unknown exception");
        }
    }

    std::vector<Entry> entries;
    ListenerId nextId = 1;
};

}  // namespace dv
