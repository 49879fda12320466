#pragma once
// The rule that numbers hire items: two digits of item category, three of sub-category and a
// three-character sequence, 001 to 999 and then A01 to Y99 (the letter after Y is A again). The
// steps here only compute; whether a code is taken is asked of the caller.

#include <QString>

#include <cstdint>
#include <functional>
#include <optional>

namespace qb {

// "01005" for category 1, sub-category 5.
QString ItemCodePrefix(std::int32_t category, std::int32_t subCategory);

// The sequence that follows the highest code of a sub-category (its characters 6 to 8): "001"
// without one, 999 gives A01, A07 gives A08, A99 gives B01, Y99 gives A01. Nothing when that part
// of the code reads as neither three digits nor a letter and two digits.
std::optional<QString> NextItemSequence(const QString& highestCode);

struct FreeItemCode {
    bool found = false;
    // The free code; when none was found, the last candidate tried.
    QString code;
};

// The candidate when inUse says it is free; otherwise the search counts its last digits on
// (three, two or one of them, a letter becoming "1") until a free code turns up or the passes
// run out: the limit follows from the number just tried, so 001 tries 002 to 501 at most. A
// failure of inUse reaches the caller.
FreeItemCode FindFreeItemCode(const QString& candidate, const std::function<bool(const QString&)>& inUse);

} // namespace qb
