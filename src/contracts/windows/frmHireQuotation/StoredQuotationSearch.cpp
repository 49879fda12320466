// The stored-quotation search of the hire quotation window: purge, pick list and reload.

#include "contracts/StoredQuotations.h"
#include "contracts/clsQuotationHeader.h"
#include "contracts/windows/frmHireQuotation/frmHireQuotation.h"
#include "controls/ListView.h"
#include "controls/TextBox.h"
#include "controls/frmSelectListView.h"
#include "core/clsParameters.h"
#include "core/clsPOSParameter.h"
#include "core/modDataAccess.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"
#include "platform/ui/Prompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QPlainTextEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {

void frmHireQuotation::btnQuotations_Click()
{
    // Choosing the first entry from code does not emit activated, so cboPaymentType_Click does not
    // run here.
    cboPaymentType->setCurrentIndex(0);
    SearchQuotations();
    // The focus moves to the search box just for quick scanning, and just when btnQuotations holds
    // it, so a user who pressed F5 from another box stays there.
    if (isVisible() && focusWidget() == btnQuotations && POSParameter() && POSParameter()->QuickScan() &&
        txtSearch->isEnabled())
        txtSearch->setFocus(Qt::OtherFocusReason);
    btnEmail->setEnabled(true);
}

void frmHireQuotation::SearchQuotations()
{
    // A reload appends to m_lines, so the search is refused while lines are listed; otherwise
    // stored lines would mix with those being entered.
    if (lvSelectedItems->ListItemCount() > 0) {
        ui::prompts().msgBox(u"Cannot search for quotations when transaction is not completed."_s, ui::vbExclamation,
                             u"Quellbay"_s);
        return;
    }
    // Disabling the group also disables btnQuotations inside it, which the F5 shortcut tests
    // before it starts a search.
    FrameSales->setEnabled(false);
    FrameQty->hide();
    // Whatever happens below, the window ends usable.
    struct Restore {
        frmHireQuotation* w;
        // Runs on a normal return and also when an error unwinds towards runGuarded.
        ~Restore()
        {
            w->FrameSales->setEnabled(true);
            w->FrameQty->hide();
        }
    } restore{this};
    const std::int32_t interval = Parameters() ? Parameters()->AutoDeleteQuoteInterval() : 0;
    // The purge runs before the list is read, so that what it removes is not offered for picking.
    stored_quotations::PurgeExpired(interval, clock::today());
    LoadSelectedQuotations();
}

void frmHireQuotation::FillValidQuotationList(frmSelectListView& picker)
{
    picker.setWindowTitle(u"Quotations still valid"_s);
    picker.setMultiSelect(true);
    picker.AddColumnHeader(u"Quotation #"_s, 1500, 0);
    picker.AddColumnHeader(u"CustCode"_s, 1500, 0);
    picker.AddColumnHeader(u"CustDescription"_s, 4500, 0);
    for (const stored_quotations::ListRow& row : stored_quotations::ValidQuotations(QuoteMode)) {
        // The id becomes the row's own text; LoadSelectedQuotations turns it back into a number.
        ListItem* item = picker.AddListItem(row.Id);
        item->setSubItems(1, row.CustCode);
        item->setSubItems(2, row.CustDescription);
    }
}

void frmHireQuotation::LoadSelectedQuotations()
{
    frmSelectListView picker(this);
    FillValidQuotationList(picker);
    picker.Display();
    if (!picker.SelectedItem())
        return;
    std::vector<std::int32_t> chosen;
    for (int i = 1; i <= picker.ListItemCount(); ++i) {
        ListItem* item = picker.ListItems(i);
        if (item->isSelected())
            chosen.push_back(item->Text().toInt());
    }
    // Each pass overwrites the boxes and m_currentQuotationId but appends its lines, so with two
    // quotations picked the lines of both stand under the header of the second.
    for (const std::int32_t id : chosen) {
        clsQuotationHeader header;
        header.LoadFromId(id);
        txtPaymentNumber1->setText(header.CustCode());
        txtPaymentNumber2->setText(header.CustDescription());
        txtTelephone->setText(header.Telephone());
        const stored_quotations::DiscountBoxes discount = stored_quotations::SplitDiscount(header.DiscountPerc());
        txtDiscount->setText(discount.Whole);
        txtDiscountPart->setText(discount.Part);
        m_currentQuotationId = header.Id();
        // setDate emits dateChanged at once, so the handlers run while this flag tells them that
        // the code and not the user moves the dates.
        m_settingPeriod = true;
        dpContractStart->setDate(header.ContractStart().date());
        dpContractEnd->setDate(header.ContractEnd().date());
        m_settingPeriod = false;
        txtAgentCode->setText(header.AgentCode());
        txtRemarks->setPlainText(header.Remarks());
        txtOrderNum->setText(header.OrderNum());
        // A changed tick runs chkIsCustomDuration_Click at once. The end date and the duration are
        // written after it, so whatever it puts there is replaced by the reloaded values.
        chkIsCustomDuration->setChecked(header.IsCustomDuration());
        const stored_quotations::ReloadedDuration duration = stored_quotations::Duration(
            QuoteMode, Parameters() && Parameters()->UseQuoteImageLayout(), header);
        m_settingPeriod = true;
        dpContractEnd->setDate(duration.End.date());
        m_settingPeriod = false;
        txtDuration->setText(duration.Duration);
        for (const QuotationLineRow& row : stored_quotations::LineRows(header.Id()))
            m_lines.Rows().push_back(row);
        showLines();
        // The saved total is shown, not one worked out again from the lines.
        txtPaymentDue->setText(header.TotalAmount().toFixed(2));
        btnAccept->setEnabled(CanAcceptQuotation());
    }
}

} // namespace qb
