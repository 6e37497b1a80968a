#pragma once
// The message catalogue as views read it.

#include "l10n/translations.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace korvella {

// One catalogue for views: its plain texts by key. A new one stands for each
// language, so a binding that reads `Translations.current` follows a change.
class QmlCatalogue : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Catalogue)
    QML_UNCREATABLE("read it as Translations.current")
    Q_PROPERTY(QString localeName READ localeName CONSTANT)
public:
    explicit QmlCatalogue(const AppLocalizations &catalogue, QObject *parent = nullptr)
        : QObject(parent), catalogue_(catalogue) {}

    QString localeName() const { return catalogue_.localeName(); }
    // The plain text under `key` (its name in the catalogue data, e.g. "close").
    // An unknown key is logged and shows as the key itself, so the gap is seen.
    Q_INVOKABLE QString text(const QString &key) const;

private:
    AppLocalizations catalogue_;
};

// The views' accessor of the current catalogue:
//     text: Translations.current.text("close")
// `current` changes whenever setTranslations changes the app's catalogue, and
// every binding that read it is evaluated again.
class QmlTranslations : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(Translations)
    QML_SINGLETON
    Q_PROPERTY(korvella::QmlCatalogue *current READ current NOTIFY currentChanged)
public:
    explicit QmlTranslations(QObject *parent = nullptr);

    QmlCatalogue *current() const { return current_; }

Q_SIGNALS:
    void currentChanged();

private:
    void follow();

    QPointer<QmlCatalogue> current_;
};

}  // namespace korvella
