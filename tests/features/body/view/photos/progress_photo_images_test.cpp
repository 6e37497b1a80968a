// The progress photos' image provider: only files that pass the photo check
// are decoded (by content, upright, fitted into or covering the asked size),
// and a file rewritten in place is served under its new address.

#include "features/body/view/photos/progress_photo_images.h"

#include "features/assistant/domain/gemini/coach_prompt_fakes.h"
#include "features/body/cubit/photos/body_photos_cubit.h"
#include "features/body/photo_fixtures.h"
#include "platform/device/documents_folder.h"

#include <QQuickTextureFactory>
#include <QSignalSpy>
#include <QTemporaryDir>

#include <gtest/gtest.h>

namespace korvella::test::progress_photo_images_test {
namespace {

using namespace photos;

const QString kId = QStringLiteral("0b6f1f4e-7c1a-4d5e-9a43-1f2e3d4c5b6a");
const QString kOther = QStringLiteral("a1b2c3d4-e5f6-4a7b-8c9d-0e1f2a3b4c5d");

QImage imageOf(QQuickImageResponse *response) {
    QSignalSpy finished(response, &QQuickImageResponse::finished);
    EXPECT_TRUE(finished.count() > 0 || finished.wait(5000));
    std::unique_ptr<QQuickTextureFactory> factory(response->textureFactory());
    QImage image = factory ? factory->image() : QImage();
    delete response;
    return image;
}

class ProgressPhotoImagesTest : public ::testing::Test {
protected:
    ProgressPhotoImagesTest() {
        folder = std::make_shared<DocumentsFolder>(dir.filePath(QStringLiteral("documents")));
        QDir().mkpath(folder->progressPhotosPath());
        body = std::make_shared<HeldBody>();
    }
    QString photoPath(const QString &id) const { return folder->progressPhotosPath() + QLatin1Char('/') + id + ".jpg"; }
    void hold(const QString &id, const QString &path) {
        ProgressPhoto photo = ProgressPhoto::create(QDateTime::currentDateTime(), path, PhotoPose::front);
        photo.id = id;
        body->photoList.push_back(photo);
        Q_EMIT body->changed(QString());
    }
    QTemporaryDir dir;
    std::shared_ptr<DocumentsFolder> folder;
    std::shared_ptr<HeldBody> body;
};

TEST_F(ProgressPhotoImagesTest, OnlyAFileInsideThePhotoFolderIsDecodedAtTheAskedSize) {
    ProgressPhotoImageProvider provider(body, folder);
    // PNG bytes under the ".jpg" name, as the editor leaves them.
    writeFile(photoPath(kId), encode(picture(400, 200), "png"));
    const QString outside = writeFile(dir.filePath(kOther + ".jpg"), encode(picture(400, 200)));
    hold(kId, photoPath(kId));
    hold(kOther, folder->progressPhotosPath() + QStringLiteral("/../../") + kOther + ".jpg");

    const QImage shown = imageOf(provider.requestImageResponse(kId + QStringLiteral("/1-2"), QSize(100, 100)));
    EXPECT_EQ(shown.size(), QSize(100, 50));
    EXPECT_TRUE(imageOf(provider.requestImageResponse(kOther + QStringLiteral("/1-2"), QSize(100, 100))).isNull());
    EXPECT_TRUE(imageOf(provider.requestImageResponse(QStringLiteral("unknown/1"), QSize())).isNull());
    ASSERT_TRUE(QFile::exists(outside));
    // A cropping view's form covers the asked box (a landscape photo in a
    // portrait tile), and never beyond the file's own size.
    EXPECT_EQ(imageOf(provider.requestImageResponse(kId + QStringLiteral("/1-2/cover"), QSize(90, 120))).size(),
              QSize(240, 120));
    EXPECT_EQ(imageOf(provider.requestImageResponse(kId + QStringLiteral("/1-2/cover"), QSize(300, 400))).size(),
              QSize(400, 200));
    EXPECT_TRUE(imageOf(provider.requestImageResponse(kOther + QStringLiteral("/1-2/cover"), QSize(90, 120))).isNull());
}

TEST_F(ProgressPhotoImagesTest, ARewrittenFileIsServedUnderItsNewRevision) {
    ProgressPhotoImageProvider provider(body, folder);
    writeFile(photoPath(kId), encode(picture(64, 32)));
    hold(kId, photoPath(kId));
    BodyPhotosCubit holder(*body);
    const QString before = holder.imageSource(kId);
    // The editor writes a turned PNG over it.
    writeFile(photoPath(kId), encode(picture(32, 64), "png"));
    QFile file(photoPath(kId));
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    file.setFileTime(QDateTime::currentDateTime().addSecs(5), QFileDevice::FileModificationTime);
    file.close();
    holder.photoFileChanged(kId);
    const QString after = holder.imageSource(kId);
    ASSERT_NE(after, before);
    const QString prefix = QStringLiteral("image://progress-photos/");
    ASSERT_TRUE(after.startsWith(prefix));
    const QImage shown = imageOf(provider.requestImageResponse(after.mid(prefix.size()), QSize()));
    EXPECT_EQ(shown.size(), QSize(32, 64));
}

}  // namespace
}  // namespace korvella::test::progress_photo_images_test
