#pragma once
// Fixture of the layer check: constants with one immutable instance each,
// declared through a macro.
#define DECLARE_UNIT(Class)                  \
    class Class {                            \
    public:                                  \
        static const Class &instance();      \
    };
DECLARE_UNIT(UnitFine)
class UnitFinePercent {
public:
    static const UnitFinePercent &instance();
};
