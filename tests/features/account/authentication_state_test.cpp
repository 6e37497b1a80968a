// The sheet's state: a copy keeps the mode, and the error message survives
// only in a failure state.

#include "features/account/cubit/authentication_state.h"

#include <gtest/gtest.h>

namespace authentication_state_test {

using namespace korvella;
using authentication::Email;
using authentication::Password;

struct CopyCase {
    const char *name;
    std::optional<QString> before;  // message of a failure state before the copy
    SubmissionStatus status;
    std::optional<QString> given;
    std::optional<QString> after;
};
void PrintTo(const CopyCase &c, std::ostream *os) { *os << c.name; }

const CopyCase kCopies[] = {
    {"FailureTakesTheGivenMessage", std::nullopt, SubmissionStatus::failure, QStringLiteral("Wrong"),
     QStringLiteral("Wrong")},
    {"FailureKeepsThePreviousMessage", QStringLiteral("Old"), SubmissionStatus::failure, std::nullopt,
     QStringLiteral("Old")},
    {"InitialDropsIt", QStringLiteral("Old"), SubmissionStatus::initial, std::nullopt, std::nullopt},
    {"InitialDropsEvenAGivenOne", QStringLiteral("Old"), SubmissionStatus::initial, QStringLiteral("New"),
     std::nullopt},
    {"InProgressDropsIt", QStringLiteral("Old"), SubmissionStatus::inProgress, std::nullopt, std::nullopt},
    {"SuccessDropsIt", QStringLiteral("Old"), SubmissionStatus::success, std::nullopt, std::nullopt},
};

class AuthenticationStateCopy : public ::testing::TestWithParam<CopyCase> {};

TEST_P(AuthenticationStateCopy, KeepsTheMessageOnlyInAFailure) {
    const CopyCase &c = GetParam();
    AuthenticationState state;
    state.view = EAuthenticationView::signup;
    if (c.before) state = state.copyWith(SubmissionStatus::failure, {.errorMessage = c.before});
    const AuthenticationState next = state.copyWith(c.status, {.errorMessage = c.given});
    EXPECT_EQ(next.errorMessage, c.after);
    EXPECT_EQ(next.status, c.status);
    EXPECT_EQ(next.view, EAuthenticationView::signup);
}
INSTANTIATE_TEST_SUITE_P(Table, AuthenticationStateCopy, ::testing::ValuesIn(kCopies),
                         [](const auto &info) { return std::string(info.param.name); });

TEST(AuthenticationState, StartsPristineAndCopiesOnlyTheGivenFields) {
    const AuthenticationState initial;
    EXPECT_EQ(initial.view, EAuthenticationView::login);
    EXPECT_TRUE(initial.email.isPristine());
    EXPECT_TRUE(initial.password.isPristine());
    EXPECT_EQ(initial.status, SubmissionStatus::initial);
    EXPECT_FALSE(initial.isValid);
    EXPECT_FALSE(initial.errorMessage);

    const AuthenticationState edited =
        initial.copyWith(SubmissionStatus::initial, {.email = Email(QStringLiteral("a@b.co")), .isValid = false});
    EXPECT_EQ(edited.email.value(), QStringLiteral("a@b.co"));
    EXPECT_TRUE(edited.password.isPristine());
    EXPECT_NE(edited, initial);
    EXPECT_EQ(initial.copyWith(SubmissionStatus::initial), initial);
}

}  // namespace authentication_state_test
