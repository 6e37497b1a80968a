#pragma once

// The weight page's rate-of-change chart: one bar per calendar week, the
// change of the week's average trend weight from the week before (the last
// 12), its scale, bar width, grid step, labels, colours and tooltips.

#include "domain/body/weight_trend/weight_trend_calculator.h"
#include "domain/domain_enums.h"
#include "ui/charts/series_chart_model.h"
#include "ui/icons/icon_fonts.h"

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <vector>

namespace korvella {

class AppLocalizations;

struct WeeklyWeightChange {
    double change = 0;  // in the user's unit
    QString label{};      // the week's first date, "MMM d"
    QString shortLabel{}; // "M/d"
    bool operator==(const WeeklyWeightChange &) const = default;
};

// Groups the points by calendar year and week number floor((d - w + 10) / 7)
// (d: days since 1 January, w: weekday 1..7), in that order; one change per
// group after the first, the last 12. Points with a non-finite trend are
// left out.
std::vector<WeeklyWeightChange> computeWeeklyChanges(const std::vector<TrendPoint> &points);

// The bar chart's content for the changes: the axis at +-1.2 m (m the
// largest change, at least 0.1), grid every 0.6 m, bars 200 / n - 4 wide (at
// least 4), labels at every position, or the even ones from 9 bars.
BarChartContent rateOfChangeContent(const std::vector<WeeklyWeightChange> &changes, UnitSystem unitSystem);

class RateOfChangeModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the weight page")
    // False with no change: the chart takes no space.
    Q_PROPERTY(bool hasChanges READ hasChanges NOTIFY changed)
    Q_PROPERTY(korvella::BarChartModel *chart READ chart CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString lossText READ lossText CONSTANT)
    Q_PROPERTY(QString gainText READ gainText CONSTANT)
    Q_PROPERTY(korvella::IconGlyph titleIcon READ titleIcon CONSTANT)

public:
    explicit RateOfChangeModel(const AppLocalizations &texts, QObject *parent = nullptr);
    void setInput(const std::vector<TrendPoint> &points, UnitSystem unitSystem);
    const std::vector<WeeklyWeightChange> &changes() const { return changes_; }

    bool hasChanges() const { return !changes_.empty(); }
    BarChartModel *chart() { return &chart_; }
    QString title() const;
    QString lossText() const;
    QString gainText() const;
    IconGlyph titleIcon() const;

Q_SIGNALS:
    void changed();

private:
    const AppLocalizations &texts_;
    std::vector<WeeklyWeightChange> changes_{};
    BarChartModel chart_;
};

}  // namespace korvella
