#include "features/settings/settings_fixture.h"

#include "domain/gamification/user_korvella.h"
#include "domain/user/korvella_user.h"
#include "domain/user/user_body_metrics.h"
#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"
#include "features/settings/cubit/settings_sheets.h"
#include "ui/height_picker_model.h"
#include "ui/weight_picker_model.h"

#include <QAbstractItemModelTester>
#include <QFile>
#include <QRawFont>

namespace korvella::test::settings_page_model_test {

using namespace settings_fixture;

class SettingsPage : public SettingsTest {
protected:
    QStringList sections() {
        QStringList out;
        for (const SettingsRow &r : model->rows()->rows())
            if (out.isEmpty() || out.back() != r.section) out << r.section;
        return out;
    }
    QStringList choiceTitles(QObject *sheet) {
        QStringList out;
        for (const SettingsChoice &c : qobject_cast<SettingsChoiceSheetModel *>(sheet)->choices()) out << c.title;
        return out;
    }
};

TEST_F(SettingsPage, SignedOutShowsTheCardAndNoAccountSection) {
    SettingsPageModel &m = makeModel();
    QAbstractItemModelTester tester(m.rows(), QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_FALSE(users->isUserLoggedIn());
    EXPECT_TRUE(m.showCreateAccount());
    EXPECT_EQ(sections(), QStringList({"profile", "app_settings", "notifications", "streak", "ai_coach", "support",
                                       "legal", "danger_zone"}));
    m.createAccount();
    EXPECT_EQ(navigation.pushes, QStringList{"AuthenticationRoute signup"});

    // Signing in adds the Account Details section in place and drops the card.
    blockingWait(users->createUser(QStringLiteral("ada@settings.invalid"), QStringLiteral("Ada"),
                                   QStringLiteral("a long password 1")),
                 60s);
    ASSERT_TRUE(users->isUserLoggedIn());
    EXPECT_FALSE(m.showCreateAccount());
    EXPECT_EQ(sections(), QStringList({"profile", "app_settings", "notifications", "streak", "ai_coach",
                                       "account_details", "support", "legal", "danger_zone"}));
    EXPECT_EQ(row("email_address").subtitle, QStringLiteral("ada@settings.invalid"));
    EXPECT_EQ(row("email_address").badge, QString());  // an e-mail account has no badge
    // Without the account actions' tools the rows are shown, but disabled.
    for (const char *id : {"email_address", "log_out", "delete_account"}) EXPECT_FALSE(row(id).enabled) << id;
    EXPECT_TRUE(row("delete_account").destructive);
}

TEST_F(SettingsPage, AccountRowsAreEnabledWithTheActionsTools) {
    blockingWait(users->createUser(QStringLiteral("ada@settings.invalid"), QStringLiteral("Ada"),
                                   QStringLiteral("a long password 1")),
                 60s);
    makeCubit();
    model = std::make_unique<SettingsPageModel>(*cubit, SettingsPageModel::Services{
                                                            .prefs = *prefs,
                                                            .haptics = haptics,
                                                            .alert = alert,
                                                            .accountTools = [] { return SettingsAccountTools{}; },
                                                        });
    for (const char *id : {"email_address", "log_out", "delete_account"}) EXPECT_TRUE(row(id).enabled) << id;
    // A provider account changes no address here.
    user()->accountDetails->provider = QStringLiteral("google");
    model->rebuild();
    EXPECT_FALSE(row("email_address").enabled);
    EXPECT_TRUE(row("log_out").enabled);
}

TEST_F(SettingsPage, ProviderBadgeAndADisabledEmailRow) {
    user()->accountDetails->provider = QStringLiteral("google");
    blockingWait(users->createUser(QStringLiteral("g@settings.invalid"), QStringLiteral("G"),
                                   QStringLiteral("a long password 1")),
                 60s);
    user()->accountDetails->provider = QStringLiteral("google");
    SettingsPageModel &m = makeModel();
    EXPECT_EQ(row("email_address").badge, QStringLiteral("Google"));
    m.tap(QStringLiteral("email_address"));
    EXPECT_TRUE(navigation.sheetsShown->shown.isEmpty());
    EXPECT_TRUE(navigation.pushes.isEmpty());
}

TEST_F(SettingsPage, TrailingTextsAndFooter) {
    user()->accountDetails->firstName = QStringLiteral("Ada");
    user()->bodyMetrics->gender = UserGender::female;
    user()->bodyMetrics->birthDate = QDateTime(QDate(1990, 6, 16), QTime(0, 0), Qt::UTC);
    user()->bodyMetrics->height = TrackedValue::fromValueAndUnit(170, UnitCentimeters::instance());
    user()->accountDetails->trainerPersonality = TrainerPersonality::hypeMan;
    user()->accountDetails->firstDayOfWeek = WeekDay::sunday;
    makeModel();
    EXPECT_EQ(row("first_name").trailing, QStringLiteral("Ada"));
    EXPECT_EQ(row("gender").trailing, QStringLiteral("Female"));
    EXPECT_EQ(row("age").trailing, QStringLiteral("35"));  // one day short of 36
    EXPECT_EQ(row("height").trailing, user()->bodyMetrics->height->returnString(UnitSystem::metric).value());
    EXPECT_FALSE(row("height").trailing.isEmpty());
    EXPECT_EQ(row("unit_system").trailing, QStringLiteral("Metric"));
    EXPECT_EQ(row("start_day_of_week").trailing, QStringLiteral("Sunday"));
    EXPECT_EQ(row("coach_personality").trailing, QStringLiteral("🔥 Hype Man"));
    EXPECT_EQ(row("video_cache").trailing, QStringLiteral("..."));
    EXPECT_FALSE(row("video_cache").enabled);  // its page is not registered here
    EXPECT_TRUE(model->footerVersion().startsWith(QStringLiteral("Korvella v")));
    EXPECT_EQ(model->footerVersion(), QStringLiteral("Korvella v") + users->appVersion().value_or(QString()));
    EXPECT_EQ(model->footerTitle(), QStringLiteral("Made with ❤️ by the Korvella team"));
}

TEST_F(SettingsPage, AFreshInstallReadsOnOffOffAndSwitchesFollowTheirStart) {
    SettingsPageModel &m = makeModel();
    EXPECT_TRUE(row("daily_briefing").checked);
    EXPECT_FALSE(row("photo_reminder").checked);
    EXPECT_FALSE(row("weekly_report_reminder").checked);

    // A flip writes the preference first, then waits for the schedule.
    m.flip(QStringLiteral("photo_reminder"), true);
    EXPECT_TRUE(row("photo_reminder").checked);
    EXPECT_EQ(haptics.count(HapticImpact::Medium), 1);
    ASSERT_TRUE(waitUntil([&] { return !notifications.calls.isEmpty(); }));
    EXPECT_EQ(notifications.calls, QStringList{"schedulePhotoReminder [on]"});

    // A failing operation leaves the switch and the preference where they went.
    notifications.failing = true;
    m.flip(QStringLiteral("daily_briefing"), false);
    ASSERT_TRUE(waitUntil([&] { return notifications.calls.size() == 2; }));
    EXPECT_EQ(notifications.calls.back(), QStringLiteral("cancelDailyBriefing [off]"));
    m.rebuild();
    EXPECT_FALSE(row("daily_briefing").checked);
    EXPECT_EQ(prefs->getBool(SettingsPageModel::dailyBriefingKey), false);

    // A new starting value is followed; an unchanged one leaves the switch alone.
    prefs->setBool(SettingsPageModel::weeklyReportKey, true);
    m.rebuild();
    EXPECT_TRUE(row("weekly_report_reminder").checked);
}

TEST_F(SettingsPage, ExternalWorkoutsSetSavedThenCounted) {
    SettingsPageModel &m = makeModel();
    EXPECT_FALSE(row("external_workouts").checked);
    m.flip(QStringLiteral("external_workouts"), true);
    ASSERT_TRUE(waitUntil([&] { return !counts.isEmpty(); }));
    EXPECT_TRUE(user()->korvella->countExternalWorkoutsForStreak);
    EXPECT_EQ(counts, QStringList{"all"});
    // The stored document already holds the flag when the count starts.
    m.rebuild();
    EXPECT_TRUE(row("external_workouts").checked);
}

TEST_F(SettingsPage, ActionSheetsOfferOnlyTheOtherValues) {
    SettingsPageModel &m = makeModel();
    auto &sheets = *navigation.sheetsShown;

    user()->bodyMetrics->gender = UserGender::male;
    sheets.respond = [&](QObject *sheet) {
        EXPECT_EQ(choiceTitles(sheet), QStringList{"Female"});
        qobject_cast<SettingsChoiceSheetModel *>(sheet)->choose(0);
    };
    m.tap(QStringLiteral("gender"));
    EXPECT_EQ(user()->bodyMetrics->gender, UserGender::female);
    EXPECT_EQ(row("gender").trailing, QStringLiteral("Female"));

    sheets.respond = [&](QObject *sheet) {
        auto *s = qobject_cast<SettingsChoiceSheetModel *>(sheet);
        EXPECT_EQ(choiceTitles(sheet), QStringList{"Imperial"});
        EXPECT_EQ(s->choices().front().subtitle, QStringLiteral("(lb, mi, ft, in)"));
        s->choose(0);
    };
    m.tap(QStringLiteral("unit_system"));
    EXPECT_EQ(user()->unitSystem(), UnitSystem::imperial);

    // Closed without a choice: nothing changes.
    sheets.respond = [](QObject *) {};
    m.tap(QStringLiteral("unit_system"));
    EXPECT_EQ(user()->unitSystem(), UnitSystem::imperial);
    EXPECT_EQ(haptics.count(HapticImpact::Medium), 2);
}

TEST_F(SettingsPage, FirstDayOfWeekOffersSixDaysThenItsFiveSteps) {
    SettingsPageModel &m = makeModel();
    user()->accountDetails->firstDayOfWeek = WeekDay::monday;
    navigation.sheetsShown->respond = [&](QObject *sheet) {
        EXPECT_EQ(choiceTitles(sheet),
                  QStringList({"Sunday", "Tuesday", "Wednesday", "Thursday", "Friday", "Saturday"}));
        qobject_cast<SettingsChoiceSheetModel *>(sheet)->choose(0);
    };
    m.tap(QStringLiteral("start_day_of_week"));
    EXPECT_EQ(user()->accountDetails->firstDayOfWeek, WeekDay::sunday);
    ASSERT_TRUE(waitUntil([&] { return !counts.isEmpty(); }));
    EXPECT_EQ(counts, QStringList{time.now().addDays(-156 * 7).toString(Qt::ISODate)});
    ASSERT_EQ(analytics.events.size(), 1u);
    EXPECT_EQ(analytics.events[0].first, KVAnalyticsEvent::change_first_day_of_week);
    EXPECT_EQ(analytics.events[0].second.value("day", std::string()), "Sunday");
    EXPECT_EQ(haptics.count(HapticImpact::Medium), 1);
}

TEST_F(SettingsPage, FirstNameTakesOnlyANonEmptyText) {
    SettingsPageModel &m = makeModel();
    user()->accountDetails->firstName = QStringLiteral("Ada");
    const struct {
        std::optional<QString> answer;
        QString stored;
    } cases[] = {
        {std::nullopt, QStringLiteral("Ada")},             // cancelled
        {QString(), QStringLiteral("Ada")},                // empty
        {QStringLiteral("  "), QStringLiteral("  ")},      // blanks, as typed
        {QString(10000, u'x'), QString(10000, u'x')},      // long, stored whole
    };
    int haptic = 0;
    for (const auto &c : cases) {
        alert.answer = c.answer;
        m.tap(QStringLiteral("first_name"));
        ASSERT_TRUE(waitUntil([&] { return alert.asked.size() > 0; }));
        EXPECT_EQ(user()->accountDetails->firstName.value_or(QString()), c.stored);
        if (c.answer && !c.answer->isEmpty()) ++haptic;
        EXPECT_EQ(haptics.count(HapticImpact::Medium), haptic);
    }
    EXPECT_EQ(alert.asked.front(), QStringLiteral("First name | Ada"));
    EXPECT_EQ(alert.buttonCount, 2);
    EXPECT_EQ(row("first_name").trailing.size(), 10000);
}

TEST_F(SettingsPage, HeightAndWeightAreRecordedOnlyWhenChanged) {
    SettingsPageModel &m = makeModel();
    user()->bodyMetrics->weight = TrackedValue::fromValueAndUnit(80, UnitKilograms::instance());
    user()->bodyMetrics->height = TrackedValue::fromValueAndUnit(180, UnitCentimeters::instance());
    const size_t weighIns = user()->bodyMetrics->weightHistory.size();
    const auto height = user()->bodyMetrics->height;

    // Opened and closed untouched: nothing is recorded.
    navigation.sheetsShown->respond = [](QObject *) {};
    m.tap(QStringLiteral("weight"));
    navigation.sheetsShown->respond = [](QObject *) {};
    m.tap(QStringLiteral("height"));
    EXPECT_EQ(user()->bodyMetrics->weightHistory.size(), weighIns);
    EXPECT_EQ(user()->bodyMetrics->height, height);

    // Moved: one entry each.
    navigation.sheetsShown->respond = [](QObject *picker) {
        auto *w = qobject_cast<WeightPickerModel *>(picker);
        ASSERT_NE(w, nullptr);
        w->selectWhole(w->startWhole() + 2);
    };
    m.tap(QStringLiteral("weight"));
    EXPECT_EQ(user()->bodyMetrics->weightHistory.size(), weighIns + 1);
    EXPECT_NEAR(user()->bodyMetrics->weight->measurement->value, 82, 0.01);
    navigation.sheetsShown->respond = [](QObject *picker) {
        auto *h = qobject_cast<HeightPickerModel *>(picker);
        ASSERT_NE(h, nullptr);
        h->select(h->startIndex() + 1);
    };
    m.tap(QStringLiteral("height"));
    EXPECT_NE(user()->bodyMetrics->height, height);
    EXPECT_FALSE(user()->bodyMetrics->height->measurement == height->measurement);
    EXPECT_EQ(haptics.count(HapticImpact::Medium), 0);  // no haptic on these rows
}

TEST_F(SettingsPage, BirthDateWheelStartsNoLaterThanThirteenYearsAgo) {
    const QDate today = time.now().date();
    const struct {
        QDate stored;
        QDate start;
    } cases[] = {
        {QDate(1990, 3, 4), QDate(1990, 3, 4)},
        {QDate(today.year() - 13, 1, 1), QDate(today.year() - 13, 1, 1)},
        {QDate(today.year() - 13, 2, 1), QDate(today.year() - 13, 1, 1)},  // later that year
        {QDate(today.year() - 5, 7, 7), QDate(today.year() - 13, 1, 1)},
        {QDate(), QDate(today.year() - 13, 1, 1)},
    };
    for (const auto &c : cases) EXPECT_EQ(BirthDateSheetModel::startDate(c.stored, today), c.start) << c.stored.toString().toStdString();

    SettingsPageModel &m = makeModel();
    user()->bodyMetrics->birthDate = QDateTime(QDate(2020, 5, 5), QTime(0, 0), Qt::UTC);
    navigation.sheetsShown->respond = [&](QObject *sheet) {
        auto *b = qobject_cast<BirthDateSheetModel *>(sheet);
        ASSERT_NE(b, nullptr);
        EXPECT_EQ(b->shownDate(), QDate(today.year() - 13, 1, 1));
        EXPECT_EQ(b->picker()->latestYear(), today.year() - 13);
        EXPECT_EQ(b->ageText(), QStringLiteral("13 years old"));
        // Every move is stored at once, and the age follows.
        b->picker()->selectYear(b->picker()->yearIndex() - 10);
        EXPECT_EQ(user()->bodyMetrics->birthDate.date(), QDate(today.year() - 23, 1, 1));
        EXPECT_EQ(b->ageText(), QStringLiteral("23 years old"));
        EXPECT_EQ(row("age").trailing, QStringLiteral("23"));
    };
    m.tap(QStringLiteral("age"));
    EXPECT_EQ(navigation.sheetsShown->shown, QStringList{"BirthDateSheet.qml"});
    EXPECT_EQ(haptics.count(HapticImpact::Medium), 1);  // on closing
}

TEST_F(SettingsPage, LanguageRowAndSheetMarks) {
    const struct {
        const char *stored;  // the account's language; null: none
        const char *shown;   // the locale the app shows
        const char *value;
        int marked;
    } cases[] = {
        {nullptr, "sw_KE", "English", -1},     // outside the table
        {nullptr, "iw_IL", "עברית", 21},       // a deprecated code
        {nullptr, "de_AT", "Deutsch", 6},
        {"pt-BR", "en_US", "Português (Brasil)", 35},
        {"xx", "en_US", "English", -1},        // a stored tag outside the table
    };
    for (const auto &c : cases) {
        user()->accountDetails->language = c.stored ? std::optional<QString>(QString::fromLatin1(c.stored)) : std::nullopt;
        shownLanguage = QString::fromLatin1(c.shown);
        SettingsPageModel &m = makeModel();
        EXPECT_EQ(row("language").trailing, QString::fromUtf8(c.value)) << c.shown;
        int marked = -2;
        double scroll = -2;
        navigation.sheetsShown->respond = [&](QObject *sheet) {
            auto *s = qobject_cast<SettingsChoiceSheetModel *>(sheet);
            marked = s->markedIndex();
            scroll = s->scrollTarget();
            EXPECT_EQ(s->count(), 48);
        };
        m.tap(QStringLiteral("language"));
        EXPECT_EQ(marked, c.marked) << c.shown;
        EXPECT_EQ(scroll, c.marked < 0 ? -1 : c.marked * 48.0) << c.shown;
    }
    // No choice: nothing stored.
    EXPECT_EQ(user()->accountDetails->language, std::optional<QString>(QStringLiteral("xx")));
    EXPECT_EQ(haptics.count(HapticImpact::Medium), 0);
}

TEST_F(SettingsPage, SupportAndLegalRows) {
    SettingsPageModel &m = makeModel(QStringLiteral("https://korvella.invalid/"));
    for (const char *id : {"report_bugs", "suggest_features", "ask_questions", "privacy_policy", "terms_conditions",
                           "coach_personality"})
        m.tap(QString::fromLatin1(id));
    EXPECT_EQ(feedback.calls, QStringList({"bug", "features", "question"}));
    ASSERT_TRUE(waitUntil([&] { return launcher.opened.size() == 2; }));
    EXPECT_EQ(launcher.opened, QStringList({"https://korvella.invalid/privacy",
                                            "https://korvella.invalid/terms-and-conditions"}));
    EXPECT_EQ(navigation.pushes, QStringList{"CoachPersonalityPickerRoute"});

    // Without a web site address nothing opens.
    SettingsPageModel &bare = makeModel();
    bare.tap(QStringLiteral("privacy_policy"));
    QCoreApplication::processEvents();
    EXPECT_EQ(launcher.opened.size(), 2);
}

// Every row's glyph is in the embedded font of its style.
TEST_F(SettingsPage, EveryIconIsInTheEmbeddedFonts) {
    blockingWait(users->createUser(QStringLiteral("i@settings.invalid"), QStringLiteral("I"),
                                   QStringLiteral("a long password 1")),
                 60s);
    makeModel();
    const auto font = [](const QString &path) {
        QFile f(path);
        return f.open(QIODevice::ReadOnly) ? QRawFont(f.readAll(), 16) : QRawFont();
    };
    const QRawFont solidFont = font(IconFonts::solidFontPath);
    const QRawFont regularFont = font(IconFonts::regularFontPath);
    ASSERT_TRUE(solidFont.isValid() && regularFont.isValid());
    ASSERT_EQ(model->rows()->rows().size(), 22u);
    for (const SettingsRow &r : model->rows()->rows()) {
        const QRawFont &f = r.icon.weight == 900 ? solidFont : regularFont;
        EXPECT_EQ(r.icon.size, 16) << r.rowId.toStdString();
        EXPECT_TRUE(f.supportsCharacter(r.icon.glyph.at(0))) << r.rowId.toStdString() << " " << std::hex
                                                             << unsigned(r.icon.glyph.at(0).unicode());
    }
}

}  // namespace korvella::test::settings_page_model_test
