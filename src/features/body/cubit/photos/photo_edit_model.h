#pragma once

// The photo editor: quarter turns (0 to 3, clockwise) and a horizontal
// mirror shown live on the fitted photo, and Done, which bakes them into the
// photo's file. The save reads and decodes the checked file by content (its
// first frame, upright), draws it mirrored and then turned onto an image of
// the turned size, encodes PNG and writes it through a new file in the photo
// folder renamed over the old one, so a failed write leaves the old photo
// whole; all of that runs on a worker while Done reads "Saving..." and is
// disabled. Then `onSaved` runs (the viewer has the photos state holder read
// the file again) and the page closes. No edit closes at once without a write; any
// failure is logged and leaves the page open and the file as it was. A photo
// whose file is missing or refused by the photo-file check shows only
// "Photo not found" and offers no Done.

#include "core/async.h"
#include "domain/body/body_tracking_records.h"

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QObject>
#include <QPointer>
#include <QQuickItem>
#include <QSize>
#include <QVariantList>
#include <QVariantMap>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <optional>

class QSaveFile;

namespace korvella {

class Haptics;

namespace photo_edit {

// The source drawn mirrored (when asked) and then turned `quarterTurns` × 90°
// clockwise about its centre, onto an image of the turned size.
QImage renderEdited(const QImage &source, int quarterTurns, bool mirrored);

// Called on the open save file before it is committed (tests make it fail).
using SaveFileSeam = std::function<void(QSaveFile &)>;

struct SaveOutcome {
    bool written = false;
    QString error;  // empty when written, or when the encoding gave no bytes
    QSize size;     // of the written image
};

// Steps 3 to 8 of a save, for a worker: read and decode `path` by content,
// render, encode PNG, write through a save file renamed over `path`.
SaveOutcome saveEdited(const QString &path, int quarterTurns, bool mirrored, const SaveFileSeam &seam = {});

}  // namespace photo_edit

class PhotoEditModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the editor's route")
    Q_PROPERTY(bool fileFound READ fileFound NOTIFY fileFoundChanged)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString notFoundText READ notFoundText CONSTANT)
    Q_PROPERTY(QString imageSource READ imageSource CONSTANT)
    Q_PROPERTY(int quarterTurns READ quarterTurns NOTIFY editChanged)
    Q_PROPERTY(bool mirrored READ mirrored NOTIFY editChanged)
    Q_PROPERTY(double previewRotation READ previewRotation NOTIFY editChanged)
    Q_PROPERTY(bool saving READ saving NOTIFY savingChanged)
    Q_PROPERTY(QString doneText READ doneText NOTIFY savingChanged)
    Q_PROPERTY(QColor doneColor READ doneColor NOTIFY savingChanged)
    Q_PROPERTY(bool doneEnabled READ doneEnabled NOTIFY savingChanged)
    // Per tool {"label", "icon", "active", "iconColor", "tile", "border", "borderWidth", "labelColor"}.
    Q_PROPERTY(QVariantList tools READ tools NOTIFY editChanged)
    Q_PROPERTY(QVariantMap colors READ colors CONSTANT)
public:
    struct Services {
        Haptics *haptics = nullptr;  // required
        std::function<void()> close = {};
        std::function<void()> onSaved = {};
        // The checked file of the photo; when empty, the image provider of the
        // page's engine checks it (attachView).
        std::function<std::optional<QString>(const ProgressPhoto &)> checkedFile = {};
        photo_edit::SaveFileSeam saveFileSeam = {};
    };
    enum Tool { rotateLeftTool = 0, rotateRightTool = 1, flipTool = 2, resetTool = 3 };

    PhotoEditModel(ProgressPhoto photo, Services services, QObject *parent = nullptr);

    bool fileFound() const { return checked_.has_value(); }
    QString title() const;
    QString notFoundText() const;
    QString imageSource() const;
    int quarterTurns() const { return turns_; }
    bool mirrored() const { return mirrored_; }
    double previewRotation() const { return turns_ * 90.0; }
    bool saving() const { return saving_; }
    QString doneText() const;
    QColor doneColor() const;
    bool doneEnabled() const { return fileFound() && !saving_; }
    QVariantList tools() const;
    QVariantMap colors() const;

    // The page, once made: its engine's image provider checks the file.
    Q_INVOKABLE void attachView(QQuickItem *page);
    Q_INVOKABLE void tapTool(int tool);
    Q_INVOKABLE void save();
    Q_INVOKABLE void pageHidden();

Q_SIGNALS:
    void fileFoundChanged();
    void editChanged();
    void savingChanged();
    void saveFinished();

private:
    GuardedTask saveFlow();
    std::optional<QString> checkedPath() const;
    std::optional<QString> checked_;
    void setSaving(bool saving);

    ProgressPhoto photo_;
    Services services_;
    QPointer<QQuickItem> page_;
    int turns_ = 0;
    bool mirrored_ = false;
    bool saving_ = false;
    bool shown_ = true;
};

}  // namespace korvella
