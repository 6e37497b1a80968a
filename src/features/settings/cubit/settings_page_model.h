#pragma once

// The settings page as its view lays it out: every section, row, trailing
// text, visibility and switch position, computed from the holder's state,
// the preferences and the current language; and what a tap on each row does.
// The switch rows keep their own position: it starts from the row's starting
// value, follows that value only when it changes, and moves at once when the
// user flips it, whatever the operation then does.

#include "core/async.h"
#include "features/settings/cubit/settings_account_actions.h"
#include "features/settings/cubit/settings_rows_model.h"

#include <QDateTime>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

#include <chrono>
#include <functional>
#include <map>
#include <memory>
#include <optional>

namespace korvella {

class AlertProtocol;
class Clock;
class Scheduler;
class Haptics;
class SettingsCubit;
struct SettingsState;
class SharedPrefs;
class UrlLauncherProtocol;

class SettingsPageModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the settings page")
    Q_PROPERTY(korvella::SettingsRowsModel *rows READ rows CONSTANT)
    Q_PROPERTY(bool showCreateAccount READ showCreateAccount NOTIFY pageChanged)
    Q_PROPERTY(QString createAccountText READ createAccountText NOTIFY pageChanged)
    Q_PROPERTY(QString createAccountButton READ createAccountButton NOTIFY pageChanged)
    Q_PROPERTY(QString footerTitle READ footerTitle NOTIFY pageChanged)
    Q_PROPERTY(QString footerVersion READ footerVersion NOTIFY pageChanged)
    Q_PROPERTY(bool awaitingFrame READ awaitingFrame NOTIFY awaitingFrameChanged)
public:
    struct Services {
        SharedPrefs &prefs;
        Haptics &haptics;
        AlertProtocol &alert;
        UrlLauncherProtocol *urlLauncher = nullptr;
        QString webSiteUrl = {};
        // The video cache's size as text; none: the row shows "...".
        std::function<QString()> cacheSize = nullptr;
        // The locale the app shows, for a user without a stored language.
        std::function<QString()> shownLanguage = nullptr;
        Clock *clock = nullptr;  // appClock() when null
        Scheduler *scheduler = nullptr;  // appScheduler() when null
        // What the account actions run with, made at each tap; none: the
        // e-mail, log-out and delete rows are disabled.
        std::function<SettingsAccountTools()> accountTools = nullptr;
    };

    // Preference keys of the reminder switches.
    static inline const QString dailyBriefingKey = QStringLiteral("daily_briefing_enabled");
    static inline const QString photoReminderKey = QStringLiteral("photo_reminder_enabled");
    static inline const QString weeklyReportKey = QStringLiteral("weekly_report_reminder_enabled");

    SettingsPageModel(SettingsCubit &cubit, Services services, QObject *parent = nullptr);
    ~SettingsPageModel() override;

    SettingsRowsModel *rows() { return &rows_; }
    bool showCreateAccount() const;
    QString createAccountText() const;
    QString createAccountButton() const;
    QString footerTitle() const;
    QString footerVersion() const;

    // The language code the page counts as current: the account's, else the
    // shown locale's language with deprecated codes replaced ("iw" -> "he").
    QString currentLanguageCode() const;

    // A tap on a row; rows that are disabled do nothing.
    Q_INVOKABLE void tap(const QString &rowId);
    // The switch of a switch row flipped to `value`.
    Q_INVOKABLE void flip(const QString &rowId, bool value);
    Q_INVOKABLE void createAccount();

    // Builds the rows again (the view asks at each show; a state or a
    // language change does it too).
    Q_INVOKABLE void rebuild();

    // A chosen language is shown before it is saved: the save's disk writes
    // wait for the first frame drawn in it. A view that reports its
    // window's frames says so; without one the save follows at once.
    Q_INVOKABLE void setReportsFrames(bool reports);
    bool awaitingFrame() const { return awaitingFrame_; }
    // The window synchronised a frame, then presented it: reported by the
    // view while `awaitingFrame` holds.
    Q_INVOKABLE void frameSynchronised();
    Q_INVOKABLE void framePresented();
    // The longest wait for that frame, for a window that draws none.
    static constexpr std::chrono::milliseconds frameWaitLimit{500};

Q_SIGNALS:
    void pageChanged();
    void awaitingFrameChanged();
    void frameShown();

private:
    struct SwitchState {
        bool starting = false;
        bool value = false;
    };
    std::vector<SettingsRow> buildRows(const SettingsState &s);
    bool switchValue(const QString &rowId, bool starting);

    GuardedTask editFirstName();
    GuardedTask chooseGender();
    GuardedTask chooseBirthDate();
    GuardedTask chooseHeight();
    GuardedTask chooseWeight();
    GuardedTask chooseUnitSystem();
    GuardedTask chooseLanguage();
    GuardedTask chooseFirstDayOfWeek();
    GuardedTask runSwitch(QString rowId, bool value);
    // The first frame synchronised after the call, once presented.
    QCoro::Task<void> nextFrame();
    void setAwaitingFrame(bool awaiting);
    void endFrameWait();
    void openLegalPage(const QString &path);
    void firstDayChosen(int weekDay);

    Clock &clock() const;

    SettingsCubit &cubit_;
    Services services_;
    SettingsRowsModel rows_;
    std::map<QString, SwitchState> switches_;
    bool reportsFrames_ = false;
    bool awaitingFrame_ = false;
    bool frameSynchronised_ = false;
    QMetaObject::Connection stateConnection_;
};

}  // namespace korvella
