#include "features/body/cubit/body_page_presenter.h"

#include "features/body/cubit/body_icons.h"
#include "l10n/translations.h"

namespace korvella {

BodyPagePresenter::BodyPagePresenter(std::function<bool(const QString &)> hasPage, QObject *parent)
    : Cubit<BodyPageState>(BodyPageState{}, parent) {
    for (const QString &route : tabRoutes()) enabled_.push_back(hasPage && hasPage(route));
    initialTab_ = initialTabFor(hasPage);
    followLanguage(&BodyPagePresenter::tabs, &BodyPagePresenter::tabsChanged);
}

BodyPagePresenter::~BodyPagePresenter() { close(); }

QStringList BodyPagePresenter::tabRoutes() {
    return {QStringLiteral("BodyWeightRoute"), QStringLiteral("BodyMeasurementsRoute"), QStringLiteral("BodyPhotosRoute")};
}

int BodyPagePresenter::initialTabFor(const std::function<bool(const QString &)> &hasPage) {
    return hasPage && hasPage(tabRoutes().at(kWeightTab)) ? kWeightTab : kMeasurementsTab;
}

void BodyPagePresenter::setInSectionBase(bool inBase) {
    if (isClosed()) return;
    emit(BodyPageState{inBase});
}

bool BodyPagePresenter::tabEnabled(int index) const {
    return index >= 0 && index < int(enabled_.size()) && enabled_[std::size_t(index)];
}

IconGlyph BodyPagePresenter::tabIcon(int index) {
    switch (index) {
    case kWeightTab: return IconFonts::icon(IconStyle::solid, body_icons::weightScale, 17);
    case kMeasurementsTab: return IconFonts::icon(IconStyle::solid, body_icons::ruler, 17);
    default: return IconFonts::icon(IconStyle::solid, body_icons::camera, 17);
    }
}

QVariantList BodyPagePresenter::tabs() const {
    const AppLocalizations &l = Translations();
    const QString titles[] = {l.weight(), l.measurements(), l.photos()};
    QVariantList out;
    for (int i = 0; i < 3; ++i) {
        out.append(QVariantMap{{QStringLiteral("title"), titles[i]},
                               {QStringLiteral("icon"), QVariant::fromValue(tabIcon(i))},
                               {QStringLiteral("enabled"), tabEnabled(i)}});
    }
    return out;
}

}  // namespace korvella
