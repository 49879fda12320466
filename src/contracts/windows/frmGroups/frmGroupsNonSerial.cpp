// The hire contract window's Non-Serial tab: the contract's bulk issues in a grid, "Add" issues a
// bulk quantity through the bulk window, "Return" takes quantities back, and a barcode scan
// selects the issue of the scanned item.
#include "contracts/windows/frmGroups.h"

#include "bookings/clsReservation.h"
#include "contracts/BulkItemChecks.h"
#include "contracts/ContractBulkIssues.h"
#include "contracts/ContractSideTables.h"
#include "contracts/clsGroupReservation.h"
#include "contracts/clsLCHV.h"
#include "contracts/windows/WindowParts.h"
#include "contracts/windows/frmAddLCHV.h"
#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "bookings/windows/ctlAddCosts.h"
#include "core/CompanyConnection.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/clsUser.h"
#include "core/modGeneral/BranchTable.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"
#include "platform/types/Variant.h"
#include "platform/ui/Prompts.h"

#include <QCheckBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

namespace {
const QString kTitle = u"Quellbay"_s;
}

// Builds the page once and wires its handlers through guarded. The change handler recognises this
// page by comparing the widget pointer, so the returned widget itself has to be added to ssTab1,
// and ssTab1 must already exist when this runs. Each switch to the page reads the issues again
// through FillBulkIssues.
QWidget* frmGroups::buildNonSerialTab()
{
    auto* tab = Named(new QWidget(this), "frameNonSerial");
    cfgLCHV = Named(new ListView(tab), "cfgLCHV");
    const QStringList captions = BulkIssueGridCaptions();
    // There is one width for each caption, matched by position, so BulkIssueGridCaptions may
    // return at most six captions. The first two columns are left aligned and those from index 2
    // on are right aligned.
    const float widths[] = {1300, 3500, 1300, 1300, 1200, 1000};
    for (int i = 0; i < captions.size(); ++i)
        cfgLCHV->AddColumnHeader(captions[i], widths[i], i >= 2 ? ListView::ColumnRight : ListView::ColumnLeft);
    const auto button = [this, tab](const QString& text, const char* name) {
        auto* b = Named(new QPushButton(text, tab), name);
        // In a dialog, Qt lets Enter press an auto-default button. The barcode box on this page is
        // confirmed with Enter, so without this a scan could also press one of these buttons.
        b->setAutoDefault(false);
        return b;
    };
    btnAddLCHV = button(u"Add"_s, "btnAddLCHV");
    btnReturnLCHV = button(u"Return"_s, "btnReturnLCHV");
    // Return and Delete act on an existing issue, so they stay hidden until FillBulkIssues or
    // btnAddLCHV_Click finds at least one in the list.
    btnReturnLCHV->hide();
    btnDeleteLCHV = button(u"Delete"_s, "btnDeleteLCHV");
    btnDeleteLCHV->hide();
    txtLCHVSearchBarcode = Named(new TextBox(tab), "txtLCHVSearchBarcode");
    auto* v = new QVBoxLayout(tab);
    v->addWidget(cfgLCHV, 1);
    auto* h = new QHBoxLayout;
    h->addWidget(btnAddLCHV);
    h->addWidget(btnReturnLCHV);
    h->addWidget(btnDeleteLCHV);
    h->addStretch(1);
    h->addWidget(Named(new QLabel(u"Barcode :"_s, tab), "lblLCHVSearchBarcode"));
    h->addWidget(txtLCHVSearchBarcode);
    v->addLayout(h);
    connect(btnAddLCHV, &QPushButton::clicked, this, [this] { guarded([this] { btnAddLCHV_Click(); }); });
    connect(btnReturnLCHV, &QPushButton::clicked, this, [this] { guarded([this] { btnReturnLCHV_Click(); }); });
    connect(btnDeleteLCHV, &QPushButton::clicked, this, [this] { guarded([this] { btnDeleteLCHV_Click(); }); });
    connect(txtLCHVSearchBarcode, &QLineEdit::returnPressed, this,
            [this] { guarded([this] { txtLCHVSearchBarcode_KeyDown(Qt::Key_Return); }); });
    connect(ssTab1, &QTabWidget::currentChanged, this, [this, tab](int index) {
        if (ssTab1->widget(index) == tab)
            guarded([this] { FillBulkIssues(); });
    });
    return tab;
}

// The button and barcode handlers call this first, because they use a grid row's index as a
// position in m_bulkIssues. For an unchanged contract number the list and grid are kept as they
// are.
void frmGroups::readBulkIssuesIfOtherContract()
{
    // The window shows another contract after a search, Cancel or Add New.
    if (!m_bulkIssues || m_bulkIssuesGroup != m_group->Number())
        FillBulkIssues();
}

