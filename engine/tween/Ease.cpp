#include "engine/tween/Ease.h"

#include <cmath>
#include <cstddef>
#include <iterator>
#include <numbers>

namespace dv {

namespace {

constexpr double kPi = std::numbers::pi;
// Overshoot of the Back family, about 10 %; the in-out variant scales it for each half.
constexpr double kBackOvershoot = 1.70158;
constexpr double kBackInOutOvershoot = kBackOvershoot * 1.525;
// Periods of the Elastic family: a third of the duration, or 4.5 oscillations for in-out.
constexpr double kElasticPeriod = 2.0 * kPi / 3.0;
constexpr double kElasticInOutPeriod = 2.0 * kPi / 4.5;

double Power(double t, int exponent) {
    return std::pow(t, exponent);
}

// The mirror of an "in" curve: fast start, slow end.
double OutOf(double (*in)(double), double t) {
    return 1.0 - in(1.0 - t);
}

// The in curve for the first half, its mirror for the second.
double InOutOf(double (*in)(double), double t) {
    return t < 0.5 ? in(2.0 * t) / 2.0 : 1.0 - in(2.0 - 2.0 * t) / 2.0;
}

double InSine(double t) {
    return 1.0 - std::cos(t * kPi / 2.0);
}
double InQuad(double t) {
    return Power(t, 2);
}
double InCubic(double t) {
    return Power(t, 3);
}
double InQuart(double t) {
    return Power(t, 4);
}
double InQuint(double t) {
    return Power(t, 5);
}
double InExpo(double t) {
    return std::pow(2.0, 10.0 * t - 10.0);
}
double InCirc(double t) {
    return 1.0 - std::sqrt(1.0 - t * t);
}
double InBack(double t) {
    return (kBackOvershoot + 1.0) * t * t * t - kBackOvershoot * t * t;
}

double InOutBack(double t) {
    const double c = kBackInOutOvershoot;
    if (t < 0.5) return Power(2.0 * t, 2) * ((c + 1.0) * 2.0 * t - c) / 2.0;
    return (Power(2.0 * t - 2.0, 2) * ((c + 1.0) * (2.0 * t - 2.0) + c) + 2.0) / 2.0;
}

double InElastic(double t) {
    return -std::pow(2.0, 10.0 * t - 10.0) * std::sin((10.0 * t - 10.75) * kElasticPeriod);
}

double InOutElastic(double t) {
    const double wave = std::sin((20.0 * t - 11.125) * kElasticInOutPeriod);
    if (t < 0.5) return -(std::pow(2.0, 20.0 * t - 10.0) * wave) / 2.0;
    return std::pow(2.0, -20.0 * t + 10.0) * wave / 2.0 + 1.0;
}

// Four parabolic hops of falling height that land on 1.
double OutBounce(double t) {
    constexpr double n = 7.5625;
    constexpr double d = 2.75;
    if (t < 1.0 / d) return n * t * t;
    if (t < 2.0 / d) return n * Power(t - 1.5 / d, 2) + 0.75;
    if (t < 2.5 / d) return n * Power(t - 2.25 / d, 2) + 0.9375;
    return n * Power(t - 2.625 / d, 2) + 0.984375;
}
double InBounce(double t) {
    return 1.0 - OutBounce(1.0 - t);
}

// The curves of one family; the in-out one is built from the in curve unless it has its own.
struct Family {
    double (*in)(double);
    double (*inOut)(double);
};

// In the order of the enum after Linear, which lists each family as In, Out, InOut.
constexpr Family kFamilies[] = {
    {InSine, nullptr},         {InQuad, nullptr},   {InCubic, nullptr}, {InQuart, nullptr},
    {InQuint, nullptr},        {InExpo, nullptr},   {InCirc, nullptr},  {InBack, InOutBack},
    {InElastic, InOutElastic}, {InBounce, nullptr},
};
static_assert(std::size(kFamilies) * 3 == static_cast<std::size_t>(Ease::InOutBounce));

double Evaluate(Ease ease, double t) {
    if (ease == Ease::Linear) return t;
    const int index = static_cast<int>(ease) - 1;
    const Family& family = kFamilies[index / 3];
    switch (index % 3) {
        case 0:
            return family.in(t);
        case 1:
            return OutOf(family.in, t);
        default:
            return family.inOut != nullptr ? family.inOut(t) : InOutOf(family.in, t);
    }
}

}  // namespace

float EaseValue(Ease ease, float t) {
    // The ends are pinned so that a finished tween lands exactly on its target, whatever the
    // rounding of the curve's formula there.
    if (!(t > 0.0f)) return 0.0f;
    if (t >= 1.0f) return 1.0f;
    return static_cast<float>(Evaluate(ease, static_cast<double>(t)));
}

}  // namespace dv
