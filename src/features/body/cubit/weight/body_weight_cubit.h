#pragma once

// The state holder of the weight page. It keeps no copy of the weight data:
// every notification of the user service recomputes the whole state from the
// current user's body metrics (the refresh), whose weight history it shares.
// It also imports the newest weight of the health store once, edits and
// deletes history entries in place (then saves and notifies), and holds the
// chart range with the two views filtered by it.
//
// While the user service holds no user document the refresh emits nothing
// and the page keeps its spinner; the next notification that brings one
// computes the state.

#include "core/async.h"
#include "core/clock.h"
#include "core/cubit.h"
#include "domain/body/body_weight_state.h"
#include "features/body/cubit/weight/weight_hero_model.h"
#include "features/body/cubit/weight/weight_list_models.h"
#include "features/body/cubit/weight/weight_time_range_pills.h"

#include <QMetaObject>
#include <QVariant>
#include <QtQml/qqmlregistration.h>

#include <cstdint>
#include <vector>

namespace korvella {

class Haptics;
class HealthKitServiceProtocol;
class SharedPrefs;
class UserService;

struct BodyWeightServices {
    UserService &users;
    HealthKitServiceProtocol &health;
    SharedPrefs &prefs;
    Haptics &haptics;
    Clock &clock = appClock();
};

class BodyWeightCubit : public Cubit<BodyWeightState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the weight page's builder")
    KORVELLA_STATE_PROPERTY(bool, isLoaded, s.isLoaded)
    KORVELLA_STATE_PROPERTY(QVariant, latestEntry, entryVariant(s.latestEntry))
    KORVELLA_STATE_PROPERTY(QVariant, startEntry, entryVariant(s.startEntry))
    KORVELLA_STATE_PROPERTY(QVariant, goalEntry, entryVariant(s.goalEntry))
    KORVELLA_STATE_PROPERTY(QVariant, highestWeight, numberVariant(s.highestWeight))
    KORVELLA_STATE_PROPERTY(QVariant, lowestWeight, numberVariant(s.lowestWeight))
    KORVELLA_STATE_PROPERTY(QVariant, weeklyRate, numberVariant(s.weeklyRate))
    KORVELLA_STATE_PROPERTY(QVariant, projectedGoalDateText,
                            s.projectedGoalDateText ? QVariant(*s.projectedGoalDateText) : QVariant())
    Q_PROPERTY(QVariantList history READ history NOTIFY historyChanged)
    KORVELLA_STATE_PROPERTY(int, historyCount, int(s.history.size()))
    KORVELLA_STATE_PROPERTY(int, timeRange, int(s.timeRange))
    Q_PROPERTY(QVariantList trendData READ trendData NOTIFY trendDataChanged)
    KORVELLA_STATE_PROPERTY(QVariant, currentTrend, numberVariant(s.currentTrend))
    KORVELLA_STATE_PROPERTY(QVariant, trendWeeklyRate, numberVariant(s.trendWeeklyRate))
    KORVELLA_STATE_PROPERTY(QVariantList, milestones, milestonesVariant(s))
    KORVELLA_STATE_PROPERTY(int, currentMilestoneIndex, s.currentMilestoneIndex)
    KORVELLA_STATE_PROPERTY(int, weighInStreak, s.weighInStreak)
    KORVELLA_STATE_PROPERTY(bool, isPlateau, s.isPlateau)
    KORVELLA_STATE_PROPERTY(int, plateauSpanDays, s.plateauSpanDays)
    KORVELLA_STATE_PROPERTY(QVariant, projectedGoalDate,
                            s.projectedGoalDate ? QVariant(*s.projectedGoalDate) : QVariant())
    KORVELLA_STATE_PROPERTY(QVariant, lightestWeekday, s.lightestWeekday ? QVariant(*s.lightestWeekday) : QVariant())
    KORVELLA_STATE_PROPERTY(QVariant, heaviestWeekday, s.heaviestWeekday ? QVariant(*s.heaviestWeekday) : QVariant())
    Q_PROPERTY(korvella::WeightHero hero READ hero NOTIFY heroChanged)
    Q_PROPERTY(bool isMetric READ isMetric NOTIFY unitSystemChanged)
    Q_PROPERTY(korvella::WeightHistoryListModel *filteredHistory READ filteredHistoryModel CONSTANT)
    Q_PROPERTY(korvella::WeightTrendListModel *filteredTrendData READ filteredTrendModel CONSTANT)
    Q_PROPERTY(korvella::WeightTimeRangePills *timeRangePills READ timeRangePills CONSTANT)

public:
    static inline const QString healthSyncKey = QStringLiteral("healthkit_weight_sync_enabled");

    // Starts with the initial state, listens to the user service, refreshes
    // once and starts the health import.
    explicit BodyWeightCubit(BodyWeightServices services, QObject *parent = nullptr);
    ~BodyWeightCubit() override;

    // A copy of the state with only the range replaced.
    void setTimeRange(WeightTimeRange range);
    Q_INVOKABLE void setTimeRange(int range);

    // The state's entries and trend points dated strictly after the range's
    // start, taken from the clock at this call.
    std::vector<TrackedValuePtr> filteredHistory() const;
    std::vector<TrendPoint> filteredTrendData() const;

    // `index` is the position in the whole history. Out of range: nothing.
    Q_INVOKABLE void editWeightEntry(int index, bool metric, double value);
    void editWeightEntry(int index, UnitSystem unitSystem, double value);
    Q_INVOKABLE void deleteWeightEntry(int index);

    // The two list models computed anew (the page asks when it is shown
    // again, as the ranges move with the clock).
    Q_INVOKABLE void refreshFilteredViews();

    QVariantList history() const;
    QVariantList trendData() const;
    WeightHero hero() const;
    bool isMetric() const { return unitSystem_ == UnitSystem::metric; }
    UnitSystem unitSystem() const { return unitSystem_; }
    WeightHistoryListModel *filteredHistoryModel() { return &filteredHistory_; }
    WeightTrendListModel *filteredTrendModel() { return &filteredTrend_; }
    WeightTimeRangePills *timeRangePills() { return &pills_; }

    // The refresh's counter of user-service notifications (tests).
    std::uint64_t revision() const { return revision_; }

Q_SIGNALS:
    void historyChanged();
    void trendDataChanged();
    void heroChanged();
    void unitSystemChanged();

protected:
    void onClose() override;
    void stateChanged(const BodyWeightState &before, const BodyWeightState &after) override;

private:
    void refresh();
    GuardedTask checkHealthKit();
    void saveAndNotify();
    QVariant entryVariant(const TrackedValuePtr &entry) const;
    static QVariant numberVariant(const std::optional<double> &value);
    QVariantList milestonesVariant(const BodyWeightState &s) const;

    BodyWeightServices services_;
    QMetaObject::Connection listener_;
    std::uint64_t revision_ = 0;
    UnitSystem unitSystem_ = UnitSystem::metric;
    UnitSystem deliveredUnitSystem_ = UnitSystem::metric;
    WeightHero deliveredHero_;
    WeightHistoryListModel filteredHistory_;
    WeightTrendListModel filteredTrend_;
    WeightTimeRangePills pills_;
};

}  // namespace korvella
