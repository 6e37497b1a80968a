#include "features/assistant/domain/tools/rich_card_data/mood_check_in_card_data.h"

#include "features/assistant/domain/tools/rich_card_data/card_reader.h"

namespace korvella {

std::shared_ptr<const MoodCheckInCardData> MoodCheckInCardData::fromToolResult(const Json &result) {
    const CardReader r("MoodCheckInCardData", result);
    auto d = std::make_shared<MoodCheckInCardData>();
    const Json entry = r.present("entry") ? r.map("entry") : result;
    const CardReader levels("MoodCheckInCardData.entry", entry);
    d->energy = levels.whole("energy", 3);
    d->mood = levels.whole("mood", 3);
    d->sleepQuality = levels.whole("sleep_quality");
    d->trendSummary = r.text("trend_summary");
    d->recentEntries = r.mapList("recent_entries");
    return d;
}

}  // namespace korvella
