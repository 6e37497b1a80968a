#pragma once

// The rank carousel of the classic onboarding: the twelve ranks in rank
// order on the frosted showcase card, each with its picture (a glint
// crossing the centred one), its fixed English name and its XP range. The
// centred page is full size, its neighbours shrink and fade with their
// distance from the carousel's position; every whole page passed gives a
// selection tick. The host's Next button shows 500 ms after the start; at
// 800 ms the carousel scrolls by itself to the last rank over 5 s, once, and
// a drag stops that for good. It only shows: no XP or rank of the user is
// read.
//
// The view reports whether the carousel is laid out, its continuous page
// position on every scroll and the start of a drag; the model asks it to
// scroll.

#include "features/assistant/view/feed/input/custom/showcase_card_frame.h"
#include "features/assistant/view/feed/input/custom/showcase_ticker.h"
#include "ui/icons/icon_fonts.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

namespace korvella {

namespace rank_carousel {

inline constexpr int kPages = 12;

// Page `page`'s fixed English name ("G.O.A.T." for the last).
QString rankName(int page);
// "min - max XP" in plain digits; the last page "min+ XP".
QString rangeText(int page);
QColor rankColour(int page);

struct Look {
    double scale = 1;
    double opacity = 1;
    bool centred = true;
};
// Page a seen from the position p: d = |a − p|, scale max(0.6, 1 − 0.25 d),
// opacity max(0.3, 1 − 0.4 d), centred while d < 0.5.
Look lookAt(int page, double position);

}  // namespace rank_carousel

class PostOnboardingGymRankModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the coach's registry of views")
    Q_PROPERTY(korvella::ShowcaseCardFrame *card READ card CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString subtitle READ subtitle CONSTANT)
    // Each: {name, range, color, ring, picture, hasPicture}.
    Q_PROPERTY(QVariantList ranks READ ranks CONSTANT)
    // Each page's {scale, opacity, centred} at the current position.
    Q_PROPERTY(QVariantList looks READ looks NOTIFY positionChanged)
    Q_PROPERTY(double position READ position NOTIFY positionChanged)
    Q_PROPERTY(double fade READ fade NOTIFY frameChanged)
    // The glint's five stops over the centred picture.
    Q_PROPERTY(double shine READ shine NOTIFY frameChanged)
    Q_PROPERTY(korvella::IconGlyph medalIcon READ medalIcon CONSTANT)
    Q_PROPERTY(QColor textColor READ textColor CONSTANT)
    Q_PROPERTY(QColor mutedTextColor READ mutedTextColor CONSTANT)
    Q_PROPERTY(QColor rangeColor READ rangeColor CONSTANT)
    Q_PROPERTY(int opacityMs READ opacityMs CONSTANT)
    // A page as a part of the carousel's width.
    Q_PROPERTY(double pageFraction READ pageFraction CONSTANT)

public:
    static constexpr int kNextDelayMs = 500;
    static constexpr int kScrollDelayMs = 800;
    static constexpr int kScrollMs = 5000;

    explicit PostOnboardingGymRankModel(ShowcaseServices services, QObject *parent = nullptr);
    ~PostOnboardingGymRankModel() override;

    ShowcaseCardFrame *card() { return &card_; }
    // Milliseconds since the screen started, at the last frame.
    qint64 elapsedMs() const { return ticker_.elapsedMs(); }
    QString title() const;
    QString subtitle() const;
    QVariantList ranks() const;
    QVariantList looks() const;
    double position() const { return position_; }
    double fade() const;
    double shine() const;
    IconGlyph medalIcon() const;
    static QColor textColor() { return QColor(Qt::white); }
    static QColor mutedTextColor() { return QColor::fromRgbF(1, 1, 1, 0.7f); }
    static QColor rangeColor() { return QColor::fromRgbF(1, 1, 1, 0.5f); }
    static int opacityMs() { return 150; }
    static double pageFraction() { return 0.35; }
    bool autoScrolling() const { return autoScrolling_; }

    // The view: the carousel is laid out (or no longer is).
    Q_INVOKABLE void setLaidOut(bool laidOut);
    // The view: the carousel's continuous page position (held to 0..11).
    Q_INVOKABLE void reportPosition(double position);
    // The view: the user started dragging the carousel.
    Q_INVOKABLE void dragStarted();

Q_SIGNALS:
    void frameChanged();
    void positionChanged();
    // The view scrolls to `page` over `durationMs`, ease-in.
    void scrollRequested(int page, int durationMs);
    // The view stops the scroll it was asked for.
    void scrollStopped();

private:
    ShowcaseServices services_;
    ShowcaseCardFrame card_;
    ShowcaseTicker ticker_;
    double position_ = 0;
    int lastPage_ = 0;
    bool laidOut_ = false;
    bool dragged_ = false;
    bool autoScrolling_ = false;
};

}  // namespace korvella
