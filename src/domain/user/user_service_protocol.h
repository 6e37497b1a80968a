#pragma once

// What the records and the storage gateway need of the user service.

#include "domain/domain_enums.h"
#include "domain/user/current_user_source.h"
#include "core/change_notifier.h"

#include <QDateTime>
#include <QObject>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace korvella {

class KorvellaUser;

// Listeners connect to `changed`, which carries every notification's
// property name (empty for none). Records, which are not QObjects, follow the
// user through userChanges(); they hear each notification before the signal's
// listeners.
class UserServiceProtocol : public QObject, public CurrentUserSource {
    Q_OBJECT
public:
    ~UserServiceProtocol() override = default;
    ChangeNotifier &userChanges() final { return recordListeners_; }
    // The identifier and first name of the current user, for stamping new records.
    virtual std::optional<QString> currentUserId() const = 0;
    virtual std::optional<QString> currentUserFirstName() const = 0;
    // The user's first day of the week (account details).
    virtual WeekDay firstDayOfWeek() const = 0;
    // The weekly workout goal of the user's streak record, none when unset.
    virtual std::optional<int> streakWeeklyWorkoutGoal() const = 0;
    virtual void setStreakWeeklyWorkoutGoal(int goal) = 0;
    // Starts saving the user document; does not wait for it.
    virtual void saveUserInDatabase() = 0;
    // Replaces the weekly streak history of the current user's streak record
    // (week start to the streak count reached that week) and sends no
    // notification; the caller saves. Without a current user, nothing.
    virtual void replaceStreakCountHistory(std::vector<std::pair<QDateTime, int>> history);
    // Sets the current user's active plan id and starts saving the user
    // document. Without a current user, nothing.
    virtual void setActiveWorkoutPlanId(const QString &planId);
    // The running app's version, which stamps new plan days and the workout
    // records the data migration upgrades; none when it is not known.
    virtual std::optional<QString> appVersion() const = 0;

    // What listeners read when a notification arrives, to decide whether to
    // load their own collections.
    virtual bool isUserLoggedIn() const = 0;
    virtual bool isLocalUserDataLoaded() const = 0;
    virtual bool isServerUserDataLoaded() const = 0;

    // Listeners of named notifications ("userDataLoadedFromLocal", ...): they
    // hear only notifications that carry one of `properties`, and after every
    // listener of `changed` has heard it. Safe to remove during a notification.
    using PropertyListener = std::function<void(const QString &property)>;
    ChangeNotifier::ListenerId addPropertyListener(const QStringList &properties, PropertyListener listener);
    void removePropertyListener(ChangeNotifier::ListenerId id) { propertyListeners_.removeListener(id); }

Q_SIGNALS:
    void changed(const QString &property);

protected:
    // Sends one notification: to the records, then `changed` (directly, so
    // listeners run before this returns), then the listeners of its name.
    void announce(const std::optional<QString> &property = std::nullopt);

private:
    ChangeNotifier recordListeners_;
    ChangeNotifier propertyListeners_;
};

}  // namespace korvella