// Replaces the list and the grid together, so that grid row n shows member n of m_bulkIssues, both
// counted from 1. The other handlers rely on that match, so anything that adds or removes an issue
// has to change both sides.
void frmGroups::FillBulkIssues()
{
    m_bulkIssues = std::make_shared<collLCHV>();
    m_bulkIssuesGroup = m_group->Number();
    // A contract that has no number yet reads nothing, which leaves an empty list and hides both
    // buttons.
    if (m_group->Number() != 0)
        m_bulkIssues->GetLCHVMain(m_group->Number(), 0);
    cfgLCHV->ClearListItems();
    for (const collLCHV::Member& issue : *m_bulkIssues)
        AddBulkIssueRow(*issue);
    btnReturnLCHV->setVisible(m_bulkIssues->Count() > 0);
    btnDeleteLCHV->setVisible(m_bulkIssues->Count() > 0);
}

void frmGroups::AddBulkIssueRow(const clsLCHV& issue)
{
    const QStringList cells = BulkIssueRowCells(issue);
    ListItem* row = cfgLCHV->AddListItem(cells.value(0));
    for (int i = 1; i < cells.size(); ++i)
        row->setSubItems(i, cells[i]);
}

// Runs the bulk window for a new or an existing issue, then saves the contract and shows its lines
// again. Callers learn the outcome from the issue object itself: btnAddLCHV_Click tests IsNew
// afterwards to see whether anything was stored.
void frmGroups::EditBulkIssue(const std::shared_ptr<clsLCHV>& issue)
{
    frmAddLCHV window(this);
    window.LCHVMain = issue;
    window.ClientCode = txtCustomerCode->text().trimmed();
    window.GroupNum = GroupNumber;
    window.Contract = ContractID;
    // The bulk window works on the contract this window holds; it does not own it.
    window.GroupToLCHV = std::shared_ptr<clsGroupReservation>(std::shared_ptr<void>(), m_group.get());
    // This is a plain pointer to the current list, valid because the window is a local object that
    // is gone before this method returns.
    window.LCHVColl = m_bulkIssues.get();
    window.IncrementDate =
        DateTime::fromDate(QDate::fromString(txtIncrementDate->text().trimmed(), regional().shortDateFormat));
    // An issue that is already stored is opened for a return, a new one for an issue. Form_Load is
    // called by hand further down, after these fields have been filled.
    window.ReturnEntered = !issue->IsNew();
    window.chkSubhireItem->setChecked(GetNonSerialSubhireItem(issue->BookingNum()));
    window.Form_Load();
    showModal(window);
    // A new issue that was abandoned still has booking number 0, so there is no booking to save
    // the subhire mark against.
    if (issue->BookingNum() != 0)
        SaveNonSerialSubhire(issue->BookingNum(), window.chkSubhireItem->isChecked());
    // The save is followed at once by btnEdit_Click(false), as in the add, return and delete
    // handlers, so that work on the contract can go on. Keep the two calls together and in this
    // order.
    btnSave_Click();
    btnEdit_Click(false);
    FillContractLines();
}

void frmGroups::btnAddLCHV_Click()
{
    if (!CurrentUser() || CurrentUser()->BranchID() == AllBranchesId) {
        ui::prompts().msgBox(u"User must be assigned to a Branch !"_s);
        return;
    }
    if (txtCustomerCode->text().trimmed().isEmpty()) {
        ui::prompts().msgBox(u"Customer code can not be blank !"_s);
        return;
    }
    // An issue needs a stored contract to belong to. The contract is therefore saved first, and if
    // ContractID is still 0 after that, the save did not go through and nothing is added.
    if (ContractID == 0) {
        btnSave_Click();
        btnEdit_Click(false);
        if (ContractID == 0) {
            ui::prompts().msgBox(u"LCHV can only be added after creating the Contract"_s);
            return;
        }
    }
    readBulkIssuesIfOtherContract();
    const std::shared_ptr<clsLCHV> issue = m_bulkIssues->AddNew();
    EditBulkIssue(issue);
    // AddNew has already put the issue at the end of the list. If the bulk window left it new,
    // that last member is taken out again; otherwise the grid gets the matching row. Either way
    // list and grid end with the same count.
    if (issue->IsNew()) {
        m_bulkIssues->Remove(m_bulkIssues->Count());
    } else {
        AddBulkIssueRow(*issue);
    }
    if (m_bulkIssues->Count() > 0) {
        btnReturnLCHV->show();
        btnDeleteLCHV->show();
        cfgLCHV->setSelectedItem(cfgLCHV->ListItems(m_bulkIssues->Count()));
    }
    // A kit master brings its component lines with it. They are added after the issue, and the
    // contract lines are then filled once more so that they show.
    if (!issue->ItemCode().isEmpty() && IsKitMaster(issue->ItemCode()))
        addKitComponentLines(issue->ItemCode());
    FillContractLines();
}

