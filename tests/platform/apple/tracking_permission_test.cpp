#include "core/completer.h"
#include "platform/apple/tracking_permission.h"
#include "support/await_task.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <QWindow>

namespace tracking_permission_test {

using namespace korvella;
using korvella::test::awaitTask;

namespace {

class Tracking : public ::testing::Test {
protected:
    QString path() const { return dir.filePath(QStringLiteral("private/tracking_permission.json")); }
    QTemporaryDir dir;
};

TEST_F(Tracking, TheAnswerIsAskedOnceAndKeptAcrossRestarts) {
    for (bool allow : {true, false}) {
        SCOPED_TRACE(allow ? "allowed" : "denied");
        QFile::remove(path());
        int questions = 0;
        {
            StoredTrackingPermission permission(path(), [&]() -> QCoro::Task<bool> {
                ++questions;
                co_return allow;
            });
            EXPECT_EQ(permission.status(), TrackingStatus::notDetermined);
            const TrackingStatus expected = allow ? TrackingStatus::authorized : TrackingStatus::denied;
            EXPECT_EQ(awaitTask(permission.request()), expected);
            EXPECT_EQ(awaitTask(permission.request()), expected);
            EXPECT_EQ(permission.status(), expected);
        }
        StoredTrackingPermission restarted(path(), [&]() -> QCoro::Task<bool> {
            ++questions;
            co_return !allow;
        });
        EXPECT_EQ(restarted.status(), allow ? TrackingStatus::authorized : TrackingStatus::denied);
        EXPECT_EQ(questions, 1);
        EXPECT_EQ(QFile(path()).permissions() & (QFileDevice::ReadOther | QFileDevice::ReadGroup), QFileDevice::Permissions());
    }
}

TEST_F(Tracking, RequestsWhileTheQuestionIsOpenShareItsAnswer) {
    Completer<bool> user;
    int questions = 0;
    StoredTrackingPermission permission(path(), [&]() -> QCoro::Task<bool> {
        ++questions;
        co_return co_await user.future();
    });
    std::vector<TrackingStatus> answers;
    for (int i = 0; i < 2; ++i) {
        runDetached([&]() -> QCoro::Task<void> { answers.push_back(co_await permission.request()); });
    }
    EXPECT_EQ(questions, 1);
    EXPECT_TRUE(answers.empty());
    user.complete(true);
    EXPECT_EQ(answers, (std::vector<TrackingStatus>{TrackingStatus::authorized, TrackingStatus::authorized}));
}

TEST_F(Tracking, AFailedQuestionOrAnUnreadableFileLeavesTheQuestionOpen) {
    bool fail = true;
    int questions = 0;
    StoredTrackingPermission permission(path(), [&]() -> QCoro::Task<bool> {
        ++questions;
        if (fail) throw std::runtime_error("no window");
        co_return true;
    });
    EXPECT_THROW(awaitTask(permission.request()), std::runtime_error);
    EXPECT_EQ(permission.status(), TrackingStatus::notDetermined);
    fail = false;
    EXPECT_EQ(awaitTask(permission.request()), TrackingStatus::authorized);
    EXPECT_EQ(questions, 2);

    QFile file(path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write("{\"status\": ");
    file.close();
    EXPECT_EQ(permission.status(), TrackingStatus::notDetermined);
    EXPECT_EQ(awaitTask(permission.request()), TrackingStatus::authorized);
    EXPECT_EQ(questions, 3);
}

struct DialogCase {
    const char *name;
    const char *button;  // none: the window is closed
    bool expected;
};
void PrintTo(const DialogCase &c, std::ostream *os) { *os << c.name; }

class TrackingDialog : public ::testing::TestWithParam<DialogCase> {};

TEST_P(TrackingDialog, AnswersWhatTheUserChose) {
    const DialogCase c = GetParam();
    bool shown = false;
    const bool allowed = awaitTask(askTrackingPermissionWithDialog([&](QObject *window) {
        shown = true;
        EXPECT_FALSE(window->findChild<QObject *>(QStringLiteral("trackingQuestionText"))
                         ->property("text")
                         .toString()
                         .isEmpty());
        if (c.button) {
            QObject *button = window->findChild<QObject *>(QString::fromLatin1(c.button));
            ASSERT_NE(button, nullptr);
            QMetaObject::invokeMethod(button, "clicked");
        } else {
            qobject_cast<QWindow *>(window)->close();
        }
    }));
    EXPECT_TRUE(shown);
    EXPECT_EQ(allowed, c.expected);
}

const DialogCase kDialogCases[] = {
    {"Allow", "allowTrackingButton", true},
    {"Deny", "denyTrackingButton", false},
    {"Closed", nullptr, false},
};
INSTANTIATE_TEST_SUITE_P(Choices, TrackingDialog, ::testing::ValuesIn(kDialogCases),
                         [](const auto &info) { return std::string(info.param.name); });

}  // namespace

}  // namespace tracking_permission_test
