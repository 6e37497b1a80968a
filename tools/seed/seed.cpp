// korvella-seed: prepares a data folder for the desktop app. It starts the
// app headless on the folder, creates a local user, loads the English
// exercise catalogue, has the registered generator make a fixed plan on the
// given weekdays and saves it, and optionally stores N past sessions of the
// plan's first workout with their logs (one a day, going back from today).
//
// By default the user then signs up in the embedded backend and stays signed
// in (an address on the folder's own backend and a random password, which
// is not kept: the folder stays signed in), since the coach sends a local user without an account to the
// sign-up sheet; --local-only leaves the local user without an account.
//
// With --account and --password the folder is left as another device would
// leave the account's cloud copy: the user signs up with that e-mail and
// password, the plan and the sessions go to the embedded cloud store, and the
// user signs out and this device's local data is deleted, so that the app
// opens on the landing page and a login brings everything back.
//
// With --measurements N the user tracks waist, hips, chest and thighs and has
// N weekly entries of each, the newest today, through the registered body
// tracking service.
//
// With --photos N the body tracking service stores N generated progress
// photos over the four poses, three days apart, the newest today, as a
// capture stores them (for trying the photos tab).
// With --weights N the user has N daily weigh-ins, the newest now, through
// the user service's setUserWeight.
//
// With --nutrition-days N the nutrition service makes the user a nutrition
// plan from the body metrics (80 kg and 180 cm where they are missing) and
// N past days are logged, three entries each (today is left empty).
//
//   korvella-seed --data-dir DIR [--weekdays monday,thursday|today] [--sessions N]
//                 [--measurements N] [--photos N] [--weights N] [--nutrition-days N]
//                 [--account EMAIL --password PASSWORD | --local-only]

#include "domain/domain_enums.h"
#include "domain/nutrition/food_log_item.h"
#include "domain/nutrition/meal_log_item.h"
#include "domain/user/korvella_user.h"
#include "domain/user/user_body_metrics.h"
#include "domain/workout_plan/exercise_set/measurement.h"
#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"
#include "services/nutrition/nutrition_service_protocol.h"
#include "domain/workout_plan/logs/advanced_exercise_log_item.h"
#include "domain/workout_plan/logs/workout_session_item.h"
#include "domain/workout_plan/workout.h"
#include "domain/workout_plan/workout_plan.h"
#include "shell/startup/startup.h"
#include "core/blocking_wait.h"
#include "core/random_source.h"
#include "shell/registry/service_locator.h"
#include "services/body/body_tracking_service_protocol.h"
#include "features/body/domain/generated_progress_photos.h"
#include "services/user/user_service.h"
#include "services/workout_plan/exercise_log_service.h"
#include "services/workout_plan/exercise_service.h"
#include "services/workout_plan/workout_plan_service.h"

#include <QCommandLineParser>
#include <QDeadlineTimer>
#include <QDateTime>
#include <QGuiApplication>
#include <QUuid>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <optional>

