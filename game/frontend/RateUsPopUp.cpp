#include "game/frontend/RateUsPopUp.h"

#include <spdlog/spdlog.h>

#include <array>
#include <utility>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Wait.h"
#include "engine/sceneio/FieldTable.h"
#include "engine/storage/SavedData.h"
#include "engine/ui/Image.h"
#include "game/frontend/StorePage.h"
#include "game/services/GameServices.h"
#include "platform/review/ReviewService.h"

namespace QX {

namespace {

using dv::platform::ReviewErrorCode;
using dv::platform::ReviewFlowResult;

// Four stars and up ask for a review.
constexpr int kReviewFromIndex = 3;
constexpr std::array<const char*, 5> kStarMethods = {"OnClickStar0", "OnClickStar1", "OnClickStar2",
                                                     "OnClickStar3", "OnClickStar4"};

template <int Index>
dv::MethodTable::Entry StarEntry() {
    return {kStarMethods[Index],
            [](dv::Behaviour& b) { static_cast<RateUsPopUp&>(b).OnClickStar(Index); }};
}

dv::platform::ReviewService* ReviewService() {
    return GameServices::Current().review;
}

}  // namespace

void RateUsPopUp::Describe(dv::FieldTable<RateUsPopUp>& f) {
    f.Add("RateUsPanel", &RateUsPopUp::RateUsPanel);
    f.Add("stars", &RateUsPopUp::stars);
    f.Add("StarGoldenSprite", &RateUsPopUp::StarGoldenSprite);
    f.Add("StarbasicSprite", &RateUsPopUp::StarbasicSprite);
    f.Add("SubmitBtn", &RateUsPopUp::SubmitBtn);
    f.Add("rating", &RateUsPopUp::rating);
}

const dv::MethodTable& RateUsPopUp::Methods() const {
    // The star buttons call by name without arguments: one name per star.
    static const dv::MethodTable table(
        {DV_METHOD(RateUsPopUp, RateAndReview), DV_METHOD(RateUsPopUp, OnClickNotNow),
         StarEntry<0>(), StarEntry<1>(), StarEntry<2>(), StarEntry<3>(), StarEntry<4>()},
        &dv::Behaviour::Methods());
    return table;
}

void RateUsPopUp::Start() {
    RateAndReview();
}

void RateUsPopUp::RateAndReview() {
    reviewRequest = StartRoutine(InitReview(playReviewInfo, false));
}

void RateUsPopUp::OnClickStar(int index) {
    for (std::size_t i = 0; i < stars.size(); ++i) {
        if (!stars[i]) continue;
        stars[i]->sprite = static_cast<int>(i) <= index ? StarGoldenSprite : StarbasicSprite;
    }
    rating = index;
    Submit();
}

void RateUsPopUp::Submit() {
    if (rating >= kReviewFromIndex) {
        dv::Engine::Current().Routines().Start(LaunchReview(playReviewInfo, reviewRequest),
                                               nullptr);
    }
    GetGameObject().SetActive(false);
    dv::SavedData::SetInt("IsGameRated", 1);
}

void RateUsPopUp::OnClickNotNow() {
    GetGameObject().SetActive(false);
}

dv::Routine RateUsPopUp::InitReview(Ticket ticket, bool force) {
    (void)force;
    dv::platform::ReviewService* service = ReviewService();
    if (service == nullptr) {
        spdlog::info("No in-app review service: no review ticket");
        co_return;
    }
    auto answer = std::make_shared<std::optional<ReviewFlowResult>>();
    service->RequestReviewFlow([answer](ReviewFlowResult result) { *answer = result; });
    // The condition holds a plain pointer: the compiler destroys what a co_await's operand
    // captures a second time after the resume (GCC 12), which a shared_ptr does not survive.
    // The answer lives in this frame for as long as the condition is asked.
    co_await dv::WaitUntil([received = answer.get()] { return received->has_value(); });
    if ((*answer)->error == ReviewErrorCode::NoError) {
        *ticket = (*answer)->info;
    } else {
        spdlog::info("In-app review: no ticket ({})",
                     dv::platform::ReviewErrorName((*answer)->error));
    }
}

dv::Routine RateUsPopUp::LaunchReview(Ticket ticket, dv::RoutineHandle pending) {
    if (!ticket->has_value()) {
        if (pending.IsValid()) dv::Engine::Current().Routines().Stop(pending);
        // Made before the co_await, so that no copy of the ticket is a temporary of it.
        dv::Routine request = InitReview(ticket, false);
        co_await std::move(request);
    }
    auto answer = std::make_shared<std::optional<ReviewErrorCode>>();
    if (dv::platform::ReviewService* service = ReviewService()) {
        service->LaunchReviewFlow(*ticket, [answer](ReviewErrorCode error) { *answer = error; });
        co_await dv::WaitUntil([received = answer.get()] { return received->has_value(); });
    } else {
        *answer = ReviewErrorCode::ServiceUnavailable;
    }
    // A ticket is good for one launch.
    ticket->reset();
    if (**answer != ReviewErrorCode::NoError) {
        spdlog::info("In-app review did not launch ({}): opening the store page",
                     dv::platform::ReviewErrorName(**answer));
        DirectlyOpen();
    }
}

void RateUsPopUp::DirectlyOpen() {
    StorePage::Open();
}

}  // namespace QX
