#pragma once

// Draws one presentation of an activity into an image, off screen.

#include <QImage>
#include <QString>
#include <QUrl>

class QObject;
class QQmlEngine;

namespace lumenpane {

class ActivityRenderer {
public:
    explicit ActivityRenderer(QQmlEngine &engine) : engine_(engine) {}

    // Creates `view` with `model`, sizes it to its own size and draws it once.
    // A null image, with `error` set, when the view cannot be made or drawn.
    QImage render(const QUrl &view, QObject *model, QString *error = nullptr);

private:
    QQmlEngine &engine_;
};

// Adds the import path of the Lumenpane module to `engine`.
void prepareEngine(QQmlEngine &engine);

}  // namespace lumenpane
