// The one way the picture and movie coders split a line into runs.
#pragma once
#include <cstddef>

namespace authoring {

// Splits the elements [from, end) of a line into repeats (two or more equal elements, at
// most maxRepeat) and literals (what lies between repeats, at most maxLiteral), in order.
// same(a, b) tells whether elements a and b are equal; each piece goes to
// piece(start, length, isRepeat).
template <typename Same, typename Piece>
void scanRuns(size_t from, size_t end, size_t maxRepeat, size_t maxLiteral, Same same, Piece piece) {
    auto repeatLength = [&](size_t at) {
        size_t n = 1;
        while (at + n < end && n < maxRepeat && same(at, at + n)) ++n;
        return n;
    };
    for (size_t at = from; at < end;) {
        const size_t repeat = repeatLength(at);
        if (repeat >= 2) {
            piece(at, repeat, true);
            at += repeat;
            continue;
        }
        size_t literal = 1;
        while (at + literal < end && literal < maxLiteral && repeatLength(at + literal) < 2) ++literal;
        piece(at, literal, false);
        at += literal;
    }
}

}  // namespace authoring
