#include "features/assistant/domain/tools/session_muscles.h"

#include "domain/domain_enums.h"
#include "l10n/app_localizations.h"
#include "l10n/l10n_tables.h"

#include <QHash>
#include <QRegularExpression>

namespace korvella {

namespace {

// Every category label of every catalogue language, lower-cased -> the
// English label, lower-cased. Where two categories share a label in some
// language, the first category (in the enumeration's order) keeps it.
const QHash<QString, QString> &muscleLabelKeys() {
    static const QHash<QString, QString> keys = [] {
        QHash<QString, QString> map;
        const AppLocalizations english(l10n::kLocale_en);
        for (SplitCategory category : EnumTraits<SplitCategory>::values) {
            const std::string_view name = toString(category);
            const QString englishLabel =
                english.plainText(name).value_or(QString::fromUtf8(name.data(), qsizetype(name.size())));
            const QString key = englishLabel.toLower();
            for (const l10n::CatalogueLocale &locale : l10n::kCatalogueLocales) {
                if (auto label = AppLocalizations(*locale.data).plainText(name)) {
                    const QString lowered = label->trimmed().toLower();
                    if (!lowered.isEmpty() && !map.contains(lowered)) map.insert(lowered, key);
                }
            }
        }
        return map;
    }();
    return keys;
}

}  // namespace

QStringList sessionMuscleKeys(const QString &targetMuscles) {
    static const QRegularExpression separators(QStringLiteral("[,\u060C]"));
    QStringList keys;
    const QHash<QString, QString> &labels = muscleLabelKeys();
    for (const QString &part : targetMuscles.split(separators)) {
        const QString lowered = part.trimmed().toLower();
        if (lowered.isEmpty()) continue;
        keys << labels.value(lowered, lowered);
    }
    return keys;
}

}  // namespace korvella
