// The kit tab's sources and its way into the contract: kit groups loaded and saved, quotations
// picked, and "Update to Contract", which checks every line and imports the list whole or lists
// the problems in the failure report.
#include "contracts/windows/frmGroups.h"

#include "bookings/windows/ctlAddCosts.h"
#include "contracts/ContractLookups.h"
#include "contracts/QuotationImport.h"
#include "contracts/clsDepositInterestEntry.h"
#include "contracts/clsGroupReservation.h"
#include "contracts/clsQuotationHeader.h"
#include "contracts/windows/WindowParts.h"
#include "controls/ListView.h"
#include "controls/TextBox.h"
#include "controls/frmSelectAgent.h"
#include "controls/frmSelectListView.h"
#include "core/AccountingWorkstation.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "platform/db/Recordset.h"
#include "items/clsItem.h"
#include "items/clsKitItemHeader.h"
#include "items/clsKitItemLines.h"
#include "items/collKitItemLines.h"
#include "platform/system/Regional.h"
#include "platform/ui/Prompts.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString kTitle = u"Quellbay"_s;

// Formats the date part in the user's regional short format and drops the time. The kit tab uses
// it for the contract's date text boxes, next to date pickers set from the same value.
QString shortDate(const DateTime& d) { return d.date().toString(regional().shortDateFormat); }

} // namespace

// Visibility goes through kitShow, so the tab's recorded control states change along with the
// widgets. The Clear Grid and reset paths call this directly after checking the radio button,
// because the handler is wired to clicked, which Qt does not emit for setChecked.
void frmGroups::radKitGroup_Click()
{
    for (QWidget* w : std::initializer_list<QWidget*>{btnSelectKitGroup, btnSaveKitGroup, lblKitGroupCodeH,
                                                       lblKitGroupCodeDescH, txtKitGroupCode, txtKitGroupCodeDesc,
                                                       btnAddKitItem, btnRemoveKitItem})
        kitShow(w, true);
    kitShow(btnSelectQuote, false);
}

void frmGroups::radQuotation_Click()
{
    // Adding and removing items stays possible in quotation mode. The code box and its label are
    // hidden here until SelectQuotation shows them again to carry the quotation number.
    for (QWidget* w : std::initializer_list<QWidget*>{btnSelectQuote, btnAddKitItem, btnRemoveKitItem})
        kitShow(w, true);
    for (QWidget* w : std::initializer_list<QWidget*>{btnSelectKitGroup, btnSaveKitGroup, lblKitGroupCodeH,
                                                       lblKitGroupCodeDescH, txtKitGroupCode, txtKitGroupCodeDesc})
        kitShow(w, false);
}

// Appends the stored kit's lines to whatever m_kitLines already holds; it does not empty the list
// first. The kit supplies just the item code and quantity. Description, stock, branch and type are
// read from the item at load time, so they reflect the item now and not when the kit was saved.
void frmGroups::LoadKitLines(const QString& kitCode)
{
    collKitItemLines kit;
    kit.GetKitItemLines(kitCode);
    for (const auto& stored : kit) {
        clsItem item;
        item.LoadFromId(stored->ItemCode());
        KitLine line;
        line.ItemCode = stored->ItemCode();
        line.Description = item.Description();
        line.Qty = stored->Qty();
        line.QtyInStock = item.Available();
        line.BranchID = item.Branch();
        line.ItemType = item.ItemType();
        m_kitLines.Append(std::move(line));
    }
    KitLineCount = m_kitLines.Count();
}

