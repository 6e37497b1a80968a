#pragma once

// The body-data steps of the questionnaire: the birth date, the health
// access card, the height and the current and target weights. Each starts
// from the answered value or a default (the unit from the locale, 1 January
// 25 years back, 170 cm, 70 kg, the target at the weight), writes the
// defaults it used into the answers after its first frame so that
// continuing untouched records them, and stores every change at once.

#include "domain/domain_enums.h"
#include "domain/workout_plan/exercise_set/tracked_value.h"
#include "features/setup/domain/setup_models.h"

#include <QColor>
#include <QDate>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QtQml/qqmlregistration.h>

#include <memory>
#include <optional>

namespace korvella {

class Clock;
class DatePickerModel;
class FrameScheduler;
class Haptics;
class HealthKitServiceProtocol;
class ProgressOverlayProtocol;
class Scheduler;
class SetupCubit;

struct SetupBodyDataInputs {
    SetupCubit *cubit = nullptr;
    FrameScheduler *frames = nullptr;  // none: the defaults are written at once
    HealthKitServiceProtocol *healthKit = nullptr;  // none: no health sync
    ProgressOverlayProtocol *progress = nullptr;
    Haptics *haptics = nullptr;
    Scheduler *scheduler = nullptr;  // appScheduler() when null
    const Clock *clock = nullptr;    // appClock() when null
    std::optional<UnitSystem> localeUnitSystem = std::nullopt;  // none: returnDefaultUnitSystem()
};

// A health value that holds a real, positive measurement; none otherwise.
TrackedValuePtr usableHealthValue(const TrackedValuePtr &value);

// What the health card reports, applied to the answers: the unit when
// unset, the height and weight when given, the target at that weight when
// unset; then updateAnswers and next.
void applySetupHealthReport(SetupCubit &cubit, bool granted, TrackedValuePtr weight, TrackedValuePtr height,
                            UnitSystem defaultUnit);

class SetupBirthDateModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the setup page")
    Q_PROPERTY(QString questionNumberText READ questionNumberText CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString subtitle READ subtitle CONSTANT)
    Q_PROPERTY(QString ageText READ ageText NOTIFY ageTextChanged)
    Q_PROPERTY(QColor ageColor READ ageColor CONSTANT)
    Q_PROPERTY(QColor subtitleColor READ subtitleColor CONSTANT)
    Q_PROPERTY(korvella::DatePickerModel *picker READ picker CONSTANT)

    Q_PROPERTY(QColor textColor READ textColor CONSTANT)

public:
    static QColor textColor() { return QColor(Qt::white); }
    explicit SetupBirthDateModel(SetupBodyDataInputs inputs, QObject *parent = nullptr);
    QString questionNumberText() const { return number_; }
    QString title() const;
    QString subtitle() const;
    QString ageText() const;
    QColor ageColor() const;
    QColor subtitleColor() const;
    DatePickerModel *picker() const { return picker_; }
    QDate date() const { return date_; }
    int age() const;

private:
    void picked();

    SetupBodyDataInputs in_;
    QPointer<SetupCubit> cubit_;
    QString number_;
    QDate today_;
    QDate date_;
    DatePickerModel *picker_ = nullptr;

Q_SIGNALS:
    void ageTextChanged();
};

class SetupHealthPermissionModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the setup page")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString description READ description CONSTANT)
    Q_PROPERTY(QString connectLabel READ connectLabel CONSTANT)
    Q_PROPERTY(QString skipLabel READ skipLabel CONSTANT)
    Q_PROPERTY(bool busy READ busy NOTIFY busyChanged)
    Q_PROPERTY(bool canConnect READ canConnect NOTIFY busyChanged)
    Q_PROPERTY(QColor connectColor READ connectColor NOTIFY busyChanged)
    Q_PROPERTY(QColor skipColor READ skipColor CONSTANT)
    Q_PROPERTY(QColor descriptionColor READ descriptionColor CONSTANT)

    Q_PROPERTY(QColor textColor READ textColor CONSTANT)

public:
    static QColor textColor() { return QColor(Qt::white); }
    explicit SetupHealthPermissionModel(SetupBodyDataInputs inputs, QObject *parent = nullptr);
    QString title() const;
    QString description() const;
    QString connectLabel() const;
    QString skipLabel() const;
    bool busy() const { return busy_; }
    bool canConnect() const { return !busy_ && in_.healthKit; }
    QColor connectColor() const;
    QColor skipColor() const;
    QColor descriptionColor() const;

    // Asks for access (at most 60 s) and reads the latest weight and height
    // (at most 10 s each), then reports; a refusal reports no access.
    Q_INVOKABLE void connectHealth();
    // Reports no access and no values.
    Q_INVOKABLE void skip();

Q_SIGNALS:
    void busyChanged();

private:
    SetupBodyDataInputs in_;
    QPointer<SetupCubit> cubit_;
    bool busy_ = false;
    bool reported_ = false;
};

