#include "features/body/cubit/measurements/measurement_comparison_model.h"

#include "core/date_pattern_formatter.h"
#include "l10n/app_localizations.h"

#include <algorithm>
#include <limits>
#include <map>

namespace korvella {

namespace measurement_comparison {

std::vector<QDateTime> allDates(const std::vector<MeasurementCardData> &cards) {
    std::map<QDate, QDateTime> byDay;
    for (const MeasurementCardData &card : cards)
        for (const MeasurementEntry &e : card.history) byDay.try_emplace(e.dateAdded.toLocalTime().date(), e.dateAdded);
    std::vector<QDateTime> out;
    for (auto it = byDay.rbegin(); it != byDay.rend(); ++it) out.push_back(it->second);
    return out;
}

std::optional<MeasurementEntry> closestEntry(const std::vector<MeasurementEntry> &entries, const QDateTime &date) {
    const QDate target = date.toLocalTime().date();
    const MeasurementEntry *best = nullptr;
    qint64 bestDays = std::numeric_limits<qint64>::max();
    for (const MeasurementEntry &e : entries) {
        const qint64 days = std::abs(e.dateAdded.toLocalTime().date().daysTo(target));
        if (days < bestDays) {
            bestDays = days;
            best = &e;
        }
    }
    if (!best || bestDays > 3) return std::nullopt;
    return *best;
}

}  // namespace measurement_comparison

namespace {
const QColor kComparisonBackground(0x1E, 0x21, 0x3E);
const QColor kComparisonDateA(0x00, 0x7A, 0xFF);
const QColor kComparisonDateB(0x2A, 0x9D, 0x8F);
const QColor kComparisonFalling(0x4A, 0xD9, 0xA0);
const QColor kComparisonRising(0xE7, 0x4C, 0x3C);

QColor comparisonTint(QColor c, double a) {
    c.setAlphaF(float(a));
    return c;
}
QString comparisonDayText(const QDateTime &date, const QString &pattern) { return formatDateWithPattern(date, pattern); }
}  // namespace

MeasurementDateComparisonModel::MeasurementDateComparisonModel(std::vector<MeasurementCardData> cards,
                                                               UnitSystem unitSystem, const AppLocalizations &texts,
                                                               QObject *parent)
    : QObject(parent), cards_(std::move(cards)), unitSystem_(unitSystem), texts_(texts) {
    dates_ = measurement_comparison::allDates(cards_);
    a_ = dates_.size() >= 2 ? 1 : 0;
    b_ = 0;
}

QString MeasurementDateComparisonModel::title() const {
    return showMessage() ? texts_.compare() : texts_.compareDatesTitle();
}
QColor MeasurementDateComparisonModel::backgroundColor() const { return kComparisonBackground; }
QString MeasurementDateComparisonModel::messageText() const { return texts_.needAtLeast2Entries(); }
IconGlyph MeasurementDateComparisonModel::arrowsIcon() const {
    return IconFonts::icon(IconStyle::material, 0xE915, 20);  // "compare_arrows"
}
IconGlyph MeasurementDateComparisonModel::checkIcon() const {
    return IconFonts::icon(IconStyle::material, 0xE86C, 20);  // "check_circle"
}
QColor MeasurementDateComparisonModel::colorA() const { return kComparisonDateA; }
QColor MeasurementDateComparisonModel::colorB() const { return kComparisonDateB; }

QVariantList MeasurementDateComparisonModel::selectors() const {
    if (showMessage()) return {};
    const auto selector = [](const QString &label, const QDateTime &date, const QColor &color) {
        return QVariantMap{{QStringLiteral("label"), label},
                           {QStringLiteral("date"), comparisonDayText(date, QStringLiteral("MMM d, yyyy"))},
                           {QStringLiteral("color"), color},
                           {QStringLiteral("fill"), comparisonTint(color, 0.1)},
                           {QStringLiteral("border"), comparisonTint(color, 0.3)},
                           {QStringLiteral("labelColor"), comparisonTint(color, 0.7)}};
    };
    return {selector(texts_.dateA(), dates_[std::size_t(a_)], kComparisonDateA),
            selector(texts_.dateB(), dates_[std::size_t(b_)], kComparisonDateB)};
}

QVariantList MeasurementDateComparisonModel::rows() const {
    QVariantList out;
    if (showMessage()) return out;
    const QDateTime dateA = dates_[std::size_t(a_)];
    const QDateTime dateB = dates_[std::size_t(b_)];
    for (const MeasurementCardData &card : cards_) {
        if (card.history.empty()) continue;
        const auto entryA = measurement_comparison::closestEntry(card.history, dateA);
        const auto entryB = measurement_comparison::closestEntry(card.history, dateB);
        if (!entryA && !entryB) continue;
        QVariantMap row{{QStringLiteral("key"), BodyMeasurementTypeExtension::storedKey(card.type)},
                        {QStringLiteral("name"), BodyMeasurementTypeExtension::translatedName(card.type)},
                        {QStringLiteral("aText"), entryA ? entryA->displayString(unitSystem_) : QStringLiteral("--")},
                        {QStringLiteral("bText"), entryB ? entryB->displayString(unitSystem_) : QStringLiteral("--")},
                        {QStringLiteral("border"), comparisonTint(BodyMeasurementTypeExtension::regionColor(card.type), 0.15)},
                        {QStringLiteral("showChange"), false},
                        {QStringLiteral("changeText"), QString()},
                        {QStringLiteral("changeColor"), comparisonTint(Qt::white, 0.54)}};
        if (entryA && entryB) {
            const double change = entryB->displayValue(unitSystem_) - entryA->displayValue(unitSystem_);
            QString text = QString::number(change, 'f', 1);
            if (text == QStringLiteral("-0.0")) text = QStringLiteral("0.0");
            row[QStringLiteral("showChange")] = true;
            row[QStringLiteral("changeText")] = (change > 0 ? QStringLiteral("+") : QString()) + text;
            row[QStringLiteral("changeColor")] = change < 0 ? kComparisonFalling : change > 0 ? kComparisonRising : comparisonTint(Qt::white, 0.54);
        }
        out.append(row);
    }
    return out;
}

QVariantList MeasurementDateComparisonModel::sheetRows() const {
    QVariantList out;
    if (picking_ < 0) return out;
    const int chosen = picking_ == 0 ? a_ : b_;
    for (int i = 0; i < int(dates_.size()); ++i)
        out.append(QVariantMap{{QStringLiteral("label"), comparisonDayText(dates_[std::size_t(i)], QStringLiteral("EEEE, MMM d, yyyy"))},
                               {QStringLiteral("selected"), i == chosen},
                               {QStringLiteral("index"), i}});
    return out;
}

void MeasurementDateComparisonModel::pickDate(int side) {
    if (showMessage() || (side != 0 && side != 1) || picking_ == side) return;
    picking_ = side;
    Q_EMIT pickingSideChanged();
}

void MeasurementDateComparisonModel::chooseDate(int index) {
    if (picking_ < 0 || index < 0 || index >= int(dates_.size())) return;
    (picking_ == 0 ? a_ : b_) = index;
    picking_ = -1;
    Q_EMIT changed();
    Q_EMIT pickingSideChanged();
}

void MeasurementDateComparisonModel::closeSheet() {
    if (picking_ < 0) return;
    picking_ = -1;
    Q_EMIT pickingSideChanged();
}

}  // namespace korvella
