#pragma once

// The model of the kit's date-range picker: a month grid between a first and
// a last selectable date, the range picked so far, and whether it was
// confirmed. The first tap sets the start, the second the end; a tap before
// the start begins again there, and the same day twice is a one-day range.
// Days outside the bounds take no tap, and the months page only within the
// bounds. Confirm needs both ends; cancel (or closing the sheet) leaves no
// result.

#include <QColor>
#include <QDate>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <optional>
#include <utility>

namespace korvella {

class DateRangePickerModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    // The shown month: its year and its month (1 to 12).
    Q_PROPERTY(int year READ year NOTIFY monthChanged)
    Q_PROPERTY(int month READ month NOTIFY monthChanged)
    // The month as its header shows it ("June 2025" in the app locale).
    Q_PROPERTY(QString monthTitle READ monthTitle NOTIFY monthChanged)
    Q_PROPERTY(bool canGoBack READ canGoBack NOTIFY monthChanged)
    Q_PROPERTY(bool canGoForward READ canGoForward NOTIFY monthChanged)
    // The picked range as the header shows it ("Jun 10, 2025 - Jun 12, 2025";
    // the start alone while the end is open; empty before a pick).
    Q_PROPERTY(QString rangeText READ rangeText NOTIFY selectionChanged)
    Q_PROPERTY(bool canConfirm READ canConfirm NOTIFY selectionChanged)
    // Counts the changes of the selection, for the day cells' bindings.
    Q_PROPERTY(int revision READ revision NOTIFY selectionChanged)
    Q_PROPERTY(QString confirmText READ confirmText CONSTANT)
    Q_PROPERTY(QString cancelText READ cancelText CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QColor selectedFill READ selectedFill CONSTANT)
    Q_PROPERTY(QColor rangeFill READ rangeFill CONSTANT)

public:
    // How a day cell looks.
    enum DayRole { Outside = 0, Disabled, Plain, InRange, RangeStart, RangeEnd, SingleDay };
    Q_ENUM(DayRole)

    // A gallery's picker: the last year up to today, the last week picked.
    explicit DateRangePickerModel(QObject *parent = nullptr);
    // `initialStart` and `initialEnd` are kept inside the bounds (and put in
    // order); the month of the range's end is shown first.
    DateRangePickerModel(QDate firstDate, QDate lastDate, QDate initialStart, QDate initialEnd,
                         QObject *parent = nullptr);

    QDate firstDate() const { return first_; }
    QDate lastDate() const { return last_; }
    int year() const { return shown_.year(); }
    int month() const { return shown_.month(); }
    QString monthTitle() const;
    bool canGoBack() const;
    bool canGoForward() const;
    QString rangeText() const;
    bool canConfirm() const { return start_.has_value() && end_.has_value(); }
    int revision() const { return revision_; }
    static QString confirmText();
    static QString cancelText();
    static QString title();
    static QColor selectedFill();
    static QColor rangeFill();

    std::optional<QDate> start() const { return start_; }
    std::optional<QDate> end() const { return end_; }

    // The role of the day (year, month 1 to 12, day) in the shown month's
    // grid; `inShownMonth` false for the neighbouring months' days.
    Q_INVOKABLE int dayRole(int year, int month, int day, bool inShownMonth) const;
    // The text colour of a day of `role`.
    Q_INVOKABLE QColor dayTextColor(int role) const;
    // A tap on a day; false when the day cannot be picked.
    Q_INVOKABLE bool tapDay(int year, int month, int day);
    Q_INVOKABLE void showPreviousMonth();
    Q_INVOKABLE void showNextMonth();
    // Confirm (when both ends are set) or cancel; either asks the sheet to close.
    Q_INVOKABLE void confirm();
    Q_INVOKABLE void cancel();

    bool confirmed() const { return confirmed_; }
    // The range confirmed; none when cancelled or closed otherwise.
    std::optional<std::pair<QDate, QDate>> result() const;

    // A gallery's picker set up from ISO dates ("2025-06-01").
    Q_INVOKABLE void setUp(const QString &first, const QString &last, const QString &start, const QString &end);

Q_SIGNALS:
    void monthChanged();
    void selectionChanged();
    // Confirm or cancel was pressed.
    void finished();

private:
    void reset(QDate first, QDate last, QDate start, QDate end);
    void showMonth(QDate month);
    bool selectable(const QDate &day) const;

    QDate first_;
    QDate last_;
    QDate shown_;  // the first of the shown month
    std::optional<QDate> start_;
    std::optional<QDate> end_;
    bool confirmed_ = false;
    int revision_ = 0;
};

}  // namespace korvella
