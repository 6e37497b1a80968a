#include "features/setup/view/setup_header_model.h"

#include "core/async.h"
#include "features/setup/cubit/setup_cubit.h"
#include "features/setup/cubit/setup_user_protocol.h"
#include "features/setup/view/setup_palette.h"
#include "l10n/supported_locales.h"
#include "l10n/translations.h"
#include "platform/apple/haptics.h"

#include <algorithm>
#include <numbers>

namespace korvella {

namespace {

bool isSpecialScreen(const QString &id) {
    return id == QLatin1String("calculating") || id == QLatin1String("analysisComplete");
}

}  // namespace

bool setupHeaderVisible(const SetupState &state) {
    if (state.currentStepId == QLatin1String("analysisComplete")) return false;
    const SetupStepPtr step = state.flow ? state.flow->step(state.currentStepId) : nullptr;
    return step && !step->hideHeader();
}

double setupHeaderProgress(const SetupState &state) {
    if (state.sequence.isEmpty()) return 0;
    const int p = state.currentIndex();
    if (p < 0) return 0;
    return std::clamp(double(p + 1) / double(state.sequence.size()), 0.0, 1.0);
}

SetupTransition setupTransitionBetween(const std::optional<QString> &previousId, const QString &nextId) {
    const bool special = (previousId && isSpecialScreen(*previousId)) || isSpecialScreen(nextId);
    return special ? SetupTransition{true, 600} : SetupTransition{false, 420};
}

QMatrix4x4 setupTurnMatrix(double t, double width, double height, bool rightToLeft) {
    const double angle = (1.0 - std::clamp(t, 0.0, 1.0)) * std::numbers::pi / 14.0;
    QMatrix4x4 perspective;
    perspective(3, 2) = 0.001f;
    QMatrix4x4 turn;
    turn.rotate(float((rightToLeft ? -angle : angle) * 180.0 / std::numbers::pi), 0, 1, 0);
    QMatrix4x4 m;
    m.translate(float(width / 2), float(height / 2));
    m = m * perspective * turn;
    m.translate(float(-width / 2), float(-height / 2));
    return m;
}

SetupHeaderModel::SetupHeaderModel(Inputs inputs, QObject *parent)
    : QObject(parent), in_(std::move(inputs)), cubit_(in_.cubit) {
    if (cubit_) cubit_->listen(this, [this](const SetupState &) { Q_EMIT headerChanged(); });
}

bool SetupHeaderModel::visible() const { return cubit_ && setupHeaderVisible(cubit_->state()); }
double SetupHeaderModel::progress() const { return cubit_ ? setupHeaderProgress(cubit_->state()) : 0.0; }
QString SetupHeaderModel::languageCode() const { return currentAppLocale().languageCode.toUpper(); }
QColor SetupHeaderModel::backColor() const { return setup_palette::white(0.7); }
QColor SetupHeaderModel::trackColor() const { return setup_palette::white(0.12); }
QColor SetupHeaderModel::fillColor() const { return setup_palette::accent(); }
QColor SetupHeaderModel::chipColor() const { return setup_palette::white(0.08); }
QColor SetupHeaderModel::chipBorder() const { return setup_palette::white(0.12); }
QColor SetupHeaderModel::sheetColor() const { return setup_palette::sheet(); }

QString SetupHeaderModel::currentLanguage() const {
    if (in_.users) {
        if (const std::optional<QString> stored = in_.users->storedLanguage(); stored && !stored->isEmpty())
            return *stored;
    }
    return currentAppLocale().languageCode;
}

void SetupHeaderModel::back() {
    if (in_.haptics) in_.haptics->selectionClick();
    if (!cubit_) return;
    if (cubit_->state().currentIndex() > 0) {
        cubit_->back();
    } else if (in_.pop) {
        in_.pop();
    } else if (in_.popRequest) {
        in_.popRequest();
    }
}

void SetupHeaderModel::openLanguageSheet() {
    if (in_.haptics) in_.haptics->selectionClick();
    const QString current = currentLanguage();
    rows_.clear();
    currentRow_ = -1;
    const std::vector<SupportedLanguage> &languages = supportedLanguages();
    for (int i = 0; i < int(languages.size()); ++i) {
        const bool on = languages[std::size_t(i)].code == current;
        if (on) currentRow_ = i;
        rows_.push_back(QVariantMap{
            {QStringLiteral("tag"), languages[std::size_t(i)].code},
            {QStringLiteral("name"), languages[std::size_t(i)].name},
            {QStringLiteral("selected"), on},
            {QStringLiteral("background"), on ? setup_palette::accent(0.12) : setup_palette::accent(0.0)},
            {QStringLiteral("checkColor"), setup_palette::accent()},
        });
    }
    Q_EMIT languageRowsChanged();
}

void SetupHeaderModel::chooseLanguage(const QString &tag) {
    SetupUserProtocol *users = in_.users;
    if (!users || tag.isEmpty()) return;
    runDetached(
        [users, tag]() -> QCoro::Task<void> {
            try {
                users->setLangauge(tag);
                co_await users->saveUserInDatabase();
            } catch (...) {
                // The sheet is closed and the language stays as set.
            }
        },
        QStringLiteral("SetupHeaderModel.chooseLanguage"));
}

}  // namespace korvella
