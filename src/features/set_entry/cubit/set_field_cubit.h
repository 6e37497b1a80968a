#pragma once

// One value of one set on a set card (its weight, reps, time, distance, band
// or rest time), with its label and unit. A tap binds the field to the
// workout keyboard, which edits the field's text; while the keyboard is open
// every change of the text is written into the set at once. The field
// restyles when its set is logged and reloads its label after a change of
// the app state (a new language).

#include "domain/domain_enums.h"
#include "domain/workout_plan/exercise_set/exercise_standard_set.h"
#include "core/cubit.h"
#include "ui/icons/icon_fonts.h"
#include "ui/text_field_controller.h"

#include <QColor>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace korvella {

class FrameScheduler;
class SetEntryPageCubit;
class WorkoutKeyboardCubit;

struct SetFieldState {
    QString label;
    QString entry;
    bool setLogged = false;
    bool hasRecord = false;
    bool warmupSet = false;
    SetFieldType setFieldType = SetFieldType::weight;
    QString unitString;  // the unit's symbol; empty for types without a unit
    bool isFocused = false;
    UnitSystem unitSystem = UnitSystem::metric;
    // A superset's rest time that only the round's last set carries: shown,
    // never edited.
    bool locked = false;

    struct Changes {
        std::optional<QString> label = std::nullopt;
        std::optional<QString> entry = std::nullopt;
        std::optional<bool> setLogged = std::nullopt;
        std::optional<bool> hasRecord = std::nullopt;
        std::optional<QString> unitString = std::nullopt;
        std::optional<bool> isFocused = std::nullopt;
        std::optional<bool> locked = std::nullopt;
    };
    SetFieldState copyWith(const Changes &c) const {
        SetFieldState next = *this;
        if (c.label) next.label = *c.label;
        if (c.entry) next.entry = *c.entry;
        if (c.setLogged) next.setLogged = *c.setLogged;
        if (c.hasRecord) next.hasRecord = *c.hasRecord;
        if (c.unitString) next.unitString = *c.unitString;
        if (c.isFocused) next.isFocused = *c.isFocused;
        if (c.locked) next.locked = *c.locked;
        return next;
    }
    bool operator==(const SetFieldState &) const = default;
};

// The colours of the set entry page that fields and rows are drawn in.
namespace SetEntryColors {
QColor pageBackground();  // the page's dark blue
QColor darkCard();        // a card not logged
QColor lightTone();       // a light tone of the page background: a field's fill
QColor mutedTone();       // a muted tone of the page background: rows, buttons
}  // namespace SetEntryColors

class SetFieldCubit : public Cubit<SetFieldState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the set row that shows the field")
    KORVELLA_STATE_PROPERTY(QString, label, s.label)
    KORVELLA_STATE_PROPERTY(QString, entry, s.entry)
    // The unit's symbol as the field shows it, in upper case.
    KORVELLA_STATE_PROPERTY(QString, unitText, s.unitString.toUpper())
    KORVELLA_STATE_PROPERTY(bool, setLogged, s.setLogged)
    KORVELLA_STATE_PROPERTY(bool, hasRecord, s.hasRecord)
    KORVELLA_STATE_PROPERTY(bool, isFocused, s.isFocused)
    KORVELLA_STATE_PROPERTY(bool, isRestTime, s.setFieldType == SetFieldType::rest_time)
    // A band's name is drawn shrunk to fit over an invisible text field.
    KORVELLA_STATE_PROPERTY(bool, showsScaledValue, s.setFieldType == SetFieldType::resistance_band_strength)
    KORVELLA_STATE_PROPERTY(QColor, textColor, textColorOf(s))
    KORVELLA_STATE_PROPERTY(QColor, unitColor, s.setLogged ? QColor(Qt::white) : SetEntryColors::darkCard())
    // Transparent: no fill.
    KORVELLA_STATE_PROPERTY(QColor, fillColor, fillColorOf(s))
    // Transparent: no outline.
    KORVELLA_STATE_PROPERTY(QColor, outlineColor, outlineColorOf(s))
    KORVELLA_STATE_PROPERTY(bool, editable, !s.locked)
    Q_PROPERTY(QString hint READ hint CONSTANT)
    Q_PROPERTY(korvella::IconGlyph restIcon READ restIcon CONSTANT)
    Q_PROPERTY(korvella::TextFieldController *textController READ textController CONSTANT)
    Q_PROPERTY(korvella::TextFieldFocus *focus READ focus CONSTANT)

public:
    struct Services {
        WorkoutKeyboardCubit *keyboard = nullptr;
        SetEntryPageCubit *setEntryPage = nullptr;  // may be null
        // The app state holder: every new state reloads the field after the
        // frame (a change of language); may be null.
        CubitBase *app = nullptr;
        UnitSystem unitSystem = UnitSystem::metric;  // the app's, when the field is made
        FrameScheduler *frames = nullptr;            // a QtFrameScheduler when null
        // The colours the card gives; none: the field's own.
        std::optional<QColor> fillColor;
        std::optional<QColor> textColor;
    };

    SetFieldCubit(Services services, ExerciseStandardSetPtr set, SetFieldType type, QObject *parent = nullptr);
    ~SetFieldCubit() override;

    // Loads the label, the unit and the set's value as text.
    Q_INVOKABLE void loadEntry();
    // Writes `text` into the set while the keyboard is open.
    void updateEntry(const QString &text);
    // Binds the field to the workout keyboard (a set with an exercise only).
    Q_INVOKABLE void openWorkoutKeyboard();
    // A tap on the field: opens the keyboard and takes the focus.
    Q_INVOKABLE void tapped();

    QString hint() const { return QStringLiteral("+"); }
    IconGlyph restIcon() const;
    TextFieldController *textController() const { return controller_.get(); }
    TextFieldFocus *focus() const { return focus_.get(); }
    const ExerciseStandardSetPtr &set() const { return set_; }

protected:
    void onClose() override;

private:
    QColor textColorOf(const SetFieldState &s) const;
    QColor fillColorOf(const SetFieldState &s) const;
    static QColor outlineColorOf(const SetFieldState &s);
    bool lockedNow() const;
    void onTextEditingControllerChange();
    void onSetEntryPageChange();
    void onAppChange();

    Services services_;
    ExerciseStandardSetPtr set_;
    std::unique_ptr<TextFieldController> controller_;
    std::unique_ptr<TextFieldFocus> focus_;
    std::unique_ptr<FrameScheduler> ownFrames_;
    QMetaObject::Connection keyboardSubscription_;
    QMetaObject::Connection setEntryPageSubscription_;
    QMetaObject::Connection appSubscription_;
};

}  // namespace korvella
