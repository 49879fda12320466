// The look-up buttons of the Pastel Partner set-up windows: a picker per click, its choice into
// the box and label beside the button; a cancelled picker leaves the window as it was.

#include "accounting/windows/frmSetupPastel/frmSetupPastel.h"

#include "controls/TextBox.h"
#include "controls/frmSelectAgent.h"
#include "core/modGeneral/SqlText.h"
#include "core/windows/DefaultBrowsers.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmCustomersKestra.h"
#include "core/windows/frmSuppliersKestra.h"
#include "platform/ui/Prompts.h"

#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Connects the window's look-up buttons to pickers and puts the chosen code and description into
// the matching fields. wireLookups builds a table of rows, and a click travels by button name
// through Lookup_Click to runLookup, which shows the picker for the row's kind of list. The
// refundable-charges buttons build their row on the spot, while customers, suppliers and the
// export folder have handlers of their own. An empty answer from a picker means that nothing was
// chosen and the fields keep their content. These constants are list kinds handed to the picker,
// so their spelling matters.
const QString BalanceSheet = u"Balance Sheet Accounts"_s;
const QString IncomeStatement = u"Income Statement Accounts"_s;
const QString EntryTypes = u"EntryTypes"_s;
const QString JournalEntryTypes = u"JournalEntryTypes"_s;

} // namespace

