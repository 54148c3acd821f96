/*
 * Checks that an image's fill stays within 0 and 1, both when set through the method and when the
 * public field is written directly.
 */
#include "engine/ui/Image.h"

#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace dv {
namespace {

TEST(ImageTest, FillAmountStaysBetweenEmptyAndFull) {
    Engine engine;
    auto* bar = GameObject::Create("Bar")->AddComponent<Image>();
    EXPECT_EQ(bar->type, ImageType::Simple);
    EXPECT_EQ(bar->fillMethod, FillMethod::Horizontal);
    EXPECT_FLOAT_EQ(bar->FillAmount(), 1.0f);

    struct Case {
        float set;
        float expected;
    };
    // NaN has a row of its own because it compares false with both bounds, so a clamp built on
    // comparisons alone could let it through; it has to count as empty.
    const Case cases[] = {{0.3f, 0.3f}, {-0.5f, 0.0f}, {2.0f, 1.0f},
                          {0.0f, 0.0f}, {1.0f, 1.0f},  {std::nanf(""), 0.0f}};
    for (const Case& fill : cases) {
        SCOPED_TRACE(fill.set);
        bar->SetFillAmount(fill.set);
        EXPECT_FLOAT_EQ(bar->fillAmount, fill.expected);
        EXPECT_FLOAT_EQ(bar->FillAmount(), fill.expected);
    }
    // Scene data writes the field directly; readers still get a clamped fill.
    bar->fillAmount = 5.0f;
    EXPECT_FLOAT_EQ(bar->FillAmount(), 1.0f);
}

}  // namespace
}  // namespace dv
