#pragma once

// The reminder settings of a body sheet, for the weigh-in reminder and its
// measurement twin: whether it is on, its day (the weight's "every day" is
// day 0; weekdays are 1 = Monday ... 7 = Sunday) and its time. The values
// are read from the preferences once, when the sheet opens; each change is
// written, then the reminder is scheduled or cancelled (not awaited: the
// notification service schedules only while the stored flag is on). A
// stored value outside its range reads as the default. The weight's twin
// also holds the health-store switch.

#include "core/async.h"
#include "ui/icons/icon_fonts.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QTime>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>

namespace korvella {

class AppLocalizations;
class Clock;
class ModalSheetPresenterProtocol;
class NotificationServiceProtocol;
class SharedPrefs;

// The preference keys, defaults and day range of one reminder.
struct ReminderSettingsKind {
    QString enabledKey;
    QString dayKey;
    QString hourKey;
    QString minuteKey;
    int firstDay = 0;  // 0: "every day" is a choice
    int defaultDay = 0;
    int defaultHour = 7;
    int defaultMinute = 0;
    bool weight = true;  // the weigh-in reminder (else the measurement one)

    static ReminderSettingsKind weighIn();
    static ReminderSettingsKind measurement();
};

class ReminderSettingsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by a settings sheet's route")
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString reminderTitle READ reminderTitle CONSTANT)
    Q_PROPERTY(bool enabled READ enabled NOTIFY enabledChanged)
    Q_PROPERTY(QString frequencyTitle READ frequencyTitle CONSTANT)
    Q_PROPERTY(QString frequencyLabel READ frequencyLabel NOTIFY dayChanged)
    Q_PROPERTY(int day READ day NOTIFY dayChanged)
    Q_PROPERTY(QString timeTitle READ timeTitle CONSTANT)
    Q_PROPERTY(QString timeText READ timeText NOTIFY timeChanged)
    // {"label", "day", "selected"} per choice, in order.
    Q_PROPERTY(QVariantList frequencyOptions READ frequencyOptions NOTIFY dayChanged)
    Q_PROPERTY(bool showHealth READ showHealth CONSTANT)
    Q_PROPERTY(QString healthTitle READ healthTitle CONSTANT)
    Q_PROPERTY(QString healthDescription READ healthDescription CONSTANT)
    Q_PROPERTY(bool healthEnabled READ healthEnabled NOTIFY healthEnabledChanged)
    Q_PROPERTY(QColor accentColor READ accentColor CONSTANT)
    Q_PROPERTY(QColor healthColor READ healthColor CONSTANT)
    Q_PROPERTY(QColor sheetColor READ sheetColor CONSTANT)
    Q_PROPERTY(korvella::IconGlyph bellIcon READ bellIcon CONSTANT)
    Q_PROPERTY(korvella::IconGlyph repeatIcon READ repeatIcon CONSTANT)
    Q_PROPERTY(korvella::IconGlyph clockIcon READ clockIcon CONSTANT)
    Q_PROPERTY(korvella::IconGlyph heartIcon READ heartIcon CONSTANT)
    Q_PROPERTY(korvella::IconGlyph checkIcon READ checkIcon CONSTANT)
public:
    struct Services {
        SharedPrefs &prefs;
        NotificationServiceProtocol &notifications;
        Clock &clock;
        const AppLocalizations &texts;
        // Where the time picker shows; null: no picker.
        std::function<std::shared_ptr<ModalSheetPresenterProtocol>()> sheets = nullptr;
        // Pops the sheet's route.
        std::function<void()> close = nullptr;
    };
    static inline const QString healthKey = QStringLiteral("healthkit_weight_sync_enabled");

    ReminderSettingsModel(ReminderSettingsKind kind, Services services, QObject *parent = nullptr);

    QString title() const;
    QString reminderTitle() const;
    bool enabled() const { return enabled_; }
    QString frequencyTitle() const;
    int day() const { return day_; }
    QTime time() const { return time_; }
    QString frequencyLabel() const { return dayLabel(day_); }
    // `everyDay` for 0, else the weekday's full name in the app's locale.
    QString dayLabel(int day) const;
    QString timeTitle() const;
    QString timeText() const;
    QVariantList frequencyOptions() const;
    bool showHealth() const { return kind_.weight; }
    QString healthTitle() const;
    QString healthDescription() const;
    bool healthEnabled() const { return health_; }
    QColor accentColor() const;
    QColor healthColor() const;
    QColor sheetColor() const;
    IconGlyph bellIcon() const;
    IconGlyph repeatIcon() const;
    IconGlyph clockIcon() const;
    IconGlyph heartIcon() const;
    IconGlyph checkIcon() const;

    Q_INVOKABLE void setEnabled(bool enabled);
    Q_INVOKABLE void chooseDay(int day);
    Q_INVOKABLE void setTime(int hour, int minute);
    Q_INVOKABLE void pickTime();
    Q_INVOKABLE void setHealthEnabled(bool enabled);
    // Closes the sheet (its route pops), once.
    Q_INVOKABLE void pop();

Q_SIGNALS:
    void enabledChanged();
    void dayChanged();
    void timeChanged();
    void healthEnabledChanged();

private:
    void scheduleOrCancel();
    GuardedTask pickTimeTask();
    int readInt(const QString &key, int low, int high, int fallback) const;

    ReminderSettingsKind kind_;
    Services services_;
    bool enabled_ = false;
    int day_ = 0;
    QTime time_;
    bool health_ = true;
    bool closed_ = false;
};

}  // namespace korvella
