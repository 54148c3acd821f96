/*
 * Checks the easing curves in three ways: exact end values for the range of the enum,
 * hand-computed values for ten families, and the shape of the curves over a thousand samples. The
 * family table feeds the last two checks, while the first walks the enum itself and so takes in
 * Linear too. The curves are reached through EaseValue, which takes an ease and a progress that
 * runs from 0 to 1.
 */
#include "engine/tween/Ease.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace dv {
namespace {

// One family of curves: its three variants, their values at points worked out by hand from the
// curves' formulas, and whether the curves only ever rise.
struct EaseFamily {
    std::string name;
    Ease in;
    Ease out;
    Ease inOut;
    float inAtHalf;
    float outAtHalf;
    // Sampled at a quarter because an in-out curve is at 0.5 in the middle whatever its family.
    // For most families this is half of inAtHalf, as for Quad: 0.25 / 2 = 0.125; Back and Elastic
    // do not follow that.
    float inOutAtQuarter;
    bool monotonic;
};

const std::vector<EaseFamily>& Families() {
    static const std::vector<EaseFamily> families = {
        {"Sine", Ease::InSine, Ease::OutSine, Ease::InOutSine, 0.2928932f, 0.7071068f, 0.1464466f,
         true},
        {"Quad", Ease::InQuad, Ease::OutQuad, Ease::InOutQuad, 0.25f, 0.75f, 0.125f, true},
        {"Cubic", Ease::InCubic, Ease::OutCubic, Ease::InOutCubic, 0.125f, 0.875f, 0.0625f, true},
        {"Quart", Ease::InQuart, Ease::OutQuart, Ease::InOutQuart, 0.0625f, 0.9375f, 0.03125f,
         true},
        {"Quint", Ease::InQuint, Ease::OutQuint, Ease::InOutQuint, 0.03125f, 0.96875f, 0.015625f,
         true},
        {"Expo", Ease::InExpo, Ease::OutExpo, Ease::InOutExpo, 0.03125f, 0.96875f, 0.015625f, true},
        {"Circ", Ease::InCirc, Ease::OutCirc, Ease::InOutCirc, 0.1339746f, 0.8660254f, 0.0669873f,
         true},
        {"Back", Ease::InBack, Ease::OutBack, Ease::InOutBack, -0.0876975f, 1.0876975f, -0.0996818f,
         false},
        {"Elastic", Ease::InElastic, Ease::OutElastic, Ease::InOutElastic, -0.015625f, 1.015625f,
         0.0119694f, false},
        {"Bounce", Ease::InBounce, Ease::OutBounce, Ease::InOutBounce, 0.234375f, 0.765625f,
         0.1171875f, false},
    };
    return families;
}

std::vector<Ease> EveryEase() {
    std::vector<Ease> eases;
    // Relies on the enumerators being consecutive from Linear to InOutBounce; one added after
    // InOutBounce would go untested here.
    for (int i = static_cast<int>(Ease::Linear); i <= static_cast<int>(Ease::InOutBounce); ++i) {
        eases.push_back(static_cast<Ease>(i));
    }
    return eases;
}

TEST(EaseTest, EveryEaseStartsAtExactlyZeroAndEndsAtExactlyOneEvenForInputsPastTheEnds) {
    for (Ease ease : EveryEase()) {
        SCOPED_TRACE(static_cast<int>(ease));
        // Compared without tolerance: a tween must finish on its target, not a rounding error away
        // from it.
        EXPECT_EQ(EaseValue(ease, 0.0f), 0.0f);
        EXPECT_EQ(EaseValue(ease, 1.0f), 1.0f);
        EXPECT_EQ(EaseValue(ease, -0.5f), 0.0f);
        EXPECT_EQ(EaseValue(ease, 1.5f), 1.0f);
    }
}

TEST(EaseTest, EachFamilyHasItsShapeAtKnownPoints) {
    EXPECT_FLOAT_EQ(EaseValue(Ease::Linear, 0.3f), 0.3f);
    for (const EaseFamily& family : Families()) {
        SCOPED_TRACE(family.name);
        EXPECT_NEAR(EaseValue(family.in, 0.5f), family.inAtHalf, 1e-6f);
        EXPECT_NEAR(EaseValue(family.out, 0.5f), family.outAtHalf, 1e-6f);
        EXPECT_NEAR(EaseValue(family.inOut, 0.25f), family.inOutAtQuarter, 1e-6f);
        // In-out curves are point-symmetric about the middle.
        EXPECT_NEAR(EaseValue(family.inOut, 0.5f), 0.5f, 1e-6f);
        EXPECT_NEAR(EaseValue(family.inOut, 0.75f), 1.0f - family.inOutAtQuarter, 1e-6f);
    }
}

TEST(EaseTest, CurvesThatShouldOnlyRiseNeverFallAndTheOthersLeaveTheUnitRangeOrDip) {
    constexpr int kSamples = 1000;
    for (const EaseFamily& family : Families()) {
        for (Ease ease : {family.in, family.out, family.inOut}) {
            SCOPED_TRACE(family.name + " #" + std::to_string(static_cast<int>(ease)));
            bool rises = true;
            bool staysInRange = true;
            // Starts at 0, the value the curves have at progress 0, so the first sample is checked
            // as well.
            float previous = 0.0f;
            for (int i = 1; i <= kSamples; ++i) {
                const float value = EaseValue(ease, static_cast<float>(i) / kSamples);
                rises = rises && value >= previous;
                staysInRange = staysInRange && value >= 0.0f && value <= 1.0f;
                previous = value;
            }
            // Checked both ways: a family marked false must fall somewhere in all three of its
            // variants.
            EXPECT_EQ(rises, family.monotonic);
            // Back and Elastic overshoot; Bounce stays inside but falls between its hops.
            EXPECT_EQ(staysInRange, family.name != "Back" && family.name != "Elastic");
        }
    }
}

}  // namespace
}  // namespace dv
