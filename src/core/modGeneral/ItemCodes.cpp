/*
 * Computes hire item codes as text, without touching the database itself. The prefix and the
 * sequence after a sub-category's highest code together form a candidate, and FindFreeItemCode
 * counts on from a candidate, asking the caller's function about each code.
 */
#include "core/modGeneral/ItemCodes.h"

#include "core/modGeneral/CodeLetters.h"

using namespace Qt::StringLiterals;

namespace qb {

namespace {

bool isNumber(QStringView text)
{
    if (text.isEmpty())
        return false;
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    return true;
}

// The width is a minimum and nothing is cut, so categories must stay below 100 and sub-categories
// below 1000; otherwise the sequence no longer starts at the sixth character.
QString padded(int value, int width) { return QString::number(value).rightJustified(width, u'0'); }

} // namespace

QString ItemCodePrefix(std::int32_t category, std::int32_t subCategory)
{
    return padded(category, 2) + padded(subCategory, 3);
}

std::optional<QString> NextItemSequence(const QString& highestCode)
{
    if (highestCode.isEmpty())
        return u"001"_s;
    const QString three = highestCode.mid(5, 3);
    if (isNumber(three)) {
        const QString next = padded(three.toInt() + 1, 3);
        // 999 steps to the four-character 1000, which marks the change to letter codes.
        return next == u"1000"_s ? u"A01"_s : next;
    }
    const QString two = highestCode.mid(6, 2);
    if (isNumber(two)) {
        const QString letter = highestCode.mid(5, 1);
        const QString next = padded(two.toInt() + 1, 2);
        return next != u"100"_s ? letter + next : NextCodeLetter(letter) + u"01"_s;
    }
    return std::nullopt;
}

FreeItemCode FindFreeItemCode(const QString& candidate, const std::function<bool(const QString&)>& inUse)
{
    if (!inUse(candidate))
        return {true, candidate};
    QString code = candidate;
    for (int passes = 1;; ++passes) {
        const qsizetype c = code.size();
        int n = 1;
        int limit = 2;
        if (c >= 3 && isNumber(QStringView(code).right(3))) {
            n = code.right(3).toInt() + 1;
            limit = 999;
            code = code.left(c - 3) + padded(n, 3);
        } else if (c >= 2 && isNumber(QStringView(code).right(2))) {
            n = code.right(2).toInt() + 1;
            limit = 99;
            code = code.left(c - 2) + padded(n, 2);
        } else if (c >= 1 && isNumber(QStringView(code).right(1))) {
            n = code.right(1).toInt() + 1;
            limit = 9;
            code = code.left(c - 1) + QString::number(n);
        } else {
            code = code.left(c - 1) + u'1';
        }
        if (!inUse(code))
            return {true, code};
        // The bound shrinks as n grows while the passes rise, so they meet halfway: starting from
        // 001, pass 500 tries 501, the bound is then 499, and the search ends.
        if (passes >= limit - n + 1)
            return {false, code};
    }
}

} // namespace qb
