#pragma once

// The sheet that confirms the end of a workout: whether to send it to Apple
// Health (a stored preference), and the finish button, which runs the finish
// action it was opened with once at a time.

#include "core/async.h"
#include "core/cubit.h"
#include "ui/icons/icon_fonts.h"

#include <qcoro/qcorotask.h>

#include <QtQml/qqmlregistration.h>

#include <functional>

namespace korvella {

class AlertProtocol;
class Haptics;
class HealthKitServiceProtocol;
class SharedPrefs;

// The preference the sheet's switch writes and the finish reads; absent
// counts as on.
inline constexpr const char *kSendWorkoutToHealthKitKey = "SendWorkoutToHealthKit";

struct CompleteWorkoutConfirmationState {
    bool finishing = false;
    bool sendToHealthKit = true;

    bool operator==(const CompleteWorkoutConfirmationState &) const = default;
};

class CompleteWorkoutConfirmationCubit : public Cubit<CompleteWorkoutConfirmationState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the finish sheet's route")
    // The finish action runs: the button shows its progress circle and
    // ignores taps.
    KORVELLA_STATE_PROPERTY(bool, finishing, s.finishing)
    KORVELLA_STATE_PROPERTY(bool, sendToHealthKit, s.sendToHealthKit)
    // The icon before the Apple Health label.
    Q_PROPERTY(korvella::IconGlyph healthIcon READ healthIcon CONSTANT)

public:
    struct Dependencies {
        SharedPrefs &prefs;
        AlertProtocol &alert;
        HealthKitServiceProtocol *healthKit = nullptr;  // none: turning the switch on asks nobody
        Haptics *haptics = nullptr;                     // required
        // The finish the sheet was opened with; it completes when the workout
        // has been finished and throws when finishing failed.
        std::function<QCoro::Task<void>()> finish;
        // Closes the sheet.
        std::function<void()> close;
    };

    explicit CompleteWorkoutConfirmationCubit(Dependencies dependencies, QObject *parent = nullptr);

    static IconGlyph healthIcon();

    // Stores the switch's value at once; turning it on then asks Apple Health
    // for access. A light haptic follows either way.
    Q_INVOKABLE void setSendToHealthKit(bool value);
    // Runs the finish action unless it already runs; closes the sheet when it
    // succeeds, and shows the app-wide error alert when it fails while the
    // sheet is still open.
    Q_INVOKABLE void finish();

private:
    GuardedTask changeSendToHealthKit(bool value);
    GuardedTask runFinish();
    Haptics &haptics() const;

    Dependencies deps_;
};

}  // namespace korvella
