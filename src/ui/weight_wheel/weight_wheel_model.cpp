#include "ui/weight_wheel/weight_wheel_model.h"
#include "ui/engine_devices.h"

#include "core/number_formatters.h"
#include "l10n/translations.h"

#include <QMetaMethod>

#include <algorithm>
#include <cmath>

namespace korvella {

namespace Ex {
double toPrecision(double value, int digits) {
    return QString::number(value, 'f', digits).toDouble();
}
}  // namespace Ex

std::vector<WheelModel> buildWheelTicks(double minValue, double maxValue, bool rightToLeft) {
    std::vector<WheelModel> ticks;
    double running = minValue;
    for (int i = 0; Ex::toPrecision(running, 2) <= maxValue; ++i) {
        INTERVAL_TYPE type = INTERVAL_TYPE::MINOR;
        if (i > 0 && i % 10 == 0) {
            type = INTERVAL_TYPE::MAJOR;
        } else if (i % 10 == 5) {
            type = INTERVAL_TYPE::SUB;
        }
        ticks.push_back({Ex::toPrecision(running, 1), type});
        running += 0.1;
    }
    if (!rightToLeft) std::reverse(ticks.begin(), ticks.end());
    return ticks;
}

int findTick(const std::vector<WheelModel> &ticks, double value) {
    if (!std::isfinite(value)) return -1;
    const double wanted = Ex::toPrecision(value, 1);
    const auto it = std::find_if(ticks.begin(), ticks.end(), [wanted](const WheelModel &t) { return t.value == wanted; });
    return it == ticks.end() ? -1 : int(it - ticks.begin());
}

namespace {

const QColor kReferenceBlue(0x00, 0x7A, 0xFF);

QString kindName(INTERVAL_TYPE type) {
    switch (type) {
    case INTERVAL_TYPE::MAJOR: return QStringLiteral("major");
    case INTERVAL_TYPE::SUB: return QStringLiteral("sub");
    case INTERVAL_TYPE::MINOR: return QStringLiteral("minor");
    case INTERVAL_TYPE::NONE: return QStringLiteral("none");
    }
    return {};
}

QColor tintColor() {
    QColor cyan(Qt::cyan);
    cyan.setAlphaF(0.1f);
    return cyan;
}

}  // namespace

WeightWheelModel::WeightWheelModel(QObject *parent) : QAbstractListModel(parent) {}

WeightWheelModel::WeightWheelModel(const WeightWheelConfig &config, QObject *parent)
    : QAbstractListModel(parent),
      min_(config.minValue),
      max_(config.maxValue),
      initial_(config.initialValue),
      reference_(config.referenceValue.value_or(qQNaN())),
      rtl_(config.rightToLeft),
      showDifference_(config.showDifference),
      unit_(config.unitLabel) {
    rebuild();
}

void WeightWheelModel::componentComplete() {
    if (!built_) rebuild();
}

int WeightWheelModel::rowCount(const QModelIndex &parent) const {
    return parent.isValid() ? 0 : int(ticks_.size());
}

QVariant WeightWheelModel::data(const QModelIndex &index, int role) const {
    if (!checkIndex(index, CheckIndexOption::IndexIsValid | CheckIndexOption::ParentIsInvalid)) return {};
    const int i = index.row();
    switch (role) {
    case ValueRole: return ticks_[size_t(i)].value;
    case KindRole: return kindName(ticks_[size_t(i)].type);
    case DrawKindRole: return drawKind(i);
    case LabelRole: return label(i);
    case LabelSizeRole: return labelSize(i);
    case BarHeightRole: return barHeight(i);
    case BarWidthRole: return barWidth(i);
    case BarColorRole: return barColor(i);
    case TintRole: return tint(i);
    default: return {};
    }
}

QHash<int, QByteArray> WeightWheelModel::roleNames() const {
    return {{ValueRole, "value"},         {KindRole, "kind"},           {DrawKindRole, "drawKind"},
            {LabelRole, "label"},         {LabelSizeRole, "labelSize"}, {BarHeightRole, "barHeight"},
            {BarWidthRole, "barWidth"},   {BarColorRole, "barColor"},   {TintRole, "tint"}};
}

void WeightWheelModel::rebuild() {
    const int oldInitial = initialIndex_;
    const int oldSelected = selected_;
    const double oldValue = ticks_.empty() ? qQNaN() : selectedValue();
    const int oldCount = count();
    const QString oldDifference = differenceText();
    beginResetModel();
    ticks_ = buildWheelTicks(min_, max_, rtl_);
    const int found = findTick(ticks_, initial_);
    initialIndex_ = found >= 0 ? found : 0;
    selected_ = initialIndex_;
    if (!referenceFixed_) {
        referenceIndex_ = findTick(ticks_, reference_);
        referenceFixed_ = true;
        if (referenceIndex_ != -1) Q_EMIT referenceIndexChanged();
    }
    endResetModel();
    built_ = true;
    ++generation_;
    if (oldCount != count()) Q_EMIT countChanged();
    if (oldInitial != initialIndex_) Q_EMIT initialIndexChanged();
    // The selected value can change under an unchanged index (the first
    // build, or new bounds), and the value shown follows this signal.
    const double newValue = ticks_.empty() ? qQNaN() : selectedValue();
    const bool sameValue = newValue == oldValue || (std::isnan(newValue) && std::isnan(oldValue));
    if (oldSelected != selected_ || !sameValue) Q_EMIT selectedIndexChanged();
    if (oldDifference != differenceText()) Q_EMIT differenceTextChanged();
    Q_EMIT generationChanged();
}

void WeightWheelModel::refreshRows(int from, int to) {
    from = std::clamp(from, 0, count() - 1);
    to = std::clamp(to, 0, count() - 1);
    if (count() == 0 || from > to) return;
    Q_EMIT dataChanged(index(from), index(to));
}

void WeightWheelModel::refreshAll() { refreshRows(0, count() - 1); }

#define KORVELLA_WHEEL_SETTER(name, member, signal, rebuilds)                                                     \
    if (member == v) return;                                                                                      \
    member = v;                                                                                                   \
    Q_EMIT signal();                                                                                              \
    if (built_ && (rebuilds)) rebuild();

void WeightWheelModel::setMinValue(double v) { KORVELLA_WHEEL_SETTER(min, min_, minValueChanged, true) }
void WeightWheelModel::setMaxValue(double v) { KORVELLA_WHEEL_SETTER(max, max_, maxValueChanged, true) }
void WeightWheelModel::setInitialValue(double v) { KORVELLA_WHEEL_SETTER(initial, initial_, initialValueChanged, true) }
void WeightWheelModel::setRightToLeft(bool v) { KORVELLA_WHEEL_SETTER(rtl, rtl_, rightToLeftChanged, true) }
#undef KORVELLA_WHEEL_SETTER

void WeightWheelModel::setReferenceValue(double v) {
    if (reference_ == v || (std::isnan(reference_) && std::isnan(v))) return;
    const QString before = differenceText();
    reference_ = v;
    Q_EMIT referenceValueChanged();
    if (before != differenceText()) Q_EMIT differenceTextChanged();
}

void WeightWheelModel::setShowDifference(bool on) {
    if (showDifference_ == on) return;
    showDifference_ = on;
    Q_EMIT showDifferenceChanged();
    refreshAll();
}

void WeightWheelModel::setUnitLabel(const QString &unit) {
    if (unit_ == unit) return;
    const QString before = differenceText();
    unit_ = unit;
    Q_EMIT unitLabelChanged();
    if (before != differenceText()) Q_EMIT differenceTextChanged();
}

void WeightWheelModel::setSelectedTickColor(const QColor &c) {
    if (selectedColor_ == c) return;
    selectedColor_ = c;
    Q_EMIT colorsChanged();
    refreshAll();
}
void WeightWheelModel::setMajorTickColor(const QColor &c) {
    if (majorColor_ == c) return;
    majorColor_ = c;
    Q_EMIT colorsChanged();
    refreshAll();
}
void WeightWheelModel::setSubTickColor(const QColor &c) {
    if (subColor_ == c) return;
    subColor_ = c;
    Q_EMIT colorsChanged();
    refreshAll();
}
void WeightWheelModel::setMinorTickColor(const QColor &c) {
    if (minorColor_ == c) return;
    minorColor_ = c;
    Q_EMIT colorsChanged();
    refreshAll();
}

double WeightWheelModel::selectedValue() const {
    return ticks_.empty() ? 0.0 : ticks_[size_t(selected_)].value;
}

QString WeightWheelModel::selectedValueText() const {
    return ticks_.empty() ? QString() : formatted(selectedValue());
}

QString WeightWheelModel::differenceText() const {
    if (ticks_.empty() || !std::isfinite(reference_)) return {};
    const double difference = Ex::toPrecision(selectedValue() - Ex::toPrecision(reference_, 1), 1);
    if (difference == 0) return {};
    const QString text = formatted(difference) + QLatin1Char(' ') + unit_;
    return difference < 0 ? Translations().weight_lost_count(text) : Translations().weight_gain_count(text);
}

int WeightWheelModel::indexAfterNotches(int notches) const {
    if (ticks_.empty() || notches == 0) return selected_;
    // Which way the values run along the ticks depends on the layout.
    const bool ascending = count() < 2 || ticks_.back().value > ticks_.front().value;
    const int step = ascending ? notches : -notches;
    return std::clamp(selected_ + step, 0, count() - 1);
}

void WeightWheelModel::select(int i) {
    if (i < 0 || i >= count() || i == selected_) return;
    const int before = selected_;
    const QString difference = differenceText();
    selected_ = i;
    // The two ticks, the tinted stretch between them and the reference, and
    // the last tick (its kind depends on whether the first is selected).
    int from = std::min(before, i);
    int to = std::max(before, i);
    if (showDifference_) {
        from = std::min(from, std::max(referenceIndex_, 0));
        to = std::max(to, referenceIndex_);
    }
    refreshRows(from, to);
    if (before == 0 || i == 0) refreshRows(count() - 1, count() - 1);
    Q_EMIT selectedIndexChanged();
    if (difference != differenceText()) Q_EMIT differenceTextChanged();
    static const QMetaMethod selectedSignal = QMetaMethod::fromSignal(&WeightWheelModel::valueSelected);
    if (isSignalConnected(selectedSignal)) {
        Q_EMIT valueSelected(selectedValue());
        if (!haptics_) haptics_ = &EngineDevices::of(this).haptics();
        haptics_->lightImpact();
    }
}

QString WeightWheelModel::drawKind(int i) const {
    const bool last = i == count() - 1;
    if (i == selected_) return QStringLiteral("selected");
    const INTERVAL_TYPE type = ticks_[size_t(i)].type;
    if (type == INTERVAL_TYPE::MAJOR && !(last && selected_ == 0)) return QStringLiteral("major");
    if (type == INTERVAL_TYPE::SUB && !last) return QStringLiteral("sub");
    return QStringLiteral("minor");
}

QString WeightWheelModel::label(int i) const {
    if (drawKind(i) != QStringLiteral("major")) return {};
    if (showDifference_ && i == referenceIndex_) return {};
    return formatted(ticks_[size_t(i)].value);
}

double WeightWheelModel::labelSize(int i) const {
    return label(i).size() < 4 ? 15 : 10;
}

double WeightWheelModel::barHeight(int i) const {
    const QString kind = drawKind(i);
    if (kind == QStringLiteral("selected") || (showDifference_ && i == referenceIndex_)) return 75;
    if (kind == QStringLiteral("major")) return 45;
    if (kind == QStringLiteral("sub")) return 30;
    return 15;
}

double WeightWheelModel::barWidth(int i) const {
    if (showDifference_ && i == initialIndex_) return 3;
    if (i == selected_) return 3.5;
    return 2;
}

QColor WeightWheelModel::barColor(int i) const {
    if (showDifference_ && i == referenceIndex_) return kReferenceBlue;
    const QString kind = drawKind(i);
    if (kind == QStringLiteral("selected")) return selectedColor_;
    if (kind == QStringLiteral("major")) return majorColor_;
    if (kind == QStringLiteral("sub")) return subColor_;
    return minorColor_;
}

QColor WeightWheelModel::tint(int i) const {
    if (!showDifference_) return Qt::transparent;
    const int lo = std::min(referenceIndex_, selected_);
    const int hi = std::max(referenceIndex_, selected_);
    return i > lo && i < hi ? tintColor() : QColor(Qt::transparent);
}

}  // namespace korvella
