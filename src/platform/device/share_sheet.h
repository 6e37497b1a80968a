#pragma once

// The system share sheet: hands files and a subject to another app or place.

#include <qcoro/qcorotask.h>

#include <QObject>
#include <QRectF>
#include <QString>
#include <QStringList>

#include <functional>

namespace korvella {

enum class ShareResultStatus { success, dismissed, unavailable };
QString toString(ShareResultStatus status);  // "ShareResultStatus.<name>"

// The share facility's answer: a status and its raw text.
struct ShareResult {
    ShareResultStatus status = ShareResultStatus::unavailable;
    QString raw;
    bool operator==(const ShareResult &) const = default;
};

struct ShareRequest {
    QStringList files;  // local file paths
    QString subject;
    QRectF origin;      // logical screen units, where the sheet is anchored
};

class ShareSheet {
public:
    virtual ~ShareSheet() = default;
    // Shows the sheet and answers when the user is done. Throws when the
    // sheet cannot be shown or the share fails.
    virtual QCoro::Task<ShareResult> share(ShareRequest request) = 0;
};

// What the desktop's share window reports back: the first answer counts.
class ShareQuestion : public QObject {
    Q_OBJECT
    Q_PROPERTY(QStringList fileNames READ fileNames CONSTANT)
    Q_PROPERTY(QString subject READ subject CONSTANT)
public:
    ShareQuestion(QStringList fileNames, QString subject, QObject *parent = nullptr)
        : QObject(parent), fileNames_(std::move(fileNames)), subject_(std::move(subject)) {}
    QStringList fileNames() const { return fileNames_; }
    QString subject() const { return subject_; }
    // `folder`: a local path or a file: URL.
    Q_INVOKABLE void saveTo(const QString &folder);
    Q_INVOKABLE void cancel();
    bool isAnswered() const { return answered_; }
Q_SIGNALS:
    void saveRequested(const QString &folderPath);
    void cancelled();

private:
    QStringList fileNames_;
    QString subject_;
    bool answered_ = false;
};

inline constexpr char kShareDialogUrl[] = "qrc:/qt/qml/Korvella/platform/device/ShareSheetDialog.qml";

// The desktop's share sheet: a small window placed at the origin that saves
// copies of the files into a folder the user chooses (success, the raw text
// is the folder) or is closed (dismissed). An existing file in the folder is
// never replaced: the copy gets a free name. `shown`, when given, receives
// the window once it is open (tests answer through it).
class DesktopShareSheet : public ShareSheet {
public:
    explicit DesktopShareSheet(std::function<void(QObject *window)> shown = {}) : shown_(std::move(shown)) {}
    QCoro::Task<ShareResult> share(ShareRequest request) override;

    // Copies `files` into `folder`; throws when a file cannot be copied.
    // Returns the paths written.
    static QStringList copyInto(const QStringList &files, const QString &folder);

private:
    std::function<void(QObject *window)> shown_;
};

}  // namespace korvella
