// Fixture of the layer check: the singleton's own definition reaches nothing.
#include "platform/clipboard.h"
Clipboard &Clipboard::instance() {
    static Clipboard one;
    return one;
}
