#include "features/achievements/view/xp_breakdown_model.h"

#include "features/achievements/view/achievements_tokens.h"
#include "features/achievements/view/compact_number.h"
#include "l10n/translations.h"
#include "ui/icons/icon_fonts.h"

#include <algorithm>
#include <cmath>
#include <numeric>

namespace korvella {

namespace {

constexpr char32_t kDumbbell = 0xF44B;
constexpr char32_t kTrophy = 0xF091;
constexpr char32_t kFlame = 0xF06D;

}  // namespace

XpBreakdownModel::XpBreakdownModel(QObject *parent)
    : QObject(parent),
      bars_({"value", "bottomColour", "topColour", "glows", "glowColour", "dotColour", "isCurrent"}, this),
      earn_({"icon", "colour", "tile", "label", "xpText"}, this) {
    bars_.setRows(barRows());
    earn_.setRows(earnRowList());
}

void XpBreakdownModel::setInputs(const XpBreakdownInputs &inputs) {
    if (inputs == inputs_) return;
    inputs_ = inputs;
    bars_.setRows(barRows());
    earn_.setRows(earnRowList());
    Q_EMIT changed();
    Q_EMIT barFractionsChanged();
}

std::vector<int> XpBreakdownModel::weeklyData() const {
    std::vector<int> weeks(inputs_.previousWeeksXp.begin(), inputs_.previousWeeksXp.end());
    weeks.push_back(inputs_.weeklyXp);
    return weeks;
}

int XpBreakdownModel::bestWeek() const {
    const auto weeks = weeklyData();
    return weeks.empty() ? 0 : *std::max_element(weeks.begin(), weeks.end());
}

int XpBreakdownModel::weeklyAverage() const {
    const auto weeks = weeklyData();
    if (weeks.empty()) return 0;
    const double sum = std::accumulate(weeks.begin(), weeks.end(), 0.0);
    return int(std::round(sum / double(weeks.size())));
}

QString XpBreakdownModel::trendDescription() const {
    const auto weeks = weeklyData();
    if (weeks.size() < 2) return Translations().trendKeepGoing();
    const double last = weeks.back();
    const double avg = std::accumulate(weeks.begin(), weeks.end() - 1, 0.0) / double(weeks.size() - 1);
    if (last > avg * 1.2) return Translations().trendOnFire();
    if (last > avg) return Translations().trendTrendingUp();
    if (last > avg * 0.8) return Translations().trendConsistent();
    return Translations().trendPushHarder();
}

QString XpBreakdownModel::title() { return Translations().yourXp(); }
QString XpBreakdownModel::subtitle() { return Translations().trackWeeklyProgress(); }
QString XpBreakdownModel::totalPillText() const {
    return formatCompactNumber(inputs_.totalXp) + QLatin1Char(' ') + Translations().xpTotal();
}
QString XpBreakdownModel::heroValue() const { return QLatin1Char('+') + formatCompactNumber(inputs_.weeklyXp); }
QString XpBreakdownModel::thisWeekLabel() { return Translations().thisWeek(); }
QString XpBreakdownModel::last8WeeksLabel() { return Translations().last8Weeks(); }
QString XpBreakdownModel::avgLabel() { return Translations().avg(); }
QString XpBreakdownModel::avgValue() const { return formatCompactNumber(weeklyAverage()); }
QString XpBreakdownModel::bestLabel() { return Translations().best(); }
QString XpBreakdownModel::bestValue() const { return formatCompactNumber(bestWeek()); }

void XpBreakdownModel::setChartAnimation(double value) {
    value = std::isfinite(value) ? std::clamp(value, 0.0, 1.0) : 1.0;
    if (value == chartAnimation_) return;
    chartAnimation_ = value;
    Q_EMIT barFractionsChanged();
}

double XpBreakdownModel::barFraction(int entry, int max, double animation) {
    const double f = max < 1 ? 0.05 : double(entry) / double(max) * animation;
    return std::clamp(f, 0.08, 1.0);
}

QVariantList XpBreakdownModel::barFractions() const {
    const auto weeks = weeklyData();
    const int max = bestWeek();
    QVariantList out;
    for (int w : weeks) out << barFraction(w, max, chartAnimation_);
    return out;
}

QString XpBreakdownModel::thisWeekLegend() { return Translations().thisWeekLegend(); }
QString XpBreakdownModel::bestWeekLegend() { return Translations().bestWeekLegend(); }
QString XpBreakdownModel::howToEarnLabel() { return Translations().howToEarnXp(); }
QUrl XpBreakdownModel::boltPicture() { return QUrl(QStringLiteral("qrc:/assets/achievements/xp_bolt.webp")); }

std::vector<AchievementRow> XpBreakdownModel::barRows() const {
    const auto weeks = weeklyData();
    const int max = bestWeek();
    std::vector<AchievementRow> rows;
    for (std::size_t i = 0; i < weeks.size(); ++i) {
        const bool current = i + 1 == weeks.size();
        const bool best = !current && weeks[i] == max;
        QVariantMap v;
        v[QStringLiteral("value")] = weeks[i];
        v[QStringLiteral("bottomColour")] = current ? AchievementsTokens::amber700()
                                            : best  ? AchievementsTokens::green700()
                                                    : withOpacity(Qt::white, 0.08);
        v[QStringLiteral("topColour")] = current ? AchievementsTokens::amber()
                                         : best  ? AchievementsTokens::green()
                                                 : withOpacity(Qt::white, 0.2);
        v[QStringLiteral("glows")] = current;
        v[QStringLiteral("glowColour")] = withOpacity(AchievementsTokens::amber(), 0.3);
        v[QStringLiteral("dotColour")] = current ? AchievementsTokens::amber() : withOpacity(Qt::white, 0.15);
        v[QStringLiteral("isCurrent")] = current;
        rows.push_back({QStringLiteral("week") + QString::number(i + 1), v});
    }
    return rows;
}

std::vector<AchievementRow> XpBreakdownModel::earnRowList() const {
    struct Way {
        const char *key;
        char32_t icon;
        QRgb colour;
        QString label;
        const char *xp;
    };
    const Way ways[] = {
        {"workouts", kDumbbell, AchievementsPalette::blue, Translations().earnCompleteWorkouts(), "+50"},
        {"records", kTrophy, AchievementsPalette::amber, Translations().earnSetRecords(), "+25"},
        {"streaks", kFlame, AchievementsPalette::orange, Translations().earnMaintainStreaks(), "+10/wk"},
    };
    std::vector<AchievementRow> rows;
    for (const Way &w : ways) {
        const QColor c = QColor::fromRgba(w.colour);
        QVariantMap v;
        v[QStringLiteral("icon")] = QVariant::fromValue(IconFonts::icon(IconStyle::solid, w.icon, 14));
        v[QStringLiteral("colour")] = c;
        v[QStringLiteral("tile")] = withOpacity(c, 0.15);
        v[QStringLiteral("label")] = w.label;
        v[QStringLiteral("xpText")] = QString::fromLatin1(w.xp);
        rows.push_back({QString::fromLatin1(w.key), v});
    }
    return rows;
}

}  // namespace korvella
