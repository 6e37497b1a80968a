#pragma once

// The relative-time texts of the app's language. Each time the app frame is
// built it calls setTimeAgoLocale with the app's base language, so that
// timeAgoFormat speaks that language.

#include "core/relative_time.h"

namespace korvella {

// The app's own Greek set: "πριν" before the duration, nothing after it.
struct ElMessages : RelativeTimeMessages {
    ElMessages();
};

// The app's own Slovak set: "pred" before the duration, nothing after it.
struct SkMessages : RelativeTimeMessages {
    SkMessages();
};

// Registers the set of `language` under that code, replacing an earlier set
// of the code: "el" and "sk" get the app's own sets, the other supported
// languages the relative-time component's built-in ones. Any other code,
// English among them, registers nothing. UI thread.
void setTimeAgoLocale(const QString &language);

// The codes setTimeAgoLocale registers a set for.
QStringList timeAgoLocaleCodes();

}  // namespace korvella
