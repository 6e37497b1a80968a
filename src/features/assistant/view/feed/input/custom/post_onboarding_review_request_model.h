#pragma once

// The review request before the lifter's pact: the store rating card (a
// slow pulse, a glint running along the five stars, "4.7" under a repeating
// shimmer), the community row of four sample users with the user count, and
// ten testimonials sliding in one after another. It reveals its host's Next
// button 800 ms after it is made, while it lives; it asks for no review
// itself (the host's continue does).
//
// Every animation value runs here on the frame scheduler against the clock;
// the view only lays them out.

#include "features/assistant/view/feed/input/custom/screen_bound_delays.h"
#include "ui/icons/icon_fonts.h"

#include <QColor>
#include <QObject>
#include <QStringList>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <utility>

namespace korvella {

class Clock;
class FrameScheduler;
class Scheduler;

namespace review_request {

// The rating card's scale at `ms` after the start: 1.0 to 1.05 over 2 s,
// ease-in-out, forth and back.
double pulseAt(qint64 ms);
// The glint's value at `ms`: −1 to 2 over 3 s, ease-in-out, from −1 again.
double glintAt(qint64 ms);
struct Star {
    QColor color;
    double scale = 1;
};
// Star i (0 to 4) at glint v: s = clamp(v − 0.1 i, 0, 1), gold toward white
// by 0.3 s, scaled by 1 + 0.2 s.
Star starAt(double glint, int i);
// An avatar's scale at `ms`: elastic-out over 600 ms after i × 200 ms.
double avatarScaleAt(qint64 ms, int i);
// Card i's colour pair: i mod 3 of violet-blue to purple, pink to red and
// sky blue to cyan.
std::pair<QColor, QColor> cardColours(int i);
// Where card i starts, as a part of its width: −0.3 (left) for even i, 0.3
// (right) for odd i.
double slideStart(int i);
// Card i's offset at `ms`, as a part of its width: from slideStart(i) to 0
// over 800 ms, ease-out-cubic, after i × 200 ms.
double cardOffsetAt(qint64 ms, int i);
// The whole screen's opacity at `ms`: 0 to 1 over 1200 ms, ease-out-cubic.
double fadeAt(qint64 ms);
// The first character of `text` as a reader sees it (one grapheme).
QString firstGrapheme(const QString &text);
// The ten reviewers' handles, in the testimonials' order.
const QStringList &reviewerHandles();
// The avatar row's pictures, in order.
QStringList avatarSources();

}  // namespace review_request

struct ReviewRequestServices {
    const Clock *clock = nullptr;
    Scheduler *scheduler = nullptr;
    FrameScheduler *frames = nullptr;
    // The host's Next button; none: nothing is asked for.
    std::function<void()> showNextButton{};
};

class PostOnboardingReviewRequestModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the coach's registry of views")
    Q_PROPERTY(double fade READ fade NOTIFY frameChanged)
    Q_PROPERTY(double pulse READ pulse NOTIFY frameChanged)
    // Each: {color, scale}.
    Q_PROPERTY(QVariantList stars READ stars NOTIFY frameChanged)
    Q_PROPERTY(QVariantList avatarScales READ avatarScales NOTIFY frameChanged)
    // As parts of each card's width.
    Q_PROPERTY(QVariantList cardOffsets READ cardOffsets NOTIFY frameChanged)
    Q_PROPERTY(QStringList avatars READ avatars CONSTANT)
    // Each: {handle, initial, title, text, start, end (the colour pair),
    // border, fillStart, fillEnd, pillStart, pillEnd}.
    Q_PROPERTY(QVariantList testimonials READ testimonials CONSTANT)
    Q_PROPERTY(QString ratingText READ ratingText CONSTANT)
    Q_PROPERTY(QString verifiedRatingsText READ verifiedRatingsText CONSTANT)
    Q_PROPERTY(QString usersText READ usersText CONSTANT)
    Q_PROPERTY(QString verifiedReviewText READ verifiedReviewText CONSTANT)
    Q_PROPERTY(QString cardRatingText READ cardRatingText CONSTANT)
    Q_PROPERTY(korvella::IconGlyph starIcon READ starIcon CONSTANT)
    Q_PROPERTY(korvella::IconGlyph verifiedIcon READ verifiedIcon CONSTANT)
    Q_PROPERTY(korvella::IconGlyph peopleIcon READ peopleIcon CONSTANT)
    Q_PROPERTY(korvella::IconGlyph quoteIcon READ quoteIcon CONSTANT)
    Q_PROPERTY(QColor gold READ gold CONSTANT)
    Q_PROPERTY(QColor orange READ orange CONSTANT)
    Q_PROPERTY(QColor highlight READ highlight CONSTANT)
    Q_PROPERTY(QColor green READ green CONSTANT)
    Q_PROPERTY(QColor textColor READ textColor CONSTANT)
    Q_PROPERTY(QColor mutedTextColor READ mutedTextColor CONSTANT)
    Q_PROPERTY(QColor goldTint READ goldTint CONSTANT)
    Q_PROPERTY(QColor orangeTint READ orangeTint CONSTANT)
    Q_PROPERTY(QColor goldBorder READ goldBorder CONSTANT)
    Q_PROPERTY(QColor glowEnd READ glowEnd CONSTANT)
    Q_PROPERTY(QColor quoteFill READ quoteFill CONSTANT)
    Q_PROPERTY(int shimmerPeriodMs READ shimmerPeriodMs CONSTANT)
    Q_PROPERTY(int bottomSpace READ bottomSpace CONSTANT)

public:
    static constexpr int kNextDelayMs = 800;

