// The item, status, off-hire status, branch, customer and agent of the line, the accept check and
// the small keyboard rules.

#include "bookings/windows/frmDetailsRoom/frmDetailsRoom.h"

#include "bookings/clsReservation.h"
#include "contracts/HireLineRules.h"
#include "contracts/clsGroupReservation.h"
#include "controls/ComboBox.h"
#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/frmSelectAgent.h"
#include "core/AccountingWorkstation.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SqlText.h"
#include "core/modGeneral/StatusTable.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "core/modStartUp.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmAuditLog.h"
#include "core/windows/frmCustomersKestra.h"
#include "platform/db/Recordset.h"
#include "platform/types/Variant.h"
#include "platform/ui/Prompts.h"
#include "platform/ui/widgets/VbColour.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Fills the item, status and off-hire lists of a hire line and answers the user's choices of item,
// branch, customer and agent. FillItemList and cboItems_Click read the Item table and leave the
// prices in members before they call ApplyItemPrice. The status list is built from a mask worked
// out from the line and its contract, so it has to be filled again after either changes. Lists are
// filled with signals blocked, so the choice rules do not run on half-built contents. Customer,
// agent and comment changes feed the state of the Accept button.
QString text(db::Recordset& rs, const QString& column) { return NzTyped(rs.value(column), u"STRING"_s).toString(); }
Currency money(db::Recordset& rs, const QString& column)
{
    return NzTyped(rs.value(column), u"CURRENCY"_s).toCurrency();
}
std::int32_t whole(db::Recordset& rs, const QString& column)
{
    return NzTyped(rs.value(column), u"INTEGER"_s).toInt32();
}

// Sets both roles because Qt draws labels and frames from Window and entry fields from Base. The
// number itself is kept in the vbColour property, since the palette holds only the converted
// colour.
void paint(QWidget& w, std::int32_t vbColour)
{
    QPalette p = w.palette();
    const QColor colour = vbColourToQColor(vbColour);
    p.setColor(QPalette::Window, colour);
    p.setColor(QPalette::Base, colour);
    w.setPalette(p);
    w.setProperty("vbColour", vbColour);
}

// Xero overrides the other two settings: with commission forced, Pastel in use and Xero on as
// well, the answer is still false.
bool agentRequired() { return ForceAgentCommission() && UsePastelInterface() && !XeroInterface(); }

} // namespace

// ---- Item ----

void frmDetailsRoom::showItemColour(std::int32_t branch)
{
    // The item's Branch number doubles as its colour value. Zero or a negative number stands for
    // no colour of its own and gives the button face.
    const std::int32_t colour = branch > 0 ? branch : vbcolour::ButtonFace;
    paint(*lblItemDescription, colour);
    paint(*shpItemDesc, colour);
}

// Rebuilds the list from the items not disposed of and keeps the text the box showed. The same
// pass refreshes description, colour, prices, sub-hire frame and tax from the row whose code
// equals that text, which spares a second query. Without such a row those values stay as they
// were.
void frmDetailsRoom::FillItemList()
{
    cboItems->setVisible(false);
    const QString remembered = cboItems->currentText();
    // Clearing and adding entries can move the current index, so signals stay blocked until the
    // remembered text is back in the box.
    cboItems->blockSignals(true);
    cboItems->clear();
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Code, Description, Category, Price1, Qty, PricePerQty, SubhireItem, Branch, TaxCode FROM Item "
        u"WHERE Disposed = False ORDER BY Code"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    while (!rs->eof()) {
        const QString code = text(*rs, u"Code"_s);
        if (code == remembered) {
            lblItemDescription->setText(text(*rs, u"Description"_s));
            showItemColour(whole(*rs, u"Branch"_s));
            // At least 1 is allowed even for an item without stock: Qty 0 gives a maximum of 1,
            // Qty 12 gives 12.
            UpDownQty->setMaximum(std::max(1, whole(*rs, u"Qty"_s)));
            m_itemPrice = money(*rs, u"Price1"_s);
            m_itemPricePerQty = money(*rs, u"PricePerQty"_s);
            // A numeric booking number marks a stored line, whose price must survive the refill. A
            // new line shows the text New Reservation here and takes the item's price.
            if (!Variant(txtBookingNumber->text()).isNumeric())
                ApplyItemPrice();
            frameSubhire->setVisible(NzTyped(rs->value(u"SubhireItem"_s), u"BOOLEAN"_s).toBool());
            // A stored bulk line has its own sub-hire record.
            if (GetItemType(code) == u"Non-Serial"_s && !txtBookingNumber->text().isEmpty())
                frameSubhire->setVisible(HasNonSerialSubhire());
            // A line with non-standard tax keeps its own code and rate; for other lines the rate
            // is looked up from the item's code.
            if (!m_reservation->NonStandardTax()) {
                m_taxCode = static_cast<std::int16_t>(whole(*rs, u"TaxCode"_s));
                m_taxPercentage = Currency::fromDouble(TaxRate(m_taxCode));
            }
        }
        // Codes beginning with ZGR are not offered. The match above has already run by then, so a
        // line that holds such a code still gets its details.
        if (!code.startsWith(u"ZGR"_s))
            cboItems->addItem(code);
        rs->moveNext();
    }
    rs->close();
    // With no entry current, the remembered text goes back as plain edit text. It therefore stays
    // even when its code is no longer in the list, as with an item disposed of since.
    cboItems->setCurrentIndex(-1);
    cboItems->setEditText(remembered);
    cboItems->blockSignals(false);
    // While the box still reads cboItems, the first entry is taken as the choice. If selecting it
    // has already run the rule, the direct call ends at the m_itemTag test.
    if (remembered == u"cboItems"_s && cboItems->count() > 0) {
        cboItems->setCurrentIndex(0);
        cboItems_Click();
    }
    cboItems->setVisible(true);
}

