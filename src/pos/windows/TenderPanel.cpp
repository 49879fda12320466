/*
 * Holds the tender steps that do not depend on one window: filling a list, showing the fields a
 * tender needs, and running the modal pick of a cash-book entry type. It keeps no state; callers
 * pass their widgets in and get the choice back.
 */
#include "pos/windows/TenderPanel.h"

#include "controls/frmSelectAgent.h"

#include <QComboBox>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace qb {

void FillTenderList(QComboBox& list, const QStringList& entries)
{
    list.clear();
    list.addItems(entries);
}

void ShowTenderFields(Tender tender, const TenderFieldControls& c)
{
    const TenderFieldCaptions captions = SaleTender::FieldCaptions(tender);
    c.label1->setVisible(!captions.first.isEmpty());
    c.box1->setVisible(!captions.first.isEmpty());
    c.label2->setVisible(!captions.second.isEmpty());
    c.cardList->setVisible(tender == Tender::CreditCard);
    c.bankList->setVisible(tender == Tender::BankTransfer);
    if (!captions.first.isEmpty())
        c.label1->setText(captions.first);
    if (!captions.second.isEmpty())
        c.label2->setText(captions.second);
}

std::optional<CashbookEntryChoice> PickReceiptCashbookEntryType(QWidget* parent)
{
    frmSelectAgent list(parent);
    list.Form_Load();
    list.ItemType = u"ReceiptCashbookEntryTypes"_s;
    list.ShowModal();
    // An empty code is what marks a list closed without a pick. The account of a picked entry
    // comes from its ExtraField.
    if (list.Code.isEmpty())
        return std::nullopt;
    return CashbookEntryChoice{list.Code, list.ExtraField, list.Description};
}

} // namespace qb
