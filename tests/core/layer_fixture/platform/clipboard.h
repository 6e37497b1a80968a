#pragma once
// Fixture of the layer check: a process-wide object.
class Clipboard {
public:
    static Clipboard &instance();
};

// A process-wide object declared through a macro.
#define DECLARE_PROCESS_OBJECT(Class, Base) \
    class Class : public Base {             \
    public:                                 \
        static Class &instance();           \
    };
DECLARE_PROCESS_OBJECT(Pasteboard, Clipboard)
