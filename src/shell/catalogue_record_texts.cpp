#include "shell/catalogue_record_texts.h"

#include "core/display_helpers.h"
#include "core/korvella_logger.h"
#include "core/number_formatters.h"
#include "l10n/translations.h"

#include <cmath>

namespace korvella {

QString CatalogueRecordTexts::text(std::string_view key) const {
    if (auto t = Translations().plainText(key)) return *t;
    // A key the catalogue lacks is a programming error; show the key, not a made-up text.
    KorvellaLogger::log(QStringLiteral("[CatalogueRecordTexts.text] - no plain key ") +
                            QString::fromUtf8(key.data(), qsizetype(key.size())),
                        EKorvellaLoggerLevels::warning);
    return QString::fromUtf8(key.data(), qsizetype(key.size()));
}

QString CatalogueRecordTexts::countText(std::string_view key, double count, const QString &formattedCount) const {
    const AppLocalizations &l = Translations();
    const auto whole = qint64(std::trunc(count));
    if (key == "repCount") return l.repCount(whole, formattedCount);
    if (key == "setCount") return l.setCount(whole, formattedCount);
    if (key == "stepCount") return l.stepCount(whole, formattedCount);
    if (key == "lapCount") return l.lapCount(formattedCount, count);
    if (key == "floorCount") return l.floorCount(formattedCount, count);
    KorvellaLogger::log(QStringLiteral("[CatalogueRecordTexts.countText] - no count message ") +
                            QString::fromUtf8(key.data(), qsizetype(key.size())),
                        EKorvellaLoggerLevels::warning);
    return formattedCount;
}

QString CatalogueRecordTexts::durationText(long long total) const { return secondsToHoursMinutesSecondsString(total); }

}  // namespace korvella
