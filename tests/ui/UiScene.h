#pragma once

#include <string>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/EventSystem.h"
#include "engine/ui/RectTransform.h"

namespace dv::test {

// Where a widget sits, in canvas units (see RectTransform).
struct Layout {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 anchoredPosition{0.0f, 0.0f};
    Vector2 sizeDelta{100.0f, 100.0f};

    // A SIZE box whose centre is OFFSET from the parent's centre.
    static Layout Centered(Vector2 size, Vector2 offset = Vector2(0.0f)) {
        return {{0.5f, 0.5f}, {0.5f, 0.5f}, {0.5f, 0.5f}, offset, size};
    }
    // Covers the parent.
    static Layout Stretch() { return {{0.0f, 0.0f}, {1.0f, 1.0f}, {0.5f, 0.5f}, {}, {}}; }
};

// A new object named NAME under PARENT with a RectTransform laid out by LAYOUT.
inline GameObject* AddLaidOut(const std::string& name, const Layout& layout, GameObject& parent) {
    GameObject* object = GameObject::Create(name);
    object->GetTransform().SetParent(&parent.GetTransform());
    auto* rect = object->AddComponent<RectTransform>();
    rect->anchorMin = layout.anchorMin;
    rect->anchorMax = layout.anchorMax;
    rect->pivot = layout.pivot;
    rect->anchoredPosition = layout.anchoredPosition;
    rect->sizeDelta = layout.sizeDelta;
    return object;
}

// The real engine with Input and an EventSystem, a screen of the given size and one canvas;
// the steps feed pointer events and run a frame.
class UiScene {
public:
    explicit UiScene(int screenWidth = 1080, int screenHeight = 1920) {
        input.SetScreenSize(screenWidth, screenHeight);
        canvasObject->AddComponent<RectTransform>();
        canvas = canvasObject->AddComponent<Canvas>();
    }

    // A new object under PARENT (the canvas when null) with a RectTransform laid out by LAYOUT.
    GameObject* AddWidget(const std::string& name, const Layout& layout,
                          GameObject* parent = nullptr) {
        return AddLaidOut(name, layout, parent != nullptr ? *parent : *canvasObject);
    }

    // Pointer steps, SCREEN in pixels from the bottom-left; each runs one frame.
    void Press(Vector2 screen, int id = 0) {
        input.PointerDown(screen, id);
        engine.Tick();
    }
    void Drag(Vector2 screen, int id = 0) {
        input.PointerMove(screen, id);
        engine.Tick();
    }
    void Release(Vector2 screen, int id = 0) {
        input.PointerUp(screen, id);
        engine.Tick();
    }
    // Down and up within one frame, as the autoplay bot taps.
    void Tap(Vector2 screen, int id = 0) {
        input.PointerDown(screen, id);
        input.PointerUp(screen, id);
        engine.Tick();
    }

    Engine engine;
    Input& input = engine.AddSystem<Input>();
    EventSystem& events = engine.AddSystem<EventSystem>();
    GameObject* canvasObject = GameObject::Create("Canvas");
    Canvas* canvas = nullptr;
};

}  // namespace dv::test
