#include "features/insights/cubit/insights_range_options.h"

#include "core/async.h"
#include "core/clock.h"
#include "core/extensions.h"
#include "l10n/translations.h"

#include <array>

namespace korvella {

namespace {

constexpr std::array<ChartRangePreset, 5> kPresets{ChartRangePreset::week, ChartRangePreset::month,
                                                    ChartRangePreset::sixMonths, ChartRangePreset::year,
                                                    ChartRangePreset::custom};

}  // namespace

InsightsRangeOptions::InsightsRangeOptions(ChartRange currentRange, std::function<void(ChartRange)> onRangeSelected,
                                           Services services, QObject *parent)
    : QObject(parent), current_(std::move(currentRange)), onRangeSelected_(std::move(onRangeSelected)),
      services_(std::move(services)) {}

QStringList InsightsRangeOptions::titles() const {
    const AppLocalizations &l10n = Translations();
    return {toSentenceCase(l10n.week()), toSentenceCase(l10n.month()), QStringLiteral("6 ") + l10n.months(),
            toSentenceCase(l10n.year()), toSentenceCase(l10n.custom())};
}

QStringList InsightsRangeOptions::subtitles() const {
    const QDateTime now = services_.clock.now().toLocalTime();
    QStringList out;
    for (ChartRangePreset preset : kPresets) {
        if (preset != ChartRangePreset::custom)
            out << ChartRange::ofPreset(preset).subtitle(now);
        else
            out << (current_.preset() == ChartRangePreset::custom ? current_.subtitle(now) : QString());
    }
    return out;
}

QVariantList InsightsRangeOptions::icons() {
    QVariantList out;
    // Week view, month view, a calendar with today marked, a month, a range.
    for (char32_t code : {char32_t(0xEFE8), char32_t(0xEFE7), char32_t(0xE935), char32_t(0xEBCC), char32_t(0xE916)})
        out << QVariant::fromValue(IconFonts::icon(IconStyle::material, code, 24));
    return out;
}

void InsightsRangeOptions::select(int index) {
    if (index < 0 || index >= static_cast<int>(kPresets.size())) return;
    // What the picker's task needs is taken out first: the sheet (and this
    // object with it) goes once it is closed.
    const std::function<void(ChartRange)> callback = onRangeSelected_;
    if (services_.close) services_.close();
    const ChartRangePreset preset = kPresets[static_cast<std::size_t>(index)];
    if (preset != ChartRangePreset::custom) {
        if (callback) callback(ChartRange::ofPreset(preset));
        return;
    }
    if (!services_.pickRange) return;
    const QDateTime now = services_.clock.now().toLocalTime();
    const QDate first(now.date().year() - 10, 1, 1);
    const QDate start = current_.customStart().value_or(now.addDays(-7)).toLocalTime().date();
    const QDate end = current_.customEnd().value_or(now).toLocalTime().date();
    runDetached(
        [pick = services_.pickRange, callback, first, last = now.date(), start, end]() -> QCoro::Task<void> {
            const std::optional<DateRange> picked = co_await pick(first, last, start, end);
            if (!picked || !callback) co_return;
            callback(ChartRange::custom(QDateTime(picked->first, QTime(0, 0)), QDateTime(picked->second, QTime(0, 0))));
        },
        QStringLiteral("insights range picker"));
}

}  // namespace korvella