void frmDetailsRoom::cboItems_Click()
{
    const QString code = cboItems->currentText();
    // m_itemTag holds the last code handled, so a repeated event for the same item neither queries
    // nor applies the price again.
    if (code == m_itemTag)
        return;
    m_itemTag = code;
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Code, Description, Category, Price1, PricePerQty, Qty, Branch, TaxCode FROM Item WHERE Code = "_s +
            SqlString(code),
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    // For an unknown code only the description changes, and no price is applied.
    if (rs->eof()) {
        lblItemDescription->setText(u"Description not found"_s);
    } else {
        lblItemDescription->setText(text(*rs, u"Description"_s));
        showItemColour(whole(*rs, u"Branch"_s));
        m_itemPrice = money(*rs, u"Price1"_s);
        m_itemPricePerQty = money(*rs, u"PricePerQty"_s);
        ApplyItemPrice();
    }
    rs->close();
}

// ---- Status ----

void frmDetailsRoom::FillStatusList(const QString& select)
{
    // The mask reflects the line and contract as they stand at this moment. That is why the
    // deposit handlers change their objects first and call this method afterwards.
    const std::int16_t mask = HireLineStatusMask(*m_reservation, *m_group);
    const StatusChoices choices = StatusChoicesOf(mask, select);
    {
        // Filling selects nothing to rule on; a chosen entry runs the rules below.
        const QSignalBlocker quiet(cboStatus);
        cboStatus->clear();
        cboStatus->addItems(choices.texts);
        // Adding entries to an empty box can make row 0 current. Going back to -1 makes the
        // selection below a real change, even for row 0; Qt sends no signal for an index that is
        // already current.
        cboStatus->setCurrentIndex(-1);
    }
    // A negative index means there is nothing to select. The box then stays empty, and
    // UpdateAcceptState keeps Accept closed on an empty status.
    if (choices.selected >= 0)
        cboStatus->setCurrentIndex(choices.selected);
}

// ---- Off-hire day status ----

void frmDetailsRoom::FillOffHireStatusList()
{
    // Signals stay blocked past the default selection at the end, so filling the list does not
    // count as a choice.
    cboOHDStatus->blockSignals(true);
    cboOHDStatus->clear();
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT OHDStatus FROM OffHireDayStatus WHERE Block = False ORDER BY OHDSId"_s,
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    while (!rs->eof()) {
        cboOHDStatus->addItem(text(*rs, u"OHDStatus"_s));
        rs->moveNext();
    }
    rs->close();
    // The default is the unblocked status with the lowest OHDSId, because the query sorts by it.
    if (cboOHDStatus->count() > 0)
        cboOHDStatus->setCurrentIndex(0);
    cboOHDStatus->blockSignals(false);
}

// Turns the stored id into its text and looks for that text in the list. The query has no Block
// filter, so a blocked status is found in the table but not in the list; it then shows the first
// entry, as an unknown id does.
void frmDetailsRoom::SelectOffHireStatus(std::int16_t id)
{
    QString wanted;
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT OHDStatus FROM OffHireDayStatus WHERE OHDSId = "_s + SqlNumber(std::int32_t{id}),
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    if (!rs->eof())
        wanted = text(*rs, u"OHDStatus"_s);
    rs->close();
    if (cboOHDStatus->count() == 0)
        return;
    // The fallback is set before the search, so a failed search needs no further step.
    cboOHDStatus->setCurrentIndex(0);
    const int row = cboOHDStatus->findText(wanted, Qt::MatchExactly | Qt::MatchCaseSensitive);
    if (!wanted.isEmpty() && row >= 0)
        cboOHDStatus->setCurrentIndex(row);
}

// The way back from text to id. It gives -1 when no row carries the text, which cboOHDStatus_Click
// takes as no known status.
std::int16_t frmDetailsRoom::OffHireStatusId(const QString& statusText) const
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT OHDSId FROM OffHireDayStatus WHERE OHDStatus = "_s + SqlString(statusText),
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const std::int16_t id = rs->eof() ? std::int16_t{-1} : static_cast<std::int16_t>(whole(*rs, u"OHDSId"_s));
    rs->close();
    return id;
}

