#pragma once

#include "engine/core/Behaviour.h"
#include "engine/ui/PointerEventData.h"

namespace dv {

// A UI component that the EventSystem hands presses and drags to. A press on a graphic goes to
// the nearest handler on it or above it that takes presses; a drag to the nearest one that takes
// drags. Disabled handlers and inactive objects are passed over.
class PointerHandler : public Behaviour {
public:
    // Takes presses and clicks (buttons, toggles, sliders).
    virtual bool HandlesPress() const { return false; }
    // Takes drags (sliders, scroll views).
    virtual bool HandlesDrag() const { return false; }
    // False: the drag starts with the press instead of after a few pixels of movement.
    virtual bool UsesDragThreshold() const { return true; }

    virtual void OnPointerDown(const PointerEventData& data) { (void)data; }
    // The press ended: released anywhere, or taken over by a drag of another handler.
    virtual void OnPointerUp(const PointerEventData& data) { (void)data; }
    // Released over the same handler it was pressed on.
    virtual void OnPointerClick(const PointerEventData& data) { (void)data; }
    virtual void OnBeginDrag(const PointerEventData& data) { (void)data; }
    virtual void OnDrag(const PointerEventData& data) { (void)data; }
    virtual void OnEndDrag(const PointerEventData& data) { (void)data; }
};

}  // namespace dv
