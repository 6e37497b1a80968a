#include "features/assistant/view/feed/input/custom/post_onboarding_review_request_model.h"

#include "core/clock.h"
#include "features/assistant/view/feed/input/custom/tour_colours.h"
#include "l10n/translations.h"

#include <QEasingCurve>
#include <QTextBoundaryFinder>
#include <QVariantMap>

#include <algorithm>
#include <array>
#include <stdexcept>

namespace korvella {

namespace {

constexpr std::chrono::milliseconds kFrameGap(16);
constexpr int kPulseMs = 2000;
constexpr int kGlintMs = 3000;
constexpr int kFadeMs = 1200;
constexpr int kAvatarMs = 600;
constexpr int kAvatarStaggerMs = 200;
constexpr int kCardMs = 800;
constexpr int kCardStaggerMs = 200;
constexpr int kStars = 5;
constexpr int kCards = 10;

constexpr char32_t kStar = 0xE838;         // material "star"
constexpr char32_t kCheckCircle = 0xE86C;  // material "check_circle"
constexpr char32_t kPeople = 0xE7FB;       // material "people"
constexpr char32_t kQuote = 0xE244;        // material "format_quote"

double progress(qint64 ms, int delayMs, int durationMs) {
    return std::clamp(double(ms - delayMs) / durationMs, 0.0, 1.0);
}

using tour_colours::mix;
using tour_colours::withAlpha;

struct Testimonial {
    QString (AppLocalizations::*title)() const;
    QString (AppLocalizations::*text)() const;
};

const std::array<Testimonial, kCards> &testimonialKeys() {
    static const std::array<Testimonial, kCards> keys{{
        {&AppLocalizations::review_eight_title, &AppLocalizations::review_eight_description},
        {&AppLocalizations::review_one_title, &AppLocalizations::review_one_description},
        {&AppLocalizations::review_two_title, &AppLocalizations::review_two_description},
        {&AppLocalizations::review_three_title, &AppLocalizations::review_three_description},
        {&AppLocalizations::review_four_title, &AppLocalizations::review_four_description},
        {&AppLocalizations::review_six_title, &AppLocalizations::review_six_description},
        {&AppLocalizations::review_seven_title, &AppLocalizations::review_seven_description},
        {&AppLocalizations::review_nine_title, &AppLocalizations::review_nine_description},
        {&AppLocalizations::review_ten_title, &AppLocalizations::review_ten_description},
        {&AppLocalizations::review_eleven_title, &AppLocalizations::review_eleven_description},
    }};
    return keys;
}

}  // namespace

namespace review_request {

double pulseAt(qint64 ms) {
    const qint64 phase = ((ms % (2 * kPulseMs)) + 2 * kPulseMs) % (2 * kPulseMs);
    const double t = phase < kPulseMs ? double(phase) / kPulseMs : double(2 * kPulseMs - phase) / kPulseMs;
    return 1.0 + 0.05 * QEasingCurve(QEasingCurve::InOutCubic).valueForProgress(t);
}

double glintAt(qint64 ms) {
    const qint64 phase = ((ms % kGlintMs) + kGlintMs) % kGlintMs;
    return -1.0 + 3.0 * QEasingCurve(QEasingCurve::InOutCubic).valueForProgress(double(phase) / kGlintMs);
}

Star starAt(double glint, int i) {
    const double s = std::clamp(glint - 0.1 * i, 0.0, 1.0);
    return {mix(PostOnboardingReviewRequestModel::gold(), PostOnboardingReviewRequestModel::highlight(), 0.3 * s),
            1.0 + 0.2 * s};
}

double avatarScaleAt(qint64 ms, int i) {
    const double t = progress(ms, i * kAvatarStaggerMs, kAvatarMs);
    if (t >= 1) return 1.0;
    QEasingCurve elastic(QEasingCurve::OutElastic);
    elastic.setAmplitude(1.0);
    elastic.setPeriod(0.4);
    return elastic.valueForProgress(t);
}

std::pair<QColor, QColor> cardColours(int i) {
    static const std::array<std::pair<QColor, QColor>, 3> pairs{{
        {QColor(0x66, 0x7E, 0xEA), QColor(0x76, 0x4B, 0xA2)},
        {QColor(0xF0, 0x93, 0xFB), QColor(0xF5, 0x57, 0x6C)},
        {QColor(0x4F, 0xAC, 0xFE), QColor(0x00, 0xF2, 0xFE)},
    }};
    return pairs[std::size_t(((i % 3) + 3) % 3)];
}

double slideStart(int i) { return i % 2 == 0 ? -0.3 : 0.3; }

double cardOffsetAt(qint64 ms, int i) {
    const double t = progress(ms, i * kCardStaggerMs, kCardMs);
    return slideStart(i) * (1.0 - QEasingCurve(QEasingCurve::OutCubic).valueForProgress(t));
}

double fadeAt(qint64 ms) { return QEasingCurve(QEasingCurve::OutCubic).valueForProgress(progress(ms, 0, kFadeMs)); }

QString firstGrapheme(const QString &text) {
    if (text.isEmpty()) return {};
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    const qsizetype end = finder.toNextBoundary();
    return text.left(end > 0 ? end : 1);
}

const QStringList &reviewerHandles() {
    static const QStringList handles{
        QStringLiteral("MarcoLifts"), QStringLiteral("JennaFit"),   QStringLiteral("Tobi_R"),
        QStringLiteral("AishaK"),     QStringLiteral("DanTheMan"),  QStringLiteral("LunaGains"),
        QStringLiteral("Priya88"),    QStringLiteral("BenSquats"),  QStringLiteral("Olek_W"),
        QStringLiteral("SofiaRuns"),
    };
    return handles;
}

QStringList avatarSources() {
    QStringList out;
    for (int n : {4, 19, 10, 15})
        out << QStringLiteral("qrc:/assets/images/sample_user_images/image_%1.webp").arg(n);
    return out;
}

}  // namespace review_request

using namespace review_request;

PostOnboardingReviewRequestModel::PostOnboardingReviewRequestModel(ReviewRequestServices services, QObject *parent)
    : QObject(parent), services_(std::move(services)), delays_(*services_.scheduler) {
    if (!services_.clock || !services_.scheduler || !services_.frames)
        throw std::invalid_argument("the review request needs a clock, a scheduler and a frame scheduler");
    startedAt_ = services_.clock->nowMs();
    delays_.after(std::chrono::milliseconds(kNextDelayMs), [this] {
        if (services_.showNextButton) services_.showNextButton();
    });
    requestFrame();
}

PostOnboardingReviewRequestModel::~PostOnboardingReviewRequestModel() { *alive_ = false; }

void PostOnboardingReviewRequestModel::requestFrame() {
    if (framePending_) return;
    framePending_ = true;
    services_.frames->addPostFrameCallback([this, alive = std::weak_ptr<bool>(alive_)] {
        const auto living = alive.lock();
        if (!living || !*living) return;
        framePending_ = false;
        tick();
    });
}

void PostOnboardingReviewRequestModel::tick() {
    elapsed_ = services_.clock->nowMs() - startedAt_;
    Q_EMIT frameChanged();
    // The pulse and the glint repeat for as long as the screen is shown.
    delays_.after(kFrameGap, [this] { requestFrame(); });
}

QVariantList PostOnboardingReviewRequestModel::stars() const {
    QVariantList out;
    const double v = glint();
    for (int i = 0; i < kStars; ++i) {
        const Star s = starAt(v, i);
        out << QVariantMap{{QStringLiteral("color"), s.color}, {QStringLiteral("scale"), s.scale}};
    }
    return out;
}

QVariantList PostOnboardingReviewRequestModel::avatarScales() const {
    QVariantList out;
    for (int i = 0; i < 4; ++i) out << avatarScaleAt(elapsed_, i);
    return out;
}

QVariantList PostOnboardingReviewRequestModel::cardOffsets() const {
    QVariantList out;
    for (int i = 0; i < kCards; ++i) out << cardOffsetAt(elapsed_, i);
    return out;
}

QVariantList PostOnboardingReviewRequestModel::testimonials() const {
    const AppLocalizations &l = Translations();
    QVariantList out;
    for (int i = 0; i < kCards; ++i) {
        const Testimonial &t = testimonialKeys()[std::size_t(i)];
        const auto [start, end] = cardColours(i);
        const QString handle = reviewerHandles().at(i);
        out << QVariantMap{{QStringLiteral("handle"), handle},
                           {QStringLiteral("initial"), firstGrapheme(handle)},
                           {QStringLiteral("title"), (l.*t.title)()},
                           {QStringLiteral("text"), (l.*t.text)()},
                           {QStringLiteral("start"), start},
                           {QStringLiteral("end"), end},
                           {QStringLiteral("border"), withAlpha(start, 0.45)},
                           {QStringLiteral("fillStart"), withAlpha(start, 0.16)},
                           {QStringLiteral("fillEnd"), withAlpha(end, 0.10)},
                           {QStringLiteral("pillStart"), withAlpha(start, 0.35)},
                           {QStringLiteral("pillEnd"), withAlpha(end, 0.35)}};
    }
    return out;
}

QStringList PostOnboardingReviewRequestModel::testimonialTitles() const {
    const AppLocalizations &l = Translations();
    QStringList out;
    for (const Testimonial &t : testimonialKeys()) out << (l.*t.title)();
    return out;
}

QString PostOnboardingReviewRequestModel::ratingText() const { return QStringLiteral("4.7"); }
QString PostOnboardingReviewRequestModel::verifiedRatingsText() const { return Translations().verifiedRatingsDescription(); }
QString PostOnboardingReviewRequestModel::usersText() const { return Translations().korvellaUsersWorldwide(); }
QString PostOnboardingReviewRequestModel::verifiedReviewText() const { return Translations().verifiedReview(); }
QString PostOnboardingReviewRequestModel::cardRatingText() const { return QStringLiteral("5.0"); }
IconGlyph PostOnboardingReviewRequestModel::starIcon() const { return IconFonts::icon(IconStyle::material, kStar, 28); }
IconGlyph PostOnboardingReviewRequestModel::verifiedIcon() const {
    return IconFonts::icon(IconStyle::material, kCheckCircle, 16);
}
IconGlyph PostOnboardingReviewRequestModel::peopleIcon() const { return IconFonts::icon(IconStyle::material, kPeople, 18); }
IconGlyph PostOnboardingReviewRequestModel::quoteIcon() const { return IconFonts::icon(IconStyle::material, kQuote, 20); }

}  // namespace korvella
