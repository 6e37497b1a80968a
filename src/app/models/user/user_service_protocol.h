#pragma once

// What the records and the storage gateway need of the user service.

#include "app/models/domain_enums.h"
#include "app/models/user/current_user_source.h"
#include "core/change_notifier.h"

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace korvella {

class KorvellaUser;

class UserServiceProtocol : public CurrentUserSource {
public:
    ~UserServiceProtocol() override = default;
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
    // hear only notifications that carry one of `properties`. By default a
    // filter among the global listeners of userChanges(); the user service
    // calls them after all global listeners.
    using PropertyListener = std::function<void(const QString &property)>;
    virtual ChangeNotifier::ListenerId addPropertyListener(const QStringList &properties, PropertyListener listener) {
        return userChanges().addListener([properties, listener](const std::optional<QString> &property) {
            if (property && properties.contains(*property)) listener(*property);
        });
    }
    virtual void removePropertyListener(ChangeNotifier::ListenerId id) { userChanges().removeListener(id); }
};

}  // namespace korvella
