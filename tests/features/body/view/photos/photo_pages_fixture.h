#pragma once

// What the viewer, editor and annotation tests share: a photo folder in a
// temporary directory with the fake body tracking service, an engine with the
// real progress photo image provider over them, and a window to show a page.

#include "features/assistant/domain/gemini/coach_prompt_fakes.h"
#include "features/body/photo_fixtures.h"
#include "features/body/view/photos/progress_photo_images.h"
#include "platform/device/documents_folder.h"
#include "shell/catalogue_record_texts.h"
#include "shell/startup/korvella_app.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTemporaryDir>
#include <QUuid>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

namespace korvella::test::photo_pages {

inline const QDateTime kTaken(QDate(2024, 5, 8), QTime(9, 0), Qt::UTC);

inline bool waitFor(const std::function<bool()> &condition, int ms = 20000) {
    QDeadlineTimer deadline(ms);
    while (!condition() && !deadline.hasExpired()) QCoreApplication::processEvents(QEventLoop::AllEvents, 20);
    return condition();
}

class PhotoPagesFixture : public ::testing::Test {
protected:
    PhotoPagesFixture() {
        folder = std::make_shared<DocumentsFolder>(dir.filePath(QStringLiteral("documents")));
        QDir().mkpath(folder->progressPhotosPath());
        body = std::make_shared<HeldBody>();
        body->loaded = true;
        prepareEngine(engine);
        engine.addImageProvider(QLatin1String(kProgressPhotoImageProvider), new ProgressPhotoImageProvider(body, folder));
        window.resize(390, 844);
        setRecordTexts(&texts);  // pose and measurement names, unit symbols
    }
    ~PhotoPagesFixture() override {
        page.reset();
        setRecordTexts(nullptr);
    }

    // A photo record of the service whose file holds `bytes` (none: no file).
    ProgressPhoto addPhoto(const std::optional<QByteArray> &bytes, PhotoPose pose = PhotoPose::front,
                           const QDateTime &taken = kTaken, std::optional<QString> notes = std::nullopt) {
        const QString id = QUuid::createUuid().toString(QUuid::WithoutBraces);
        const QString path = folder->progressPhotosPath() + QLatin1Char('/') + id + QStringLiteral(".jpg");
        if (bytes) photos::writeFile(path, *bytes);
        ProgressPhoto photo = ProgressPhoto::create(taken, path, pose);
        photo.id = id;
        photo.notes = std::move(notes);
        body->photoList.push_back(photo);
        ++body->photoRevision;
        Q_EMIT body->changed(QString());
        return photo;
    }
    static QByteArray readAll(const QString &path) {
        QFile file(path);
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    // The page at `qml` (under features/body/view/photos/) over `model`
    // (given as its property `property`), shown.
    QQuickItem *show(const char *qml, QObject *model, QSizeF size = QSizeF(390, 844), const char *property = "model") {
        QQmlComponent c(&engine, QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/body/view/photos/") +
                                      QLatin1String(qml)));
        page.reset(qobject_cast<QQuickItem *>(
            c.createWithInitialProperties({{QLatin1String(property), QVariant::fromValue(model)}})));
        EXPECT_TRUE(page) << c.errorString().toStdString();
        if (!page) return nullptr;
        window.resize(size.toSize());
        page->setParentItem(window.contentItem());
        page->setSize(size);
        window.show();
        return page.get();
    }
    // By the visual tree: a view's delegates are its content's children there.
    QQuickItem *item(const QString &name) const {
        QList<QQuickItem *> stack;
        if (page) stack << page.get();
        while (!stack.isEmpty()) {
            QQuickItem *i = stack.takeFirst();
            if (i->objectName() == name) return i;
            stack.append(i->childItems());
        }
        return nullptr;
    }
    bool shown(const QString &name) const {
        QQuickItem *i = item(name);
        return i && i->isVisible();
    }

    CatalogueRecordTexts texts;
    QTemporaryDir dir;
    std::shared_ptr<DocumentsFolder> folder;
    std::shared_ptr<HeldBody> body;
    QQmlEngine engine;
    QQuickWindow window;
    std::unique_ptr<QQuickItem> page;
};

}  // namespace korvella::test::photo_pages
