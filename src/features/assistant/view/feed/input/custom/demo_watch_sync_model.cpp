#include "features/assistant/view/feed/input/custom/demo_watch_sync_model.h"

#include "core/json.h"
#include "core/number_formatters.h"
#include "domain/enums.h"
#include "domain/workout_plan/exercise_set/exercise_standard_set.h"
#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "domain/workout_plan/workout_exercise.h"
#include "l10n/translations.h"
#include "platform/apple/haptics.h"
#include "ui/theme/app_theme.h"

#include <QVariantMap>

#include <stdexcept>

namespace korvella {

namespace {

constexpr char32_t kCheck = 0xE5CA;        // material "check"
constexpr char32_t kCheckCircle = 0xE86C;  // material "check_circle"
constexpr char32_t kHeart = 0xE87D;        // material "favorite"
constexpr char32_t kFlame = 0xE80E;        // material "whatshot"
constexpr char32_t kSync = 0xE627;         // material "sync"

QColor withAlpha(QColor c, double alpha) {
    c.setAlphaF(float(alpha));
    return c;
}

}  // namespace

namespace watch_demo {

WorkoutExercisePtr createDemoExercise(ExerciseServiceProtocol *exercises) {
    Json map = Json::object();
    map["exercise_name"] = "Push-ups";
    map["exercise_id"] = "push_ups";
    auto exercise = WorkoutExercise::create(exercises, map);
    std::vector<ExerciseStandardSetPtr> sets;
    const int reps[] = {12, 10, 8};
    for (int i = 0; i < 3; ++i) {
        Json set = Json::object();
        set["set_index"] = i;
        auto s = ExerciseStandardSet::create(set);
        s->setReps(reps[i]);
        s->setRestTime(60);
        s->setLogged = false;
        sets.push_back(std::move(s));
    }
    exercise->setWorkingSets(std::move(sets));
    return exercise;
}

QString unitSymbolFor(SetFieldType type, UnitSystem system) {
    switch (type) {
    case SetFieldType::weight:
    case SetFieldType::added_weight: return defaultMassUnit(system).symbol();
    case SetFieldType::long_distance: return defaultLongDistanceUnit(system).symbol();
    case SetFieldType::short_distance:
    case SetFieldType::swimming_distance:
    case SetFieldType::elevation: return defaultShortDistanceUnit(system).symbol();
    default: return {};
    }
}

FieldButton fieldButton(SetFieldType type, const ExerciseStandardSet &set, UnitSystem system) {
    const QString entry =
        set.returnEntry(SetUnits::of(system), SetFieldTypeExtension::returnNumberFormatter(type), type);
    return {.label = setFieldLabel(type),
            .value = entry.isEmpty() ? QStringLiteral("+") : entry,
            .unit = unitSymbolFor(type, system),
            .logged = set.setLogged};
}

std::vector<FieldButton> fieldButtons(const WorkoutExercise &exercise, int index, UnitSystem system) {
    std::vector<FieldButton> buttons;
    const auto &sets = exercise.workingSets();
    if (index < 0 || index >= int(sets.size()) || !sets[std::size_t(index)]) return buttons;
    const std::vector<SetFieldType> sequence = exercise.returnSetFieldSequence();
    for (std::size_t i = 0; i < sequence.size() && i < 2; ++i)
        buttons.push_back(fieldButton(sequence[i], *sets[std::size_t(index)], system));
    return buttons;
}

QString headerCount(int index, int total) {
    return formattedInt(index + 1) + QStringLiteral(" / ") + formattedInt(total);
}

QString syncCount(int logged, int total) {
    // The count of sets as the catalogue words it, over "logged/total".
    return Translations().setCount(total, QString::number(logged) + QLatin1Char('/') + QString::number(total));
}

}  // namespace watch_demo

using namespace watch_demo;

DemoWatchSyncModel::DemoWatchSyncModel(WatchSyncServices services, QObject *parent)
    : QObject(parent), services_(std::move(services)), delays_(*services_.scheduler) {
    if (!services_.scheduler) throw std::invalid_argument("the watch demo needs a scheduler");
    exercise_ = createDemoExercise(services_.exercises);
    poppedAtLogged_ = loggedSets();
    progress();
}

DemoWatchSyncModel::~DemoWatchSyncModel() = default;

ScreenTask DemoWatchSyncModel::progress() {
    co_await delays_.wait(std::chrono::milliseconds(kFirstLogMs));
    const int sets = int(exercise_->workingSets().size());
    while (true) {
        logCurrentSet();
        co_await delays_.wait(std::chrono::milliseconds(kBetweenSetsMs));
        if (index_ >= sets - 1) break;
        ++index_;
        rebuild();
    }
    completed_ = true;
    rebuild();
    co_await delays_.wait(std::chrono::milliseconds(kNextAfterCompletionMs));
    if (services_.showNextButton) services_.showNextButton();
}

void DemoWatchSyncModel::logCurrentSet() {
    const auto &sets = exercise_->workingSets();
    if (index_ >= int(sets.size())) return;
    sets[std::size_t(index_)]->setLogged = true;
    rebuild();
    if (services_.haptics) services_.haptics->mediumImpact();
}

void DemoWatchSyncModel::rebuild() {
    // The check button pops in again on every rebuild of a middle set, and on
    // the first and the last only when the number of logged sets changed.
    const int logged = loggedSets();
    const bool edge = index_ == 0 || index_ == totalSets() - 1;
    if (!edge || logged != poppedAtLogged_) ++popCount_;
    poppedAtLogged_ = logged;
    Q_EMIT changed();
}

int DemoWatchSyncModel::loggedSets() const { return exercise_->returnNumberOfLoggedTotalSets(); }
int DemoWatchSyncModel::totalSets() const { return exercise_->returnNumberOfTotalSets(); }

QString DemoWatchSyncModel::setLabel() const { return Translations().set(); }
QString DemoWatchSyncModel::headerCount() const { return watch_demo::headerCount(index_, totalSets()); }

QVariantList DemoWatchSyncModel::segments() const {
    QVariantList out;
    const auto &sets = exercise_->workingSets();
    for (std::size_t i = 0; i < sets.size(); ++i) {
        out.push_back(QVariantMap{{QStringLiteral("fill"), sets[i]->setLogged ? primary() : barTrack()},
                                  {QStringLiteral("outlined"), int(i) == index_}});
    }
    return out;
}

QString DemoWatchSyncModel::exerciseName() const { return exercise_->exerciseName; }

QVariantList DemoWatchSyncModel::fieldButtons() const {
    QVariantList out;
    for (const FieldButton &b : watch_demo::fieldButtons(*exercise_, index_, services_.unitSystem)) {
        out.push_back(QVariantMap{{QStringLiteral("label"), b.label},
                                  {QStringLiteral("value"), b.value},
                                  {QStringLiteral("unit"), b.unit},
                                  {QStringLiteral("fill"), b.logged ? primary() : withAlpha(Qt::white, 0.1)},
                                  {QStringLiteral("textColor"),
                                   b.logged ? AppTheme::scheme().onPrimary : QColor(Qt::white)}});
    }
    return out;
}

QString DemoWatchSyncModel::syncTitle() const { return Translations().realTimeSync(); }
QString DemoWatchSyncModel::syncCount() const { return watch_demo::syncCount(loggedSets(), totalSets()); }
double DemoWatchSyncModel::syncFraction() const {
    const int total = totalSets();
    return total > 0 ? double(loggedSets()) / total : 0.0;
}

QVariantList DemoWatchSyncModel::features() const {
    const AppLocalizations &l = Translations();
    const std::pair<char32_t, QString> rows[] = {
        {kHeart, l.heartRateMonitoring()}, {kFlame, l.calorieTracking()}, {kSync, l.automaticSync()}};
    QVariantList out;
    for (const auto &[icon, label] : rows) {
        out.push_back(QVariantMap{
            {QStringLiteral("icon"), QVariant::fromValue(IconFonts::icon(IconStyle::material, icon, 18))},
            {QStringLiteral("label"), label},
            {QStringLiteral("square"), completed_ ? withAlpha(accent(), 0.2) : withAlpha(Qt::white, 0.12)},
            {QStringLiteral("iconColor"), completed_ ? accent() : withAlpha(Qt::white, 0.54)},
            {QStringLiteral("labelColor"), completed_ ? QColor(Qt::white) : withAlpha(Qt::white, 0.7)},
            {QStringLiteral("bold"), completed_},
            {QStringLiteral("checked"), completed_}});
    }
    return out;
}

IconGlyph DemoWatchSyncModel::checkIcon() const { return IconFonts::icon(IconStyle::material, kCheck, 24); }
IconGlyph DemoWatchSyncModel::checkCircleIcon() const {
    return IconFonts::icon(IconStyle::material, kCheckCircle, 20);
}
QColor DemoWatchSyncModel::primary() { return AppTheme::scheme().primary; }
QColor DemoWatchSyncModel::checkFill() { return withAlpha(primary(), 0.25); }

}  // namespace korvella
