/*
 * Shows the shared pick list modally over the caller's window and returns the picked row's texts;
 * an empty code counts as no choice.
 */
#include "pos/windows/CashbookEntryPick.h"

#include "controls/frmSelectAgent.h"

using namespace Qt::StringLiterals;

namespace qb {

std::optional<CashbookEntryChoice> PickReceiptCashbookEntryType(QWidget* parent)
{
    frmSelectAgent list(parent);
    list.Form_Load();
    list.ItemType = u"ReceiptCashbookEntryTypes"_s;
    list.ShowModal();
    if (list.Code.isEmpty())
        return std::nullopt;
    return CashbookEntryChoice{list.Code, list.ExtraField, list.Description};
}

} // namespace qb
