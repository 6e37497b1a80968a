#include "core/cubit.h"

#include "core/async.h"
#include "l10n/translations_changes.h"

namespace korvella {

void CubitBase::close() {
    if (closed_) return;
    closed_ = true;
    onClose();
    Q_EMIT closedChanged();
}

void CubitBase::followLanguage(LanguageFollower follower) {
    if (languageFollowers_.empty()) {
        connect(&translationsChanges(), &TranslationsChanges::aboutToChange, this, [this] {
            languageChecks_.clear();
            if (closed_) return;
            for (const LanguageFollower &f : languageFollowers_) languageChecks_.push_back(f());
        });
        connect(&translationsChanges(), &TranslationsChanges::changed, this, [this] {
            const std::vector<std::function<void()>> checks = std::exchange(languageChecks_, {});
            const QPointer<CubitBase> alive(this);
            for (const auto &check : checks) {
                if (!alive || closed_) return;
                check();
            }
        });
    }
    languageFollowers_.push_back(std::move(follower));
}

void CubitBase::reportEmitAfterClose() const {
    reportFrameworkError(QString::fromLatin1(kEmitAfterCloseError),
                         QStringLiteral("at %1.emit").arg(QString::fromLatin1(metaObject()->className())));
}

}  // namespace korvella
