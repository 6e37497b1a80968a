#pragma once

// The equipment profile sheets, registered with the router: the profile
// list, a profile's detail, the weights of one piece and the profiles' two
// option sheets. Each builder makes the sheet's state holder, with a
// navigator bound to the router that shows the sheet, and keeps both alive
// as long as the route.

#include <QStringList>

namespace korvella {

class AlertProtocol;
class Haptics;
class UserEquipmentProfileService;
class UserServiceProtocol;
struct FeatureContext;

namespace router {
class PageRegistry;
}  // namespace router

// What the sheets' holders are made with; all outlive the registration. A
// sheet whose service is missing cannot be built (the router shows its error
// page).
struct EquipmentProfilePageServices {
    Haptics *haptics = nullptr;  // required
    UserServiceProtocol *users = nullptr;
    UserEquipmentProfileService *equipmentProfiles = nullptr;
    AlertProtocol *alert = nullptr;
};

// The routes whose pages this registers (declared under the root and the
// workout routes: the same page in each).
QStringList equipmentProfilePageRoutes();

void registerEquipmentProfilePages(router::PageRegistry &pages, const EquipmentProfilePageServices &services = {});
// The same, with the services taken from the app's feature context.
void registerEquipmentProfilePages(router::PageRegistry &pages, const FeatureContext &context);
void unregisterEquipmentProfilePages(router::PageRegistry &pages);

}  // namespace korvella
