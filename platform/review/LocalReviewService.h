#pragma once

#include <cstdint>
#include <memory>
#include <set>
#include <string_view>

#include "platform/review/ReviewOptions.h"
#include "platform/review/ReviewService.h"

namespace dv::platform {

// In-app review on a machine without a store: requests and launches answer in the next frame
// as the options say. A request that succeeds issues a new ticket; a launch succeeds only with
// a ticket issued here and not yet used, and then logs that the review sheet would show.
class LocalReviewService : public ReviewService {
public:
    explicit LocalReviewService(ReviewOptions options = ReviewOptions::FromSettings());
    ~LocalReviewService() override;
    LocalReviewService(const LocalReviewService&) = delete;
    LocalReviewService& operator=(const LocalReviewService&) = delete;

    void RequestReviewFlow(std::function<void(ReviewFlowResult)> done) override;
    void LaunchReviewFlow(std::optional<ReviewInfo> info,
                          std::function<void(ReviewErrorCode)> done) override;

    // Calls received so far, and the launches that showed the sheet.
    int RequestCount() const { return requests; }
    int LaunchCount() const { return launches; }
    int ShownCount() const { return shown; }

private:
    // Whether the option word WORD (of the setting NAME) means success.
    static bool Succeeds(std::string_view word, std::string_view name);
    ReviewErrorCode Launch(const std::optional<ReviewInfo>& info);

    ReviewOptions options;
    std::uint64_t nextTicket = 1;
    std::set<std::uint64_t> unusedTickets;
    int requests = 0;
    int launches = 0;
    int shown = 0;
    std::shared_ptr<const bool> alive = std::make_shared<const bool>(true);
};

}  // namespace dv::platform
