/*
 * Recognises suspended booking lines by status code and business type, and paints such a list row
 * red with a status text as its tip.
 */
#include "contracts/windows/frmMonthEnd/MonthEndRowColours.h"

#include "controls/ListView.h"
#include "core/clsCaptions.h"
#include "core/modGeneral/StatusTable.h"

namespace qb {

namespace {

constexpr std::int32_t Red = 0x0000FF;   // a Windows colour: red in the lowest byte
constexpr int SelfStorage = 4;

} // namespace

bool IsSuspendedLine(const QString& status)
{
    const StatusEntries& table = StatusTable();
    return (status == table[5].Code && BusinessType() == SelfStorage) || status == table[7].Code;
}

void MarkSuspendedRow(ListItem* row, int lastSubItem, int tipStatusPosition)
{
    // The tip comes from the position passed in, which must be a valid table index, not from the
    // row's own status.
    row->setToolTipText(StatusTable()[static_cast<std::size_t>(tipStatusPosition)].Text);
    row->setForeColor(Red);
    for (int k = 1; k <= lastSubItem; ++k)
        row->setSubItemForeColor(k, Red);
}

} // namespace qb
