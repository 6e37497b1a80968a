#include "features/body/cubit/photos/photo_edit_model.h"

#include "core/korvella_logger.h"
#include "features/body/cubit/photos/photo_comparison_model.h"
#include "features/body/cubit/photos/photo_texts.h"
#include "features/body/view/photos/progress_photo_images.h"
#include "l10n/translations.h"
#include "platform/apple/haptics.h"

#include <QBuffer>
#include <QFile>
#include <QImageReader>
#include <QImageWriter>
#include <QLoggingCategory>
#include <QPainter>
#include <QSaveFile>
#include <QTransform>
#include <QtConcurrent/QtConcurrentRun>

#include <qcoro/qcorofuture.h>

#include <stdexcept>

namespace korvella {

namespace {

Q_LOGGING_CATEGORY(lcPhotoEdit, "photos/edit")

const QColor kEditAccent(0x00, 0x7A, 0xFF);

// The save's steps on a worker, awaited.
QCoro::Task<photo_edit::SaveOutcome> saveOnWorker(QString path, int turns, bool mirrored, photo_edit::SaveFileSeam seam) {
    QFuture<photo_edit::SaveOutcome> running = QtConcurrent::run(
        [path, turns, mirrored, seam] { return photo_edit::saveEdited(path, turns, mirrored, seam); });
    co_return co_await running;
}

}  // namespace

namespace photo_edit {

QImage renderEdited(const QImage &source, int quarterTurns, bool mirrored) {
    const int turns = ((quarterTurns % 4) + 4) % 4;
    const int w = source.width(), h = source.height();
    const QSize out = turns % 2 == 1 ? QSize(h, w) : QSize(w, h);
    QImage canvas(out, QImage::Format_ARGB32_Premultiplied);
    if (canvas.isNull()) return canvas;
    canvas.fill(Qt::transparent);
    QPainter painter(&canvas);
    QTransform t;
    t.translate(out.width() / 2.0, out.height() / 2.0);
    t.rotate(turns * 90.0);
    if (mirrored) t.scale(-1, 1);
    t.translate(-w / 2.0, -h / 2.0);
    painter.setTransform(t);
    painter.drawImage(QPointF(0, 0), source);
    painter.end();
    return canvas;
}

SaveOutcome saveEdited(const QString &path, int quarterTurns, bool mirrored, const SaveFileSeam &seam) {
    SaveOutcome outcome;
    QByteArray png;
    {
        QImage source;
        {
            QFile file(path);
            if (!file.open(QIODevice::ReadOnly)) {
                outcome.error = QStringLiteral("the photo file could not be opened");
                return outcome;
            }
            QImageReader reader(&file);
            reader.setDecideFormatFromContent(true);
            reader.setAutoTransform(true);
            source = reader.read();
            if (source.isNull()) {
                outcome.error = QStringLiteral("the photo could not be decoded: ") + reader.errorString();
                return outcome;
            }
        }
        QImage edited = renderEdited(source, quarterTurns, mirrored);
        source = QImage();  // released before the encoding
        if (edited.isNull()) {
            outcome.error = QStringLiteral("no image of the edited size could be made");
            return outcome;
        }
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        QImageWriter writer(&buffer, "png");
        if (!writer.write(edited)) png.clear();
        outcome.size = edited.size();
    }
    if (png.isEmpty()) return outcome;  // nothing to write: the file stays as it was

    // A new file beside the old one, renamed over it only once it is whole.
    QSaveFile file(path);
    file.setDirectWriteFallback(false);
    if (!file.open(QIODevice::WriteOnly)) {
        outcome.error = QStringLiteral("the edited photo could not be written: ") + file.errorString();
        return outcome;
    }
    if (file.write(png) != png.size()) {
        file.cancelWriting();
    }
    if (seam) seam(file);
    if (!file.commit()) {
        outcome.error = QStringLiteral("the edited photo could not be written: ") + file.errorString();
        return outcome;
    }
    outcome.written = true;
    return outcome;
}

}  // namespace photo_edit

PhotoEditModel::PhotoEditModel(ProgressPhoto photo, Services services, QObject *parent)
    : QObject(parent), photo_(std::move(photo)), services_(std::move(services)) {
    if (!services_.haptics) throw std::invalid_argument("PhotoEditModel needs haptics");
    if (services_.checkedFile) checked_ = services_.checkedFile(photo_);
}

std::optional<QString> PhotoEditModel::checkedPath() const {
    if (services_.checkedFile) return services_.checkedFile(photo_);
    return page_ ? progressPhotoFileIn(page_, photo_.id) : std::nullopt;
}

void PhotoEditModel::attachView(QQuickItem *page) {
    page_ = page;
    const bool before = fileFound();
    checked_ = checkedPath();
    if (before != fileFound()) {
        Q_EMIT fileFoundChanged();
        Q_EMIT savingChanged();
    }
}

QString PhotoEditModel::title() const { return Translations().edit(); }
QString PhotoEditModel::notFoundText() const { return Translations().photoNotFound(); }
QString PhotoEditModel::imageSource() const { return progressPhotoAddressFor(photo_); }

QString PhotoEditModel::doneText() const { return saving_ ? Translations().saving() : Translations().done(); }
QColor PhotoEditModel::doneColor() const { return saving_ ? photo_texts::whiteAt(0.38) : kEditAccent; }

QVariantList PhotoEditModel::tools() const {
    const AppLocalizations &t = Translations();
    struct Entry {
        QString label;
        char32_t icon;
        bool active;
    };
    const Entry entries[] = {{t.rotateLeft(), 0xE419, false},
                             {t.rotateRight(), 0xE41A, false},
                             {t.flipPhoto(), 0xE3E8, mirrored_},
                             {t.resetEdits(), 0xF053, false}};
    QVariantList out;
    for (const Entry &e : entries) {
        QColor tile = e.active ? kEditAccent : QColor(Qt::white);
        tile.setAlphaF(e.active ? 0.2f : 0.08f);
        QColor border = kEditAccent;
        border.setAlphaF(e.active ? 0.4f : 0.0f);
        out << QVariantMap{{QStringLiteral("label"), e.label},
                           {QStringLiteral("icon"), QVariant::fromValue(photo_texts::materialIcon(e.icon, 24))},
                           {QStringLiteral("active"), e.active},
                           {QStringLiteral("iconColor"), e.active ? kEditAccent : QColor(Qt::white)},
                           {QStringLiteral("tile"), tile},
                           {QStringLiteral("border"), border},
                           {QStringLiteral("borderWidth"), e.active ? 1 : 0},
                           {QStringLiteral("labelColor"), photo_texts::whiteAt(0.6)}};
    }
    return out;
}

QVariantMap PhotoEditModel::colors() const {
    return {{QStringLiteral("background"), QColor(Qt::black)},
            {QStringLiteral("white"), QColor(Qt::white)},
            {QStringLiteral("notFound"), photo_texts::whiteAt(0.54)}};
}

void PhotoEditModel::tapTool(int tool) {
    if (tool < rotateLeftTool || tool > resetTool || saving_) return;
    services_.haptics->selectionClick();
    switch (tool) {
    case rotateLeftTool: turns_ = (turns_ + 3) % 4; break;
    case rotateRightTool: turns_ = (turns_ + 1) % 4; break;
    case flipTool: mirrored_ = !mirrored_; break;
    case resetTool:
        turns_ = 0;
        mirrored_ = false;
        break;
    }
    Q_EMIT editChanged();
}

void PhotoEditModel::setSaving(bool saving) {
    if (saving_ == saving) return;
    saving_ = saving;
    Q_EMIT savingChanged();
}

void PhotoEditModel::save() {
    if (!doneEnabled()) return;
    if (turns_ == 0 && !mirrored_) {
        if (services_.close) services_.close();
        return;
    }
    runGuarded(this, QStringLiteral("PhotoEditModel.save"), &PhotoEditModel::saveFlow);
}

GuardedTask PhotoEditModel::saveFlow() {
    setSaving(true);
    const std::optional<QString> path = checkedPath();
    if (!path) {
        KorvellaLogger::log(lcPhotoEdit(), QStringLiteral("photo edit refused the file of photo ") + photo_.id,
                            EKorvellaLoggerLevels::warning);
        setSaving(false);
        Q_EMIT saveFinished();
        co_return;
    }
    auto running = saveOnWorker(*path, turns_, mirrored_, services_.saveFileSeam);
    const photo_edit::SaveOutcome outcome = co_await std::move(running);
    if (!outcome.error.isEmpty()) {
        KorvellaLogger::log(lcPhotoEdit(), QStringLiteral("photo edit failed for photo ") + photo_.id +
                                               QStringLiteral(": ") + outcome.error,
                            EKorvellaLoggerLevels::warning);
        setSaving(false);
        Q_EMIT saveFinished();
        co_return;
    }
    try {
        if (services_.onSaved) services_.onSaved();
    } catch (const std::exception &e) {
        KorvellaLogger::log(lcPhotoEdit(), QStringLiteral("after the photo edit: ") + QString::fromUtf8(e.what()),
                            EKorvellaLoggerLevels::warning);
        setSaving(false);
        Q_EMIT saveFinished();
        co_return;
    }
    setSaving(false);
    Q_EMIT saveFinished();
    if (shown_ && services_.close) services_.close();
}

void PhotoEditModel::pageHidden() { shown_ = false; }

}  // namespace korvella
