#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Ref.h"
#include "engine/core/Routine.h"
#include "engine/core/RoutineHandle.h"
#include "platform/review/ReviewInfo.h"

namespace dv {
template <class T>
class FieldTable;
class Image;
}  // namespace dv

namespace QX {

// The star-rating prompt of the win panel. One tap is the whole answer: four or five stars hand
// the player to the in-app review (the store page when that fails), and any rating marks the
// game as rated so the prompt never comes back; "not now" only closes it.
class RateUsPopUp : public dv::Behaviour {
public:
    dv::Ref<dv::GameObject> RateUsPanel;    // not used by code
    std::vector<dv::Ref<dv::Image>> stars;  // the first star first
    std::string StarGoldenSprite;
    std::string StarbasicSprite;
    dv::Ref<dv::GameObject> SubmitBtn;  // not used by code
    std::int32_t rating = 0;            // index of the last tapped star, 0-based

    static void Describe(dv::FieldTable<RateUsPopUp>& f);

    // Asks the review service for a ticket ahead of the launch.
    void RateAndReview();
    // The star INDEX (0 the first): fills the stars up to it and submits.
    void OnClickStar(int index);
    // Four stars or more start the review; either way the prompt closes and the game is rated.
    void Submit();
    // Closes the prompt without marking the game as rated.
    void OnClickNotNow();
    // Opens the store's page of this game.
    static void DirectlyOpen();

    // A ticket is waiting for the next launch.
    bool HasTicket() const { return playReviewInfo && playReviewInfo->has_value(); }

    const dv::MethodTable& Methods() const override;

protected:
    void Start() override;

private:
    using Ticket = std::shared_ptr<std::optional<dv::platform::ReviewInfo>>;

    // Requests a review flow and keeps its ticket in TICKET; on an error TICKET stays as it
    // was. FORCE is not used.
    static dv::Routine InitReview(Ticket ticket, bool force);
    // Launches the review with TICKET (first requesting one, after stopping the request
    // PENDING, when there is none), then the store page if the launch failed. It runs on no
    // object: the prompt is switched off while it runs, and the level may end.
    static dv::Routine LaunchReview(Ticket ticket, dv::RoutineHandle pending);

    // Shared with a running launch, which outlives the prompt.
    Ticket playReviewInfo = std::make_shared<std::optional<dv::platform::ReviewInfo>>();
    dv::RoutineHandle reviewRequest;
};

}  // namespace QX
