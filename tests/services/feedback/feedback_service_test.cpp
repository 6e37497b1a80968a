#include "platform/apple/store_review.h"
#include "platform/cloud/bug_reporter.h"
#include "platform/cloud/json_lines_recorder.h"
#include "platform/cloud/support_chat.h"
#include "core/korvella_logger.h"
#include "support/await_task.h"
#include "support/virtual_time.h"
#include "services/feedback/feedback_service.h"

#include <gtest/gtest.h>

#include <QTemporaryDir>

namespace feedback_service_test {

using namespace korvella;
using korvella::test::awaitTask;
using korvella::test::VirtualTime;

namespace {

constexpr char kBugToken[] = "0123456789abcdef0123456789abcdef";
constexpr char kChatToken[] = "Chat0Token1Of2Letters3And4Digit5";

// The calls one sink recorded, as "call" or "call(initialized)" texts.
std::vector<std::string> calls(const JsonLinesRecorder &recorder, const char *sink) {
    std::vector<std::string> out;
    for (const Json &line : recorder.lines(QString::fromLatin1(sink))) out.push_back(line.at("call").get<std::string>());
    return out;
}

class Feedback : public ::testing::Test {
protected:
    Feedback() { time.install(); }

    FeedbackService &service() {
        if (!service_) {
            service_ = std::make_unique<FeedbackService>(bugReporter, chat, review,
                                                         FeedbackService::Tokens{kBugToken, kChatToken});
        }
        return *service_;
    }
    std::vector<std::string> chatCalls() const { return calls(*recorder, LocalSupportChat::sinkName); }
    std::vector<Json> chatLines(const char *call) const {
        std::vector<Json> out;
        for (const Json &l : recorder->lines(LocalSupportChat::sinkName)) {
            if (l.at("call") == call) out.push_back(l);
        }
        return out;
    }
    void settle() { time.advance(std::chrono::milliseconds(0)); }