void frmSetupPastel::wireLookups()
{
    // The window kind must be settled before the wiring runs, because it is built into the table
    // here and not looked at again on a click.
    const bool pastel = m_kind == SetupWindowKind::Pastel;
    // Choosing the daily takings account or the receipts journal's entry type fills the deposit
    // fields that default to them, in the Pastel window only.
    const std::vector<std::pair<QString, QString>> depDue =
        pastel ? std::vector<std::pair<QString, QString>>{{u"txtDepDue"_s, u"lblDepDueAccDesc"_s}}
               : std::vector<std::pair<QString, QString>>{};
    const std::vector<std::pair<QString, QString>> depEntryTypes =
        pastel ? std::vector<std::pair<QString, QString>>{{u"txtETDepReceived"_s, u"lblETDepReceived"_s},
                                                          {u"txtETDepRefund"_s, u"lblETDepRefund"_s}}
               : std::vector<std::pair<QString, QString>>{};
    // A row gives the button, the list kind, the box and the label, then optionally whether to
    // escape ampersands and which further fields to fill. An empty label name means that the pick
    // does not write the description itself: the five boxes concerned have a change handler from
    // wireDescriptions that does. The explicit false in two rows is there just to reach the last
    // member.
    m_lookups = {
        {u"btnSearchInventoryAdjustAcc"_s, IncomeStatement, u"txtInventoryAdjustAcc"_s, u"lblInventoryAdjustAccDesc"_s},
        {u"btnSearchCommissionIncomeAcc"_s, IncomeStatement, u"txtCommissionIncomeAcc"_s, {}},
        {u"btnSearchCommissionControlAcc"_s, BalanceSheet, u"txtCommissionControlAcc"_s, {}},
        {u"btnSearchETCommissionTransfer"_s, EntryTypes, u"txtETCommissionTransfer"_s, u"lblETCommissionTransferDesc"_s},
        {u"btnSearchDepControl"_s, BalanceSheet, u"txtDepControl"_s, u"lblDepContrAccDesc"_s},
        {u"btnSearchDepDue"_s, BalanceSheet, u"txtDepDue"_s, u"lblDepDueAccDesc"_s},
        {u"btnSearchDepForfeit"_s, IncomeStatement, u"txtDepForfeit"_s, u"lblDepForIncAccDesc"_s},
        {u"btnSearchDepInterest"_s, IncomeStatement, u"txtDepInterest"_s, u"lblDepInterestAccDesc"_s},
        {u"btnSearchETDepReceived"_s, EntryTypes, u"txtETDepReceived"_s, u"lblETDepReceived"_s},
        {u"btnSearchETDepRefund"_s, EntryTypes, u"txtETDepRefund"_s, u"lblETDepRefund"_s},
        {u"btnSearchETDepApplied"_s, EntryTypes, u"txtETDepApplied"_s, u"lblETDepApplied"_s},
        {u"btnSearchETDepInterest"_s, EntryTypes, u"txtETDepInterest"_s, u"lblETDepInterest"_s},
        {u"btnSearchForfeitItem"_s, u"PastelInventory"_s, u"txtForfeitItem"_s, u"lblForfeitItemDesc"_s},
        {u"btnBrowseETAccountPayments"_s, JournalEntryTypes, u"txtETAccountPaymentsNum"_s, u"lblETAccountPaymentsDesc"_s,
         false, depEntryTypes},
        {u"btnBrowseETAccountRealloPayments"_s, u"CJournalEntryTypes"_s, u"txtETAccountRealloPaymentsNum"_s,
         u"lblETAccountRealloPaymentsDesc"_s},
        {u"btnBrowseETAccountNegReceipts"_s, JournalEntryTypes, u"txtETAccountNegReceiptsNum"_s,
         u"lblETAccountNegReceiptsDesc"_s},
        {u"btnBrowseETAccountShortOver"_s, JournalEntryTypes, u"txtETAccountShortOverNum"_s, u"lblETAccountShortOverDesc"_s},
        {u"btnBrowseETCBAccountPayments"_s, u"CBEntryTypes"_s, u"txtETCBAccountPaymentsNum"_s,
         u"lblETCBAccountPaymentsDesc"_s},
        {u"btnBrowseCashOnHand"_s, BalanceSheet, u"txtCashOnHandNum"_s, u"lblCashOnHandDesc"_s, false, depDue},
        {u"btnBrowseShortOverAcc"_s, IncomeStatement, u"txtShortOverAcc"_s, u"lblShortOverDesc"_s},
        {u"btnBrowseDiscAcc"_s, u"DiscountAcc"_s, u"txtDiscountAcc"_s, u"lblDiscAccDesc"_s},
        {u"btnBrowseCCPOS"_s, u"CostCode"_s, u"txtCCPOSNum"_s, u"lblCCPOSDesc"_s},
        {u"btnBrowseCCRest"_s, u"CostCode"_s, u"txtCCRestNum"_s, u"lblCCRestDesc"_s},
        {u"btnBrowseCCBar"_s, u"CostCode"_s, u"txtCCBarNum"_s, u"lblCCBarDesc"_s},
        {u"btnMultiStore"_s, u"MultiStore"_s, u"txtMultiStoreCode"_s, u"lblMultiStoreDesc"_s},
        {u"btnSearchLandlordFees"_s, u"Rate"_s, u"txtLandLordFeesCode"_s, {}},
        {u"btnSearchETSupplierPayments"_s, u"PaymentCashbookEntryTypes"_s, u"txtETSupplierPayments"_s,
         u"lblETSupplierPaymentsDesc"_s},
        {u"btnSearchInterestReceivedAcc"_s, IncomeStatement, u"txtInterestReceivedAccCode"_s, {}},
        {u"btnSearchIncomeReceivedInAdvanceAcc"_s, BalanceSheet, u"txtIncomeReceivedInAdvanceAccCode"_s, {}},
        {u"btnSearchETCustomerInterest"_s, EntryTypes, u"txtETCustomerInterest"_s, u"lblETCustomerInterestDesc"_s},
        {u"btnSearchETMunicipalCosts"_s, EntryTypes, u"txtETMunicipalCosts"_s, u"lblETMunicipalCostsDesc"_s},
        {u"btnSearchETSplitIncome"_s, JournalEntryTypes, u"txtETSplitIncome"_s, u"lblETSplitIncomeDesc"_s, true},
        {u"btnSearchOwnedPropBussCredit"_s, BalanceSheet, u"txtOwnedPropBussCredit"_s, u"lblOwnedPropBussCreditDesc"_s},
        {u"btnSearchOwnedPropRentalDebit"_s, IncomeStatement, u"txtOwnedPropRentalDebit"_s,
         u"lblOwnedPropRentalDebitDesc"_s},
        {u"btnSearchOwnedPropET"_s, EntryTypes, u"txtOwnedPropET"_s, u"lblOwnedPropETDesc"_s},
    };
    // The lambda keeps its own copy of the button's name and finds the row again on the click, so
    // it holds no reference into the table. Buttons that this window lacks are skipped, which lets
    // one table serve both kinds of window.
    for (const LookupRow& row : m_lookups)
        if (auto* b = control<QPushButton>(row.button))
            connect(b, &QPushButton::clicked, this, [this, name = row.button] { Lookup_Click(name); });

    // The refundable-charges arrays act for their first element only.
    for (int i = 0; i < 3; ++i) {
        if (auto* b = control<QPushButton>(element(u"btnSearchRefundableCharges"_s, i)))
            connect(b, &QPushButton::clicked, this, [this, i] { btnSearchRefundableCharges_Click(i); });
        if (auto* b = control<QPushButton>(element(u"btnSearchETRefundableCharges"_s, i)))
            connect(b, &QPushButton::clicked, this, [this, i] { btnSearchETRefundableCharges_Click(i); });
    }
    // Takes a pointer to a member function so that the handlers without a row can be connected in
    // one line each; a button that does not exist is ignored.
    const auto click = [this](const QString& name, void (frmSetupPastel::*handler)()) {
        if (auto* b = control<QPushButton>(name))
            connect(b, &QPushButton::clicked, this, [this, handler] { (this->*handler)(); });
    };
    click(u"btnBrowseCashSales"_s, &frmSetupPastel::btnBrowseCashSales_Click);
    click(u"btnBrowseCashPurchase"_s, &frmSetupPastel::btnBrowseCashPurchase_Click);
    click(u"btnClearAccShortOver"_s, &frmSetupPastel::btnClearAccShortOver_Click);
    click(u"btnClearMultiStoreCode"_s, &frmSetupPastel::btnClearMultiStoreCode_Click);
    click(u"btnClearExportPath"_s, &frmSetupPastel::btnClearExportPath_Click);
    click(u"btnSearchExportPath"_s, &frmSetupPastel::btnSearchExportPath_Click);
}

