#pragma once

// The presenter of the progress chart card: the header (the series' name and
// its last value), the chart's model (points at x = 0, 1, ..., the axis with
// 15 % of the range free above and below, grid lines every third of the
// range, one dot on the last point) and the footer with the period.

#include "features/assistant/domain/tools/rich_card_data/progress_chart_card_data.h"
#include "features/assistant/view/feed/answer/cards/rich_card_presenter.h"
#include "ui/charts/line_chart_model.h"

namespace korvella {

class ProgressChartCardPresenter : public RichCardPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by makeRichCardPresenter")
    // False for fewer than two points: the card shows nothing.
    Q_PROPERTY(bool showCard MEMBER showCard CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString valueText MEMBER valueText CONSTANT)
    Q_PROPERTY(QString footer MEMBER footer CONSTANT)
    // The chart's data and axis; the view sets its size.
    Q_PROPERTY(korvella::LineChartModel *chart READ chart CONSTANT)
    Q_PROPERTY(double smoothness MEMBER smoothness CONSTANT)
    Q_PROPERTY(double lineWidth MEMBER lineWidth CONSTANT)
    Q_PROPERTY(double gridStep MEMBER gridStep CONSTANT)
    Q_PROPERTY(double dotRadius MEMBER dotRadius CONSTANT)
    Q_PROPERTY(double dotStrokeWidth MEMBER dotStrokeWidth CONSTANT)
public:
    ProgressChartCardPresenter(const ProgressChartCardData &d, QObject *parent = nullptr);
    LineChartModel *chart() { return &chart_; }

    bool showCard = false;
    QString title, valueText, footer;
    double smoothness = 0.3;
    double lineWidth = 2.5;
    double gridStep = 0;
    double dotRadius = 4;
    double dotStrokeWidth = 2;
    double axisLow = 0, axisHigh = 0;

private:
    LineChartModel chart_;
};

}  // namespace korvella
