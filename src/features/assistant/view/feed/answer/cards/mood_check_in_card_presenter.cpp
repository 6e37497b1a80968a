#include "features/assistant/view/feed/answer/cards/mood_check_in_card_presenter.h"

#include "features/assistant/view/feed/answer/cards/card_look.h"
#include "l10n/translations.h"

#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace korvella {

namespace {

struct MoodLevel {
    QColor color;
    const char *emoji;
};

// The table of levels; anything outside 1-5 is drawn as 3.
int drawnMoodLevel(qint64 level) { return level >= 1 && level <= 5 ? int(level) : 3; }

MoodLevel moodLevelOf(qint64 level) {
    switch (drawnMoodLevel(level)) {
    case 1: return {card_look::red, "\U0001F634"};
    case 2: return {QColor(0xFF, 0x98, 0x00), "\U0001F62A"};
    case 4: return {QColor(0x66, 0xBB, 0x6A), "\U0001F60A"};
    case 5: return {card_look::green, "\u26A1"};
    default: return {card_look::amber, "\U0001F610"};
    }
}

QString energyLabel(qint64 level) {
    const AppLocalizations &l = Translations();
    switch (drawnMoodLevel(level)) {
    case 1: return l.energyExhausted();
    case 2: return l.energyLow();
    case 4: return l.energyGood();
    case 5: return l.energyEnergized();
    default: return l.energyModerate();
    }
}

QVariantMap moodMeter(const QString &label, qint64 level) {
    return {{QStringLiteral("label"), label},
            {QStringLiteral("value"), QString::number(level) + QStringLiteral("/5")},
            {QStringLiteral("fraction"), std::clamp(double(level) / 5.0, 0.0, 1.0)},
            {QStringLiteral("color"), moodLevelOf(level).color}};
}

QString sparklineNumber(double v) { return QString::number(v, 'f', 2); }

}  // namespace

MoodCheckInCardPresenter::MoodCheckInCardPresenter(const MoodCheckInCardData &d, QObject *parent)
    : RichCardPresenter(QStringLiteral("MoodCheckInCardWidget"), parent) {
    const AppLocalizations &l = Translations();
    title = l.cardMoodCheckIn();
    const MoodLevel energy = moodLevelOf(d.energy);
    emoji = QString::fromUtf8(energy.emoji);
    energyColor = energy.color;
    energyWord = energyLabel(d.energy);
    meters = {moodMeter(l.energy(), d.energy), moodMeter(l.mood_label(), d.mood)};
    showSleep = d.sleepQuality.has_value();
    if (showSleep) sleepMeter = moodMeter(l.sleep_label(), *d.sleepQuality);
    showSparkline = d.recentEntries.size() >= 3;
    if (showSparkline) {
        sparklineValues.reserve(d.recentEntries.size());
        for (const Json &entry : d.recentEntries) {
            // A stored energy that is no finite number counts as the middle level.
            const Json *energyValue = entry.contains("energy") ? &entry["energy"] : nullptr;
            const bool usable = energyValue && energyValue->is_number() && std::isfinite(energyValue->get<double>());
            sparklineValues.push_back(usable ? energyValue->get<double>() : 3.0);
        }
    }
    showSummary = d.trendSummary.has_value();
    summary = d.trendSummary.value_or(QString());
}

std::vector<QPointF> MoodCheckInCardPresenter::sparklinePoints(const std::vector<double> &values, double width,
                                                               double height) {
    std::vector<QPointF> points;
    points.reserve(values.size());
    const size_t n = values.size();
    for (size_t i = 0; i < n; ++i) {
        const double x = n == 1 ? 0.0 : double(i) * width / double(n - 1);
        points.emplace_back(x, height - (values[i] - 1.0) / 4.0 * height);
    }
    return points;
}

QVariantList MoodCheckInCardPresenter::sparklinePointList(double width, double height) const {
    QVariantList out;
    for (const QPointF &p : sparklinePoints(sparklineValues, width, height)) out << p;
    return out;
}

QString MoodCheckInCardPresenter::sparklineLinePath(double width, double height) const {
    const auto points = sparklinePoints(sparklineValues, width, height);
    QString path;
    for (size_t i = 0; i < points.size(); ++i)
        path += QStringLiteral("%1 %2 %3 ").arg(i == 0 ? QStringLiteral("M") : QStringLiteral("L"), sparklineNumber(points[i].x()), sparklineNumber(points[i].y()));
    return path.trimmed();
}

QString MoodCheckInCardPresenter::sparklineDotsPath(double width, double height) const {
    const double r = sparklineDotRadius;
    QString path;
    for (const QPointF &p : sparklinePoints(sparklineValues, width, height)) {
        // Two half arcs make one closed circle.
        path += QStringLiteral("M %1 %2 a %3 %3 0 1 0 %4 0 a %3 %3 0 1 0 %5 0 Z ")
                    .arg(sparklineNumber(p.x() - r), sparklineNumber(p.y()), sparklineNumber(r), sparklineNumber(2 * r), sparklineNumber(-2 * r));
    }
    return path.trimmed();
}

}  // namespace korvella
