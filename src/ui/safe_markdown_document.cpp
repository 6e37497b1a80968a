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

SafeMarkdownDocument::SafeMarkdownDocument(QObject *parent) : QObject(parent) {}

void SafeMarkdownDocument::setMarkdown(const QString &markdown) {
    if (markdown == markdown_) {
        return;
    }
    markdown_ = markdown;
    render();
    Q_EMIT markdownChanged();
}

void SafeMarkdownDocument::setFontFactor(double factor) {
    if (!(factor > 0) || qFuzzyCompare(factor, fontFactor_)) {
        return;
    }
    fontFactor_ = factor;
    render();
    Q_EMIT fontFactorChanged();
}

void SafeMarkdownDocument::setLinkOpener(MarkdownLinkOpener *opener) {
    if (opener == opener_) {
        return;
    }
    opener_ = opener;
    Q_EMIT linkOpenerChanged();
}

bool SafeMarkdownDocument::activateLink(const QString &link) {
    if (!rendered_.links.contains(link) || opener_ == nullptr) {
        return false;
    }
    return opener_->open(QUrl(link, QUrl::StrictMode));
}

void SafeMarkdownDocument::render() {
    RenderedMarkdown next = renderSafeMarkdown(markdown_, SafeMarkdownStyle::scaled(fontFactor_));
    if (next.html == rendered_.html && next.links == rendered_.links) {
        return;
    }
    rendered_ = std::move(next);
    Q_EMIT htmlChanged();
}

}  // namespace korvella
