// The hire contract window's modes and commands: Add New, Edit, Save, Cancel and Close.
#include "contracts/windows/frmGroups.h"

#include "contracts/ContractLookups.h"
#include "contracts/DepositContainer.h"
#include "contracts/clsGroupReservation.h"
#include "contracts/windows/WindowParts.h"
#include "controls/ListView.h"
#include "controls/TextBox.h"
#include "core/CompanyConnection.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/BranchFlags.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/SignIn.h"
#include "core/modGeneral/StatusTable.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"
#include "platform/ui/Prompts.h"

#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Runs the contract window's modes, from a blank new contract through editing to saving,
// cancelling and closing. A save copies the window's fields to m_group, then draws any missing
// numbers and stores everything in one transaction; the window's own GroupNumber, ContractID and
// ContainerBooking follow only after the commit. A zero number, contract ID or container on the
// contract means "not yet stored" and decides what the save must create. Add and Edit both need an
// open shift before they unlock the controls.
const QString kTitle = u"Quellbay"_s;

// The next contract number, drawn inside the caller's transaction by one conditional update so
// that two workstations never share a number and no other setting of the row is rewritten.
std::int32_t DrawContractNumber()
{
    for (;;) {
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT NextContractID FROM Parameter"_s,
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        // Without a row the update below could never match, and the loop would not end.
        if (rs->eof())
            throw Error(err::AdoFail, u"The company parameters are missing."_s);
        const Variant stored = rs->field(0).value();
        rs->close();
        const std::int32_t last = stored.isNull() ? 0 : stored.toInt32();
        // With 41 stored, the update writes 42 only where the value is still 41. If another
        // workstation was quicker, no row matches and the loop reads again. NULL counts as 0, so
        // the first number is 1, and it needs IS NULL because an SQL "=" never matches NULL.
        const QString unchanged = stored.isNull() ? u"NextContractID IS NULL"_s
                                                  : u"NextContractID = "_s + QString::number(last);
        if (ExecuteCompanySql(u"UPDATE Parameter SET NextContractID = "_s + QString::number(last + 1) + u" WHERE "_s +
                              unchanged) > 0)
            return last + 1;
    }
}

} // namespace

// Tells the user itself when it returns false, so callers just stop. Having no signed-in user
// counts as having no open shift.
bool frmGroups::ShiftOpenOrSaid()
{
    if (CurrentUser() && IsShiftOpen(CurrentUser()->ShiftNumber()))
        return true;
    ui::prompts().msgBox(u"No shift has been opened."_s + u"\n\n"_s + u"Please consult your supervisor for further information."_s,
                         ui::vbExclamation, kTitle);
    return false;
}

void frmGroups::btnAdd_Click()
{
    clsUser* user = CurrentUser().get();
    // A contract belongs to one branch, so a sign-in for all branches cannot start one.
    if (!user || user->BranchID() == AllBranchesId) {
        ui::prompts().msgBox(u"Option only allowed when Branch selected. Please Login with a selected Branch."_s,
                             ui::vbExclamation, kTitle);
        return;
    }
    if (!ShiftOpenOrSaid())
        return;
    ssTab1->setCurrentIndex(0);
    // These zeros make the next save treat the contract as new: it checks the order number, builds
    // the container line and draws a contract ID.
    m_group->setNumber(0);
    m_group->setContractID(0);
    m_group->setBookingContainer(0);
    ClearContractFields();
    txtGroupNumber->setText(u"New Volume"_s);
    txtGroupDescription->setText(clock::today().toString(u"yyyyMMdd"_s));
    cboStatus->setCurrentIndex(cboStatus->findText(StatusText(m_group->Status())));
    PreviousStatusIndex = QString::number(cboStatus->currentIndex());
    txtIncrementDate->setText(clock::today().toString(regional().shortDateFormat));
    const std::vector<BranchEntry>& table = BranchTable();
    for (std::size_t i = 1; i < table.size(); ++i)
        if (table[i].Id == user->BranchID()) {
            // Entry 0 of the table has no row in the box, so table entry 3 is row 2.
            // SaveContractHeader adds the 1 back when it reads the branch.
            cboBranches->setCurrentIndex(static_cast<int>(i) - 1);
            break;
        }
    cboIssued->setCurrentIndex(1);
    CurrentShiftNumber() = user->ShiftNumber();
    lblShiftNum->setText(CurrentShiftNumber());
    lblUserName->setText(user->UserName());
    EnableEditControls();
}

