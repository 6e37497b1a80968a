#pragma once

// What the XP breakdown card shows: the total in the header pill, this
// week's XP with a one-line judgement of the trend, the last eight weeks as
// bars (the seven weeks before this one from the record's weekly history,
// then this week) with their average and best week, and the fixed ways to
// earn XP. The bars grow once (1200 ms, ease-out-cubic) when the card is
// first shown; the view drives `chartAnimation` and reads `barFractions`.

#include "features/achievements/view/achievement_rows_model.h"

#include <QColor>
#include <QObject>
#include <QUrl>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <vector>

namespace korvella {

struct XpBreakdownInputs {
    long long totalXp = 0;
    int weeklyXp = 0;
    // The XP of each of the seven weeks before this one, oldest first.
    std::array<int, 7> previousWeeksXp{};
    bool operator==(const XpBreakdownInputs &) const = default;
};

class XpBreakdownModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the achievements page")
    Q_PROPERTY(QString title READ title NOTIFY changed)
    Q_PROPERTY(QString subtitle READ subtitle NOTIFY changed)
    Q_PROPERTY(QString totalPillText READ totalPillText NOTIFY changed)
    Q_PROPERTY(QString heroValue READ heroValue NOTIFY changed)
    Q_PROPERTY(QString heroUnit READ heroUnit CONSTANT)
    Q_PROPERTY(QString thisWeekLabel READ thisWeekLabel NOTIFY changed)
    Q_PROPERTY(QString trendDescription READ trendDescription NOTIFY changed)
    Q_PROPERTY(QString last8WeeksLabel READ last8WeeksLabel NOTIFY changed)
    Q_PROPERTY(QString avgLabel READ avgLabel NOTIFY changed)
    Q_PROPERTY(QString avgValue READ avgValue NOTIFY changed)
    Q_PROPERTY(QString bestLabel READ bestLabel NOTIFY changed)
    Q_PROPERTY(QString bestValue READ bestValue NOTIFY changed)
    Q_PROPERTY(AchievementRowsModel *bars READ bars CONSTANT)
    Q_PROPERTY(double chartAnimation READ chartAnimation WRITE setChartAnimation NOTIFY barFractionsChanged)
    Q_PROPERTY(QVariantList barFractions READ barFractions NOTIFY barFractionsChanged)
    Q_PROPERTY(QString thisWeekLegend READ thisWeekLegend NOTIFY changed)
    Q_PROPERTY(QString bestWeekLegend READ bestWeekLegend NOTIFY changed)
    Q_PROPERTY(QString howToEarnLabel READ howToEarnLabel NOTIFY changed)
    Q_PROPERTY(AchievementRowsModel *earnRows READ earnRows CONSTANT)
    Q_PROPERTY(QUrl boltPicture READ boltPicture CONSTANT)
    Q_PROPERTY(int chartMs READ chartMs CONSTANT)

public:
    explicit XpBreakdownModel(QObject *parent = nullptr);

    void setInputs(const XpBreakdownInputs &inputs);
    const XpBreakdownInputs &inputs() const { return inputs_; }

    // The eight weeks, oldest first: the seven before this one, then this one.
    std::vector<int> weeklyData() const;
    int bestWeek() const;
    // The mean of the eight, rounded half away from zero.
    int weeklyAverage() const;
    // This week against the mean of the seven before it, strictly: above
    // 1.2 x on fire, above 1 x trending up, above 0.8 x consistent, else push
    // harder.
    QString trendDescription() const;

    static QString title();
    static QString subtitle();
    QString totalPillText() const;
    QString heroValue() const;
    static QString heroUnit() { return QStringLiteral("XP"); }
    static QString thisWeekLabel();
    static QString last8WeeksLabel();
    static QString avgLabel();
    QString avgValue() const;
    static QString bestLabel();
    QString bestValue() const;
    AchievementRowsModel *bars() { return &bars_; }
    double chartAnimation() const { return chartAnimation_; }
    void setChartAnimation(double value);
    // Each bar's height as a fraction of the chart: 0.05 when the largest
    // week is below 1, else week / largest x the animation; then 0.08..1.
    QVariantList barFractions() const;
    static double barFraction(int entry, int max, double animation);
    static QString thisWeekLegend();
    static QString bestWeekLegend();
    static QString howToEarnLabel();
    AchievementRowsModel *earnRows() { return &earn_; }
    static QUrl boltPicture();
    static int chartMs() { return 1200; }

Q_SIGNALS:
    void changed();
    void barFractionsChanged();

private:
    std::vector<AchievementRow> barRows() const;
    std::vector<AchievementRow> earnRowList() const;

    XpBreakdownInputs inputs_;
    double chartAnimation_ = 1;
    AchievementRowsModel bars_;
    AchievementRowsModel earn_;
};

}  // namespace korvella
