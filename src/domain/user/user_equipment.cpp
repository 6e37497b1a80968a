#include "domain/user/user_equipment.h"

#include "domain/record_texts.h"
#include "domain/user/current_user_source.h"
#include "domain/user/equipment_weight_ranges.h"
#include "domain/user/korvella_user.h"
#include "core/helper_functions.h"
#include "core/id_generator.h"
#include "core/real_text.h"

#include <QHashFunctions>

namespace korvella {

namespace {

std::optional<AvailableWeights> weightsAt(const Json &map, std::string_view key) {
    const Json &v = jsonAt(map, key);
    if (!v.is_object()) return std::nullopt;
    AvailableWeights weights;
    for (auto it = v.begin(); it != v.end(); ++it) {
        bool ok = false;
        double weight = QString::fromStdString(it.key()).trimmed().toDouble(&ok);
        if (!ok || !std::isfinite(weight)) weight = 0;
        const bool available = it.value().is_boolean() ? it.value().get<bool>() : true;
        weights.emplace_back(weight, available);
    }
    return weights;
}

AvailableWeights allAvailable(std::span<const double> range) {
    AvailableWeights weights;
    weights.reserve(range.size());
    for (double w : range) weights.emplace_back(w, true);
    return weights;
}

Json weightsValue(const std::optional<AvailableWeights> &weights) {
    if (!weights) return Json();
    Json map = Json::object();
    for (const auto &[w, available] : *weights) map[realText(w).toStdString()] = available;
    return map;
}

// Display label of an equipment kind; the kinds after "machines" and the
// chest fly machine have none.
QString equipmentLabel(Equipment e) {
    if (enumIndex(e) > enumIndex(Equipment::machines) || e == Equipment::chest_fly_machine) return QString();
    return recordTexts().text(storedName(e).toLower().toStdString());
}

}  // namespace

// --- UserEquipment --------------------------------------------------------------------

UserEquipment::UserEquipment(const Json &dictionary)
    : equipmentId(tryCastAt<QString>(dictionary, "equipment_id")),
      kgAvailableWeights(weightsAt(dictionary, "kg_available_weights")),
      lbAvailableWeights(weightsAt(dictionary, "lb_available_weights")) {
    if (const auto n = numberAt(dictionary, "equipment_increment")) equipmentIncrement = *n;
    using namespace EquipmentWeightRanges;
    std::span<const double> kg, lb;
    if (equipmentId == QStringLiteral("dumbbell")) {
        kg = fullDumbbellRangeKg();
        lb = fullDumbbellRangeLb();
    } else if (equipmentId == QStringLiteral("kettlebell")) {
        kg = fullKettlebellRangeKg();
        lb = fullKettlebellRangeLb();
    } else if (equipmentId == QStringLiteral("medicine_ball")) {
        kg = fullMedicineBallRangeKg();
        lb = fullMedicineBallRangeLb();
    } else {
        return;
    }
    if (!kgAvailableWeights) kgAvailableWeights = allAvailable(kg);
    if (!lbAvailableWeights) lbAvailableWeights = allAvailable(lb);
}

Json UserEquipment::dictionaryObject() const {
    Json map = Json::object();
    map["equipment_id"] = equipmentId ? Json(equipmentId->toStdString()) : Json();
    map["equipment_increment"] = equipmentIncrement ? Json(*equipmentIncrement) : Json();
    map["kg_available_weights"] = weightsValue(kgAvailableWeights);
    map["lb_available_weights"] = weightsValue(lbAvailableWeights);
    return removeNull(std::move(map));
}

void UserEquipment::setAvailableWeights(AvailableWeights weights, UnitSystem unitSystem) {
    if (unitSystem == UnitSystem::imperial) {
        lbAvailableWeights = std::move(weights);
    } else {
        kgAvailableWeights = std::move(weights);
    }
    notifyListeners();
}

QString UserEquipment::readableName() const {
    if (!equipmentId) return QString();
    if (const auto kind = tryFromString<Equipment>(equipmentId->toStdString())) return equipmentLabel(*kind);
    QString text = *equipmentId;
    text.replace(QLatin1Char('_'), QLatin1Char(' '));
    if (!text.isEmpty()) text[0] = text[0].toUpper();
    return text;
}

bool UserEquipment::operator==(const UserEquipment &other) const {
    return equipmentId == other.equipmentId && equipmentIncrement == other.equipmentIncrement;
}

std::size_t UserEquipment::hashCode() const {
    return qHashMulti(0, equipmentId.value_or(QString()), equipmentIncrement.value_or(-1));
}

// --- Place ------------------------------------------------------------------------------

std::optional<Place> Place::fromDictionary(const Json &map) {
    const auto icon = tryCastAt<QString>(map, "iconUrl");
    const auto name = tryCastAt<QString>(map, "name");
    const auto latitude = numberAt(map, "latitude");
    const auto longitude = numberAt(map, "longitude");
    const auto address = tryCastAt<QString>(map, "address");
    if (!icon || !name || !latitude || !longitude || !address) return std::nullopt;
    return Place{*icon, *name, *latitude, *longitude, *address};
}

Json Place::toDictionary() const {
    Json map = Json::object();
    map["iconUrl"] = iconUrl.toStdString();
    map["name"] = name.toStdString();
    map["latitude"] = latitude;
    map["longitude"] = longitude;
    map["address"] = address.toStdString();
    return map;
}

QString Place::toString() const {
    return QStringLiteral("Place{name: ") + name + QStringLiteral(", latitude: ") + realText(latitude) +
           QStringLiteral(", longitude: ") + realText(longitude) + QLatin1Char('}');
}

// --- UserEquipmentProfile ------------------------------------------------------------------

UserEquipmentProfile::UserEquipmentProfile(CurrentUserSource &userService, const Json &dictionary,
                                           std::optional<QString> id)
    : ShareableChangeNotifier(dictionary, "UserEquipmentProfile"),
      id(id ? *id : appIdGenerator().newId()),
      name(tryCastAt<QString>(dictionary, "name").value_or(QString())),
      availableEquipment(std::make_shared<std::vector<UserEquipmentPtr>>()),
      bodyweightOnly(tryCastAt<bool>(dictionary, "bodyweight_only").value_or(false)),
      userService_(&userService) {
    if (const Json &place = jsonAt(dictionary, "location"); place.is_object()) {
        if (auto p = Place::fromDictionary(place)) location = std::make_shared<Place>(*p);
    }
    for (const auto &entry : castMapArray(jsonAt(dictionary, "available_equipment"))) {
        availableEquipment->push_back(UserEquipment::create(entry));
    }
    listener_ = userService.userChanges().addListener([this](const auto &) { onUserChanged(); });
}

UserEquipmentProfile::~UserEquipmentProfile() { dispose(); }

void UserEquipmentProfile::onUserChanged() {
    currentUser = userService_->currentUser();
    userID = currentUser ? currentUser->userId : std::nullopt;
}

void UserEquipmentProfile::dispose() {
    if (listener_) {
        userService_->userChanges().removeListener(*listener_);
        listener_.reset();
    }
}

Json UserEquipmentProfile::dictionaryObject() const {
    Json map = Json::object();
    map["name"] = name.toStdString();
    map["location"] = location ? location->toDictionary() : Json();
    map["bodyweight_only"] = bodyweightOnly;
    Json list = Json::array();
    for (const auto &e : *availableEquipment) list.push_back(e->dictionaryObject());
    map["available_equipment"] = std::move(list);
    return withShareableItem(std::move(map));
}

UserEquipmentProfilePtr UserEquipmentProfile::copyObject() const {
    return std::make_shared<UserEquipmentProfile>(*userService_, dictionaryObject());
}

bool UserEquipmentProfile::operator==(const UserEquipmentProfile &other) const {
    return id == other.id && name == other.name && location == other.location &&
           availableEquipment == other.availableEquipment && bodyweightOnly == other.bodyweightOnly;
}

std::size_t UserEquipmentProfile::hashCode() const {
    return qHashMulti(0, id, name, quintptr(location.get()), quintptr(availableEquipment.get()), bodyweightOnly);
}

}  // namespace korvella
