#pragma once

// Splits a server-sent event stream into events, whatever the read
// boundaries: a read may end inside a field name, inside "data:", inside a
// multi-byte character or between the CR and LF of a line end, and may hold
// several events. Lines end with LF, CRLF or CR; lines starting with ":" are
// comments; fields other than "data" are ignored; the data lines of one event
// are joined with LF. Bytes are never decoded here: an event's data goes on
// as the bytes it was sent as.

#include <QtGlobal>

#include <string>
#include <string_view>
#include <vector>

namespace korvella {

struct SseEvent {
    std::string data;
    bool hasData = false;  // false: the event had lines, none of them "data"
    bool operator==(const SseEvent &) const = default;
};

class SseEventSplitter {
public:
    static constexpr qsizetype defaultMaxEventBytes = 8 * 1024 * 1024;

    explicit SseEventSplitter(qsizetype maxEventBytes = defaultMaxEventBytes) : maxEventBytes_(maxEventBytes) {}

    // Appends the events completed by `bytes` to `out`. Throws
    // ModelResponseTooLargeError when one event grows over the cap; the
    // splitter is then spent.
    void feed(std::string_view bytes, std::vector<SseEvent> &out);
    // The stream ended: an event whose blank line never came is delivered.
    void finish(std::vector<SseEvent> &out);

    // Bytes moved inside the splitter's own buffer (for the benchmark).
    qint64 bytesCopied() const { return copied_; }

private:
    void line(std::string_view text, std::vector<SseEvent> &out);
    void dispatch(std::vector<SseEvent> &out);

    qsizetype maxEventBytes_;
    std::string pending_;  // the start of a line not yet ended
    bool afterCr_ = false; // the last byte read was a CR: an LF next ends nothing
    SseEvent event_;
    bool eventStarted_ = false;
    qint64 copied_ = 0;
};

}  // namespace korvella
