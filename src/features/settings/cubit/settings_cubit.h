#pragma once

// The settings page's state holder: mirrors the user service's current user
// and signed-in flag, with a new state on every notification of that
// service, and holds the services and app-wide holders the page's rows call.
// It keeps no data of its own.

#include "core/cubit.h"
#include "features/settings/cubit/settings_state.h"

#include <QDateTime>
#include <QMetaObject>

#include <qcoro/qcorotask.h>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

namespace korvella {

class AnalyticsServiceProtocol;
class AuthenticationServiceProtocol;
class CoachPresenceProtocol;
class DataServiceProtocol;
class ExerciseLogService;
class FeedbackServiceProtocol;
class NotificationServiceProtocol;
class NutritionServiceProtocol;
class SettingsNavigationProtocol;
class UserEquipmentProfileService;
class UserService;
class WorkoutPlanServiceProtocol;

class SettingsCubit : public Cubit<SettingsState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the settings page")
public:
    // What the page's rows and account actions call; none owned, all outlive
    // the holder. Those that may be missing are pointers.
    struct Services {
        UserService &users;
        ExerciseLogService *logs = nullptr;
        AnalyticsServiceProtocol &analytics;
        std::shared_ptr<AuthenticationServiceProtocol> authentication;
        FeedbackServiceProtocol &feedback;
        WorkoutPlanServiceProtocol &plans;
        UserEquipmentProfileService *equipmentProfiles = nullptr;
        NutritionServiceProtocol &nutrition;
        NotificationServiceProtocol &notifications;
        DataServiceProtocol *data = nullptr;
        SettingsNavigationProtocol &navigation;
        CoachPresenceProtocol *coach = nullptr;
        // The streak count of the exercise log, from a start date or all of
        // it; the log's own when not given.
        std::function<QCoro::Task<void>(std::optional<QDateTime>)> calculateKorvellaCount = nullptr;
    };

    explicit SettingsCubit(Services services, QObject *parent = nullptr);
    ~SettingsCubit() override;

    const Services &services() const { return services_; }

protected:
    void onClose() override;

private:
    void userServiceListener();

    Services services_;
    QMetaObject::Connection listener_;
};

}  // namespace korvella
