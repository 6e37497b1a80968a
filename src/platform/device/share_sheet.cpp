#include "platform/device/share_sheet.h"

#include "core/completer.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QUrl>

#include <memory>
#include <optional>
#include <stdexcept>

namespace korvella {

QString toString(ShareResultStatus status) {
    switch (status) {
    case ShareResultStatus::success: return QStringLiteral("ShareResultStatus.success");
    case ShareResultStatus::dismissed: return QStringLiteral("ShareResultStatus.dismissed");
    case ShareResultStatus::unavailable: return QStringLiteral("ShareResultStatus.unavailable");
    }
    return {};
}

void ShareQuestion::saveTo(const QString &folder) {
    if (answered_) return;
    const QUrl url(folder);
    const QString path = url.isLocalFile() ? url.toLocalFile() : folder;
    if (path.isEmpty()) return;  // nothing chosen yet
    answered_ = true;
    Q_EMIT saveRequested(path);
}

void ShareQuestion::cancel() {
    if (answered_) return;
    answered_ = true;
    Q_EMIT cancelled();
}

QStringList DesktopShareSheet::copyInto(const QStringList &files, const QString &folder) {
    const QDir dir(folder);
    if (!dir.exists()) throw std::runtime_error("the chosen folder does not exist");
    QStringList written;
    for (const QString &file : files) {
        const QFileInfo source(file);
        if (!source.isFile()) throw std::runtime_error("a shared file is missing");
        QString target = dir.filePath(source.fileName());
        for (int n = 1; QFileInfo::exists(target); ++n) {
            const QString suffix = source.completeSuffix();
            target = dir.filePath(source.baseName() + QStringLiteral(" (%1)").arg(n) +
                                  (suffix.isEmpty() ? QString() : QLatin1Char('.') + suffix));
        }
        if (!QFile::copy(file, target)) throw std::runtime_error("a shared file could not be copied");
        written << target;
    }
    return written;
}

QCoro::Task<ShareResult> DesktopShareSheet::share(ShareRequest request) {
    QStringList names;
    for (const QString &f : request.files) names << QFileInfo(f).fileName();
    QQmlEngine engine;
    engine.addImportPath(QStringLiteral("qrc:/qt/qml"));
    ShareQuestion question(names, request.subject);
    QQmlComponent component(&engine, QUrl(QString::fromLatin1(kShareDialogUrl)));
    std::unique_ptr<QObject> window(component.createWithInitialProperties({
        {QStringLiteral("question"), QVariant::fromValue<QObject *>(&question)},
        {QStringLiteral("originX"), request.origin.x()},
        {QStringLiteral("originY"), request.origin.bottom()},
    }));
    if (!window) throw std::runtime_error(component.errorString().toStdString());
    Completer<std::optional<QString>> answer;  // none: cancelled
    // The window answers from inside its own handler: this coroutine, which
    // destroys the window, resumes only after that handler has returned.
    QObject::connect(&question, &ShareQuestion::saveRequested, [answer](const QString &p) mutable { answer.completeLater(p); });
    QObject::connect(&question, &ShareQuestion::cancelled, [answer]() mutable { answer.completeLater(std::nullopt); });
    if (shown_) shown_(window.get());
    const std::optional<QString> folder = co_await answer.future();
    if (!folder) co_return ShareResult{ShareResultStatus::dismissed, QString()};
    copyInto(request.files, *folder);
    co_return ShareResult{ShareResultStatus::success, *folder};
}

}  // namespace korvella
