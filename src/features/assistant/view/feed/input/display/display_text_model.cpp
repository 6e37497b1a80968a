#include "features/assistant/view/feed/input/display/display_text_model.h"

#include "core/clock.h"
#include "l10n/translations.h"

#include <QEasingCurve>
#include <QTextBoundaryFinder>
#include <QVariantMap>

#include <algorithm>
#include <stdexcept>

namespace korvella {

namespace typewriter {

std::vector<qsizetype> graphemeEnds(const QString &text) {
    std::vector<qsizetype> ends;
    if (text.isEmpty()) return ends;
    QTextBoundaryFinder finder(QTextBoundaryFinder::Grapheme, text);
    for (qsizetype at = finder.toNextBoundary(); at > 0; at = finder.toNextBoundary()) ends.push_back(at);
    return ends;
}

QString prefix(const QString &text, int count) {
    if (count <= 0) return {};
    const auto ends = graphemeEnds(text);
    if (std::size_t(count) >= ends.size()) return text;
    return text.left(ends[std::size_t(count) - 1]);
}

}  // namespace typewriter

namespace display_screens {

std::optional<DisplayTextSetup> setupFor(const QString &viewName, const OnboardingInformationPtr &record) {
    const AppLocalizations &l = Translations();
    const QString name = record ? record->firstName : QString();
    if (viewName == QLatin1String("GoalSocialProofView"))
        return DisplayTextSetup{.text = l.assistant_goal_social_prompt(), .nextAfterMs = 1500, .hasPing = true};
    if (viewName == QLatin1String("ExperienceLevelAssuranceView")) {
        const ExperienceLevel level = record ? record->experienceLevel : ExperienceLevel::beginner;
        const QString text = level == ExperienceLevel::advanced       ? l.assistant_experience_level_prompt_advanced()
                             : level == ExperienceLevel::intermediate ? l.assistant_experience_level_prompt_intermediate()
                                                                      : l.assistant_experience_level_prompt_beginner();
        return DisplayTextSetup{.text = text, .nextAfterMs = 1000};
    }
    if (viewName == QLatin1String("NutritionImportanceView"))
        return DisplayTextSetup{.text = l.onboarding_nutrition_importance_display(name), .nextAfterMs = 1500};
    if (viewName == QLatin1String("BodyMetricsAssuranceView"))
        return DisplayTextSetup{.text = l.onboarding_body_metrics_assurance(name), .nextAfterMs = 2000};
    if (viewName == QLatin1String("SuccessVisualizationView"))
        return DisplayTextSetup{.text = l.success_visualization_message(name),
                                .characterMs = 15,
                                .nextAfterMs = 3500,
                                .lineHeight = 1.4,
                                .bottomSpace = 200};
    return std::nullopt;
}

const QStringList &typedTextViews() {
    static const QStringList names{QStringLiteral("GoalSocialProofView"), QStringLiteral("SuccessVisualizationView"),
                                   QStringLiteral("ExperienceLevelAssuranceView"),
                                   QStringLiteral("NutritionImportanceView"),
                                   QStringLiteral("BodyMetricsAssuranceView")};
    return names;
}

}  // namespace display_screens

namespace {

const DisplayScreenServices &checked(const DisplayScreenServices &s) {
    if (!s.clock || !s.scheduler || !s.frames)
        throw std::invalid_argument("a display screen needs a clock, a scheduler and a frame scheduler");
    return s;
}

}  // namespace

DisplayTextModel::DisplayTextModel(DisplayTextSetup setup, DisplayScreenServices services, QObject *parent,
                                   QUrl pingSource)
    : QObject(parent),
      setup_(std::move(setup)),
      services_(checked(services)),
      pingSource_(std::move(pingSource)),
      ends_(typewriter::graphemeEnds(setup_.text)),
      delays_(*services_.scheduler),
      pingFade_(delays_, *services_.frames, [this] { return fadePing(); }) {
    delays_.after(std::chrono::milliseconds(setup_.nextAfterMs), [this] {
        if (services_.showNextButton) services_.showNextButton();
    });
    if (setup_.hasPing)
        delays_.after(std::chrono::milliseconds(kPingAfterMs), [this] {
            pingShown_ = true;
            pingStartedAt_ = services_.clock->nowMs();
            Q_EMIT pingShownChanged();
            pingFade_.start();
        });
    if (!ends_.empty()) delays_.after(std::chrono::milliseconds(setup_.characterMs), [this] { typeNext(); });
}

QUrl DisplayTextModel::defaultPingSource() {
    return QUrl(QStringLiteral("qrc:/qt/qml/Korvella/features/assistant/view/feed/input/display/GlobalPingAnimation.qml"));
}

QVariantList DisplayTextModel::pingPlaces() {
    // North America, South America, Europe, Africa, South Asia, Australia
    // as they face the viewer on a globe turned to the Atlantic.
    struct Place { double x, y; int delayMs; };
    static constexpr Place places[] = {{-0.24, -0.18, 0},  {-0.12, 0.2, 900}, {0.12, -0.22, 400},
                                       {0.14, 0.06, 1500}, {0.32, -0.02, 700}, {0.3, 0.26, 1900}};
    QVariantList out;
    for (const Place &p : places)
        out << QVariantMap{{QStringLiteral("x"), p.x}, {QStringLiteral("y"), p.y}, {QStringLiteral("delay"), p.delayMs}};
    return out;
}

QString DisplayTextModel::visibleText() const {
    if (shown_ <= 0) return {};
    return setup_.text.left(ends_[std::size_t(shown_) - 1]);
}

void DisplayTextModel::typeNext() {
    ++shown_;
    Q_EMIT visibleTextChanged();
    if (std::size_t(shown_) < ends_.size())
        delays_.after(std::chrono::milliseconds(setup_.characterMs), [this] { typeNext(); });
}

bool DisplayTextModel::fadePing() {
    const double t = std::clamp(double(services_.clock->nowMs() - pingStartedAt_) / kPingFadeMs, 0.0, 1.0);
    const double next = QEasingCurve(QEasingCurve::OutQuad).valueForProgress(t);
    if (next != pingOpacity_) {
        pingOpacity_ = next;
        Q_EMIT pingOpacityChanged();
    }
    return t < 1;
}

}  // namespace korvella
