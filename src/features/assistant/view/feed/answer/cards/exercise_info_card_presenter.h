#pragma once

// The presenter of the exercise suggestion card: one row per exercise with
// its equipment icon, name, muscle and equipment chips, five difficulty dots
// and the delay of its entrance.

#include "features/assistant/domain/tools/rich_card_data/exercise_info_card_data.h"
#include "features/assistant/view/feed/answer/cards/rich_card_presenter.h"

#include <QVariantList>

namespace korvella {

class ExerciseInfoCardPresenter : public RichCardPresenter {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by makeRichCardPresenter")
    // False without exercises: the card shows nothing.
    Q_PROPERTY(bool showCard MEMBER showCard CONSTANT)
    // {name, icon, iconGroup, chips: [{label, color}], dots: [bool x 5], delay (ms)} per row.
    Q_PROPERTY(QVariantList rows MEMBER rows CONSTANT)
    Q_PROPERTY(int entranceDuration MEMBER entranceDuration CONSTANT)
    // The share of a row's width it slides in from.
    Q_PROPERTY(double entranceOffset MEMBER entranceOffset CONSTANT)
public:
    static constexpr int kRowStep = 80;  // ms between rows' entrances
    static constexpr int kDots = 5;

    ExerciseInfoCardPresenter(const ExerciseInfoCardData &d, QObject *parent = nullptr);

    bool showCard = false;
    QVariantList rows;
    int entranceDuration = 300;
    double entranceOffset = 0.03;
};

}  // namespace korvella
