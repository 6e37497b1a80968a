#pragma once

#include <qcoro/qcorotask.h>

#include <QString>

#include <limits>
#include <optional>

namespace korvella {

class Clock;

// An ID token's account as verified, and until when that answer holds
// (milliseconds since the epoch: the token's expiry).
struct VerifiedToken {
    QString userId;
    qint64 validUntilMs = 0;
};

// Who is signed in to the cloud services. The backends scope every read and
// write to the user that a valid ID token names; requests to the app's own
// backend carry the token.
class CloudIdentity {
public:
    virtual ~CloudIdentity() = default;
    virtual std::optional<QString> currentUserId() const = 0;
    virtual std::optional<QString> idToken() const = 0;
    // The account that `token` was issued for, when the token is genuine,
    // unexpired and names the account signed in now; none otherwise.
    virtual std::optional<QString> verifiedUserId(const QString &token) const = 0;
    // verifiedUserId with how long its answer holds. An identity that cannot
    // tell gives an answer that holds for no time at all, so that its users
    // verify again on every request.
    virtual std::optional<VerifiedToken> verifiedToken(const QString &token) const {
        std::optional<QString> uid = verifiedUserId(token);
        if (!uid) return std::nullopt;
        return VerifiedToken{std::move(*uid), std::numeric_limits<qint64>::min()};
    }
    // The ID token to send with a request, renewed first where it is about
    // to expire (or always, with `forceRefresh`) by an identity that can;
    // none while nobody is signed in. Others answer idToken().
    virtual QCoro::Task<std::optional<QString>> freshIdToken(bool forceRefresh = false) const;
};

// The account a store acts for: the one named by the identity's current
// token, after verification. None when nobody is signed in.
inline std::optional<QString> verifiedCurrentUser(const CloudIdentity &identity) {
    const std::optional<QString> token = identity.idToken();
    if (!token || token->isEmpty()) return std::nullopt;
    return identity.verifiedUserId(*token);
}

// The account a store acts for, verified once for a sign-in: the answer is
// kept while the identity hands out the same token for the same user and
// the token's verification holds, and the token is verified again when the
// token or the user changes or the token's expiry passes. None while nobody
// is signed in or the token does not verify.
class VerifiedOwner {
public:
    // `clock` is appClock() when null.
    explicit VerifiedOwner(const CloudIdentity &identity, Clock *clock = nullptr);
    std::optional<QString> current() const;

private:
    struct Kept {
        QString token;
        QString userId;
        qint64 validUntilMs;
    };
    const CloudIdentity &identity_;
    Clock *clock_;
    mutable std::optional<Kept> kept_;
};

// An identity held in memory: set on sign-in, cleared on sign-out. Its
// tokens are opaque texts compared as they are.
class SessionIdentity : public CloudIdentity {
public:
    std::optional<QString> currentUserId() const override { return userId_; }
    std::optional<QString> idToken() const override { return token_; }
    std::optional<QString> verifiedUserId(const QString &token) const override {
        if (!token_ || token != *token_) return std::nullopt;
        return userId_;
    }
    // Its tokens do not expire: an answer holds until the token changes.
    std::optional<VerifiedToken> verifiedToken(const QString &token) const override {
        std::optional<QString> uid = verifiedUserId(token);
        if (!uid) return std::nullopt;
        return VerifiedToken{std::move(*uid), std::numeric_limits<qint64>::max()};
    }

    void signIn(const QString &userId, const QString &token) {
        userId_ = userId;
        token_ = token;
    }
    void signOut() {
        userId_.reset();
        token_.reset();
    }

private:
    std::optional<QString> userId_;
    std::optional<QString> token_;
};

}  // namespace korvella
