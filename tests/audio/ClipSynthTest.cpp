/*
 * Checks synthesised and imported clips by reading their samples, with no audio device involved.
 * One table of specs feeds both the length-and-peak test and the quiet-edges test, so a new kind
 * of clip added there gets both checks. Counting sign changes stands in for measuring pitch, and
 * the loudest sample in a range stands in for level. The remaining tests cover the envelope,
 * seeded noise, bad input, 16-bit samples and the lookup of clips by name.
 */
#include "engine/audio/ClipSynth.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "engine/audio/ClipLibrary.h"
#include "engine/audio/Envelope.h"

namespace dv {
namespace {

// Sign changes in samples [FROM, TO): two per cycle of a tone.
int ZeroCrossings(const AudioClip& clip, std::size_t from, std::size_t to) {
    // Both samples of a pair lie inside the range, so a change across its left edge is not
    // counted. Zero counts as positive: -0.1, 0, 0.1 is one crossing and 0.1, 0, 0.2 is none. A
    // range of fewer than two samples gives 0.
    int count = 0;
    for (std::size_t i = from + 1; i < to; ++i) {
        if ((clip.SampleAt(i - 1) < 0.0f) != (clip.SampleAt(i) < 0.0f)) ++count;
    }
    return count;
}

// Largest absolute sample in [FROM, TO), so negative swings count too; 0 for an empty range.
float PeakIn(const AudioClip& clip, std::size_t from, std::size_t to) {
    float peak = 0.0f;
    for (std::size_t i = from; i < to; ++i) peak = std::max(peak, std::abs(clip.SampleAt(i)));
    return peak;
}

// Full level right after a short attack, so the peak is the amplitude.
constexpr Envelope kPunchy{0.005f, 0.0f, 1.0f, 0.05f};

// A recipe with what its clip must measure. PEAK is a ceiling that the clip may not pass, while
// PEAKTOLERANCE only says how far below it the clip may stay.
struct ClipCase {
    std::string name;
    std::function<AudioClip()> make;
    float seconds;
    float peak;
    float peakTolerance;
};

std::vector<ClipCase> ClipCases() {
    std::vector<ClipCase> cases;
    for (Waveform wave : {Waveform::Sine, Waveform::Square, Waveform::Triangle, Waveform::Saw}) {
        // WAVE is captured by value because the stored function is called after this loop has
        // ended.
        cases.push_back({"tone " + std::to_string(static_cast<int>(wave)),
                         [wave] {
                             return ClipSynth::Tone("Beep", {wave, 440.0f, 0.25f, 0.5f, kPunchy});
                         },
                         0.25f, 0.5f, 0.01f});
    }
    cases.push_back({"sweep",
                     [] {
                         return ClipSynth::Sweep(
                             "Whoosh", {Waveform::Sine, 1200.0f, 200.0f, 0.4f, 0.8f, kPunchy});
                     },
                     0.4f, 0.8f, 0.01f});
    cases.push_back({"noise",
                     [] {
                         return ClipSynth::Noise("Hit", {0.3f, 0.9f, 0.0f, 7, kPunchy});
                     },
                     0.3f, 0.9f, 0.05f});
    // The wide tolerance accepts any peak from 0.45 to 0.9. The envelope is at full level only
    // around 0.01 s before it sinks towards 0.4, and the heavily smoothed noise need not be near
    // an extreme at that moment.
    cases.push_back(
        {"rumble",
         [] {
             return ClipSynth::Noise("Boom", {1.2f, 0.9f, 0.95f, 7, {0.01f, 0.3f, 0.4f, 0.6f}});
         },
         1.2f, 0.9f, 0.45f});
    cases.push_back({"tune",
                     [] {
                         TuneSpec tune;
                         tune.tempo = 120.0f;  // half a second a beat
                         tune.amplitude = 0.3f;
                         tune.envelope = kPunchy;
                         // The beats add up to 1 + 0.5 + 0.5 + 2 = 4, which at half a second each
                         // gives the 2.0 s expected below. The rest counts towards the length like
                         // a note.
                         tune.notes = {{60, 1.0f}, {64, 0.5f}, {Note::kRest, 0.5f}, {67, 2.0f}};
                         return ClipSynth::Tune("Theme", tune);
                     },
                     2.0f, 0.3f, 0.01f});
    return cases;
}

TEST(ClipSynthTest, ClipsHaveTheirLengthAndPeak) {
    for (const ClipCase& c : ClipCases()) {
        SCOPED_TRACE(c.name);
        const AudioClip clip = c.make();
        EXPECT_EQ(clip.SampleRate(), ClipSynth::kSampleRate);
        EXPECT_EQ(clip.Format(), SampleFormat::Float32);
        // Rounded and not truncated, since a length such as 0.3 has no exact float and a product
        // just under a whole number would lose a frame.
        EXPECT_EQ(clip.Frames(),
                  static_cast<std::size_t>(std::lround(c.seconds * ClipSynth::kSampleRate)));
        EXPECT_NEAR(clip.Length(), c.seconds, 1e-4f);
        EXPECT_LE(clip.Peak(), c.peak + 1e-5f);
        EXPECT_GE(clip.Peak(), c.peak - c.peakTolerance);
    }
}

// A sound that starts or stops at full level clicks.
TEST(ClipSynthTest, ClipsStartAndEndNearSilence) {
    // The limits below follow from the envelopes. With the 5 ms attack of kPunchy, a quarter of a
    // millisecond reaches 0.25 / 5 = 5% of full level, under the 10% allowed. With its 50 ms
    // release, the last millisecond starts at 1 / 50 = 2%, under the 5% allowed. A shorter attack
    // or release in a new case can break these limits.
    const std::size_t edge = ClipSynth::kSampleRate / 1000;  // 1 ms
    for (const ClipCase& c : ClipCases()) {
        SCOPED_TRACE(c.name);
        const AudioClip clip = c.make();
        EXPECT_NEAR(clip.SampleAt(0), 0.0f, 1e-6f);
        EXPECT_LT(PeakIn(clip, 0, edge / 4), 0.1f * c.peak);
        EXPECT_LT(PeakIn(clip, clip.Frames() - edge, clip.Frames()), 0.05f * c.peak);
        EXPECT_NEAR(clip.SampleAt(clip.Frames() - 1), 0.0f, 1e-3f);
    }
}

TEST(ClipSynthTest, EnvelopeRisesHoldsAndFalls) {
    // Attack 0.1 s, decay 0.1 s down to level 0.5, release 0.2 s. At 0.15 s the decay is half
    // done, giving 0.75; at 0.9 s of 1 s the release is half done, giving 0.25. In the 0.2 s sound
    // every phase is halved, so at 0.19 s a tenth of the 0.1 s release is left: 0.5 * 0.1 = 0.05.
    const Envelope envelope{0.1f, 0.1f, 0.5f, 0.2f};
    struct Case {
        float time;
        float duration;
        float level;
    };
    const Case cases[] = {
        {0.0f, 1.0f, 0.0f},
        {0.05f, 1.0f, 0.5f},
        {0.1f, 1.0f, 1.0f},
        {0.15f, 1.0f, 0.75f},
        {0.5f, 1.0f, 0.5f},
        {0.9f, 1.0f, 0.25f},
        {1.0f, 1.0f, 0.0f},
        {2.0f, 1.0f, 0.0f},
        // 0.4 s of phases squeezed into 0.2 s: attack ends at 0.05 s.
        {0.05f, 0.2f, 1.0f},
        {0.19f, 0.2f, 0.05f},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(testing::Message() << c.time << " of " << c.duration);
        EXPECT_NEAR(envelope.LevelAt(c.time, c.duration), c.level, 1e-4f);
    }
}

TEST(ClipSynthTest, TonesAndSweepsHaveTheirFrequency) {
    const std::size_t rate = ClipSynth::kSampleRate;
    const AudioClip tone = ClipSynth::Tone("A", {Waveform::Square, 440.0f, 1.0f, 0.5f, kPunchy});
    // 440 Hz for half a second is 220 cycles of two crossings each, so 440 again. The margin of 2
    // covers cycles cut by the window's ends.
    EXPECT_NEAR(ZeroCrossings(tone, rate / 10, rate / 10 + rate / 2), 440, 2) << "half a second";

    const AudioClip sweep =
        ClipSynth::Sweep("Down", {Waveform::Sine, 2000.0f, 200.0f, 1.0f, 0.5f, kPunchy});
    // The windows are 0.05 to 0.15 s and 0.8 to 0.9 s. The factor of four also tests the shape of
    // the sweep: falling by equal ratios gives about 318 and 57 crossings, while a straight line
    // from 2000 to 200 Hz would give about 364 and 94 and fail.
    const int early = ZeroCrossings(sweep, rate / 20, rate / 20 + rate / 10);
    const int late = ZeroCrossings(sweep, rate - rate / 5, rate - rate / 10);
    EXPECT_GT(early, 4 * late) << "a falling sweep crosses zero far more often at its start";

    // Twelve note numbers up doubles the frequency, and 60 lies nine below 69: 440 * 2^(-9/12) =
    // 261.63. A rest has the frequency 0.
    EXPECT_FLOAT_EQ(Note::Frequency(69), 440.0f);
    EXPECT_FLOAT_EQ(Note::Frequency(81), 880.0f);
    EXPECT_NEAR(Note::Frequency(60), 261.63f, 0.01f);
    EXPECT_EQ(Note::Frequency(Note::kRest), 0.0f);
}

TEST(ClipSynthTest, TuneRestsAreSilentAndNotesInTune) {
    TuneSpec tune;
    tune.tempo = 60.0f;  // a second a beat
    tune.waveform = Waveform::Sine;
    tune.notes = {{69, 1.0f}, {Note::kRest, 1.0f}, {81, 1.0f}};
    const AudioClip clip = ClipSynth::Tune("Theme", tune);
    const std::size_t second = ClipSynth::kSampleRate;
    ASSERT_EQ(clip.Frames(), 3 * second);
    // A tenth of a second is left out at each end to keep clear of the note's edges: 0.8 s * 440
    // Hz * 2 = 704. The note an octave higher gives twice that, 1408.
    EXPECT_NEAR(ZeroCrossings(clip, second / 10, second - second / 10), 704, 3) << "A4 for 0.8 s";
    // Exactly zero, so no tail of the first note may run into the rest.
    EXPECT_EQ(PeakIn(clip, second, 2 * second), 0.0f);
    EXPECT_NEAR(ZeroCrossings(clip, 2 * second + second / 10, 3 * second - second / 10), 1408, 3);
}

TEST(ClipSynthTest, NoiseRepeatsBySeedAndSmoothingDarkensIt) {
    // Mean step between neighbouring samples. Smoothing pulls neighbours together, so darker noise
    // scores lower. The clip must have frames, as their count is the divisor.
    const auto roughness = [](const AudioClip& clip) {
        double sum = 0.0;
        for (std::size_t i = 1; i < clip.Frames(); ++i)
            sum += std::abs(clip.SampleAt(i) - clip.SampleAt(i - 1));
        return sum / static_cast<double>(clip.Frames());
    };
    const AudioClip hit = ClipSynth::Noise("Hit", {0.2f, 0.8f, 0.0f, 3, kPunchy});
    const AudioClip same = ClipSynth::Noise("Hit", {0.2f, 0.8f, 0.0f, 3, kPunchy});
    const AudioClip other = ClipSynth::Noise("Hit", {0.2f, 0.8f, 0.0f, 4, kPunchy});
    const AudioClip boom = ClipSynth::Noise("Boom", {0.2f, 0.8f, 0.95f, 3, kPunchy});
    EXPECT_EQ(hit.FloatSamples(), same.FloatSamples());
    EXPECT_NE(hit.FloatSamples(), other.FloatSamples());
    EXPECT_LT(roughness(boom), 0.2 * roughness(hit));
}

TEST(ClipSynthTest, BadSpecsGiveSafeClips) {
    EXPECT_EQ(ClipSynth::Tone("None", {Waveform::Sine, 440.0f, -1.0f, 0.5f, {}}).Frames(), 0u);
    // At tempo 0 a beat would last forever, so the tune must come out empty instead of being sized
    // from a division by zero.
    TuneSpec stalled;
    stalled.tempo = 0.0f;
    stalled.notes = {{69, 1.0f}};
    EXPECT_EQ(ClipSynth::Tune("Stalled", stalled).Frames(), 0u);
    EXPECT_LE(ClipSynth::Tone("Loud", {Waveform::Square, 440.0f, 0.1f, 7.0f, kPunchy}).Peak(),
              1.0f);
    const AudioClip clipped = AudioClip::FromFloat("Hot", {2.0f, -3.0f, NAN}, 0);
    EXPECT_EQ(clipped.SampleRate(), 44100) << "a bad rate gets the default";
    // Out-of-range samples are clamped to the nearer end, and NaN, which has no nearer end,
    // becomes 0.
    EXPECT_EQ(clipped.FloatSamples(), (std::vector<float>{1.0f, -1.0f, 0.0f}));
}

TEST(ClipSynthTest, SixteenBitClipsReadAsFloats) {
    // Samples are divided by 32768: 16384 reads as 0.5 and -32768 as -1, which also makes the peak
    // exactly 1. Index 9 is past the four samples and reads as 0. Four frames at 8000 a second
    // last 0.0005 s.
    const AudioClip clip = AudioClip::FromPcm16("Pcm", {0, 16384, -32768, 32767}, 8000);
    EXPECT_EQ(clip.Format(), SampleFormat::Pcm16);
    EXPECT_FLOAT_EQ(clip.SampleAt(1), 0.5f);
    EXPECT_FLOAT_EQ(clip.SampleAt(2), -1.0f);
    EXPECT_EQ(clip.SampleAt(9), 0.0f);
    EXPECT_FLOAT_EQ(clip.Peak(), 1.0f);
    EXPECT_FLOAT_EQ(clip.Length(), 0.0005f);
}

TEST(ClipSynthTest, LibraryFindsClipsByName) {
    ClipLibrary library;
    library.Add(ClipSynth::Tone("Knife", {}));
    // Held across the replacement below, so the test can tell the old clip (0.2 s by default) from
    // the new one (0.5 s). The size of 0 after a single Remove() shows that the second Add() did
    // not leave two entries.
    const auto first = library.Find("Knife");
    ASSERT_NE(first, nullptr);
    library.Add(ClipSynth::Tone("Knife", {Waveform::Saw, 220.0f, 0.5f, 0.5f, {}}));
    EXPECT_NE(library.Find("Knife"), first) << "a clip of the same name replaces it";
    EXPECT_NEAR(first->Length(), 0.2f, 1e-4f) << "holders keep the old clip";
    EXPECT_EQ(library.Find("Missing"), nullptr);
    library.Remove("Knife");
    EXPECT_FALSE(library.Contains("Knife"));
    EXPECT_EQ(library.Size(), 0u);
}

}  // namespace
}  // namespace dv
