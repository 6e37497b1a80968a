#pragma once

// The presenters of the nutrition cards: fasting status, diet compliance,
// diet insights and the calorie summary. Each is made once from its record
// and holds every text, colour, fraction and visibility its view shows.

#include "features/assistant/domain/tools/rich_card_data/nutrition_card_data.h"
#include "features/assistant/view/feed/answer/cards/rich_card_presenter.h"
#include "ui/icons/icon_fonts.h"

#include <QColor>
#include <QStringList>
#include <QVariantList>

namespace korvella {

class FastingStatusCardPresenter : public RichCardPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by makeRichCardPresenter")
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(bool fasting MEMBER fasting CONSTANT)
    Q_PROPERTY(QColor stateColor MEMBER stateColor CONSTANT)
    Q_PROPERTY(korvella::IconGlyph stateIcon MEMBER stateIcon CONSTANT)
    Q_PROPERTY(QString stateLabel MEMBER stateLabel CONSTANT)
    Q_PROPERTY(QString styleName MEMBER styleName CONSTANT)
    Q_PROPERTY(bool showWindow MEMBER showWindow CONSTANT)
    Q_PROPERTY(QString windowOpensLabel MEMBER windowOpensLabel CONSTANT)
    Q_PROPERTY(QString windowStart MEMBER windowStart CONSTANT)
    Q_PROPERTY(QString windowClosesLabel MEMBER windowClosesLabel CONSTANT)
    Q_PROPERTY(QString windowEnd MEMBER windowEnd CONSTANT)
    Q_PROPERTY(bool showFastingDayBanner MEMBER showFastingDayBanner CONSTANT)
    Q_PROPERTY(QString fastingDayText MEMBER fastingDayText CONSTANT)
    Q_PROPERTY(bool showFastingDays MEMBER showFastingDays CONSTANT)
    Q_PROPERTY(QString fastingDaysLabel MEMBER fastingDaysLabel CONSTANT)
    Q_PROPERTY(QString fastingDaysText MEMBER fastingDaysText CONSTANT)
    Q_PROPERTY(bool showTarget MEMBER showTarget CONSTANT)
    Q_PROPERTY(QString targetLabel MEMBER targetLabel CONSTANT)
    Q_PROPERTY(QString targetText MEMBER targetText CONSTANT)
    Q_PROPERTY(QColor targetColor MEMBER targetColor CONSTANT)
    Q_PROPERTY(bool showBase MEMBER showBase CONSTANT)
    Q_PROPERTY(QString baseText MEMBER baseText CONSTANT)
    Q_PROPERTY(korvella::IconGlyph headerIcon MEMBER headerIcon CONSTANT)
    Q_PROPERTY(korvella::IconGlyph opensIcon MEMBER opensIcon CONSTANT)
    Q_PROPERTY(korvella::IconGlyph closesIcon MEMBER closesIcon CONSTANT)
    Q_PROPERTY(korvella::IconGlyph bannerIcon MEMBER bannerIcon CONSTANT)
    Q_PROPERTY(korvella::IconGlyph daysIcon MEMBER daysIcon CONSTANT)
    Q_PROPERTY(korvella::IconGlyph targetIcon MEMBER targetIcon CONSTANT)
public:
    FastingStatusCardPresenter(const FastingStatusCardData &d, QObject *parent = nullptr);

    QString title;
    bool fasting = false;
    QColor stateColor;
    IconGlyph stateIcon;
    QString stateLabel;
    QString styleName;
    bool showWindow = false;
    QString windowOpensLabel, windowStart, windowClosesLabel, windowEnd;
    bool showFastingDayBanner = false;
    QString fastingDayText;
    bool showFastingDays = false;
    QString fastingDaysLabel, fastingDaysText;
    bool showTarget = false;
    QString targetLabel, targetText;
    QColor targetColor;
    bool showBase = false;
    QString baseText;
    IconGlyph headerIcon, opensIcon, closesIcon, bannerIcon, daysIcon, targetIcon;
};

