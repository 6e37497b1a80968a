#pragma once

// The coach's data tools through the handler, over the prompt's fakes, on
// virtual time in Berlin (summer time starts 2024-03-31 at 02:00).

#include "features/assistant/domain/gemini/coach_prompt_fakes.h"
#include "features/assistant/domain/gemini/gemini_tool_handler.h"
#include "support/await_task.h"
#include "support/virtual_time.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <ctime>

namespace korvella::test {

class CoachToolsTest : public ::testing::Test {
protected:
    void SetUp() override {
        setenv("TZ", "Europe/Berlin", 1);
        tzset();
        // Tuesday, two days after the change to summer time.
        time.setNow(berlin(2024, 4, 2, 9, 30));
        time.install();
        users.user = KorvellaUser::create(Json(), QStringLiteral("u1"));
        users.user->korvella = UserKorvella::create();
        users.user->bodyMetrics->weightHistory.clear();
    }
    void TearDown() override {
        setenv("TZ", "UTC", 1);
        tzset();
    }

    GeminiToolHandler::Services services() {
        GeminiToolHandler::Services s;
        s.exerciseLogs = &history;
        s.nutrition = &nutrition;
        s.gamification = &gamification;
        s.users = &users;
        s.bodyTracking = [this]() -> BodyTrackingServiceProtocol * { return withBody ? &body : nullptr; };
        return s;
    }
    Json call(const char *tool, Json args = Json::object()) {
        GeminiToolHandler handler(services(), QStringLiteral("u1"), nullptr, std::nullopt);
        return awaitTask(handler.handle(ModelFunctionCall{QString::fromUtf8(tool), std::move(args), QString()}));
    }
    Json callWith(GeminiToolHandler::Services s, const char *tool, Json args = Json::object()) {
        GeminiToolHandler handler(std::move(s), QStringLiteral("u1"), nullptr, std::nullopt);
        return awaitTask(handler.handle(ModelFunctionCall{QString::fromUtf8(tool), std::move(args), QString()}));
    }
    QDateTime hoursAgo(double hours) const { return time.now().addMSecs(-qint64(hours * 3600 * 1000)); }

    VirtualTime time;
    FakeUserService users;
    HeldHistory history;
    DayLogs nutrition;
    StreakGamification gamification{users};
    HeldBody body;
    bool withBody = true;
};

}  // namespace korvella::test
