#pragma once

// The equipment profile detail sheet's state holder: edits a copy of the
// profile (its name, its equipment and, through the weights sheet, the
// weights of its pieces) and hands the copy to the profile service on Save;
// closed in any other way, the sheet leaves the stored profile as it was.

#include "features/equipment_profiles/cubit/equipment_list_model.h"
#include "features/equipment_profiles/cubit/equipment_profile_detail_state.h"

#include "core/async.h"
#include "core/cubit.h"

#include <QString>
#include <QtQml/qqmlregistration.h>

namespace korvella {

class EquipmentProfilesNavigatorProtocol;
class Haptics;
class TextFieldController;
class UserEquipmentProfileService;

class EquipmentProfileDetailCubit : public Cubit<EquipmentProfileDetailState> {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the page's builder")
    Q_PROPERTY(korvella::EquipmentListModel *equipment READ equipment CONSTANT)
    // A new profile's name field takes the focus when the sheet opens.
    Q_PROPERTY(bool focusesName READ focusesName CONSTANT)
    // A profile with a place shows its name as plain text, not editable.
    Q_PROPERTY(bool nameReadOnly READ nameReadOnly CONSTANT)
    Q_PROPERTY(QString nameText READ nameText NOTIFY nameTextChanged)
    // "None Selected", "1 Selected", "N Selected": the copy's entries, or 0
    // for a bodyweight-only profile.
    Q_PROPERTY(QString countText READ countText NOTIFY countTextChanged)
    // Save: while the copy holds an entry and the name is not empty.
    Q_PROPERTY(bool canSave READ canSave NOTIFY canSaveChanged)

public:
    // `unitSystem`: the current user's; `haptics` is required.
    EquipmentProfileDetailCubit(UserEquipmentProfilePtr profile, bool newProfile, UnitSystem unitSystem,
                                UserEquipmentProfileService &service, EquipmentProfilesNavigatorProtocol &navigator,
                                Haptics *haptics, QObject *parent = nullptr);
    ~EquipmentProfileDetailCubit() override;

    EquipmentListModel *equipment() { return &list_; }
    bool focusesName() const { return state().newProfile; }
    bool nameReadOnly() const;
    QString nameText() const { return shown_.nameText; }
    QString countText() const { return shown_.countText; }
    bool canSave() const { return shown_.canSave; }

    // Removes every entry of the kind, or appends a new one of it.
    void toggleEquipment(Equipment kind);
    // The field's text changed: the copy takes it as its name.
    Q_INVOKABLE void updateName(const QString &text);
    // The form is saved with the field's text: the copy takes it, no new state.
    void saveName(const QString &text);
    // The weights of a piece changed (the weights sheet closed).
    void updateEquipment();
    // Hands the copy to the service under the opened profile's id, marked
    // for a shimmer when it was created here; a medium haptic.
    void saveEquipmentProfile();
    // The Save button: refused with a heavy haptic while Save is disabled;
    // otherwise saves the name and the copy and closes with the copy.
    Q_INVOKABLE void save();
    // Drops the copy without saving: closes the sheet with no result (the
    // sheet's drag to its minimum).
    Q_INVOKABLE void pop();

protected:
    void stateChanged(const EquipmentProfileDetailState &before, const EquipmentProfileDetailState &after) override;

Q_SIGNALS:
    void nameTextChanged();
    void countTextChanged();
    void canSaveChanged();

private:
    struct Shown {
        QString nameText;
        QString countText;
        bool canSave = false;
    };
    Shown shownFor(const EquipmentProfileDetailState &s) const;
    void show();
    GuardedTask editWeights(Equipment kind);
    Haptics &haptics() const;

    UserEquipmentProfileService &service_;
    EquipmentProfilesNavigatorProtocol &navigator_;
    Haptics &haptics_;
    TextFieldController *nameController_;
    EquipmentListModel list_;
    Shown shown_;
};

}  // namespace korvella
