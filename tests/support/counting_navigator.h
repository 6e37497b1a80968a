#pragma once

// A navigator for views that pop their own route: it counts its pops.

#include <QObject>

namespace korvella::test {

class CountingNavigator : public QObject {
    Q_OBJECT
public:
    Q_INVOKABLE bool pop() {
        ++pops;
        return true;
    }
    int pops = 0;
};

}  // namespace korvella::test