    QTemporaryDir dir;
    VirtualTime time;
    std::shared_ptr<JsonLinesRecorder> recorder =
        std::make_shared<JsonLinesRecorder>(dir.filePath(QString::fromLatin1(kIntegrationsRecordFileName)));
    LocalBugReporter bugReporter{recorder};
    LocalSupportChat chat{recorder, time};
    DesktopStoreReview review;
    std::unique_ptr<FeedbackService> service_;
};

TEST_F(Feedback, ConstructorStartsTheBugReporterWithoutTheTokenInTheRecord) {
    service();
    const auto lines = recorder->lines(LocalBugReporter::sinkName);
    ASSERT_EQ(calls(*recorder, LocalBugReporter::sinkName),
              (std::vector<std::string>{"start", "setWelcomeMessageMode", "setPrimaryColor", "setReproStepsEnabled"}));
    EXPECT_EQ(lines[0].at("token_given"), true);
    EXPECT_EQ(lines[0].at("invocation_events"), Json::array());
    EXPECT_EQ(lines[0].at("log_level"), "error");
    EXPECT_EQ(lines[1].at("mode"), "disabled");
    EXPECT_EQ(lines[2].at("color"), "#ff00cfc9");
    EXPECT_EQ(lines[3], (Json{{"sink", "bug_reporter"}, {"call", "setReproStepsEnabled"}, {"bug_reports", true},
                              {"crash_reports", true}, {"session_replay", true}}));
    // The support chat waits for its first action.
    EXPECT_EQ(chat.initializationCount(), 0);
    QFile file(recorder->filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains(kBugToken));
}

TEST_F(Feedback, TwoActionsRightAfterStartShareOneInitialisation) {
    service().askQuestion();
    service().showFeatureRequests();
    // Both return at once; nothing is shown before the chat is initialised.
    EXPECT_EQ(chatCalls(), std::vector<std::string>{"initialize"});
    settle();
    EXPECT_EQ(chat.initializationCount(), 1);
    EXPECT_EQ(chatCalls(),
              (std::vector<std::string>{"initialize", "initialized", "showNewConversation", "showFeatureRequests"}));
    EXPECT_FALSE(service().supportChatShown()) << "the desktop's chat only records: the entries to it stay off";
    for (const char *call : {"showNewConversation", "showFeatureRequests"}) {
        const auto lines = chatLines(call);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].at("initialized"), true);
        EXPECT_EQ(lines[0].at("back_button"), true);
    }
    QFile file(recorder->filePath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_FALSE(file.readAll().contains(kChatToken));
}

TEST_F(Feedback, AFailedInitialisationLetsTheWaitingActionsRunAndTheNextActionRetries) {
    std::vector<QString> logLines;
    KorvellaLogger::setSink([&](const LogEntry &e) { logLines.push_back(e.message); });
    chat.failNextInitializations(1);
    service().askQuestion();
    service().sendBugReport();
    settle();
    EXPECT_EQ(chat.initializationCount(), 1);
    EXPECT_EQ(chatCalls(),
              (std::vector<std::string>{"initialize", "initializeFailed", "showNewConversation", "showMainWindow"}));
    EXPECT_EQ(chatLines("showMainWindow").at(0).at("initialized"), false);
    EXPECT_TRUE(std::any_of(logLines.begin(), logLines.end(), [](const QString &l) {
        return l.contains(QLatin1String("ensureSupportChatInitialized")) && l.contains(QLatin1String("refused"));
    }));

    service().showFeatureRequests();
    settle();
    EXPECT_EQ(chat.initializationCount(), 2);
    EXPECT_TRUE(chat.isInitialized());
    EXPECT_EQ(chatLines("showFeatureRequests").at(0).at("initialized"), true);
    // Once initialised, later actions reuse that initialisation.
    service().askQuestion();
    settle();
    EXPECT_EQ(chat.initializationCount(), 2);
    KorvellaLogger::setSink(nullptr);
}

TEST_F(Feedback, SetLanguageHandsOnlyAChangedLanguageToTheChat) {
    service().setLanguage(QStringLiteral("en"));
    service().setLanguage(QStringLiteral("en"));
    settle();
    ASSERT_EQ(chatLines("setLanguage").size(), 1u);
    EXPECT_EQ(chatLines("setLanguage")[0].at("language"), "en");
    service().setLanguage(QStringLiteral("de"));
    settle();
    ASSERT_EQ(chatLines("setLanguage").size(), 2u);
    EXPECT_EQ(chatLines("setLanguage")[1].at("language"), "de");
    EXPECT_EQ(chat.initializationCount(), 1);
}

TEST_F(Feedback, AnUnchangedLanguageStillStartsTheInitialisation) {
    chat.failNextInitializations(1);
    service().setLanguage(QStringLiteral("en"));  // fails to initialise, language remembered
    settle();
    EXPECT_EQ(chat.initializationCount(), 1);
    service().setLanguage(QStringLiteral("en"));  // same language: initialises only
    settle();
    EXPECT_EQ(chat.initializationCount(), 2);
    EXPECT_TRUE(chat.isInitialized());
    EXPECT_EQ(chatLines("setLanguage").size(), 1u);
}

TEST_F(Feedback, SetUserDataSendsEachEntryInOrderAndStopsAtTheFirstFailure) {
    awaitTask(service().setUserData({}));
    EXPECT_TRUE(bugReporter.attributes().empty());
    const auto before = calls(*recorder, LocalBugReporter::sinkName);
    EXPECT_EQ(std::count(before.begin(), before.end(), "setUserAttribute"), 0);

    std::vector<QString> logLines;
    KorvellaLogger::setSink([&](const LogEntry &e) { logLines.push_back(e.message); });
    // The bug reporter refuses an attribute without a name.
    awaitTask(service().setUserData({{QStringLiteral("goal"), QStringLiteral("strength")},
                                     {QString(), QStringLiteral("x")},
                                     {QStringLiteral("gender"), QStringLiteral("female")}}));
    KorvellaLogger::setSink(nullptr);
    EXPECT_EQ(bugReporter.attributes(), (Json{{"goal", "strength"}}));
    ASSERT_EQ(logLines.size(), 1u);
    EXPECT_TRUE(logLines[0].contains(QLatin1String("bug reporter")));
}

TEST_F(Feedback, IdentifyLeavesOutAbsentPropertiesAndLogOutClearsBoth) {
    service().identify(QStringLiteral("ada@example.com"), std::nullopt, QStringLiteral("uid-1"));
    settle();
    EXPECT_EQ(bugReporter.identifiedEmail(), QStringLiteral("ada@example.com"));
    const auto identify = chatLines("identify");
    ASSERT_EQ(identify.size(), 1u);
    EXPECT_EQ(identify[0].at("user_id"), "uid-1");
    EXPECT_EQ(identify[0].at("properties"), (Json{{"email", "ada@example.com"}}));

    service().logCustomEvent(QStringLiteral("finish_workout"));
    service().logCustomEvent(QStringLiteral("swap_exercise"), Json{{"from", "a"}});
    service().logOut();
    settle();
    EXPECT_EQ(bugReporter.identifiedEmail(), std::nullopt);
    const auto tracks = chatLines("track");
    ASSERT_EQ(tracks.size(), 2u);
    EXPECT_EQ(tracks[0].at("data"), Json::object());
    EXPECT_EQ(tracks[1].at("data"), (Json{{"from", "a"}}));
    EXPECT_EQ(chatLines("clearIdentity").size(), 1u);
}

class ScriptedReview : public StoreReview {
public:
    bool available = true;
    bool fail = false;
    int requests = 0;
    QCoro::Task<bool> isAvailable() override { co_return available; }
    QCoro::Task<void> requestReview() override {
        ++requests;
        if (fail) throw StoreReviewError("prompt refused");
        co_return;
    }
};

TEST_F(Feedback, RequestReviewAsksOnlyWhenThePromptCanBeShownAndPassesItsErrorOn) {
    // The desktop cannot show a prompt: nothing happens, nothing fails.
    EXPECT_NO_THROW(awaitTask(service().requestReview()));

    ScriptedReview scripted;
    FeedbackService withPrompt(bugReporter, chat, scripted, {kBugToken, kChatToken});
    awaitTask(withPrompt.requestReview());
    EXPECT_EQ(scripted.requests, 1);
    scripted.available = false;
    awaitTask(withPrompt.requestReview());
    EXPECT_EQ(scripted.requests, 1);
    scripted.available = true;
    scripted.fail = true;
    EXPECT_THROW(awaitTask(withPrompt.requestReview()), StoreReviewError);
}

TEST_F(Feedback, ActionsPendingWhenTheServiceGoesAwayEndQuietly) {
    service().askQuestion();
    service_.reset();
    settle();
    // The initialisation ran on; the action of the destroyed service did not.
    EXPECT_EQ(chatCalls(), (std::vector<std::string>{"initialize", "initialized"}));
}

TEST(SupportChatCallbacks, ANameIsRegisteredOnce) {
    QTemporaryDir dir;
    LocalSupportChat chat(std::make_shared<JsonLinesRecorder>(dir.filePath(QStringLiteral("chat.jsonl"))));
    std::vector<QString> first, second;
    EXPECT_TRUE(chat.registerCallback(QStringLiteral("registerPushMessageGroup"),
                                      [&](const QString &topic) { first.push_back(topic); }));
    EXPECT_FALSE(chat.registerCallback(QStringLiteral("registerPushMessageGroup"),
                                       [&](const QString &topic) { second.push_back(topic); }));
    EXPECT_TRUE(chat.invokeCallback(QStringLiteral("registerPushMessageGroup"), QStringLiteral("news")));
    EXPECT_FALSE(chat.invokeCallback(QStringLiteral("unregisterPushMessageGroup"), QStringLiteral("news")));
    EXPECT_EQ(first, std::vector<QString>{QStringLiteral("news")});
    EXPECT_TRUE(second.empty());
}

}  // namespace

}  // namespace feedback_service_test
