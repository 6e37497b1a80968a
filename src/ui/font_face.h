#pragma once

#include <QObject>
#include <QString>
#include <QtQml/qqmlregistration.h>

namespace korvella {

// The font face the app draws its texts with, named after the language of the
// current catalogue. A Han character has its own shapes in Japanese, Korean and
// Chinese, and the system's font fallback follows the system's locale rather
// than the app's language, so each of these languages names its own Noto Sans
// CJK face; every other language keeps the default face the app started with.
// `family` changes with setTranslations; the root window binds its default
// font to it:
//     font.family: FontFace.family
class FontFace : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
    Q_PROPERTY(QString family READ family NOTIFY familyChanged)
public:
    explicit FontFace(QObject *parent = nullptr);

    // The face for a catalogue's locale name ("ja", "zh_Hant"); `fallback`
    // for a language that needs no face of its own.
    static QString familyFor(const QString &localeName, const QString &fallback);

    QString family() const { return family_; }

Q_SIGNALS:
    void familyChanged();

private:
    void follow();

    QString defaultFamily_;
    QString family_;
};

}  // namespace korvella
