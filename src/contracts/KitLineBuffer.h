#pragma once
// The kit tab's list of lines waiting to become contract lines, without its widgets: lines are
// never taken out while the list lives (removing or replacing marks them), the page of 11 rows
// and its paging, the typed quantities and the lines added or replaced from the item picker.

#include "platform/types/Currency.h"

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>
#include <vector>

namespace qb {

struct KitLine {
    std::int16_t Nbr = 0;
    QString ItemCode;
    QString Description;
    std::int32_t BranchID = 0;
    Currency Qty;
    Currency QtyInStock;
    bool Allocate = false;
    bool Removed = false;
    QString ItemType;
    Currency QuotationPrice;
};

inline constexpr int KitPageRows = 11;

// The lines a page shows, first to last (buffer indices).
struct KitPage {
    int First = 0;
    int Last = 0;
    friend bool operator==(const KitPage&, const KitPage&) = default;
};

// What the item of a line is, as the picker's lines take it.
struct KitItemFacts {
    QString Description;
    std::int32_t BranchID = 0;
    QString ItemType;
    Currency Available;
};

class KitLineBuffer {
public:
    std::int16_t Count() const { return static_cast<std::int16_t>(m_lines.size()); }
    bool Empty() const { return m_lines.empty(); }
    // The upper bound of the list: 0 for an empty one, which holds one empty element.
    int UpperBound() const { return m_lines.empty() ? 0 : Count() - 1; }
    const KitLine& at(int index) const { return m_lines.at(static_cast<std::size_t>(index)); }
    KitLine& at(int index) { return m_lines.at(static_cast<std::size_t>(index)); }
    const std::vector<KitLine>& lines() const { return m_lines; }

    // Stores the line at the next index; its Nbr becomes that index.
    KitLine& Append(KitLine line);
    void Clear();

    // True when a live line holds exactly this code (case counts).
    bool IsKitLineItem(const QString& itemCode) const;

    bool Changed = false;

    // The page ShowKitLine fills for first and last: from the first line the page runs to line
    // 10 or the last line.
    KitPage Shown(int first, int last) const;
    // The paging buttons: the page to show, or nothing. row0 and row10 are the line numbers of
    // the page's first and eleventh rows (nothing for an empty row).
    std::optional<KitPage> FirstPage(std::optional<int> row0) const;
    std::optional<KitPage> PreviousPage(std::optional<int> row0) const;
    std::optional<KitPage> NextPage(std::optional<int> row0, std::optional<int> row10) const;
    std::optional<KitPage> LastPage() const;

    // A quantity typed by the user into the line's box: a number is kept (a line that is not
    // "Non-Serial" is set back to 1); false for a text that is not a number, the line keeping
    // its quantity. resetText is set to "1" when the box must be set back.
    bool TypeQuantity(int index, const QString& text, QString* resetText = nullptr);

    // Adds the picked codes in the picker's order: a code held by a live line or beginning with
    // "ZGR" is skipped and returned. In replace mode the new lines take the replaced line's
    // quantity (a "Non-Serial" one only) and, from a quotation, its price, and once any line was
    // added the replaced line is removed. A replace that adds nothing leaves the line live.
    struct Picked {
        QStringList Existing;
        bool Added = false;
    };
    Picked AddPicked(const QStringList& codes, const std::function<KitItemFacts(const QString&)>& itemFacts,
                     std::optional<int> replacedIndex, bool quotationMode);

private:
    std::vector<KitLine> m_lines;
};

} // namespace qb
