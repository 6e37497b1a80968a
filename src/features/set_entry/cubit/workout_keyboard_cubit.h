#pragma once

// The app's own number pad for the set fields of a workout: one app-wide
// holder, made by the root view. A set field binds its text controller with
// openKeyboardWithTextField; the keys edit that text, the side keys step the
// set's value, the copy button copies it to the following sets of the group,
// and time and band fields get their picker panels instead of the pad. The
// start-timer key of a time field opens the active timer panel as a sheet on
// the overlay navigator.
//
// Every operation that misses its inputs writes one debug line and changes
// nothing.

#include "domain/domain_enums.h"
#include "core/cubit.h"
#include "features/set_entry/cubit/active_timer_panel_cubit.h"
#include "features/set_entry/cubit/keyboard_key.h"
#include "features/set_entry/cubit/resistance_band_selector_cubit.h"
#include "features/set_entry/cubit/time_selector_cubit.h"
#include "ui/icons/icon_fonts.h"
#include "ui/text_field_controller.h"
#include "features/set_entry/cubit/workout_keyboard_state.h"

#include <QPointer>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace korvella {

class AnalyticsServiceProtocol;
class Haptics;
class NavigatorKeyProtocol;
class OverlaySheetHost;

class WorkoutKeyboardCubit : public Cubit<WorkoutKeyboardState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the root view")
    KORVELLA_STATE_PROPERTY(bool, isOpen, s.isOpen)
    KORVELLA_STATE_PROPERTY(bool, neutralMode, s.keyboardMode == WorkoutKeyboardMode::neutral)
    KORVELLA_STATE_PROPERTY(double, keyHeight, s.keyHeight)
    KORVELLA_STATE_PROPERTY(int, forceRebuildCount, s.forceRebuildCount)
    // Which middle panel shows: "time", "band", "pad" or "" (none).
    KORVELLA_STATE_PROPERTY(QString, middlePanel, panelOf(s))
    // The side keys column (neutral mode only).
    KORVELLA_STATE_PROPERTY(bool, showSideKeys, s.keyboardMode == WorkoutKeyboardMode::neutral)
    KORVELLA_STATE_PROPERTY(bool, showCopyButton, s.keyboardMode == WorkoutKeyboardMode::neutral)
    KORVELLA_STATE_PROPERTY(bool, showStartTimerKey, s.workoutKeyboardEntryType == WorkoutKeyboardEntryType::time)
    // The time panel's key: the set's item identifier; "" without a set.
    KORVELLA_STATE_PROPERTY(QString, timePanelKey, s.currentSet ? s.currentSet->itemId : QString())
    // The band panel's key: the set object itself; "" without a set.
    KORVELLA_STATE_PROPERTY(QString, bandPanelKey, setIdentity(s))
    // The twelve cells of the pad, row by row: each {key, label, blank}.
    KORVELLA_STATE_PROPERTY(QVariantList, numberPad, padOf(s))
    // The panel holders of the current set: the time selector while the entry
    // is a time, the band selector while it is a band strength; each made anew
    // for another set, closed when its panel leaves.
    // The keys the side column names.
    Q_PROPERTY(int closeKey READ closeKey CONSTANT)
    Q_PROPERTY(int incrementKey READ incrementKey CONSTANT)
    Q_PROPERTY(int decrementKey READ decrementKey CONSTANT)
    Q_PROPERTY(int startTimerKey READ startTimerKey CONSTANT)
    Q_PROPERTY(korvella::TimeSelectorCubit *timeSelector READ timeSelector NOTIFY timeSelectorChanged)
    Q_PROPERTY(korvella::ResistanceBandSelectorCubit *bandSelector READ bandSelector NOTIFY bandSelectorChanged)

