#pragma once

// The coach-voice answer: five audition cards in enumeration order. A tap
// chooses at once, except for the unfiltered coach, which first opens the
// age dialog: Cancel (or a tap outside it) chooses nothing, Confirm chooses
// unfiltered with the age confirmed. The choice is final; the other cards
// dim and take no taps. The answer is one map, the confirmation first:
// {"ageConfirmed": flag, "personality": TrainerPersonality}.

#include "domain/domain_enums.h"
#include "core/cubit.h"
#include "features/assistant/model/answer_value.h"
#include "platform/apple/haptics.h"

#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace korvella {

struct InlinePersonalitySelectorState {
    int chosen = -1;  // index into TrainerPersonality, or -1
    bool ageDialogOpen = false;
    bool operator==(const InlinePersonalitySelectorState &) const = default;
};

class InlinePersonalitySelectorModel : public Cubit<InlinePersonalitySelectorState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the onboarding step's or guided input's host")
    KORVELLA_STATE_PROPERTY(int, chosenIndex, s.chosen)
    KORVELLA_STATE_PROPERTY(bool, ageDialogOpen, s.ageDialogOpen)
    // Per card: 1, or 0.35 once another card is chosen.
    KORVELLA_STATE_PROPERTY(QVariantList, cardOpacities, opacitiesOf(s))
    Q_PROPERTY(QStringList names READ names CONSTANT)
    Q_PROPERTY(QStringList descriptions READ descriptions CONSTANT)
    Q_PROPERTY(QStringList quotes READ quotes CONSTANT)
    Q_PROPERTY(QStringList accessibleNames READ accessibleNames CONSTANT)
    Q_PROPERTY(QVariantList portraitSources READ portraitSources CONSTANT)
    Q_PROPERTY(int badgeIndex READ badgeIndex CONSTANT)

public:
    static constexpr int kStaggerMs = 70;
    static constexpr double kDimmedOpacity = 0.35;

    explicit InlinePersonalitySelectorModel(std::function<void(const AnswerValue &)> onSelected,
                                            Haptics *haptics, QObject *parent = nullptr);

    QStringList names() const;
    QStringList descriptions() const;
    QStringList quotes() const;
    QStringList accessibleNames() const;
    QStringList portraits() const;
    QVariantList portraitSources() const;
    // The card that carries the "17+" badge.
    int badgeIndex() const { return int(TrainerPersonality::unfiltered); }

    Q_INVOKABLE int entranceDelay(int index) const { return index * kStaggerMs; }
    bool isDimmed(int index) const { return state().chosen >= 0 && state().chosen != index; }
    Q_INVOKABLE void choose(int index);
    Q_INVOKABLE void cancelAgeDialog();
    Q_INVOKABLE void confirmAge();

private:
    static QVariantList opacitiesOf(const InlinePersonalitySelectorState &s);
    void answer(TrainerPersonality p, bool ageConfirmed);

    std::function<void(const AnswerValue &)> onSelected_;
    Haptics &haptics_;
};

}  // namespace korvella
