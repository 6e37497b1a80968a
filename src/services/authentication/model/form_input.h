#pragma once

// The sign-in form's inputs: a value as typed and whether it is still the
// untouched one the form starts with. Each input validates the value with
// its leading and trailing white space removed; its displayed error is none
// while it is untouched.

#include <QString>

#include <optional>

namespace korvella::authentication {

class FormInput {
public:
    const QString &value() const { return value_; }
    bool isPristine() const { return pristine_; }
    friend bool operator==(const FormInput &, const FormInput &) = default;

protected:
    FormInput() = default;  // untouched: empty
    explicit FormInput(QString value) : value_(std::move(value)), pristine_(false) {}

private:
    QString value_;
    bool pristine_ = true;
};

enum class EmailValidationError { empty, invalid };
enum class PasswordValidationError { empty, invalid };

// The texts shown for the errors, from the current catalogue.
QString text(EmailValidationError error);
QString text(PasswordValidationError error);

class Email : public FormInput {
public:
    Email() = default;                                             // untouched
    explicit Email(QString value) : FormInput(std::move(value)) {}  // edited

    std::optional<EmailValidationError> validator() const { return validate(value()); }
    std::optional<EmailValidationError> displayError() const {
        return isPristine() ? std::nullopt : validator();
    }
    bool isValid() const { return !validator(); }

    // The rule on its own: empty after trimming, or not an address of basic
    // Latin letters, digits and the usual symbols (letter case ignored).
    static std::optional<EmailValidationError> validate(const QString &value);
};

class Password : public FormInput {
public:
    // Fewer UTF-16 code units than this (after trimming) is too short, the
    // same measure the backend's weak-password rule uses.
    static constexpr int minimumLength = 6;

    Password() = default;
    explicit Password(QString value) : FormInput(std::move(value)) {}

    std::optional<PasswordValidationError> validator() const { return validate(value()); }
    std::optional<PasswordValidationError> displayError() const {
        return isPristine() ? std::nullopt : validator();
    }
    bool isValid() const { return !validator(); }

    static std::optional<PasswordValidationError> validate(const QString &value);
};

}  // namespace korvella::authentication
