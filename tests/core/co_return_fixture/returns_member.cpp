// Not built: the co_return check must name the second return below.
QCoro::Task<int> Holder::fine() { co_return copied(count_); }
QCoro::Task<int> Holder::empties() { co_return count_; }
