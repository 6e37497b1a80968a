// The photo annotation: strokes (a tap is a stroke of one point that draws
// nothing), undo, the tools that never change a finished stroke, the painter,
// and the share: the drawing area captured at ratio 3 with transparent
// margins and the strokes on them, written to the private temporary folder
// and shared once; a failure clears the flag and is reported once.

#include "core/async.h"
#include "core/temporary_files.h"
#include "features/body/cubit/photos/photo_annotation_model.h"
#include "features/body/view/photos/photo_pages_fixture.h"
#include "l10n/translations.h"
#include "platform/device/share_sheet.h"
#include "services/share/share_helper.h"
#include "support/screenshot_dir.h"

#include <QFileInfo>
#include <QPainter>
#include <QSignalSpy>

#include <qcoro/qcorosignal.h>

namespace korvella::test::photo_annotation_test {
namespace {

using namespace photo_pages;
using namespace photos;

class ScriptedShareSheet : public ShareSheet {
public:
    QCoro::Task<ShareResult> share(ShareRequest request) override {
        requests.push_back(std::move(request));
        co_return ShareResult{ShareResultStatus::success, QStringLiteral("target")};
    }
    std::vector<ShareRequest> requests;
};

class Gate : public QObject {
    Q_OBJECT
Q_SIGNALS:
    void opened();
};

class PhotoAnnotation : public PhotoPagesFixture {
protected:
    ~PhotoAnnotation() override {
        page.reset();
        model.reset();
        setUncaughtHandler(nullptr);
    }
    AnnotationModel &annotate(const ProgressPhoto &photo, AnnotationModel::Services s = {}) {
        s.share = &helper;
        model = std::make_unique<AnnotationModel>(photo, std::move(s));
        return *model;
    }
    void stroke(std::initializer_list<QPointF> points) {
        auto p = points.begin();
        model->dragStarted(p->x(), p->y());
        for (++p; p != points.end(); ++p) model->dragMoved(p->x(), p->y());
        model->dragEnded();
    }
    QImage painted(QSize size) const {
        QImage image(size, QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        model->paint(painter);
        return image;
    }
    static bool clear(const QImage &image) {
        for (int y = 0; y < image.height(); ++y)
            for (int x = 0; x < image.width(); ++x)
                if (qAlpha(image.pixel(x, y)) != 0) return false;
        return true;
    }
    void shareAndWait() {
        QSignalSpy finished(model.get(), &AnnotationModel::shareFinished);
        model->share(item(QStringLiteral("annotationArea")), page.get());
        ASSERT_TRUE(finished.count() == 1 || finished.wait(20000));
    }
    ScriptedShareSheet sheet;
    ShareHelper helper{sheet};
    std::unique_ptr<AnnotationModel> model;
};

TEST_F(PhotoAnnotation, ATapIsAStrokeOfOnePointThatDrawsNothingAndUndoOfItHidesUndo) {
    annotate(addPhoto(encode(picture(40, 30))));
    EXPECT_FALSE(model->showUndo());
    EXPECT_FALSE(model->shareEnabled());
    stroke({QPointF(10, 10)});
    EXPECT_EQ(model->strokeCount(), 1);
    EXPECT_TRUE(model->showUndo());
    EXPECT_TRUE(model->shareEnabled());
    EXPECT_TRUE(clear(painted(QSize(40, 40))));
    model->undo();
    EXPECT_FALSE(model->showUndo());
    EXPECT_FALSE(model->shareEnabled());
}

TEST_F(PhotoAnnotation, ColourAndWidthApplyToTheNextStrokesOnlyAndTheStrokeInProgressIsDrawn) {
    annotate(addPhoto(encode(picture(40, 30))));
    EXPECT_EQ(model->currentColor(), QColor(0x00, 0x7A, 0xFF));
    EXPECT_EQ(model->currentWidth(), 3.0);
    stroke({QPointF(5, 5), QPointF(35, 5)});
    model->selectColor(2);
    model->setCurrentWidth(20);  // kept within 1 to 10
    EXPECT_EQ(model->currentWidth(), 10.0);
    EXPECT_TRUE(model->swatches()[2].toMap().value("selected").toBool());
    EXPECT_FALSE(model->swatches()[0].toMap().value("selected").toBool());
    ASSERT_EQ(model->strokes().size(), 1u);
    EXPECT_EQ(model->strokes()[0].color, QColor(0x00, 0x7A, 0xFF));
    EXPECT_EQ(model->strokes()[0].width, 3.0);
    model->dragStarted(5, 30);
    model->dragMoved(35, 30);
    const QImage image = painted(QSize(40, 40));
    EXPECT_EQ(QColor(image.pixel(20, 5)).rgb(), QColor(0x00, 0x7A, 0xFF).rgb());
    EXPECT_EQ(QColor(image.pixel(20, 30)).rgb(), QColor(0xE7, 0x4C, 0x3C).rgb());
    EXPECT_EQ(qAlpha(image.pixel(20, 18)), 0);
}

TEST_F(PhotoAnnotation, TheCachedLayerDrawsWhatTheStrokesDrawAfterEachStrokeAndAfterUndo) {
    annotate(addPhoto(encode(picture(40, 30))));
    AnnotationStrokeCache cache;
    const auto cached = [&] {
        QImage image(QSize(120, 120), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.scale(3, 3);
        cache.paint(painter, *model, image.size(), 3);
        return image;
    };
    const auto direct = [&] {
        QImage image(QSize(120, 120), QImage::Format_ARGB32_Premultiplied);
        image.fill(Qt::transparent);
        QPainter painter(&image);
        painter.scale(3, 3);
        model->paint(painter);
        return image;
    };
    stroke({QPointF(5, 5), QPointF(35, 5)});
    EXPECT_EQ(cached(), direct());
    model->selectColor(1);
    stroke({QPointF(5, 20), QPointF(35, 30)});  // added alone to the layer
    model->dragStarted(2, 38);
    model->dragMoved(38, 38);
    EXPECT_EQ(cached(), direct());
    model->dragEnded();
    model->undo();
    model->undo();
    EXPECT_EQ(cached(), direct());  // the first stroke alone
    EXPECT_FALSE(clear(cached()));
    model->undo();
    EXPECT_TRUE(clear(cached()));
}

TEST_F(PhotoAnnotation, TheSharedPictureIsTheAreaAtRatioThreeWithTransparentMarginsAndItsStrokes) {
    // A landscape photo in a 390 × 600 area: margins above and below it.
    annotate(addPhoto(encode(picture(200, 100))));
    ASSERT_TRUE(show("annotation/PhotoAnnotationPage.qml", model.get()));
    QQuickItem *area = item(QStringLiteral("annotationArea"));
    ASSERT_TRUE(area);
    const double chrome = page->height() - area->height();
    page->setHeight(600 + chrome);  // the window, and so the screen scale, stays as it is
    ASSERT_TRUE(waitFor([&] { return area->height() == 600 && area->width() == 390; }));
    QQuickItem *image = item(QStringLiteral("annotationImage"));
    ASSERT_TRUE(waitFor([&] { return image->property("status").toInt() == 1; }));  // Image.Ready
    stroke({QPointF(20, 30), QPointF(200, 30)});  // on the top margin

    ASSERT_NO_FATAL_FAILURE(shareAndWait());
    ASSERT_EQ(sheet.requests.size(), 1u);
    const QString path = model->lastSharedImage();
    EXPECT_EQ(sheet.requests[0].files, QStringList{path});
    EXPECT_EQ(sheet.requests[0].subject, QStringLiteral("Annotated Progress Photo"));
    EXPECT_EQ(QFileInfo(path).fileName(), QStringLiteral("annotated_photo.png"));
    EXPECT_EQ(QFileInfo(path).absolutePath(), QFileInfo(appTemporaryFolder()).absoluteFilePath());
    const QImage shared(path);
    ASSERT_EQ(shared.size(), QSize(1170, 1800)) << area->width() << " x " << area->height() << " chrome " << chrome;
    EXPECT_EQ(qAlpha(shared.pixel(585, 30)), 0);  // margin, no stroke
    EXPECT_EQ(qAlpha(shared.pixel(585, 1770)), 0);            // bottom margin
    EXPECT_EQ(qAlpha(shared.pixel(300, 90)), 255);            // the stroke over the margin
    EXPECT_EQ(qAlpha(shared.pixel(900, 900)), 255);           // the photo
    EXPECT_FALSE(model->sharing());
    QFile::remove(QDir(screenshotDir(QStringLiteral("photos"))).filePath(QStringLiteral("annotated_share.png")));
    QFile::copy(path, QDir(screenshotDir(QStringLiteral("photos"))).filePath(QStringLiteral("annotated_share.png")));
}

TEST_F(PhotoAnnotation, ASecondShareTapWhileSharingDoesNothing) {
    Gate gate;
    int captures = 0;
    AnnotationModel::Services s;
    s.capture = [&](QPointer<QQuickItem>, qreal) -> QCoro::Task<QImage> {
        ++captures;
        co_await qCoro(&gate, &Gate::opened);
        QImage image(30, 30, QImage::Format_ARGB32);
        image.fill(Qt::red);
        co_return image;
    };
    annotate(addPhoto(encode(picture(40, 30))), std::move(s));
    ASSERT_TRUE(show("annotation/PhotoAnnotationPage.qml", model.get()));
    stroke({QPointF(5, 5), QPointF(25, 25)});
    QSignalSpy finished(model.get(), &AnnotationModel::shareFinished);
    model->share(item(QStringLiteral("annotationArea")), page.get());
    EXPECT_TRUE(model->sharing());
    EXPECT_FALSE(model->shareEnabled());
    EXPECT_TRUE(shown(QStringLiteral("annotationSpinner")));
    model->share(item(QStringLiteral("annotationArea")), page.get());
    EXPECT_EQ(captures, 1);
    Q_EMIT gate.opened();
    ASSERT_TRUE(finished.count() == 1 || finished.wait(20000));
    EXPECT_EQ(captures, 1);
    EXPECT_EQ(sheet.requests.size(), 1u);
    EXPECT_FALSE(model->sharing());
    EXPECT_TRUE(model->shareEnabled());
}

TEST_F(PhotoAnnotation, AFailingShareClearsTheFlagAndIsReportedOnceAsUncaught) {
    QStringList reports;
    setUncaughtHandler([&](std::exception_ptr, const QString &task) { reports << task; });
    AnnotationModel::Services s;
    s.save = [](QByteArray, QString) -> QCoro::Task<QString> {
        throw std::runtime_error("disk full");
        co_return QString();
    };
    annotate(addPhoto(encode(picture(40, 30))), std::move(s));
    ASSERT_TRUE(show("annotation/PhotoAnnotationPage.qml", model.get()));
    stroke({QPointF(5, 5), QPointF(25, 25)});
    ASSERT_NO_FATAL_FAILURE(shareAndWait());
    EXPECT_FALSE(model->sharing());
    EXPECT_EQ(reports, QStringList{QStringLiteral("AnnotationModel.share")});
    EXPECT_TRUE(sheet.requests.empty());
}

TEST_F(PhotoAnnotation, NoCaptureClearsTheFlagWithoutAReport) {
    QStringList reports;
    setUncaughtHandler([&](std::exception_ptr, const QString &task) { reports << task; });
    annotate(addPhoto(encode(picture(40, 30))));
    stroke({QPointF(5, 5), QPointF(25, 25)});
    QSignalSpy finished(model.get(), &AnnotationModel::shareFinished);
    model->share(nullptr, nullptr);  // no drawing area
    ASSERT_TRUE(finished.count() == 1 || finished.wait(5000));
    EXPECT_FALSE(model->sharing());
    EXPECT_TRUE(reports.isEmpty());
    EXPECT_TRUE(sheet.requests.empty());
}

}  // namespace
}  // namespace korvella::test::photo_annotation_test

#include "photo_annotation_test.moc"
