#include "features/body/cubit/measurements/log_measurement_model.h"

#include "core/number_formatters.h"
#include "features/body/cubit/measurements/measurement_card_presenter.h"
#include "l10n/app_localizations.h"
#include "l10n/translations.h"
#include "platform/apple/haptics.h"

#include <algorithm>
#include <cmath>

namespace korvella {

LogMeasurementModel::LogMeasurementModel(std::vector<BodyMeasurementType> trackedTypes,
                                         std::optional<BodyMeasurementType> preselected, UnitSystem unitSystem,
                                         Services services, QObject *parent)
    : QObject(parent), tracked_(std::move(trackedTypes)), preselected_(preselected), unitSystem_(unitSystem),
      services_(std::move(services)) {
    if (preselected_) selected_ = *preselected_;
    else if (!tracked_.empty()) selected_ = tracked_.front();
}

LogMeasurementModel::~LogMeasurementModel() = default;

Scheduler &LogMeasurementModel::scheduler() const { return services_.scheduler ? *services_.scheduler : appScheduler(); }

QString LogMeasurementModel::instructionFor(BodyMeasurementType type) {
    switch (type) {
    case BodyMeasurementType::waist:
        return QStringLiteral("Measure at your navel level, relaxed (don't suck in). Stand straight, exhale normally.");
    case BodyMeasurementType::chest:
        return QStringLiteral("Wrap tape around the fullest part of your chest, under your armpits. Keep arms at your sides.");
    case BodyMeasurementType::biceps:
        return QStringLiteral("Measure around the thickest part of your upper arm. Arm relaxed at your side, not flexed.");
    case BodyMeasurementType::thighs:
        return QStringLiteral("Measure around the thickest part of your thigh, standing with feet shoulder-width apart.");
    case BodyMeasurementType::hips:
        return QStringLiteral("Measure at the widest point of your hips/buttocks, standing with feet together.");
    case BodyMeasurementType::neck:
        return QStringLiteral("Measure around the middle of your neck, just below the Adam's apple. Keep head level.");
    case BodyMeasurementType::forearms:
        return QStringLiteral("Measure around the thickest part of your forearm, arm extended and relaxed.");
    case BodyMeasurementType::calves:
        return QStringLiteral("Measure around the thickest part of your calf, standing with weight evenly distributed.");
    case BodyMeasurementType::shoulders:
        return QStringLiteral("Measure around the widest point of your shoulders, arms at your sides. Have someone help.");
    case BodyMeasurementType::bodyFatPercentage:
        return QStringLiteral("Use calipers, a smart scale, or DEXA scan. Measure at the same time of day for consistency.");
    }
    return {};
}

std::optional<double> LogMeasurementModel::chipOffset(int index, double maxOffset) {
    if (index <= 0) return std::nullopt;
    return std::clamp(index * 108.0 - 60.0, 0.0, std::max(0.0, maxOffset));
}

QString LogMeasurementModel::previousText(double value) {
    if (value == std::floor(value)) return QString::number(qint64(value));
    return QString::number(value, 'f', 1);
}

QString LogMeasurementModel::title() const { return Translations().logMeasurement(); }
QString LogMeasurementModel::saveText() const { return Translations().save(); }
QString LogMeasurementModel::skipText() const { return Translations().skip(); }

QVariantList LogMeasurementModel::dots() const {
    QVariantList out;
    for (BodyMeasurementType t : tracked_) {
        QColor c(255, 255, 255, 38);
        if (completed_.count(t)) c = body_colors::decrease;
        else if (t == selected_) c = body_colors::action;
        out.append(QVariantMap{{QStringLiteral("color"), c}});
    }
    return out;
}

QString LogMeasurementModel::progressText() const {
    return QString::number(completed_.size()) + QLatin1Char('/') + QString::number(tracked_.size());
}

QVariantList LogMeasurementModel::chips() const {
    QVariantList out;
    for (BodyMeasurementType t : tracked_) {
        const QUrl picture = measurement_card::picture(t);
        out.append(QVariantMap{{QStringLiteral("key"), BodyMeasurementTypeExtension::storedKey(t)},
                               {QStringLiteral("name"), BodyMeasurementTypeExtension::translatedName(t)},
                               {QStringLiteral("picture"), picture},
                               {QStringLiteral("hasPicture"), !picture.isEmpty()},
                               {QStringLiteral("selected"), t == selected_},
                               {QStringLiteral("color"), BodyMeasurementTypeExtension::regionColor(t)}});
    }
    return out;
}

int LogMeasurementModel::selectedIndex() const {
    const auto at = std::find(tracked_.begin(), tracked_.end(), selected_);
    return at == tracked_.end() ? -1 : int(at - tracked_.begin());
}

QString LogMeasurementModel::selectedKey() const { return BodyMeasurementTypeExtension::storedKey(selected_); }

QColor LogMeasurementModel::regionColor() const { return BodyMeasurementTypeExtension::regionColor(selected_); }

std::optional<double> LogMeasurementModel::previousValue() const {
    if (!services_.cardDataForType) return std::nullopt;
    const auto card = services_.cardDataForType(selected_);
    if (!card || !card->latest) return std::nullopt;
    return card->latest->displayValue(unitSystem_);
}

QString LogMeasurementModel::hint() const {
    const auto previous = previousValue();
    return previous ? previousText(*previous) : QStringLiteral("0.0");
}

QString LogMeasurementModel::lastText() const {
    const auto previous = previousValue();
    if (!previous) return {};
    return Translations().lastMeasurement(previousText(*previous) + QLatin1Char(' ') + unitSymbol());
}

QString LogMeasurementModel::unitSymbol() const { return measurement_card::unitLabel(selected_, unitSystem_); }

void LogMeasurementModel::setText(const QString &text) {
    if (text == text_) return;
    text_ = text;
    Q_EMIT textChanged();
}

void LogMeasurementModel::selectChip(int index) {
    if (closed_ || index < 0 || index >= int(tracked_.size())) return;
    selected_ = tracked_[std::size_t(index)];
    Q_EMIT changed();
}

std::optional<BodyMeasurementType> LogMeasurementModel::nextOpen() const {
    for (BodyMeasurementType t : tracked_)
        if (!completed_.count(t)) return t;
    return std::nullopt;
}

void LogMeasurementModel::moveTo(BodyMeasurementType type) {
    selected_ = type;
    setText(QString());
    Q_EMIT changed();
    Q_EMIT scrollToSelected(true);
}

void LogMeasurementModel::save() {
    if (closed_ || justSaved_) return;
    const std::optional<double> value = parseTypedDecimal(text_);
    if (!value || *value <= 0) return;
    if (services_.haptics) services_.haptics->mediumImpact();
    if (services_.onSave) services_.onSave(selected_, *value);
    completed_.insert(selected_);
    justSaved_ = true;
    Q_EMIT changed();
    const std::optional<BodyMeasurementType> next = batchMode() ? nextOpen() : std::nullopt;
    if (next) {
        pending_ = scheduler().schedule(std::chrono::milliseconds(400), [this, type = *next] {
            if (closed_) return;
            justSaved_ = false;
            moveTo(type);
        });
    } else {
        pending_ = scheduler().schedule(std::chrono::milliseconds(600), [this] {
            if (!closed_) pop();
        });
    }
}

void LogMeasurementModel::skip() {
    if (closed_ || !batchMode() || justSaved_) return;
    completed_.insert(selected_);
    if (const auto next = nextOpen()) moveTo(*next);
    else pop();
}

double LogMeasurementModel::scrollTarget(double maxOffset) const {
    return chipOffset(selectedIndex(), maxOffset).value_or(-1.0);
}

bool LogMeasurementModel::keyboardChanged(bool visible) {
    const bool grow = visible && !keyboardWasVisible_;
    keyboardWasVisible_ = visible;
    return grow;
}

void LogMeasurementModel::pop() {
    if (closed_) return;
    closed_ = true;
    Q_EMIT changed();
    if (services_.close) services_.close();
}

}  // namespace korvella
