#include "features/assistant/view/coach_in_the_app.h"

#include "domain/domain_enums.h"
#include "domain/enums.h"
#include "domain/gamification/user_korvella.h"
#include "domain/user/korvella_user.h"
#include "domain/user/user_body_metrics.h"
#include "domain/workout_plan/exercise_set/measurement.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_exercise.h"
#include "domain/workout_plan/workout_plan.h"
#include "services/body/body_tracking_service_protocol.h"
#include "services/user/user_service.h"
#include "support/await_task.h"

#include <QBuffer>
#include <QImage>
#include <QTemporaryDir>

#include <QDate>
#include <QQmlExpression>

namespace coach_cards_in_the_app_test {

using namespace korvella;
using test::CoachPageChatInTheApp;
using test::SeedAccount;
using test::SeededFolder;
using test::ViewHarness;

QString sampleScript(const char *file) { return QStringLiteral(KORVELLA_MODEL_SCRIPTS "/") + QLatin1String(file); }

// Several sample scripts, one turn of the conversation each, in order.
Json turnsOf(std::initializer_list<const char *> files) {
    Json steps = Json::array();
    for (const char *file : files) {
        for (const Json &step : test::ScriptedModelServer::readScript(sampleScript(file))) steps.push_back(step);
    }
    return steps;
}

// The coach's rich cards in the running app: each turn's tool runs on the
// app's own services and stores, its card shows under the answer's text, and
// a conversation resumed from the history after a restart rebuilds each card
// from its stored result.
class CoachCardsInTheApp : public CoachPageChatInTheApp {
protected:
    void openChat() {
        coach().toggle(AssistantMode::chat);
        ASSERT_TRUE(waitFor([&] { return coach().state().isActive() && coach().state().mode == AssistantMode::chat; }));
    }
    // Types `question` where the user would, the chat bar for the first turn
    // and the answer feed's field after it, sends it and waits for the answer
    // whose text is `reply`.
    void ask(const QString &question, const QString &reply) {
        QQuickItem *field = nullptr;
        ASSERT_TRUE(waitFor([&] {
            QQuickItem *bar = item("chatInputView");
            QQuickItem *box = bar && bar->isVisible() ? bar : item("answerFieldBox");
            field = box && box->isVisible() ? ViewHarness::findIn(box, QStringLiteral("aiTextBoxField")) : nullptr;
            return field && field->isVisible();
        })) << "a text field to ask in";
        spin(400);
        field->forceActiveFocus();
        ASSERT_TRUE(waitFor([&] { return field->hasActiveFocus(); }));
        for (const char c : question.toStdString()) QTest::keyClick(startup->window(), c);
        ASSERT_TRUE(waitFor([&] { return field->property("text").toString() == question; }));
        QTest::keyClick(startup->window(), Qt::Key_Return);
        ASSERT_TRUE(waitFor([&] { return lastReply() == reply; }, 20000))
            << "shown: " << lastReply().toStdString() << "; server: " << server->problems().join(u'|').toStdString();
    }
    // The text answer view (the answer view's coach side) whose reply reads
    // `reply` (null while none shows it).
    QQuickItem *answerReading(const QString &reply) const {
        QQuickItem *found = nullptr;
        std::function<void(QQuickItem *)> walk = [&](QQuickItem *at) {
            if (found) return;
            if (at->objectName() == QLatin1String("coachSide") && at->isVisible()) {
                QQuickItem *text = ViewHarness::findIn(at, QStringLiteral("textAnswerReply"));
                if (text && text->property("markdown").toString() == reply) {
                    found = at;
                    return;
                }
            }
            for (QQuickItem *child : at->childItems()) walk(child);
        };
        walk(startup->window()->contentItem());
        return found;
    }
    // The card named `card` shown under the answer that reads `reply`.
    QQuickItem *cardUnder(const QString &reply, const char *card) const {
        QQuickItem *answer = answerReading(reply);
        if (!answer) return nullptr;
        QQuickItem *slot = ViewHarness::findIn(answer, QStringLiteral("textAnswerCard"));
        if (!slot || !slot->isVisible() || slot->height() <= 0) return nullptr;
        QQuickItem *shown = ViewHarness::findIn(slot, QString::fromLatin1(card));
        return shown && shown->isVisible() && shown->height() > 0 ? shown : nullptr;
    }
    bool cardSlotShown(const QString &reply) const {
        QQuickItem *answer = answerReading(reply);
        QQuickItem *slot = answer ? ViewHarness::findIn(answer, QStringLiteral("textAnswerCard")) : nullptr;
        return slot && slot->isVisible();
    }
    QString textOf(QQuickItem *in, const char *name) const {
        QQuickItem *i = ViewHarness::findIn(in, QString::fromLatin1(name));
        return i ? i->property("text").toString() : QStringLiteral("<no %1>").arg(QLatin1String(name));
    }
    // The card named `name` lies under its reply's bubble, inside the window's width.
    void expectUnderItsReply(const char *name, const QString &reply) {
        QQuickItem *answer = answerReading(reply);
        QQuickItem *card = cardUnder(reply, name);
        ASSERT_TRUE(answer && card) << name;
        QQuickItem *bubble = ViewHarness::findIn(answer, QStringLiteral("textAnswerBubble"));
        ASSERT_TRUE(bubble);
        const auto boxOf = [](QQuickItem *i) { return i->mapRectToScene(QRectF(0, 0, i->width(), i->height())); };
        // The reply's text may still be growing into its bubble: the card
        // settles under it once the layout has caught up.
        waitFor([&] { return boxOf(card).top() >= boxOf(bubble).bottom(); }, 5000);
        const QRectF bubbleBox = boxOf(bubble);
        const QRectF cardBox = boxOf(card);
        EXPECT_GE(cardBox.top(), bubbleBox.bottom()) << name << " lies under the text";
        EXPECT_GE(cardBox.left(), 0) << name;
        EXPECT_LE(cardBox.right(), startup->window()->width()) << name;
    }
    void setMirrored(bool on) {
        QQuickItem *page = item("assistantPage");
        ASSERT_TRUE(page);
        QQmlProperty(page, QStringLiteral("LayoutMirroring.childrenInherit"), qmlContext(page)).write(on);
        ASSERT_TRUE(QQmlProperty(page, QStringLiteral("LayoutMirroring.enabled"), qmlContext(page)).write(on));
    }
    // Pictures of the page as it stands, left to right and right to left.
    void screenshotsOf(const QString &name) {
        spin(700);  // the card's entrance and the transcript's scroll have ended
        screenshot(name + QStringLiteral("_ltr"));
        setMirrored(true);
        spin(300);
        // The list lays its rows out anew for the other direction, from its
        // start: back to the newest end, as the coach keeps it.
        QQuickItem *list = item("answerTranscript");
        ASSERT_TRUE(list);
        QQmlExpression newest(qmlContext(list), list, QStringLiteral("positionViewAtEnd(), contentY = newestY"));
        newest.evaluate();
        ASSERT_FALSE(newest.hasError()) << newest.error().toString().toStdString();
        spin(500);
        screenshot(name + QStringLiteral("_rtl"));
        setMirrored(false);
        spin(300);
    }
    // Restarts the app on its folder, opens the chat's conversation history
    // and resumes the newest stored conversation.
    void resumeAfterRestart() {
        shutDown();
        start();
        waitForPostFrame();
        ASSERT_NO_FATAL_FAILURE(openChat());
        ASSERT_TRUE(waitFor([&] { return shown("historyButton"); }));
        spin(700);
        press("historyButton");
        QQuickItem *row = nullptr;
        ASSERT_TRUE(waitFor([&] {
            std::function<QQuickItem *(QQuickItem *)> find = [&](QQuickItem *at) -> QQuickItem * {
                if (at->objectName().startsWith(QLatin1String("conversationRow_")) && at->isVisible()) return at;
                for (QQuickItem *child : at->childItems())
                    if (QQuickItem *hit = find(child)) return hit;
                return nullptr;
            };
            row = find(startup->window()->contentItem());
            return row != nullptr;
        })) << "the history lists the conversation";
        spin(500);  // the page has slid in
        const QPointF at = row->mapToScene(QPointF(row->width() / 2, row->height() / 2));
        QTest::mouseClick(startup->window(), Qt::LeftButton, Qt::NoModifier, at.toPoint());
        ASSERT_TRUE(waitFor([&] { return !item("conversationHistoryScreen") && !coach().state().answerStream.empty(); }))
            << "the conversation comes back in the chat";
        spin(500);
    }
    // Brings the transcript's answer `index` into view (rows outside the
    // view are not made).
    void showAnswer(int index) {
        QQuickItem *list = item("answerTranscript");
        ASSERT_TRUE(list);
        QQmlExpression position(qmlContext(list), list,
                                QStringLiteral("positionViewAtIndex(%1, ListView.Contain)").arg(index));
        position.evaluate();
        ASSERT_FALSE(position.hasError()) << position.error().toString().toStdString();
        spin(300);
    }
    // The seeded folder as in startSeeded, with `steps` served once it is
    // seeded: a script may name what the seeding made.
    void startSeededThenServe(const SeededFolder &folder, const std::function<Json()> &steps) {
        start();
        waitForPostFrame();
        ASSERT_NE(test::seedLocalUserWithGeneratedPlan(di::ServiceLocator::instance(), SeedAccount::signedUp,
                                                      folder.weekdays),
                  nullptr);
        ASSERT_NE(test::seedPastSessions(di::ServiceLocator::instance(), folder.pastSessions), nullptr);
        Json script;
        ASSERT_NO_THROW(script = steps());
        shutDown();
        serve(std::move(script));
        start();
        waitForPostFrame();
        ASSERT_TRUE(startup->window());
    }
};

// ---- weight coaching and the body assessment ------------------------------------

class CoachBodyCardsInTheApp : public CoachCardsInTheApp {
protected:
    Json script() const override { return turnsOf({"weight_coaching_card.json", "coach_body_assessment.json"}); }
};

const QString kWeightReply = QStringLiteral("Both weights are logged. Here is your trend so far.");
const QString kAssessmentReply =
    QStringLiteral("Here is your body assessment. Your weight log is a good start.");

TEST_F(CoachBodyCardsInTheApp, TwoLoggedWeightsShowTheCoachingCardAndTheAssessmentCardUnderItsReply) {
    ASSERT_NO_FATAL_FAILURE(startSeeded());
    ASSERT_NO_FATAL_FAILURE(openChat());
    ASSERT_NO_FATAL_FAILURE(ask(QStringLiteral("I weighed 82.4 kg this morning and 81.9 now. How am I doing?"), kWeightReply));

    // The two weights went into the user's own history.
    const auto user = di::ServiceLocator::instance().get<UserService>()->currentUser();
    ASSERT_TRUE(user && user->bodyMetrics);
    const auto &history = user->bodyMetrics->weightHistory;
    ASSERT_GE(history.size(), 2u);
    const auto kilograms = [](const TrackedValuePtr &entry) {
        return entry && entry->measurement ? entry->measurement->toKgValue().value_or(0.0) : 0.0;
    };
    EXPECT_DOUBLE_EQ(kilograms(history[history.size() - 2]), 82.4);
    EXPECT_DOUBLE_EQ(kilograms(history.back()), 81.9);

    // The card reads that history: the scale shows the newest weight.
    QQuickItem *card = nullptr;
    ASSERT_TRUE(waitFor([&] { return (card = cardUnder(kWeightReply, "weightCoachingCard")) != nullptr; }))
        << "the weight coaching card shows under the answer";
    EXPECT_TRUE(ViewHarness::findIn(card, QStringLiteral("weightCoachingPanel"))->isVisible()) << "with data";
    EXPECT_FALSE(ViewHarness::findIn(card, QStringLiteral("weightCoachingEmpty"))->isVisible());
    EXPECT_EQ(textOf(card, "weightStatValue1"), QStringLiteral("81.9 kg"));
    EXPECT_FALSE(textOf(card, "weightStatValue0").isEmpty()) << "the trend";
    ASSERT_NO_FATAL_FAILURE(screenshotsOf(QStringLiteral("coach_card_weight_coaching")));
    expectUnderItsReply("weightCoachingCard", kWeightReply);

    // The assessment reads the registered body tracking service: its card
    // shows under its reply.
    ASSERT_NO_FATAL_FAILURE(ask(QStringLiteral("And my body composition?"), kAssessmentReply));
    ASSERT_TRUE(waitFor([&] { return cardUnder(kAssessmentReply, "bodyAssessmentCard") != nullptr; }))
        << "the body assessment card shows under the answer";
    expectUnderItsReply("bodyAssessmentCard", kAssessmentReply);
    EXPECT_TRUE(server->failures().isEmpty()) << server->failures().join(u'|').toStdString();

    // Resumed from the history after a restart: the card comes from the stored result.
    ASSERT_NO_FATAL_FAILURE(resumeAfterRestart());
    ASSERT_NO_FATAL_FAILURE(showAnswer(0));
    ASSERT_TRUE(waitFor([&] { return (card = cardUnder(kWeightReply, "weightCoachingCard")) != nullptr; }))
        << "the resumed answer rebuilds its card";
    EXPECT_EQ(textOf(card, "weightStatValue1"), QStringLiteral("81.9 kg"));
    ASSERT_NO_FATAL_FAILURE(showAnswer(1));
    ASSERT_TRUE(waitFor([&] { return cardUnder(kAssessmentReply, "bodyAssessmentCard") != nullptr; }));
}

// ---- logged measurements and their analysis ------------------------------------

const QString kMeasurementReply = QStringLiteral("Both waist measurements are logged. Your waist is coming down.");

class CoachMeasurementCardsInTheApp : public CoachCardsInTheApp {
protected:
    Json script() const override { return turnsOf({"coach_measurement_analysis.json"}); }
    static BodyTrackingServiceProtocol &body() {
        return *di::ServiceLocator::instance().get<BodyTrackingServiceProtocol>();
    }
    static std::vector<double> waist() {
        std::vector<double> out;
        for (const MeasurementEntry &e : body().entriesForType(BodyMeasurementType::waist)) {
            out.push_back(e.measurement.value);
        }
        return out;
    }
};

TEST_F(CoachMeasurementCardsInTheApp, TwoLoggedWaistsShowTheAnalysisCardAndStayAfterARestart) {
    ASSERT_NO_FATAL_FAILURE(startSeeded());
    ASSERT_NO_FATAL_FAILURE(openChat());
    ASSERT_NO_FATAL_FAILURE(ask(QStringLiteral("My waist was 86 cm last week and 84.5 today."), kMeasurementReply));
    ASSERT_TRUE(waitFor([&] { return cardUnder(kMeasurementReply, "measurementAnalysisCard") != nullptr; }))
        << "the measurement analysis card shows under the answer";
    expectUnderItsReply("measurementAnalysisCard", kMeasurementReply);
    EXPECT_TRUE(server->failures().isEmpty()) << server->failures().join(u'|').toStdString();
    EXPECT_EQ(waist().size(), 2u);
    EXPECT_TRUE(waitFor([&] { return coach().suggestedChips().contains(QStringLiteral("How are my measurements?")); }))
        << coach().suggestedChips().join(u'|').toStdString();

    // Stored: after a restart the service loads them again.
    ASSERT_NO_FATAL_FAILURE(resumeAfterRestart());
    ASSERT_TRUE(waitFor([&] { return body().isDataLoaded(); }));
    const std::vector<double> values = waist();
    ASSERT_EQ(values.size(), 2u);
    EXPECT_TRUE((values == std::vector<double>{84.5, 86}) || (values == std::vector<double>{86, 84.5}));
}

// ---- a stored progress photo and its visual analysis ------------------------------

const QString kPhotoReply = QStringLiteral("Here is what I see in your front photo.");

class CoachPhotoCardsInTheApp : public CoachCardsInTheApp {
protected:
    Json script() const override { return turnsOf({"coach_photo_analysis.json"}); }
};

TEST_F(CoachPhotoCardsInTheApp, AStoredPhotoIsAnalysedAndItsCardShowsTheAnalysis) {
    ASSERT_NO_FATAL_FAILURE(startSeeded());
    // A photo stored as the photo pages store one: through the registered
    // service, from a file outside the photo folder.
    auto body = di::ServiceLocator::instance().get<BodyTrackingServiceProtocol>();
    test::awaitTask(body->loadData());
    QTemporaryDir incoming;
    QImage image(120, 160, QImage::Format_RGB32);
    image.fill(qRgb(180, 150, 120));
    const QString source = incoming.filePath(QStringLiteral("front.jpg"));
    ASSERT_TRUE(image.save(source, "JPEG"));
    const ProgressPhoto photo = ProgressPhoto::create(QDateTime(QDate(2026, 1, 5), QTime(8, 0)), {}, PhotoPose::front);
    test::awaitTask(body->addPhoto(photo, source));
    ASSERT_EQ(body->photos().size(), 1u);

    ASSERT_NO_FATAL_FAILURE(openChat());
    ASSERT_NO_FATAL_FAILURE(ask(QStringLiteral("How does my front photo look?"), kPhotoReply));
    QQuickItem *card = nullptr;
    ASSERT_TRUE(waitFor([&] { return (card = cardUnder(kPhotoReply, "photoVisualAnalysisCard")) != nullptr; }))
        << "the photo analysis card shows under the answer";
    EXPECT_TRUE(textOf(card, "photoAnalysisText").contains(QStringLiteral("Your shoulders sit level")))
        << textOf(card, "photoAnalysisText").toStdString();
    expectUnderItsReply("photoVisualAnalysisCard", kPhotoReply);
    EXPECT_TRUE(server->failures().isEmpty()) << server->failures().join(u'|').toStdString();
    EXPECT_TRUE(server->problems().isEmpty()) << server->problems().join(u'|').toStdString();
}

// ---- the training cards on a folder with past sessions ----------------------------

const QString kBriefingReply = QStringLiteral("Good morning! Here is your day.");
const QString kBalanceReply = QStringLiteral("Your chest and legs get the most work.");
const QString kHistoryReply = QStringLiteral("Your squat keeps climbing.");

TEST_F(CoachCardsInTheApp, TheBriefingMuscleBalanceAndHistoryCardsReadTheSeededStores) {
    const WeekDay today = WeekDayExtension::fromDate(QDate::currentDate());
    const int sessions = 3;
    QString exercise;
    ASSERT_NO_FATAL_FAILURE(startSeededThenServe({.weekdays = {today}, .pastSessions = sessions}, [&] {
        // The history question names an exercise of the seeded sessions.
        const auto plan = di::ServiceLocator::instance().get<WorkoutPlanService>()->workoutPlan();
        for (const auto &item : plan->currentWorkout()->workoutItems()) {
            if (const auto *single = dynamic_cast<const WorkoutExercise *>(item.get())) {
                exercise = single->exerciseName;
                break;
            }
        }
        Json steps = turnsOf({"coach_briefing_card.json", "coach_muscle_balance_card.json",
                              "coach_exercise_history_card.json"});
        for (Json &step : steps) {
            if (!step.contains("reply") || !step["reply"].contains("events")) continue;
            for (Json &event : step["reply"]["events"]) {
                if (!event.contains("json")) continue;
                for (Json &candidate : event["json"]["candidates"]) {
                    for (Json &part : candidate["content"]["parts"]) {
                        if (part.contains("functionCall") && part["functionCall"]["name"] == "query_exercise_history")
                            part["functionCall"]["args"]["exercise_name"] = exercise.toStdString();
                    }
                }
            }
        }
        return steps;
    }));
    ASSERT_FALSE(exercise.isEmpty()) << "the seeded workout holds an exercise";
    const auto plan = test::waitForSeededPlan(di::ServiceLocator::instance());
    ASSERT_TRUE(plan);
    QStringList todays;
    for (const auto &workout : plan->returnWorkoutList(int(today))) todays << workout->name.value_or(QString());
    ASSERT_FALSE(todays.isEmpty()) << "today is a training day of the seeded plan";
    ASSERT_NO_FATAL_FAILURE(openChat());

    ASSERT_NO_FATAL_FAILURE(ask(QStringLiteral("What's on today?"), kBriefingReply));
    QQuickItem *briefing = nullptr;
    ASSERT_TRUE(waitFor([&] { return (briefing = cardUnder(kBriefingReply, "dailyBriefingCard")) != nullptr; }));
    for (const QString &name : todays) {
        EXPECT_TRUE(textOf(briefing, "briefingHeaderText").contains(name)) << "today's workout " << name.toStdString();
    }
    EXPECT_EQ(textOf(briefing, "briefingFirstValue0"), QString::number(sessions)) << "this week's sessions";
    EXPECT_TRUE(ViewHarness::findIn(briefing, QStringLiteral("briefingVolume"))->isVisible());
    ASSERT_NO_FATAL_FAILURE(screenshotsOf(QStringLiteral("coach_card_daily_briefing")));
    expectUnderItsReply("dailyBriefingCard", kBriefingReply);

    ASSERT_NO_FATAL_FAILURE(ask(QStringLiteral("Which muscles do I train most?"), kBalanceReply));
    QQuickItem *balance = nullptr;
    ASSERT_TRUE(waitFor([&] { return (balance = cardUnder(kBalanceReply, "muscleBalanceCard")) != nullptr; }))
        << "the seeded sessions' muscles are counted";
    EXPECT_FALSE(textOf(balance, "balanceMuscle0").isEmpty());
    EXPECT_EQ(textOf(balance, "balanceCount0"), QString::number(sessions)) << "every session trained it";
    ASSERT_NO_FATAL_FAILURE(screenshotsOf(QStringLiteral("coach_card_muscle_balance")));
    expectUnderItsReply("muscleBalanceCard", kBalanceReply);

    ASSERT_NO_FATAL_FAILURE(ask(QStringLiteral("How is my lift going?"), kHistoryReply));
    QQuickItem *chart = nullptr;
    ASSERT_TRUE(waitFor([&] { return (chart = cardUnder(kHistoryReply, "progressChartCard")) != nullptr; }))
        << "the exercise's sessions draw the chart";
    EXPECT_EQ(textOf(chart, "chartTitle"), exercise);
    ASSERT_NO_FATAL_FAILURE(screenshotsOf(QStringLiteral("coach_card_progress_chart")));
    expectUnderItsReply("progressChartCard", kHistoryReply);
    EXPECT_TRUE(server->failures().isEmpty()) << server->failures().join(u'|').toStdString();

    // Resumed after a restart, each card is rebuilt from its stored result.
    ASSERT_NO_FATAL_FAILURE(resumeAfterRestart());
    ASSERT_EQ(coach().state().answerStream.size(), 3u);
    ASSERT_NO_FATAL_FAILURE(showAnswer(0));
    ASSERT_TRUE(waitFor([&] { return (briefing = cardUnder(kBriefingReply, "dailyBriefingCard")) != nullptr; }));
    EXPECT_EQ(textOf(briefing, "briefingFirstValue0"), QString::number(sessions));
    ASSERT_NO_FATAL_FAILURE(showAnswer(1));
    ASSERT_TRUE(waitFor([&] { return (balance = cardUnder(kBalanceReply, "muscleBalanceCard")) != nullptr; }));
    EXPECT_EQ(textOf(balance, "balanceCount0"), QString::number(sessions));
    ASSERT_NO_FATAL_FAILURE(showAnswer(2));
    ASSERT_TRUE(waitFor([&] { return (chart = cardUnder(kHistoryReply, "progressChartCard")) != nullptr; }));
    EXPECT_EQ(textOf(chart, "chartTitle"), exercise);
}

// ---- achievements -----------------------------------------------------------------

const QString kAchievementsReply = QStringLiteral("Your XP keeps growing.");

// The seeded history earns its XP at the start; the achievement card shows
// the record's rank and XP.
TEST_F(CoachCardsInTheApp, TheAchievementCardShowsTheRecordsRankAndXp) {
    ASSERT_NO_FATAL_FAILURE(startSeededThenServe({.pastSessions = 3}, [] { return turnsOf({"coach_achievements_card.json"}); }));
    const auto record = [] { return di::ServiceLocator::instance().get<UserService>()->currentUser()->korvella; };
    ASSERT_TRUE(waitFor([&] { return record() && record()->totalXp > 0; }, 30000)) << "the history's XP awarded";
    const int xp = record()->totalXp;
    ASSERT_NO_FATAL_FAILURE(openChat());
    ASSERT_NO_FATAL_FAILURE(ask(QStringLiteral("How are my achievements?"), kAchievementsReply));
    QQuickItem *card = nullptr;
    ASSERT_TRUE(waitFor([&] { return (card = cardUnder(kAchievementsReply, "achievementCard")) != nullptr; }));
    EXPECT_EQ(textOf(card, "achievementRank").toLower(),
              QString::fromLatin1(toString(record()->currentRank()).data()).toLower());
    EXPECT_TRUE(textOf(card, "achievementXpSummary").contains(QString::number(xp)))
        << textOf(card, "achievementXpSummary").toStdString() << " for " << xp;
    ASSERT_NO_FATAL_FAILURE(screenshotsOf(QStringLiteral("coach_card_achievements")));
    EXPECT_TRUE(server->failures().isEmpty()) << server->failures().join(u'|').toStdString();
}

}  // namespace coach_cards_in_the_app_test
