#pragma once

// The classic onboarding's birth-date step: the age of the selected date in
// plain digits, the subtitle, and the kit's day, month and year wheels
// inline, the latest year the current year − 13. The host's Next button is
// shown after the first frame. Every wheel change answers with the date.
// A start in a year after the wheels' latest (the coach passes today when
// it has no record) starts at the latest date (the same day and month in the
// current year − 13, the day lowered to the month's end) and answers it once
// after the first frame, so the age shown and the date stored agree.

#include "ui/date_picker_model.h"

#include <QColor>
#include <QDate>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace korvella {

class Clock;
class FrameScheduler;

struct AgePickerInputs {
    QDateTime initialDate;
    const Clock *clock = nullptr;        // required
    FrameScheduler *frames = nullptr;    // required
    std::function<void()> showNextButton{};
    // The date answer to the host; none: nothing is answered.
    std::function<void(const QDateTime &)> onBirthDateChanged{};
};

class AgePickerViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the coach's registry of views")
    Q_PROPERTY(QString ageText READ ageText NOTIFY dateChanged)
    Q_PROPERTY(QString subtitle READ subtitle CONSTANT)
    Q_PROPERTY(korvella::DatePickerModel *picker READ picker CONSTANT)
    Q_PROPERTY(int wheelHeight READ wheelHeight CONSTANT)
    Q_PROPERTY(QColor textColor READ textColor CONSTANT)
    Q_PROPERTY(QColor subtitleColor READ subtitleColor CONSTANT)

public:
    explicit AgePickerViewModel(AgePickerInputs inputs, QObject *parent = nullptr);
    ~AgePickerViewModel() override;

    // Where a start outside the wheels starts on `today`.
    static QDate latestDate(QDate today);

    QDate selectedDate() const { return date_; }
    int age() const;
    QString ageText() const;
    QString subtitle() const;
    DatePickerModel *picker() const { return picker_; }
    int wheelHeight() const { return 150; }
    static QColor textColor() { return QColor(Qt::white); }
    static QColor subtitleColor() { return QColor::fromRgbF(1, 1, 1, 0.7f); }

    Q_INVOKABLE void selectDay(int index);
    Q_INVOKABLE void selectMonth(int index);
    Q_INVOKABLE void selectYear(int index);

Q_SIGNALS:
    void dateChanged();

private:
    void picked();

    AgePickerInputs in_;
    QDate today_;
    QDate date_;
    DatePickerModel *picker_ = nullptr;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace korvella