// Runs the first row with this name, provided the button exists in the window. An unknown name
// does nothing.
void frmSetupPastel::Lookup_Click(const QString& button)
{
    for (const LookupRow& row : m_lookups)
        if (row.button == button && control<QPushButton>(button)) {
            runLookup(row);
            return;
        }
}

// Shows the picker for one row and copies its answer to the fields. The list kind is assigned
// under reported() because that step can throw, and the picker is then not shown at all.
void frmSetupPastel::runLookup(const LookupRow& row)
{
    frmSelectAgent pick(this);
    // A list that cannot be read is shown as a failure; the fields stay as they were.
    if (!reported([&] { pick.ItemType = row.kind; }))
        return;
    pick.ShowModal();
    const QString code = pick.Code;
    const QString description = pick.Description;
    if (code.isEmpty())
        return;
    // The box is set before the label: a box with a change handler may write its own description
    // into the same label, and the picker's description, coming second, is the one that stays.
    setBox(row.box, code);
    // Escaping applies to btnSearchETSplitIncome, the one row that asks for it. A single ampersand
    // in a label with a buddy is taken by Qt as a shortcut mark and not displayed.
    if (!row.label.isEmpty())
        setLabel(row.label, row.escape ? EscapeAmpersand(description) : description);
    // The further fields get the same code and replace whatever they held. In the Pastel window a
    // pick of account 1000 for cash on hand, for example, also puts 1000 into txtDepDue.
    for (const auto& [boxName, labelName] : row.also) {
        setBox(boxName, code);
        setLabel(labelName, description);
    }
}

void frmSetupPastel::btnSearchRefundableCharges_Click(int index)
{
    if (index != 0)
        return;
    // The row is built here because these buttons are not in m_lookups, so Lookup_Click would not
    // find them. The omitted members leave escaping off and no further fields to fill.
    runLookup({element(u"btnSearchRefundableCharges"_s, 0), BalanceSheet, element(u"txtRefundableCharges"_s, 0),
               element(u"lblRefundableChargesAccDesc"_s, 0)});
}

void frmSetupPastel::btnSearchETRefundableCharges_Click(int index)
{
    if (index != 0)
        return;
    runLookup({element(u"btnSearchETRefundableCharges"_s, 0), EntryTypes, element(u"txtETRefundableCharges"_s, 0),
               element(u"lblETRefundableCharges"_s, 0)});
}

// Without a registered customer browser the click does nothing. The browser is a local object, so
// its search settings end with this call.
void frmSetupPastel::btnBrowseCashSales_Click()
{
    const auto& show = mainWindowTargets().showCustomerBrowser;
    if (!show)
        return;
    frmCustomersKestra browser(this);
    browser.Search = true;
    // The same member carries the current code into the browser and the chosen one out of it,
    // which is why it is tested again after the browser closes.
    browser.Number = box(u"txtCashSalesNum"_s)->text().trimmed();
    browser.EnableIsInactive = false;
    if (!reported([&] { show(browser); }))
        return;
    if (browser.Number.isEmpty())
        return;
    setBox(u"txtCashSalesNum"_s, browser.Number);
    setLabel(u"lblCashSalesDesc"_s, browser.Description);
}

void frmSetupPastel::btnBrowseCashPurchase_Click()
{
    frmSuppliersKestra& suppliers = GetSupplierForm();
    suppliers.Search = true;
    // The supplier form is obtained by reference and outlives this call, so a number left from an
    // earlier use must be cleared; otherwise closing the list without a choice would look like a
    // fresh pick.
    suppliers.Number.clear();
    const bool shown = reported([&] { ShowSupplierList(suppliers); });
    if (shown && !suppliers.Number.isEmpty()) {
        setBox(u"txtCashPurchaseNun"_s, suppliers.Number);
        setLabel(u"lblCashPurchaseDesc"_s, suppliers.Description);
    }
    // Reached after a choice, a cancel and a reported failure alike, so the form does not stay on
    // screen in any of these cases.
    suppliers.hide();
}

void frmSetupPastel::btnClearAccShortOver_Click()
{
    setBox(u"txtShortOverAcc"_s, QString());
    setLabel(u"lblShortOverDesc"_s, QString());
}

void frmSetupPastel::btnClearMultiStoreCode_Click()
{
    setBox(u"txtMultiStoreCode"_s, QString());
    setLabel(u"lblMultiStoreDesc"_s, QString());
}

void frmSetupPastel::btnClearExportPath_Click() { setBox(u"txtExportPath"_s, QString()); }

void frmSetupPastel::btnSearchExportPath_Click()
{
    const QString folder = ChooseFolder();
    // An empty path means that the dialog was cancelled, and the old folder stays. Emptying the
    // box is left to btnClearExportPath_Click.
    if (!folder.isEmpty())
        setBox(u"txtExportPath"_s, folder);
}

QString frmSetupPastel::ChooseFolder()
{
    ui::FolderRequest request;
    request.title = u"Please choose a folder."_s;
    return ui::prompts().browseFolder(request);
}

} // namespace qb
