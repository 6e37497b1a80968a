#include "platform/ai/sse_event_splitter.h"

#include "platform/ai/model_errors.h"

namespace korvella {

namespace {
[[noreturn]] void eventTooLarge(qsizetype cap) {
    throw ModelResponseTooLargeError(QStringLiteral("a stream event is larger than %1 bytes").arg(cap));
}
}  // namespace

void SseEventSplitter::feed(std::string_view bytes, std::vector<SseEvent> &out) {
    std::size_t start = 0;
    if (afterCr_ && !bytes.empty()) {
        afterCr_ = false;
        if (bytes.front() == '\n') start = 1;
    }
    while (start < bytes.size()) {
        const std::size_t end = bytes.find_first_of("\r\n", start);
        if (end == std::string_view::npos) {
            const std::string_view rest = bytes.substr(start);
            if (qsizetype(pending_.size() + rest.size() + event_.data.size()) > maxEventBytes_) eventTooLarge(maxEventBytes_);
            pending_.append(rest);
            copied_ += qint64(rest.size());
            return;
        }
        const std::string_view piece = bytes.substr(start, end - start);
        if (pending_.empty()) {
            // The same cap as a line held across reads: its whole length with
            // the event's data so far.
            if (qsizetype(piece.size() + event_.data.size()) > maxEventBytes_) eventTooLarge(maxEventBytes_);
            line(piece, out);
        } else {
            if (qsizetype(pending_.size() + piece.size() + event_.data.size()) > maxEventBytes_) eventTooLarge(maxEventBytes_);
            pending_.append(piece);
            copied_ += qint64(piece.size());
            std::string whole;
            whole.swap(pending_);
            line(whole, out);
        }
        start = end + 1;
        if (bytes[end] == '\r') {
            if (start == bytes.size()) {
                afterCr_ = true;
            } else if (bytes[start] == '\n') {
                ++start;
            }
        }
    }
}

void SseEventSplitter::finish(std::vector<SseEvent> &out) {
    if (!pending_.empty()) {
        std::string whole;
        whole.swap(pending_);
        line(whole, out);
    }
    dispatch(out);
}

void SseEventSplitter::line(std::string_view text, std::vector<SseEvent> &out) {
    if (text.empty()) {
        dispatch(out);
        return;
    }
    if (text.front() == ':') return;  // a comment
    eventStarted_ = true;
    const std::size_t colon = text.find(':');
    const std::string_view field = text.substr(0, colon);
    if (field != "data") return;
    std::string_view value = colon == std::string_view::npos ? std::string_view() : text.substr(colon + 1);
    if (!value.empty() && value.front() == ' ') value.remove_prefix(1);
    if (event_.hasData) event_.data.push_back('\n');
    if (qsizetype(event_.data.size() + value.size()) > maxEventBytes_) eventTooLarge(maxEventBytes_);
    event_.data.append(value);
    copied_ += qint64(value.size());
    event_.hasData = true;
}

void SseEventSplitter::dispatch(std::vector<SseEvent> &out) {
    if (!eventStarted_) return;
    out.push_back(std::move(event_));
    event_ = SseEvent();
    eventStarted_ = false;
}

}  // namespace korvella
