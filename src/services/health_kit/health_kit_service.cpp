#include "services/health_kit/health_kit_service.h"

#include "core/korvella_logger.h"
#include "l10n/translations.h"
#include "platform/device/shared_prefs.h"
#include "services/health_kit/health_integration_service.h"

#include <QLoggingCategory>

#include <array>
#include <string_view>

namespace korvella {

namespace {

Q_LOGGING_CATEGORY(lcHealthKit, "korvella.health")

// A plain console line of the facade.
void healthKitPrint(const QString &text) { KorvellaLogger::log(lcHealthKit(), text, EKorvellaLoggerLevels::verbose); }

constexpr qint64 kOtherWorkoutsWindowDays = 156 * 7;

struct WorkoutName {
    std::string_view activityType;
    QString (AppLocalizations::*text)() const;
};

// The activities the app names, in the health store's order; each is named
// by the catalogue key of the same name.
const std::array<WorkoutName, 80> kWorkoutNames{{
    {"american_football", &AppLocalizations::american_football},
    {"archery", &AppLocalizations::archery},
    {"australian_football", &AppLocalizations::australian_football},
    {"badminton", &AppLocalizations::badminton},
    {"baseball", &AppLocalizations::baseball},
    {"basketball", &AppLocalizations::basketball},
    {"bowling", &AppLocalizations::bowling},
    {"boxing", &AppLocalizations::boxing},
    {"climbing", &AppLocalizations::climbing},
    {"cricket", &AppLocalizations::cricket},
    {"cross_training", &AppLocalizations::cross_training},
    {"curling", &AppLocalizations::curling},
    {"cycling", &AppLocalizations::cycling},
    {"dance", &AppLocalizations::dance},
    {"dance_inspired_training", &AppLocalizations::dance_inspired_training},
    {"elliptical", &AppLocalizations::elliptical},
    {"equestrian_sports", &AppLocalizations::equestrian_sports},
    {"fencing", &AppLocalizations::fencing},
    {"fishing", &AppLocalizations::fishing},
    {"functional_strength_training", &AppLocalizations::functional_strength_training},
    {"golf", &AppLocalizations::golf},
    {"gymnastics", &AppLocalizations::gymnastics},
    {"handball", &AppLocalizations::handball},
    {"hiking", &AppLocalizations::hiking},
    {"hockey", &AppLocalizations::hockey},
    {"hunting", &AppLocalizations::hunting},
    {"lacrosse", &AppLocalizations::lacrosse},
    {"martial_arts", &AppLocalizations::martial_arts},
    {"mind_and_body", &AppLocalizations::mind_and_body},
    {"mixed_metabolic_cardio_training", &AppLocalizations::mixed_metabolic_cardio_training},
    {"paddle_sports", &AppLocalizations::paddle_sports},
    {"play", &AppLocalizations::play},
    {"preparation_and_recovery", &AppLocalizations::preparation_and_recovery},
    {"racquetball", &AppLocalizations::racquetball},
    {"rowing", &AppLocalizations::rowing},
    {"rugby", &AppLocalizations::rugby},
    {"running", &AppLocalizations::running},
    {"sailing", &AppLocalizations::sailing},
    {"skating_sports", &AppLocalizations::skating_sports},
    {"snow_sports", &AppLocalizations::snow_sports},
    {"soccer", &AppLocalizations::soccer},
    {"softball", &AppLocalizations::softball},
    {"squash", &AppLocalizations::squash},
    {"stair_climbing", &AppLocalizations::stair_climbing},
    {"surfing_sports", &AppLocalizations::surfing_sports},
    {"swimming", &AppLocalizations::swimming},
    {"table_tennis", &AppLocalizations::table_tennis},
    {"tennis", &AppLocalizations::tennis},
    {"track_and_field", &AppLocalizations::track_and_field},
    {"traditional_strength_training", &AppLocalizations::traditional_strength_training},
    {"volleyball", &AppLocalizations::volleyball},
    {"walking", &AppLocalizations::walking},
    {"water_fitness", &AppLocalizations::water_fitness},
    {"water_polo", &AppLocalizations::water_polo},
    {"water_sports", &AppLocalizations::water_sports},
    {"wrestling", &AppLocalizations::wrestling},
    {"yoga", &AppLocalizations::yoga},
    {"barre", &AppLocalizations::barre},
    {"core_training", &AppLocalizations::core_training},
    {"cross_country_skiing", &AppLocalizations::cross_country_skiing},
    {"downhill_skiing", &AppLocalizations::downhill_skiing},
    {"flexibility", &AppLocalizations::flexibility},
    {"high_intensity_interval_training", &AppLocalizations::high_intensity_interval_training},
    {"jump_rope", &AppLocalizations::jump_rope},
    {"kickboxing", &AppLocalizations::kickboxing},
    {"pilates", &AppLocalizations::pilates},
    {"snowboarding", &AppLocalizations::snowboarding},
    {"stairs", &AppLocalizations::stairs},
    {"step_training", &AppLocalizations::step_training},
    {"wheelchair_walk_pace", &AppLocalizations::wheelchair_walk_pace},
    {"wheelchair_run_pace", &AppLocalizations::wheelchair_run_pace},
    {"tai_chi", &AppLocalizations::tai_chi},
    {"mixed_cardio", &AppLocalizations::mixed_cardio},
    {"hand_cycling", &AppLocalizations::hand_cycling},
    {"disc_sports", &AppLocalizations::disc_sports},
    {"fitness_gaming", &AppLocalizations::fitness_gaming},
    {"cardio_dance", &AppLocalizations::cardio_dance},
    {"social_dance", &AppLocalizations::social_dance},
    {"pickleball", &AppLocalizations::pickleball},
    {"cooldown", &AppLocalizations::cooldown},
}};

}  // namespace

HealthKitService::HealthKitService(UserServiceProtocol & /*userService*/, AnalyticsServiceProtocol & /*analytics*/,
                                   HealthIntegrationService &integration, HealthWorkoutQuery &workoutQuery,
                                   SharedPrefs &prefs, PackageName packageName, Clock &clock, QObject *parent)
    : QObject(parent), integration_(integration), workoutQuery_(workoutQuery), prefs_(prefs),
      packageName_(std::move(packageName)), clock_(clock) {}

bool HealthKitService::accessWasGranted() const {
    return prefs_.getBool(QString::fromLatin1(kAppleHealthConnectedKey)).value_or(false);
}

void HealthKitService::setAccessWasGranted() { prefs_.setBool(QString::fromLatin1(kAppleHealthConnectedKey), true); }

QCoro::Task<bool> HealthKitService::authorizeHealthKit() {
    co_await integration_.initialize();
    const bool granted = co_await integration_.requestAuthorization();
    if (granted) setAccessWasGranted();
    co_return granted;
}

QCoro::Task<TrackedValuePtr> HealthKitService::getRecentHeight() { return integration_.getRecentHeight(); }
QCoro::Task<TrackedValuePtr> HealthKitService::getRecentWeight() { return integration_.getRecentWeight(); }
QCoro::Task<std::optional<QDateTime>> HealthKitService::getBirthDate() { return integration_.getBirthDate(); }
QCoro::Task<std::optional<UserGender>> HealthKitService::getBiologicalSex() { return integration_.getBiologicalSex(); }

QCoro::Task<int> HealthKitService::getStepsCount(QDateTime start, QDateTime end) {
    return integration_.getStepsCount(std::move(start), std::move(end));
}

QCoro::Task<std::optional<int>> HealthKitService::getRestingHeartRate(QDateTime start, QDateTime end) {
    return integration_.getRestingHeartRate(std::move(start), std::move(end));
}

QCoro::Task<std::optional<double>> HealthKitService::getHeartRateVariability(QDateTime start, QDateTime end) {
    return integration_.getHeartRateVariability(std::move(start), std::move(end));
}

QCoro::Task<std::vector<DailyActivity>> HealthKitService::getStepsAndCaloriesForLast7Days() {
    return integration_.getStepsAndCaloriesForLast7Days();
}

QCoro::Task<SleepSummary> HealthKitService::getSleepDataForLast7Days() {
    return integration_.getSleepDataForLast7Days();
}

QCoro::Task<bool> HealthKitService::writeWeight(QDateTime date, double kilograms) {
    return integration_.writeWeight(std::move(date), kilograms);
}

QCoro::Task<bool> HealthKitService::logFood(HealthMealType mealType, QString name, QDateTime date, double kilocalories,
                                            double carbohydrates, double fat, double protein) {
    return integration_.logFood(mealType, std::move(name), std::move(date), kilocalories, carbohydrates, fat, protein);
}

QCoro::Task<void> HealthKitService::save(Measurement caloriesBurned, UnitSystem unitSystem,
                                         WorkoutSessionItemPtr session) {
    return integration_.saveWorkout(caloriesBurned, unitSystem, std::move(session));
}

QCoro::Task<std::vector<WorkoutSessionItemPtr>> HealthKitService::getOtherHealthKitWorkoutSessions() {
    std::vector<WorkoutSessionItemPtr> sessions;
    try {
        const QDateTime now = clock_.now();
        const QList<HealthWorkout> workouts = co_await workoutQuery_.workouts(now.addDays(-kOtherWorkoutsWindowDays), now);
        const std::optional<QString> packageName = packageName_ ? packageName_() : std::nullopt;
        healthKitPrint(QStringLiteral("appConfig!.packageName!: ") + packageName.value_or(QStringLiteral("null")));
        healthKitPrint(QStringLiteral("workouts: ") + QString::number(workouts.size()));
        // Without its own bundle identifier the app could not tell its own
        // workouts from other apps'.
        if (!packageName || packageName->isEmpty()) throw std::runtime_error("the app's package name is not known");
        for (const HealthWorkout &workout : workouts) {
            if (workout.sourceBundleId.contains(*packageName)) continue;
            if (workout.title == QLatin1String(kKorvellaWorkoutTitle) ||
                workout.uuid == QLatin1String(kKorvellaWorkoutTitle))
                continue;
            auto session = std::make_shared<WorkoutSessionItem>();
            session->source = WorkoutSessionSource::apple_health;
            session->sessionId = workout.uuid;
            session->startTime = QDateTime::fromSecsSinceEpoch(workout.start.toSecsSinceEpoch());
            session->endTime = QDateTime::fromSecsSinceEpoch(workout.end.toSecsSinceEpoch());
            session->workoutName = returnTranslatedWorkoutName(workout.activityType);
            session->workoutDuration = int(workout.durationSeconds());
            sessions.push_back(std::move(session));
        }
        co_return sessions;
    } catch (...) {
        healthKitPrint(QStringLiteral("Error getting other health kit workout sessions: ") + describeCurrentException());
    }
    co_return std::vector<WorkoutSessionItemPtr>{};
}

QString HealthKitService::returnTranslatedWorkoutName(const QString &activityType) const {
    const AppLocalizations &l10n = Translations();
    const std::string type = activityType.toStdString();
    if (type == "swim_bike_run")
        return l10n.swimming() + QLatin1Char(' ') + l10n.stationary_bike() + QLatin1Char(' ') + l10n.running();
    for (const WorkoutName &name : kWorkoutNames) {
        if (name.activityType == type) return (l10n.*name.text)();
    }
    return l10n.other();
}

}  // namespace korvella
