#include "l10n/qml_catalogue.h"

#include "l10n/translations_changes.h"

#include <QLoggingCategory>

namespace korvella {

namespace {
Q_LOGGING_CATEGORY(lcCatalogue, "korvella.l10n")
}  // namespace

QString QmlCatalogue::text(const QString &key) const {
    if (auto found = catalogue_.plainText(key.toStdString())) return *std::move(found);
    qCWarning(lcCatalogue) << "no plain text under the key" << key;
    return key;
}

QmlTranslations::QmlTranslations(QObject *parent)
    : QObject(parent), current_(new QmlCatalogue(Translations(), this)) {
    connect(&translationsChanges(), &TranslationsChanges::changed, this, &QmlTranslations::follow);
}

void QmlTranslations::follow() {
    // The former catalogue goes once bindings that still hold it have moved on.
    if (current_) current_->deleteLater();
    current_ = new QmlCatalogue(Translations(), this);
    Q_EMIT currentChanged();
}

}  // namespace korvella