void frmGroups::btnSelectKitGroup_Click()
{
    frmSelectAgent pick(this);
    pick.Form_Load();
    pick.ItemType = u"KitItems"_s;
    pick.ShowModal();
    // An empty code means nothing was chosen; leaving here keeps the tab exactly as it was.
    if (pick.Code.isEmpty())
        return;
    txtKitGroupCode->setText(pick.Code);
    txtKitGroupCodeDesc->setText(pick.Description);
    // With lines in the list the source can no longer be switched between kit group and quotation;
    // clearing the grid or resetting the tab enables the radio buttons again.
    EnableKitControls(false);
    LoadKitLines(pick.Code);
    // This blanks the on-screen rows and not m_kitLines, so the lines just loaded survive and
    // ShowKitLine can draw them.
    ClearKitLines();
    ShowKitLine(0, 0);
    for (QWidget* w : std::initializer_list<QWidget*>{btnSelectKitGroup, txtKitGroupCode, txtKitGroupCodeDesc})
        kitEnable(w, false);
}

// Rebuilds the kit from the two code boxes and the list in memory. Lines marked Removed are
// skipped, so a list of five with two removed stores three. The list itself is not changed, and
// the removed lines stay in the grid. Callers check that code and description are filled before
// calling.
void frmGroups::SaveKitGroup()
{
    clsKitItemHeader header;
    header.setCode(txtKitGroupCode->text());
    header.setDescription(txtKitGroupCodeDesc->text());
    std::vector<clsKitItemLines> lines;
    for (const KitLine& line : m_kitLines.lines()) {
        if (line.Removed)
            continue;
        clsKitItemLines stored;
        stored.setQty(line.Qty);
        stored.setItemCode(line.ItemCode);
        lines.push_back(stored);
    }
    // The header, the old lines' removal and the live lines go in one transaction.
    SaveKit(header, lines);
}

void frmGroups::btnSaveKitGroup_Click()
{
    if (m_kitLines.Count() <= 0) {
        ui::prompts().msgBox(u"Please SelectItem/s before saving."_s, ui::vbInformation, kTitle);
        return;
    }
    if (txtKitGroupCode->text().isEmpty() || txtKitGroupCodeDesc->text().isEmpty()) {
        ui::prompts().msgBox(u"Please enter the Kit Group Code And Description before saving."_s, ui::vbInformation,
                             kTitle);
        return;
    }
    SaveKitGroup();   // a failure reaches the handler's error message, never "Kit Group Saved."
    ui::prompts().msgBox(u"Kit Group Saved."_s, ui::vbInformation, kTitle);
    for (QWidget* w : std::initializer_list<QWidget*>{btnSelectKitGroup, txtKitGroupCode, txtKitGroupCodeDesc})
        kitEnable(w, false);
    // Cleared after SaveKitGroup has returned; if the save throws, the flag stays set and leaving
    // the tab still asks about unsaved changes.
    m_kitLines.Changed = false;
}

void frmGroups::btnClearKitGroup_Click()
{
    // The question appears only when there are unsaved changes. ImportQuotationLines relies on
    // this: it clears the flag first so that its own call here runs without a prompt.
    if (m_kitLines.Changed && ui::prompts().msgBox(u"Changes Not Applied or Saved! Continue?"_s,
                                                   ui::vbYesNo | ui::vbQuestion, kTitle) != ui::vbYes)
        return;
    // The rows are blanked while m_kitLines is still filled. Unticking a row fires
    // chkAllocate_Click, which returns early on an empty list, so emptying the list first could
    // leave the add button reading "Replace Item".
    ClearKitLines();
    SetKitLineState();
    EnableKitControls(true);
    radKitGroup->setChecked(true);
    radKitGroup_Click();
    ClearKitSelection();
    SetKitLineState();
    txtKitGroupCode->clear();
    txtKitGroupCodeDesc->clear();
    m_kitLines.Changed = false;
    for (QWidget* w : std::initializer_list<QWidget*>{btnSelectKitGroup, txtKitGroupCode, txtKitGroupCodeDesc,
                                                       btnSelectQuote})
        kitEnable(w, true);
    lblKitGroupCodeH->setText(u"Kit Group Code"_s);
}