void frmDetailsRoom::cboOHDStatus_Click()
{
    // Only the user's own choice, not a selection made by code, empties the note.
    if (ActiveControlName() != u"cboOHDStatus"_s)
        return;
    const std::int16_t id = OffHireStatusId(cboOHDStatus->currentText());
    // The note belongs to the stored status. With id 2 stored, choosing the entry of id 3 empties
    // the note, while choosing the entry of id 2 again keeps it.
    if (id != -1 && id != m_reservation->OHDStatus())
        txtOHDNote->clear();
}

// ---- Branch ----

void frmDetailsRoom::cboBranches_Click()
{
    const int row = cboBranches->currentIndex();
    if (row < 0 || cboBranches->count() == 0)
        return;
    const auto& branches = BranchTable();
    // The table's entry 0 has no row in the box, so row 0 is entry 1 and row 2 is entry 3.
    // NewBookingDefaults makes the same shift the other way.
    const auto entry = static_cast<std::size_t>(row) + 1;
    // The branch Id serves directly as the colour number, as the item's Branch does in
    // showItemColour.
    if (entry < branches.size())
        paint(*shapeBranch, branches[entry].Id);
}

// ---- Customer ----

void frmDetailsRoom::btnSearch_Click()
{
    // The browser opens through a function held in the main window targets. While none is set, the
    // search does nothing.
    const auto& show = mainWindowTargets().showCustomerBrowser;
    if (!show)
        return;
    frmCustomersKestra browser(this);
    browser.Search = true;
    // Number and Description work in both directions: they go in with the line's present customer
    // and come back with the chosen one. An empty Number afterwards means no choice was made.
    browser.Number = txtCustCode->text();
    browser.Description = txtDescription->text();
    browser.EnableIsInactive = false;
    show(browser);
    if (browser.Number.isEmpty())
        return;
    // Tested before either box is written, so a refused choice leaves the earlier customer in
    // place.
    if (browser.IsInactive) {
        ui::prompts().msgBox(u"Inactive Customers can not be selected. Change the customer "_s
                             u"to active before selecting."_s,
                             ui::vbInformation, u"Quellbay"_s);
        return;
    }
    txtCustCode->setText(browser.Number);
    txtDescription->setText(browser.Description);
    // The customer's categories are read by the status rules when they need them.
}

void frmDetailsRoom::txtCustCode_Change()
{
    if (txtCustCode->text().isEmpty())
        return;
    // The customer is one of the conditions for Accept, and the tax rule is run again for the new
    // code.
    UpdateAcceptState();
    chkTax_Click();
}

// ---- Agent ----

void frmDetailsRoom::btnSearchAgents_Click()
{
    if (XeroInterface())
        return;
    frmSelectAgent pick(this);
    pick.Form_Load();
    pick.ItemType = u"Agent"_s;
    pick.ShowModal();
    // Without a chosen code both boxes keep the agent they had.
    if (!pick.Code.isEmpty()) {
        txtAgentCode->setText(pick.Code);
        txtAgentDescription->setText(pick.Description);
    }
    if (agentRequired())
        UpdateAcceptState();
}

// Gives an empty text when the code has no row in Agents.
QString frmDetailsRoom::AgentDescription(const QString& code) const
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT Description FROM Agents WHERE AgentCode = "_s + SqlString(code),
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const QString description = rs->eof() ? QString() : text(*rs, u"Description"_s);
    rs->close();
    return description;
}

// Accept is closed first and opened only at the end, so every early return leaves it closed. It
// needs a status, a customer and, where agentRequired says so, an agent.
void frmDetailsRoom::UpdateAcceptState()
{
    btnAccept->setEnabled(false);
    if (cboStatus->currentText().isEmpty() || txtCustCode->text().isEmpty())
        return;
    if (txtAgentCode->text().isEmpty() && agentRequired())
        return;
    btnAccept->setEnabled(true);
}

void frmDetailsRoom::txtComments_Change()
{
    // Entry 0 of the status table is the cancelled status. Only there does the comment decide
    // about Accept; with another status this handler leaves the button alone.
    if (cboStatus->currentText() != StatusTable()[0].Text)
        return;
    btnAccept->setEnabled(!txtComments->text().isEmpty());
}

void frmDetailsRoom::btnCancelledNotes_Click()
{
    const QString answer =
        ui::prompts().inputBox(u"Reason for cancellation ?"_s, u"Quellbay"_s, m_pendingStatusNotes);
    // An empty answer never wipes a reason given earlier. With no earlier reason it stores None,
    // so after this handler the reason is not empty.
    if (!answer.isEmpty())
        m_pendingStatusNotes = answer;
    else if (m_pendingStatusNotes.isEmpty())
        m_pendingStatusNotes = u"None"_s;
}

void frmDetailsRoom::btnAuditLog_Click()
{
    frmAuditLog log(this);
    log.setBookingNumber(m_reservation->BookingNumber());
    showModal(log);
}

} // namespace qb