// The site search passes false to reopen the contract after its save. That skips only the
// maintenance-branch refusal; the branch and shift checks still apply.
void frmGroups::btnEdit_Click(bool byUser)
{
    if (byUser && BranchIsMaintenance()) {
        ui::prompts().msgBox(u"Maintenance Branch - Hire Contract Not Allowed."_s, ui::vbInformation, kTitle);
        return;
    }
    if (!IsUserBranch(m_group->BranchID(), false))
        return;
    if (!ShiftOpenOrSaid())
        return;
    // The shift lookups answer with a shift, with nothing when none is open, or with a fixed word
    // when several are. Only the first lets the edit go on; the others show their message and
    // return true.
    const auto shiftRefused = [](const QString& shift, const QString& several, const QString& none,
                                 const QString& severalText) {
        if (shift.isEmpty()) {
            ui::prompts().msgBox(none, ui::vbInformation, kTitle);
            return true;
        }
        if (shift == several) {
            ui::prompts().msgBox(severalText, ui::vbInformation, kTitle);
            return true;
        }
        return false;
    };
    if (UserBranchIsInvoiceUser() &&
        shiftRefused(GetOpenInvoiceUserShift(), u"InvoiceUsers"_s, u"Invoice User Shift not open"_s,
                     u"Multiple Invoice User Shifts open"_s))
        return;
    if (UserBranchIsCashier() &&
        shiftRefused(GetOpenCashierShift(), u"Cashiers"_s, u"Cashier Shift not open"_s,
                     u"Multiple Cashier Shifts open"_s))
        return;
    EnableEditControls();
    m_states.enable(u"btnSave"_s, true);
    btnSave->setEnabled(true);
}

void frmGroups::btnSave_Click()
{
    // Only a contract not yet stored is asked for its order number; later saves pass without it.
    if (m_group->Number() == 0 &&
        OrderNumberMissing(m_group->Number(), txtCustomerCode->text().trimmed(), txtOrderNum->text())) {
        ui::prompts().msgBox(QString::fromUtf16(OrderNumberRequiredMessage), ui::vbInformation, kTitle);
        return;
    }
    if (m_group->IsGroupInvoicedAndZeroOutstanding()) {
        m_group->setStatus(u"R"_s);
        // The box must follow the contract, because SaveContractHeader reads the status back from
        // it and would overwrite the "R" just set.
        cboStatus->setCurrentIndex(cboStatus->findText(StatusText(u"R"_s)));
    }
    try {
        SaveContractHeader();
    } catch (const Error& e) {
        ShowErrorMessage(e);
        // A contract changed meanwhile on another workstation is shown as it now stands.
        if (e.number() == err::AdoFail && m_group->Number() != 0) {
            ShowContract();
            SetControlStates();
        }
        return;
    }
    // The numbers may have been drawn during the save, so they can be shown only now.
    txtGroupNumber->setText(QString::number(m_group->Number()));
    lblContractID->setText(QString::number(m_group->ContractID()));
    txtStartDate->setText(dpStartDate->date().toString(regional().shortDateFormat));
    txtEndDate->setText(dpEndDate->date().toString(regional().shortDateFormat));
    FillContractLines();
    SetControlStates();
}

