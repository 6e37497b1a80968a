#pragma once

// What the coach's input catalogue files share: enumeration answers by their
// type's name, and button lists from titled options.

#include "features/assistant/cubit/assistant_stream_items.h"

#include <optional>
#include <vector>

namespace korvella::assistant_catalogue {

template <DomainEnum E>
QString typeOf() {
    return QString::fromLatin1(EnumTraits<E>::typeName.data(), qsizetype(EnumTraits<E>::typeName.size()));
}

template <DomainEnum E>
AnswerValue valueOf(E value) {
    return AnswerValue::of(value, typeOf<E>());
}

template <DomainEnum E>
AnswerShape enumShape() {
    return {.kind = AnswerValue::Kind::enumeration, .enumType = typeOf<E>()};
}

struct Option {
    QString title;
    std::optional<QString> subtitle;
    AnswerValue value;
};

inline std::shared_ptr<AssistantStreamButtonsInput> buttonsOf(AssistantInput type, QString message,
                                                              std::vector<Option> options, bool multiple = false) {
    std::vector<AssistantButtonItem> buttons;
    for (auto &o : options) buttons.push_back({o.title, o.subtitle, o.value});
    return std::make_shared<AssistantStreamButtonsInput>(std::move(buttons), multiple, std::move(message), type);
}

}  // namespace korvella::assistant_catalogue
