#pragma once

// The state of the sign-in and sign-up sheet: its mode, the two inputs, the
// progress of a submission, whether both inputs are valid, and the message of
// the last failure, which lives only as long as the status is a failure.

#include "services/authentication/model/e_authentication_view.h"
#include "services/authentication/model/form_input.h"

#include <QString>

#include <optional>

namespace korvella {

enum class SubmissionStatus { initial, inProgress, success, failure };

// The fields a copy changes; absent ones are kept.
struct AuthenticationStateChanges {
    std::optional<authentication::Email> email = std::nullopt;
    std::optional<authentication::Password> password = std::nullopt;
    std::optional<bool> isValid = std::nullopt;
    std::optional<QString> errorMessage = std::nullopt;
};

struct AuthenticationState {
    EAuthenticationView view = EAuthenticationView::login;
    authentication::Email email;
    authentication::Password password;
    SubmissionStatus status = SubmissionStatus::initial;
    bool isValid = false;
    std::optional<QString> errorMessage;

    using Changes = AuthenticationStateChanges;

    // A copy with the new status and the given fields; the mode is kept. Out
    // of a failure the message is dropped; into one it is the given message,
    // else the one before.
    AuthenticationState copyWith(SubmissionStatus newStatus, const Changes &changes = {}) const {
        AuthenticationState next = *this;
        next.status = newStatus;
        if (changes.email) next.email = *changes.email;
        if (changes.password) next.password = *changes.password;
        if (changes.isValid) next.isValid = *changes.isValid;
        if (newStatus != SubmissionStatus::failure) {
            next.errorMessage.reset();
        } else if (changes.errorMessage) {
            next.errorMessage = changes.errorMessage;
        }
        return next;
    }

    friend bool operator==(const AuthenticationState &, const AuthenticationState &) = default;
};

}  // namespace korvella
