#include "features/equipment_profiles/cubit/equipment_profile_detail_cubit.h"

#include "core/number_formatters.h"
#include "features/equipment_profiles/cubit/equipment_profiles_navigator.h"
#include "l10n/translations.h"
#include "platform/apple/haptics.h"
#include "ui/text_field_controller.h"
#include "services/workout_plan/user_equipment_profile_service.h"

namespace korvella {

namespace {

EquipmentProfileDetailState initialState(UserEquipmentProfilePtr profile, bool newProfile, UnitSystem unitSystem,
                                         TextFieldController *nameController) {
    auto copy = profile->copyObject();
    return {std::move(profile), std::move(copy), newProfile, nameController, unitSystem, 0};
}

}  // namespace

EquipmentProfileDetailCubit::EquipmentProfileDetailCubit(UserEquipmentProfilePtr profile, bool newProfile,
                                                         UnitSystem unitSystem, UserEquipmentProfileService &service,
                                                         EquipmentProfilesNavigatorProtocol &navigator,
                                                         Haptics *haptics, QObject *parent)
    : Cubit(EquipmentProfileDetailState{}, parent),
      service_(service),
      navigator_(navigator),
      haptics_(requiredHaptics(haptics, "EquipmentProfileDetailCubit")),
      nameController_(new TextFieldController(profile->name, this)),
      list_(haptics) {
    emit(initialState(std::move(profile), newProfile, unitSystem, nameController_));
    connect(&list_, &EquipmentListModel::equipmentToggled, this,
            [this](Equipment kind) { toggleEquipment(kind); });
    connect(&list_, &EquipmentListModel::weightsPressed, this, [this](Equipment kind) {
        runGuarded(this, QStringLiteral("EquipmentProfileDetailCubit.editWeights"),
                   &EquipmentProfileDetailCubit::editWeights, kind);
    });
}

EquipmentProfileDetailCubit::~EquipmentProfileDetailCubit() = default;

Haptics &EquipmentProfileDetailCubit::haptics() const { return haptics_; }

bool EquipmentProfileDetailCubit::nameReadOnly() const {
    return state().equipmentProfile && state().equipmentProfile->location != nullptr;
}

EquipmentProfileDetailCubit::Shown EquipmentProfileDetailCubit::shownFor(const EquipmentProfileDetailState &s) const {
    Shown out;
    if (!s.localEquipmentProfile) return out;
    const auto &entries = *s.localEquipmentProfile->availableEquipment;
    const qint64 count = s.equipmentProfile->bodyweightOnly ? 0 : qint64(entries.size());
    out.nameText = s.nameController ? s.nameController->text() : QString();
    out.countText = Translations().number_selected(count, formattedInt(count));
    out.canSave = !entries.empty() && !out.nameText.isEmpty();
    return out;
}

// The copy is the same object in both states, so what it shows is compared
// with what was shown last.
void EquipmentProfileDetailCubit::show() {
    const Shown next = shownFor(state());
    const Shown before = std::exchange(shown_, next);
    notifyIf(before.nameText, next.nameText, &EquipmentProfileDetailCubit::nameTextChanged);
    notifyIf(before.countText, next.countText, &EquipmentProfileDetailCubit::countTextChanged);
    notifyIf(before.canSave, next.canSave, &EquipmentProfileDetailCubit::canSaveChanged);
    if (state().localEquipmentProfile)
        list_.setSelection(*state().localEquipmentProfile->availableEquipment, state().unitSystem);
}

void EquipmentProfileDetailCubit::stateChanged(const EquipmentProfileDetailState &, const EquipmentProfileDetailState &) {
    show();
}

void EquipmentProfileDetailCubit::toggleEquipment(Equipment kind) {
    const auto &copy = state().localEquipmentProfile;
    const QString name = QString::fromUtf8(toString(kind).data());
    auto &entries = *copy->availableEquipment;
    const auto held = std::erase_if(entries, [&](const UserEquipmentPtr &e) { return e && e->equipmentId == name; });
    if (held == 0) entries.push_back(UserEquipment::create(Json{{"equipment_id", name.toStdString()}}));
    emit(state().copyWith({.forceLoadCount = state().forceLoadCount + 1}));
}

void EquipmentProfileDetailCubit::updateName(const QString &text) {
    nameController_->setText(text);
    state().localEquipmentProfile->name = text;
    emit(state().copyWith({.forceLoadCount = state().forceLoadCount + 1}));
}

void EquipmentProfileDetailCubit::saveName(const QString &text) {
    state().localEquipmentProfile->name = text;
    emit(state().copyWith({}));
}

void EquipmentProfileDetailCubit::updateEquipment() {
    emit(state().copyWith({.forceLoadCount = state().forceLoadCount + 1}));
}

void EquipmentProfileDetailCubit::saveEquipmentProfile() {
    const auto &copy = state().localEquipmentProfile;
    copy->id = state().equipmentProfile->id;
    copy->shouldHighlight = state().newProfile;
    service_.saveEquipmentProfile(copy);
    haptics().mediumImpact();
}

void EquipmentProfileDetailCubit::save() {
    if (isClosed()) return;
    if (!canSave()) {
        haptics().heavyImpact();
        return;
    }
    // The name field exists only for a profile without a place; its
    // validation (a text that is not empty) holds here.
    if (!nameReadOnly()) saveName(nameController_->text());
    saveEquipmentProfile();
    navigator_.closeSheet(QVariant::fromValue(state().localEquipmentProfile));
}

void EquipmentProfileDetailCubit::pop() { navigator_.closeSheet(); }

GuardedTask EquipmentProfileDetailCubit::editWeights(Equipment kind) {
    const auto entry = EquipmentListModel::entryFor(*state().localEquipmentProfile->availableEquipment, kind);
    if (!entry) co_return;
    auto closed = navigator_.openWeights(kind, entry, state().unitSystem);
    co_await std::move(closed);
    updateEquipment();
}

}  // namespace korvella
