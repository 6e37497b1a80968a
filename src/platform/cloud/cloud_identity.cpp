#include "platform/cloud/cloud_identity.h"

#include "core/clock.h"

namespace korvella {

VerifiedOwner::VerifiedOwner(const CloudIdentity &identity, Clock *clock) : identity_(identity), clock_(clock) {}

std::optional<QString> VerifiedOwner::current() const {
    const std::optional<QString> token = identity_.idToken();
    if (!token || token->isEmpty()) {
        kept_.reset();
        return std::nullopt;
    }
    const qint64 now = (clock_ ? *clock_ : appClock()).nowMs();
    if (kept_ && kept_->token == *token && now < kept_->validUntilMs && identity_.currentUserId() == kept_->userId) {
        return kept_->userId;
    }
    kept_.reset();
    std::optional<VerifiedToken> verified = identity_.verifiedToken(*token);
    if (!verified || verified->userId.isEmpty()) return std::nullopt;
    kept_ = Kept{*token, verified->userId, verified->validUntilMs};
    return verified->userId;
}

}  // namespace korvella

namespace korvella {

QCoro::Task<std::optional<QString>> CloudIdentity::freshIdToken(bool) const { co_return idToken(); }

}  // namespace korvella
