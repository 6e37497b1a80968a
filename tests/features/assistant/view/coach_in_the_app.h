// The real app in a test: the coach page in the frame's coach layer on a
// seeded data folder, and the same app talking to a scripted model server.

#pragma once

#include "shell/root/app_root.h"
#include "shell/router/stack_router.h"
#include "shell/startup/startup_fixture.h"
#include "features/assistant/cubit/assistant_cubit.h"
#include "features/assistant/domain/persistence/conversation_persistence.h"
#include "core/json_parse.h"
#include "support/screenshot_dir.h"
#include "support/scripted_model_server.h"
#include "support/seed_local_user.h"
#include "support/view_harness.h"

#include <QDir>
#include <QFile>
#include <QQmlContext>
#include <QQmlProperty>

#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <stdexcept>
#include <vector>

namespace korvella::test {

// What the seeded folder holds besides the user: the plan's weekdays and the
// past sessions of its current workout (one a day, back from yesterday).
struct SeededFolder {
    std::vector<WeekDay> weekdays = {WeekDay::monday, WeekDay::thursday};
    int pastSessions = 0;
};

// The real app on a data folder with a user and a plan, as the seed program
// leaves it: the coach page in the frame's coach layer.
class CoachPageInTheApp : public StartupTest {
protected:
    QQuickItem *item(const char *name) const {
        return ViewHarness::findIn(startup->window()->contentItem(), QString::fromLatin1(name));
    }
    bool shown(const char *name) const {
        QQuickItem *i = item(name);
        return i && i->isVisible() && i->opacity() > 0.99;
    }
    bool waitFor(const std::function<bool()> &condition, int ms = 10000) {
        QDeadlineTimer deadline(ms);
        while (!condition() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
        return condition();
    }
    void press(const char *name) {
        QQuickItem *i = item(name);
        ASSERT_TRUE(i) << name;
        const QPointF at = i->mapToScene(QPointF(i->width() / 2, i->height() / 2));
        QTest::mouseClick(startup->window(), Qt::LeftButton, Qt::NoModifier, at.toPoint());
    }
    AssistantCubit &coach() const { return *startup->root()->assistantCubit(); }
    void startSeeded(SeedAccount account = SeedAccount::signedUp, const SeededFolder &folder = {}) {
        start();
        waitForPostFrame();
        ASSERT_NE(seedLocalUserWithGeneratedPlan(di::ServiceLocator::instance(), account, folder.weekdays), nullptr);
        if (folder.pastSessions > 0) {
            ASSERT_NE(seedPastSessions(di::ServiceLocator::instance(), folder.pastSessions, account), nullptr);
        }
        shutDown();
        start();
        waitForPostFrame();
        ASSERT_TRUE(startup->window());
    }
    // Serves `steps` from a new server and points the configuration at it;
    // the app reads it at its next start.
    void serve(Json steps) {
        server = std::make_unique<ScriptedModelServer>(std::move(steps));
        ASSERT_TRUE(server->listen());
        const QString config = dir.filePath(QStringLiteral("ai.json"));
        QFile f(config);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write(QStringLiteral(R"({"ai": {"endpoint": "%1", "api_key": "test-key", "model": "scripted"}})")
                    .arg(server->url().toString())
                    .toUtf8());
        f.close();
        options.configFile = config;
    }
    void TearDown() override {
        StartupTest::TearDown();
        server.reset();
    }

    std::unique_ptr<ScriptedModelServer> server;  // none until serve()
};

// The same app with a model configured: the scripted server streams one
// answer in two parts, the first after a pause that shows the waiting bubble.
class CoachPageChatInTheApp : public CoachPageInTheApp {
protected:
    virtual const char *scriptText() const {
        return R"([{
            "match": {"method": "POST", "path": ":streamGenerateContent?alt=sse"},
            "reply": {"events": [
                {"json": {"candidates": [{"content": {"role": "model", "parts": [{"text": "Hi! Ask me anything."}]},
                                          "finishReason": "STOP"}]}}],
                "end": "close"}
        }, {
            "match": {"method": "POST", "path": ":streamGenerateContent?alt=sse"},
            "expect": {"lastContent": {"role": "user", "parts": ["text"]}},
            "reply": {"events": [
                {"json": {"candidates": [{"content": {"role": "model", "parts": [{"text": "Keep your back"}]}}]}, "delayMs": 1500},
                {"json": {"candidates": [{"content": {"role": "model", "parts": [{"text": " straight and brace."}]},
                                          "finishReason": "STOP"}]}, "delayMs": 20}],
                "end": "close"}}])";
    }
    // The server's script: the file scriptFile() names (a sample script of
    // tests/platform/ai/scripts/, say) when it names one, else scriptText().
    virtual QString scriptFile() const { return {}; }
    virtual Json script() const {
        if (!scriptFile().isEmpty()) return ScriptedModelServer::readScript(scriptFile());
        const auto text = parseJson(scriptText());
        if (!text) throw std::runtime_error("the script text is not JSON");
        return *text;
    }
    void SetUp() override {
        CoachPageInTheApp::SetUp();
        Json steps;
        try {
            steps = script();
        } catch (const std::exception &e) {
            FAIL() << e.what();
        }
        serve(std::move(steps));
    }
    QString replyShown() const {
        QQuickItem *reply = item("textAnswerReply");
        return reply && reply->isVisible() ? reply->property("markdown").toString() : QString();
    }
    // The newest of the items named so (the rows are laid out from the top).
    QQuickItem *last(const char *name) const {
        QQuickItem *newest = nullptr;
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *at) {
            if (at->objectName() == QLatin1String(name) && at->isVisible() &&
                (!newest || at->mapToScene(QPointF()).y() > newest->mapToScene(QPointF()).y()))
                newest = at;
            for (QQuickItem *child : at->childItems()) walk(child);
        };
        walk(startup->window()->contentItem());
        return newest;
    }
    QString lastReply() const {
        QQuickItem *reply = last("textAnswerReply");
        return reply ? reply->property("markdown").toString() : QString();
    }
    void screenshot(const QString &name) {
        const QString file = QDir(screenshotDir()).filePath(name + QStringLiteral(".png"));
        EXPECT_TRUE(startup->window()->grabWindow().save(file)) << file.toStdString();
    }
};

}  // namespace korvella::test
