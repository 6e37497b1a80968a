#pragma once

// What each view of an activity shows, computed here so the views only lay it
// out. A view model is given the activity's content and the moment of drawing;
// each property signals only when its own value changed.

#include "activity_content.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace lumenpane {

// The platform's standard colours, as drawn on the dark lock screen and island.
namespace palette {
inline const QColor teal{0x40, 0xC8, 0xE0};
inline const QColor green{0x30, 0xD1, 0x58};
inline const QColor orange{0xFF, 0x9F, 0x0A};
inline const QColor gray{0x8E, 0x8E, 0x93};
inline const QColor white{0xFF, 0xFF, 0xFF};
}  // namespace palette

struct WorkoutDisplay {
    bool resting = false;   // the rest end lies after the moment of drawing
    QString restText;       // "rest_string", shown in place of the logo while resting
    QString timerText;      // elapsed time, or the rest countdown while resting
    QColor timerColor;      // teal, orange while resting
    double progress = 0;    // clamped to 0..1 for drawing; not a number draws empty
    QColor accentColor;     // the bar and the set text: teal
    QString exerciseTitle;  // an absent required text draws as an empty line
    QString exerciseName;
    QString setText;
    bool operator==(const WorkoutDisplay &) const = default;
};
WorkoutDisplay workoutDisplay(const WorkoutContent &content, qint64 nowMs);

struct OnboardingDisplay {
    bool complete = false;
    QString stepCounter;       // "<current> <of-word> <total>" (lock screen)
    QString shortStepCounter;  // "<current>/<total>" (island)
    QString statusWord;        // complete word or setup word (lock screen)
    QString shortStatusWord;   // done word or setup word (island)
    QColor accentColor;        // green when complete, else teal
    double progress = 0;       // clamped to 0..1 for drawing
    QString motivationalMessage;
    QString footerText;        // lock screen: the emoji when complete, else the call to continue
    QString stepTitle;
    QString islandEndText;     // island: the emoji when complete, else the short call to continue
    QColor endColor;           // of both: white for the emoji, teal for the call
    bool operator==(const OnboardingDisplay &) const = default;
};
OnboardingDisplay onboardingDisplay(const OnboardingContent &content);

// 0..1; not a number gives 0.
double clampedProgress(double progress);

// A property backed by a display field, with its own change signal.
#define LUMENPANE_DISPLAY_PROPERTY(Type, name)                  \
    Q_PROPERTY(Type name READ name NOTIFY name##Changed)        \
public:                                                         \
    Type name() const { return display_.name; }                 \
    Q_SIGNAL void name##Changed();                              \
                                                                \
private:

class ActivityViewModel : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(QString activityId READ activityId CONSTANT)
    Q_PROPERTY(QString kind READ kind CONSTANT)
public:
    ActivityViewModel(const ActivityContent &content, QObject *parent);
    QString activityId() const { return attributes_.canonicalId(); }
    QString kind() const { return toString(kind_); }
    ActivityKind activityKind() const { return kind_; }

    // New values from the suite (same activity and kind).
    virtual void setContent(const ActivityContent &content) = 0;
    // The moment of drawing, in ms since the epoch.
    virtual void setNow(qint64 nowMs) = 0;

    static std::unique_ptr<ActivityViewModel> make(const ActivityContent &content, qint64 nowMs,
                                                   QObject *parent = nullptr);

private:
    LiveActivitiesAppAttributes attributes_;
    ActivityKind kind_;
};

class WorkoutViewModel : public ActivityViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made from an activity's content")
    LUMENPANE_DISPLAY_PROPERTY(bool, resting)
    LUMENPANE_DISPLAY_PROPERTY(QString, restText)
    LUMENPANE_DISPLAY_PROPERTY(QString, timerText)
    LUMENPANE_DISPLAY_PROPERTY(QColor, timerColor)
    LUMENPANE_DISPLAY_PROPERTY(double, progress)
    LUMENPANE_DISPLAY_PROPERTY(QColor, accentColor)
    LUMENPANE_DISPLAY_PROPERTY(QString, exerciseTitle)
    LUMENPANE_DISPLAY_PROPERTY(QString, exerciseName)
    LUMENPANE_DISPLAY_PROPERTY(QString, setText)
public:
    WorkoutViewModel(const ActivityContent &content, qint64 nowMs, QObject *parent = nullptr);
    void setContent(const ActivityContent &content) override;
    void setNow(qint64 nowMs) override;

private:
    void update(WorkoutDisplay next);
    WorkoutContent content_;
    qint64 nowMs_;
    WorkoutDisplay display_;
};

class OnboardingViewModel : public ActivityViewModel {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made from an activity's content")
    LUMENPANE_DISPLAY_PROPERTY(bool, complete)
    LUMENPANE_DISPLAY_PROPERTY(QString, stepCounter)
    LUMENPANE_DISPLAY_PROPERTY(QString, shortStepCounter)
    LUMENPANE_DISPLAY_PROPERTY(QString, statusWord)
    LUMENPANE_DISPLAY_PROPERTY(QString, shortStatusWord)
    LUMENPANE_DISPLAY_PROPERTY(QColor, accentColor)
    LUMENPANE_DISPLAY_PROPERTY(double, progress)
    LUMENPANE_DISPLAY_PROPERTY(QString, motivationalMessage)
    LUMENPANE_DISPLAY_PROPERTY(QString, footerText)
    LUMENPANE_DISPLAY_PROPERTY(QString, stepTitle)
    LUMENPANE_DISPLAY_PROPERTY(QString, islandEndText)
    LUMENPANE_DISPLAY_PROPERTY(QColor, endColor)
public:
    OnboardingViewModel(const ActivityContent &content, QObject *parent = nullptr);
    void setContent(const ActivityContent &content) override;
    void setNow(qint64) override {}

private:
    void update(OnboardingDisplay next);
    OnboardingDisplay display_;
};

}  // namespace lumenpane