public:
    struct Services {
        AnalyticsServiceProtocol *analytics = nullptr;
        // The app's unit system (the app state holder's); metric when empty.
        std::function<UnitSystem()> unitSystem;
        Haptics *haptics = nullptr;  // required
        // The overlay navigator: its key tells whether it is mounted, its
        // sheet host shows the timer panel. Without them the timer key opens
        // nothing.
        const NavigatorKeyProtocol *overlayKey = nullptr;
        OverlaySheetHost *overlaySheets = nullptr;
        // Plays the workout's rest-over sound (the timer panel's end).
        std::function<void()> playRestOverSound;
    };

    explicit WorkoutKeyboardCubit(Services services, QObject *parent = nullptr);
    ~WorkoutKeyboardCubit() override;

    TextFieldController *textField() const { return textField_.data(); }
    UnitSystem unitSystem() const;
    // The timer panel shown on the overlay, while it is shown.
    ActiveTimerPanelCubit *activeTimerPanel() const { return timerPanel_.data(); }

    void openKeyboardWithTextField(TextFieldController *textField, ExerciseStandardSetPtr currentSet,
                                   SetFieldType setFieldType, WorkoutKeyboardEntryType entryType);
    Q_INVOKABLE void closeKeyboard();
    void keyPressed(KeyboardKey key);
    Q_INVOKABLE void keyPressed(int key) { keyPressed(KeyboardKey(key)); }
    // A key typed on the computer's keyboard while this one is open goes to
    // the bound field as its on-screen key would; false when it stands for
    // no key here (the event then goes on).
    Q_INVOKABLE bool hardwareKeyPressed(int qtKey, const QString &text);
    Q_INVOKABLE void incrementAction();
    Q_INVOKABLE void decrementAction();
    Q_INVOKABLE void copySetAction();
    void changeResistanceBandAction(ResistanceBandStrength strength);
    void updateTextField();
    static int closeKey() { return int(KeyboardKey::close); }
    static int incrementKey() { return int(KeyboardKey::increment); }
    static int decrementKey() { return int(KeyboardKey::decrement); }
    static int startTimerKey() { return int(KeyboardKey::start_timer); }
    TimeSelectorCubit *timeSelector() const { return timeSelector_.data(); }
    ResistanceBandSelectorCubit *bandSelector() const { return bandSelector_.data(); }
    // The face of a key drawn as an icon (backspace, close, the side keys,
    // the timer key) and of the copy button; an empty glyph for the others.
    Q_INVOKABLE korvella::IconGlyph keyIcon(int key, int size = 24) const;
    Q_INVOKABLE korvella::IconGlyph copyIcon() const;
    Q_INVOKABLE korvella::IconGlyph bandCheckIcon() const;

    bool showSpecialButton() const { return state().workoutKeyboardEntryType == WorkoutKeyboardEntryType::time; }

    // The pull-down rule of the keyboard's scroll view: the position it is
    // put at after it moved to `position` (it cannot go above 0, nor below
    // -80, where the keyboard closes).
    Q_INVOKABLE double scrollPositionChanged(double position);

    // The step of the side keys for a decimal field.
    double defaultIncrementFor(SetFieldType type) const;

Q_SIGNALS:
    void timeSelectorChanged();
    void bandSelectorChanged();

protected:
    void onClose() override;
    void stateChanged(const WorkoutKeyboardState &before, const WorkoutKeyboardState &after) override;

private:
    static QString panelOf(const WorkoutKeyboardState &s);
    static QString setIdentity(const WorkoutKeyboardState &s);
    static QVariantList padOf(const WorkoutKeyboardState &s);

    // The most digits the whole part of a field's value may have.
    static int maxWholeDigits(std::optional<SetFieldType> type);
    void insertText(const QString &s);
    void backspace();
    void stepAction(bool up);
    void startTimer();
    Haptics &haptics() const;
    void syncPanels(const WorkoutKeyboardState &s);

    Services services_;
    QPointer<TextFieldController> textField_;
    QPointer<ActiveTimerPanelCubit> timerPanel_;
    int timerPageId_ = 0;
    QPointer<TimeSelectorCubit> timeSelector_;
    QPointer<ResistanceBandSelectorCubit> bandSelector_;
    const ExerciseStandardSet *bandSelectorSet_ = nullptr;
};

}  // namespace korvella
