#pragma once

namespace dv {

class ComponentRegistry;

// Registers the UI components scene data may name: Canvas, RectTransform, Image, Text, Button,
// Toggle, Slider and ScrollRect. Graphic and Selectable are only bases: data names the widgets.
void RegisterUiComponents(ComponentRegistry& registry);

}  // namespace dv
