#pragma once

#include <QByteArray>
#include <QUrl>

#include <functional>
#include <optional>

namespace korvella {

// Rewrites an HLS playlist line by line while it streams through the video
// caching proxy. An entry that names its target by an absolute address or
// from the root ("/x/y.ts") would leave the proxy's local address: it is
// given to the mapper, resolved against the playlist's own address, and
// replaced by what the mapper answers. Relative entries and every other line
// pass unchanged, byte for byte. At most one unfinished line is held.
class HlsManifestRewriter {
public:
    // The local address for an entry's resolved address, or nullopt to keep
    // the entry as it is.
    using Mapper = std::function<std::optional<QByteArray>(const QUrl &resolved)>;

    HlsManifestRewriter(QUrl base, Mapper mapper, qsizetype maxLineBytes);

    // Appends to `out` the rewritten text of every line `data` completes.
    // False when an unfinished line grows past the limit.
    bool feed(QByteArrayView data, QByteArray &out);
    // The last line when the playlist does not end with a line break.
    QByteArray finish();
    qsizetype pendingBytes() const { return pending_.size(); }

private:
    QByteArray rewriteLine(const QByteArray &line) const;
    std::optional<QString> mapped(const QString &entry) const;

    QUrl base_;
    Mapper mapper_;
    qsizetype maxLineBytes_;
    QByteArray pending_;
};

}  // namespace korvella
