#pragma once

#include <functional>
#include <optional>

#include "platform/client_error.h"

namespace platform {

/// The store's permission to show its review sheet once.
struct ReviewInfo {
    int ticket = 0;
};

/// The store's in-app review flow.
class IReview {
public:
    virtual ~IReview() = default;

    /// Answers on a later frame; with nothing when the store refuses.
    virtual void RequestReviewFlow(std::function<void(std::optional<ReviewInfo>)> done) = 0;
    virtual void LaunchReviewFlow(const ReviewInfo& info, Completion done) = 0;
};

}  // namespace platform