class DietComplianceCardPresenter : public RichCardPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by makeRichCardPresenter")
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QColor scoreColor MEMBER scoreColor CONSTANT)
    Q_PROPERTY(QString scoreText MEMBER scoreText CONSTANT)
    Q_PROPERTY(double scoreFraction MEMBER scoreFraction CONSTANT)
    Q_PROPERTY(bool showDietType MEMBER showDietType CONSTANT)
    Q_PROPERTY(QString dietType MEMBER dietType CONSTANT)
    // {color, text} per count: compatible, caution, incompatible.
    Q_PROPERTY(QVariantList stats MEMBER stats CONSTANT)
    Q_PROPERTY(bool showNetCarbs MEMBER showNetCarbs CONSTANT)
    Q_PROPERTY(QString netCarbsLabel MEMBER netCarbsLabel CONSTANT)
    Q_PROPERTY(QString netCarbsText MEMBER netCarbsText CONSTANT)
    Q_PROPERTY(QColor netCarbsColor MEMBER netCarbsColor CONSTANT)
    Q_PROPERTY(double netCarbsFraction MEMBER netCarbsFraction CONSTANT)
    Q_PROPERTY(bool showViolations MEMBER showViolations CONSTANT)
    Q_PROPERTY(QString violationsTitle MEMBER violationsTitle CONSTANT)
    Q_PROPERTY(QStringList violations MEMBER violations CONSTANT)
    Q_PROPERTY(korvella::IconGlyph headerIcon MEMBER headerIcon CONSTANT)
public:
    DietComplianceCardPresenter(const DietComplianceCardData &d, QObject *parent = nullptr);

    QString title;
    QColor scoreColor;
    QString scoreText;
    double scoreFraction = 0;
    bool showDietType = false;
    QString dietType;
    QVariantList stats;
    bool showNetCarbs = false;
    QString netCarbsLabel, netCarbsText;
    QColor netCarbsColor;
    double netCarbsFraction = 0;
    bool showViolations = false;
    QString violationsTitle;
    QStringList violations;
    IconGlyph headerIcon;
};

class DietInsightCardPresenter : public RichCardPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by makeRichCardPresenter")
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString daysLoggedText MEMBER daysLoggedText CONSTANT)
    Q_PROPERTY(bool showEmpty MEMBER showEmpty CONSTANT)
    Q_PROPERTY(QString emptyText MEMBER emptyText CONSTANT)
    // {color, icon, title, description, recommendation} per insight.
    Q_PROPERTY(QVariantList insights MEMBER insights CONSTANT)
    Q_PROPERTY(korvella::IconGlyph headerIcon MEMBER headerIcon CONSTANT)
public:
    DietInsightCardPresenter(const DietInsightCardData &d, QObject *parent = nullptr);

    QString title, daysLoggedText;
    bool showEmpty = false;
    QString emptyText;
    QVariantList insights;
    IconGlyph headerIcon;
};

class CalorieSummaryCardPresenter : public RichCardPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by makeRichCardPresenter")
    Q_PROPERTY(double ringFraction MEMBER ringFraction CONSTANT)
    Q_PROPERTY(QString consumedText MEMBER consumedText CONSTANT)
    Q_PROPERTY(QString kcalText MEMBER kcalText CONSTANT)
    // {label, grams, color} per macro: protein, carbohydrates, fat.
    Q_PROPERTY(QVariantList macros MEMBER macros CONSTANT)
    Q_PROPERTY(QString targetText MEMBER targetText CONSTANT)
    Q_PROPERTY(QString remainingText MEMBER remainingText CONSTANT)
    Q_PROPERTY(QColor remainingColor MEMBER remainingColor CONSTANT)
public:
    CalorieSummaryCardPresenter(const CalorieSummaryCardData &d, QObject *parent = nullptr);

    double ringFraction = 0;
    QString consumedText, kcalText;
    QVariantList macros;
    QString targetText, remainingText;
    QColor remainingColor;
};

}  // namespace korvella
