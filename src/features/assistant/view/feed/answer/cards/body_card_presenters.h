#pragma once

// The presenters of the body-tracking cards: the body assessment, the body
// measurement analysis and the weight coaching. Each is made once from its
// record and holds every text, colour, fraction and visibility its view shows.

#include "features/assistant/domain/tools/rich_card_data/body_card_data.h"
#include "features/assistant/view/feed/answer/cards/rich_card_presenter.h"
#include "ui/icons/icon_fonts.h"

#include <QColor>
#include <QStringList>
#include <QVariantList>

namespace korvella {

// A value name as a card shows it: its first letter in upper case, the rest
// as received ("bodyFatPercentage" -> "BodyFatPercentage").
QString capitalisedName(const QString &name);

class BodyAssessmentCardPresenter : public RichCardPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by makeRichCardPresenter")
    Q_PROPERTY(bool hasData MEMBER hasData CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(QString emptyMessage MEMBER emptyMessage CONSTANT)
    Q_PROPERTY(korvella::IconGlyph headerIcon MEMBER headerIcon CONSTANT)
    Q_PROPERTY(bool showPill MEMBER showPill CONSTANT)
    Q_PROPERTY(QString pillText MEMBER pillText CONSTANT)
    Q_PROPERTY(QColor pillColor MEMBER pillColor CONSTANT)
    // {icon, label, value} per statistic shown, in order.
    Q_PROPERTY(QVariantList stats MEMBER stats CONSTANT)
    Q_PROPERTY(bool showChanges MEMBER showChanges CONSTANT)
    Q_PROPERTY(bool showRecomposition MEMBER showRecomposition CONSTANT)
    Q_PROPERTY(QString recompositionText MEMBER recompositionText CONSTANT)
    Q_PROPERTY(korvella::IconGlyph recompositionIcon MEMBER recompositionIcon CONSTANT)
    // {text, color, icon} per chip: growth types, then loss types.
    Q_PROPERTY(QVariantList chips MEMBER chips CONSTANT)
    Q_PROPERTY(bool showAreas MEMBER showAreas CONSTANT)
    Q_PROPERTY(QStringList areas MEMBER areas CONSTANT)
    Q_PROPERTY(korvella::IconGlyph areaIcon MEMBER areaIcon CONSTANT)
    Q_PROPERTY(bool showGoal MEMBER showGoal CONSTANT)
    Q_PROPERTY(QString goalLabel MEMBER goalLabel CONSTANT)
    Q_PROPERTY(QString goalPercentText MEMBER goalPercentText CONSTANT)
    Q_PROPERTY(double goalFraction MEMBER goalFraction CONSTANT)
public:
    explicit BodyAssessmentCardPresenter(const BodyAssessmentCardData &d, QObject *parent = nullptr);

    // The whole percentage of a progress fraction: the value × 100 with the
    // binary rounding error removed (rounded to 9 decimals), then its
    // fraction dropped ("57%" for 0.57). Empty when the product is not finite.
    static QString percentText(double fraction);

    bool hasData = false;
    QString title, emptyMessage;
    IconGlyph headerIcon;
    bool showPill = false;
    QString pillText;
    QColor pillColor;
    QVariantList stats;
    bool showChanges = false;
    bool showRecomposition = false;
    QString recompositionText;
    IconGlyph recompositionIcon;
    QVariantList chips;
    bool showAreas = false;
    QStringList areas;
    IconGlyph areaIcon;
    bool showGoal = false;
    QString goalLabel, goalPercentText;
    double goalFraction = 0;
};

class MeasurementAnalysisCardPresenter : public RichCardPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by makeRichCardPresenter")
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(korvella::IconGlyph headerIcon MEMBER headerIcon CONSTANT)
    Q_PROPERTY(bool hasData MEMBER hasData CONSTANT)
    Q_PROPERTY(bool showCount MEMBER showCount CONSTANT)
    Q_PROPERTY(QString countText MEMBER countText CONSTANT)
    Q_PROPERTY(bool showBadge MEMBER showBadge CONSTANT)
    Q_PROPERTY(QString badgeText MEMBER badgeText CONSTANT)
    Q_PROPERTY(QColor badgeColor MEMBER badgeColor CONSTANT)
    Q_PROPERTY(korvella::IconGlyph badgeIcon MEMBER badgeIcon CONSTANT)
    Q_PROPERTY(QString emptyText MEMBER emptyText CONSTANT)
    // Per tile: {name, value, regionColor, changeText, changeColor,
    // changeIcon, entriesText, entriesIcon, showStreak, streakText,
    // streakIcon, showGoal, goalText, goalIcon}.
    Q_PROPERTY(QVariantList tiles MEMBER tiles CONSTANT)
public:
    explicit MeasurementAnalysisCardPresenter(const MeasurementAnalysisCardData &d, QObject *parent = nullptr);

    QString title;
    IconGlyph headerIcon;
    bool hasData = false;
    bool showCount = false;
    QString countText;
    bool showBadge = false;
    QString badgeText;
    QColor badgeColor;
    IconGlyph badgeIcon;
    QString emptyText;
    QVariantList tiles;
};

class WeightCoachingCardPresenter : public RichCardPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by makeRichCardPresenter")
    Q_PROPERTY(bool hasData MEMBER hasData CONSTANT)
    Q_PROPERTY(korvella::IconGlyph emptyIcon MEMBER emptyIcon CONSTANT)
    Q_PROPERTY(QString emptyTitle MEMBER emptyTitle CONSTANT)
    Q_PROPERTY(QString emptyMessage MEMBER emptyMessage CONSTANT)
    Q_PROPERTY(korvella::IconGlyph headerIcon MEMBER headerIcon CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(bool showPill MEMBER showPill CONSTANT)
    Q_PROPERTY(QString pillText MEMBER pillText CONSTANT)
    // {label, value} per statistic shown, in order.
    Q_PROPERTY(QVariantList stats MEMBER stats CONSTANT)
    Q_PROPERTY(bool showGoal MEMBER showGoal CONSTANT)
    Q_PROPERTY(korvella::IconGlyph goalIcon MEMBER goalIcon CONSTANT)
    Q_PROPERTY(QString goalText MEMBER goalText CONSTANT)
    Q_PROPERTY(QString distanceText MEMBER distanceText CONSTANT)
    Q_PROPERTY(bool showStatus MEMBER showStatus CONSTANT)
    // {text, color, icon} per badge: consistency, rate, plateau.
    Q_PROPERTY(QVariantList badges MEMBER badges CONSTANT)
public:
    explicit WeightCoachingCardPresenter(const WeightCoachingCardData &d, QObject *parent = nullptr);

    bool hasData = false;
    IconGlyph emptyIcon;
    QString emptyTitle, emptyMessage;
    IconGlyph headerIcon;
    QString title;
    bool showPill = false;
    QString pillText;
    QVariantList stats;
    bool showGoal = false;
    IconGlyph goalIcon;
    QString goalText, distanceText;
    bool showStatus = false;
    QVariantList badges;
};

}  // namespace korvella
