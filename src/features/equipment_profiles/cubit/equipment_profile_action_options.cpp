#include "features/equipment_profiles/cubit/equipment_profile_action_options.h"

#include "l10n/translations.h"
#include "l10n/translations_changes.h"

namespace korvella {

namespace {

IconGlyph material(char32_t codePoint) { return IconFonts::icon(IconStyle::material, codePoint, 20); }

// Material check, edit, content_copy and delete.
constexpr char32_t kCheck = 0xE5CA;
constexpr char32_t kEdit = 0xE3C9;
constexpr char32_t kCopy = 0xE14D;
constexpr char32_t kDelete = 0xE872;

}  // namespace

EquipmentProfileActionOptions::EquipmentProfileActionOptions(std::vector<Option> options, Handler close,
                                                             QObject *parent)
    : QObject(parent), options_(std::move(options)), close_(std::move(close)) {
    connect(&translationsChanges(), &TranslationsChanges::changed, this,
            &EquipmentProfileActionOptions::optionTextsChanged);
}

EquipmentProfileActionOptions *EquipmentProfileActionOptions::selectionOptions(const UserEquipmentProfile &profile,
                                                                               bool selected, Handler onApply,
                                                                               Handler onEdit, Handler close,
                                                                               QObject *parent) {
    std::vector<Option> options;
    if (!selected) options.push_back({QStringLiteral("apply"), material(kCheck), std::move(onApply)});
    if (!profile.isDefaultProfile) options.push_back({QStringLiteral("edit"), material(kEdit), std::move(onEdit)});
    return new EquipmentProfileActionOptions(std::move(options), std::move(close), parent);
}

EquipmentProfileActionOptions *EquipmentProfileActionOptions::profileOptions(const UserEquipmentProfile &profile,
                                                                             Handler onDuplicate, Handler onDelete,
                                                                             Handler close, QObject *parent) {
    std::vector<Option> options{{QStringLiteral("duplicate"), material(kCopy), std::move(onDuplicate)}};
    if (!profile.isDefaultProfile)
        options.push_back({QStringLiteral("delete"), material(kDelete), std::move(onDelete)});
    return new EquipmentProfileActionOptions(std::move(options), std::move(close), parent);
}

QStringList EquipmentProfileActionOptions::optionTexts() const {
    const AppLocalizations &l = Translations();
    QStringList out;
    for (const Option &o : options_) {
        if (o.key == QLatin1String("apply")) out << l.apply();
        else if (o.key == QLatin1String("edit")) out << l.edit();
        else if (o.key == QLatin1String("duplicate")) out << l.duplicate();
        else out << l.delete_();
    }
    return out;
}

QVariantList EquipmentProfileActionOptions::optionIcons() const {
    QVariantList out;
    for (const Option &o : options_) out << QVariant::fromValue(o.icon);
    return out;
}

QStringList EquipmentProfileActionOptions::optionKeys() const {
    QStringList out;
    for (const Option &o : options_) out << o.key;
    return out;
}

void EquipmentProfileActionOptions::pop() {
    if (close_) close_();
}

void EquipmentProfileActionOptions::select(int index) {
    if (index < 0 || index >= int(options_.size())) return;
    // Copied first: closing the sheet lets go of this holder.
    const Handler handler = options_[std::size_t(index)].handler;
    const Handler close = close_;
    if (close) close();
    if (handler) handler();
}

}  // namespace korvella
