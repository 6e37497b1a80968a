#include "features/set_entry/cubit/set_field_cubit.h"

#include "domain/workout_plan/exercise_set/measurement_unit.h"
#include "domain/workout_plan/workout_exercise.h"
#include "core/clock.h"
#include "core/extensions.h"
#include "core/korvella_logger.h"
#include "core/number_formatters.h"
#include "features/set_entry/cubit/set_entry_page_cubit.h"
#include "features/set_entry/cubit/workout_keyboard_cubit.h"

#include <QLocale>
#include <QLoggingCategory>

#include <exception>

namespace korvella {

namespace {

Q_LOGGING_CATEGORY(lcSetField, "korvella.set_entry.field")

void fieldDebugLine(const QString &line) { KorvellaLogger::log(lcSetField(), line); }

}  // namespace

namespace SetEntryColors {
QColor pageBackground() { return QColor(0x2D, 0x2D, 0x68); }
QColor darkCard() { return QColor(0x1E, 0x21, 0x3E); }
QColor lightTone() { return ColorBrightness::lighten(pageBackground(), 0.6); }
QColor mutedTone() { return ColorBrightness::lighten(pageBackground(), 0.1); }
}  // namespace SetEntryColors

SetFieldCubit::SetFieldCubit(Services services, ExerciseStandardSetPtr set, SetFieldType type, QObject *parent)
    : Cubit<SetFieldState>(SetFieldState{}, parent),
      services_(std::move(services)),
      set_(std::move(set)),
      controller_(std::make_unique<TextFieldController>()),
      focus_(std::make_unique<TextFieldFocus>()) {
    if (!services_.frames) {
        ownFrames_ = std::make_unique<QtFrameScheduler>();
        services_.frames = ownFrames_.get();
    }
    SetFieldState initial;
    initial.setFieldType = type;
    initial.unitSystem = services_.unitSystem;
    if (set_) {
        initial.setLogged = set_->setLogged;
        initial.hasRecord = set_->hasRecord();
        initial.warmupSet = set_->warmupSet;
    }
    emit(std::move(initial));
    loadEntry();

    connect(focus_.get(), &TextFieldFocus::hasFocusChanged, this, [this] {
        if (!isClosed()) emit(state().copyWith({.isFocused = focus_->hasFocus()}));
    });
    if (services_.keyboard) {
        keyboardSubscription_ = services_.keyboard->listen(this, [this](const WorkoutKeyboardState &s) {
            if (!s.isOpen && focus_->hasFocus()) focus_->unfocus();
        });
    }
    if (services_.setEntryPage) {
        setEntryPageSubscription_ =
            services_.setEntryPage->listen(this, [this](const SetEntryPageState &) { onSetEntryPageChange(); });
    }
    if (services_.app) {
        appSubscription_ = connect(services_.app, &CubitBase::stateUpdated, this, [this] { onAppChange(); });
    }
    connect(controller_.get(), &TextFieldController::textChanged, this, [this] { onTextEditingControllerChange(); });
}

SetFieldCubit::~SetFieldCubit() { close(); }

void SetFieldCubit::onClose() {
    disconnect(focus_.get(), nullptr, this, nullptr);
    disconnect(keyboardSubscription_);
    disconnect(setEntryPageSubscription_);
    disconnect(appSubscription_);
    disconnect(controller_.get(), nullptr, this, nullptr);
    focus_->unfocus();
}

QColor SetFieldCubit::textColorOf(const SetFieldState &s) const {
    if (s.setLogged) return Qt::white;
    return services_.textColor.value_or(SetEntryColors::darkCard());
}

QColor SetFieldCubit::fillColorOf(const SetFieldState &s) const {
    if (s.setLogged || s.setFieldType == SetFieldType::rest_time) return Qt::transparent;
    return services_.fillColor.value_or(SetEntryColors::lightTone());
}

QColor SetFieldCubit::outlineColorOf(const SetFieldState &s) {
    return s.setLogged && s.setFieldType != SetFieldType::rest_time ? QColor(Qt::white) : QColor(Qt::transparent);
}

void SetFieldCubit::loadEntry() {
    if (isClosed()) return;
    const SetFieldType type = state().setFieldType;
    const SetUnits units = SetUnits::of(state().unitSystem);
    const MeasurementUnit *unit = units.unitFor(type);
    const QString text = set_ ? set_->returnEntry(units, setFieldNumberFormatter(type), type) : QString();
    controller_->setText(text);
    emit(state().copyWith({.label = setFieldLabel(type),
                           .entry = text,
                           .unitString = unit ? unit->symbol() : QString(),
                           .locked = lockedNow()}));
}

void SetFieldCubit::onTextEditingControllerChange() { updateEntry(controller_->text()); }

void SetFieldCubit::updateEntry(const QString &text) {
    fieldDebugLine(QStringLiteral("updateEntry ") + text);
    // Only the keyboard's typing reaches the set: a load of this field (or
    // of another field while the keyboard edits that one) writes nothing.
    const WorkoutKeyboardCubit *keyboard = services_.keyboard;
    if (!set_ || isClosed() || !keyboard || !keyboard->state().isOpen || keyboard->textField() != controller_.get()) {
        return;
    }
    const SetFieldType type = state().setFieldType;
    SetUnits units = SetUnits::of(state().unitSystem);
    // Typed text is read in the unit the field shows it in.
    if (type == SetFieldType::swimming_distance) units.shortDistance = units.swimmingDistance;
    const QString entry = text.isEmpty() ? decimalNumberFormatter().format(0.0) : text;
    set_->updateSet(units, entry, setFieldNumberFormatter(type), type);
}

void SetFieldCubit::openWorkoutKeyboard() {
    if (isClosed() || state().locked || !set_ || !set_->workoutExercise || !services_.keyboard) return;
    try {
        const SetFieldType type = state().setFieldType;
        const WorkoutKeyboardEntryType entryType = set_->workoutExercise->returnWorkoutKeyboardEntryType(type);
        services_.keyboard->openKeyboardWithTextField(controller_.get(), set_, type, entryType);
    } catch (const std::exception &error) {
        fieldDebugLine(QStringLiteral("openWorkoutKeyboard failed: ") + QString::fromUtf8(error.what()));
    }
}

bool SetFieldCubit::lockedNow() const {
    return set_ && state().setFieldType == SetFieldType::rest_time && set_->isSuperSetSet &&
           !set_->isLastInSuperSetRound;
}

IconGlyph SetFieldCubit::restIcon() const { return IconFonts::icon(IconStyle::material, 0xE425, 20); }

void SetFieldCubit::tapped() {
    if (state().locked) return;  // the round's last set carries the rest
    openWorkoutKeyboard();
    if (!isClosed()) focus_->requestFocus();
}

void SetFieldCubit::onSetEntryPageChange() {
    fieldDebugLine(QStringLiteral("_onSetEntryPageChange ") + QLatin1String(set_ && set_->setLogged ? "true" : "false"));
    if (isClosed() || !set_) return;
    emit(state().copyWith({.setLogged = set_->setLogged, .hasRecord = set_->hasRecord(), .locked = lockedNow()}));
}

void SetFieldCubit::onAppChange() {
    fieldDebugLine(QStringLiteral("_onAppCubitChange ") + QLocale().name());
    QPointer<SetFieldCubit> self(this);
    services_.frames->addPostFrameCallback([self] {
        if (self && !self->isClosed()) self->loadEntry();
    });
}

}  // namespace korvella
