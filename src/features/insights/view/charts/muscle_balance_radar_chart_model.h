#pragma once

// The muscle-balance radar: with more than two trained groups, the nine axes
// (shoulders, chest, biceps, triceps, forearms, core, back, legs, calves)
// with the group's share or 0.1 where it has none (groups that are no axis
// count towards the three but are not drawn); otherwise a faded random radar
// (0 to 100 per axis, drawn once per load) under its message.

#include "features/insights/view/charts/insight_chart_model.h"

#include <QColor>
#include <QStringList>
#include <QVariantList>

#include <optional>

namespace korvella {

class MuscleBalanceRadarChartModel : public korvella::InsightChartModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the chart card source")
    Q_PROPERTY(QVariantList entries READ entries NOTIFY shownChanged)
    Q_PROPERTY(QStringList titles READ titles NOTIFY shownChanged)
    Q_PROPERTY(bool showsPlaceholder READ showsPlaceholder NOTIFY shownChanged)
    Q_PROPERTY(double chartOpacity READ chartOpacity NOTIFY shownChanged)
    Q_PROPERTY(QString message READ message NOTIFY shownChanged)
    Q_PROPERTY(QColor fillColor READ fillColor CONSTANT)
    Q_PROPERTY(QColor outlineColor READ outlineColor CONSTANT)

public:
    static const std::array<SplitCategory, 9> &muscleGroups();

    MuscleBalanceRadarChartModel(Inputs inputs, Services services, QObject *parent = nullptr);

    // The nine axis values of a distribution (0.1 where it has none).
    static std::vector<double> axisValues(const DataAnalysisServiceProtocol::MuscleShares &distribution);

    const std::optional<DataAnalysisServiceProtocol::MuscleShares> &muscleDistribution() const { return distribution_; }
    QVariantList entries() const;
    QStringList titles() const;
    bool showsPlaceholder() const { return distribution_ && distribution_->size() <= 2; }
    double chartOpacity() const { return showsPlaceholder() ? 0.3 : 1.0; }
    QString message() const;
    static QColor fillColor() { return QColor(0, 255, 255, 51); }
    static QColor outlineColor() { return QColor(0, 255, 255); }

Q_SIGNALS:
    void shownChanged();

protected:
    void load() override;

private:
    std::optional<DataAnalysisServiceProtocol::MuscleShares> distribution_;
    std::vector<double> shown_;
};

}  // namespace korvella
