#include "features/assistant/view/feed/input/custom/demo_insights_model.h"

#include "core/locale_helpers.h"
#include "core/number_formatters.h"
#include "features/assistant/view/feed/input/custom/tour_colours.h"
#include "l10n/translations.h"
#include "ui/overlays/animation_track.h"

#include <QLocale>
#include <QVariantMap>

#include <algorithm>
#include <cmath>

namespace korvella {

namespace {

using tour_colours::withAlpha;

constexpr char32_t kFire = 0xE80E;     // material "whatshot"
constexpr char32_t kFitness = 0xEB43;  // material "fitness_center"
constexpr char32_t kHeart = 0xE87D;    // material "favorite"
constexpr char32_t kTimer = 0xE425;    // material "timer"
constexpr char32_t kHealing = 0xE3F3;  // material "healing"

const QColor kBlue(0x21, 0x96, 0xF3);
const QColor kGreen(0x4C, 0xAF, 0x50);
const QColor kYellow(0xFF, 0xEB, 0x3B);

struct PageEntry {
    QString (AppLocalizations::*title)() const;
    QString (AppLocalizations::*subtitle)() const;
    char32_t icon;  // 0: none
    QColor colour;  // invalid: none (white)
    const char *kind;
};

const std::array<PageEntry, insights_demo::kPages> &pageEntries() {
    static const std::array<PageEntry, insights_demo::kPages> all{{
        {&AppLocalizations::currentStreak, &AppLocalizations::currentStreakDescription, kFire, DemoInsightsModel::red(),
         "streak"},
        {&AppLocalizations::strengthGains, &AppLocalizations::strengthGainsDescription, kFitness,
         DemoInsightsModel::orange(), "bars"},
        {&AppLocalizations::macroBalance, &AppLocalizations::macroBalanceDescription, 0, QColor(), "pie"},
        {&AppLocalizations::heartRateZones, &AppLocalizations::heartRateZonesDescription, kHeart,
         DemoInsightsModel::pink(), "zones"},
        {&AppLocalizations::weeklyCalories, &AppLocalizations::weeklyCaloriesDescription, 0, QColor(), "calories"},
        {&AppLocalizations::averageDuration, &AppLocalizations::averageDurationDescription, kTimer,
         DemoInsightsModel::purple(), "duration"},
        {&AppLocalizations::muscleBalance, &AppLocalizations::muscleBalanceDescription, 0, QColor(), "radar"},
        {&AppLocalizations::recoveryScore, &AppLocalizations::recoveryScoreDescription, kHealing, kGreen, "recovery"},
        {&AppLocalizations::weeklyVolume, &AppLocalizations::weeklyVolumeDescription, icons::trendingUp,
         DemoInsightsModel::cyan(), "volume"},
        {&AppLocalizations::topExercises, &AppLocalizations::mostPerformedExercises, 0, QColor(), "exercises"},
        {&AppLocalizations::recentPRs, &AppLocalizations::personalRecordsWithTrends, 0, QColor(), "records"},
    }};
    return all;
}

// The line charts' shared look: a curved line 4 wide with round dots
// (white rims), a fading area and a soft shadow in the line's colour, the
// left and bottom axis lines and grid lines at the label step.
SeriesChartContent lineChart(const double *values, int count, double maxY, double step, const QString &leftPrefix,
                             const QStringList &bottomNames, QColor colour, std::optional<QColor> endColour) {
    ChartSeries series;
    for (int x = 0; x < count; ++x) series.points.emplace_back(x, values[x]);
    series.smoothness = 0.35;
    series.color = colour;
    series.width = 4;
    series.strokeEndColor = endColour;
    series.dots = ChartDots::all;
    series.dotRadius = 4;
    series.dotColor = colour;
    series.dotRimColor = Qt::white;
    series.dotRimWidth = 2;
    series.areaTopColor = withAlpha(colour, 0.3);
    series.shadowColor = withAlpha(colour, 0.3);
    SeriesChartContent c;
    c.series.push_back(std::move(series));
    c.minX = 0;
    c.maxX = count - 1;
    c.minY = 0;
    c.maxY = maxY;
    c.gridStepY = step;
    c.margins.left = 35;
    c.margins.bottom = 30;
    c.margins.top = 8;
    c.margins.right = 8;
    c.leftLabels = true;
    c.leftLabelPrefix = leftPrefix;
    c.axisLines = true;
    for (int x = 0; x < count; ++x) c.bottomLabels.emplace_back(x, insights_demo::labelAt(bottomNames, x));
    return c;
}

QString spaced(const QString &a, const QString &b) { return a + QLatin1Char(' ') + b; }

}  // namespace

namespace insights_demo {

PageLook lookAt(int page, double position, bool sized) {
    if (!sized || !std::isfinite(position)) return {};
    const double d = std::abs(position - page);
    const double opacity = std::clamp(1 - 0.3 * d, 0.0, 1.0);
    return {.opacity = opacity, .scale = curves::easeOut(opacity)};
}

int nextPage(int page) { return page >= kPages - 1 ? 0 : page + 1; }

int settlePage(double startPosition, double position) {
    if (!std::isfinite(position)) return 0;
    if (!std::isfinite(startPosition)) startPosition = position;
    const double moved = position - startPosition;
    int page = int(std::lround(position));
    if (moved > 0.15) page = std::max(page, int(std::floor(startPosition + 1e-9)) + 1);
    if (moved < -0.15) page = std::min(page, int(std::ceil(startPosition - 1e-9)) - 1);
    return std::clamp(page, 0, kPages - 1);
}

QString zonePercent(double share) { return QString::number(int(std::floor(share * 100 + 1e-9))) + QLatin1Char('%'); }

QString labelAt(const QStringList &names, int x) { return x >= 0 && x < names.size() ? names[x] : QString(); }

}  // namespace insights_demo

DemoInsightsModel::DemoInsightsModel(ShowcaseServices services, QObject *parent)
    : QObject(parent), services_(std::move(services)), ticker_(services_, "the insights demo", [this] {
          Q_EMIT frameChanged();
      }) {
    const AppLocalizations &t = Translations();
    const QString language = returnCurrentBaseLocale();
    rightToLeft_ = QLocale(language).textDirection() == Qt::RightToLeft;

    BarChartContent bars;
    const QStringList movements{t.push(), t.pull(), t.legs(), t.core(), t.cardio()};
    for (int i = 0; i < int(insights_demo::kStrength.size()); ++i) {
        bars.values.push_back(insights_demo::kStrength[size_t(i)]);
        bars.colors.push_back(cyan());
        bars.endColors.push_back(orange());
        bars.labels.push_back(insights_demo::labelAt(movements, i));
    }
    bars.minY = 0;
    bars.maxY = 100;
    bars.barWidth = 24;
    bars.cornerRadius = 8;
    bars.gridStep = 20;
    bars.backgroundTo = 100;
    bars.backgroundColor = withAlpha(Qt::white, 0.08);
    bars.leftLabels = true;
    bars.axisLines = true;
    strength_.setContent(std::move(bars));

    duration_.setContent(lineChart(insights_demo::kDuration.data(), int(insights_demo::kDuration.size()), 80, 10,
                                   QStringLiteral(" "), narrowMonthNames(language), purple(), pink()));
    volume_.setContent(lineChart(insights_demo::kWeeklyVolume.data(), int(insights_demo::kWeeklyVolume.size()), 100,
                                 20, QString(), narrowWeekdayNames(language), cyan(), std::nullopt));

    // The start: the Next button once, then the turns.
    if (services_.showNextButton) services_.showNextButton();
    scheduleStep();
}

DemoInsightsModel::~DemoInsightsModel() = default;

double DemoInsightsModel::fade() const {
    return showcase_motion::easeOutCubic(showcase_motion::progress(ticker_.elapsedMs(), 0, insights_demo::kFadeMs));
}

double DemoInsightsModel::growth() const {
    return 0.8 + 0.2 * showcase_motion::elasticOut(showcase_motion::progress(ticker_.elapsedMs(), 0, insights_demo::kFadeMs));
}

double DemoInsightsModel::pulse() const {
    return 1 + 0.05 * curves::easeInOut(showcase_motion::forthAndBack(ticker_.elapsedMs(), insights_demo::kPulseMs));
}

void DemoInsightsModel::scheduleStep() {
    ticker_.delays().after(std::chrono::milliseconds(insights_demo::kStepMs), [this] { step(); });
}

void DemoInsightsModel::step() {
    if (!autoAdvance_) return;
    setCurrentPage(insights_demo::nextPage(currentPage_));
    setProgrammatic(true);
    Q_EMIT turnRequested(currentPage_, insights_demo::kTurnMs);
    // The next step does not wait for the turn.
    scheduleStep();
}

void DemoInsightsModel::setCurrentPage(int page) {
    page = std::clamp(page, 0, insights_demo::kPages - 1);
    if (page == currentPage_) return;
    currentPage_ = page;
    Q_EMIT currentPageChanged();
}

void DemoInsightsModel::setProgrammatic(bool on) {
    if (programmatic_ == on) return;
    programmatic_ = on;
    Q_EMIT programmaticChanged();
}

void DemoInsightsModel::setSized(bool sized) {
    if (sized_ == sized) return;
    sized_ = sized;
    Q_EMIT positionChanged();
}

void DemoInsightsModel::reportPosition(double position) {
    if (!std::isfinite(position)) return;
    position = std::clamp(position, 0.0, double(insights_demo::kPages - 1));
    // A page change is the page the position rounds to changing, however
    // the carousel moved.
    const int page = int(std::lround(position));
    const int before = int(std::lround(position_));
    if (page != before) setCurrentPage(page);
    if (position == position_) return;
    position_ = position;
    Q_EMIT positionChanged();
}

void DemoInsightsModel::scrollStarted() {
    if (programmatic_ || !autoAdvance_) return;
    autoAdvance_ = false;
    Q_EMIT autoAdvanceChanged();
}

void DemoInsightsModel::turnFinished() { setProgrammatic(false); }

QVariantList DemoInsightsModel::looks() const {
    QVariantList out;
    for (int page = 0; page < insights_demo::kPages; ++page) {
        const insights_demo::PageLook l = insights_demo::lookAt(page, position_, sized_);
        out << QVariantMap{{QStringLiteral("opacity"), l.opacity}, {QStringLiteral("scale"), l.scale}};
    }
    return out;
}

QVariantList DemoInsightsModel::dots() const {
    QVariantList out;
    for (int page = 0; page < insights_demo::kPages; ++page) {
        const bool current = page == currentPage_;
        out << QVariantMap{{QStringLiteral("width"), current ? 32 : 8}, {QStringLiteral("current"), current}};
    }
    return out;
}

QVariantList DemoInsightsModel::pages() const {
    const AppLocalizations &t = Translations();
    QVariantList out;
    for (const PageEntry &p : pageEntries()) {
        const IconGlyph icon = IconFonts::icon(IconStyle::material, p.icon ? p.icon : kFire, 20);
        const QColor colour = p.colour.isValid() ? p.colour : QColor(Qt::white);
        const bool own = p.colour.isValid();
        out << QVariantMap{{QStringLiteral("title"), (t.*p.title)()},
                           {QStringLiteral("subtitle"), (t.*p.subtitle)()},
                           {QStringLiteral("hasIcon"), p.icon != 0},
                           {QStringLiteral("icon"), icon.glyph},
                           {QStringLiteral("iconFamily"), icon.family},
                           {QStringLiteral("tintStart"), withAlpha(colour, own ? 0.2 : 0.15)},
                           {QStringLiteral("tintEnd"), withAlpha(colour, 0.05)},
                           {QStringLiteral("kind"), QString::fromLatin1(p.kind)}};
    }
    return out;
}

QString DemoInsightsModel::streakNumber() const { return formattedInt(23); }

QString DemoInsightsModel::streakUnit() const { return Translations().days().toUpper(); }

QString DemoInsightsModel::milestoneText() const { return Translations().daysToNextMilestone(7, formattedInt(7)); }

QVariantList DemoInsightsModel::macroSections() const {
    const AppLocalizations &t = Translations();
    const struct {
        QString name;
        int share;
        QColor colour;
    } macros[] = {{t.protein(), 40, red()}, {t.carbs(), 35, kBlue}, {t.fat(), 25, kGreen}};
    QVariantList out;
    for (const auto &m : macros)
        out << QVariantMap{{QStringLiteral("value"), double(m.share)},
                           {QStringLiteral("radius"), 50.0},
                           {QStringLiteral("color"), m.colour},
                           {QStringLiteral("badge"), spaced(m.name, QString::number(m.share) + QLatin1Char('%'))}};
    return out;
}

QVariantList DemoInsightsModel::zones() const {
    const QColor colours[] = {kBlue, kGreen, kYellow, orange(), red()};
    QVariantList out;
    for (int i = 0; i < int(insights_demo::kZoneShares.size()); ++i) {
        const double share = insights_demo::kZoneShares[size_t(i)];
        out << QVariantMap{{QStringLiteral("label"), Translations().zoneNumber(i + 1)},
                           {QStringLiteral("fraction"), share},
                           {QStringLiteral("percent"), insights_demo::zonePercent(share)},
                           {QStringLiteral("color"), colours[i]}};
    }
    return out;
}

QString DemoInsightsModel::caloriesUnit() const { return Translations().calories().toUpper(); }

QString DemoInsightsModel::caloriesIncrease() const { return Translations().weeklyCaloriesIncrease(); }

QVariantList DemoInsightsModel::radarEntries() const {
    QVariantList out;
    for (double v : insights_demo::kMuscleBalance) out << v;
    return out;
}

QStringList DemoInsightsModel::radarTitles() const {
    const AppLocalizations &t = Translations();
    return {t.chest(), t.back(), t.legs(), t.arms(), t.shoulders(), t.core()};
}

QString DemoInsightsModel::recoveryLabel() const { return Translations().good().toUpper(); }

QVariantList DemoInsightsModel::topExercises() const {
    const AppLocalizations &t = Translations();
    const QString names[] = {t.pushUps(), t.squats(), t.deadlifts(), t.pullUps(), t.benchPress()};
    QVariantList out;
    for (int i = 0; i < 5; ++i)
        out << QVariantMap{{QStringLiteral("name"), names[i]},
                           {QStringLiteral("fraction"), (5 - i) / 5.0},
                           {QStringLiteral("count"), QString::number(100 - 20 * i) + QLatin1Char('x')}};
    return out;
}

QVariantList DemoInsightsModel::records() const {
    const AppLocalizations &t = Translations();
    const QString names[] = {t.benchPress(), t.squats(), t.deadlifts(), t.pullUps()};
    QVariantList out;
    for (int i = 0; i < 4; ++i) {
        const bool rising = i != 2;
        const IconGlyph icon =
            IconFonts::icon(IconStyle::material, rising ? icons::trendingUp : icons::trendingDown, 20);
        out << QVariantMap{{QStringLiteral("name"), names[i]},
                           {QStringLiteral("weight"), spaced(QString::number(120 + 15 * i), t.kilogramsSymbol())},
                           {QStringLiteral("rising"), rising},
                           {QStringLiteral("icon"), icon.glyph},
                           {QStringLiteral("iconFamily"), icon.family},
                           {QStringLiteral("iconColor"), rising ? cyan() : orange()}};
    }
    return out;
}

IconGlyph DemoInsightsModel::flagIcon() const { return IconFonts::icon(IconStyle::material, icons::flag, 16); }

IconGlyph DemoInsightsModel::risingIcon() const { return IconFonts::icon(IconStyle::material, icons::trendingUp, 18); }

}  // namespace korvella
