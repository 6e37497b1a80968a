#include "features/train/cubit/train_cubit.h"

#include "l10n/translations.h"

#include <memory>

namespace korvella {

namespace {

QString capitalized(const QString &text) {
    if (text.isEmpty()) return text;
    return text.left(1).toUpper() + text.mid(1);
}

}  // namespace

TrainCubit::TrainCubit(QObject *parent) : Cubit<TrainState>(TrainState{}, parent) {
    followLanguage(&TrainCubit::tabs, &TrainCubit::tabsChanged);
}

TrainCubit::~TrainCubit() { close(); }

void TrainCubit::onClose() { attached_ = false; }

void TrainCubit::attachPageView() {
    if (attached_ || isClosed()) return;
    attached_ = true;
    Q_EMIT pageViewAttachedChanged();
}

void TrainCubit::pagePositionChanged(double page) {
    if (!attached_ || isClosed()) return;
    emit(TrainState{page, state().isInSectionBase});
}

void TrainCubit::setInSectionBase(bool inBase) {
    if (isClosed()) return;
    emit(TrainState{state().page, inBase});
}

QMetaObject::Connection TrainCubit::listenToTrainPage(QObject *context, std::function<void(double)> listener) {
    auto last = std::make_shared<double>(state().page);
    return listen(context, [last, listener = std::move(listener)](const TrainState &s) {
        if (s.page == *last) return;  // another field changed
        *last = s.page;
        listener(s.page);
    });
}

IconGlyph TrainCubit::tabIcon(int index) {
    switch (index) {
    case 0: return IconFonts::icon(IconStyle::solid, 0xF1DA, 17);
    case 1: return IconFonts::icon(IconStyle::solid, 0xF44B, 15);
    default: return IconFonts::icon(IconStyle::solid, 0xF70C, 17);
    }
}

QVariantList TrainCubit::tabs() const {
    const AppLocalizations &l = Translations();
    const QString titles[] = {l.history(), l.workout(), l.exercises()};
    QVariantList out;
    for (int i = 0; i < 3; ++i) {
        out.append(QVariantMap{{QStringLiteral("title"), capitalized(titles[i])},
                               {QStringLiteral("icon"), QVariant::fromValue(tabIcon(i))}});
    }
    return out;
}

}  // namespace korvella
