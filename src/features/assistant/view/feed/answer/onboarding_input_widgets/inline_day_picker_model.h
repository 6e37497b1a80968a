#pragma once

// The onboarding's training-days answer: seven day circles Monday to Sunday
// and four presets. The chosen days keep the order they were added in;
// Confirm reports them in that order, once, and then only the day row stays.
// InlineDurationPickerModel, the workout-length answer: the first tap on one
// of five cards answers with its minutes 300 ms later, if the view is still
// shown; later taps do nothing.

#include "domain/domain_enums.h"
#include "core/clock.h"
#include "core/cubit.h"
#include "features/assistant/model/answer_value.h"
#include "platform/apple/haptics.h"

#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <vector>

namespace korvella {

struct InlineDayPickerState {
    std::vector<WeekDay> days;  // in the order they were added
    bool submitted = false;
    bool operator==(const InlineDayPickerState &) const = default;
};

class InlineDayPickerModel : public Cubit<InlineDayPickerState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the onboarding step's host")
    // One flag per circle, Monday first.
    KORVELLA_STATE_PROPERTY(QVariantList, dayFlags, flagsOf(s))
    // The preset whose days the selection holds exactly, or -1.
    KORVELLA_STATE_PROPERTY(int, activePreset, activePresetOf(s))
    KORVELLA_STATE_PROPERTY(bool, canSubmit, !s.submitted && !s.days.empty())
    KORVELLA_STATE_PROPERTY(bool, submitted, s.submitted)
    Q_PROPERTY(QStringList dayLabels READ dayLabels CONSTANT)
    Q_PROPERTY(QStringList presetLabels READ presetLabels CONSTANT)

public:
    struct Preset {
        QString label;  // fixed English text
        std::vector<WeekDay> days;
    };
    static const std::vector<Preset> &presets();
    // Monday to Sunday, the order of the circles.
    static const std::vector<WeekDay> &rowDays();

    explicit InlineDayPickerModel(std::function<void(const AnswerValue &)> onSubmit, Haptics *haptics,
                                  QObject *parent = nullptr);

    QStringList dayLabels() const;
    QStringList presetLabels() const;
    bool isPresetActive(int preset) const { return activePresetOf(state()) == preset; }
    const std::vector<WeekDay> &days() const { return state().days; }

    Q_INVOKABLE void toggle(int row);
    Q_INVOKABLE void applyPreset(int preset);
    Q_INVOKABLE void submit();

private:
    static QVariantList flagsOf(const InlineDayPickerState &s);
    static int activePresetOf(const InlineDayPickerState &s);
    Haptics &haptics() const { return haptics_; }

    std::function<void(const AnswerValue &)> onSubmit_;
    Haptics &haptics_;
};

struct InlineDurationPickerState {
    int selectedIndex = -1;
    bool submitted = false;
    bool operator==(const InlineDurationPickerState &) const = default;
};

class InlineDurationPickerModel : public Cubit<InlineDurationPickerState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the onboarding step's host")
    KORVELLA_STATE_PROPERTY(int, selectedIndex, s.selectedIndex)
    KORVELLA_STATE_PROPERTY(bool, submitted, s.submitted)
    Q_PROPERTY(QVariantList minutes READ minutesList CONSTANT)
    Q_PROPERTY(QStringList labels READ labels CONSTANT)
    Q_PROPERTY(QString minutesAbbreviation READ minutesAbbreviation CONSTANT)

public:
    static constexpr int kReportDelayMs = 300;
    static const std::vector<int> &optionMinutes();

    explicit InlineDurationPickerModel(std::function<void(const AnswerValue &)> onSubmit,
                                       Haptics *haptics, Scheduler *scheduler = nullptr,
                                       QObject *parent = nullptr);
    ~InlineDurationPickerModel() override;

    QVariantList minutesList() const;
    QStringList labels() const;
    QString minutesAbbreviation() const;

    Q_INVOKABLE void tap(int index);
    // The view is gone: a pending report is dropped.
    Q_INVOKABLE void viewClosed() { shown_ = false; }

private:
    std::function<void(const AnswerValue &)> onSubmit_;
    Haptics &haptics_;
    Scheduler *scheduler_;
    std::unique_ptr<ScheduledTask> pending_;
    bool shown_ = true;
};

}  // namespace korvella
