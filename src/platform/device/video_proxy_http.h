#pragma once

// The pieces of HTTP/1.1 the video caching proxy reads and writes: its
// request heads, byte ranges in both directions and its status lines.

#include <QByteArray>

#include <optional>
#include <utility>
#include <vector>

namespace korvella {

// A "Content-Range: bytes first-last/total" header; total -1 when the host
// gives "*".
struct ContentRange {
    qint64 first = 0;
    qint64 last = 0;
    qint64 total = -1;
};
// nullopt for a malformed header or one whose numbers contradict each other.
std::optional<ContentRange> parseContentRange(const QByteArray &header);

// The request line and header fields of one request.
struct ProxyRequestHead {
    QByteArray method;
    QByteArray target;
    QByteArray version;  // "HTTP/1.0" or "HTTP/1.1"
    std::vector<std::pair<QByteArray, QByteArray>> fields;  // names in lower case, values trimmed

    // The value of the one field of that name; nullopt when absent or given
    // more than once (which the proxy treats as malformed).
    std::optional<QByteArray> field(const QByteArray &lowerName) const;
};
// `head` is everything before the blank line. nullopt for anything that is
// not an HTTP/1.x request line followed by "name: value" lines.
std::optional<ProxyRequestHead> parseProxyRequestHead(const QByteArray &head);

// One range of a "Range: bytes=..." request: "first-last", "first-" (last
// -1) or the suffix "-n" (suffix n, first and last unused).
struct ByteRangeRequest {
    qint64 first = 0;
    qint64 last = -1;
    qint64 suffix = -1;
    bool isSuffix() const { return suffix >= 0; }
};
// nullopt for a header the proxy ignores: malformed, another unit, or more
// than one range (answered whole, as HTTP allows).
std::optional<ByteRangeRequest> parseRangeHeader(const QByteArray &header);

// The bytes a range selects of a body of `size` bytes, both ends inclusive;
// nullopt when the range cannot be satisfied (416).
struct ByteSpan {
    qint64 first = 0;
    qint64 last = 0;
    qint64 length() const { return last - first + 1; }
};
std::optional<ByteSpan> resolveByteRange(const ByteRangeRequest &range, qint64 size);

// "HTTP/1.1 404 Not Found\r\n".
QByteArray proxyStatusLine(int status);

}  // namespace korvella
