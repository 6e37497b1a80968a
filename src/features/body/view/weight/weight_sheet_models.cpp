#include "features/body/view/weight/weight_sheet_models.h"

#include "core/clock.h"
#include "core/date_pattern_formatter.h"
#include "domain/user/korvella_user.h"
#include "domain/user/user_body_metrics.h"
#include "domain/workout_plan/exercise_set/measurement.h"
#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "features/body/cubit/body_icons.h"
#include "features/body/cubit/weight/body_weight_cubit.h"
#include "features/body/cubit/weight/body_weight_refresh.h"
#include "features/body/view/weight/entry_timeline_model.h"
#include "features/body/view/weight/weight_section_style.h"
#include "l10n/app_localizations.h"
#include "platform/apple/haptics.h"
#include "platform/device/shared_prefs.h"
#include "services/health_kit/health_kit_service_protocol.h"
#include "services/user/user_service.h"
#include "ui/value_pickers.h"

#include <cmath>

namespace korvella {

namespace {

constexpr char32_t kSheetCalendarIcon = 0xE935;  // Material "calendar_today"
constexpr char32_t kSheetChevronIcon = 0xE5CF;   // Material "expand_more"
constexpr char32_t kSheetNoteAddIcon = 0xE89C;   // Material "note_add"
constexpr char32_t kSheetCheckIcon = 0xE5CA;     // Material "check"
const QColor kSheetDeltaUpColor{0xFF, 0x6B, 0x6B};

const MeasurementUnit &sheetMassUnit(UnitSystem unit) {
    if (unit == UnitSystem::metric) return UnitKilograms::instance();
    return UnitPounds::instance();
}

UnitSystem sheetUnitOf(const UserService &users) {
    const auto user = users.currentUser();
    return user ? user->unitSystem() : UnitSystem::metric;
}

UserBodyMetricsPtr sheetMetricsOf(const UserService &users) {
    const auto user = users.currentUser();
    return user ? user->bodyMetrics : nullptr;
}

// One decimal step of the wheel.
double wheelTenth(double value) { return std::round(value * 10) / 10; }

}  // namespace

namespace weight_sheets {
double wheelMin(UnitSystem unit) { return unit == UnitSystem::metric ? 30 : 66; }
double wheelMax(UnitSystem unit) { return unit == UnitSystem::metric ? 250 : 550; }
double defaultWeight(UnitSystem unit) { return unit == UnitSystem::metric ? 70 : 154; }
}  // namespace weight_sheets

WeightSheetBase::WeightSheetBase(WeightSheetServices services, QObject *parent)
    : QObject(parent), services_(std::move(services)), unit_(sheetUnitOf(services_.users)) {}

WeightSheetBase::~WeightSheetBase() = default;

QString WeightSheetBase::wheelUnitLabel() const {
    return unit_ == UnitSystem::metric ? QStringLiteral("Kg") : QStringLiteral("Lb");
}

QColor WeightSheetBase::accentColor() const { return weight_style::blue; }
QColor WeightSheetBase::sheetColor() const { return weight_style::sheet; }

IconGlyph WeightSheetBase::checkIcon() const { return IconFonts::icon(IconStyle::material, kSheetCheckIcon, 24); }

void WeightSheetBase::setSelectedValue(double value) {
    if (!std::isfinite(value)) return;
    value = std::clamp(value, minValue(), maxValue());
    if (value == selected_) return;
    selected_ = value;
    Q_EMIT selectedValueChanged();
}

void WeightSheetBase::pop() {
    if (closed_) return;
    closed_ = true;
    pending_.reset();
    if (services_.close) services_.close();
}

void WeightSheetBase::finishSave() {
    saved_ = true;
    Q_EMIT savedChanged();
    pending_ = services_.scheduler.schedule(std::chrono::milliseconds(600), [this] { pop(); });
}

// --- Log weight ---

LogWeightModel::LogWeightModel(WeightSheetServices services, QObject *parent)
    : WeightSheetBase(std::move(services), parent) {
    const UserBodyMetricsPtr metrics = sheetMetricsOf(services_.users);
    const std::optional<double> weight = metrics ? weightEntryValue(metrics->weight, unit_) : std::nullopt;
    initial_ = std::clamp(wheelTenth(weight.value_or(weight_sheets::defaultWeight(unit_))), minValue(), maxValue());
    selected_ = initial_;
    if (metrics && !metrics->weightHistory.empty()) last_ = weightEntryValue(metrics->weightHistory.back(), unit_);
    date_ = services_.clock.now();
}

QString LogWeightModel::title() const { return services_.texts.logWeight(); }

bool LogWeightModel::isToday() const {
    return date_.toLocalTime().date() == services_.clock.now().toLocalTime().date();
}

QString LogWeightModel::dateLabel() const {
    if (isToday()) return services_.texts.today();
    const QDateTime now = services_.clock.now();
    if (date_.toLocalTime().date() == now.addSecs(-86'400).toLocalTime().date()) return services_.texts.yesterday();
    return formatDateWithSkeleton(date_, QStringLiteral("yMMMd"));
}

QColor LogWeightModel::dateColor() const { return isToday() ? QColor(Qt::white) : weight_style::blue; }

void LogWeightModel::setSelectedDay(const QDate &day) {
    const QDateTime start(day, QTime(0, 0));
    if (!start.isValid() || start == date_) return;
    date_ = start;
    Q_EMIT dateChanged();
}

QString LogWeightModel::valueText() const {
    return weight_style::oneDecimal(selected_) + QLatin1Char(' ') + weight_style::unitLabel(unit_);
}

QString LogWeightModel::deltaText() const {
    if (!last_) return {};
    const double diff = selected_ - *last_;
    if (std::abs(diff) < 0.05) return services_.texts.noChange();
    return (diff < 0 ? QStringLiteral("↓") : QStringLiteral("↑")) + QLatin1Char(' ') +
           weight_style::oneDecimal(std::abs(diff)) + QLatin1Char(' ') + weight_style::unitLabel(unit_);
}

QColor LogWeightModel::deltaColor() const {
    const double diff = last_ ? selected_ - *last_ : 0;
    if (std::abs(diff) < 0.05) return weight_style::withAlpha(Qt::white, 0.4);
    return diff < 0 ? weight_style::green : kSheetDeltaUpColor;
}

QString LogWeightModel::addNoteText() const { return services_.texts.addNote(); }
QString LogWeightModel::noteHint() const { return services_.texts.noteHint(); }
QString LogWeightModel::saveText() const { return services_.texts.save(); }
IconGlyph LogWeightModel::calendarIcon() const { return IconFonts::icon(IconStyle::material, kSheetCalendarIcon, 16); }
IconGlyph LogWeightModel::chevronIcon() const { return IconFonts::icon(IconStyle::material, kSheetChevronIcon, 18); }
IconGlyph LogWeightModel::noteIcon() const { return IconFonts::icon(IconStyle::material, kSheetNoteAddIcon, 16); }

void LogWeightModel::setNoteText(const QString &text) {
    const QString cut = text.left(noteMaxLength());
    if (cut == note_) return;
    note_ = cut;
    Q_EMIT noteTextChanged();
}

void LogWeightModel::openNote() {
    if (showNote_) return;
    showNote_ = true;
    Q_EMIT showNoteChanged();
}

void LogWeightModel::pickDate() {
    if (!services_.sheets) return;
    runGuarded(this, QStringLiteral("log weight date"), &LogWeightModel::pickDateTask);
}

GuardedTask LogWeightModel::pickDateTask() {
    std::shared_ptr<ModalSheetPresenterProtocol> sheets = services_.sheets();
    if (!sheets) co_return;
    const QDateTime now = services_.clock.now();
    const QDate initial = date_.toLocalTime().date();
    const QDate first = now.addSecs(-157'680'000).toLocalTime().date();
    const QDate last = now.toLocalTime().date();
    const QString title = services_.texts.date();
    const std::optional<QDate> picked = co_await showTheDatePicker(sheets, initial, title, first, last);
    if (picked) setSelectedDay(*picked);
}

void LogWeightModel::save() {
    if (saved()) return;
    services_.haptics.mediumImpact();
    const QDateTime date = isToday() ? services_.clock.now() : date_;
    const QString note = note_.trimmed();
    if (!note.isEmpty()) {
        if (const UserBodyMetricsPtr metrics = sheetMetricsOf(services_.users))
            metrics->setWeightNote(entry_timeline::dayKey(date), note);
    }
    const double value = wheelTenth(selected_);
    services_.users.setUserWeight(Measurement(value, sheetMassUnit(unit_)), date);
    const bool writeBack = !services_.prefs || services_.prefs->getBool(BodyWeightCubit::healthSyncKey).value_or(true);
    if (services_.health && writeBack) {
        const double kilograms = unit_ == UnitSystem::metric ? value : value * 0.453592;
        runDetached(services_.health->writeWeight(date, kilograms));
    }
    finishSave();
}

// --- Weight goal ---

SetWeightGoalModel::SetWeightGoalModel(WeightSheetServices services, QObject *parent)
    : WeightSheetBase(std::move(services), parent) {
    const UserBodyMetricsPtr metrics = sheetMetricsOf(services_.users);
    const std::optional<double> weight = metrics ? weightEntryValue(metrics->weight, unit_) : std::nullopt;
    current_ = std::clamp(wheelTenth(weight.value_or(weight_sheets::defaultWeight(unit_))), minValue(), maxValue());
    const std::optional<double> goal = metrics ? weightEntryValue(metrics->targetWeight, unit_) : std::nullopt;
    initial_ = goal ? std::clamp(wheelTenth(*goal), minValue(), maxValue()) : current_;
    selected_ = initial_;
}

QString SetWeightGoalModel::title() const { return services_.texts.setWeightGoal(); }
QString SetWeightGoalModel::description() const { return services_.texts.setGoalDescription(); }
QString SetWeightGoalModel::saveText() const { return services_.texts.setGoal(); }

QString SetWeightGoalModel::goalText() const {
    return weight_style::oneDecimal(selected_) + QLatin1Char(' ') +
           (unit_ == UnitSystem::metric ? services_.texts.kilogramsSymbol() : services_.texts.poundsSymbol());
}

void SetWeightGoalModel::save() {
    if (saved()) return;
    services_.haptics.mediumImpact();
    services_.users.setUserTargetWeight(Measurement(wheelTenth(selected_), sheetMassUnit(unit_)));
    finishSave();
}

}  // namespace korvella
