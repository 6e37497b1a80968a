#pragma once

// The tour's watch step: a drawn watch on which three sets of push-ups log
// themselves (at 0.8, 1.4 and 2.0 s, a medium haptic each), a sync panel
// whose count and bar follow, and three watch features that light up when
// the demo completes (2.6 s); the host's Next button follows 100 ms later.
// Nothing reaches a real watch. The watch's content (WatchSetEntrySampleView
// and its WatchSetFieldButtons) is computed here from the demo exercise and
// the current set.

#include "domain/domain_enums.h"
#include "features/assistant/view/feed/input/custom/screen_bound_delays.h"
#include "ui/icons/icon_fonts.h"

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <vector>

namespace korvella {

class ExerciseServiceProtocol;
class ExerciseStandardSet;
class Haptics;
class Scheduler;
class WorkoutExercise;
using WorkoutExercisePtr = std::shared_ptr<WorkoutExercise>;

namespace watch_demo {

// "Push-ups" ("push_ups"), three working sets of 12, 10 and 8 reps with 60 s
// of rest, none logged.
WorkoutExercisePtr createDemoExercise(ExerciseServiceProtocol *exercises);

// One WatchSetFieldButton: the field's label, the set's entry in `units`'
// system ("+" when empty) and the unit symbol of the field's type.
struct FieldButton {
    QString label;
    QString value;
    QString unit;
    bool logged = false;
    bool operator==(const FieldButton &) const = default;
};
// The unit symbol shown beside a field's entry: the mass unit for weights,
// the long-distance unit for long distances, the short-distance unit for
// short and swimming distances and elevation, none for the rest.
QString unitSymbolFor(SetFieldType type, UnitSystem system);
FieldButton fieldButton(SetFieldType type, const ExerciseStandardSet &set, UnitSystem system);
// The buttons for the first two types of the exercise's field sequence (one
// when it has one), for set `index`.
std::vector<FieldButton> fieldButtons(const WorkoutExercise &exercise, int index, UnitSystem system);
// The watch header's count, "2 / 3", in the locale's integer format.
QString headerCount(int index, int total);
// The sync panel's count as the catalogue words it: "2/3 sets".
QString syncCount(int logged, int total);

}  // namespace watch_demo

struct WatchSyncServices {
    Scheduler *scheduler = nullptr;  // required
    Haptics *haptics = nullptr;
    ExerciseServiceProtocol *exercises = nullptr;
    UnitSystem unitSystem = UnitSystem::metric;
    std::function<void()> showNextButton{};
};

class DemoWatchSyncModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the coach's registry of views")
    // The watch.
    Q_PROPERTY(QString setLabel READ setLabel CONSTANT)
    Q_PROPERTY(QString headerCount READ headerCount NOTIFY changed)
    // Each: {fill (colour), outlined}.
    Q_PROPERTY(QVariantList segments READ segments NOTIFY changed)
    Q_PROPERTY(QString exerciseName READ exerciseName CONSTANT)
    // Each: {label, value, unit, fill, textColor}.
    Q_PROPERTY(QVariantList fieldButtons READ fieldButtons NOTIFY changed)
    // Goes up each time the check button's pop replays.
    Q_PROPERTY(int checkPopCount READ checkPopCount NOTIFY changed)
    // The sync panel.
    Q_PROPERTY(QString syncTitle READ syncTitle CONSTANT)
    Q_PROPERTY(QString syncCount READ syncCount NOTIFY changed)
    Q_PROPERTY(double syncFraction READ syncFraction NOTIFY changed)
    // Each: {icon, label, square, iconColor, labelColor, bold, checked}.
    Q_PROPERTY(QVariantList features READ features NOTIFY changed)
    Q_PROPERTY(bool completed READ completed NOTIFY changed)
    Q_PROPERTY(korvella::IconGlyph checkIcon READ checkIcon CONSTANT)
    Q_PROPERTY(korvella::IconGlyph checkCircleIcon READ checkCircleIcon CONSTANT)
    Q_PROPERTY(QColor accent READ accent CONSTANT)
    Q_PROPERTY(QColor primary READ primary CONSTANT)
    Q_PROPERTY(QColor checkFill READ checkFill CONSTANT)
    Q_PROPERTY(QColor segmentOutline READ segmentOutline CONSTANT)
    Q_PROPERTY(QColor textColor READ textColor CONSTANT)
    Q_PROPERTY(QColor caseColor READ caseColor CONSTANT)
    Q_PROPERTY(QColor screenColor READ screenColor CONSTANT)
    Q_PROPERTY(QColor sheen READ sheen CONSTANT)
    Q_PROPERTY(QColor faintSheen READ faintSheen CONSTANT)
    Q_PROPERTY(QColor sheenEnd READ sheenEnd CONSTANT)
    Q_PROPERTY(QColor cardFill READ cardFill CONSTANT)
    Q_PROPERTY(QColor cardBorder READ cardBorder CONSTANT)
    Q_PROPERTY(QColor barTrack READ barTrack CONSTANT)
    Q_PROPERTY(int bottomSpace READ bottomSpace CONSTANT)

public:
    static constexpr int kFirstLogMs = 800;
    static constexpr int kBetweenSetsMs = 600;
    static constexpr int kNextAfterCompletionMs = 100;

    explicit DemoWatchSyncModel(WatchSyncServices services, QObject *parent = nullptr);
    ~DemoWatchSyncModel() override;

    const WorkoutExercise &exercise() const { return *exercise_; }
    int currentIndex() const { return index_; }
    int loggedSets() const;
    int totalSets() const;

    QString setLabel() const;
    QString headerCount() const;
    QVariantList segments() const;
    QString exerciseName() const;
    QVariantList fieldButtons() const;
    int checkPopCount() const { return popCount_; }
    QString syncTitle() const;
    QString syncCount() const;
    double syncFraction() const;
    QVariantList features() const;
    bool completed() const { return completed_; }
    IconGlyph checkIcon() const;
    IconGlyph checkCircleIcon() const;
    static QColor accent() { return QColor(0x00, 0xBC, 0xD4); }  // cyan
    static QColor primary();
    static QColor checkFill();
    static QColor segmentOutline() { return QColor(Qt::white); }
    static QColor textColor() { return QColor(Qt::white); }
    static QColor caseColor() { return QColor(0x1C, 0x1C, 0x1E); }
    static QColor screenColor() { return QColor(Qt::black); }
    static QColor sheen() { return QColor::fromRgbF(1, 1, 1, 0.12f); }
    static QColor faintSheen() { return QColor::fromRgbF(1, 1, 1, 0.05f); }
    static QColor sheenEnd() { return QColor::fromRgbF(1, 1, 1, 0); }
    static QColor cardFill() { return QColor::fromRgbF(1, 1, 1, 0.06f); }
    static QColor cardBorder() { return QColor::fromRgbF(1, 1, 1, 0.12f); }
    static QColor barTrack() { return QColor::fromRgbF(1, 1, 1, 0.12f); }
    int bottomSpace() const { return 120; }

Q_SIGNALS:
    void changed();

private:
    ScreenTask progress();
    void logCurrentSet();
    void rebuild();

    WatchSyncServices services_;
    WorkoutExercisePtr exercise_;
    int index_ = 0;
    bool completed_ = false;
    int popCount_ = 0;
    int poppedAtLogged_ = -1;
    ScreenBoundDelays delays_;
};

}  // namespace korvella
