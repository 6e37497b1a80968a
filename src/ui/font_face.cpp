#include "ui/font_face.h"

#include "l10n/translations.h"
#include "l10n/translations_changes.h"

#include <QFont>
#include <QGuiApplication>

namespace korvella {

QString FontFace::familyFor(const QString &localeName, const QString &fallback) {
    const QString language = localeName.section(u'_', 0, 0);
    if (language == u"ja") return QStringLiteral("Noto Sans CJK JP");
    if (language == u"ko") return QStringLiteral("Noto Sans CJK KR");
    if (language == u"zh") {
        return localeName == u"zh_Hant" ? QStringLiteral("Noto Sans CJK TC") : QStringLiteral("Noto Sans CJK SC");
    }
    return fallback;
}

FontFace::FontFace(QObject *parent)
    : QObject(parent),
      defaultFamily_(QGuiApplication::font().family()),
      family_(familyFor(Translations().localeName(), defaultFamily_)) {
    connect(&translationsChanges(), &TranslationsChanges::changed, this, &FontFace::follow);
}

void FontFace::follow() {
    const QString family = familyFor(Translations().localeName(), defaultFamily_);
    if (family == family_) return;
    family_ = family;
    Q_EMIT familyChanged();
}

}  // namespace korvella
