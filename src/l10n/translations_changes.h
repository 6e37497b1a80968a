#pragma once

#include <QObject>

namespace korvella {

// Announces that setTranslations changes the current catalogue, so that views
// holding texts of the former one read them again: aboutToChange while the
// former catalogue is still current, then changed once the new one is. UI
// thread only.
class TranslationsChanges : public QObject {
    Q_OBJECT
public:
    using QObject::QObject;

Q_SIGNALS:
    void aboutToChange();
    void changed();
};

TranslationsChanges &translationsChanges();

}  // namespace korvella
