#include "features/assistant/view/feed/answer/onboarding_input_widgets/inline_button_selector_model.h"

#include "platform/apple/haptics.h"
#include "l10n/translations.h"

namespace korvella {

InlineButtonSelectorModel::InlineButtonSelectorModel(std::vector<ButtonOption> options,
                                                     std::function<void(const AnswerValue &)> onSelected,
                                                     Haptics *haptics, QObject *parent)
    : Cubit(InlineButtonSelectorState{}, parent),
      options_(std::move(options)),
      onSelected_(std::move(onSelected)),
      haptics_(requiredHaptics(haptics, "InlineButtonSelectorModel")) {}

QStringList InlineButtonSelectorModel::labels() const {
    QStringList out;
    for (const auto &o : options_) out << o.label;
    return out;
}

void InlineButtonSelectorModel::select(int index) {
    if (state().answered || index < 0 || index >= int(options_.size())) return;
    haptics_.lightImpact();
    emit(InlineButtonSelectorState{.selectedIndex = index, .answered = true});
    if (onSelected_) onSelected_(options_[size_t(index)].value);
}

InlineGetStartedButtonModel::InlineGetStartedButtonModel(std::function<void()> onTap, QString label, Haptics *haptics,
                                                         QObject *parent)
    : QObject(parent), onTap_(std::move(onTap)), label_(std::move(label)), haptics_(requiredHaptics(haptics, "InlineGetStartedButtonModel")) {}

QString InlineGetStartedButtonModel::label() const {
    return label_.isEmpty() ? Translations().continue_text() : label_;
}

void InlineGetStartedButtonModel::tap() {
    haptics_.mediumImpact();
    if (onTap_) onTap_();
}

}  // namespace korvella
