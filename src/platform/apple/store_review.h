#pragma once

// The system's in-app store review prompt.

#include <qcoro/qcorotask.h>

#include <stdexcept>

namespace korvella {

class StoreReviewError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

class StoreReview {
public:
    virtual ~StoreReview() = default;
    // Whether the platform can show a review prompt now.
    virtual QCoro::Task<bool> isAvailable() = 0;
    // Shows the prompt; throws StoreReviewError when it cannot.
    virtual QCoro::Task<void> requestReview() = 0;
};

// The desktop has no store review prompt: never available, and a request is
// refused.
class DesktopStoreReview : public StoreReview {
public:
    QCoro::Task<bool> isAvailable() override;
    QCoro::Task<void> requestReview() override;
};

}  // namespace korvella
