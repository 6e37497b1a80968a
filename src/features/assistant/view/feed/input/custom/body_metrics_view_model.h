#pragma once

// The body-metrics screen: the unit selector with its Apple Health sync and
// four rows (height, weight, target weight, age), each edited in the kit's
// sheet. The record starts with its defaults: the gender given, 175 cm,
// 70 kg, no target weight, no birth date, and the locale's unit system.
// After every edit and every sync the values that are set are copied into
// the record; with gender, height, weight or birth date missing the host's
// Next button is hidden, otherwise it is shown and the record is reported.
// A unit choice sets the screen's and the record's units and reports
// nothing. The sync asks for access (at most 60 s), shows the progress
// overlay, reads the sex, height, weight and birth date in turn (at most
// 10 s each; each replaces a value only when Health has one), updates the
// record and hides the overlay on every path.

#include "domain/domain_enums.h"
#include "domain/user/user_body_metrics.h"
#include "ui/icons/icon_fonts.h"

#include <QColor>
#include <QDateTime>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <memory>
#include <optional>

namespace korvella {

class Clock;
class HealthKitServiceProtocol;
class ModalSheetPresenterProtocol;
class ProgressOverlayProtocol;
class Scheduler;

struct BodyMetricsInputs {
    UserGender gender = UserGender::male;
    UnitSystem unitSystem = UnitSystem::metric;
    const Clock *clock = nullptr;      // required
    Scheduler *scheduler = nullptr;    // required
    HealthKitServiceProtocol *health = nullptr;   // none: no sync
    ProgressOverlayProtocol *progress = nullptr;  // none: the sync runs without it
    std::shared_ptr<ModalSheetPresenterProtocol> sheets{};  // none: the rows open nothing
    std::function<void()> showNextButton{};
    std::function<void()> hideNextButton{};
    std::function<void(const UserBodyMetricsPtr &)> onBodyMetricsChanged{};
    std::chrono::milliseconds accessLimit{std::chrono::seconds(60)};
    std::chrono::milliseconds readLimit{std::chrono::seconds(10)};
};

class BodyMetricsViewModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the coach's registry of views")
    Q_PROPERTY(int unitSystem READ unitSystemValue NOTIFY rowsChanged)
    // Each a MetricBox: {key, label, icon (iconGlyph), value}.
    Q_PROPERTY(QVariantList rows READ rows NOTIFY rowsChanged)
    Q_PROPERTY(bool healthSyncEnabled READ healthSyncEnabled NOTIFY busyChanged)
    Q_PROPERTY(bool editable READ editable NOTIFY busyChanged)
    Q_PROPERTY(QColor rowColor READ rowColor CONSTANT)
    Q_PROPERTY(QColor textColor READ textColor CONSTANT)
    Q_PROPERTY(QColor valueColor READ valueColor CONSTANT)
    Q_PROPERTY(QColor valueFill READ valueFill CONSTANT)
    Q_PROPERTY(int bottomSpace READ bottomSpace CONSTANT)

public:
    enum class Row { height, weight, targetWeight, age };

    explicit BodyMetricsViewModel(BodyMetricsInputs inputs, QObject *parent = nullptr);
    ~BodyMetricsViewModel() override;

    const UserBodyMetricsPtr &record() const { return record_; }
    UnitSystem unitSystem() const { return unit_; }
    int unitSystemValue() const { return unit_ == UnitSystem::metric ? 0 : 1; }
    QVariantList rows() const;
    QString valueText(Row row) const;
    bool healthSyncEnabled() const { return in_.health && !busy_; }
    bool editable() const { return !busy_; }
    bool busy() const { return busy_; }
    static QColor rowColor() { return QColor::fromRgbF(1, 1, 1, 0.08f); }
    static QColor textColor() { return QColor(Qt::white); }
    static QColor valueColor() { return QColor(Qt::white); }
    static QColor valueFill() { return QColor(0x00, 0x7A, 0xFF); }
    int bottomSpace() const { return 170; }
    // 1 January of the year 18 years back.
    QDate defaultBirthDate() const;

    // A row's button (a Row value); refused while a sheet or a sync runs.
    Q_INVOKABLE void edit(int row);
    Q_INVOKABLE void chooseUnit(int unitSystem);
    Q_INVOKABLE void healthSync();

Q_SIGNALS:
    void rowsChanged();
    void busyChanged();

private:
    void setBusy(bool busy);
    void updateRecord();
    // What a finished sheet or sync brought; each value replaces its own only when set.
    struct Found {
        std::optional<UserGender> gender;
        TrackedValuePtr height, weight, target;
        std::optional<QDateTime> birth;
    };
    void apply(const Found &found);

    BodyMetricsInputs in_;
    UnitSystem unit_;
    UserBodyMetricsPtr record_;
    std::optional<UserGender> gender_;
    TrackedValuePtr height_;
    TrackedValuePtr weight_;
    TrackedValuePtr target_;
    std::optional<QDateTime> birth_;
    bool busy_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
};

}  // namespace korvella