void frmGroups::btnSelectQuote_Click()
{
    // The notice has only an OK button, so it can't stop the selection; the user backs out in the
    // quotation list that follows.
    ui::prompts().msgBox(
        u"Import of Quotation - Quotation start and end date will be updated to the Contract start and end date."
        u"Please ensure that the Contract start and end dates are correct before using Update to Contract. "
        u"Quotation document discount will be applied to the Contract. "
        u"Custom amounts and line discount will also be updated to the Contract. "
        u"Any changes to the Contract start and end date after Update to Contract will trigger "
        u"the recalculate action, resulting in overwriting custom amounts and line discount. "
        u"This can be changed back to the required at the On Rent option if necessary."_s,
        ui::vbOKOnly | ui::vbInformation, kTitle);
    SelectQuotation();
}

void frmGroups::FillQuotationList(frmSelectListView& list)
{
    list.setWindowTitle(u"Valid Quotations"_s);
    list.setMultiSelect(true);
    list.AddColumnHeader(u"Quotation #"_s, 1500);
    list.AddColumnHeader(u"CustCode"_s, 1500);
    list.AddColumnHeader(u"CustDescription"_s, 4500);
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(QuotationListSql(chkFixedTerm->isChecked(), cboFixedTermUnit->currentIndex()),
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        // The quotation ID must be the row's main text, because SelectQuotation converts that text
        // back to a number to load the quotation.
        ListItem* row = list.AddListItem(NzTyped(rs->value(u"ID"_s), u"STRING"_s).toString());
        row->setSubItems(1, NzTyped(rs->value(u"CustCode"_s), u"STRING"_s).toString());
        row->setSubItems(2, NzTyped(rs->value(u"CustDescription"_s), u"STRING"_s).toString());
    }
    rs->close();
}

// Several quotations may be selected. Lines of each are appended to the list, but discount,
// number, dates and agent are overwritten on each pass, so the last selected row decides them.
// With 12 and 15 selected in that order, the list holds the lines of both while the window shows
// number 15 and its dates.
void frmGroups::SelectQuotation()
{
    frmSelectListView list(this);
    FillQuotationList(list);
    list.Display();
    if (list.SelectedItem()) {
        const std::int32_t userBranch = CurrentUser() ? CurrentUser()->BranchID() : 0;
        // List rows count from 1, so the upper bound is inclusive.
        for (int i = 1; i <= list.ListItemCount(); ++i) {
            ListItem* row = list.ListItems(i);
            if (!row->Selected())
                continue;
            clsQuotationHeader quotation;
            quotation.LoadFromId(row->Text().toInt());
            txtDiscount->setText(quotation.DiscountPerc().toString());
            txtKitGroupCode->setText(QString::number(quotation.Id()));
            lblKitGroupCodeH->setText(u"Quotation"_s);
            kitShow(txtKitGroupCode, true);
            kitShow(lblKitGroupCodeH, true);
            txtStartDate->setText(shortDate(quotation.ContractStart()));
            dpStartDate->setDate(quotation.ContractStart().date());
            txtEndDate->setText(shortDate(quotation.ContractEnd()));
            dpEndDate->setDate(quotation.ContractEnd().date());
            // The agent is taken over only with a linked accounting package and the Xero interface
            // off; otherwise the agent already on the contract stays.
            if (AccountingPackageLinked() && !XeroInterface()) {
                txtAgentCode->setText(quotation.AgentCode());
                txtAgentDescription->setText(GetAgentDescription(quotation.AgentCode()));
            }
            for (KitLine& line : QuotationKitLines(quotation.Id(), userBranch))
                m_kitLines.Append(std::move(line));
        }
    }
    KitLineCount = m_kitLines.Count();
    // A choice that brought no lines leaves the radio buttons and the select button enabled, so
    // another quotation can be picked straight away.
    if (!m_kitLines.Empty()) {
        EnableKitControls(false);
        ClearKitLines();
        ShowKitLine(0, 0);
        kitEnable(btnSelectQuote, false);
    }
}

