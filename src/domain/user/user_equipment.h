#pragma once

// The equipment a user has at one place: equipment kinds with their weight
// step and, for free weights, the weights owned in kilograms and pounds,
// grouped into named profiles.

#include "domain/domain_enums.h"
#include "domain/workout_plan/protocols/shareable_item.h"
#include "core/change_notifier.h"
#include "core/json.h"

#include <QString>

#include <cstddef>
#include <memory>
#include <optional>
#include <utility>
#include <vector>

namespace korvella {

class CurrentUserSource;
class KorvellaUser;

// Weight -> available, in the order stored.
using AvailableWeights = std::vector<std::pair<double, bool>>;

class UserEquipment;
using UserEquipmentPtr = std::shared_ptr<UserEquipment>;

class UserEquipment : public ChangeNotifier {
public:
    // Reads the map; dumbbells, kettlebells and medicine balls without a
    // weight map get their full range, all available. A weight key that is
    // not a number reads as 0, a value that is not a boolean as available.
    explicit UserEquipment(const Json &dictionary = Json());
    static UserEquipmentPtr create(const Json &dictionary = Json()) { return std::make_shared<UserEquipment>(dictionary); }

    std::optional<QString> equipmentId;  // an Equipment name
    std::optional<double> equipmentIncrement;
    std::optional<AvailableWeights> kgAvailableWeights;
    std::optional<AvailableWeights> lbAvailableWeights;

    Json dictionaryObject() const;
    // Replaces the pound map for imperial, else the kilogram map; notifies.
    void setAvailableWeights(AvailableWeights weights, UnitSystem unitSystem);
    QString readableName() const;

    // Same id and increment; the weight maps take no part.
    bool operator==(const UserEquipment &other) const;
    std::size_t hashCode() const;
};

struct Place {
    QString iconUrl;
    QString name;
    double latitude = 0;
    double longitude = 0;
    QString address;

    // None unless all five values are present with their kinds.
    static std::optional<Place> fromDictionary(const Json &map);
    Json toDictionary() const;
    QString toString() const;
    bool operator==(const Place &) const = default;
};

class UserEquipmentProfile;
using UserEquipmentProfilePtr = std::shared_ptr<UserEquipmentProfile>;

class UserEquipmentProfile : public ShareableChangeNotifier {
public:
    // Registers with `userService` until dispose(): every notification sets
    // the current user and the record's owner id. Throws RecordReadError on
    // a malformed base date.
    UserEquipmentProfile(CurrentUserSource &userService, const Json &dictionary = Json(),
                         std::optional<QString> id = std::nullopt);
    ~UserEquipmentProfile() override;
    UserEquipmentProfile(const UserEquipmentProfile &) = delete;
    UserEquipmentProfile &operator=(const UserEquipmentProfile &) = delete;

    QString id;
    QString name;
    std::shared_ptr<Place> location;
    std::shared_ptr<std::vector<UserEquipmentPtr>> availableEquipment;
    bool bodyweightOnly = false;
    bool isDefaultProfile = false;
    bool shouldHighlight = false;
    std::shared_ptr<KorvellaUser> currentUser;

    Json dictionaryObject() const;
    // A duplicate under a new id, for the same user service.
    UserEquipmentProfilePtr copyObject() const;
    void dispose();

    // Same id, name, place object, equipment list object and flag.
    bool operator==(const UserEquipmentProfile &other) const;
    std::size_t hashCode() const;

private:
    void onUserChanged();
    CurrentUserSource *userService_;
    std::optional<ChangeNotifier::ListenerId> listener_;
};

}  // namespace korvella
