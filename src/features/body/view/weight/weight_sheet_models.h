#pragma once

// The log-weight and weight-goal sheets' contents as their views lay them
// out. Each reads the user once when its sheet opens; saving writes through
// the user service (whose notification refreshes the weight page), shows the
// check mark, and closes the sheet 600 ms later while it is still open.
// The log-weight sheet also writes the weight to the health store, while
// "healthkit_weight_sync_enabled" is absent or on.

#include "core/async.h"
#include "domain/domain_enums.h"
#include "ui/icons/icon_fonts.h"

#include <QColor>
#include <QDateTime>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace korvella {

class AppLocalizations;
class Clock;
class Haptics;
class HealthKitServiceProtocol;
class ModalSheetPresenterProtocol;
class ScheduledTask;
class Scheduler;
class SharedPrefs;
class UserService;

struct WeightSheetServices {
    UserService &users;
    Haptics &haptics;
    Clock &clock;
    Scheduler &scheduler;
    const AppLocalizations &texts;
    // Pops the sheet's route.
    std::function<void()> close;
    // Where the date picker shows; null: no picker (the chip does nothing).
    std::function<std::shared_ptr<ModalSheetPresenterProtocol>()> sheets = nullptr;
    HealthKitServiceProtocol *health = nullptr;
    SharedPrefs *prefs = nullptr;
};

namespace weight_sheets {
// The wheel's range: 30 to 250 kg, 66 to 550 lb.
double wheelMin(UnitSystem unit);
double wheelMax(UnitSystem unit);
// The start value without a body weight: 70 kg or 154 lb.
double defaultWeight(UnitSystem unit);
}  // namespace weight_sheets

// What both sheets share: the unit, the save's check mark and the delayed close.
class WeightSheetBase : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("a base of the weight sheets")
    Q_PROPERTY(double minValue READ minValue CONSTANT)
    Q_PROPERTY(double maxValue READ maxValue CONSTANT)
    Q_PROPERTY(QString wheelUnitLabel READ wheelUnitLabel CONSTANT)
    Q_PROPERTY(bool saved READ saved NOTIFY savedChanged)
    Q_PROPERTY(korvella::IconGlyph checkIcon READ checkIcon CONSTANT)
    Q_PROPERTY(double selectedValue READ selectedValue NOTIFY selectedValueChanged)
    Q_PROPERTY(QColor accentColor READ accentColor CONSTANT)
    Q_PROPERTY(QColor sheetColor READ sheetColor CONSTANT)
public:
    WeightSheetBase(WeightSheetServices services, QObject *parent = nullptr);
    ~WeightSheetBase() override;
    UnitSystem unitSystem() const { return unit_; }
    double minValue() const { return weight_sheets::wheelMin(unit_); }
    double maxValue() const { return weight_sheets::wheelMax(unit_); }
    QString wheelUnitLabel() const;
    bool saved() const { return saved_; }
    IconGlyph checkIcon() const;
    QColor accentColor() const;
    QColor sheetColor() const;
    double selectedValue() const { return selected_; }
    Q_INVOKABLE void setSelectedValue(double value);
    // Closes the sheet now (its route pops); the delayed close then does nothing.
    Q_INVOKABLE void pop();
    bool isClosed() const { return closed_; }

Q_SIGNALS:
    void savedChanged();
    void selectedValueChanged();

protected:
    // Marks the sheet saved and closes it 600 ms later.
    void finishSave();
    WeightSheetServices services_;
    UnitSystem unit_ = UnitSystem::metric;
    double selected_ = 0;

private:
    bool saved_ = false;
    bool closed_ = false;
    std::unique_ptr<ScheduledTask> pending_;
};

