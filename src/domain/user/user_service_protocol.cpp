#include "domain/user/user_service_protocol.h"

#include "domain/gamification/user_korvella.h"
#include "domain/user/korvella_user.h"

namespace korvella {

ChangeNotifier::ListenerId UserServiceProtocol::addPropertyListener(const QStringList &properties,
                                                                    PropertyListener listener) {
    return propertyListeners_.addListener(
        [properties, listener = std::move(listener)](const std::optional<QString> &property) {
            if (property && properties.contains(*property)) listener(*property);
        });
}

void UserServiceProtocol::announce(const std::optional<QString> &property) {
    recordListeners_.notifyListeners(property);
    Q_EMIT changed(property.value_or(QString()));
    if (property) propertyListeners_.notifyListeners(property);
}

void UserServiceProtocol::replaceStreakCountHistory(std::vector<std::pair<QDateTime, int>> history) {
    const auto user = currentUser();
    if (!user) return;
    if (!user->korvella) user->korvella = UserKorvella::create();
    user->korvella->streakCountHistory = std::move(history);
}

void UserServiceProtocol::setActiveWorkoutPlanId(const QString &planId) {
    const auto user = currentUser();
    if (!user) return;
    user->activeWorkoutPlanId = planId;
    saveUserInDatabase();
}

}  // namespace korvella
