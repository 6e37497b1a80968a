#include "core/completer.h"
#include "platform/apple/tracking_permission.h"
#include "support/await_task.h"

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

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

    // A well-formed file of another shape is just as unanswered, never an error.
    for (const char *damaged : {R"({"status": [1]})", R"({"status": 1})", R"({"status": null})", R"([1, 2])"}) {
        SCOPED_TRACE(damaged);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(damaged);
        file.close();
        EXPECT_EQ(permission.status(), TrackingStatus::notDetermined);
    }
}

TEST_F(Tracking, ARequestOutlivesThePermissionThatMadeIt) {
    // The registry's permission goes (the app ends) while the question is
    // open; the answer that comes later still reaches the request and the file.
    Completer<bool> user;
    auto permission = std::make_unique<StoredTrackingPermission>(path(), [&]() -> QCoro::Task<bool> {
        co_return co_await user.future();
    });
    std::optional<TrackingStatus> answer;
    runDetached([&, request = permission->request()]() mutable -> QCoro::Task<void> { answer = co_await std::move(request); });
    permission.reset();
    user.complete(false);
    EXPECT_EQ(answer, TrackingStatus::denied);
    EXPECT_EQ(StoredTrackingPermission(path(), {}).status(), TrackingStatus::denied);
}

}  // namespace

}  // namespace tracking_permission_test
