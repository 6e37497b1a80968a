#include "shell/frame/time_ago_locale.h"

#include "core/relative_time_sets.h"

#include <QStringList>

namespace korvella {

namespace {
const QString kGreek = QStringLiteral("el");
const QString kSlovak = QStringLiteral("sk");
}  // namespace

ElMessages::ElMessages()
    : RelativeTimeMessages{
          .prefixAgo = QStringLiteral("πριν"),
          .suffixAgo = QString(),
          .lessThanOneMinute = QStringLiteral("λίγο"),
          .aboutAMinute = QStringLiteral("ένα λεπτό"),
          .minutes = QStringLiteral("%1 λεπτά"),
          .aboutAnHour = QStringLiteral("περίπου μία ώρα"),
          .hours = QStringLiteral("%1 ώρες"),
          .aDay = QStringLiteral("μία μέρα"),
          .days = QStringLiteral("%1 μέρες"),
          .aboutAMonth = QStringLiteral("περίπου ένα μήνα"),
          .months = QStringLiteral("%1 μήνες"),
          .aboutAYear = QStringLiteral("περίπου ένα χρόνο"),
          .years = QStringLiteral("%1 χρόνια"),
      } {}

SkMessages::SkMessages()
    : RelativeTimeMessages{
          .prefixAgo = QStringLiteral("pred"),
          .suffixAgo = QString(),
          .lessThanOneMinute = QStringLiteral("chvíľu"),
          .aboutAMinute = QStringLiteral("minútu"),
          .minutes = QStringLiteral("%1 minút"),
          .aboutAnHour = QStringLiteral("hodinu"),
          .hours = QStringLiteral("%1 hodín"),
          .aDay = QStringLiteral("deň"),
          .days = QStringLiteral("%1 dní"),
          .aboutAMonth = QStringLiteral("mesiac"),
          .months = QStringLiteral("%1 mesiacov"),
          .aboutAYear = QStringLiteral("rok"),
          .years = QStringLiteral("%1 rokov"),
      } {}

void setTimeAgoLocale(const QString &language) {
    if (language == kGreek) {
        RelativeTime::setLocaleMessages(language, ElMessages());
    } else if (language == kSlovak) {
        RelativeTime::setLocaleMessages(language, SkMessages());
    } else if (auto builtIn = RelativeTime::builtInMessages(language)) {
        RelativeTime::setLocaleMessages(language, *builtIn);
    }
}

QStringList timeAgoLocaleCodes() {
    QStringList codes = RelativeTime::builtInMessageCodes();
    codes << kGreek << kSlovak;
    codes.sort();
    return codes;
}

}  // namespace korvella
