#pragma once

// The main-equipment pie: each main equipment's share of the range's
// exercises, largest first (equal shares keep their order), the first four
// and "Others" with the rest when that is above 0, labelled through the
// equipment's label ("Custom" for a piece that is no known equipment; two
// entries with the same label add up into one slice at the first one's
// place). Each load shuffles the palette and draws each slice's ring radius
// (40 plus a whole 0 to 20). With no data, a faded sample of four kinds under
// its message, drawn once per load.

#include "features/insights/view/charts/insight_chart_model.h"

#include <QColor>
#include <QVariantList>

#include <optional>

namespace korvella {

class EquipmentUsedPieChartModel : public korvella::InsightChartModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the chart card source")
    // PieChart sections: {"value", "radius", "color", "badge"}.
    Q_PROPERTY(QVariantList sections READ sections NOTIFY shownChanged)
    Q_PROPERTY(bool showsPlaceholder READ showsPlaceholder NOTIFY shownChanged)
    Q_PROPERTY(double chartOpacity READ chartOpacity NOTIFY shownChanged)
    Q_PROPERTY(QString message READ message NOTIFY shownChanged)
    Q_PROPERTY(QColor badgeColor READ badgeColor CONSTANT)
    Q_PROPERTY(QColor badgeTextColor READ badgeTextColor CONSTANT)

public:
    using Entries = std::vector<std::pair<QString, double>>;
    static constexpr double kCenterRadius = 50;

    EquipmentUsedPieChartModel(Inputs inputs, Services services, QObject *parent = nullptr);

    // Largest first, the first four, then "Others" (the catalogue's text)
    // when the rest sum above 0. NaN or negative shares count as 0.
    static Entries topEntries(const DataAnalysisServiceProtocol::EquipmentShares &shares);
    // The entries' display labels (equipment label, "Others" kept, "Custom"
    // otherwise), same labels added together at the first one's place.
    static Entries labelled(const Entries &entries);

    // The loaded distribution; none before the first result.
    const std::optional<Entries> &equipmentDistribution() const { return distribution_; }
    // What the pie shows: the distribution, or the placeholder sample.
    const Entries &shown() const { return shown_; }
    const std::vector<QColor> &colors() const { return colors_; }
    const std::vector<double> &radii() const { return radii_; }

    QVariantList sections() const;
    bool showsPlaceholder() const { return distribution_ && distribution_->empty(); }
    double chartOpacity() const { return showsPlaceholder() ? 0.2 : 1.0; }
    QString message() const;
    static QColor badgeColor();
    static QColor badgeTextColor();

Q_SIGNALS:
    void shownChanged();

protected:
    void load() override;

private:
    Entries randomEquipmentDistribution();
    void drawRadii();

    std::optional<Entries> distribution_;
    Entries shown_;
    std::vector<QColor> colors_;
    std::vector<double> radii_;
};

}  // namespace korvella