// Carries out the import for both kit groups and quotations; QuotationMode tells ImportKitLines
// which one it is. Returns true only when the import succeeded and the window has been refreshed
// from the contract.
bool frmGroups::ImportQuotationLines()
{
    KitImportSettings settings;
    settings.Header = lineHeader();
    settings.Header.AgentCode = txtAgentCode->text();
    settings.QuotationMode = radQuotation->isChecked();
    bool numbered = false;
    // The same box holds either a quotation number or a kit code. "15" gives 15, while "KIT-A"
    // fails to convert and gives 0.
    const std::int32_t quotation = txtKitGroupCode->text().trimmed().toInt(&numbered);
    settings.QuotationNumber = numbered ? quotation : 0;
    // Saving the contract header is handed over as a callback, so ImportKitLines decides when it
    // runs in relation to the lines.
    const KitImportResult result = ImportKitLines(*m_group, m_kitLines, settings, [this] { SaveContractHeader(); });
    if (!result.Imported) {
        // A refused import without listed failures writes no report and keeps the previous
        // m_kitFailures.
        if (result.Failures.Count() > 0) {
            m_kitFailures = result.Failures;
            m_kitFailures.WriteReport(clock::now());
        }
        return false;
    }
    if (settings.QuotationMode && numbered) {
        txtKitGroupCode->clear();
        // Changed has to be false before the clear, or the user would be asked about unsaved
        // changes for lines that were just imported. The clear also checks the kit group radio
        // button again.
        m_kitLines.Changed = false;
        btnClearKitGroup_Click();
    }
    // The contract was stored with the lines; the window shows it as a save does, in edit mode.
    txtGroupNumber->setText(QString::number(m_group->Number()));
    lblContractID->setText(QString::number(m_group->ContractID()));
    txtStartDate->setText(shortDate(DateTime::fromDate(dpStartDate->date())));
    txtEndDate->setText(shortDate(DateTime::fromDate(dpEndDate->date())));
    FillContractLines();
    SetControlStates();
    btnEdit_Click(false);
    SetEndDateEditable();
    UpdateRemoveLineButton(lvBookings->ListItemCount());
    const collReservations& lines = m_group->Reservations();
    // Reservations and list rows are matched by position, both from 1, which depends on
    // FillContractLines having just rebuilt the list. The loop ends at the shorter of the two. The
    // booking number of a row whose first sub-item starts with ZGR also goes to the container box;
    // with several such rows the last one remains.
    for (std::int16_t k = 1; k <= lines.Count() && k <= lvBookings->ListItemCount(); ++k) {
        const QString number = QString::number(lines.Item(k)->BookingNumber());
        ListItem* row = lvBookings->ListItems(k);
        row->setText(number);
        if (row->SubItems(1).startsWith(u"ZGR"_s))
            txtBookingContainer->setText(number);
    }
    if (Parameters() && Parameters()->ServiceChargePerc() > Currency())
        fgAddCosts->RefreshServiceGroup();
    fgAddCosts->Refresh();
    return true;
}

