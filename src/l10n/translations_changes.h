#pragma once

#include <QObject>

namespace korvella {

// Announces that setTranslations changed the current catalogue, so that views
// holding texts of the former one read them again. UI thread only.
class TranslationsChanges : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

Q_SIGNALS:
    void changed();
};

TranslationsChanges &translationsChanges();

}  // namespace korvella
