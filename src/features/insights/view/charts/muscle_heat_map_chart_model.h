#pragma once

// The muscle heat map: the range's muscle shares with the groups back, legs
// and core spread over their muscles (back: lats, lower and middle back;
// legs: glutes, hamstrings, quadriceps; core: abs, obliques), the group
// entries kept, for a front and a back figure that shade each trained muscle
// red at its share over the card's own blue; then the legend and the red
// gradient bar. Before the first result the figures show without values.

#include "features/insights/view/charts/insight_chart_model.h"

#include <QColor>
#include <QVariantList>

#include <optional>

namespace korvella {

class MuscleHeatMapChartModel : public korvella::InsightChartModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the chart card source")
    // [group, value] pairs for MuscleContainer; empty before the first result.
    Q_PROPERTY(QVariantList frequencies READ frequencies NOTIFY distributionChanged)
    Q_PROPERTY(QString frontKey READ frontKey NOTIFY distributionChanged)
    Q_PROPERTY(QString backKey READ backKey NOTIFY distributionChanged)
    Q_PROPERTY(QColor muscleColor READ muscleColor CONSTANT)
    Q_PROPERTY(QColor highlightColor READ highlightColor CONSTANT)
    Q_PROPERTY(QColor gradientStart READ gradientStart CONSTANT)
    Q_PROPERTY(QString leastWorked READ leastWorked CONSTANT)
    Q_PROPERTY(QString mostWorked READ mostWorked CONSTANT)
    Q_PROPERTY(double figureMaxWidth READ figureMaxWidth CONSTANT)
    Q_PROPERTY(double moveY READ moveY CONSTANT)

public:
    MuscleHeatMapChartModel(Inputs inputs, Services services, QObject *parent = nullptr);

    static DataAnalysisServiceProtocol::MuscleShares expandConsolidatedData(
        const DataAnalysisServiceProtocol::MuscleShares &map);

    const std::optional<DataAnalysisServiceProtocol::MuscleShares> &muscleDistribution() const { return distribution_; }
    QVariantList frequencies() const;
    QString frontKey() const;
    QString backKey() const;
    static QColor muscleColor();
    static QColor highlightColor() { return QColor(0xF4, 0x43, 0x36); }
    static QColor gradientStart() { return QColor(0xF4, 0x43, 0x36, 77); }
    QString leastWorked() const;
    QString mostWorked() const;
    static double figureMaxWidth() { return 145; }
    static double moveY() { return 14; }

Q_SIGNALS:
    void distributionChanged();

protected:
    void load() override;

private:
    std::optional<DataAnalysisServiceProtocol::MuscleShares> distribution_;
};

}  // namespace korvella
