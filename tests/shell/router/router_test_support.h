#pragma once

// Shared helpers of the router tests: a record class of any name, a push
// that is watched instead of awaited, and observers that write down events.

#include "shell/router/stack_router.h"
#include "core/async.h"

#include <QtCore/QStringList>

#include <exception>
#include <memory>

namespace korvella::router::test {

// A record of any class name with one compared integer.
class TestArgs : public RouteArgs {
public:
    TestArgs(QString type, int value) : type_(std::move(type)), value_(value) {}
    QString typeName() const override { return type_; }
    bool equals(const RouteArgs &other) const override {
        auto *o = dynamic_cast<const TestArgs *>(&other);
        return o && o->type_ == type_ && o->value_ == value_;
    }
    std::size_t hash() const override { return std::size_t(value_); }
    QString toString() const override { return type_ + QStringLiteral("{value: ") + QString::number(value_) + '}'; }
    int value() const { return value_; }

private:
    QString type_;
    int value_;
};

inline RouteArgsPtr testArgs(const QString &type, int value = 0) { return std::make_shared<TestArgs>(type, value); }

// The outcome of a push, filled in when it completes.
struct Pending {
    bool done = false;
    QVariant value;
    std::exception_ptr error;
};

template <typename MakeTask>
std::shared_ptr<Pending> watch(MakeTask make) {
    auto p = std::make_shared<Pending>();
    runDetached([make, p]() -> QCoro::Task<void> {
        try {
            p->value = co_await make();
        } catch (...) {
            p->error = std::current_exception();
        }
        p->done = true;
    });
    return p;
}

inline std::shared_ptr<Pending> pushed(StackRouter &router, RouteValue value) {
    return watch([&router, value] { return router.push(value); });
}

// Writes every event as "<navigator>:<event> <route> <previous>".
class RecordingObserver : public NavigatorObserver {
public:
    RecordingObserver(QStringList *log, int id) : log_(log), id_(id) {}
    void didPush(const ActiveRoute *r, const ActiveRoute *p) override { add("push", r, p); }
    void didPop(const ActiveRoute *r, const ActiveRoute *p) override { add("pop", r, p); }
    void didReplace(const ActiveRoute *r, const ActiveRoute *p) override { add("replace", r, p); }
    void didRemove(const ActiveRoute *r, const ActiveRoute *p) override { add("remove", r, p); }
    void didInitTabRoute(const ActiveRoute *r, const ActiveRoute *p) override { add("initTab", r, p); }
    void didChangeTabRoute(const ActiveRoute *r, const ActiveRoute *p) override { add("changeTab", r, p); }

private:
    void add(const char *event, const ActiveRoute *r, const ActiveRoute *p) {
        *log_ << QString::number(id_) + ':' + QLatin1String(event) + ' ' + (r ? r->name() : QStringLiteral("-")) + ' ' +
                     (p ? p->name() : QStringLiteral("-"));
    }
    QStringList *log_;
    int id_;
};

}  // namespace korvella::router::test
