#pragma once

#include <QString>

#include <exception>
#include <optional>
#include <string>

namespace korvella {

// An authentication failure with a message ready to show to the user, in the
// language in force when it was built.
class KorvellaAuthException : public std::exception {
public:
    // Without a message: the catalogue's "error" text.
    explicit KorvellaAuthException(std::optional<QString> message = std::nullopt);

    // The exception for an error code of the authentication backend: the
    // code table's rows are compared in order, exactly; a code no row names
    // gives the generic authentication error.
    static KorvellaAuthException fromFirebaseAuthCode(const QString &code);

    const QString &message() const { return message_; }
    const char *what() const noexcept override { return what_.c_str(); }

private:
    QString message_;
    std::string what_;
};

}  // namespace korvella
