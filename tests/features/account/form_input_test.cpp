// The sign-in form's e-mail and password inputs: their validators, their
// error texts and the untouched input that shows no error.

#include "services/authentication/model/form_input.h"

#include <gtest/gtest.h>

namespace form_input_test {

using namespace korvella::authentication;

struct EmailCase {
    const char *name;
    const char16_t *value;
    std::optional<EmailValidationError> error;
};
void PrintTo(const EmailCase &c, std::ostream *os) { *os << c.name; }

const EmailCase kEmails[] = {
    {"Empty", u"", EmailValidationError::empty},
    {"Blank", u"  \t", EmailValidationError::empty},
    {"Plain", u"a@b.co", std::nullopt},
    {"Capitals", u"A@B.CO", std::nullopt},
    {"TrailingBlank", u"a@b.com ", std::nullopt},
    {"Symbols", u"o'neil+x_y@mail.sub-domain.example", std::nullopt},
    {"NoDotAfterAt", u"a@b", EmailValidationError::invalid},
    {"TwoDotsInARow", u"a..b@c.com", EmailValidationError::invalid},
    {"LabelEndsWithHyphen", u"a@b-.com", EmailValidationError::invalid},
    {"NoLocalPart", u"@b.com", EmailValidationError::invalid},
    {"Umlaut", u"\u00e4@b.com", EmailValidationError::invalid},
    {"KelvinSign", u"\u212a@b.com", EmailValidationError::invalid},
    {"LongS", u"\u017f@b.com", EmailValidationError::invalid},
    {"KelvinSignInDomain", u"a@\u212aey.com", EmailValidationError::invalid},
};

class EmailValidator : public ::testing::TestWithParam<EmailCase> {};

TEST_P(EmailValidator, GivesTheError) {
    const EmailCase &c = GetParam();
    const Email email{QString::fromUtf16(c.value)};
    EXPECT_EQ(email.validator(), c.error);
    EXPECT_EQ(email.displayError(), c.error);  // edited: shown
    EXPECT_EQ(email.isValid(), !c.error);
}
INSTANTIATE_TEST_SUITE_P(Table, EmailValidator, ::testing::ValuesIn(kEmails),
                         [](const auto &info) { return std::string(info.param.name); });

struct PasswordCase {
    const char *name;
    const char16_t *value;
    std::optional<PasswordValidationError> error;
};
void PrintTo(const PasswordCase &c, std::ostream *os) { *os << c.name; }

const PasswordCase kPasswords[] = {
    {"Empty", u"", PasswordValidationError::empty},
    {"Blank", u"      ", PasswordValidationError::empty},
    {"FiveThenBlanks", u"abcde   ", PasswordValidationError::invalid},
    {"SixBetweenBlanks", u"  abcdef  ", std::nullopt},
    {"BlankInside", u"ab  cd", std::nullopt},
    // Three characters outside the basic plane are six UTF-16 code units.
    {"ThreeEmoji", u"\U0001F600\U0001F600\U0001F600", std::nullopt},
    {"TwoEmoji", u"\U0001F600\U0001F600", PasswordValidationError::invalid},
};

class PasswordValidator : public ::testing::TestWithParam<PasswordCase> {};

TEST_P(PasswordValidator, GivesTheError) {
    const PasswordCase &c = GetParam();
    const Password password{QString::fromUtf16(c.value)};
    EXPECT_EQ(password.validator(), c.error);
    EXPECT_EQ(password.isValid(), !c.error);
}
INSTANTIATE_TEST_SUITE_P(Table, PasswordValidator, ::testing::ValuesIn(kPasswords),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(FormInput, AnUntouchedInputIsInvalidButShowsNoErrorAndAnEditIsNoLongerPristine) {
    const Email email;
    const Password password;
    EXPECT_TRUE(email.isPristine());
    EXPECT_EQ(email.validator(), EmailValidationError::empty);
    EXPECT_FALSE(email.displayError());
    EXPECT_FALSE(password.displayError());
    EXPECT_FALSE(password.isValid());
    EXPECT_FALSE(Email(QString()).isPristine());
    EXPECT_EQ(Email(QString()).displayError(), EmailValidationError::empty);
    EXPECT_NE(Email(), Email(QString()));
    EXPECT_EQ(Email(QStringLiteral("x")), Email(QStringLiteral("x")));
}

TEST(FormInput, ErrorTextsComeFromTheCatalogue) {
    EXPECT_EQ(text(EmailValidationError::empty), QStringLiteral("Please enter your email"));
    EXPECT_EQ(text(EmailValidationError::invalid), QStringLiteral("Please enter a valid email"));
    EXPECT_EQ(text(PasswordValidationError::empty), QStringLiteral("Please enter your password"));
    EXPECT_EQ(text(PasswordValidationError::invalid), QStringLiteral("Password must be at least 6 characters long"));
}

TEST(FormInput, VeryLongInputsAreJudgedAtOnce) {
    // 10,000 characters: valid, and invalid at the very end (the pattern
    // must not backtrack for long).
    const QString local(9990, QLatin1Char('a'));
    EXPECT_TRUE(Email(local + QStringLiteral("@b.com")).isValid());
    EXPECT_FALSE(Email(QStringLiteral("a@") + local + QStringLiteral("-")).isValid());
    EXPECT_FALSE(Email(QStringLiteral("a@") + QString(9990, QLatin1Char('-')) + QStringLiteral("a")).isValid());
    EXPECT_TRUE(Password(QString(10000, QLatin1Char('p'))).isValid());
}

}  // namespace form_input_test
