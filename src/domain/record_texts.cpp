#include "domain/record_texts.h"

#include "core/number_formatters.h"

#include <atomic>

namespace korvella {

namespace {
// Until a catalogue is installed, a message reads as its key, so that a
// missing catalogue shows up plainly instead of as a made-up text.
class KeyTexts final : public RecordTexts {
public:
    QString text(std::string_view key) const override {
        return QString::fromUtf8(key.data(), qsizetype(key.size()));
    }
    QString countText(std::string_view key, double, const QString &formattedCount) const override {
        return formattedCount + QLatin1Char(' ') + text(key);
    }
    QString durationText(long long seconds) const override { return formattedInt(seconds); }
};

const KeyTexts kKeyTexts;
std::atomic<const RecordTexts *> gTexts{nullptr};
}  // namespace

const RecordTexts &recordTexts() {
    const RecordTexts *t = gTexts.load(std::memory_order_acquire);
    return t ? *t : kKeyTexts;
}

void setRecordTexts(const RecordTexts *texts) { gTexts.store(texts, std::memory_order_release); }

}  // namespace korvella
