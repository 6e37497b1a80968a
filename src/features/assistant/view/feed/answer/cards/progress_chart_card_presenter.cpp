#include "features/assistant/view/feed/answer/cards/progress_chart_card_presenter.h"

#include "features/assistant/view/feed/answer/cards/card_look.h"
#include "l10n/translations.h"

#include <algorithm>
#include <cmath>

namespace korvella {

ProgressChartCardPresenter::ProgressChartCardPresenter(const ProgressChartCardData &d, QObject *parent)
    : RichCardPresenter(QStringLiteral("ProgressChartCardWidget"), parent) {
    const AppLocalizations &l = Translations();
    showCard = d.points.size() >= 2;
    title = d.exerciseName.value_or(QStringLiteral("Weight"));
    const double last = d.points.empty() ? 0.0 : d.points.back().value;
    valueText = d.kind == QLatin1String("reps")
                    ? card_look::numberText(last, 0, l.reps().toLower())
                    : card_look::numberText(last, 1, QStringLiteral("kg"));
    footer = QStringLiteral("Last ") + QString::number(d.periodDays) + QStringLiteral(" days");
    if (!showCard) return;

    std::vector<QPointF> points;
    points.reserve(d.points.size());
    double low = d.points.front().value, high = low;
    for (size_t i = 0; i < d.points.size(); ++i) {
        points.emplace_back(double(i), d.points[i].value);
        low = std::min(low, d.points[i].value);
        high = std::max(high, d.points[i].value);
    }
    const double range = high - low;
    if (range > 0 && std::isfinite(range)) {
        axisLow = low - 0.15 * range;
        axisHigh = high + 0.15 * range;
        gridStep = range / 3;
    } else {
        // A flat series sits in the middle of a two-unit band.
        axisLow = low - 1;
        axisHigh = high + 1;
        gridStep = 1;
    }
    chart_.setLowestY(axisLow);
    chart_.setHighestY(axisHigh);
    chart_.setGridStepY(gridStep);
    chart_.setSmoothness(smoothness);
    chart_.setData(points);
    chart_.setLabelIndexes({int(points.size() - 1)});
}

}  // namespace korvella
