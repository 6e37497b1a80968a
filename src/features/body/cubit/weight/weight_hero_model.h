#pragma once

// Everything the weight page's hero card shows, computed from the weight
// state, the unit system and the catalogue: the headline weight (the trend
// or the last scale reading), its label, the latest change, and the goal
// progress ring or the entry-count badge.

#include "domain/body/body_weight_state.h"
#include "ui/icons/icon_fonts.h"

#include <QString>
#include <QtCore/QObject>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace korvella {

class AppLocalizations;

struct WeightHero {
    Q_GADGET
    QML_VALUE_TYPE(weightHero)
    Q_PROPERTY(bool trendMode MEMBER trendMode)
    Q_PROPERTY(QString label MEMBER label)
    Q_PROPERTY(QString headline MEMBER headline)
    Q_PROPERTY(QString unitLabel MEMBER unitLabel)
    Q_PROPERTY(bool showScaleReading MEMBER showScaleReading)
    Q_PROPERTY(QString scaleReadingText MEMBER scaleReadingText)
    Q_PROPERTY(bool showChange MEMBER showChange)
    Q_PROPERTY(bool changeFalling MEMBER changeFalling)
    Q_PROPERTY(QString changeText MEMBER changeText)
    Q_PROPERTY(korvella::IconGlyph changeIcon MEMBER changeIcon)
    Q_PROPERTY(bool showRing MEMBER showRing)
    Q_PROPERTY(double progress MEMBER progress)
    Q_PROPERTY(QString percentText MEMBER percentText)
    Q_PROPERTY(QString ringGoalText MEMBER ringGoalText)
    Q_PROPERTY(QString goalText MEMBER goalText)
    Q_PROPERTY(QString remainingText MEMBER remainingText)
    Q_PROPERTY(korvella::IconGlyph flagIcon MEMBER flagIcon)
    Q_PROPERTY(korvella::IconGlyph editIcon MEMBER editIcon)
    Q_PROPERTY(int entryCount MEMBER entryCount)
    Q_PROPERTY(QString entryCountLabel MEMBER entryCountLabel)

public:
    bool trendMode = false;
    QString label;            // "TREND" or "CURRENT"
    QString headline;         // "78.4", "78", or "--"
    QString unitLabel;        // "kg" or "lb"
    bool showScaleReading = false;
    QString scaleReadingText;  // "Scale: 78.5 kg"
    bool showChange = false;   // |change| > 0.05
    bool changeFalling = false;
    QString changeText;        // "0.6 kg", the sign carried by the icon
    IconGlyph changeIcon;
    bool showRing = false;     // the ring and the goal strip; else the badge
    double progress = 0;       // 0..1
    QString percentText;       // "50%"
    QString ringGoalText;      // "goal"
    QString goalText;          // "Goal: 70 kg"
    QString remainingText;     // "5.0 kg remaining"
    IconGlyph flagIcon;
    IconGlyph editIcon;
    int entryCount = 0;
    QString entryCountLabel;   // "entry" or "Entries"

    // The figures behind the texts, for the page and tests.
    std::optional<double> change;
    std::optional<double> remaining;
    std::optional<double> goalProgress;

    bool operator==(const WeightHero &) const = default;
};

class WeightHeroModel {
public:
    WeightHeroModel() = delete;
    static WeightHero compute(const BodyWeightState &state, UnitSystem unitSystem, const AppLocalizations &texts);
    // Whether the hero shows the ring with its goal strip, the one way to the
    // goal sheet it offers.
    static bool showsGoalStrip(const BodyWeightState &state, UnitSystem unitSystem);
};

}  // namespace korvella