namespace {

using namespace korvella;
using namespace std::chrono_literals;

int fail(const QString &message) {
    std::fprintf(stderr, "korvella-seed: %s\n", qPrintable(message));
    return 1;
}

// Past sessions of `workout`, each with one log per item, every set logged
// with the values it prescribes.
// Signed in, each is uploaded to the cloud store too.
void addPastSessions(ExerciseLogService &logs, ExerciseServiceProtocol &catalogue, const Workout &workout,
                     const QString &planId, int count, bool upload) {
    const QDateTime now = QDateTime::currentDateTime();
    for (int i = 1; i <= count; ++i) {
        const QDateTime start = now.addDays(-i).addSecs(-3600);
        auto session = std::make_shared<WorkoutSessionItem>();
        // Made without a map, a session takes no id from its constructor.
        session->sessionId = QUuid::createUuid().toString(QUuid::WithoutBraces);
        session->workoutPlanId = planId;
        session->workoutName = workout.name;
        // As a session started in the app records them: the coach's muscle
        // balance counts sessions by these.
        session->targetMuscles = workout.returnTargetMuscleString();
        session->startTime = start;
        session->endTime = start.addSecs(45 * 60);
        session->workoutDuration = 45 * 60;
        ExerciseLogServiceProtocol::LogList sessionLogs;
        for (const auto &item : workout.workoutItems()) {
            auto copy = item->copyObject();
            // Each set logged as prescribed: its logged values are the
            // template's (a set marked logged without them reads as a set of
            // nothing, and the next session would start from zeros).
            for (const auto &set : copy->returnSequentialSets()) {
                set->setUpForTracking();
                set->setLogged = true;
                for (const auto &drop : set->dropSets) drop->setLogged = true;
            }
            copy->setTimestampForAllSets(start);
            auto log = std::make_shared<AdvancedExerciseLogItem>(&catalogue);
            log->id = QUuid::createUuid().toString(QUuid::WithoutBraces);
            log->workoutItem = copy;
            log->workoutSessionId = session->sessionId;
            log->timeStamp = StoredDateTime(start);
            sessionLogs.push_back(log);
        }
        blockingWait(logs.storeWorkoutSessionAndLogs(session, sessionLogs), 60s);
        if (upload) blockingWait(logs.uploadWorkoutSessionAndLogs(session, sessionLogs), 60s);
    }
}

// Tracks the fat-loss types and adds `count` weekly entries of each, going
// back from now; the values fall a little each week.
void addMeasurements(BodyTrackingServiceProtocol &body, int count) {
    using T = BodyMeasurementType;
    if (!body.isDataLoaded()) blockingWait(body.loadData(), 60s);
    const std::vector<T> types{T::waist, T::hips, T::chest, T::thighs};
    blockingWait(body.savePreferences(body.preferences().copyWith(types)), 60s);
    const double start[] = {88.0, 102.0, 104.0, 60.0};
    const QDateTime now = QDateTime::currentDateTime();
    for (std::size_t t = 0; t < types.size(); ++t) {
        for (int week = count - 1; week >= 0; --week) {
            MeasurementEntry entry = MeasurementEntry::create(types[t], UnitSystem::metric, start[t] - 0.4 * (count - 1 - week));
            entry.dateAdded = now.addDays(-7 * week);
            blockingWait(body.addMeasurement(std::move(entry)), 60s);
        }
    }
}

// A nutrition plan made by the registered service from the user's body
// metrics, and `days` past days of three quick-add entries each.
void addNutrition(NutritionServiceProtocol &nutrition, UserService &users, int days) {
    auto user = users.currentUser();
    if (!user) throw std::runtime_error("no user to give a nutrition plan");
    if (!user->bodyMetrics) user->bodyMetrics = std::make_shared<UserBodyMetrics>();
    auto &metrics = *user->bodyMetrics;
    if (!metrics.weight) metrics.weight = TrackedValue::fromValueAndUnit(80, UnitKilograms::instance());
    if (!metrics.height) metrics.height = TrackedValue::fromValueAndUnit(180, UnitCentimeters::instance());
    if (!metrics.birthDate.isValid()) metrics.birthDate = QDateTime(QDate(1990, 6, 1), QTime(0, 0));
    blockingWait(nutrition.generateNutritionPlan(ActivityLevel::moderatelyActive, NutritionGoalType::maintain_weight,
                                                 NutritionNutrientRatio::standard, user, 0),
                 60s);
    const struct {
        const char *name;
        double calories, carbs, protein, fat;
    } kEntries[] = {{"Oatmeal with berries", 420, 68, 14, 9},
                    {"Chicken rice bowl", 650, 72, 45, 16},
                    {"Greek yogurt", 180, 12, 18, 5}};
    const QDateTime now = QDateTime::currentDateTime();
    for (int i = 1; i <= days; ++i) {
        auto log = nutrition.nutritionDayLogForDate(now.addDays(-i));
        const MealLogItemPtr meals[] = {log->breakfast, log->lunch, log->snacks};
        for (int k = 0; k < 3; ++k) {
            auto entry = std::make_shared<LoggedCalories>();
            entry->identifier = QUuid::createUuid().toString(QUuid::WithoutBraces);
            entry->description = QString::fromLatin1(kEntries[k].name);
            entry->calories = kEntries[k].calories + 10 * (i % 5);
            entry->carbs = kEntries[k].carbs;
            entry->protein = kEntries[k].protein;
            entry->fats = kEntries[k].fat;
            meals[k]->addFoodLog(entry);
        }
        if (user->bodyMetrics->nutritionPlan) log->setPlannedNutritionValuesFromNutritionPlan(*user->bodyMetrics->nutritionPlan);
        if (!nutrition.saveNutritionDayLog(log)) throw std::runtime_error("a nutrition day log was not stored");
    }
}

// `count` daily weigh-ins, the newest now, drifting down by about 0.05 kg a
// day with a little day-to-day noise, each through the user service.
void addWeights(UserService &users, int count) {
    // A signed-in user's document is read from the cloud after the sign-up;
    // the weights go into the document that read leaves.
    QDeadlineTimer deadline(60s);
    while (!users.isServerUserDataLoaded() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    for (int i = 0; i < 20; ++i) QCoreApplication::processEvents();
    const QDateTime now = QDateTime::currentDateTime();
    for (int i = count - 1; i >= 0; --i) {
        const int day = count - 1 - i;
        const double kilograms = std::round((84.0 - 0.05 * day + 0.4 * std::sin(day * 1.7)) * 10) / 10;
        users.setUserWeight(Measurement(kilograms, UnitKilograms::instance()), now.addDays(-i));
    }
    blockingWait(users.saveUserInDatabaseAsync(), 60s);
}

}  // namespace

int main(int argc, char **argv) {
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QGuiApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(QStringLiteral("Prepares a Korvella data folder: a local user with a plan."));
    parser.addHelpOption();
    const QCommandLineOption dataDir(QStringLiteral("data-dir"), QStringLiteral("App data folder."), QStringLiteral("DIR"));
    const QCommandLineOption weekdays(
        QStringLiteral("weekdays"),
        QStringLiteral("Workout days, comma-separated; \"today\" names today's (default monday,thursday)."),
        QStringLiteral("DAYS"), QStringLiteral("monday,thursday"));
    const QCommandLineOption sessions(QStringLiteral("sessions"), QStringLiteral("Past sessions to add (default 0)."),
                                      QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption nutritionDays(
        QStringLiteral("nutrition-days"),
        QStringLiteral("Give the user a nutrition plan and log this many past days (default 0: neither)."),
        QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption account(QStringLiteral("account"),
                                     QStringLiteral("Sign up with this e-mail, keep everything in the cloud store only."),
                                     QStringLiteral("EMAIL"));
    const QCommandLineOption password(QStringLiteral("password"), QStringLiteral("The account's password."),
                                      QStringLiteral("PASSWORD"));
    const QCommandLineOption randomSeed(
        QStringLiteral("random-seed"),
        QStringLiteral("Seeds the plan generator's picks: the same seed makes the same plan (default: a new plan each run)."),
        QStringLiteral("N"));
    const QCommandLineOption localOnly(QStringLiteral("local-only"),
                                       QStringLiteral("Keep the local user without an account."));
    const QCommandLineOption weights(QStringLiteral("weights"),
                                     QStringLiteral("Daily weigh-ins to add, back from today (default 0)."),
                                     QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption measurements(QStringLiteral("measurements"),
                                          QStringLiteral("Weekly body measurements to add per fat-loss type (default 0)."),
                                          QStringLiteral("N"), QStringLiteral("0"));
    const QCommandLineOption photos(QStringLiteral("photos"),
                                    QStringLiteral("Generated progress photos to add over the four poses (default 0)."),
                                    QStringLiteral("N"), QStringLiteral("0"));
    parser.addOptions({dataDir, weekdays, sessions, measurements, nutritionDays, account, password, randomSeed, localOnly});
    parser.addOption(photos);
    parser.addOption(weights);
    parser.process(app);
    if (!parser.isSet(dataDir)) return fail(QStringLiteral("--data-dir is required"));
    bool countOk = false;
    const int sessionCount = parser.value(sessions).toInt(&countOk);
    if (!countOk || sessionCount < 0) return fail(QStringLiteral("--sessions takes a whole number"));
    const int measurementCount = parser.value(measurements).toInt(&countOk);
    if (!countOk || measurementCount < 0) return fail(QStringLiteral("--measurements takes a whole number"));
    const int photoCount = parser.value(photos).toInt(&countOk);
    if (!countOk || photoCount < 0) return fail(QStringLiteral("--photos takes a whole number"));
    const int weightCount = parser.value(weights).toInt(&countOk);
    if (!countOk || weightCount < 0) return fail(QStringLiteral("--weights takes a whole number"));
    const int nutritionDayCount = parser.value(nutritionDays).toInt(&countOk);
    if (!countOk || nutritionDayCount < 0) return fail(QStringLiteral("--nutrition-days takes a whole number"));
    if (parser.isSet(account) != parser.isSet(password))
        return fail(QStringLiteral("--account and --password go together"));
    if (parser.isSet(account) && parser.isSet(localOnly))
        return fail(QStringLiteral("--account and --local-only exclude each other"));
    std::vector<WeekDay> days;
    for (const QString &name : parser.value(weekdays).split(QLatin1Char(','), Qt::SkipEmptyParts)) {
        QByteArray text = name.trimmed().toLatin1();
        if (text == "today") {
            const std::string_view today = toString(WeekDayExtension::fromDate(QDate::currentDate()));
            text = QByteArray(today.data(), qsizetype(today.size()));
        }
        const auto day = tryFromString<WeekDay>(std::string_view(text.constData(), std::size_t(text.size())));
        if (!day) return fail(QStringLiteral("unknown weekday ") + name);
        days.push_back(*day);
    }
    if (days.empty()) return fail(QStringLiteral("no weekdays given"));

    try {
        StartupOptions options;
        options.dataDir = parser.value(dataDir);
        std::optional<SeededRandom> seeded;
        if (parser.isSet(randomSeed)) {
            bool seedOk = false;
            const qulonglong seed = parser.value(randomSeed).toULongLong(&seedOk);
            if (!seedOk) return fail(QStringLiteral("--random-seed takes a whole number"));
            seeded.emplace(seed);
            options.generatorRandom = &*seeded;
        }
        options.askTracking = []() -> QCoro::Task<bool> { co_return false; };
        Startup startup(options);
        blockingWait(startup.bootstrap(), 120s);
        di::ServiceLocator &locator = startup.locator();
        blockingWait(locator.get<UserService>()->createLocalUser(QStringLiteral("Ada")), 60s);
        blockingWait(locator.get<ExerciseService>()->loadExerciseData(QStringLiteral("en_US")), 60s);
        auto plans = locator.get<WorkoutPlanService>();
        blockingWait(plans->generateWorkoutPlan(nullptr, ExperienceLevel::intermediate, GoalType::bodybuilding,
                                                WorkoutPlanType::fixed, days, 45, std::nullopt,
                                                QStringLiteral("Seeded plan")),
                     60s);
        blockingWait(plans->saveCurrentWorkoutPlanToDatabase(), 60s);
        const auto plan = plans->workoutPlan();
        if (!plan) return fail(QStringLiteral("the generator made no plan"));
        auto users = locator.get<UserService>();
        const bool withAccount = parser.isSet(account);
        const bool signedIn = !withAccount && !parser.isSet(localOnly);
        QString email = parser.value(account);
        QString secret = parser.value(password);
        if (signedIn) {
            email = QStringLiteral("ada@seeded.invalid");
            secret = QUuid::createUuid().toString(QUuid::WithoutBraces);
        }
        if (withAccount || signedIn) {
            const auto user = blockingWait(users->createUser(email, QStringLiteral("Ada"), secret), 60s);
            if (!user) return fail(QStringLiteral("the sign-up with ") + email + QStringLiteral(" failed"));
            blockingWait(plans->saveCurrentWorkoutPlanToDatabase(), 60s);
            blockingWait(users->saveUserInDatabaseAsync(), 60s);
        }
        const auto workout = plan->currentWorkout();
        if (sessionCount > 0 && workout) {
            addPastSessions(*locator.get<ExerciseLogService>(), *locator.get<ExerciseService>(), *workout,
                            plan->planId.value_or(QString()), sessionCount, withAccount || signedIn);
        }
        if (measurementCount > 0) addMeasurements(*locator.get<BodyTrackingServiceProtocol>(), measurementCount);
        if (photoCount > 0) {
            if (!withAccount && !signedIn) return fail(QStringLiteral("--photos needs a signed-in account"));
            blockingWait(generated_photos::addPhotos(*locator.get<BodyTrackingServiceProtocol>(), photoCount,
                                                     QDateTime::currentDateTime()),
                         120s);
        }
        if (weightCount > 0) addWeights(*users, weightCount);
        if (nutritionDayCount > 0) addNutrition(*locator.get<NutritionServiceProtocol>(), *users, nutritionDayCount);
        if (withAccount) {
            // This device forgets the account: only the cloud copy remains.
            blockingWait(users->signOutUser(), 60s);
            blockingWait(users->deleteAllLocalData(), 60s);
        }
        std::printf("seeded %s: plan %s, %d past sessions, %d weekly measurements, %d weigh-ins%s\n",
                    qPrintable(options.dataDir), qPrintable(plan->planId.value_or(QString())), sessionCount,
                    measurementCount, weightCount,
                    withAccount ? qPrintable(QStringLiteral(", account ") + email)
                    : signedIn  ? qPrintable(QStringLiteral(", signed in as ") + email)
                                : ", local user without an account");
        return 0;
    } catch (const std::exception &error) {
        return fail(QString::fromUtf8(error.what()));
    }
}
