#include "domain/record_writer.h"

namespace korvella::record {

std::string &TextWriter::documentBuffer() {
    thread_local std::string buffer;
    return buffer;
}

void TextWriter::releaseLargeBuffer() {
    constexpr std::size_t keptBufferLimit = std::size_t(1) << 20;
    if (std::string &buffer = documentBuffer(); buffer.capacity() > keptBufferLimit) std::string().swap(buffer);
}

void TextWriter::json(std::string_view key, const Json &value) {
    if (!prune_) {
        member(key);
        appendJsonText(out_, value);
        return;
    }
    // What the cloud tree keeps of the value: no nulls, no empty maps.
    if (value.is_null()) return;
    if (!value.is_object()) {
        member(key);
        appendJsonText(out_, value);
        return;
    }
    object(key, [&](TextWriter &writer) {
        for (const auto &[childKey, child] : value.get_ref<const Json::object_t &>()) writer.json(childKey, child);
    });
}

}  // namespace korvella::record
