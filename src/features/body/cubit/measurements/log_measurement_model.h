#pragma once

// The log measurement sheet's form: the type being entered, the chips of the
// tracked types, the instruction, the value field's hint and last value, and
// in batch mode (no preselected type) the walk through every tracked type
// with its progress dots. Saving goes to the measurements state holder; the
// sheet moves on 400 ms after a save, or closes 600 ms after the last one,
// provided it is still shown. Also the sheet's one keyboard rule: it grows to
// its maximum each time the keyboard appears.

#include "core/clock.h"
#include "domain/body/body_tracking_records.h"
#include "features/body/cubit/measurements/body_measurements_state.h"

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>
#include <set>
#include <vector>

namespace korvella {

class Haptics;

class LogMeasurementModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the log measurement sheet's route")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(bool batchMode READ batchMode CONSTANT)
    Q_PROPERTY(bool showProgress READ showProgress NOTIFY changed)
    // Per tracked type: {"color"} (green done, blue selected, else faint).
    Q_PROPERTY(QVariantList dots READ dots NOTIFY changed)
    Q_PROPERTY(QString progressText READ progressText NOTIFY changed)
    // Per tracked type: {"key", "name", "picture", "hasPicture", "selected", "color"}.
    Q_PROPERTY(QVariantList chips READ chips NOTIFY changed)
    Q_PROPERTY(int selectedIndex READ selectedIndex NOTIFY changed)
    Q_PROPERTY(QString selectedKey READ selectedKey NOTIFY changed)
    Q_PROPERTY(QColor regionColor READ regionColor NOTIFY changed)
    Q_PROPERTY(QString instruction READ instruction NOTIFY changed)
    Q_PROPERTY(QString hint READ hint NOTIFY changed)
    Q_PROPERTY(bool hasPrevious READ hasPrevious NOTIFY changed)
    Q_PROPERTY(QString lastText READ lastText NOTIFY changed)
    Q_PROPERTY(QString unitSymbol READ unitSymbol NOTIFY changed)
    Q_PROPERTY(QString text READ text WRITE setText NOTIFY textChanged)
    Q_PROPERTY(bool justSaved READ justSaved NOTIFY changed)
    Q_PROPERTY(QString saveText READ saveText CONSTANT)
    Q_PROPERTY(QString skipText READ skipText CONSTANT)
    // The sheet's extents.
    Q_PROPERTY(double initialExtent READ initialExtent CONSTANT)
    Q_PROPERTY(double minExtent READ minExtent CONSTANT)
    Q_PROPERTY(double maxExtent READ maxExtent CONSTANT)
    Q_PROPERTY(QVariantList snapSizes READ snapSizes CONSTANT)
public:
    struct Services {
        // Logs a value of the type (not awaited).
        std::function<void(BodyMeasurementType, double)> onSave;
        // The type's card as the state holder has it now, or none.
        std::function<std::optional<MeasurementCardData>(BodyMeasurementType)> cardDataForType;
        // Closes the sheet's route.
        std::function<void()> close;
        Haptics *haptics = nullptr;
        Scheduler *scheduler = nullptr;  // appScheduler() when null
    };

    LogMeasurementModel(std::vector<BodyMeasurementType> trackedTypes, std::optional<BodyMeasurementType> preselected,
                        UnitSystem unitSystem, Services services, QObject *parent = nullptr);
    ~LogMeasurementModel() override;

    static QString instructionFor(BodyMeasurementType type);
    // The chip list's offset for the chip at `index`: index × 108 − 60
    // within 0..maxOffset; none for the first chip.
    static std::optional<double> chipOffset(int index, double maxOffset);
    // The hint of a previous value: no decimals when whole, else one.
    static QString previousText(double value);

    QString title() const;
    bool batchMode() const { return !preselected_.has_value(); }
    bool showProgress() const { return batchMode() && !completed_.empty(); }
    QVariantList dots() const;
    QString progressText() const;
    QVariantList chips() const;
    int selectedIndex() const;
    QString selectedKey() const;
    BodyMeasurementType selectedType() const { return selected_; }
    QColor regionColor() const;
    QString instruction() const { return instructionFor(selected_); }
    QString hint() const;
    bool hasPrevious() const { return previousValue().has_value(); }
    QString lastText() const;
    QString unitSymbol() const;
    QString text() const { return text_; }
    void setText(const QString &text);
    bool justSaved() const { return justSaved_; }
    QString saveText() const;
    QString skipText() const;
    double initialExtent() const { return 0.6; }
    double minExtent() const { return 0.45; }
    double maxExtent() const { return 0.9; }
    QVariantList snapSizes() const { return {0.6, 0.9}; }
    bool isClosed() const { return closed_; }
    const std::set<BodyMeasurementType> &completed() const { return completed_; }

    Q_INVOKABLE void selectChip(int index);
    Q_INVOKABLE void save();
    Q_INVOKABLE void skip();
    // The chips' scroll target for the selected chip, as chipOffset.
    Q_INVOKABLE double scrollTarget(double maxOffset) const;
    // The keyboard's visibility after a layout: true when it has just
    // appeared, and the sheet is to grow to its maximum.
    Q_INVOKABLE bool keyboardChanged(bool visible);
    // Closes the sheet (its route pops); later delayed steps do nothing.
    Q_INVOKABLE void pop();

Q_SIGNALS:
    void changed();
    void textChanged();
    // The chips scroll to the selected one (animated over 300 ms, or a jump).
    void scrollToSelected(bool animated);

private:
    std::optional<double> previousValue() const;
    std::optional<BodyMeasurementType> nextOpen() const;
    void moveTo(BodyMeasurementType type);
    Scheduler &scheduler() const;

    std::vector<BodyMeasurementType> tracked_;
    std::optional<BodyMeasurementType> preselected_;
    UnitSystem unitSystem_;
    Services services_;
    BodyMeasurementType selected_ = BodyMeasurementType::waist;
    std::set<BodyMeasurementType> completed_;
    QString text_;
    bool justSaved_ = false;
    bool closed_ = false;
    bool keyboardWasVisible_ = false;
    std::unique_ptr<ScheduledTask> pending_;
};

}  // namespace korvella
