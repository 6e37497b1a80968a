#pragma once

// The inline answer of the onboarding's birth-date step: a date wheel from
// 1 January 1930 to 1 January thirteen years ago, the age it gives, and
// Confirm, which reports the date once.

#include "core/clock.h"
#include "core/cubit.h"
#include "ui/date_picker_model.h"
#include "platform/apple/haptics.h"

#include <QDateTime>
#include <QtQml/qqmlregistration.h>

#include <functional>

namespace korvella {

struct InlineDobPickerState {
    QDateTime selected;
    bool submitted = false;
    bool operator==(const InlineDobPickerState &) const = default;
};

class InlineDobPickerModel : public Cubit<InlineDobPickerState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the onboarding step's host")
    KORVELLA_STATE_PROPERTY(int, age, ageOf(s))
    KORVELLA_STATE_PROPERTY(QString, ageText, ageTextOf(s))
    KORVELLA_STATE_PROPERTY(bool, submitted, s.submitted)
    Q_PROPERTY(korvella::DatePickerModel *wheels READ wheels CONSTANT)

public:
    InlineDobPickerModel(std::function<void(const QDateTime &birthDate)> onSubmit, const Clock &clock,
                         Haptics *haptics, QObject *parent = nullptr);

    DatePickerModel *wheels() const { return wheels_; }
    QDateTime selectedDate() const { return state().selected; }
    QDate firstDate() const;
    QDate lastDate() const;

    Q_INVOKABLE void submit();

private:
    int ageOf(const InlineDobPickerState &s) const;
    QString ageTextOf(const InlineDobPickerState &s) const;
    void wheelsMoved();

    std::function<void(const QDateTime &)> onSubmit_;
    const Clock &clock_;
    Haptics &haptics_;
    DatePickerModel *wheels_;
};

}  // namespace korvella
