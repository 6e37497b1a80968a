#include "features/body/cubit/measurements/measurement_card_presenter.h"

#include "core/date_pattern_formatter.h"
#include "core/korvella_logger.h"
#include "l10n/app_localizations.h"

#include <QFile>
#include <QPointF>
#include <QVariantList>

#include <algorithm>
#include <cmath>
#include <mutex>
#include <set>

namespace korvella {

namespace measurement_card {

QString oneDecimal(double value) {
    QString text = QString::number(value, 'f', 1);
    if (text == QStringLiteral("-0.0")) text = QStringLiteral("0.0");
    return text;
}

QString unitLabel(BodyMeasurementType type, UnitSystem unitSystem) {
    if (type == BodyMeasurementType::bodyFatPercentage) return QStringLiteral("%");
    return unitSystem == UnitSystem::metric ? QStringLiteral("cm") : QStringLiteral("in");
}

QString totalChange(const std::vector<double> &v) {
    if (v.size() < 2) return QStringLiteral("--");
    const double d = v.front() - v.back();
    return (d > 0 ? QStringLiteral("+") : QString()) + oneDecimal(d);
}

std::optional<QColor> changeColor(const std::vector<double> &v) {
    if (v.size() < 2) return std::nullopt;
    const double d = v.front() - v.back();
    if (d == 0) return std::nullopt;
    return d < 0 ? body_colors::decrease : body_colors::increase;
}

QString rangeValue(const std::vector<double> &v) {
    if (v.empty()) return QStringLiteral("--");
    const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
    if (*lo == *hi) return oneDecimal(*lo);
    return oneDecimal(*lo) + QChar(0x2013) + oneDecimal(*hi);
}

std::vector<MeasurementBadge> insights(const std::vector<MeasurementEntry> &history, UnitSystem unitSystem,
                                       const AppLocalizations &texts) {
    std::vector<double> v;
    for (const auto &e : history) v.push_back(e.displayValue(unitSystem));
    const std::size_t n = v.size();
    std::vector<MeasurementBadge> out;
    if (n == 0) return out;
    const auto [lo, hi] = std::minmax_element(v.begin(), v.end());
    if (n >= 2 && v[0] == *lo) out.push_back({texts.newLow(), body_colors::decrease});
    else if (n >= 2 && v[0] == *hi) out.push_back({texts.newHigh(), body_colors::action});
    if (n >= 3) {
        double mean = 0;
        for (double x : v) mean += x;
        mean /= double(n);
        double variance = 0;
        for (double x : v) variance += (x - mean) * (x - mean);
        variance /= double(n);
        if (variance < 1.0) out.push_back({texts.consistent(), QColor(255, 255, 255, 128)});
        const std::size_t pairs = std::min<std::size_t>(n - 1, 3);
        bool down = true;
        bool up = true;
        for (std::size_t i = 0; i < pairs; ++i) {
            if (!(v[i] < v[i + 1])) down = false;
            if (!(v[i] > v[i + 1])) up = false;
        }
        if (down) out.push_back({texts.trendingDown(), body_colors::decrease});
        else if (up) out.push_back({texts.trendingUp(), body_colors::action});
    }
    if (n >= 2) {
        const qint64 days = history.back().dateAdded.msecsTo(history.front().dateAdded) / 86400000;
        if (days > 0) {
            const double rate = double(n) / (double(days) / 7.0);
            if (rate >= 2.0) out.push_back({texts.xPerWeek(qint64(std::lround(rate))), QColor(255, 255, 255, 102)});
        }
    }
    return out;
}

GoalProgress goalProgress(double current, double goal, const AppLocalizations &texts) {
    GoalProgress g;
    g.distance = std::abs(current - goal);
    if (g.distance < 0.1) g.progress = 1.0;
    else g.progress = std::clamp(1.0 - g.distance / (g.distance + (g.distance + 1.0) * 0.5), 0.0, 1.0);
    g.over = current > goal;
    g.distanceText = texts.distanceToGoal(oneDecimal(g.distance), g.over ? texts.over() : texts.toGo());
    return g;
}

QUrl picture(BodyMeasurementType type) {
    const QString name = type == BodyMeasurementType::bodyFatPercentage ? QStringLiteral("body_fat")
                                                                         : BodyMeasurementTypeExtension::storedKey(type);
    const QString path = QStringLiteral(":/assets/images/measurements/%1.webp").arg(name);
    if (QFile::exists(path)) return QUrl(QStringLiteral("qrc") + path);
    static std::mutex guard;
    static std::set<QString> logged;
    std::lock_guard lock(guard);
    if (logged.insert(name).second)
        KorvellaLogger::log(QStringLiteral("No picture for the measurement type ") + name, EKorvellaLoggerLevels::warning);
    return {};
}

}  // namespace measurement_card

MeasurementCardView MeasurementCardView::compute(const MeasurementCardData &card, UnitSystem unitSystem, bool expanded,
                                                 const QDateTime &now, const AppLocalizations &texts) {
    using namespace measurement_card;
    MeasurementCardView view;
    view.typeKey = BodyMeasurementTypeExtension::storedKey(card.type);
    view.name = BodyMeasurementTypeExtension::translatedName(card.type);
    view.regionColor = BodyMeasurementTypeExtension::regionColor(card.type);
    view.picture = measurement_card::picture(card.type);
    view.unitLabel = measurement_card::unitLabel(card.type, unitSystem);
    view.goalDialogTitle = texts.measurementGoal(view.name);
    view.goalDialogText = card.goal ? oneDecimal(*card.goal) : QString();
    view.goalDialogCanRemove = card.goal.has_value();
    view.empty = !card.latest;
    view.expanded = expanded && !view.empty;
    if (view.empty) return view;

    const MeasurementEntry &latest = *card.latest;
    view.dateText = formatDateWithPattern(latest.dateAdded, QStringLiteral("MMM d"));
    if (card.streakWeeks >= 2) view.streakText = QString::number(card.streakWeeks) + QLatin1Char('w');
    std::vector<double> values;
    for (const auto &e : card.history) values.push_back(e.displayValue(unitSystem));
    view.showSparkline = card.history.size() >= 3;
    if (view.showSparkline) view.sparkline.assign(values.rbegin(), values.rend());
    view.latestText = latest.displayString(unitSystem);
    view.showChangeBadge = card.change && *card.change != 0;
    if (view.showChangeBadge) {
        view.changeUp = *card.change >= 0;
        view.changeColor = view.changeUp ? body_colors::increase : body_colors::decrease;
        view.changeText = oneDecimal(std::abs(*card.change));
    }

    view.showStats = card.history.size() >= 2;
    if (view.showStats) {
        view.startingText = card.history.back().displayString(unitSystem);
        view.totalChangeText = totalChange(values);
        view.totalChangeColor = measurement_card::changeColor(values);
        view.rangeText = rangeValue(values);
    }
    const QDate today = now.toLocalTime().date();
    for (std::size_t i = 0; i < card.history.size() && i < 5; ++i) {
        const MeasurementEntry &e = card.history[i];
        MeasurementHistoryRow row;
        row.isToday = e.dateAdded.toLocalTime().date() == today;
        row.label = row.isToday ? texts.today() : formatDateWithPattern(e.dateAdded, QStringLiteral("MMM d"));
        row.value = e.displayString(unitSystem);
        row.isNewest = e == card.history.front();
        view.rows.push_back(row);
    }
    if (card.history.size() >= 3) view.badges = insights(card.history, unitSystem, texts);
    if (card.goal) {
        view.showGoalRow = true;
        view.goal = goalProgress(latest.displayValue(unitSystem), *card.goal, texts);
        view.goalText = texts.goalWithValue(oneDecimal(*card.goal) + QLatin1Char(' ') + view.unitLabel);
    } else {
        view.showSetGoal = true;
    }
    return view;
}

QVariantMap MeasurementCardView::toMap() const {
    QVariantList spark;
    for (std::size_t i = 0; i < sparkline.size(); ++i) spark.append(QPointF(double(i), sparkline[i]));
    const auto [lo, hi] = sparkline.empty() ? std::pair{0.0, 1.0}
                                            : std::pair{*std::min_element(sparkline.begin(), sparkline.end()),
                                                        *std::max_element(sparkline.begin(), sparkline.end())};
    QVariantList rowList;
    for (const auto &r : rows)
        rowList.append(QVariantMap{{QStringLiteral("label"), r.label},
                                   {QStringLiteral("isToday"), r.isToday},
                                   {QStringLiteral("value"), r.value},
                                   {QStringLiteral("isNewest"), r.isNewest}});
    QVariantList badgeList;
    for (const auto &b : badges)
        badgeList.append(QVariantMap{{QStringLiteral("text"), b.text}, {QStringLiteral("color"), b.color}});
    return {
        {QStringLiteral("typeKey"), typeKey},
        {QStringLiteral("name"), name},
        {QStringLiteral("regionColor"), regionColor},
        {QStringLiteral("picture"), picture},
        {QStringLiteral("hasPicture"), !picture.isEmpty()},
        {QStringLiteral("empty"), empty},
        {QStringLiteral("expanded"), expanded},
        {QStringLiteral("dateText"), dateText},
        {QStringLiteral("streakText"), streakText},
        {QStringLiteral("showSparkline"), showSparkline},
        {QStringLiteral("sparkline"), spark},
        {QStringLiteral("sparkLow"), lo == hi ? lo - 1 : lo},
        {QStringLiteral("sparkHigh"), lo == hi ? hi + 1 : hi},
        {QStringLiteral("latestText"), latestText},
        {QStringLiteral("showChangeBadge"), showChangeBadge},
        {QStringLiteral("changeUp"), changeUp},
        {QStringLiteral("changeColor"), changeColor},
        {QStringLiteral("changeText"), changeText},
        {QStringLiteral("showStats"), showStats},
        {QStringLiteral("startingText"), startingText},
        {QStringLiteral("totalChangeText"), totalChangeText},
        {QStringLiteral("totalChangeColor"), totalChangeColor.value_or(QColor(Qt::white))},
        {QStringLiteral("rangeText"), rangeText},
        {QStringLiteral("rows"), rowList},
        {QStringLiteral("badges"), badgeList},
        {QStringLiteral("showGoalRow"), showGoalRow},
        {QStringLiteral("goalText"), goalText},
        {QStringLiteral("goalProgress"), goal.progress},
        {QStringLiteral("goalDistanceText"), goal.distanceText},
        {QStringLiteral("showSetGoal"), showSetGoal},
        {QStringLiteral("goalDialogTitle"), goalDialogTitle},
        {QStringLiteral("goalDialogText"), goalDialogText},
        {QStringLiteral("goalDialogCanRemove"), goalDialogCanRemove},
        {QStringLiteral("unitLabel"), unitLabel},
    };
}

}  // namespace korvella
