#pragma once

// The calorie pie: the calories of breakfast, lunch, dinner and snacks over
// the range's day logs (water not counted), meals with none left out, each
// as its percentage of the whole; badges "Lunch 42%". Each load shuffles the
// palette and draws each slice's ring radius. With no calories, a faded
// random sample of the four meals under its message, drawn once per load.

#include "features/insights/view/charts/insight_chart_model.h"

#include <QColor>
#include <QVariantList>

#include <optional>

namespace korvella {

class CalorieDistributionPieChartModel : public korvella::InsightChartModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the chart card source")
    Q_PROPERTY(QVariantList sections READ sections NOTIFY shownChanged)
    Q_PROPERTY(bool showsPlaceholder READ showsPlaceholder NOTIFY shownChanged)
    Q_PROPERTY(double chartOpacity READ chartOpacity NOTIFY shownChanged)
    Q_PROPERTY(QString message READ message NOTIFY shownChanged)
    Q_PROPERTY(QColor badgeColor READ badgeColor CONSTANT)
    Q_PROPERTY(QColor badgeTextColor READ badgeTextColor CONSTANT)

public:
    using Entries = std::vector<std::pair<QString, double>>;

    CalorieDistributionPieChartModel(Inputs inputs, Services services, QObject *parent = nullptr);

    // Meal label -> percent of the calories, meals with none removed.
    static Entries mealSharesOf(const DataAnalysisServiceProtocol::DayLogList &dayLogs);
    // "Lunch 42%".
    static QString badgeText(const QString &label, double percent);

    const std::optional<Entries> &mealShares() const { return shares_; }
    const Entries &shown() const { return shown_; }

    QVariantList sections() const;
    bool showsPlaceholder() const { return shares_ && shares_->empty(); }
    double chartOpacity() const { return showsPlaceholder() ? 0.2 : 1.0; }
    QString message() const;
    static QColor badgeColor();
    static QColor badgeTextColor() { return QColor(Qt::white); }

Q_SIGNALS:
    void shownChanged();

protected:
    bool reloadsFor(const Inputs &old, const Inputs &next) const override { return old.dayLogs != next.dayLogs; }
    void load() override;

private:
    Entries randomCalorieDistribution();

    std::optional<Entries> shares_;
    Entries shown_;
    std::vector<QColor> colors_;
    std::vector<double> radii_;
};

}  // namespace korvella
