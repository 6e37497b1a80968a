#include "features/set_entry/cubit/set_options_sheet.h"

#include "l10n/translations.h"

#include <QVariantMap>

namespace korvella {

namespace {
IconGlyph setOptionIcon(char32_t codePoint) { return IconFonts::icon(IconStyle::material, codePoint, 22); }
}  // namespace

SetOptionsSheet::SetOptionsSheet(std::vector<Option> options, std::function<void()> closeSheet, QObject *parent)
    : QObject(parent), options_(std::move(options)), closeSheet_(std::move(closeSheet)) {}

std::vector<SetOptionsSheet::Option> SetOptionsSheet::addSetOptions(std::function<void()> onAddWarmupSetPressed,
                                                                    std::function<void()> onAddWorkingSetPressed,
                                                                    std::function<void()> onAddDropSetPressed,
                                                                    std::function<void()> onAddNotesPressed,
                                                                    const ExerciseStandardSetPtr &currentSet) {
    const AppLocalizations &l = Translations();
    std::vector<Option> out;
    out.push_back({QStringLiteral("add_warmup_set"), l.add_warmup_set(), setOptionIcon(0xEF55), std::move(onAddWarmupSetPressed)});
    out.push_back({QStringLiteral("add_working_set"), l.add_working_set(), setOptionIcon(0xEA0B), std::move(onAddWorkingSetPressed)});
    if (currentSet && !currentSet->warmupSet && !currentSet->isSuperSetSet) {
        out.push_back({QStringLiteral("add_drop_set"), l.add_drop_set(), setOptionIcon(0xE152), std::move(onAddDropSetPressed)});
    }
    out.push_back({QStringLiteral("add_note"), l.add_note(), setOptionIcon(0xE745), std::move(onAddNotesPressed)});
    return out;
}

std::vector<SetOptionsSheet::Option> SetOptionsSheet::editSetOptions(std::function<void()> onDuplicatePressed,
                                                                     std::function<void()> onDeletePressed) {
    const AppLocalizations &l = Translations();
    return {{QStringLiteral("duplicate_set"), l.duplicate_set(), setOptionIcon(0xE14D), std::move(onDuplicatePressed)},
            {QStringLiteral("delete_set"), l.delete_set(), setOptionIcon(0xE872), std::move(onDeletePressed)}};
}

QVariantList SetOptionsSheet::options() const {
    QVariantList out;
    for (const Option &o : options_) {
        out.append(QVariantMap{{QStringLiteral("key"), o.key},
                               {QStringLiteral("title"), o.title},
                               {QStringLiteral("subtitle"), QString()},
                               {QStringLiteral("icon"), QVariant::fromValue(o.icon)}});
    }
    return out;
}

QStringList SetOptionsSheet::keys() const {
    QStringList out;
    for (const Option &o : options_) out.append(o.key);
    return out;
}

void SetOptionsSheet::select(const QString &key) {
    for (const Option &o : options_) {
        if (o.key != key) continue;
        if (o.action) o.action();
        if (closeSheet_) closeSheet_();
        return;
    }
}

}  // namespace korvella
