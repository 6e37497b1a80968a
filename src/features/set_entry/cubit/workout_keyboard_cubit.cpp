#include "features/set_entry/cubit/workout_keyboard_cubit.h"

#include "domain/helperfunctions.h"
#include "domain/workout_plan/workout_exercise.h"
#include "core/korvella_logger.h"
#include "core/locale_helpers.h"
#include "core/navigator_key_protocol.h"
#include "core/number_formatters.h"
#include "features/set_entry/cubit/active_timer_panel_cubit.h"
#include "platform/apple/haptics.h"
#include "ui/overlay_sheet_host.h"
#include "ui/text_field_controller.h"
#include "services/analytics/analytics_service_protocol.h"

#include <QUrl>

#include <algorithm>
#include <array>

namespace korvella {

namespace {

void debugLine(const char *line) { KorvellaLogger::log(QString::fromLatin1(line), EKorvellaLoggerLevels::verbose); }

constexpr std::array kBandOrder{ResistanceBandStrength::x_light, ResistanceBandStrength::light,
                                ResistanceBandStrength::medium,  ResistanceBandStrength::heavy,
                                ResistanceBandStrength::x_heavy, ResistanceBandStrength::x_x_heavy};

bool isTimeEntry(WorkoutKeyboardEntryType type) {
    return type == WorkoutKeyboardEntryType::time || type == WorkoutKeyboardEntryType::restTime;
}

}  // namespace

WorkoutKeyboardCubit::WorkoutKeyboardCubit(Services services, QObject *parent)
    : Cubit(WorkoutKeyboardState{}, parent), services_(std::move(services)) {
    requiredHaptics(services_.haptics, "WorkoutKeyboardCubit");
}

WorkoutKeyboardCubit::~WorkoutKeyboardCubit() = default;

UnitSystem WorkoutKeyboardCubit::unitSystem() const {
    return services_.unitSystem ? services_.unitSystem() : UnitSystem::metric;
}

Haptics &WorkoutKeyboardCubit::haptics() const { return *services_.haptics; }

QString WorkoutKeyboardCubit::panelOf(const WorkoutKeyboardState &s) {
    if (isTimeEntry(s.workoutKeyboardEntryType)) return QStringLiteral("time");
    if (s.workoutKeyboardEntryType == WorkoutKeyboardEntryType::resistance_band_strength) return QStringLiteral("band");
    if (s.keyboardMode == WorkoutKeyboardMode::neutral) return QStringLiteral("pad");
    return {};
}

QString WorkoutKeyboardCubit::setIdentity(const WorkoutKeyboardState &s) {
    if (!s.currentSet) return {};
    return QStringLiteral("0x%1").arg(quintptr(s.currentSet.get()), 0, 16);
}

QVariantList WorkoutKeyboardCubit::padOf(const WorkoutKeyboardState &s) {
    static constexpr std::array kRows{KeyboardKey::one,   KeyboardKey::two,  KeyboardKey::three,
                                      KeyboardKey::four,  KeyboardKey::five, KeyboardKey::six,
                                      KeyboardKey::seven, KeyboardKey::eight, KeyboardKey::nine,
                                      KeyboardKey::decimal, KeyboardKey::zero, KeyboardKey::backspace};
    const NumberFormatter digits = integerNumberFormatter();
    QVariantList cells;
    for (KeyboardKey key : kRows) {
        const bool blank = key == KeyboardKey::decimal && s.workoutKeyboardEntryType == WorkoutKeyboardEntryType::integer;
        QString label;
        if (digitOf(key) >= 0) label = digits.format(static_cast<long long>(digitOf(key)));
        else if (key == KeyboardKey::decimal && !blank) label = getDecimalSeparator();
        cells.append(QVariantMap{{QStringLiteral("key"), int(key)},
                                 {QStringLiteral("label"), label},
                                 {QStringLiteral("blank"), blank}});
    }
    return cells;
}

void WorkoutKeyboardCubit::openKeyboardWithTextField(TextFieldController *textField, ExerciseStandardSetPtr currentSet,
                                                     SetFieldType setFieldType, WorkoutKeyboardEntryType entryType) {
    textField_ = textField;
    if (textField) textField->setSelection(0, int(textField->text().size()));
    emit(state().copyWith({.isOpen = true,
                           .currentSet = std::move(currentSet),
                           .setFieldType = setFieldType,
                           .workoutKeyboardEntryType = entryType}));
}

void WorkoutKeyboardCubit::closeKeyboard() {
    textField_.clear();
    emit(state().copyWith({.isOpen = false}));
}

void WorkoutKeyboardCubit::keyPressed(KeyboardKey key) {
    if (const int digit = digitOf(key); digit >= 0) {
        insertText(integerNumberFormatter().format(static_cast<long long>(digit)));
        return;
    }
    switch (key) {
    case KeyboardKey::decimal:
        insertText(getDecimalSeparator());
        break;
    case KeyboardKey::backspace:
        backspace();
        break;
    case KeyboardKey::close:
        closeKeyboard();
        break;
    case KeyboardKey::start_timer:
        startTimer();
        break;
    default:  // the side keys have their own actions
        break;
    }
}

std::optional<KeyboardKey> keyboardKeyForHardwareKey(int qtKey, const QString &text) {
    if (qtKey >= Qt::Key_0 && qtKey <= Qt::Key_9) return KeyboardKey(qtKey - Qt::Key_0);
    switch (qtKey) {
    case Qt::Key_Period:
    case Qt::Key_Comma:
        return KeyboardKey::decimal;
    case Qt::Key_Backspace:
        return KeyboardKey::backspace;
    case Qt::Key_Enter:
    case Qt::Key_Return:
        return KeyboardKey::close;
    default:
        break;
    }
    // A layout whose decimal key sends another key code still types the mark.
    if (text == QLatin1String(".") || text == QLatin1String(",")) return KeyboardKey::decimal;
    return std::nullopt;
}

bool WorkoutKeyboardCubit::hardwareKeyPressed(int qtKey, const QString &text) {
    if (!state().isOpen) return false;
    const std::optional<KeyboardKey> key = keyboardKeyForHardwareKey(qtKey, text);
    if (!key) return false;
    keyPressed(*key);
    return true;
}

int WorkoutKeyboardCubit::maxWholeDigits(std::optional<SetFieldType> type) {
    if (!type) return 6;
    switch (*type) {
    case SetFieldType::weight:
    case SetFieldType::added_weight:
    case SetFieldType::reps:
    case SetFieldType::floors:
    case SetFieldType::laps:
    case SetFieldType::elevation:
    case SetFieldType::resistance:
    case SetFieldType::incline:
        return 4;  // up to 9,999
    case SetFieldType::steps:
        return 6;  // up to 999,999
    default:
        return 5;  // distances: up to 99,999
    }
}

void WorkoutKeyboardCubit::insertText(const QString &s) {
    TextFieldController *field = textField_.data();
    if (!field) return;
    const TextFieldValue value = field->value();
    const QString &text = value.text;
    const int length = int(text.size());
    int start = value.selectionStart();
    int end = value.selectionEnd();
    if (start < 0 || end < 0) start = end = length;
    if (s == getDecimalSeparator() && text.contains(s)) return;
    start = std::clamp(start, 0, length);
    end = std::clamp(end, start, length);
    QString next = text;
    next.replace(start, end - start, s);
    // A key that would take the whole part past what the field can hold is
    // refused, so no set is logged with a weight or a count no one lifts.
    const QString decimal = getDecimalSeparator();
    const qsizetype point = next.indexOf(decimal);
    const qsizetype wholeDigits = point < 0 ? next.size() : point;
    if (wholeDigits > maxWholeDigits(state().setFieldType)) return;
    const int caret = start + int(s.size());
    field->setValue({next, caret, caret});
}

void WorkoutKeyboardCubit::backspace() {
    TextFieldController *field = textField_.data();
    if (!field) return;
    const TextFieldValue value = field->value();
    const QString &text = value.text;
    const int start = value.selectionStart();
    const int end = value.selectionEnd();
    if (start < 0 || end < 0 || end > int(text.size())) return;
    int from = start;
    int count = end - start;
    if (count == 0) {
        if (start == 0) return;
        const char16_t unit = text.at(start - 1).unicode();
        count = (unit >= 0xD800 && unit <= 0xDFFF && start >= 2) ? 2 : 1;
        from = start - count;
    }
    QString next = text;
    next.remove(from, count);
    field->setText(next);
    field->setSelection(from, from);
}

double WorkoutKeyboardCubit::defaultIncrementFor(SetFieldType type) const {
    if (type == SetFieldType::weight || type == SetFieldType::added_weight)
        return unitSystem() == UnitSystem::metric ? 2.5 : 5.0;
    return 1.0;
}

void WorkoutKeyboardCubit::incrementAction() { stepAction(true); }
void WorkoutKeyboardCubit::decrementAction() { stepAction(false); }

void WorkoutKeyboardCubit::stepAction(bool up) {
    const ExerciseStandardSetPtr set = state().currentSet;
    if (!set) {
        debugLine(up ? "incrementAction: currentSet is null" : "decrementAction: currentSet is null");
        return;
    }
    switch (state().workoutKeyboardEntryType) {
    case WorkoutKeyboardEntryType::restTime:
        set->setRestTime(up ? set->restTime + 15 : std::max(0, set->restTime - 15));
        break;
    case WorkoutKeyboardEntryType::time:
        set->setExerciseTime(up ? set->exerciseTime + 15 : std::max(0, set->exerciseTime - 15));
        break;
    case WorkoutKeyboardEntryType::resistance_band_strength: {
        const auto at = std::find(kBandOrder.begin(), kBandOrder.end(), set->resistanceBandStrength);
        const int index = int(at - kBandOrder.begin());
        const int next = std::clamp(up ? index + 1 : index - 1, 0, int(kBandOrder.size()) - 1);
        changeResistanceBandAction(kBandOrder[std::size_t(next)]);
        break;
    }
    default: {
        TextFieldController *field = textField_.data();
        const std::optional<SetFieldType> type = state().setFieldType;
        if (!field || !type) {
            debugLine(up ? "incrementAction: textField or setFieldType is null"
                         : "decrementAction: textField or setFieldType is null");
            return;
        }
        QString text = field->text();
        if (text.isEmpty()) text = decimalNumberFormatter().format(0.0);
        const NumberFormatter format = setFieldNumberFormatter(*type);
        const double step = defaultIncrementFor(*type);
        const WorkoutKeyboardEntryType entry = state().workoutKeyboardEntryType;
        const QString next = up ? increment(text, format, unitSystem(), entry, step)
                                : decrement(text, entry, format, unitSystem(), step);
        field->setText(next);
        break;
    }
    }
    updateTextField();
    emit(state().copyWith({.forceRebuildCount = state().forceRebuildCount + 1}));
}

void WorkoutKeyboardCubit::updateTextField() {
    const WorkoutKeyboardState &s = state();
    TextFieldController *field = textField_.data();
    if (!s.currentSet || !s.setFieldType || !field) {
        debugLine("updateTextField: Invalid state - currentSet, setFieldType, or textField is null");
        return;
    }
    field->setText(s.currentSet->returnEntry(SetUnits::of(unitSystem()), setFieldNumberFormatter(*s.setFieldType),
                                             *s.setFieldType));
}

void WorkoutKeyboardCubit::changeResistanceBandAction(ResistanceBandStrength strength) {
    const ExerciseStandardSetPtr set = state().currentSet;
    TextFieldController *field = textField_.data();
    if (!set || !field) {
        debugLine("changeResistanceBandAction: currentSet or textField is null");
        return;
    }
    set->setResistanceBandStrength(strength);
    field->setText(resistanceBandLabel(strength));
}

void WorkoutKeyboardCubit::copySetAction() {
    const WorkoutKeyboardState s = state();
    TextFieldController *field = textField_.data();
    if (!s.currentSet || !s.setFieldType || !field || !s.currentSet->workoutExercise) {
        debugLine("copySetAction: Invalid state - cannot copy set");
        return;
    }
    const SetFieldType type = *s.setFieldType;
    const ExerciseStandardSet &current = *s.currentSet;
    const std::vector<ExerciseStandardSetPtr> group = current.warmupSet ? current.workoutExercise->warmupSets()
                                                                        : current.workoutExercise->workingSets();
    QString value;
    if (type == SetFieldType::rest_time) value = QString::number(current.restTime);
    else if (type == SetFieldType::time) value = QString::number(current.exerciseTime);
    else value = field->text();
    const SetUnits units = SetUnits::of(unitSystem());
    const NumberFormatter format = setFieldNumberFormatter(type);
    for (std::size_t i = std::size_t(std::max(0, current.setIndex + 1)); i < group.size(); ++i)
        group[i]->updateSet(units, value, format, type);
    closeKeyboard();
    haptics().mediumImpact();
    if (services_.analytics) {
        Json parameters = Json::object();
        parameters["set_field_type"] = std::string(toString(type));
        services_.analytics->logCustomEventWithParameters(KVAnalyticsEvent::copy_to_next_sets, parameters);
    }
    emit(state().copyWith({.forceRebuildCount = state().forceRebuildCount + 1}));
}

double WorkoutKeyboardCubit::scrollPositionChanged(double position) {
    if (position > 0) return 0;
    if (position < -80) {
        closeKeyboard();
        return -80;
    }
    return position;
}

void WorkoutKeyboardCubit::startTimer() {
    const ExerciseStandardSetPtr set = state().currentSet;
    if (!set) {
        debugLine("start_timer: currentSet or exerciseTime is null");
        return;
    }
    const int exerciseTime = set->exerciseTime;
    haptics().mediumImpact();
    if (!services_.overlayKey || !services_.overlayKey->isMounted() || !services_.overlaySheets) {
        debugLine("start_timer: overlayNavigatorKey.currentContext is null");
        return;
    }
    if (!set->workoutExercise) {
        // The panel shows the set's exercise: a set outside one opens nothing.
        debugLine("start_timer: the set has no exercise");
        return;
    }
    OverlaySheetHost *sheets = services_.overlaySheets;
    const NavigatorKeyProtocol *key = services_.overlayKey;
    auto pageId = std::make_shared<int>(0);
    if (timerPanel_) sheets->closePage(timerPageId_);
    ActiveTimerPanelCubit::Services panelServices;
    panelServices.playRestOverSound = services_.playRestOverSound;
    panelServices.haptics = services_.haptics;
    panelServices.closeSheet = [sheets = QPointer<OverlaySheetHost>(sheets), key, pageId] {
        if (sheets && key->isMounted()) sheets->closePage(*pageId);
    };
    // The previous panel, closed with its sheet, goes now: a closed panel is
    // kept until then so that its page, unloaded after its sheet closed, never
    // reads a destroyed holder.
    if (timerPanel_) {
        timerPanel_->close();
        delete timerPanel_.data();
    }
    auto *panel = new ActiveTimerPanelCubit(set, exerciseTime, set->workoutExercise, std::move(panelServices), this);
    timerPanel_ = panel;
    *pageId = sheets->show(QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/set_entry/view/ActiveTimerPanel.qml")),
                           {{QStringLiteral("cubit"), QVariant::fromValue(panel)}},
                           [panel = QPointer<ActiveTimerPanelCubit>(panel)] {
                               if (panel) panel->close();
                           });
    timerPageId_ = *pageId;
    debugLine("start timer");
    panel->start();
}

void WorkoutKeyboardCubit::stateChanged(const WorkoutKeyboardState &, const WorkoutKeyboardState &after) {
    syncPanels(after);
}

void WorkoutKeyboardCubit::syncPanels(const WorkoutKeyboardState &s) {
    const bool time = isTimeEntry(s.workoutKeyboardEntryType) && s.currentSet && !isClosed();
    const bool band = s.workoutKeyboardEntryType == WorkoutKeyboardEntryType::resistance_band_strength && s.currentSet &&
                      !isClosed();
    const auto retire = [](CubitBase *holder) {
        if (!holder) return;
        holder->close();
        holder->deleteLater();
    };
    // Keyed by the set's item and, beyond that, by the set object and the
    // field: a rest time and an exercise time of one set get pickers of their
    // own, and a set never edits through another set's picker.
    if (!time || !timeSelector_ || timeSelector_->state().currentSet != s.currentSet ||
        timeSelector_->state().currentSet->itemId != s.currentSet->itemId ||
        timeSelector_->state().setFieldType != s.setFieldType) {
        if (timeSelector_ || time) {
            retire(timeSelector_.data());
            timeSelector_ = time ? new TimeSelectorCubit(s.currentSet, s.setFieldType, *this, s.keyboardMode, this) : nullptr;
            Q_EMIT timeSelectorChanged();
        }
    }
    if (!band || !bandSelector_ || bandSelectorSet_ != s.currentSet.get()) {
        if (bandSelector_ || band) {
            retire(bandSelector_.data());
            bandSelector_ = band ? new ResistanceBandSelectorCubit(*this, services_.haptics, this) : nullptr;
            bandSelectorSet_ = band ? s.currentSet.get() : nullptr;
            Q_EMIT bandSelectorChanged();
        }
    }
}

IconGlyph WorkoutKeyboardCubit::keyIcon(int key, int size) const {
    char32_t codePoint = 0;
    switch (KeyboardKey(key)) {
    case KeyboardKey::backspace: codePoint = 0xE14A; break;    // backspace
    case KeyboardKey::close: codePoint = 0xE31A; break;        // keyboard_hide
    case KeyboardKey::increment: codePoint = 0xE145; break;    // add
    case KeyboardKey::decrement: codePoint = 0xE15B; break;    // remove
    case KeyboardKey::start_timer: codePoint = 0xE068; break;  // slow_motion_video
    default: return {};
    }
    return IconFonts::icon(IconStyle::material, codePoint, size);
}

IconGlyph WorkoutKeyboardCubit::copyIcon() const { return IconFonts::icon(IconStyle::material, 0xE14D, 15); }
IconGlyph WorkoutKeyboardCubit::bandCheckIcon() const { return IconFonts::icon(IconStyle::material, 0xE86C, 20); }

void WorkoutKeyboardCubit::onClose() {
    textField_.clear();
    if (timerPanel_ && services_.overlaySheets) services_.overlaySheets->closePage(timerPageId_);
    syncPanels(state());
}

}  // namespace korvella
