#pragma once

// The workout statistics tiles: volume (in the user's unit system), calories
// burned (truncated), workout time and sessions, each for the range and for
// today. The load is skipped when the sessions are the same, element by
// element, and the key is the same as last time and a summary is stored.
// Before the first result: an empty volume and zeros.

#include "features/insights/view/charts/insight_chart_model.h"

#include <QVariantList>

#include <optional>

namespace korvella {

class WorkoutStatisticsModel : public korvella::InsightChartModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the chart card source")
    // Four {"label", "value", "todayValue"} tiles.
    Q_PROPERTY(QVariantList boxes READ boxes NOTIFY statisticsChanged)
    Q_PROPERTY(QString todayLabel READ todayLabel CONSTANT)
    Q_PROPERTY(QColor boxColor READ boxColor CONSTANT)
    Q_PROPERTY(QColor todayColor READ todayColor CONSTANT)

public:
    WorkoutStatisticsModel(Inputs inputs, Services services, QObject *parent = nullptr);

    const std::optional<WorkoutStatisticsSummary> &statistics() const { return statistics_; }
    // How many summaries were computed (the skip rule's effect).
    int computations() const { return computations_; }

    QVariantList boxes() const;
    QString todayLabel() const;
    static QColor boxColor();
    static QColor todayColor() { return QColor(0, 255, 255); }

Q_SIGNALS:
    void statisticsChanged();

protected:
    bool reloadsFor(const Inputs &old, const Inputs &next) const override {
        return old.sessions != next.sessions || old.cacheKey != next.cacheKey;
    }
    void load() override;

private:
    QString volumeText(const Measurement &volume) const;

    std::optional<WorkoutStatisticsSummary> statistics_;
    std::optional<DataAnalysisServiceProtocol::SessionList> lastSessions_;
    std::optional<QString> lastCacheKey_;
    int computations_ = 0;
};

}  // namespace korvella
