#pragma once

// The wheels of a date picker and the date they give: a day wheel (1 to
// 31), a month wheel (the app locale's month names) and a year wheel. The
// birth-date picker's years run from 1900 to the latest year (the current
// year minus 13); a picker given first and last dates offers their years and
// keeps the shown date between them. The wheels start at the date handed in,
// or at the nearest date they offer. A day the month does not have is
// lowered to the month's last day. Until a wheel moves the result is the
// date handed in; after that it is the date shown. A picker with a confirm
// button records whether it was pressed.

#include <QDate>
#include <QObject>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

namespace korvella {

class DatePickerModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by showTheDatePicker")
    Q_PROPERTY(QStringList dayItems READ dayItems CONSTANT)
    Q_PROPERTY(QStringList monthItems READ monthItems CONSTANT)
    Q_PROPERTY(QStringList yearItems READ yearItems CONSTANT)
    Q_PROPERTY(int dayIndex READ dayIndex NOTIFY dayIndexChanged)
    Q_PROPERTY(int monthIndex READ monthIndex NOTIFY monthIndexChanged)
    Q_PROPERTY(int yearIndex READ yearIndex NOTIFY yearIndexChanged)
public:
    static constexpr int kFirstYear = 1900;
    static constexpr int kYoungestAge = 13;

    DatePickerModel(QDate initialDate, QDate today, QObject *parent = nullptr);
    // Dates from `firstDate` to `lastDate` (both included).
    DatePickerModel(QDate initialDate, QDate firstDate, QDate lastDate, QObject *parent = nullptr);

    QStringList dayItems() const { return dayItems_; }
    QStringList monthItems() const { return monthItems_; }
    QStringList yearItems() const { return yearItems_; }
    int dayIndex() const { return shown_.day() - 1; }
    int monthIndex() const { return shown_.month() - 1; }
    int yearIndex() const { return shown_.year() - firstDate_.year(); }
    int latestYear() const { return latestYear_; }
    QDate shownDate() const { return shown_; }

    // A wheel moved to `index` (clamped to the wheel).
    Q_INVOKABLE void selectDay(int index);
    Q_INVOKABLE void selectMonth(int index);
    Q_INVOKABLE void selectYear(int index);

    QDate result() const { return result_; }
    // The confirm button: the shown date is the answer.
    Q_INVOKABLE void confirm() { confirmed_ = true; }
    bool confirmed() const { return confirmed_; }

Q_SIGNALS:
    void dayIndexChanged();
    void monthIndexChanged();
    void yearIndexChanged();

private:
    // The valid date of (year, month, day) on the wheels: each clamped to
    // its wheel, the day to the month's last.
    QDate onWheels(int year, int month, int day) const;
    // The day, month and year the wheels asked for, before the date was
    // kept valid.
    struct Requested {
        int year;
        int month;
        int day;
    };
    void show(QDate date, Requested requested);
    void fillWheels(QDate initialDate);

    QDate firstDate_;
    QDate lastDate_;
    int latestYear_;
    bool confirmed_ = false;
    QStringList dayItems_;
    QStringList monthItems_;
    QStringList yearItems_;
    QDate shown_;
    QDate result_;
};

}  // namespace korvella
