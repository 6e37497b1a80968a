#pragma once
// Fixture of the layer check: a shell class registered under another name.
#include <QtQml/qqmlregistration.h>
class ThemeHolder : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(ShellTheme)
    QML_SINGLETON
};