    explicit PostOnboardingReviewRequestModel(ReviewRequestServices services, QObject *parent = nullptr);
    ~PostOnboardingReviewRequestModel() override;

    // Milliseconds since the screen started, at the last frame.
    qint64 elapsedMs() const { return elapsed_; }
    double fade() const { return review_request::fadeAt(elapsed_); }
    double pulse() const { return review_request::pulseAt(elapsed_); }
    double glint() const { return review_request::glintAt(elapsed_); }
    QVariantList stars() const;
    QVariantList avatarScales() const;
    QVariantList cardOffsets() const;
    QStringList avatars() const { return review_request::avatarSources(); }
    QVariantList testimonials() const;
    // The testimonials' titles, in order.
    QStringList testimonialTitles() const;
    QString ratingText() const;
    QString verifiedRatingsText() const;
    QString usersText() const;
    QString verifiedReviewText() const;
    QString cardRatingText() const;
    IconGlyph starIcon() const;
    IconGlyph verifiedIcon() const;
    IconGlyph peopleIcon() const;
    IconGlyph quoteIcon() const;
    static QColor gold() { return QColor(0xFF, 0xD7, 0x00); }
    static QColor orange() { return QColor(0xFF, 0x8C, 0x00); }
    static QColor highlight() { return QColor(Qt::white); }
    static QColor green() { return QColor(0x34, 0xC7, 0x59); }
    static QColor textColor() { return QColor(Qt::white); }
    static QColor mutedTextColor() { return QColor::fromRgbF(1, 1, 1, 0.75f); }
    static QColor goldTint() { return QColor::fromRgbF(1, 0.843f, 0, 0.18f); }
    static QColor orangeTint() { return QColor::fromRgbF(1, 0.549f, 0, 0.12f); }
    static QColor goldBorder() { return QColor::fromRgbF(1, 0.843f, 0, 0.35f); }
    static QColor glowEnd() { return QColor::fromRgbF(1, 0.843f, 0, 0); }
    static QColor quoteFill() { return QColor::fromRgbF(1, 1, 1, 0.05f); }
    int shimmerPeriodMs() const { return 2000; }
    int bottomSpace() const { return 170; }

Q_SIGNALS:
    void frameChanged();

private:
    void requestFrame();
    void tick();

    ReviewRequestServices services_;
    qint64 startedAt_ = 0;
    qint64 elapsed_ = 0;
    bool framePending_ = false;
    std::shared_ptr<bool> alive_ = std::make_shared<bool>(true);
    ScreenBoundDelays delays_;
};

}  // namespace korvella
