#include "platform/device/hls_manifest_rewriter.h"

#include <QRegularExpression>
#include <QString>

#include <vector>

namespace korvella {

HlsManifestRewriter::HlsManifestRewriter(QUrl base, Mapper mapper, qsizetype maxLineBytes)
    : base_(std::move(base)), mapper_(std::move(mapper)), maxLineBytes_(maxLineBytes) {}

bool HlsManifestRewriter::feed(QByteArrayView data, QByteArray &out) {
    pending_.append(data);
    qsizetype start = 0;
    for (qsizetype end = pending_.indexOf('\n', start); end >= 0; end = pending_.indexOf('\n', start)) {
        out += rewriteLine(pending_.mid(start, end - start));
        out += '\n';
        start = end + 1;
    }
    pending_.remove(0, start);
    return pending_.size() <= maxLineBytes_;
}

QByteArray HlsManifestRewriter::finish() {
    QByteArray last = pending_.isEmpty() ? QByteArray() : rewriteLine(pending_);
    pending_.clear();
    return last;
}

std::optional<QString> HlsManifestRewriter::mapped(const QString &entry) const {
    const QUrl url(entry);
    const bool fromRoot = entry.startsWith(QLatin1Char('/'));  // "/path" and "//host/path"
    if (!url.isValid() || (url.isRelative() && !fromRoot)) return std::nullopt;
    const auto local = mapper_(base_.resolved(url));
    if (!local) return std::nullopt;
    return QString::fromLatin1(*local);
}

QByteArray HlsManifestRewriter::rewriteLine(const QByteArray &line) const {
    static const QRegularExpression uriAttribute(QStringLiteral("URI=\"([^\"]*)\""));
    const bool cr = line.endsWith('\r');
    QString text = QString::fromUtf8(cr ? line.chopped(1) : line);
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return line;
    bool changed = false;
    if (trimmed.startsWith(QLatin1Char('#'))) {
        if (!line.contains("URI=\"")) return line;
        // Every URI attribute (a map, a key, a rendition), last first so that
        // the earlier positions stay valid.
        std::vector<QRegularExpressionMatch> matches;
        for (auto it = uriAttribute.globalMatch(text); it.hasNext();) matches.push_back(it.next());
        for (auto m = matches.rbegin(); m != matches.rend(); ++m) {
            if (auto local = mapped(m->captured(1))) {
                text.replace(m->capturedStart(1), m->capturedLength(1), *local);
                changed = true;
            }
        }
    } else if (auto local = mapped(trimmed)) {
        text = *local;
        changed = true;
    }
    if (!changed) return line;
    return text.toUtf8() + (cr ? "\r" : "");
}

}  // namespace korvella
