#pragma once

// The testimonials screen: a strip of four cross-fading picture columns
// (pictures 1-5, 6-10, 11-15 and 16-20 of the sample users), then eleven
// review cards with their authors. On the next turn after it is made it asks
// for Next and throws two golden confetti bursts from the bottom centre; the
// bursts are thrown even when the screen has gone by then.

#include "features/assistant/view/feed/input/custom/screen_bound_delays.h"
#include "features/assistant/view/feed/input/display/fading_image_loop_model.h"
#include "ui/confetti/confetti_options.h"
#include "ui/icons/icon_fonts.h"

#include <QColor>
#include <QObject>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <vector>

namespace korvella {

class ConfettiLauncherProtocol;

namespace app_reviews {

struct Review {
    QString author, title, text;
    bool operator==(const Review &) const = default;
};
// The eleven testimonials in their order, in the current language.
std::vector<Review> reviews();
// Column c's pictures (0 to 3): the sample pictures 5c + 1 to 5c + 5.
QStringList columnSources(int column);
// The two bursts, stars first.
std::vector<ConfettiOptions> bursts();

}  // namespace app_reviews

struct AppReviewsServices {
    FadingImageLoopServices loops;
    // The app's confetti; none: no bursts.
    ConfettiLauncherProtocol *confetti = nullptr;
    std::function<void()> showNextButton{};
};

class AppReviewsModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the coach's registry of views")
    // FadingImageLoopModel objects, left to right.
    Q_PROPERTY(QList<QObject *> columns READ columns CONSTANT)
    // Each: {author, title, text}.
    Q_PROPERTY(QVariantList reviews READ reviewMaps CONSTANT)
    Q_PROPERTY(korvella::IconGlyph starIcon READ starIcon CONSTANT)
    Q_PROPERTY(QColor starColor READ starColor CONSTANT)
    Q_PROPERTY(QColor boxColor READ boxColor CONSTANT)
    Q_PROPERTY(QColor textColor READ textColor CONSTANT)
    Q_PROPERTY(QColor mutedTextColor READ mutedTextColor CONSTANT)

public:
    AppReviewsModel(AppReviewsServices services, QObject *parent = nullptr);

    QList<QObject *> columns() const;
    FadingImageLoopModel *column(int i) const { return columns_.at(std::size_t(i)); }
    QVariantList reviewMaps() const;
    IconGlyph starIcon() const;
    static QColor starColor() { return QColor(0xFF, 0xCC, 0x00); }
    static QColor boxColor() { return QColor::fromRgbF(1, 1, 1, 0.08f); }
    static QColor textColor() { return QColor(Qt::white); }
    static QColor mutedTextColor() { return QColor::fromRgbF(1, 1, 1, 0.8f); }

private:
    AppReviewsServices services_;
    std::vector<FadingImageLoopModel *> columns_;
    ScreenBoundDelays delays_;
};

}  // namespace korvella
