// Items handed to the hire contract window before it opened (the customer window's list) become
// lines: serial items and kits as the Add button makes them, bulk items issued one each through
// the bulk window without showing it.
#include "contracts/windows/frmGroups.h"

#include "contracts/BulkItemChecks.h"
#include "contracts/ContractBulkIssues.h"
#include "contracts/ContractItemLines.h"
#include "contracts/ContractLineBuilder.h"
#include "contracts/clsGroupReservation.h"
#include "contracts/clsLCHV.h"
#include "contracts/windows/frmAddLCHV.h"
#include "controls/ListView.h"
#include "controls/TextBox.h"
#include "core/clsUser.h"
#include "core/modGeneral/Lookups.h"
#include "items/clsItem.h"
#include "platform/system/Regional.h"
#include "platform/ui/Prompts.h"

#include <QDateEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

const QString kTitle = u"Quellbay"_s;

} // namespace

void frmGroups::AddSelectedItems()
{
    // The first handed-over item sets the dates for the whole contract; dates on later items are
    // not read. The pickers and the reservation are both set, because lineHeader reads the pickers
    // while the kit check and the line builders are also given m_group.
    if (!ContractItems.empty()) {
        const HandedOverItem& first = ContractItems.front();
        dpEndDate->setDate(first.DateEnd.date());
        dpStartDate->setDate(first.DateStart.date());
        m_group->setdateEnd(first.DateEnd);
        m_group->setdateStart(first.DateStart);
    }
    const std::int32_t userBranch = CurrentUser() ? CurrentUser()->BranchID() : 0;
    for (const HandedOverItem& row : ContractItems) {
        if (GetItemType(row.ItemCode) != u"Non-Serial"_s) {
            // A code starting with ZGR gets no line here, though the list is still refilled after
            // it.
            if (!row.ItemCode.startsWith(u"ZGR"_s)) {
                clsItem item;
                item.LoadFromId(row.ItemCode);
                const bool kitMaster = IsKitMaster(row.ItemCode);
                bool refused = false;
                const ContractLineHeader header = lineHeader();
                if (kitMaster) {
                    // Both kit tests run, so a kit that fails both brings two messages. A refused
                    // kit is passed over and the loop goes on with the next item.
                    const KitCheck check =
                        CheckKitAvailability(row.ItemCode, *m_group, header.Pricing, header.ClientCode, userBranch);
                    if (check != KitCheck::Passed) {
                        ui::prompts().msgBox(KitCheckMessage(check), ui::vbExclamation, kTitle);
                        refused = true;
                    }
                    if (item.KitItemQty() == Currency()) {
                        ui::prompts().msgBox(u"Kit Item Master quantity can not be zero"_s, ui::vbExclamation, kTitle);
                        refused = true;
                    }
                }
                if (!refused) {
                    ContractLineBuilder itemLines(*m_group, header, LineDayRule::ItemLine);
                    ContractLineBuilder componentLines(*m_group, header, LineDayRule::ItemLine);
                    // Components go through a builder of their own, so that the tariff requirement
                    // is lifted for them and still holds for the item itself.
                    componentLines.setTariffRequired(false);
                    const StoredItemLines stored = StoreItemLines(*m_group, item, kitMaster, itemLines, componentLines);
                    // A missing tariff leaves the method at once: the items after this one get no
                    // line, and the save and the switch at the end are not reached.
                    if (stored.outcome == StoredItemLines::Outcome::NoTariff) {
                        ui::prompts().msgBox(u"Item Tariff not setup for this Item"_s, ui::vbExclamation, kTitle);
                        return;
                    }
                    if (stored.outcome == StoredItemLines::Outcome::Refused && !stored.message.isEmpty())
                        ui::prompts().msgBox(stored.message, ui::vbExclamation, kTitle);
                }
            }
        } else {
            issueHandedOverBulkItem(row.ItemCode);
        }
        // The rows in stored.rows are not added one by one here as the Add button does, so the
        // list is refilled after each item.
        FillContractLines();
        if (lvBookings->ListItemCount() > 0)
            UpdateRemoveLineButton(lvBookings->ListItemCount());
        showBrowseButtons(false);
    }
    btnSave_Click();
    btnEdit_Click(false);
    FillContractLines();
}

void frmGroups::issueHandedOverBulkItem(const QString& itemCode)
{
    readBulkIssuesIfOtherContract();
    // The issue joins m_bulkIssues before the window has accepted it, so a failed accept has to
    // take it out again below.
    const std::shared_ptr<clsLCHV> issue = m_bulkIssues->AddNew();
    frmAddLCHV window(this);
    window.LCHVMain = issue;
    window.ClientCode = txtCustomerCode->text().trimmed();
    window.GroupNum = GroupNumber;
    window.Contract = ContractID;
    // This pointer shares no ownership: it is built on an empty owner, so the window going out of
    // scope leaves the reservation to m_group.
    window.GroupToLCHV = std::shared_ptr<clsGroupReservation>(std::shared_ptr<void>(), m_group.get());
    window.IncrementDate =
        DateTime::fromDate(QDate::fromString(txtIncrementDate->text().trimmed(), regional().shortDateFormat));
    // Form_Load is called by hand because the window is never shown. The contract's details go in
    // before it, the item code and quantity after it.
    window.Form_Load();
    window.txtItemCode->setText(itemCode);
    window.txtIssued->setText(u"1"_s);
    window.CallBtnAccept();
    // An issue still marked new was not stored. It is the last one added, so removing at Count()
    // takes out that one and no other.
    if (issue->IsNew()) {
        m_bulkIssues->Remove(m_bulkIssues->Count());
    } else {
        AddBulkIssueRow(*issue);
        cfgLCHV->setSelectedItem(cfgLCHV->ListItems(cfgLCHV->ListItemCount()));
    }
    btnReturnLCHV->setVisible(m_bulkIssues->Count() > 0);
    btnDeleteLCHV->setVisible(m_bulkIssues->Count() > 0);
    if (!issue->ItemCode().isEmpty() && IsKitMaster(issue->ItemCode()))
        addKitComponentLines(issue->ItemCode());
}

} // namespace qb
