// The check's own fixture: one awaited call with a conditional among its
// arguments, and statements that only look like one.
#include "task.h"

Task planted(bool whole, Ptr workout) {
    co_await adjust(whole,
                    whole ? nullptr : workout);
}

Task fine(bool whole, Ptr workout) {
    Ptr target = whole ? nullptr : workout;
    co_await adjust(whole, target);
    co_await log("is it? yes: it is");  // a question? in a comment: no
    auto later = [&] { return whole ? 1 : 2; };
}
