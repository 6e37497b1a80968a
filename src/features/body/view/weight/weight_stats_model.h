#pragma once

// The weight page's figures and insight tiles under the chart: the three
// stat cards (starting weight, total change, weekly rate) with the weigh-in
// streak banner, and the plateau alert, the weekday insight, the
// fluctuation tip and the goal projection banner. Every text, colour and
// icon is computed here; the views lay them out.

#include "domain/body/body_weight_state.h"
#include "features/body/view/weight/weight_chart_model.h"
#include "ui/icons/icon_fonts.h"

#include <QColor>
#include <QString>
#include <QtCore/QObject>
#include <QtQml/qqmlregistration.h>

namespace korvella {

class AppLocalizations;

struct WeightStatCard {
    Q_GADGET
    QML_VALUE_TYPE(weightStatCard)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString value MEMBER value)
    Q_PROPERTY(QColor color MEMBER color)
public:
    QString label{};
    QString value{};
    QColor color = Qt::white;
    bool operator==(const WeightStatCard &) const = default;
};

struct WeightStats {
    Q_GADGET
    QML_VALUE_TYPE(weightStats)
    Q_PROPERTY(korvella::WeightStatCard starting MEMBER starting)
    Q_PROPERTY(korvella::WeightStatCard change MEMBER change)
    Q_PROPERTY(korvella::WeightStatCard rate MEMBER rate)
    Q_PROPERTY(bool showStreak MEMBER showStreak)
    Q_PROPERTY(QString streakText MEMBER streakText)
    Q_PROPERTY(QString keepItUpText MEMBER keepItUpText)
    Q_PROPERTY(korvella::IconGlyph fireIcon MEMBER fireIcon)
public:
    WeightStatCard starting{};
    WeightStatCard change{};
    WeightStatCard rate{};
    bool showStreak = false;  // a streak of 2 days or more
    QString streakText{};
    QString keepItUpText{};
    IconGlyph fireIcon{};
    bool operator==(const WeightStats &) const = default;
};

// One insight tile: an icon in the tile's colour, a text and, for the
// plateau alert, a second text under it.
struct WeightInsightTile {
    Q_GADGET
    QML_VALUE_TYPE(weightInsightTile)
    Q_PROPERTY(QString text MEMBER text)
    Q_PROPERTY(QString detail MEMBER detail)
    Q_PROPERTY(QColor tint MEMBER tint)
    Q_PROPERTY(korvella::IconGlyph icon MEMBER icon)
public:
    QString text{};
    QString detail{};
    QColor tint = Qt::white;
    IconGlyph icon{};
    bool operator==(const WeightInsightTile &) const = default;
};

class WeightStatsModel {
public:
    WeightStatsModel() = delete;
    static WeightStats compute(const BodyWeightState &state, UnitSystem unitSystem, const AppLocalizations &texts);
    static WeightInsightTile plateau(int days, const AppLocalizations &texts);
    // Weekdays 1 = Monday ... 7 = Sunday (another number names no day).
    static WeightInsightTile dayOfWeek(int lightest, int heaviest, const AppLocalizations &texts);
    static WeightInsightTile fluctuation(double latestRawDelta, WeightTrendDirection direction, UnitSystem unitSystem,
                                         const AppLocalizations &texts);
    static WeightInsightTile goalProjection(const QString &goalDateText, const AppLocalizations &texts);
};

}  // namespace korvella
