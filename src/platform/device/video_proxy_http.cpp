#include "platform/device/video_proxy_http.h"

#include <QRegularExpression>
#include <QString>

#include <algorithm>

namespace korvella {

namespace {

// A run of ASCII digits as a non-negative number; nullopt for anything else
// or a number past qint64.
std::optional<qint64> httpDigits(QByteArrayView text) {
    if (text.isEmpty() || text.size() > 18) return std::nullopt;  // 18 digits always fit
    qint64 value = 0;
    for (char c : text) {
        if (c < '0' || c > '9') return std::nullopt;
        value = value * 10 + (c - '0');
    }
    return value;
}

bool isHttpTokenChar(char c) {
    if ((c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9')) return true;
    return QByteArrayView("!#$%&'*+-.^_`|~").contains(c);
}

}  // namespace

std::optional<ContentRange> parseContentRange(const QByteArray &header) {
    static const QRegularExpression pattern(QStringLiteral(R"(^\s*bytes\s+(\d+)-(\d+)/(\d+|\*)\s*$)"),
                                            QRegularExpression::CaseInsensitiveOption);
    const auto match = pattern.match(QString::fromLatin1(header));
    if (!match.hasMatch()) return std::nullopt;
    bool okFirst = false;
    bool okLast = false;
    ContentRange range;
    range.first = match.captured(1).toLongLong(&okFirst);
    range.last = match.captured(2).toLongLong(&okLast);
    if (!okFirst || !okLast || range.last < range.first) return std::nullopt;
    if (match.captured(3) != QStringLiteral("*")) {
        bool okTotal = false;
        range.total = match.captured(3).toLongLong(&okTotal);
        if (!okTotal || range.total <= range.last) return std::nullopt;
    }
    return range;
}

std::optional<QByteArray> ProxyRequestHead::field(const QByteArray &lowerName) const {
    std::optional<QByteArray> found;
    for (const auto &[name, value] : fields) {
        if (name != lowerName) continue;
        if (found) return std::nullopt;
        found = value;
    }
    return found;
}

std::optional<ProxyRequestHead> parseProxyRequestHead(const QByteArray &head) {
    const QList<QByteArray> lines = head.split('\n');
    if (lines.isEmpty()) return std::nullopt;
    auto withoutCr = [](QByteArray line) {
        if (line.endsWith('\r')) line.chop(1);
        return line;
    };
    const QList<QByteArray> parts = withoutCr(lines.front()).split(' ');
    if (parts.size() != 3 || parts[0].isEmpty() || parts[1].isEmpty()) return std::nullopt;
    if (parts[2] != "HTTP/1.1" && parts[2] != "HTTP/1.0") return std::nullopt;
    if (!std::all_of(parts[0].begin(), parts[0].end(), isHttpTokenChar)) return std::nullopt;
    ProxyRequestHead request{parts[0], parts[1], parts[2], {}};
    for (qsizetype i = 1; i < lines.size(); ++i) {
        const QByteArray line = withoutCr(lines[i]);
        const qsizetype colon = line.indexOf(':');
        if (colon <= 0) return std::nullopt;
        const QByteArray name = line.left(colon);
        if (!std::all_of(name.begin(), name.end(), isHttpTokenChar)) return std::nullopt;  // also no space before ':'
        request.fields.emplace_back(name.toLower(), line.mid(colon + 1).trimmed());
    }
    return request;
}

std::optional<ByteRangeRequest> parseRangeHeader(const QByteArray &header) {
    const QByteArray text = header.trimmed();
    if (!text.startsWith("bytes=")) return std::nullopt;
    const QByteArrayView byteRange = QByteArrayView(text).sliced(6).trimmed();
    const qsizetype dash = byteRange.indexOf('-');
    if (dash < 0 || byteRange.contains(',')) return std::nullopt;
    const QByteArrayView before = byteRange.first(dash).trimmed();
    const QByteArrayView after = byteRange.sliced(dash + 1).trimmed();
    ByteRangeRequest range;
    if (before.isEmpty()) {
        const auto suffix = httpDigits(after);
        if (!suffix) return std::nullopt;
        range.suffix = *suffix;
        return range;
    }
    const auto first = httpDigits(before);
    if (!first) return std::nullopt;
    range.first = *first;
    if (!after.isEmpty()) {
        const auto last = httpDigits(after);
        if (!last || *last < *first) return std::nullopt;
        range.last = *last;
    }
    return range;
}

std::optional<ByteSpan> resolveByteRange(const ByteRangeRequest &range, qint64 size) {
    if (size <= 0) return std::nullopt;
    if (range.isSuffix()) {
        if (range.suffix == 0) return std::nullopt;
        return ByteSpan{size - std::min(range.suffix, size), size - 1};
    }
    if (range.first >= size) return std::nullopt;
    const qint64 last = range.last < 0 ? size - 1 : std::min(range.last, size - 1);
    return ByteSpan{range.first, last};
}

QByteArray proxyStatusLine(int status) {
    const char *reason = "Status";
    switch (status) {
    case 200: reason = "OK"; break;
    case 206: reason = "Partial Content"; break;
    case 400: reason = "Bad Request"; break;
    case 403: reason = "Forbidden"; break;
    case 404: reason = "Not Found"; break;
    case 405: reason = "Method Not Allowed"; break;
    case 408: reason = "Request Timeout"; break;
    case 416: reason = "Range Not Satisfiable"; break;
    case 431: reason = "Request Header Fields Too Large"; break;
    case 502: reason = "Bad Gateway"; break;
    case 503: reason = "Service Unavailable"; break;
    default: break;
    }
    return "HTTP/1.1 " + QByteArray::number(status) + ' ' + reason + "\r\n";
}

}  // namespace korvella
