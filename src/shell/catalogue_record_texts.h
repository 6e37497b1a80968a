#pragma once

#include "domain/record_texts.h"

namespace korvella {

// The records' texts read from the current message catalogue at the moment
// they are shown, so they follow the language in force.
class CatalogueRecordTexts : public RecordTexts {
public:
    QString text(std::string_view key) const override;
    QString countText(std::string_view key, double count, const QString &formattedCount) const override;
    // Under a minute "seconds"; under an hour "minutes" or "minutesSeconds";
    // from an hour "hours", "hoursMinutes" or "hoursMinutesSeconds".
    QString durationText(long long seconds) const override;
};

}  // namespace korvella
