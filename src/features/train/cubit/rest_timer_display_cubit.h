#pragma once

// The rest card over the train hub: the rest time left, a bar of what
// remains, -15 s / +15 s and skip. Follows the workout session's states;
// an ended session gives an inactive card. Owns the card's drag model.

#include "core/cubit.h"
#include "features/train/cubit/rest_timer_display_state.h"
#include "features/train/cubit/rest_timer_drag_model.h"
#include "ui/icons/icon_fonts.h"

#include <QtQml/qqmlregistration.h>

namespace korvella {

class Haptics;
class RestTimerSessionProtocol;
struct RestTimerSnapshot;

class RestTimerDisplayCubit : public Cubit<RestTimerDisplayState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the train hub")
    KORVELLA_STATE_PROPERTY(bool, isRestTimerActive, s.isRestTimerActive)
    KORVELLA_STATE_PROPERTY(QString, restTimerDurationString, s.restTimerDurationString)
    KORVELLA_STATE_PROPERTY(double, remainingFraction, s.remainingFraction)
    // The buttons' texts: "-" and "+" before the seconds text of 15.
    Q_PROPERTY(QString minusLabel READ minusLabel NOTIFY minusLabelChanged)
    Q_PROPERTY(QString plusLabel READ plusLabel NOTIFY plusLabelChanged)
    Q_PROPERTY(korvella::IconGlyph skipIcon READ skipIcon CONSTANT)
    Q_PROPERTY(korvella::RestTimerDragModel *drag READ drag CONSTANT)

public:
    static constexpr int kStepSeconds = 15;

    RestTimerDisplayCubit(RestTimerSessionProtocol &session, Haptics *haptics, QObject *parent = nullptr);
    ~RestTimerDisplayCubit() override;

    Q_INVOKABLE void adjustRestTimerDuration(int seconds);
    Q_INVOKABLE void endRestTimer();
    Q_INVOKABLE void minusTapped() { adjustRestTimerDuration(-kStepSeconds); }
    Q_INVOKABLE void plusTapped() { adjustRestTimerDuration(kStepSeconds); }

    QString minusLabel() const;
    QString plusLabel() const;
    IconGlyph skipIcon() const;
    RestTimerDragModel *drag() { return &drag_; }

    // The emitted state for a session state (public for the tests of the rule).
    static RestTimerDisplayState displayStateOf(const RestTimerDisplayState &current, const RestTimerSnapshot &session);

Q_SIGNALS:
    // The labels follow the language.
    void minusLabelChanged();
    void plusLabelChanged();

protected:
    void onClose() override;

private:
    Haptics &haptics() const;

    RestTimerSessionProtocol &session_;
    Haptics &haptics_;
    RestTimerDragModel drag_;
    QMetaObject::Connection subscription_;
};

}  // namespace korvella
