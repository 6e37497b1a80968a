#include "platform/apple/store_review.h"

namespace korvella {

QCoro::Task<bool> DesktopStoreReview::isAvailable() { co_return false; }

QCoro::Task<void> DesktopStoreReview::requestReview() {
    throw StoreReviewError("no in-app review prompt on this platform");
    co_return;
}

}  // namespace korvella