void frmGroups::btnReturnLCHV_Click()
{
    readBulkIssuesIfOtherContract();
    ListItem* selected = cfgLCHV->SelectedItem();
    // The index is checked against the list because it is used as a position in it. With no usable
    // row selected, the handler only saves the contract and returns to editing.
    if (selected && selected->Index() <= m_bulkIssues->Count()) {
        const int position = selected->Index();
        const std::shared_ptr<clsLCHV> issue = m_bulkIssues->Item(position);
        EditBulkIssue(issue);
        const QStringList cells = BulkIssueRowCells(*issue);
        // The row is fetched again by position after the modal window and the save, rather than
        // through the earlier pointer, and its cells are rewritten from the changed issue.
        ListItem* row = cfgLCHV->ListItems(position);
        for (int i = 0; i < cells.size(); ++i)
            row->setSubItems(i, cells[i]);
    } else {
        btnSave_Click();
        btnEdit_Click(false);
    }
    btnReturnLCHV->setVisible(m_bulkIssues->Count() > 0);
    btnDeleteLCHV->setVisible(m_bulkIssues->Count() > 0);
    // A return may have raised fees.
    fgAddCosts->Refresh();
    // ---- returns: the last bulk quantity back finalises the contract, unless only on request ----
    if (m_group->IsContainerValidForReturn())
        ReturnDepositContainer(false);
}

void frmGroups::btnDeleteLCHV_Click()
{
    readBulkIssuesIfOtherContract();
    ListItem* selected = cfgLCHV->SelectedItem();
    if (selected && selected->Index() <= m_bulkIssues->Count()) {
        const int position = selected->Index();
        const std::shared_ptr<clsLCHV> issue = m_bulkIssues->Item(position);
        const QString status = m_group->Status();
        std::shared_ptr<clsReservation> line;
        collReservations& lines = m_group->Reservations();
        // The contract line that belongs to the issue is found by booking number. It stays null
        // when there is none, and deleteBulkIssue then removes only the issue and its movements.
        for (std::int16_t i = 1; i <= lines.Count(); ++i)
            if (lines.Item(i)->BookingNumber() == issue->BookingNum())
                line = lines.Item(i);
        // Only contracts with status D or P allow an issue to be removed; with any other status
        // the message is shown and the list is left alone.
        if (status != u"D"_s && status != u"P"_s) {
            ui::prompts().msgBox(u"The selected LCHV Item cannot be deleted because it is already \r\non Rent."_s,
                                 ui::vbCritical, u"Delete Cannnot Continue"_s);
        } else if (line && line->NumberOfRainDay() > Currency()) {
            ui::prompts().msgBox(u"Unable to remove! - Rain/Off-Hire days must first be removed"_s,
                                 ui::vbExclamation, kTitle);
            return;
        } else if (ui::prompts().msgBox(u"Are you sure you want to remove LCHV Item '"_s +
                                            QString::number(issue->MainID()) + u"' ?"_s,
                                        ui::vbYesNo | ui::vbQuestion, kTitle) == ui::vbYes) {
            deleteBulkIssue(position, line);
        }
    }
    const bool any = m_bulkIssues->Count() > 0;
    btnDeleteLCHV->setVisible(any);
    btnReturnLCHV->setVisible(any);
    if (any)
        cfgLCHV->setSelectedItem(cfgLCHV->ListItems(1));
    showBrowseButtons(false);
}

// Expects a valid position from 1 to Count and a null line if the issue has none. The grid row is
// removed only after the commit, so a failed save never has to put it back.
void frmGroups::deleteBulkIssue(int position, const std::shared_ptr<clsReservation>& line)
{
    const std::shared_ptr<clsLCHV> issue = m_bulkIssues->Item(position);
    // The line, its movements, the bulk row and the contract go in one transaction, so a failed
    // save leaves all of them stored and the window shows the contract as it still stands.
    try {
        db::TransactionGuard guard(CompanyConnection());
        if (line) {
            // The line is cancelled, detached from the contract and set to zero quantity before
            // RemoveReservation takes it out of the contract's own collection.
            line->setStatus(u"C"_s);
            line->setGroupNumber(0);
            line->setQtyMain(Currency());
            line->setQtyTotal(0);
            m_group->RemoveReservation(line->BookingNumber());
        }
        ExecuteCompanySql(u"DELETE * FROM LCHVTransactions WHERE MainID = ?"_s, {Variant(issue->MainID())});
        m_bulkIssues->Remove(position);
        SaveContractHeader();
        guard.commit();
    } catch (const Error& e) {
        // The objects in memory were already changed when the save failed, so the contract and the
        // issues are both loaded again to match what is stored.
        ShowErrorMessage(e);
        ShowContract();
        FillBulkIssues();
        SetControlStates();
        return;
    }
    // Deleting the item takes its row out of the grid, so later rows move up by one just as the
    // later members of m_bulkIssues did.
    delete cfgLCHV->ListItems(position);
    btnSave_Click();
    btnEdit_Click(false);
    FillContractLines();
}

void frmGroups::txtLCHVSearchBarcode_KeyDown(int keyCode)
{
    if (keyCode != Qt::Key_Return && keyCode != Qt::Key_Enter)
        return;
    readBulkIssuesIfOtherContract();
    const int match = MatchingBulkIssue(*m_bulkIssues, txtLCHVSearchBarcode->text());
    // The match is a position counted from 1, and 0 or less means nothing was found, which leaves
    // the selection unchanged. After a hit the text is selected, so the next scan overwrites it.
    if (match > 0 && match <= cfgLCHV->ListItemCount()) {
        cfgLCHV->setSelectedItem(cfgLCHV->ListItems(match));
        txtLCHVSearchBarcode->selectAll();
    }
}

} // namespace qb
