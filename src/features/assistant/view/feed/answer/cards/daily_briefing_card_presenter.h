#pragma once

// The presenter of the daily briefing card: the header band, two rows of
// tiles, the adherence bar, the volume row, the injury banner, the body
// section, the streak and XP strip and the upcoming footer, each with the
// rule that shows it. The nested maps are read with the view's defaults: a
// value of another kind counts as absent.

#include "features/assistant/domain/tools/rich_card_data/daily_briefing_card_data.h"
#include "features/assistant/view/feed/answer/cards/rich_card_presenter.h"
#include "ui/icons/icon_fonts.h"

#include <QColor>
#include <QVariantList>

namespace korvella {

class DailyBriefingCardPresenter : public RichCardPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by makeRichCardPresenter")
    Q_PROPERTY(bool showHeader MEMBER showHeader CONSTANT)
    Q_PROPERTY(bool restDay MEMBER restDay CONSTANT)
    Q_PROPERTY(QString headerLabel MEMBER headerLabel CONSTANT)
    Q_PROPERTY(QString headerText MEMBER headerText CONSTANT)
    Q_PROPERTY(korvella::IconGlyph headerIcon MEMBER headerIcon CONSTANT)
    // The band's and badge's tint (drawn faint) and the badge icon's colour.
    Q_PROPERTY(QColor headerTint MEMBER headerTint CONSTANT)
    Q_PROPERTY(QColor headerIconColor MEMBER headerIconColor CONSTANT)
    // {icon, label, value, unit, accent, subtitle} per tile.
    Q_PROPERTY(QVariantList firstRow MEMBER firstRow CONSTANT)
    // Up to two tiles; one sits in the left half.
    Q_PROPERTY(QVariantList secondRow MEMBER secondRow CONSTANT)
    Q_PROPERTY(bool showAdherence MEMBER showAdherence CONSTANT)
    Q_PROPERTY(QColor adherenceColor MEMBER adherenceColor CONSTANT)
    Q_PROPERTY(korvella::IconGlyph adherenceIcon MEMBER adherenceIcon CONSTANT)
    Q_PROPERTY(QString adherenceText MEMBER adherenceText CONSTANT)
    Q_PROPERTY(QString adherencePercent MEMBER adherencePercent CONSTANT)
    Q_PROPERTY(double adherenceFraction MEMBER adherenceFraction CONSTANT)
    Q_PROPERTY(bool showVolume MEMBER showVolume CONSTANT)
    Q_PROPERTY(korvella::IconGlyph volumeIcon MEMBER volumeIcon CONSTANT)
    Q_PROPERTY(QString volumeText MEMBER volumeText CONSTANT)
    Q_PROPERTY(bool showVolumeChange MEMBER showVolumeChange CONSTANT)
    Q_PROPERTY(korvella::IconGlyph volumeChangeIcon MEMBER volumeChangeIcon CONSTANT)
    Q_PROPERTY(QColor volumeChangeColor MEMBER volumeChangeColor CONSTANT)
    Q_PROPERTY(QString volumeChangeText MEMBER volumeChangeText CONSTANT)
    Q_PROPERTY(bool showInjuries MEMBER showInjuries CONSTANT)
    Q_PROPERTY(korvella::IconGlyph injuryIcon MEMBER injuryIcon CONSTANT)
    Q_PROPERTY(QString injuryText MEMBER injuryText CONSTANT)
    // {icon, text, color} per line of the body section (it may show empty).
    Q_PROPERTY(bool showBody MEMBER showBody CONSTANT)
    Q_PROPERTY(QVariantList bodyLines MEMBER bodyLines CONSTANT)
    Q_PROPERTY(bool showStrip MEMBER showStrip CONSTANT)
    Q_PROPERTY(bool showStripStreak MEMBER showStripStreak CONSTANT)
    Q_PROPERTY(korvella::IconGlyph stripStreakIcon MEMBER stripStreakIcon CONSTANT)
    Q_PROPERTY(QString stripStreakText MEMBER stripStreakText CONSTANT)
    Q_PROPERTY(bool showStripXp MEMBER showStripXp CONSTANT)
    Q_PROPERTY(korvella::IconGlyph stripXpIcon MEMBER stripXpIcon CONSTANT)
    Q_PROPERTY(QString stripXpText MEMBER stripXpText CONSTANT)
    // {icon, text, color} per line of the footer (it may show empty).
    Q_PROPERTY(bool showUpcoming MEMBER showUpcoming CONSTANT)
    Q_PROPERTY(QVariantList upcomingLines MEMBER upcomingLines CONSTANT)
    Q_PROPERTY(int entranceDuration MEMBER entranceDuration CONSTANT)
    // The share of the card's height it slides up from.
    Q_PROPERTY(double entranceOffset MEMBER entranceOffset CONSTANT)
public:
    DailyBriefingCardPresenter(const DailyBriefingCardData &d, QObject *parent = nullptr);

    bool showHeader = false;
    bool restDay = false;
    QString headerLabel, headerText;
    IconGlyph headerIcon;
    QColor headerTint, headerIconColor;
    QVariantList firstRow, secondRow;
    bool showAdherence = false;
    QColor adherenceColor;
    IconGlyph adherenceIcon;
    QString adherenceText, adherencePercent;
    double adherenceFraction = 0;
    bool showVolume = false;
    IconGlyph volumeIcon;
    QString volumeText;
    bool showVolumeChange = false;
    IconGlyph volumeChangeIcon;
    QColor volumeChangeColor;
    QString volumeChangeText;
    bool showInjuries = false;
    IconGlyph injuryIcon;
    QString injuryText;
    bool showBody = false;
    QVariantList bodyLines;
    bool showStrip = false;
    bool showStripStreak = false;
    IconGlyph stripStreakIcon;
    QString stripStreakText;
    bool showStripXp = false;
    IconGlyph stripXpIcon;
    QString stripXpText;
    bool showUpcoming = false;
    QVariantList upcomingLines;
    int entranceDuration = 400;
    double entranceOffset = 0.03;
};

}  // namespace korvella
