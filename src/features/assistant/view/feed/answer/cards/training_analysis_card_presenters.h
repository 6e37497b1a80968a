#pragma once

// The presenters of the training analysis cards: muscle balance, plateau
// alert, progressive overload and recovery status.

#include "features/assistant/domain/tools/rich_card_data/training_analysis_card_data.h"
#include "features/assistant/view/feed/answer/cards/rich_card_presenter.h"
#include "ui/icons/icon_fonts.h"

#include <QColor>
#include <QVariantList>

namespace korvella {

class MuscleBalanceCardPresenter : public RichCardPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by makeRichCardPresenter")
    Q_PROPERTY(bool showCard MEMBER showCard CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(korvella::IconGlyph headerIcon MEMBER headerIcon CONSTANT)
    // {muscle, count, fraction, color} per shown bar, most trained first.
    Q_PROPERTY(QVariantList bars MEMBER bars CONSTANT)
    Q_PROPERTY(QString mostText MEMBER mostText CONSTANT)
    Q_PROPERTY(QString leastText MEMBER leastText CONSTANT)
public:
    static constexpr int kMaxBars = 8;
    MuscleBalanceCardPresenter(const MuscleBalanceCardData &d, QObject *parent = nullptr);

    bool showCard = false;
    QString title;
    IconGlyph headerIcon;
    QVariantList bars;
    QString mostText, leastText;
};

class PlateauAlertCardPresenter : public RichCardPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by makeRichCardPresenter")
    Q_PROPERTY(QColor statusColor MEMBER statusColor CONSTANT)
    Q_PROPERTY(korvella::IconGlyph statusIcon MEMBER statusIcon CONSTANT)
    Q_PROPERTY(QString exerciseName MEMBER exerciseName CONSTANT)
    Q_PROPERTY(QString statusText MEMBER statusText CONSTANT)
    Q_PROPERTY(bool showTrend MEMBER showTrend CONSTANT)
    Q_PROPERTY(QString trendText MEMBER trendText CONSTANT)
public:
    PlateauAlertCardPresenter(const PlateauAlertCardData &d, QObject *parent = nullptr);

    QColor statusColor;
    IconGlyph statusIcon;
    QString exerciseName, statusText;
    bool showTrend = false;
    QString trendText;
};

class ProgressiveOverloadCardPresenter : public RichCardPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by makeRichCardPresenter")
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(korvella::IconGlyph headerIcon MEMBER headerIcon CONSTANT)
    Q_PROPERTY(korvella::IconGlyph arrowIcon MEMBER arrowIcon CONSTANT)
    Q_PROPERTY(QString exerciseName MEMBER exerciseName CONSTANT)
    // {label, value, reps, highlighted} for the current and the target box.
    Q_PROPERTY(QVariantList boxes MEMBER boxes CONSTANT)
public:
    ProgressiveOverloadCardPresenter(const ProgressiveOverloadCardData &d, QObject *parent = nullptr);

    QString title;
    IconGlyph headerIcon, arrowIcon;
    QString exerciseName;
    QVariantList boxes;
};

class RecoveryCardPresenter : public RichCardPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by makeRichCardPresenter")
    Q_PROPERTY(bool showCard MEMBER showCard CONSTANT)
    Q_PROPERTY(QString title MEMBER title CONSTANT)
    Q_PROPERTY(korvella::IconGlyph headerIcon MEMBER headerIcon CONSTANT)
    // {text, color} per pill, in the tool's order.
    Q_PROPERTY(QVariantList pills MEMBER pills CONSTANT)
public:
    RecoveryCardPresenter(const RecoveryCardData &d, QObject *parent = nullptr);

    bool showCard = false;
    QString title;
    IconGlyph headerIcon;
    QVariantList pills;
};

}  // namespace korvella
