#pragma once

// The settings page's sheets as their views read them: a list of choices
// (the gender, unit system and first-day action sheets, and the language
// list with its marked row), and the birth-date wheel with its age line.

#include "ui/date_picker_model.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

namespace korvella {

struct SettingsChoice {
    QString title = {};
    QString subtitle = {};
};

class SettingsChoiceSheetModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by SettingsPageModel")
    Q_PROPERTY(QString title READ title CONSTANT)
    // Each {title, subtitle, marked}.
    Q_PROPERTY(QVariantList options READ options CONSTANT)
    Q_PROPERTY(int markedIndex READ markedIndex CONSTANT)
    // Where the list scrolls after its first frame, in design points; -1: nowhere.
    Q_PROPERTY(double scrollTarget READ scrollTarget CONSTANT)
    Q_PROPERTY(QString cancelTitle READ cancelTitle CONSTANT)
public:
    // The language list's rows are 48 points apart.
    static constexpr double kLanguageRowHeight = 48;

    SettingsChoiceSheetModel(QString title, std::vector<SettingsChoice> choices, int markedIndex = -1,
                        QObject *parent = nullptr);

    QString title() const { return title_; }
    QVariantList options() const;
    int markedIndex() const { return marked_; }
    double scrollTarget() const { return marked_ < 0 ? -1 : marked_ * kLanguageRowHeight; }
    QString cancelTitle() const;
    int count() const { return int(choices_.size()); }
    const std::vector<SettingsChoice> &choices() const { return choices_; }

    // A row was tapped: `chosen` runs with its index once (the sheet then
    // closes itself). Out of range: nothing.
    Q_INVOKABLE void choose(int index);
    std::optional<int> chosenIndex() const { return chosenIndex_; }
    // Called when a row is chosen, before the sheet closes.
    std::function<void(int)> chosen;

private:
    QString title_;
    std::vector<SettingsChoice> choices_;
    int marked_;
    std::optional<int> chosenIndex_;
};

// The birth-date sheet: the wheels (the latest year is the current one
// minus 13) and the age of the date they show. Every move is handed to
// `moved` at once.
class BirthDateSheetModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by SettingsPageModel")
    Q_PROPERTY(korvella::DatePickerModel *picker READ picker CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString ageText READ ageText NOTIFY ageTextChanged)
public:
    BirthDateSheetModel(QDate start, QDateTime now, QObject *parent = nullptr);

    // The wheel's first date: `stored`, or 1 January of the latest year when
    // `stored` is later than that day (or missing).
    static QDate startDate(const QDate &stored, const QDate &today);

    DatePickerModel *picker() const { return picker_; }
    QString title() const;
    QString ageText() const;
    QDate shownDate() const { return picker_->shownDate(); }

    std::function<void(QDate)> moved;

Q_SIGNALS:
    void ageTextChanged();

private:
    void wheelMoved();

    QDateTime now_;
    DatePickerModel *picker_;
    QDate last_;
};

}  // namespace korvella