// The height and weight steps share the unit selector and its health sync.
class SetupMeasureModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("the height and weight steps' common part")
    Q_PROPERTY(QString questionNumberText READ questionNumberText CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(int unitSystem READ unitSystemValue NOTIFY unitSystemChanged)
    Q_PROPERTY(QString pickerKey READ pickerKey NOTIFY unitSystemChanged)
    Q_PROPERTY(bool healthSyncEnabled READ healthSyncEnabled NOTIFY healthSyncEnabledChanged)

    Q_PROPERTY(QColor textColor READ textColor CONSTANT)

public:
    static QColor textColor() { return QColor(Qt::white); }
    QString questionNumberText() const { return number_; }
    QString title() const { return title_; }
    UnitSystem unit() const { return unit_; }
    int unitSystemValue() const { return int(unit_); }
    virtual QString pickerKey() const { return {}; }
    virtual bool healthSyncEnabled() const { return false; }

    // The unit selector: the step's own unit first, then the answers'.
    Q_INVOKABLE void setUnit(int unitSystem);
    Q_INVOKABLE virtual void healthSync() {}

Q_SIGNALS:
    void unitSystemChanged();
    void healthSyncEnabledChanged();

protected:
    SetupMeasureModel(SetupBodyDataInputs inputs, QString title, QObject *parent);
    // Fills each unset field after the first frame and commits them.
    void fillAfterFirstFrame(std::function<void(SetupAnswers &)> fill);
    virtual void unitChanged() {}
    // Runs `read` (a height or a weight) behind the progress overlay after
    // the access request; stores a usable value with `store`.
    void runHealthSync(std::function<QCoro::Task<TrackedValuePtr>(HealthKitServiceProtocol &)> read,
                       std::function<void(const TrackedValuePtr &)> store);
    SetupAnswersPtr answers() const;
    void commit();

    SetupBodyDataInputs in_;
    QPointer<SetupCubit> cubit_;
    UnitSystem unit_ = UnitSystem::metric;
    bool syncing_ = false;

private:
    QString number_;
    QString title_;
};

class SetupHeightModel : public korvella::SetupMeasureModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the setup page")
    Q_PROPERTY(QStringList items READ items NOTIFY unitSystemChanged)
    Q_PROPERTY(int startIndex READ startIndex NOTIFY unitSystemChanged)

public:
    explicit SetupHeightModel(SetupBodyDataInputs inputs, QObject *parent = nullptr);
    QStringList items() const;
    int startIndex() const;
    QString pickerKey() const override;
    bool healthSyncEnabled() const override { return in_.healthKit && !syncing_; }
    // The height in the step's unit; 170 cm when nothing is answered.
    double heightInUnit() const;

    Q_INVOKABLE void pick(int index);
    void healthSync() override;

private:
    TrackedValuePtr height_;
};

class SetupWeightModel : public korvella::SetupMeasureModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the setup page")
    Q_PROPERTY(double minValue READ minValue NOTIFY unitSystemChanged)
    Q_PROPERTY(double maxValue READ maxValue NOTIFY unitSystemChanged)
    Q_PROPERTY(double initialValue READ initialValue NOTIFY unitSystemChanged)
    Q_PROPERTY(double referenceValue READ referenceValue NOTIFY unitSystemChanged)
    Q_PROPERTY(bool showDifference READ showDifference CONSTANT)
    Q_PROPERTY(QString unitLabel READ unitLabel NOTIFY unitSystemChanged)
    Q_PROPERTY(QColor valueColor READ valueColor CONSTANT)
    Q_PROPERTY(QColor labelColor READ labelColor CONSTANT)

    Q_PROPERTY(QColor tickColor READ tickColor CONSTANT)
    Q_PROPERTY(QColor majorTickColor READ majorTickColor CONSTANT)
    Q_PROPERTY(QColor subTickColor READ subTickColor CONSTANT)
    Q_PROPERTY(QColor minorTickColor READ minorTickColor CONSTANT)

public:
    static QColor tickColor() { return QColor(0x2D, 0x7D, 0xFF); }
    static QColor majorTickColor() { return QColor::fromRgbF(1, 1, 1, 0.7f); }
    static QColor subTickColor() { return QColor::fromRgbF(1, 1, 1, 0.5f); }
    static QColor minorTickColor() { return QColor::fromRgbF(1, 1, 1, 0.3f); }
    enum class Mode { current, target };
    SetupWeightModel(Mode mode, SetupBodyDataInputs inputs, QObject *parent = nullptr);

    double minValue() const;
    double maxValue() const;
    double initialValue() const;
    double referenceValue() const;
    bool showDifference() const { return mode_ == Mode::target; }
    QString unitLabel() const;
    QString pickerKey() const override;
    bool healthSyncEnabled() const override { return in_.healthKit && !syncing_; }
    QColor valueColor() const;
    QColor labelColor() const;

    // The current weight in kilograms, held to 30 to 200.
    double currentKg() const;

    Q_INVOKABLE void pick(double value);
    // The most recent weight from Apple Health: on the current-weight step
    // it is the pick; on the target step it becomes the current weight the
    // target is measured against, and a target outside the new range is
    // moved to its nearest end.
    void healthSync() override;

private:
    double inUnit(double kg) const;
    void adoptCurrentWeight(const TrackedValuePtr &value);
    double kgOf(const TrackedValuePtr &value, double fallback) const;

    Mode mode_;
    TrackedValuePtr weight_;
    TrackedValuePtr target_;
    NutritionGoalType goal_ = NutritionGoalType::maintain_weight;
};

}  // namespace korvella
