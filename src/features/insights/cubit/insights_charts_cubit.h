#pragma once

// The charts tab's holder: the chart kinds in the data analysis service's
// order, the sessions and day logs inside the chosen range, the range and
// its cache key, all taken with one "now". It starts on the week range, and
// every notification of the service filters the current range again (with
// a fresh now and the service's new chart order). The cards are a list
// model of one row per chart kind, each row holding the chart card made for
// the current state; rows move when the order changes and their cards are
// made again when the range, key or lists change.

#include "core/cubit.h"
#include "features/insights/view/chart_card_source_protocol.h"
#include "services/data_analysis/chart_range.h"
#include "services/data_analysis/data_analysis_service_protocol.h"
#include "ui/icons/icon_fonts.h"

#include <QAbstractListModel>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <vector>

namespace korvella {

class Clock;

struct InsightsChartsState {
    using Sessions = std::shared_ptr<const DataAnalysisServiceProtocol::SessionList>;
    using DayLogs = std::shared_ptr<const DataAnalysisServiceProtocol::DayLogList>;

    std::vector<ChartType> charts;
    Sessions workoutSessions;
    DayLogs nutritionDayLogs;
    ChartRange chartRange = ChartRange::ofPreset(ChartRangePreset::week);
    QString cacheKey;

    // The lists compare element by element (each record by identity).
    bool operator==(const InsightsChartsState &other) const;
};

// One row per chart kind: the kind and its chart card (view and model).
class ChartCardListModel : public QAbstractListModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("owned by InsightsChartsCubit")
public:
    enum Role { ChartTypeRole = Qt::UserRole + 1, CardSourceRole, CardModelRole, CardKeyRole };
    Q_ENUM(Role)

    using MakeCard = std::function<ChartCardView(ChartType, QObject *parent)>;
    ChartCardListModel(MakeCard makeCard, QObject *parent = nullptr);

    int rowCount(const QModelIndex &parent = {}) const override;
    QVariant data(const QModelIndex &index, int role) const override;
    QHash<int, QByteArray> roleNames() const override;

    // Brings the rows into `order` (moving the kinds that stay, adding and
    // removing the others); with `remake` every row's card is made again.
    void show(const std::vector<ChartType> &order, bool remake);
    ChartType typeAt(int row) const { return rows_.at(static_cast<std::size_t>(row)).type; }
    QObject *cardAt(int row) const { return rows_.at(static_cast<std::size_t>(row)).card.model; }

private:
    struct Row {
        ChartType type;
        ChartCardView card;
        int serial = 0;
    };
    void remakeRow(std::size_t row);

    MakeCard makeCard_;
    std::vector<Row> rows_;
    int serial_ = 0;
};

class InsightsChartsCubit : public Cubit<InsightsChartsState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the charts tab's page builder")
    KORVELLA_STATE_PROPERTY(QString, cacheKey, s.cacheKey)
    KORVELLA_STATE_PROPERTY(int, sessionCount, s.workoutSessions ? int(s.workoutSessions->size()) : 0)
    KORVELLA_STATE_PROPERTY(int, dayLogCount, s.nutritionDayLogs ? int(s.nutritionDayLogs->size()) : 0)
    KORVELLA_STATE_TEXT_PROPERTY(QString, rangeTitle, titleOf(s))
    Q_PROPERTY(korvella::ChartCardListModel *charts READ charts CONSTANT)
    Q_PROPERTY(korvella::IconGlyph calendarIcon READ calendarIcon CONSTANT)

public:
    struct Services {
        DataAnalysisServiceProtocol &dataAnalysis;
        Clock &clock;
        // Makes the rows' chart cards; none: rows without a card.
        ChartCardSourceProtocol *chartCards = nullptr;
        // The calendar button: opens the range sheet on the shown range,
        // which hands the picked range back.
        std::function<void(ChartRange current, std::function<void(ChartRange)> onSelected)> openRangeOptions;
    };

    explicit InsightsChartsCubit(Services services, QObject *parent = nullptr);
    ~InsightsChartsCubit() override;

    ChartCardListModel *charts() const { return charts_; }
    static IconGlyph calendarIcon();

    // The range sheet's choice: filters and emits unless it is the range shown.
    void selectRange(const ChartRange &range);
    // The calendar button.
    Q_INVOKABLE void showRangeOptions();

protected:
    void onClose() override;
    void stateChanged(const InsightsChartsState &before, const InsightsChartsState &after) override;

private:
    void emitRangeState(const ChartRange &range, bool force = false);
    void onDataAnalysisChanged();
    QString titleOf(const InsightsChartsState &s) const;
    ChartCardView makeCard(ChartType type, QObject *parent) const;

    Services services_;
    QMetaObject::Connection listener_;
    ChartCardListModel *charts_ = nullptr;
};

}  // namespace korvella
