#include "features/setup/view/setup_body_data_models.h"

#include "core/async.h"
#include "core/clock.h"
#include "core/extensions.h"
#include "domain/helperfunctions.h"
#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "features/setup/cubit/setup_cubit.h"
#include "features/setup/view/setup_palette.h"
#include "l10n/translations.h"
#include "platform/apple/haptics.h"
#include "services/health_kit/health_kit_service_protocol.h"
#include "ui/date_picker_model.h"
#include "ui/progress_overlay_protocol.h"

#include <algorithm>
#include <chrono>
#include <cmath>

namespace korvella {

namespace {

using namespace std::chrono_literals;

constexpr double kMinKg = 30;
constexpr double kMaxKg = 200;
constexpr double kDefaultKg = 70;
constexpr double kDefaultCm = 170;

UnitSystem unitOf(const SetupBodyDataInputs &in, const SetupAnswers *answers) {
    if (answers && answers->unitSystem) return *answers->unitSystem;
    return in.localeUnitSystem.value_or(returnDefaultUnitSystem());
}

QString bodyNumberText(const SetupCubit *cubit) {
    if (!cubit || !cubit->state().flow) return Translations().onboarding_question_number(1);
    return Translations().onboarding_question_number(cubit->state().questionNumber(*cubit->state().flow));
}

const MeasurementUnit &massUnit(UnitSystem u) { return defaultMassUnit(u); }

QString unitName(UnitSystem u) { return QString::fromLatin1(toString(u).data()); }

// The value of `kg` kilograms in `unit`'s mass unit; `kg` itself when it
// cannot be converted.
double kgInUnit(double kg, UnitSystem unit) {
    return TrackedValue(kg, UnitKilograms::instance()).returnValue(unit).value_or(kg);
}

void afterFirstFrame(FrameScheduler *frames, std::function<void()> work) {
    if (frames) {
        frames->addPostFrameCallback(std::move(work));
    } else {
        work();
    }
}

}  // namespace

TrackedValuePtr usableHealthValue(const TrackedValuePtr &value) {
    if (!value || !value->measurement) return nullptr;
    const double v = (*value->measurement).value;
    if (!std::isfinite(v) || v <= 0) return nullptr;
    return value;
}

void applySetupHealthReport(SetupCubit &cubit, bool granted, TrackedValuePtr weight, TrackedValuePtr height,
                            UnitSystem defaultUnit) {
    SetupAnswersPtr answers = cubit.state().answers;
    if (!answers) return;
    if (!answers->unitSystem) answers->unitSystem = defaultUnit;
    if (granted) {
        if (TrackedValuePtr h = usableHealthValue(height)) answers->height = h;
        if (TrackedValuePtr w = usableHealthValue(weight)) {
            answers->weight = w;
            if (!answers->targetWeight) answers->targetWeight = w->copyObject();
        }
    }
    cubit.updateAnswers(answers);
    cubit.next();
}

// --- SetupBirthDateModel ---

SetupBirthDateModel::SetupBirthDateModel(SetupBodyDataInputs inputs, QObject *parent)
    : QObject(parent), in_(std::move(inputs)), cubit_(in_.cubit), number_(bodyNumberText(in_.cubit)) {
    const Clock &clock = in_.clock ? *in_.clock : appClock();
    today_ = clock.now().date();
    const SetupAnswersPtr answers = cubit_ ? cubit_->state().answers : nullptr;
    const int year = today_.year();
    date_ = answers && answers->birthDate ? answers->birthDate->date() : QDate(year - 25, 1, 1);
    picker_ = new DatePickerModel(date_, QDate(year - 100, 1, 1), QDate(year - 13, 12, 31), this);
    date_ = picker_->shownDate();
    for (auto signal : {&DatePickerModel::dayIndexChanged, &DatePickerModel::monthIndexChanged,
                        &DatePickerModel::yearIndexChanged})
        connect(picker_, signal, this, &SetupBirthDateModel::picked);
    if (answers && !answers->birthDate) {
        QPointer<SetupBirthDateModel> self(this);
        afterFirstFrame(in_.frames, [self] {
            if (!self || !self->cubit_) return;
            SetupAnswersPtr a = self->cubit_->state().answers;
            if (!a || a->birthDate) return;
            a->birthDate = self->date_.startOfDay();
            self->cubit_->updateAnswers(a);
        });
    }
}

QString SetupBirthDateModel::title() const { return Translations().assistant_age_question(); }
QString SetupBirthDateModel::subtitle() const { return Translations().assistant_birthday_subtitle(); }
int SetupBirthDateModel::age() const { return DateTimeExtension::age(date_.startOfDay(), today_.startOfDay()); }
QString SetupBirthDateModel::ageText() const { return QString::number(age()) + QStringLiteral(" years old"); }
QColor SetupBirthDateModel::ageColor() const { return setup_palette::accent(); }
QColor SetupBirthDateModel::subtitleColor() const { return setup_palette::white(0.7); }

void SetupBirthDateModel::picked() {
    const QDate shown = picker_->shownDate();
    if (shown == date_) return;
    date_ = shown;
    Q_EMIT ageTextChanged();
    if (!cubit_) return;
    SetupAnswersPtr a = cubit_->state().answers;
    if (!a) return;
    a->birthDate = date_.startOfDay();
    cubit_->updateAnswers(a);
}

// --- SetupHealthPermissionModel ---

SetupHealthPermissionModel::SetupHealthPermissionModel(SetupBodyDataInputs inputs, QObject *parent)
    : QObject(parent), in_(std::move(inputs)), cubit_(in_.cubit) {}

QString SetupHealthPermissionModel::title() const { return Translations().health_permission_connect_title(); }
QString SetupHealthPermissionModel::description() const {
    return Translations().health_permission_connect_description_ios();
}
QString SetupHealthPermissionModel::connectLabel() const { return Translations().health_permission_connect_now(); }
QString SetupHealthPermissionModel::skipLabel() const { return Translations().health_permission_skip_for_now(); }
QColor SetupHealthPermissionModel::connectColor() const {
    return canConnect() ? setup_palette::accent() : setup_palette::accent(0.35);
}
QColor SetupHealthPermissionModel::skipColor() const { return setup_palette::white(0.12); }
QColor SetupHealthPermissionModel::descriptionColor() const { return setup_palette::white(0.8); }

void SetupHealthPermissionModel::skip() {
    if (busy_ || reported_ || !cubit_) return;
    if (in_.haptics) in_.haptics->selectionClick();
    reported_ = true;
    applySetupHealthReport(*cubit_, false, nullptr, nullptr, unitOf(in_, nullptr));
}

void SetupHealthPermissionModel::connectHealth() {
    if (!canConnect() || reported_) return;
    if (in_.haptics) in_.haptics->mediumImpact();
    busy_ = true;
    Q_EMIT busyChanged();
    QPointer<SetupHealthPermissionModel> self(this);
    HealthKitServiceProtocol *health = in_.healthKit;
    Scheduler *scheduler = in_.scheduler ? in_.scheduler : &appScheduler();
    const UnitSystem unit = unitOf(in_, nullptr);
    runDetached(
        [self, health, scheduler, unit]() -> QCoro::Task<void> {
            bool granted = false;
            TrackedValuePtr weight;
            TrackedValuePtr height;
            try {
                granted = co_await withTimeout(health->authorizeHealthKit(), 60s, *scheduler);
            } catch (...) {
                granted = false;
            }
            if (granted) {
                try {
                    weight = co_await withTimeout(health->getRecentWeight(), 10s, *scheduler);
                } catch (...) {
                }
                try {
                    height = co_await withTimeout(health->getRecentHeight(), 10s, *scheduler);
                } catch (...) {
                }
            }
            if (!self) co_return;
            self->busy_ = false;
            Q_EMIT self->busyChanged();
            if (self->reported_ || !self->cubit_) co_return;
            self->reported_ = true;
            applySetupHealthReport(*self->cubit_, granted, weight, height, unit);
        },
        QStringLiteral("SetupHealthPermissionModel.connect"));
}

// --- SetupMeasureModel ---

SetupMeasureModel::SetupMeasureModel(SetupBodyDataInputs inputs, QString title, QObject *parent)
    : QObject(parent), in_(std::move(inputs)), cubit_(in_.cubit), number_(bodyNumberText(in_.cubit)),
      title_(std::move(title)) {
    const SetupAnswersPtr a = answers();
    unit_ = unitOf(in_, a.get());
}

SetupAnswersPtr SetupMeasureModel::answers() const { return cubit_ ? cubit_->state().answers : nullptr; }

void SetupMeasureModel::commit() {
    if (SetupAnswersPtr a = answers()) cubit_->updateAnswers(a);
}

void SetupMeasureModel::fillAfterFirstFrame(std::function<void(SetupAnswers &)> fill) {
    QPointer<SetupMeasureModel> self(this);
    afterFirstFrame(in_.frames, [self, fill = std::move(fill)] {
        if (!self) return;
        SetupAnswersPtr a = self->answers();
        if (!a) return;
        fill(*a);
        self->cubit_->updateAnswers(a);
    });
}

void SetupMeasureModel::setUnit(int unitSystem) {
    const UnitSystem next = unitSystem == 1 ? UnitSystem::imperial : UnitSystem::metric;
    const bool changed = next != unit_;
    unit_ = next;
    if (SetupAnswersPtr a = answers()) {
        a->unitSystem = next;
        cubit_->updateAnswers(a);
    }
    if (changed) {
        unitChanged();
        Q_EMIT unitSystemChanged();
    }
}

void SetupMeasureModel::runHealthSync(std::function<QCoro::Task<TrackedValuePtr>(HealthKitServiceProtocol &)> read,
                                      std::function<void(const TrackedValuePtr &)> store) {
    if (!in_.healthKit || syncing_) return;
    syncing_ = true;
    Q_EMIT healthSyncEnabledChanged();
    if (in_.progress) in_.progress->show(ProgressOverlayStyle::loading, QString());
    QPointer<SetupMeasureModel> self(this);
    HealthKitServiceProtocol *health = in_.healthKit;
    ProgressOverlayProtocol *progress = in_.progress;
    Scheduler *scheduler = in_.scheduler ? in_.scheduler : &appScheduler();
    runDetached(
        [self, health, progress, scheduler, read = std::move(read), store = std::move(store)]() -> QCoro::Task<void> {
            TrackedValuePtr value;
            try {
                const bool granted = co_await withTimeout(health->authorizeHealthKit(), 60s, *scheduler);
                if (granted) value = co_await withTimeout(read(*health), 10s, *scheduler);
            } catch (...) {
                value = nullptr;
            }
            if (progress) progress->dismiss();
            if (!self) co_return;
            self->syncing_ = false;
            Q_EMIT self->healthSyncEnabledChanged();
            if (TrackedValuePtr usable = usableHealthValue(value)) store(usable);
        },
        QStringLiteral("SetupMeasureModel.healthSync"));
}

// --- SetupHeightModel ---

SetupHeightModel::SetupHeightModel(SetupBodyDataInputs inputs, QObject *parent)
    : SetupMeasureModel(std::move(inputs), Translations().assistant_height_question(), parent) {
    const SetupAnswersPtr a = answers();
    height_ = a && a->height ? a->height : TrackedValue::fromValueAndUnit(kDefaultCm, UnitCentimeters::instance());
    if (a && (!a->unitSystem || !a->height)) {
        const UnitSystem unit = unit_;
        TrackedValuePtr height = height_;
        fillAfterFirstFrame([unit, height](SetupAnswers &s) {
            if (!s.unitSystem) s.unitSystem = unit;
            if (!s.height) s.height = height;
        });
    }
}

double SetupHeightModel::heightInUnit() const {
    return height_->returnValue(unit_).value_or(unit_ == UnitSystem::metric ? kDefaultCm : kDefaultCm / 2.54);
}

QStringList SetupHeightModel::items() const {
    QStringList out;
    if (unit_ == UnitSystem::metric) {
        const QString symbol = Translations().centimetersSymbol();
        for (int i = 0; i < 300; ++i) out << QString::number(i) + QLatin1Char(' ') + symbol;
        return out;
    }
    for (int i = 0; i < 100; ++i)
        out << Measurement(i, UnitInches::instance()).feetAndInchesString().value_or(QString::number(i));
    return out;
}

int SetupHeightModel::startIndex() const {
    const int last = unit_ == UnitSystem::metric ? 299 : 99;
    const double v = heightInUnit();
    if (!std::isfinite(v)) return 0;
    return std::clamp(int(std::trunc(v)), 0, last);
}

QString SetupHeightModel::pickerKey() const { return QStringLiteral("height_picker_") + unitName(unit_); }

void SetupHeightModel::pick(int index) {
    height_ = TrackedValue::fromValueAndUnit(index, defaultHeightUnit(unit_));
    if (SetupAnswersPtr a = answers()) {
        a->height = height_;
        commit();
    }
}

void SetupHeightModel::healthSync() {
    QPointer<SetupHeightModel> self(this);
    runHealthSync([](HealthKitServiceProtocol &h) { return h.getRecentHeight(); },
                  [self](const TrackedValuePtr &value) {
                      if (!self) return;
                      self->height_ = value;
                      if (SetupAnswersPtr a = self->answers()) {
                          a->height = value;
                          self->commit();
                      }
                      Q_EMIT self->unitSystemChanged();  // the wheel opens on the new height
                  });
}

// --- SetupWeightModel ---

SetupWeightModel::SetupWeightModel(Mode mode, SetupBodyDataInputs inputs, QObject *parent)
    : SetupMeasureModel(std::move(inputs),
                        mode == Mode::current ? Translations().current_weight_question()
                                              : Translations().target_weight_question(),
                        parent),
      mode_(mode) {
    const SetupAnswersPtr a = answers();
    weight_ = a && a->weight ? a->weight : TrackedValue::fromValueAndUnit(kDefaultKg, UnitKilograms::instance());
    target_ = a && a->targetWeight ? a->targetWeight : weight_->copyObject();
    if (a) goal_ = effectiveNutritionGoal(*a);
    if (!a) return;
    const UnitSystem unit = unit_;
    if (mode_ == Mode::current && (!a->unitSystem || !a->weight)) {
        TrackedValuePtr weight = weight_;
        fillAfterFirstFrame([unit, weight](SetupAnswers &s) {
            if (!s.unitSystem) s.unitSystem = unit;
            if (!s.weight) s.weight = weight;
        });
    }
    if (mode_ == Mode::target && (!a->unitSystem || !a->targetWeight)) {
        TrackedValuePtr target = target_;
        fillAfterFirstFrame([unit, target](SetupAnswers &s) {
            if (!s.unitSystem) s.unitSystem = unit;
            if (!s.targetWeight) s.targetWeight = target;
        });
    }
}

double SetupWeightModel::inUnit(double kg) const { return kgInUnit(kg, unit_); }

double SetupWeightModel::kgOf(const TrackedValuePtr &value, double fallback) const {
    if (!value) return fallback;
    const std::optional<double> kg = value->returnValue(UnitSystem::metric);
    return kg && std::isfinite(*kg) ? *kg : fallback;
}

double SetupWeightModel::currentKg() const { return std::clamp(kgOf(weight_, kDefaultKg), kMinKg, kMaxKg); }

double SetupWeightModel::minValue() const {
    if (mode_ == Mode::target && goal_ == NutritionGoalType::gain_weight) return inUnit(currentKg());
    return inUnit(kMinKg);
}

double SetupWeightModel::maxValue() const {
    if (mode_ == Mode::target && goal_ == NutritionGoalType::lose_weight) return inUnit(currentKg());
    return inUnit(kMaxKg);
}

double SetupWeightModel::initialValue() const {
    const TrackedValuePtr &value = mode_ == Mode::current ? weight_ : target_;
    const std::optional<double> v = value ? value->returnValue(unit_) : std::nullopt;
    const double start = v && std::isfinite(*v) ? *v : inUnit(kDefaultKg);
    return std::clamp(start, minValue(), maxValue());
}

double SetupWeightModel::referenceValue() const { return mode_ == Mode::target ? inUnit(currentKg()) : 0; }

QString SetupWeightModel::unitLabel() const {
    return unit_ == UnitSystem::metric ? Translations().kilogramsSymbol() : Translations().poundsSymbol();
}

QString SetupWeightModel::pickerKey() const {
    return (mode_ == Mode::current ? QStringLiteral("weight_picker_") : QStringLiteral("target_weight_picker_")) +
           unitName(unit_);
}

QColor SetupWeightModel::valueColor() const { return setup_palette::white(); }
QColor SetupWeightModel::labelColor() const { return setup_palette::white(0.6); }

void SetupWeightModel::pick(double value) {
    if (!std::isfinite(value)) return;
    TrackedValuePtr picked = TrackedValue::fromValueAndUnit(value, massUnit(unit_));
    SetupAnswersPtr a = answers();
    if (mode_ == Mode::current) {
        weight_ = picked;
        if (a) a->weight = picked;
    } else {
        target_ = picked;
        if (a) a->targetWeight = picked;
    }
    commit();
}

void SetupWeightModel::healthSync() {
    QPointer<SetupWeightModel> self(this);
    runHealthSync([](HealthKitServiceProtocol &h) { return h.getRecentWeight(); },
                  [self](const TrackedValuePtr &value) {
                      if (self) self->adoptCurrentWeight(value);
                  });
}

void SetupWeightModel::adoptCurrentWeight(const TrackedValuePtr &value) {
    weight_ = value;
    SetupAnswersPtr a = answers();
    if (a) a->weight = value;
    if (mode_ == Mode::target) {
        // The range follows the new weight; a target beyond it moves to its end.
        const std::optional<double> shown = target_ ? target_->returnValue(unit_) : std::nullopt;
        const double target = shown && std::isfinite(*shown) ? *shown : inUnit(kDefaultKg);
        const double held = std::clamp(target, minValue(), maxValue());
        if (held != target || !target_) {
            target_ = TrackedValue::fromValueAndUnit(held, massUnit(unit_));
            if (a) a->targetWeight = target_;
        }
    }
    if (a) commit();
    Q_EMIT unitSystemChanged();  // the picker opens on the new values
}

}  // namespace korvella