// Fills the contract from the window, then stores it with its recovery schedule, all or nothing. A
// failure is thrown on to the caller once the numbers and the container line have been put back;
// the other copied fields keep the window's values.
void frmGroups::SaveContractHeader()
{
    clsGroupReservation& g = *m_group;
    // What the save may change on the contract, so that a save that rolls back leaves none of it.
    const std::int32_t contractIdBefore = g.ContractID();
    const std::int32_t containerBefore = g.BookingContainer();
    std::shared_ptr<clsReservation> containerLine;

    copyBillingOptionsToContract();
    g.setDescription(txtGroupDescription->text().trimmed());
    DateTime increment = DateTime::fromDate(QDate::fromString(txtIncrementDate->text().trimmed(),
                                                              regional().shortDateFormat));
    const DateTime end = DateTime::fromDate(dpEndDate->date());
    // The contract's earlier increment date is tested, not the typed one. If it was 31 March and
    // the end moves to 20 March, the increment becomes 20 March.
    if (!g.IncrementDate().isZero() && g.IncrementDate().date() > end.date())
        increment = end;
    // Text that is empty or does not fit the regional short date format gives an invalid date, and
    // today is used instead.
    g.setIncrementDate(increment.date().isValid() ? increment : DateTime::fromDate(clock::today()));
    g.setdateStart(DateTime::fromDate(dpStartDate->date()));
    g.setdateEnd(end);
    g.setClientCode(txtCustomerCode->text().trimmed());
    g.setClientDescription(txtCustomerDescription->text().trimmed());
    if (cboStatus->currentIndex() >= 0)
        g.setStatus(StatusCode(cboStatus->currentText()));
    g.setOrderNum(txtOrderNum->text());
    const std::vector<BranchEntry>& table = BranchTable();
    const int branch = cboBranches->currentIndex() + 1;
    // With no branch selected the index is -1, which makes 0 here, and the contract keeps the
    // branch it has.
    if (branch >= 1 && branch < static_cast<int>(table.size()))
        g.setBranchID(table[static_cast<std::size_t>(branch)].Id);
    g.setsiteNumber(txtSiteNumber->text());
    g.setSiteDescription(txtSiteDescription->text());
    g.setIssued(cboIssued->currentText().trimmed());

    try {
        db::TransactionGuard guard(CompanyConnection());
        // Only a contract without a container comes here, so later saves do not add a second
        // container line.
        if (g.BookingContainer() == 0) {
            ContractHeaderValues header;
            header.BranchId = g.BranchID();
            header.CustomerCode = g.ClientCode();
            header.CustomerDescription = g.ClientDescription();
            header.StartDate = g.dateStart();
            header.EndDate = g.dateEnd();
            header.AgentCode = g.AgentCode();
            header.IncrementDate = txtIncrementDate->text();
            header.OrderNum = g.OrderNum();
            header.MonthlyBilled = g.MonthlyBilled();
            header.MonthlyContainer = g.MonthlyContainer();
            header.MonthlyRecovery = g.MonthlyRecovery();
            header.FixedTerm = g.FixedTerm();
            header.FixedTermUnit = g.FixedTermUnit();
            const ContainerLine made = ApplyHeaderToLines(g, header);
            containerLine = made.Line;
            g.setBookingContainer(made.BookingContainer);
        }
        // Drawn inside the transaction, so a rollback also takes back the counter's step. A
        // contract that already has an ID keeps it.
        if (g.ContractID() == 0)
            g.setContractID(DrawContractNumber());
        g.Save();
        SaveRecoveryContract();
        guard.commit();
    } catch (...) {
        // Nothing was written: the contract takes back its number and drops its container line.
        g.setContractID(contractIdBefore);
        g.setBookingContainer(containerBefore);
        if (containerLine) {
            collReservations& lines = g.Reservations();
            // The collection counts from 1, and the line is found by identity, not by its values.
            // The search stops at the removal because the count and positions have changed.
            for (std::int16_t i = 1; i <= lines.Count(); ++i)
                if (lines.Item(i) == containerLine) {
                    lines.Remove(i);
                    break;
                }
            // The shared pointer keeps the line alive after its removal, so its drawn number can
            // still be dropped.
            containerLine->DropDrawnNumber();
        }
        throw;
    }
    ContractID = g.ContractID();
    ContainerBooking = g.BookingContainer();
    txtBookingContainer->setText(QString::number(ContainerBooking));
    // A GroupNumber other than 0 marks the contract as stored for the charging options, the
    // recovery button and Cancel.
    GroupNumber = g.Number();
}

void frmGroups::btnCancel_Click()
{
    resetKitTab();   // the kit tab
    if (GroupNumber != 0) {
        // A fresh object drops every unsaved edit before the stored contract is shown again. A
        // contract never saved has nothing to go back to, so its fields are just cleared.
        m_group = std::make_unique<clsGroupReservation>();
        ShowContract();
    } else {
        m_group->setNumber(0);
        ClearContractFields();
    }
    SetControlStates();
}

void frmGroups::btnClose_Click()
{
    // With either flag set the window is only hidden, which sends no close event and leaves its
    // fields in place.
    if (EditContract || CreateContract)
        hide();
    else
        close();
}

} // namespace qb