// Runs in stages: make sure the contract has a number, collect the facts, check the lines, then
// import. A failed check ends it before any line is imported, though a new contract may already
// have been saved by then.
void frmGroups::btnUpdateToContract_Click()
{
    if (m_kitLines.Empty())
        return;
    // The lines need the contract's number: a new contract is stored first, as Add New does.
    if (m_group->Number() == 0) {
        btnSave_Click();
        btnEdit_Click(false);
        // The number is still 0 if the save did not go through, and without it there is nothing to
        // attach lines to.
        if (m_group->Number() == 0)
            return;
    }
    const DateTime start = DateTime::fromDate(dpStartDate->date());
    const DateTime end = DateTime::fromDate(dpEndDate->date());
    // Must come before the facts are gathered, since UseItemTariff is copied from the group below.
    // This step can only switch the item tariff off. Comparing checkState with Checked treats a
    // partially checked recovery box as not ticked, whereas isChecked would count it as ticked.
    if (ItemTariffsOff(chkMonthlyContainer->isChecked(), chkMonthlyBilled->isChecked(),
                       chkMonthlyRecovery->checkState() == Qt::Checked, chkFixedTerm->isChecked(),
                       cboFixedTermUnit->currentIndex()))
        m_group->setUseItemTariff(false);
    KitCheckFacts facts;
    facts.UserBranch = CurrentUser() ? CurrentUser()->BranchID() : 0;
    facts.UseItemTariff = m_group->UseItemTariff();
    const QString customer = txtCustomerCode->text().trimmed();
    // Captures customer by reference, which holds because facts is used within this call only;
    // keeping the callback for later would need a copy.
    facts.TariffName = [&customer](const QString& code) {
        clsItem item;
        item.LoadFromId(code);
        return GetRateCategoryName(customer, item.ItemCategoryCode(), item.ItemSubCategoryCode());
    };
    facts.ContractHasItem = [this](const QString& code) { return ContractHasItem(code); };
    // Read once for the whole contract period instead of once per line.
    facts.BookedItems = BookedItemsInPeriod(start, end);
    facts.AcceptShortStock = [] {
        return ui::prompts().msgBox(u"Available Stock less than Item quantity required.\r\n\r\nDo you wish to continue?"_s,
                                    ui::vbYesNo | ui::vbInformation) == ui::vbYes;
    };
    m_kitFailures = CheckKitLines(m_kitLines, facts);
    if (m_kitFailures.Count() > 0) {
        m_kitFailures.WriteReport(clock::now());
        return;
    }
    // Read before the import, because a successful quotation import clears the tab and checks
    // radKitGroup, after which the button would report the wrong mode.
    const bool kitGroup = radKitGroup->isChecked();
    if (!ImportQuotationLines())
        return;
    if (kitGroup) {
        // An edited and fully named kit group is also stored under its code. A list without code
        // or description is imported but not saved, and its Changed flag is left as it is.
        if (!txtKitGroupCode->text().isEmpty() && !txtKitGroupCodeDesc->text().isEmpty() && m_kitLines.Changed) {
            SaveKitGroup();
            m_kitLines.Changed = false;
        }
        ui::prompts().msgBox(u"Kit Group Updated to Contract"_s, ui::vbOKOnly | ui::vbInformation, kTitle);
    } else {
        m_kitLines.Changed = false;
        ui::prompts().msgBox(u"Quotation Updated to Contract"_s, ui::vbOKOnly | ui::vbInformation, kTitle);
    }
}

// Returns true when the caller may go on: either nothing had changed, in which case the tab is
// left alone, or the user agreed to lose the changes and the tab was reset. False means the user
// wants to stay.
bool frmGroups::KitChangesDiscarded()
{
    if (!m_kitLines.Changed)
        return true;
    if (ui::prompts().msgBox(u"Kit Group Changes Not Applied or Saved! Continue?"_s, ui::vbYesNo | ui::vbQuestion,
                             kTitle) != ui::vbYes)
        return false;
    resetKitTab();
    return true;
}

// Brings the tab to the same empty kit group state as Clear Grid, but without asking; the question
// belongs to the caller. As there, the rows are blanked before the list is emptied.
void frmGroups::resetKitTab()
{
    ClearKitLines();
    ClearKitSelection();
    SetKitLineState();
    EnableKitControls(true);
    m_kitLines.Changed = false;
    radKitGroup->setChecked(true);
    radKitGroup_Click();
    txtKitGroupCode->clear();
    txtKitGroupCodeDesc->clear();
    for (QWidget* w : std::initializer_list<QWidget*>{btnSelectKitGroup, txtKitGroupCode, txtKitGroupCodeDesc,
                                                       btnSelectQuote})
        kitEnable(w, true);
    // Undoes the "Quotation" caption that SelectQuotation puts on this label.
    lblKitGroupCodeH->setText(u"Kit Group Code"_s);
}

} // namespace qb
