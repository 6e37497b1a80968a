#pragma once

// Fakes of what the setup questionnaire calls: the analytics events it
// sends, the user writes it makes, the plan save and the navigation at the
// end, each recorded in order.

#include "core/completer.h"
#include "domain/user/korvella_user.h"
#include "domain/workout_plan/exercise_set/measurement.h"
#include "features/setup/cubit/setup_cubit.h"
#include "features/setup/cubit/setup_navigation_protocol.h"
#include "features/setup/cubit/setup_user_protocol.h"
#include "support/null_analytics.h"
#include "support/null_workout_plan_service.h"

#include <QStringList>

#include <stdexcept>

namespace korvella::test {

class RecordingSetupAnalytics : public NullAnalytics {
public:
    void logCustomEvent(KVAnalyticsEvent event) override {
        if (fail) throw std::runtime_error("analytics down");
        events << toString(event);
    }
    void logCustomEventWithParameters(KVAnalyticsEvent event, Json &p, const std::optional<QString> &) override {
        if (fail) throw std::runtime_error("analytics down");
        QString line = toString(event);
        for (const char *key : {"step_id", "next_step_id", "position", "total"}) {
            if (!p.contains(key)) continue;
            const Json &v = p[key];
            line += QLatin1Char(' ') + QString::fromLatin1(key) + QLatin1Char('=') +
                    (v.is_string() ? QString::fromStdString(v.get<std::string>()) : QString::number(v.get<int>()));
        }
        events << line;
    }
    QStringList events;
    bool fail = false;
};

class RecordingSetupUser : public SetupUserProtocol {
public:
    bool isUserLoggedIn() const override { return loggedIn; }
    bool hasLocalUserId() const override { return localId; }
    std::shared_ptr<KorvellaUser> currentUser() const override { return user; }
    void setUserFirstName(const QString &n) override { calls << QStringLiteral("setUserFirstName ") + n; }
    QCoro::Task<void> createLocalUser(QString n) override {
        calls << QStringLiteral("createLocalUser ") + n;
        if (failCreate) throw std::runtime_error("store full");
        if (pending) co_await pending->future();
        localId = true;
    }
    QCoro::Task<void> saveUserInDatabase() override {
        calls << QStringLiteral("saveUserInDatabase");
        co_return;
    }
    void setUnitSystem(UnitSystem u) override { calls << QStringLiteral("setUnitSystem ") + QLatin1String(toString(u).data()); }
    void setUserGender(UserGender g) override { calls << QStringLiteral("setUserGender ") + QLatin1String(toString(g).data()); }
    void setUserBirthday(const QDateTime &) override { calls << QStringLiteral("setUserBirthday"); }
    void setUserHeight(const Measurement &m) override { calls << QStringLiteral("setUserHeight %1").arg(m.value); }
    void setUserWeight(const Measurement &m) override { calls << QStringLiteral("setUserWeight %1").arg(m.value); }
    void setUserTargetWeight(const Measurement &m) override { calls << QStringLiteral("setUserTargetWeight %1").arg(m.value); }
    void setUserActivityLevel(ActivityLevel l) override {
        calls << QStringLiteral("setUserActivityLevel ") + QLatin1String(toString(l).data());
    }
    void setUserGoal(GoalType g) override { calls << QStringLiteral("setUserGoal ") + QLatin1String(toString(g).data()); }

    std::optional<QString> storedLanguage() const override { return language; }
    void setLangauge(const QString &tag) override {
        calls << QStringLiteral("setLangauge ") + tag;
        language = tag;
    }

    std::optional<QString> language;
    bool loggedIn = false;
    bool localId = false;
    bool failCreate = false;
    std::optional<Completer<bool>> pending;
    std::shared_ptr<KorvellaUser> user;
    QStringList calls;
};

class RecordingPlanSave : public NullWorkoutPlanService {
public:
    QCoro::Task<void> saveCurrentWorkoutPlanToDatabase() override {
        ++saves;
        if (fail) throw std::runtime_error("disk gone");
        co_return;
    }
    int saves = 0;
    bool fail = false;
};

class RecordingSetupNavigation : public SetupNavigationProtocol {
public:
    bool replaceStackWithHome() override {
        ++asked;
        if (mounted) ++homes;
        return mounted;
    }
    bool mounted = true;
    int asked = 0;
    int homes = 0;
};

}  // namespace korvella::test
