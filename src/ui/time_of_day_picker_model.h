#pragma once

// A time-of-day picker in text entry: an hour field, a minute field and,
// where the app's locale writes times with AM and PM, a choice of the two.
// The fields take digits; confirm is possible only while both hold a valid
// value (1 to 12 or 0 to 23 hours, 0 to 59 minutes). The answer is the typed
// time once confirmed, none when the picker is cancelled or closed.

#include <QColor>
#include <QObject>
#include <QString>
#include <QTime>
#include <QtQml/qqmlregistration.h>

#include <optional>

namespace korvella {

class TimeOfDayPickerModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by showTimeOfDayPicker")
    Q_PROPERTY(bool uses12Hour READ uses12Hour CONSTANT)
    Q_PROPERTY(QString amText READ amText CONSTANT)
    Q_PROPERTY(QString pmText READ pmText CONSTANT)
    Q_PROPERTY(QString hourText READ hourText NOTIFY changed)
    Q_PROPERTY(QString minuteText READ minuteText NOTIFY changed)
    Q_PROPERTY(bool isPm READ isPm NOTIFY changed)
    Q_PROPERTY(bool valid READ valid NOTIFY changed)
    Q_PROPERTY(QColor sheetColor READ sheetColor CONSTANT)
    Q_PROPERTY(QColor fieldColor READ fieldColor CONSTANT)
    Q_PROPERTY(QColor selectedPeriodColor READ selectedPeriodColor CONSTANT)

public:
    // `uses12Hour` unset: as the app's locale writes times.
    explicit TimeOfDayPickerModel(QTime initial, std::optional<bool> uses12Hour = std::nullopt,
                                  QObject *parent = nullptr);

    bool uses12Hour() const { return uses12Hour_; }
    QString amText() const;
    QString pmText() const;
    QString hourText() const { return hourText_; }
    QString minuteText() const { return minuteText_; }
    bool isPm() const { return pm_; }
    bool valid() const { return typed().has_value(); }
    QColor sheetColor() const;
    QColor fieldColor() const;
    QColor selectedPeriodColor() const;

    Q_INVOKABLE void setHourText(const QString &text);
    Q_INVOKABLE void setMinuteText(const QString &text);
    Q_INVOKABLE void setPm(bool pm);
    // Confirm: the typed time is the answer (nothing while it is not valid).
    Q_INVOKABLE bool confirm();

    std::optional<QTime> result() const { return result_; }
    // Whether the app's locale writes times with AM and PM.
    static bool localeUses12Hour();

Q_SIGNALS:
    void changed();

private:
    std::optional<QTime> typed() const;

    bool uses12Hour_;
    QString hourText_;
    QString minuteText_;
    bool pm_ = false;
    std::optional<QTime> result_;
};

}  // namespace korvella
