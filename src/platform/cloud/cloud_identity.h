#pragma once

#include <QString>

#include <optional>

namespace korvella {

// Who is signed in to the cloud services. The backends scope every read and
// write to this user; requests to the app's own backend carry the token.
class CloudIdentity {
public:
    virtual ~CloudIdentity() = default;
    virtual std::optional<QString> currentUserId() const = 0;
    virtual std::optional<QString> idToken() const = 0;
};

// An identity held in memory: set on sign-in, cleared on sign-out.
class SessionIdentity : public CloudIdentity {
public:
    std::optional<QString> currentUserId() const override { return userId_; }
    std::optional<QString> idToken() const override { return token_; }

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
