#pragma once

// The relative-time component's built-in sets beside English, one per
// language the app registers (see relative_time.h). The table is generated
// from ICU's relative-date data by tools/relative_time/ and committed; a test
// checks it against the tool's output.

#include "core/relative_time.h"

#include <QStringList>

#include <optional>

namespace korvella::RelativeTime {

// The built-in set of an app language code ("de", "no", "zh"), or nothing
// for a code without one (English among them).
std::optional<RelativeTimeMessages> builtInMessages(const QString &languageCode);
// The codes that have a built-in set, in the table's order.
QStringList builtInMessageCodes();

}  // namespace korvella::RelativeTime
