#pragma once

// A random source that answers from a script: a queue of index, coin and
// real answers, taken in order. A pick the script does not answer (the queue is
// empty, the next answer is of the other kind, or the index is out of the
// asked range) fails the running test and throws ScriptedRandom::NotScripted,
// so that code which catches errors still cannot carry on with a made-up pick.

#include "core/random_source.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <deque>
#include <initializer_list>
#include <stdexcept>
#include <string>
#include <vector>

namespace korvella::test {

class ScriptedRandom : public RandomSource {
public:
    class NotScripted : public std::logic_error {
    public:
        using std::logic_error::logic_error;
    };

    struct Answer {
        bool isCoin = false;
        std::size_t index = 0;
        bool heads = false;
        bool isReal = false;
        double value = 0;
    };
    static Answer index(std::size_t i) { return Answer{false, i, false}; }
    static Answer coin(bool heads) { return Answer{true, 0, heads}; }
    // A real in [0, 1); a value outside fails the pick.
    static Answer real(double value) { return Answer{false, 0, false, true, value}; }

    ScriptedRandom() = default;
    ScriptedRandom(std::initializer_list<Answer> answers) : answers_(answers) {}

    void push(Answer answer) { answers_.push_back(answer); }
    // `count` times the same index.
    void pushIndex(std::size_t i, std::size_t count = 1) {
        for (std::size_t k = 0; k < count; ++k) answers_.push_back(index(i));
    }
    std::size_t remaining() const { return answers_.size(); }

    std::size_t uniformIndex(std::size_t n) override {
        askedRanges.push_back(n);
        const Answer answer = take("an index in [0, " + std::to_string(n) + ")");
        if (answer.isCoin) fail("an index in [0, " + std::to_string(n) + ") was asked, the script has a coin");
        if (answer.isReal) fail("an index in [0, " + std::to_string(n) + ") was asked, the script has a real");
        if (answer.index >= n) {
            fail("the scripted index " + std::to_string(answer.index) + " is outside [0, " + std::to_string(n) +
                 ")");
        }
        return answer.index;
    }

    bool coin() override {
        ++coinsAsked;
        const Answer answer = take("a coin");
        if (!answer.isCoin) fail("a coin was asked, the script has an index or a real");
        return answer.heads;
    }

    double nextDouble() override {
        ++realsAsked;
        const Answer answer = take("a real");
        if (!answer.isReal) fail("a real was asked, the script has an index or a coin");
        if (!(answer.value >= 0 && answer.value < 1)) {
            fail("the scripted real " + std::to_string(answer.value) + " is outside [0, 1)");
        }
        return answer.value;
    }
    // `count` times the same real.
    void pushReal(double value, std::size_t count = 1) {
        for (std::size_t k = 0; k < count; ++k) answers_.push_back(real(value));
    }

    // The n of every uniformIndex call, in order.
    std::vector<std::size_t> askedRanges;
    int coinsAsked = 0;
    int realsAsked = 0;

private:
    Answer take(const std::string &what) {
        if (answers_.empty()) fail("the script ran dry: " + what + " was asked");
        Answer answer = answers_.front();
        answers_.pop_front();
        return answer;
    }
    [[noreturn]] static void fail(const std::string &message) {
        ADD_FAILURE() << "ScriptedRandom: " << message;
        throw NotScripted("ScriptedRandom: " + message);
    }

    std::deque<Answer> answers_;
};

}  // namespace korvella::test
