// The customer, supplier, item and technician picks beside the header fields.

#include "workorders/windows/frmAddWorkOrder/frmAddWorkOrder.h"

#include "controls/ComboBox.h"
#include "controls/ListView.h"
#include "controls/TextBox.h"
#include "controls/frmSelectAgent.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "core/windows/DefaultBrowsers.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmCustomersKestra.h"
#include "core/windows/frmSuppliersKestra.h"
#include "items/clsItem.h"
#include "items/windows/frmSelectItemListView.h"
#include "platform/db/Recordset.h"
#include "platform/ui/Prompts.h"
#include "workorders/WorkOrderVocabulary.h"
#include "workorders/clsWorkOrder.h"

#include <QCheckBox>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace qb {

// Fills the header fields from the customer, supplier, item and technician lists. Each handler
// opens its list, leaves the fields alone when nothing was picked, and otherwise writes the pick
// into the controls. Nothing is stored here; SaveWorkOrder later reads those controls. The item
// pick also writes into the work order at once, and the customer pick decides the cash customer
// flag and the multiple invoices tick.
void frmAddWorkOrder::btnSelectCustomer_Click()
{
    frmCustomersKestra browser(this);
    browser.Search = true;
    browser.Number = txtCustomerCode->text();
    browser.Description = txtCustomerDesc->text();
    browser.EnableIsInactive = false;
    // The main window may supply its own way of showing the browser; without one it runs as an
    // ordinary modal dialog. Either way the result is read from the browser's fields afterwards.
    if (const auto& show = mainWindowTargets().showCustomerBrowser)
        show(browser);
    else
        browser.exec();
    // An empty number means no customer was chosen.
    if (browser.Number.isEmpty())
        return;
    // Tested before the fields are filled, so an inactive customer never replaces the one on
    // screen.
    if (browser.IsInactive) {
        ui::prompts().msgBox(
            u"Inactive Customers can not be selected. Change the customer to active before selecting."_s,
            ui::vbInformation, u"Quellbay"_s);
        IsCashCustomer = false;
        return;
    }
    txtCustomerCode->setText(browser.Number);
    txtCustomerDesc->setText(browser.Description);
    txtPhone->setText(browser.Telephone);
    txtEmail->setText(browser.email);
    // Must be known before the tick below, which depends on it and on the order type.
    IsCashCustomer = IsCashCustomerCode(browser.Number);
    chkMultipleInvoices->setChecked(
        WorkOrderWindowRules::MultipleJobCardsTicked(cboWOType->currentText(), IsCashCustomer));
    // The tick follows from the rule, so the user can't change it here.
    chkMultipleInvoices->setEnabled(false);
}

void frmAddWorkOrder::btnSupplierSearch_Click()
{
    // The supplier list is a form held elsewhere and only borrowed here, unlike the customer
    // browser, which is created anew for each pick.
    frmSuppliersKestra& list = GetSupplierForm();
    list.Search = true;
    ShowSupplierList(list);
    // Code and description change together or not at all.
    if (!list.Number.isEmpty()) {
        txtSupplierCode->setText(list.Number);
        lblSupplierDesc->setText(list.Description);
    }
}

void frmAddWorkOrder::LoadInternalItemList(frmSelectItemListView& list)
{
    list.setWindowTitle(u"Available Internal Items (Work Order)"_s);
    list.setMultiSelect(false);
    list.AddColumnHeader(u"Code"_s, 1500);
    list.AddColumnHeader(u"Plant No"_s, 1500);
    list.AddColumnHeader(u"Description"_s, 5500);
    // The fourth column is sub-item 3, the index btnSearchItem_Click gives to BarcodeIndex; moving
    // the column means changing both.
    list.AddColumnHeader(u"Barcode"_s, 5500);
    // With no signed-in user the list is that of branch 0.
    const std::int32_t branch = CurrentUser() ? CurrentUser()->BranchID() : 0;
    // Codes beginning with ZGR, disposed items and those of other branches are left out by the
    // query itself; link codes are read and then skipped in the loop.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT Code, PlantNumber, Description, IsLinkCode, Barcode FROM Item "
        "WHERE Code NOT LIKE 'ZGR%' AND Disposed = FALSE AND Branch = "_s
            + SqlNumber(branch) + u" ORDER BY Code"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        if (NzTyped(rs->value(u"IsLinkCode"_s), u"BOOLEAN"_s).toBool())
            continue;
        const auto text = [&rs](const QString& column) { return NzTyped(rs->value(column), u"STRING"_s).toString(); };
        ListItem* row = list.AddListItem(text(u"Code"_s));
        // Plant number in sub-item 1 and description in sub-item 2 is an order the external list
        // shares, and the pick relies on it.
        row->setSubItems(1, text(u"PlantNumber"_s));
        row->setSubItems(2, text(u"Description"_s));
        row->setSubItems(3, text(u"Barcode"_s));
    }
    rs->close();
}

