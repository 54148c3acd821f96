/*
 * Wins a loaded level through the panel manager, gives the win panel time to open, and finds the
 * dial and labels on the canvas by path. LoadAndWin comes first, as the needle helpers dereference
 * what they find on the panel.
 */
#include "tests/support/WonLevelFixture.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/animation/Animator.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "game/gameplay/GamePlayManager.h"
#include "game/gameplay/PanelManager.h"
#include "game/profile/debugTransform.h"

namespace dv::test {

bool WonLevelFixture::LoadAndWin(int index) {
    if (!LoadAt(index)) return false;
    QX::PanelManager::instance->WinFunctions();
    // A margin of 0.1 s over the panel's 0.5 s delay.
    Seconds(0.6f);
    return Shown("WinPanel");
}

QX::debugTransform& WonLevelFixture::Needle() {
    GameObject* needle = CanvasPart("WinPanel/Dial/Needle");
    EXPECT_NE(needle, nullptr);
    return *needle->GetComponent<QX::debugTransform>();
}

void WonLevelFixture::HoldNeedle(float z) {
    // Disabled first, or the animation could turn the needle away again.
    if (auto* swing = CanvasPart("WinPanel")->GetComponent<Animator>()) swing->SetEnabled(false);
    // The first component, w, gives the quaternion unit length: z = 0.6 makes w = 0.8. z must lie
    // in -1..1, or the root is not a number.
    Needle().GetTransform().SetLocalRotation(Quaternion(std::sqrt(1.0f - z * z), 0.0f, 0.0f, z));
}

std::string WonLevelFixture::TextAt(std::string_view path) {
    const GameObject* part = CanvasPart(path);
    const auto* label = part != nullptr ? part->GetComponent<Text>() : nullptr;
    return label != nullptr ? label->text : "(missing)";
}

bool WonLevelFixture::Contains(const std::vector<std::string>& names, std::string_view name) {
    return std::find(names.begin(), names.end(), name) != names.end();
}

}  // namespace dv::test
