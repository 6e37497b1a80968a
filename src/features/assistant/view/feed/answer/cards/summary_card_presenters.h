#pragma once

// The presenters of the training summary cards: the week's statistics, the
// comparison of this week with the last, and the achievements.

#include "features/assistant/domain/tools/rich_card_data/summary_card_data.h"
#include "features/assistant/view/feed/answer/cards/rich_card_presenter.h"
#include "ui/icons/icon_fonts.h"

#include <QColor>
#include <QVariantList>

namespace korvella {

class WeeklyStatsCardPresenter : public RichCardPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by makeRichCardPresenter")
    // {icon, value, label, delay (ms)} per tile, in order.
    Q_PROPERTY(QVariantList tiles MEMBER tiles CONSTANT)
    Q_PROPERTY(int entranceDuration MEMBER entranceDuration CONSTANT)
    Q_PROPERTY(double entranceScale MEMBER entranceScale CONSTANT)
public:
    static constexpr int kTileStep = 80;  // ms between tiles' entrances

    WeeklyStatsCardPresenter(const WeeklyStatsCardData &d, QObject *parent = nullptr);

    QVariantList tiles;
    int entranceDuration = 300;
    double entranceScale = 0.9;
};

class ComparisonCardPresenter : public RichCardPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by makeRichCardPresenter")
    Q_PROPERTY(QString lastWeekCaption MEMBER lastWeekCaption CONSTANT)
    Q_PROPERTY(QString thisWeekCaption MEMBER thisWeekCaption CONSTANT)
    // {label, lastWeek, thisWeek, changeIcon, changeColor, divider} per row.
    Q_PROPERTY(QVariantList rows MEMBER rows CONSTANT)
public:
    ComparisonCardPresenter(const ComparisonCardData &d, QObject *parent = nullptr);

    QString lastWeekCaption, thisWeekCaption;
    QVariantList rows;
};

class AchievementCardPresenter : public RichCardPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by makeRichCardPresenter")
    Q_PROPERTY(QString rankText MEMBER rankText CONSTANT)
    Q_PROPERTY(QString xpSummary MEMBER xpSummary CONSTANT)
    Q_PROPERTY(double progress MEMBER progress CONSTANT)
    Q_PROPERTY(QString xpToNextRank MEMBER xpToNextRank CONSTANT)
    // {icon, value, label} per mini stat: streak, workouts, badges.
    Q_PROPERTY(QVariantList miniStats MEMBER miniStats CONSTANT)
    Q_PROPERTY(korvella::IconGlyph medalIcon MEMBER medalIcon CONSTANT)
public:
    AchievementCardPresenter(const AchievementCardData &d, QObject *parent = nullptr);

    QString rankText, xpSummary;
    double progress = 0;
    QString xpToNextRank;
    QVariantList miniStats;
    IconGlyph medalIcon;
};

}  // namespace korvella