class LogWeightModel : public WeightSheetBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the log-weight route")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString dateLabel READ dateLabel NOTIFY dateChanged)
    Q_PROPERTY(bool isToday READ isToday NOTIFY dateChanged)
    Q_PROPERTY(QColor dateColor READ dateColor NOTIFY dateChanged)
    Q_PROPERTY(QString valueText READ valueText NOTIFY selectedValueChanged)
    Q_PROPERTY(double initialValue READ initialValue CONSTANT)
    Q_PROPERTY(bool showDelta READ showDelta CONSTANT)
    Q_PROPERTY(QString deltaText READ deltaText NOTIFY selectedValueChanged)
    Q_PROPERTY(QColor deltaColor READ deltaColor NOTIFY selectedValueChanged)
    Q_PROPERTY(bool showNote READ showNote NOTIFY showNoteChanged)
    Q_PROPERTY(QString addNoteText READ addNoteText CONSTANT)
    Q_PROPERTY(QString noteHint READ noteHint CONSTANT)
    Q_PROPERTY(QString noteText READ noteText WRITE setNoteText NOTIFY noteTextChanged)
    Q_PROPERTY(int noteMaxLength READ noteMaxLength CONSTANT)
    Q_PROPERTY(int noteLines READ noteLines CONSTANT)
    Q_PROPERTY(double noteExtent READ noteExtent CONSTANT)
    Q_PROPERTY(int noteGrowMs READ noteGrowMs CONSTANT)
    Q_PROPERTY(QString saveText READ saveText CONSTANT)
    Q_PROPERTY(korvella::IconGlyph calendarIcon READ calendarIcon CONSTANT)
    Q_PROPERTY(korvella::IconGlyph chevronIcon READ chevronIcon CONSTANT)
    Q_PROPERTY(korvella::IconGlyph noteIcon READ noteIcon CONSTANT)
public:
    explicit LogWeightModel(WeightSheetServices services, QObject *parent = nullptr);

    QString title() const;
    QString dateLabel() const;
    bool isToday() const;
    QColor dateColor() const;
    QDateTime selectedDate() const { return date_; }
    // A picked day: its start.
    void setSelectedDay(const QDate &day);
    QString valueText() const;
    double initialValue() const { return initial_; }
    std::optional<double> lastWeight() const { return last_; }
    bool showDelta() const { return last_.has_value(); }
    QString deltaText() const;
    QColor deltaColor() const;
    bool showNote() const { return showNote_; }
    QString addNoteText() const;
    QString noteHint() const;
    QString noteText() const { return note_; }
    void setNoteText(const QString &text);
    int noteMaxLength() const { return 100; }
    int noteLines() const { return 2; }
    double noteExtent() const { return 0.95; }
    int noteGrowMs() const { return 300; }
    QString saveText() const;
    IconGlyph calendarIcon() const;
    IconGlyph chevronIcon() const;
    IconGlyph noteIcon() const;

    // The date chip: the picker from five years back to today.
    Q_INVOKABLE void pickDate();
    // The note chip: the field shows (the view grows the sheet).
    Q_INVOKABLE void openNote();
    Q_INVOKABLE void save();

Q_SIGNALS:
    void dateChanged();
    void showNoteChanged();
    void noteTextChanged();

private:
    GuardedTask pickDateTask();

    double initial_ = 0;
    std::optional<double> last_;
    QDateTime date_;
    bool showNote_ = false;
    QString note_;
};

class SetWeightGoalModel : public WeightSheetBase {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the weight-goal route")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(QString goalText READ goalText NOTIFY selectedValueChanged)
    Q_PROPERTY(double currentWeight READ currentWeight CONSTANT)
    Q_PROPERTY(double initialValue READ initialValue CONSTANT)
    Q_PROPERTY(QString saveText READ saveText CONSTANT)
public:
    explicit SetWeightGoalModel(WeightSheetServices services, QObject *parent = nullptr);
    QString title() const;
    QString description() const;
    QString goalText() const;
    double currentWeight() const { return current_; }
    double initialValue() const { return initial_; }
    QString saveText() const;
    Q_INVOKABLE void save();

private:
    double current_ = 0;
    double initial_ = 0;
};

}  // namespace korvella
