// The photo editor: the tools' state, the drawing (mirrored first, then
// turned), the save on the worker (no edit writes nothing; a turn writes a
// PNG at the same ".jpg" path through a save file; undecodable data and a
// failed write leave the file as it was and Done usable), and the page's
// bar and "Photo not found".

#include "features/body/cubit/photos/photo_edit_model.h"
#include "features/body/view/photos/photo_pages_fixture.h"
#include "platform/apple/haptics.h"

#include <QBuffer>
#include <QImageReader>
#include <QSaveFile>
#include <QSemaphore>
#include <QSignalSpy>

namespace korvella::test::photo_edit_test {
namespace {

using namespace photo_pages;
using namespace photos;

class PhotoEdit : public PhotoPagesFixture {
protected:
    ~PhotoEdit() override {
        page.reset();
        model.reset();
    }
    PhotoEditModel &edit(const ProgressPhoto &photo, photo_edit::SaveFileSeam seam = {}) {
        PhotoEditModel::Services s;
        s.haptics = &haptics;
        s.close = [this] { ++closes; };
        s.onSaved = [this] { ++saved; };
        s.saveFileSeam = std::move(seam);
        model = std::make_unique<PhotoEditModel>(photo, std::move(s));
        return *model;
    }
    // The page over the model: its engine's image provider checks the file.
    void showPage() { ASSERT_TRUE(show("edit/PhotoEditPage.qml", model.get())); }
    void saveAndWait() {
        QSignalSpy finished(model.get(), &PhotoEditModel::saveFinished);
        model->save();
        ASSERT_TRUE(finished.count() == 1 || finished.wait(60000));
    }
    RecordingHaptics haptics;
    std::unique_ptr<PhotoEditModel> model;
    int closes = 0;
    int saved = 0;
};

TEST_F(PhotoEdit, TheToolsTurnModuloFourFlipAndResetEachAfterASelectionClick) {
    edit(addPhoto(encode(picture(40, 30))));
    model->tapTool(PhotoEditModel::rotateLeftTool);
    EXPECT_EQ(model->quarterTurns(), 3);
    EXPECT_EQ(model->previewRotation(), 270.0);
    model->tapTool(PhotoEditModel::rotateRightTool);
    model->tapTool(PhotoEditModel::rotateRightTool);
    EXPECT_EQ(model->quarterTurns(), 1);
    EXPECT_FALSE(model->tools()[2].toMap().value("active").toBool());
    model->tapTool(PhotoEditModel::flipTool);
    EXPECT_TRUE(model->mirrored());
    const QVariantMap flip = model->tools()[2].toMap();
    EXPECT_TRUE(flip.value("active").toBool());
    EXPECT_EQ(flip.value("iconColor").value<QColor>(), QColor(0x00, 0x7A, 0xFF));
    EXPECT_EQ(flip.value("label").toString(), QStringLiteral("Flip"));
    model->tapTool(PhotoEditModel::resetTool);
    EXPECT_EQ(model->quarterTurns(), 0);
    EXPECT_FALSE(model->mirrored());
    EXPECT_EQ(haptics.selectionClicks(), 5);
}

TEST_F(PhotoEdit, MirrorThenOneTurnPutsEachCornerWhereItBelongs) {
    // Corners: top left red, top right green, bottom left blue, bottom right yellow.
    QImage source(4, 2, QImage::Format_ARGB32);
    source.setPixelColor(0, 0, Qt::red);
    source.setPixelColor(1, 0, Qt::red);
    source.setPixelColor(2, 0, Qt::green);
    source.setPixelColor(3, 0, Qt::green);
    source.setPixelColor(0, 1, Qt::blue);
    source.setPixelColor(1, 1, Qt::blue);
    source.setPixelColor(2, 1, Qt::yellow);
    source.setPixelColor(3, 1, Qt::yellow);
    const QImage out = photo_edit::renderEdited(source, 1, true).convertToFormat(QImage::Format_ARGB32);
    ASSERT_EQ(out.size(), QSize(2, 4));
    // Mirrored: green red / yellow blue; then a quarter turn clockwise.
    EXPECT_EQ(out.pixelColor(0, 0), QColor(Qt::yellow));
    EXPECT_EQ(out.pixelColor(1, 0), QColor(Qt::green));
    EXPECT_EQ(out.pixelColor(1, 3), QColor(Qt::red));
    EXPECT_EQ(out.pixelColor(0, 3), QColor(Qt::blue));
    // The same as turned counter-clockwise, then mirrored.
    const QImage other = source.transformed(QTransform().rotate(-90)).mirrored(true, false).convertToFormat(QImage::Format_ARGB32);
    EXPECT_EQ(out, other);
}

TEST_F(PhotoEdit, NoEditAndFourRightTurnsCloseWithoutWriting) {
    const ProgressPhoto photo = addPhoto(encode(picture(40, 30)));
    const QByteArray bytes = readAll(photo.localPath);
    edit(photo);
    showPage();
    model->save();
    EXPECT_EQ(closes, 1);
    for (int i = 0; i < 4; ++i) model->tapTool(PhotoEditModel::rotateRightTool);
    model->save();
    EXPECT_EQ(closes, 2);
    EXPECT_EQ(saved, 0);
    EXPECT_FALSE(model->saving());
    EXPECT_EQ(readAll(photo.localPath), bytes);
}

TEST_F(PhotoEdit, OneRightTurnOfThreeByFourThousandWritesAFourByThreeThousandPngAtTheSamePath) {
    const ProgressPhoto photo = addPhoto(encode(picture(3000, 4000)));
    edit(photo);
    showPage();
    ASSERT_TRUE(model->fileFound());
    model->tapTool(PhotoEditModel::rotateRightTool);
    QSignalSpy saving(model.get(), &PhotoEditModel::savingChanged);
    ASSERT_NO_FATAL_FAILURE(saveAndWait());
    ASSERT_GE(saving.count(), 2);  // on while the worker ran, then off
    EXPECT_EQ(saved, 1);
    EXPECT_EQ(closes, 1);
    QImageReader reader(photo.localPath);
    reader.setDecideFormatFromContent(true);
    EXPECT_EQ(reader.format(), QByteArray("png"));
    const QImage written = reader.read();
    EXPECT_EQ(written.size(), QSize(4000, 3000));
    // The red left half is now on top.
    EXPECT_GE(written.pixelColor(2000, 500).red(), 250);
    EXPECT_LE(written.pixelColor(2000, 500).blue(), 5);
    EXPECT_GE(written.pixelColor(2000, 2500).blue(), 250);
    EXPECT_LE(written.pixelColor(2000, 2500).red(), 5);
    EXPECT_TRUE(QDir(folder->progressPhotosPath()).entryList(QDir::Files).size() == 1);  // no file left beside it
}

TEST_F(PhotoEdit, AMissingFileShowsOnlyPhotoNotFoundAndNoDone) {
    edit(addPhoto(std::nullopt));
    showPage();
    EXPECT_FALSE(model->fileFound());
    EXPECT_FALSE(model->doneEnabled());
    EXPECT_TRUE(shown(QStringLiteral("photoEditNotFound")));
    EXPECT_EQ(item(QStringLiteral("photoEditNotFound"))->property("text").toString(), QStringLiteral("Photo not found"));
    for (const char *name : {"photoEditDone", "photoEditTitle", "photoEditPreview", "photoEditTools"})
        EXPECT_FALSE(shown(QLatin1String(name))) << name;
    model->tapTool(PhotoEditModel::rotateRightTool);
    model->save();
    EXPECT_FALSE(model->saving());
    EXPECT_EQ(closes, 0);
}

TEST_F(PhotoEdit, APathOutsideThePhotoFolderIsRefusedLikeAMissingFile) {
    ProgressPhoto outside = ProgressPhoto::create(kTaken, writeFile(dir.filePath("outside.jpg"), encode(picture(40, 30))),
                                                  PhotoPose::front);
    body->photoList.push_back(outside);
    Q_EMIT body->changed(QString());
    edit(outside);
    showPage();
    EXPECT_FALSE(model->fileFound());
    EXPECT_TRUE(shown(QStringLiteral("photoEditNotFound")));
}

struct FailureCase {
    const char *name;
    bool undecodable;
};
void PrintTo(const FailureCase &c, std::ostream *os) { *os << c.name; }
class PhotoEditFailure : public PhotoEdit, public ::testing::WithParamInterface<FailureCase> {};

TEST_P(PhotoEditFailure, LeavesTheFileAsItWasAndDoneUsable) {
    const FailureCase &c = GetParam();
    const QByteArray bytes = c.undecodable ? QByteArray("not an image at all") : encode(picture(40, 30));
    const ProgressPhoto photo = addPhoto(bytes);
    // The tests run as root: the write fails through the seam, not through permissions.
    edit(photo, c.undecodable ? photo_edit::SaveFileSeam{} : [](QSaveFile &file) { file.cancelWriting(); });
    showPage();
    ASSERT_TRUE(model->fileFound());
    model->tapTool(PhotoEditModel::rotateRightTool);
    ASSERT_NO_FATAL_FAILURE(saveAndWait());
    EXPECT_FALSE(model->saving());
    EXPECT_TRUE(model->doneEnabled());
    EXPECT_EQ(model->doneText(), QStringLiteral("Done"));
    EXPECT_EQ(closes, 0);
    EXPECT_EQ(saved, 0);
    EXPECT_EQ(readAll(photo.localPath), bytes);
    EXPECT_EQ(QDir(folder->progressPhotosPath()).entryList(QDir::Files).size(), 1);
}
INSTANTIATE_TEST_SUITE_P(Table, PhotoEditFailure,
                         ::testing::Values(FailureCase{"UndecodableData", true}, FailureCase{"FailedWrite", false}),
                         [](const auto &info) { return std::string(info.param.name); });

TEST_F(PhotoEdit, WhileSavingDoneReadsSavingDimmedAndDisabled) {
    const ProgressPhoto photo = addPhoto(encode(picture(40, 30)));
    QSemaphore release;
    edit(photo, [&release](QSaveFile &) { release.acquire(); });
    showPage();
    model->tapTool(PhotoEditModel::flipTool);
    QSignalSpy finished(model.get(), &PhotoEditModel::saveFinished);
    model->save();
    EXPECT_TRUE(model->saving());
    QQuickItem *done = item(QStringLiteral("photoEditDone"));
    EXPECT_EQ(done->property("text").toString(), QStringLiteral("Saving..."));
    EXPECT_FALSE(done->isEnabled());
    EXPECT_NEAR(model->doneColor().alphaF(), 0.38, 0.005);
    model->save();  // ignored while saving
    release.release();
    ASSERT_TRUE(finished.wait(20000));
    EXPECT_EQ(finished.count(), 1);
    EXPECT_EQ(saved, 1);
}

// A title longer than the bar (a long translation) stays on one line between
// the bar's edge and Done, cut short at its end.
TEST_F(PhotoEdit, ALongTitleKeepsClearOfDone) {
    const ProgressPhoto photo = addPhoto(encode(picture(40, 30)));
    edit(photo);
    showPage();
    QQuickItem *title = item(QStringLiteral("photoEditTitle"));
    QQuickItem *done = item(QStringLiteral("photoEditDone"));
    ASSERT_TRUE(title && done);
    title->setProperty("text", QStringLiteral("Fortschrittsfoto bearbeiten und zuschneiden, bevor es gespeichert wird"));
    QCoreApplication::processEvents();
    const QRectF at = title->mapRectToScene(QRectF(0, 0, title->width(), title->height()));
    const QRectF doneAt = done->mapRectToScene(QRectF(0, 0, done->width(), done->height()));
    EXPECT_TRUE(title->property("truncated").toBool());
    EXPECT_LT(at.right(), doneAt.left());
    EXPECT_GT(at.left(), 0.0);
    EXPECT_NEAR(at.center().x(), title->parentItem()->mapToScene(QPointF(title->parentItem()->width() / 2, 0)).x(), 1.0);
}

}  // namespace
}  // namespace korvella::test::photo_edit_test
