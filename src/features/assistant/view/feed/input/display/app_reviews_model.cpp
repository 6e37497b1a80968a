#include "features/assistant/view/feed/input/display/app_reviews_model.h"

#include "core/clock.h"
#include "l10n/translations.h"
#include "ui/confetti/confetti_launcher.h"

#include <QCoreApplication>
#include <QVariantMap>

#include <array>
#include <stdexcept>

namespace korvella {

namespace {

constexpr char32_t kStar = 0xE838;  // material "star"
constexpr int kColumns = 4;
constexpr int kPicturesPerColumn = 5;

struct ReviewKeys {
    const char *author;
    QString (AppLocalizations::*title)() const;
    QString (AppLocalizations::*text)() const;
};

// The authors are names people chose for themselves: the same in every language.
const std::array<ReviewKeys, 11> &reviewKeys() {
    static const std::array<ReviewKeys, 11> keys{{
        {"Marla T.", &AppLocalizations::review_eight_title, &AppLocalizations::review_eight_description},
        {"JDLifts", &AppLocalizations::review_one_title, &AppLocalizations::review_one_description},
        {"Kenji O.", &AppLocalizations::review_two_title, &AppLocalizations::review_two_description},
        {"Sam_R", &AppLocalizations::review_three_title, &AppLocalizations::review_three_description},
        {"Noor A.", &AppLocalizations::review_four_title, &AppLocalizations::review_four_description},
        {"BeckyB", &AppLocalizations::review_five_title, &AppLocalizations::review_five_description},
        {"Tomasz", &AppLocalizations::review_six_title, &AppLocalizations::review_six_description},
        {"Grace H.", &AppLocalizations::review_seven_title, &AppLocalizations::review_seven_description},
        {"Dre M.", &AppLocalizations::review_nine_title, &AppLocalizations::review_nine_description},
        {"Liv K.", &AppLocalizations::review_ten_title, &AppLocalizations::review_ten_description},
        {"Carlos V.", &AppLocalizations::review_eleven_title, &AppLocalizations::review_eleven_description},
    }};
    return keys;
}

// Runs `callback` after `delay` on `scheduler` whatever becomes of its
// caller; the pending timer keeps itself and is released after it ran.
void runLater(Scheduler &scheduler, std::chrono::milliseconds delay, std::function<void()> callback) {
    auto holder = std::make_shared<std::unique_ptr<ScheduledTask>>();
    *holder = scheduler.schedule(delay, [holder, callback = std::move(callback)] {
        std::shared_ptr<ScheduledTask> done(std::move(*holder));
        // The timer is destroyed after its own callback has returned.
        QMetaObject::invokeMethod(QCoreApplication::instance(), [done] {}, Qt::QueuedConnection);
        callback();
    });
}

}  // namespace

namespace app_reviews {

std::vector<Review> reviews() {
    const AppLocalizations &l = Translations();
    std::vector<Review> out;
    for (const ReviewKeys &k : reviewKeys())
        out.push_back({QString::fromUtf8(k.author), (l.*k.title)(), (l.*k.text)()});
    return out;
}

QStringList columnSources(int column) {
    QStringList out;
    for (int n = kPicturesPerColumn * column + 1; n <= kPicturesPerColumn * column + kPicturesPerColumn; ++n)
        out << QStringLiteral("qrc:/assets/images/sample_user_images/image_%1.webp").arg(n);
    return out;
}

std::vector<ConfettiOptions> bursts() {
    const std::vector<QColor> golds{QColor(0xFF, 0xD7, 0x00), QColor(0xFF, 0xC1, 0x07), QColor(0xFF, 0xEB, 0x3B),
                                    QColor(0xF9, 0xA8, 0x25), QColor(0xFF, 0xE0, 0x82)};
    ConfettiOptions stars{.particleCount = 100,
                          .angle = 90,
                          .spread = 180,
                          .startVelocity = 60,
                          .decay = 0.94,
                          .gravity = 3,
                          .ticks = 50,
                          .originX = 0.5,
                          .originY = 1.0,
                          .scalar = 1.2,
                          .colors = golds,
                          .shapes = {QStringLiteral("star")},
                          .groupPrefix = QStringLiteral("reviewStars")};
    ConfettiOptions plain = stars;
    plain.particleCount = 10;
    plain.scalar = 0.75;
    plain.shapes = {};
    plain.groupPrefix = QStringLiteral("reviewPlain");
    return {stars, plain};
}

}  // namespace app_reviews

AppReviewsModel::AppReviewsModel(AppReviewsServices services, QObject *parent)
    : QObject(parent), services_(std::move(services)), delays_(*services_.loops.scheduler) {
    for (int c = 0; c < kColumns; ++c)
        columns_.push_back(new FadingImageLoopModel(app_reviews::columnSources(c), services_.loops, this));
    delays_.after(std::chrono::milliseconds(0), [this] {
        if (services_.showNextButton) services_.showNextButton();
    });
    runLater(*services_.loops.scheduler, std::chrono::milliseconds(0), [confetti = services_.confetti] {
        if (!confetti) return;
        for (const ConfettiOptions &burst : app_reviews::bursts()) confetti->launch(burst);
    });
}

QList<QObject *> AppReviewsModel::columns() const { return {columns_.begin(), columns_.end()}; }

QVariantList AppReviewsModel::reviewMaps() const {
    QVariantList out;
    for (const app_reviews::Review &r : app_reviews::reviews())
        out << QVariantMap{{QStringLiteral("author"), r.author},
                           {QStringLiteral("title"), r.title},
                           {QStringLiteral("text"), r.text}};
    return out;
}

IconGlyph AppReviewsModel::starIcon() const { return IconFonts::icon(IconStyle::material, kStar, 15); }

}  // namespace korvella
