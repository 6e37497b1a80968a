#pragma once

// The badge showcase of the classic onboarding: three categories of three
// badges, one category per page of the frosted showcase card, each badge
// with its picture on a breathing glow, its name and its "+50 XP" pill. The
// pages turn by themselves every 3 s; every page change, by a swipe or a
// turn, replays the three badges' entrance one after another. The host's
// Next button shows 600 ms after the start. It only shows: nothing is read
// from or written to the user's record.
//
// The view reports whether its pages are laid out and the page nearest the
// middle while they scroll; the model asks it to scroll for a turn.

#include "features/assistant/view/feed/input/custom/showcase_card_frame.h"
#include "features/assistant/view/feed/input/custom/showcase_ticker.h"
#include "ui/icons/icon_fonts.h"

#include <QColor>
#include <QObject>
#include <QString>
#include <QVariantList>
#include <QtQml/qqmlregistration.h>

#include <array>
#include <optional>

namespace korvella {

namespace badge_showcase {

// A category's display name: its catalogue text upper-cased, or the id
// upper-cased when the catalogue has no plain key of that name.
QString categoryName(const QString &id);
// A badge's display name: its catalogue text, or the id unchanged.
QString badgeName(const QString &id);
// "+" amount " XP".
QString xpText(int xp);
// The scale and opacity of a badge `t` along its entrance (0..1): 0.5 → 1
// elastic-out, 0 → 1 ease-out.
double entranceScale(double t);
double entranceOpacity(double t);
// The halo's opacity at glow value g: 0.3 + 0.3 g.
double haloOpacity(double glow);

}  // namespace badge_showcase

class PostOnboardingBadgesModel : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("made by the coach's registry of views")
    Q_PROPERTY(korvella::ShowcaseCardFrame *card READ card CONSTANT)
    Q_PROPERTY(QString title READ title CONSTANT)
    Q_PROPERTY(QString subtitle READ subtitle CONSTANT)
    // Each: {name, color, pillColor, badges: [{name, xp, picture, hasPicture,
    // disc, glow}]}.
    Q_PROPERTY(QVariantList pages READ pages CONSTANT)
    Q_PROPERTY(int currentPage READ currentPage NOTIFY currentPageChanged)
    // Each page's bar: {width (design units), color}.
    Q_PROPERTY(QVariantList indicators READ indicators NOTIFY currentPageChanged)
    Q_PROPERTY(double fade READ fade NOTIFY frameChanged)
    Q_PROPERTY(double haloOpacity READ haloOpacity NOTIFY frameChanged)
    // The three badge positions' scale and opacity (shared by all pages).
    Q_PROPERTY(QVariantList badgeScales READ badgeScales NOTIFY frameChanged)
    Q_PROPERTY(QVariantList badgeOpacities READ badgeOpacities NOTIFY frameChanged)
    Q_PROPERTY(korvella::IconGlyph medalIcon READ medalIcon CONSTANT)
    Q_PROPERTY(QColor textColor READ textColor CONSTANT)
    Q_PROPERTY(QColor mutedTextColor READ mutedTextColor CONSTANT)
    Q_PROPERTY(QColor xpColor READ xpColor CONSTANT)
    Q_PROPERTY(QColor xpTint READ xpTint CONSTANT)
    Q_PROPERTY(QColor medalColor READ medalColor CONSTANT)
    Q_PROPERTY(int indicatorMs READ indicatorMs CONSTANT)
    Q_PROPERTY(int turnMs READ turnMs CONSTANT)
    // The turn's curve (ease-in-out), as a QML Bézier list.
    Q_PROPERTY(QVariantList turnCurve READ turnCurve CONSTANT)

public:
    static constexpr int kNextDelayMs = 600;
    static constexpr int kTurnPeriodMs = 3000;
    static constexpr int kTurnMs = 600;
    static constexpr int kEntranceMs = 600;
    static constexpr int kPages = 3;
    static constexpr int kBadgesPerPage = 3;

    explicit PostOnboardingBadgesModel(ShowcaseServices services, QObject *parent = nullptr);
    ~PostOnboardingBadgesModel() override;

    ShowcaseCardFrame *card() { return &card_; }
    // Milliseconds since the screen started, at the last frame.
    qint64 elapsedMs() const { return ticker_.elapsedMs(); }
    QString title() const;
    QString subtitle() const;
    QVariantList pages() const;
    int currentPage() const { return currentPage_; }
    QVariantList indicators() const;
    double fade() const;
    double haloOpacity() const;
    QVariantList badgeScales() const;
    QVariantList badgeOpacities() const;
    IconGlyph medalIcon() const;
    static QColor textColor() { return QColor(Qt::white); }
    static QColor mutedTextColor() { return QColor::fromRgbF(1, 1, 1, 0.7f); }
    static QColor xpColor() { return QColor(0xFF, 0xC1, 0x07); }
    static QColor xpTint() { return QColor::fromRgbF(1, 0.757f, 0.027f, 0.18f); }
    static QColor medalColor() { return QColor(Qt::white); }
    static int indicatorMs() { return 300; }
    static int turnMs() { return kTurnMs; }
    static QVariantList turnCurve() { return {0.42, 0.0, 0.58, 1.0, 1.0, 1.0}; }

    // When entrance i (0 to 2) last started, in ms since the screen started;
    // none while it waits at its start.
    std::optional<qint64> entranceStart(int i) const;
    // Whether the pages still turn by themselves.
    bool turning() const { return turning_; }

    // The view: its pages are laid out (or no longer are).
    Q_INVOKABLE void setPagesLaidOut(bool laidOut);
    // The view: the page nearest the middle while the pages scroll (held to
    // 0..2).
    Q_INVOKABLE void reportPage(int page);
    // The view: its continuous scroll position in pages; the nearest page is
    // reported.
    Q_INVOKABLE void reportScroll(double position);

Q_SIGNALS:
    void frameChanged();
    void currentPageChanged();
    // The view scrolls its pages to `page` over `durationMs`, ease-in-out.
    void scrollRequested(int page, int durationMs);

private:
    void startEntrance(int i);
    void scheduleTurn();
    void turn();
    double entranceAt(int i) const;

    ShowcaseServices services_;
    ShowcaseCardFrame card_;
    ShowcaseTicker ticker_;
    std::array<std::optional<qint64>, kBadgesPerPage> entrances_{};
    int currentPage_ = 0;
    int pageChanges_ = 0;
    bool laidOut_ = false;
    bool turning_ = true;
};

}  // namespace korvella
