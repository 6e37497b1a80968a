#pragma once

#include <QString>

#include <optional>

namespace korvella {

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
};

// The account a store acts for: the one named by the identity's current
// token, after verification. None when nobody is signed in.
inline std::optional<QString> verifiedCurrentUser(const CloudIdentity &identity) {
    const std::optional<QString> token = identity.idToken();
    if (!token || token->isEmpty()) return std::nullopt;
    return identity.verifiedUserId(*token);
}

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
