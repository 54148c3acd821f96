/*
 * Gives each review error code its enumerator's name as text.
 */
#include "platform/review/ReviewErrorCode.h"

namespace dv::platform {

std::string_view ReviewErrorName(ReviewErrorCode code) {
    switch (code) {
        case ReviewErrorCode::NoError:
            return "NoError";
        case ReviewErrorCode::ServiceUnavailable:
            return "ServiceUnavailable";
        case ReviewErrorCode::InvalidRequest:
            return "InvalidRequest";
        case ReviewErrorCode::InternalError:
            return "InternalError";
    }
    // Reached only by a value outside the enumerators; without a default case, compilers can warn
    // about an unnamed new code.
    return "Unknown";
}

}  // namespace dv::platform
