/*
 * Checks LocalReviewService, which answers a request for a review and then a launch as two option
 * words tell it to. A successful request hands out a ticket, and the launch takes that ticket
 * back. Answers come in a later engine frame, so the tests call, tick the engine and then look at
 * what the callback stored. The last test covers how the options themselves are read from the
 * settings.
 */
#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "engine/core/Engine.h"
#include "platform/review/LocalReviewService.h"
#include "platform/review/ReviewOptions.h"
#include "tests/support/ScopedSettings.h"

namespace dv::platform {
namespace {

ReviewOptions Options(const std::string& request, const std::string& launch) {
    ReviewOptions options;
    options.request = request;
    options.launch = launch;
    return options;
}

// One row sets the two option words and the error expected at each step. A word the service does
// not know, such as "sometimes", counts as a failure.
struct ReviewCase {
    const char* request;
    const char* launch;
    ReviewErrorCode requestError;
    ReviewErrorCode launchError;
};

TEST(LocalReviewService, AnswersEachStepAsItsSettingSaysInALaterFrame) {
    const ReviewCase cases[] = {
        {"ok", "ok", ReviewErrorCode::NoError, ReviewErrorCode::NoError},
        {"ok", "fail", ReviewErrorCode::NoError, ReviewErrorCode::InternalError},
        // Without a ticket there is nothing to launch with.
        {"fail", "ok", ReviewErrorCode::ServiceUnavailable, ReviewErrorCode::InvalidRequest},
        {"sometimes", "ok", ReviewErrorCode::ServiceUnavailable, ReviewErrorCode::InvalidRequest},
    };
    Engine engine;
    for (const ReviewCase& c : cases) {
        SCOPED_TRACE(std::string(c.request) + "/" + c.launch);
        // Built anew for each row, so the counts checked at the end start from zero.
        LocalReviewService review(Options(c.request, c.launch));
        std::optional<ReviewFlowResult> requested;
        review.RequestReviewFlow([&](ReviewFlowResult result) { requested = result; });
        EXPECT_FALSE(requested) << "never inside the call";
        engine.Tick();
        ASSERT_TRUE(requested);
        EXPECT_EQ(requested->error, c.requestError);
        EXPECT_EQ(requested->info.has_value(), c.requestError == ReviewErrorCode::NoError);

        std::optional<ReviewErrorCode> launched;
        // In the rows whose request fails, info is empty and the launch is made all the same: it
        // is answered with InvalidRequest and still counted, but nothing is shown.
        review.LaunchReviewFlow(requested->info, [&](ReviewErrorCode error) { launched = error; });
        EXPECT_FALSE(launched);
        engine.Tick();
        EXPECT_EQ(launched, c.launchError);
        EXPECT_EQ(review.ShownCount(), c.launchError == ReviewErrorCode::NoError ? 1 : 0);
        EXPECT_EQ(review.RequestCount(), 1);
        EXPECT_EQ(review.LaunchCount(), 1);
    }
}

TEST(LocalReviewService, ATicketIsGoodForOneLaunchOfTheServiceThatIssuedIt) {
    Engine engine;
    LocalReviewService review(Options("ok", "ok"));
    LocalReviewService other(Options("ok", "ok"));
    std::optional<ReviewInfo> ticket;
    review.RequestReviewFlow([&](ReviewFlowResult result) { ticket = result.info; });
    engine.Tick();
    ASSERT_TRUE(ticket);
    std::vector<ReviewErrorCode> answers;
    const auto record = [&](ReviewErrorCode error) { answers.push_back(error); };
    // other has issued no ticket, and the shifted id is not the one review issued either. The
    // first launch on review uses the ticket up, so the second is refused like the one without a
    // ticket.
    other.LaunchReviewFlow(ReviewInfo{ticket->id + 100}, record);
    review.LaunchReviewFlow(ticket, record);
    review.LaunchReviewFlow(ticket, record);
    review.LaunchReviewFlow(std::nullopt, record);
    engine.Tick();
    EXPECT_EQ(answers, (std::vector<ReviewErrorCode>{
                           ReviewErrorCode::InvalidRequest, ReviewErrorCode::NoError,
                           ReviewErrorCode::InvalidRequest, ReviewErrorCode::InvalidRequest}));
    EXPECT_EQ(review.ShownCount(), 1);
}

TEST(LocalReviewService, AServiceGoneBeforeItsAnswerCallsNobody) {
    Engine engine;
    bool called = false;
    {
        // Destroyed at the end of the block, between the request and the tick that would deliver
        // its answer.
        LocalReviewService review(Options("ok", "ok"));
        review.RequestReviewFlow([&](ReviewFlowResult) { called = true; });
    }
    engine.Tick();
    EXPECT_FALSE(called);
}

TEST(ReviewOptions, ComeFromTheReviewSettings) {
    {
        const test::ScopedSettings settings(
            nlohmann::json{{"review", {{"request", "fail"}, {"launch", "fail"}}}});
        const ReviewOptions options = ReviewOptions::FromSettings();
        EXPECT_EQ(options.request, "fail");
        EXPECT_EQ(options.launch, "fail");
    }
    // A null review section leaves both words at their default of "ok".
    const test::ScopedSettings none(nlohmann::json{{"review", nullptr}});
    const ReviewOptions defaults = ReviewOptions::FromSettings();
    EXPECT_EQ(defaults.request, "ok");
    EXPECT_EQ(defaults.launch, "ok");
}

}  // namespace
}  // namespace dv::platform