void frmAddWorkOrder::LoadExternalItemList(frmSelectItemListView& list)
{
    list.setWindowTitle(u"Available External Items (Work Order)"_s);
    list.setMultiSelect(false);
    list.AddColumnHeader(u"Code"_s, 1500);
    list.AddColumnHeader(u"Plant No"_s, 1500);
    list.AddColumnHeader(u"Description"_s, 5500);
    // Only the items of the customer now in the window are listed, so the customer has to be
    // chosen first.
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT ItemCode, PlantNumber, Description FROM ExternalItem WHERE CustCode = "_s
            + SqlString(txtCustomerCode->text()) + u" ORDER BY ItemCode"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    for (; !rs->eof(); rs->moveNext()) {
        const auto text = [&rs](const QString& column) { return NzTyped(rs->value(column), u"STRING"_s).toString(); };
        ListItem* row = list.AddListItem(text(u"ItemCode"_s));
        row->setSubItems(1, text(u"PlantNumber"_s));
        row->setSubItems(2, text(u"Description"_s));
    }
    rs->close();
}

void frmAddWorkOrder::btnSearchItem_Click()
{
    // Every type other than External picks from the internal Item table, Supplier orders included.
    const bool external = cboWOType->currentText() == WorkOrderType::External;
    frmSelectItemListView list(this);
    if (external) {
        LoadExternalItemList(list);
    } else {
        list.BarcodeIndex(3);
        LoadInternalItemList(list);
    }
    list.Display();
    // A list closed without a selection changes nothing.
    if (!list.SelectedItem())
        return;
    clsWorkOrder& wo = *m_workOrder;
    // Rows count from 1. Multiple selection is off in both lists, so one row at most is taken.
    for (int i = 1; i <= list.ListItems()->ListItemCount(); ++i) {
        const ListItem* row = list.ListItems()->ListItems(i);
        if (!row->Selected())
            continue;
        // An external item is taken straight from the row, which already holds all that is needed.
        QString code = row->Text(), description = row->SubItems(2), plant = row->SubItems(1);
        if (!external) {
            // An internal item is read again from its own record, which also gives the cost code
            // that the list does not carry. For an external item the work order's cost code is not
            // touched.
            clsItem item;
            item.LoadFromId(row->Text());
            code = item.Code();
            description = item.Description();
            plant = item.PlantNumber();
            wo.setPastelCostCode(item.PastelCostCode());
        }
        txtItemCode->setText(code);
        // Takes away any styling the box had before a real code was put in.
        txtItemCode->setStyleSheet(QString());
        // Code, description and plant number go to the work order as well as to the boxes, so both
        // agree before the next save.
        wo.setItemID(code);
        txtItemDescription->setText(description);
        wo.setItemDescription(description);
        txtPlantNumber->setText(plant);
        wo.setPlantNumber(plant);
    }
}

void frmAddWorkOrder::btnSelectServiceAgent_Click()
{
    frmSelectAgent pick(this);
    pick.ItemType = u"ServiceAgent"_s;
    pick.ShowModal();
    // An empty code means no technician was picked, and the earlier one stays.
    if (pick.Code.isEmpty())
        return;
    txtServiceAgent->setText(pick.Code);
    lblServiceAgentDescription->setText(pick.Description);
}

} // namespace qb
