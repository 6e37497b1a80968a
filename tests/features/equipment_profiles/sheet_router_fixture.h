#pragma once

// The exercise sheets over the real services (the profile and exercise
// services on embedded stores in a temporary folder, a fake user service),
// the app-wide alert, recording haptics, fixed time and ids, and a root
// router holding a start page and the route lists the test names, whose
// pages are the ones `registerExercisePages` builds. A page the router shows
// is loaded headless from its route's page content.

#include "features/equipment_profiles/pages/equipment_profiles_pages.h"
#include "features/exercises/pages/exercises_pages.h"

#include "navigation/route_table.h"
#include "shell/router/stack_router.h"
#include "shell/state/app_cubit.h"
#include "core/async.h"
#include "core/id_generator.h"
#include "features/alert/cubit/alert_cubit.h"
#include "platform/apple/haptics.h"
#include "support/view_harness.h"
#include "services/workout_plan/catalogue/catalogue_fixture.h"
#include "services/workout_plan/user_equipment_profile_service.h"

#include <QCoreApplication>
#include <QQuickItem>

#include <set>

namespace korvella::test {

class SheetRouterTest : public CatalogueTest {
protected:
    void SetUp() override {
        CatalogueTest::SetUp();
        setAppIdGenerator(&ids);
        makeProfiles();
        alert = std::make_unique<AlertCubit>();
    }
    void TearDown() override {
        views.clear();
        apps.clear();
        root.reset();
        QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
        unregisterExercisePages(pages);
        unregisterEquipmentProfilePages(pages);
        profiles.reset();
        setAppIdGenerator(nullptr);
        CatalogueTest::TearDown();
    }
    void makeProfiles() {
        profiles.reset();
        profiles = std::make_unique<UserEquipmentProfileService>(*service, *exercises, user,
                                                                 UserEquipmentProfileService::Options{&time, &ids});
    }
    ExercisePageServices services() {
        return ExercisePageServices{&haptics, &user, profiles.get(), exercises.get(), alert.get()};
    }

    // A root router whose list is a start page and the routes of `lists`
    // (each route once, none of them initial), with this registry's pages.
    void startRouter(std::initializer_list<const char *> lists) {
        unregisterExercisePages(pages);
        unregisterEquipmentProfilePages(pages);
        registerExercisePages(pages, services());
        registerEquipmentProfilePages(pages, EquipmentProfilePageServices{&haptics, &user, profiles.get(), alert.get()});
        rows = {{"root", "StartRoute", nullptr, router::RouteKind::standard, "start", true, false,
                 router::RouteMeta::none, router::ChildHost::none, "StartPage", nullptr, router::ArgsRule::none}};
        std::set<QString> seen;
        for (const char *list : lists) {
            for (router::RouteRow row : router::appRouteRows()) {
                if (!row.name || row.initial || QLatin1String(row.list) != QLatin1String(list)) continue;
                if (!seen.insert(QString::fromLatin1(row.name)).second) continue;
                row.list = "root";
                rows.push_back(row);
            }
        }
        root = std::make_unique<router::StackRouter>(
            [this] { return router::buildRouteList(rows, QStringLiteral("root"), nullptr); },
            router::ObserverBuilder{}, &pages);
        runDetached(root->start());
        QCoreApplication::processEvents();
    }

    // Pushes `route` as a caller would; `results` gets what it pops with.
    void push(router::RouteValue route) {
        runDetached([this, r = std::move(route)]() mutable -> QCoro::Task<void> {
            const QVariant value = co_await root->push(std::move(r));
            results.push_back(value);
        });
        QCoreApplication::processEvents();
    }
    QString topName() const { return root->top() ? root->top()->name() : QString(); }
    template <typename T>
    T *topHolder(const char *property) const {
        return qobject_cast<T *>(root->top()->page().properties.value(QLatin1String(property)).value<QObject *>());
    }

    // Loads the top route's page headless; mirrored for a right-to-left
    // language, as the app frame mirrors every page.
    ViewHarness &showTop(bool rightToLeft = false) {
        const router::PageContent &page = root->top()->page();
        QVariantMap props = page.properties;
        users.user = KorvellaUser::create();
        users.user->accountDetails->language = rightToLeft ? QStringLiteral("ar") : QStringLiteral("en");
        apps.push_back(std::make_unique<AppCubit>(users));
        AppCubit *app = apps.back().get();
        app->setTextDirection();
        QStringList declarations;
        QString bindings;
        for (auto it = props.cbegin(); it != props.cend(); ++it) {
            declarations << QStringLiteral("    required property var %1\n").arg(it.key());
            bindings += QStringLiteral("        %1: frame.%1\n").arg(it.key());
        }
        props.insert(QStringLiteral("app"), QVariant::fromValue(app));
        const QString type = page.source.fileName().chopped(4);
        const QString qml = QStringLiteral(R"(
import QtQuick
import Korvella
Rectangle {
    id: frame
    color: "#14142B"
    required property AppCubit app
%1
    LayoutMirroring.enabled: app.rightToLeft
    LayoutMirroring.childrenInherit: true
    // A sheet sits at the bottom at its own height, as the sheet host shows it.
    %2 {
        anchors.left: parent.left
        anchors.right: parent.right
        anchors.bottom: parent.bottom
        height: Math.min(implicitHeight, parent.height)
%3
    }
}
)")
                                .arg(declarations.join(QString()), type, bindings);
        views.push_back(std::make_unique<ViewHarness>());
        EXPECT_TRUE(views.back()->loadSource(qml.toUtf8(), props)) << qml.toStdString();
        return *views.back();
    }

    SequentialIds ids{QStringLiteral("id-")};
    RecordingHaptics haptics;
    std::unique_ptr<UserEquipmentProfileService> profiles;
    std::unique_ptr<AlertCubit> alert;
    router::PageRegistry pages;
    std::vector<router::RouteRow> rows;
    std::unique_ptr<router::StackRouter> root;
    std::vector<QVariant> results;
    FakeUserService users;  // for the app state's text direction only
    std::vector<std::unique_ptr<AppCubit>> apps;  // one per view, living as long as the views
    std::vector<std::unique_ptr<ViewHarness>> views;
};

}  // namespace korvella::test
