#pragma once

// Route actions for the weight page's tests: every push is recorded by its
// route name, and the root router is these actions themselves.

#include "navigation/route.h"
#include "navigation/route_actions.h"

#include <QStringList>

#include <memory>

namespace korvella::test {

struct RecordingActions : router::RouteActions {
    static std::shared_ptr<RecordingActions> make() {
        auto actions = std::make_shared<RecordingActions>();
        actions->self = actions;
        return actions;
    }
    bool available() const override { return true; }
    bool isTabs() const override { return false; }
    QCoro::Task<QVariant> push(router::RouteValue route) override {
        pushed.append(route.name);
        co_return QVariant();
    }
    QCoro::Task<QVariant> replace(router::RouteValue) override { co_return QVariant(); }
    QCoro::Task<void> navigate(router::RouteValue) override { co_return; }
    bool pop(QVariant) override { return false; }
    void popUntilRoot() override {}
    QString topRoute() const override { return {}; }
    QMetaObject::Connection listen(QObject *, std::function<void()>) override { return {}; }
    bool switchToTab(const QString &) override { return false; }
    std::shared_ptr<router::RouteActions> root() const override { return self.lock(); }
    std::shared_ptr<router::RouteActions> nestedStackOffering(const QString &, const QObject *) const override {
        return nullptr;
    }
    std::shared_ptr<ModalSheetPresenterProtocol> sheets() const override { return nullptr; }
    QStringList pushed;
    std::weak_ptr<RecordingActions> self;
};

}  // namespace korvella::test
