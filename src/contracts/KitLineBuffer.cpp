/*
 * Stores the kit lines and works out which range of them a page of rows shows. Until Clear is
 * called lines are only appended or marked Removed, so a line's index stays equal to the Nbr that
 * Append gave it and the paging can rely on it. The paging methods calculate a range from the line
 * numbers now on screen and pass it through Shown. TypeQuantity and AddPicked raise Changed;
 * nothing here lowers it.
 */
#include "contracts/KitLineBuffer.h"

#include "platform/types/Variant.h"

#include <algorithm>

using namespace Qt::StringLiterals;

namespace qb {

KitLine& KitLineBuffer::Append(KitLine line)
{
    // Read before the push, so the first line gets 0. The returned reference may dangle after the
    // next Append, as the vector can move its lines.
    line.Nbr = Count();
    m_lines.push_back(std::move(line));
    return m_lines.back();
}

void KitLineBuffer::Clear() { m_lines.clear(); }

bool KitLineBuffer::IsKitLineItem(const QString& itemCode) const
{
    return std::any_of(m_lines.begin(), m_lines.end(),
                       [&](const KitLine& l) { return !l.Removed && l.ItemCode == itemCode; });
}

KitPage KitLineBuffer::Shown(int first, int last) const
{
    if (first == 0)
        last = std::min(KitPageRows - 1, UpperBound());
    return {first, last};
}

std::optional<KitPage> KitLineBuffer::FirstPage(std::optional<int> row0) const
{
    if (Empty() || !row0)
        return std::nullopt;
    return Shown(0, KitPageRows - 1);
}

std::optional<KitPage> KitLineBuffer::PreviousPage(std::optional<int> row0) const
{
    if (Empty() || !row0)
        return std::nullopt;
    const int f = *row0 - KitPageRows;
    // From row 22 the page is 11 to 21; from row 5 it would start at -6, so the first page is
    // shown instead.
    if (f < 0)
        return Shown(0, KitPageRows - 1);
    return Shown(f, f + KitPageRows - 1);
}

std::optional<KitPage> KitLineBuffer::NextPage(std::optional<int> row0, std::optional<int> row10) const
{
    if (Empty() || !row10)
        return std::nullopt;
    const int ub = UpperBound();
    const int f = *row10 + 1;
    // The eleventh row is already the last line, so the current page stays: with 11 lines, 0 to 10
    // again.
    if (f > ub)
        return Shown(row0.value_or(0), ub);
    if (f == ub)
        return Shown(f, ub);
    // With 30 lines, a page ending at 10 leads to 11 to 21, and that one to 22 to 29.
    return Shown(f, std::min(f + KitPageRows - 1, ub));
}

std::optional<KitPage> KitLineBuffer::LastPage() const
{
    if (Empty())
        return std::nullopt;
    const int ub = UpperBound();
    // Twelve lines have an upper bound of 11, which the test below would take for a single page.
    // Raised to 12, it gives the page 11 to 11. An upper bound of 25 gives 22 to 25.
    const int n = ub == KitPageRows ? KitPageRows + 1 : ub;
    if (n <= KitPageRows)
        return std::nullopt;
    return Shown(KitPageRows * (n / KitPageRows), ub);
}

bool KitLineBuffer::TypeQuantity(int index, const QString& text, QString* resetText)
{
    const Variant typed(text);
    if (!typed.isNumeric())
        return false;
    KitLine& line = at(index);
    QString kept = text;
    if (line.ItemType != u"Non-Serial"_s) {
        kept = u"1"_s;
        if (resetText)
            *resetText = kept;
    }
    line.Qty = Variant(kept).toCurrency();
    Changed = true;
    return true;
}

KitLineBuffer::Picked KitLineBuffer::AddPicked(const QStringList& codes,
                                               const std::function<KitItemFacts(const QString&)>& itemFacts,
                                               std::optional<int> replacedIndex, bool quotationMode)
{
    Picked result;
    Currency replacedQty;
    Currency replacedPrice;
    if (replacedIndex) {
        replacedQty = at(*replacedIndex).Qty;
        replacedPrice = at(*replacedIndex).QuotationPrice;
    }
    for (const QString& code : codes) {
        // Lines added earlier in this loop count too, so a code picked twice is returned as
        // existing the second time. So is the code of the line being replaced, which is still live
        // here.
        if (IsKitLineItem(code) || code.left(3) == u"ZGR"_s) {
            result.Existing << code;
            continue;
        }
        const KitItemFacts facts = itemFacts(code);
        KitLine line;
        line.ItemCode = code;
        line.Description = facts.Description;
        line.BranchID = facts.BranchID;
        line.ItemType = facts.ItemType;
        if (facts.ItemType != u"Non-Serial"_s)
            line.Qty = Currency::fromInt(1);
        else
            line.Qty = replacedIndex ? replacedQty : Currency();
        line.QtyInStock = facts.Available;
        line.QuotationPrice = replacedIndex && quotationMode ? replacedPrice : Currency();
        Append(std::move(line));
        Changed = true;
        result.Added = true;
    }
    if (replacedIndex) {
        // Looked up again because the appends may have moved the lines. Allocate is cleared even
        // when nothing was added.
        KitLine& replaced = at(*replacedIndex);
        replaced.Allocate = false;
        if (result.Added)
            replaced.Removed = true;
    }
    return result;
}

} // namespace qb
