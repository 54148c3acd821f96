#pragma once

namespace QX {

// How the local advert stand-in answers a rewarded-video request.
enum class RewardedAdOutcome {
    Rewarded,     // the video ran to the end: ActionVideo(true)
    Failed,       // the video ended without its reward: ActionVideo(false)
    Unavailable,  // no video was ready: nothing is reported
};

}  // namespace QX
