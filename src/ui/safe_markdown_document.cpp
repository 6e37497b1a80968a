#include "ui/safe_markdown_document.h"

#include "core/async.h"
#include "services/notifications/url_launcher.h"

namespace korvella {

MarkdownLinkOpener::MarkdownLinkOpener(UrlLauncherProtocol &launcher, QObject *parent)
    : QObject(parent), launcher_(launcher) {}

bool MarkdownLinkOpener::open(const QUrl &url) {
    if (!isWebLink(url)) {
        return false;
    }
    UrlLauncherProtocol *launcher = &launcher_;
    runDetached(
        [launcher, url]() -> QCoro::Task<void> {
            QUrl target = url;
            co_await launcher->launchUrl(std::move(target));
        },
        QStringLiteral("MarkdownLinkOpener::open"));
    return true;
}

QVariant SafeMarkdownPieces::data(const QModelIndex &index, int role) const {
    if (!index.isValid() || index.row() >= html_.size() || role != HtmlRole) {
        return {};
    }
    return html_.at(index.row());
}

void SafeMarkdownPieces::set(int row, QString html) {
    if (html_.at(row) == html) {
        return;
    }
    html_[row] = std::move(html);
    const QModelIndex at = index(row);
    Q_EMIT dataChanged(at, at, {HtmlRole});
}

void SafeMarkdownPieces::append(QString html) {
    const int row = int(html_.size());
    beginInsertRows({}, row, row);
    html_.push_back(std::move(html));
    endInsertRows();
}

void SafeMarkdownPieces::truncate(int rows) {
    if (rows >= html_.size()) {
        return;
    }
    beginRemoveRows({}, rows, int(html_.size()) - 1);
    html_.resize(rows);
    endRemoveRows();
}

namespace {

// The shown part of a text: all of it, or its start up to the cap, cut at a
// line break where one is near.
QString shownPart(const QString &markdown, bool *cut) {
    *cut = markdown.size() > kMaxShownMarkdownLength;
    if (!*cut) {
        return markdown;
    }
    qsizetype end = markdown.lastIndexOf(u'\n', kMaxShownMarkdownLength - 1);
    if (end < kMaxShownMarkdownLength - kMaxMarkdownPieceLength) {
        end = kMaxShownMarkdownLength;
        if (markdown[end - 1].isHighSurrogate()) {
            --end;
        }
    }
    return markdown.left(end);
}

}  // namespace

SafeMarkdownDocument::SafeMarkdownDocument(QObject *parent) : QObject(parent) {
    frame_.setSingleShot(true);
    frame_.setInterval(kFrameMs);
    connect(&frame_, &QTimer::timeout, this, [this] {
        if (dirty_) {
            renderPieces();
        }
    });
}

void SafeMarkdownDocument::setMarkdown(const QString &markdown) {
    if (markdown == markdown_) {
        return;
    }
    markdown_ = markdown;
    changed(false);
    Q_EMIT markdownChanged();
}

void SafeMarkdownDocument::setFontFactor(double factor) {
    if (!(factor > 0) || qFuzzyCompare(factor, fontFactor_)) {
        return;
    }
    fontFactor_ = factor;
    changed(true);
    Q_EMIT fontFactorChanged();
}

void SafeMarkdownDocument::setLinkOpener(MarkdownLinkOpener *opener) {
    if (opener == opener_) {
        return;
    }
    opener_ = opener;
    Q_EMIT linkOpenerChanged();
}

QString SafeMarkdownDocument::html() const {
    if (!whole_) {
        bool cut = false;
        whole_ = renderSafeMarkdown(shownPart(markdown_, &cut), SafeMarkdownStyle::scaled(fontFactor_));
    }
    return whole_->html;
}

QStringList SafeMarkdownDocument::links() const {
    html();
    return whole_->links;
}

bool SafeMarkdownDocument::activateLink(const QString &link) {
    if (opener_ == nullptr || !links().contains(link)) {
        return false;
    }
    return opener_->open(QUrl(link, QUrl::StrictMode));
}

void SafeMarkdownDocument::changed(bool restyled) {
    whole_.reset();
    restyle_ = restyle_ || restyled;
    dirty_ = true;
    // Within a frame of the last render the timer renders what is left.
    if (!frame_.isActive()) {
        renderPieces();
    }
    Q_EMIT htmlChanged();
}

void SafeMarkdownDocument::renderPieces() {
    dirty_ = false;
    bool cut = false;
    const QStringList wanted = splitMarkdownPieces(shownPart(markdown_, &cut));
    if (restyle_) {
        sources_.clear();
        pieces_.truncate(0);
        restyle_ = false;
    }
    const SafeMarkdownStyle style = SafeMarkdownStyle::scaled(fontFactor_);
    qsizetype spent = 0;
    int row = 0;
    for (; row < wanted.size(); ++row) {
        if (row < sources_.size() && sources_.at(row) == wanted.at(row)) {
            continue;
        }
        if (spent > 0 && spent + wanted.at(row).size() > kPieceBudget) {
            dirty_ = true;  // the next frame goes on from here
            break;
        }
        spent += wanted.at(row).size();
        QString html = renderSafeMarkdown(wanted.at(row), style).html;
        if (row < sources_.size()) {
            sources_[row] = wanted.at(row);
            pieces_.set(row, std::move(html));
        } else {
            sources_.push_back(wanted.at(row));
            pieces_.append(std::move(html));
        }
    }
    if (!dirty_ && sources_.size() > wanted.size()) {
        sources_.resize(wanted.size());
        pieces_.truncate(int(wanted.size()));
    }
    const bool shownCut = cut && !dirty_;
    if (shownCut != cut_) {
        cut_ = shownCut;
        Q_EMIT cutChanged();
    }
    if (spent > 0 || dirty_) {
        frame_.start();
    }
}

}  // namespace korvella
