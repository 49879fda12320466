// Lists of the accounting package: ledger accounts and entry types, cash-book entry types, and the
// long-term contracts with their customers' names from the package's customer list.

#include "core/clsCaptions.h"
#include "controls/picklist/SelectAgentLoaders.h"

#include "accounting/PastelRecordset.h"
#include "core/AccountingObjects.h"
#include "core/AccountingWorkstation.h"
#include "core/clsXeroSettings.h"
#include "core/collCustomerCategories.h"
#include "core/modDatabase.h"
#include "core/modGeneral/AccountingInterface.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/SqlText.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"

using namespace Qt::StringLiterals;

namespace qb::picklist {

namespace {

// Gives the column names of the accounting package, or a default-built set when none is available,
// so the loaders can build their queries without testing for null.
const clsPastelFields& fields()
{
    static const clsPastelFields none;
    return PastelFields() ? *PastelFields() : none;
}

// Turns Null into an empty string and leaves other text as delivered, padding included. Callers
// that want it trimmed do so themselves.
QString asRead(const Variant& value) { return value.isNull() ? QString() : value.toString(); }

// NzTyped supplies a value for Null before the conversion, so the comparisons with 0, 80 or an
// entry type number need no separate Null test.
std::int32_t whole(const Variant& value) { return NzTyped(value, u"INTEGER"_s).toInt32(); }

} // namespace

// Serves three lists from LedgerMaster: all accounts, balance sheet accounts, and, for any other
// kind, income statement accounts. The query reads the whole table and the loop does the choosing.
void LoadAccounts(const QString& kind, const SelectAgentFilters&, SelectAgentList& list)
{
    const bool all = kind == u"Accounts"_s;
    const bool balanceSheet = kind == u"Balance Sheet Accounts"_s;
    list.caption = all            ? u"Select Account"_s
                   : balanceSheet ? u"Select Balance Sheet Account"_s
                                  : u"Select Income Statement Account"_s;
    list.setFormWidth(8000);
    list.percentColumn(u"Account Number"_s, 30);
    list.percentColumn(u"Description"_s, 65, SelectAgentColumn::Left, 0, 15);

    const clsPastelFields& f = fields();
    // The third column changes its meaning with the kind: the count of sub-accounts for the full
    // list, the financial category for the other two. The loop must read it accordingly.
    const QString third = all ? f.LedgerMasterSubCount() : f.LedgerMasterFinCategory();
    PastelRecordset rs;
    rs.setPastelInterface(UsePastelInterface());
    rs.OpenRS(u"SELECT "_s + f.LedgerMasterCode() + u", "_s + f.LedgerMasterDesc() + u", "_s + third +
              u" FROM LedgerMaster"_s);
    for (; !rs.Eof(); rs.MoveNext()) {
        const Variant number = rs.GetFields(f.LedgerMasterCode());
        const QString description = asRead(rs.GetFields(f.LedgerMasterDesc()));
        if (all) {
            // The returned row is changed straight away, before another addRow, so nothing depends
            // on earlier rows staying where they are.
            SelectAgentRow& row = list.addRow(vbFormat(number, u"0###/###"_s), {description});
            // An account with sub-accounts is shown but may not be chosen.
            row.grey = whole(rs.GetFields(third)) > 0;
            continue;
        }
        // Categories up to 80 count as balance sheet and those from 81 as income statement.
        // Comparing the two flags lets one test serve both lists: category 80 is kept only for the
        // balance sheet kind, category 81 only for the other.
        const bool inBalanceSheet = whole(rs.GetFields(third)) <= 80;
        if (inBalanceSheet == balanceSheet)
            list.addRow(vbFormat(number, u"0000/000"_s), {description});
    }
    rs.CloseRS();
}

// Reads the entry types from a single wide record, in which each type has its own numbered
// columns, so the loop walks over column names and not over rows. "EntryTypes" lists each one that
// has a description; the other kinds leave out those belonging to a cashbook, and
// "CJournalEntryTypes" keeps only debits.
void LoadEntryTypes(const QString& kind, const SelectAgentFilters&, SelectAgentList& list)
{
    const bool journal = kind != u"EntryTypes"_s;
    const bool debitOnly = kind == u"CJournalEntryTypes"_s;
    list.caption = u"Select Entry"_s;
    list.percentColumn(u"Number"_s, 25);
    list.percentColumn(u"Description"_s, 54, SelectAgentColumn::Left, 0, 30);
    list.percentColumn(u"D/C"_s, 15, SelectAgentColumn::Centre);
    // The numbers are added without padding, in counting order. Sorting them as text would put 10
    // before 2.
    list.sorted = false;

    PastelRecordset rs;
    rs.setPastelInterface(UsePastelInterface());
    rs.OpenRS(u"SELECT * FROM LedgerParameters"_s);
    // The column names carry a two-digit prefix: 7 becomes "07", which gives "07EntryTypeDesc".
    const auto two = [](int n) { return QString::number(n).rightJustified(2, u'0'); };
    // The record is never advanced, so the Eof test matters only for an empty table, where it
    // keeps the fields from being read.
    for (int n = 1; n <= 90 && !rs.Eof(); ++n) {
        const QString description = asRead(rs.GetFields(two(n) + u"EntryTypeDesc"_s));
        // A slot with a blank description is skipped, so the numbers shown can have gaps.
        if (description.trimmed().isEmpty())
            continue;
        const QString mark = asRead(rs.GetFields(two(n) + u"EntryTypeDrCr"_s));
        // Only an exact "D" passes, so a type with an empty mark is left out of the debit list.
        if (debitOnly && mark != u"D"_s)
            continue;
        if (journal) {
            // A cashbook's first entry type and the one after it belong to the cashbook.
            bool cashbook = false;
            for (int h = 1; h <= 30 && !cashbook; ++h) {
                // A cashbook whose first entry type is 10 claims 10 and 11: for n = 11 the match
                // comes from first == n - 1. The search stops at the first cashbook that claims
                // the number.
                const std::int32_t first = whole(rs.GetFields(two(h) + u"CBFirstEntryType"_s));
                cashbook = first == n || first == n - 1;
            }
            if (cashbook)
                continue;
        }
        list.addRow(QString::number(n), {description, mark});
    }
    rs.CloseRS();
}

// "CBEntryTypes" lists all rows in three columns. Other kinds narrow the rows to one side and add
// a column for the ledger account.
void LoadCashbookEntryTypes(const QString& kind, const SelectAgentFilters&, SelectAgentList& list)
{
    const bool withAccount = kind != u"CBEntryTypes"_s;
    QString sql = u"SELECT * FROM CashbookEntryType"_s;
    if (kind == u"CBEntryTypes"_s) {
        list.caption = u"Select CB Entry"_s;
        list.percentColumn(u"Number"_s, 25);
        list.percentColumn(u"Description"_s, 54, SelectAgentColumn::Left, 0, 30);
        list.percentColumn(u"D/C"_s, 15, SelectAgentColumn::Centre);
    } else {
        // Anything that is neither "CBEntryTypes" nor the payment kind is handled as receipts.
        const bool payment = kind == u"PaymentCashbookEntryTypes"_s;
        list.caption = payment ? u"Select CB Payent Entry"_s : u"Select CB Receipt Entry"_s;
        list.percentColumn(u"Number"_s, 20);
        list.percentColumn(u"Description"_s, 49, SelectAgentColumn::Left, 0, 30);
        list.percentColumn(u"D/C"_s, 10, SelectAgentColumn::Centre);
        list.percentColumn(u"GL Acc"_s, 20, SelectAgentColumn::Centre);
        // Rows with an empty DC pass both filters, so an entry type without a fixed side is
        // offered for payments and for receipts.
        sql += payment ? u" WHERE (DC = 'D' OR DC = '')"_s : u" WHERE (DC = 'C' OR DC = '')"_s;
    }
    list.sorted = false;
    const db::RecordsetPtr rs = readOnly(sql);
    for (; !rs->eof(); rs->moveNext()) {
        SelectAgentRow& row = list.addRow(vbFormat(rs->value(u"EntryType"_s), u"00"_s),
                                          {trimmed(rs, u"Description"_s), trimmed(rs, u"DC"_s)});
        // This is the fourth cell, under "GL Acc". Its condition has to match the branch that
        // declares that column, or cells and headings would no longer line up.
        if (withAccount)
            row.subItems << vbFormat(NzTyped(rs->value(u"CBAcc"_s), u"STRING"_s), u"0000/000"_s);
    }
    rs->close();
}

// Lists the contracts that are not cancelled. Contracts and dates come from the program's query,
// the customer names from the package's customer list, which is opened once and searched for each
// contract.
void LoadContracts(const QString&, const SelectAgentFilters&, SelectAgentList& list)
{
    const QString customer = CaptionWord(&clsCaptions::CustomerCaption);
    list.caption = u"Select Contract"_s;
    list.setFormWidth(10000);
    list.sorted = true;
    list.fixedColumn(u"Contract"_s, 1000);
    list.fixedColumn(customer + u" Code"_s, 1000);
    list.fixedColumn(customer + u" Description"_s, 2000);
    list.fixedColumn(u"Start Date"_s, 2000);
    list.fixedColumn(u"End Date"_s, 2000);

    const db::RecordsetPtr rs = readOnly(
        u"SELECT Id, CustomerCode, DateStart, DateEnd FROM Contracts WHERE Cancelled = False ORDER BY Id"_s);
    const clsPastelFields& f = fields();
    PastelRecordset customers;
    customers.setPastelInterface(UsePastelInterface());
    customers.OpenRS(u"SELECT "_s + f.CustCode() + u", "_s + f.CustDesc() + u" FROM CustomerMaster"_s);
    for (; !rs->eof(); rs->moveNext()) {
        const QString code = stored(rs, u"CustomerCode"_s);
        // Compared as a value: a code holding a wildcard names only its own customer.
        customers.Find(f.CustCode() + u" = "_s + SqlString(code));
        // No match leaves the recordset at its end. The contract is still listed, with a "Not
        // Found" text in place of the name, so it can be chosen all the same.
        const QString name =
            customers.Eof() ? customer + u" Not Found"_s : asRead(customers.GetFields(f.CustDesc()));
        // The id is padded to five digits so that the list's sorting agrees with the numbers:
        // 00007 comes before 00012, where unpadded text would put 12 before 7.
        list.addRow(vbFormat(rs->value(u"Id"_s), u"00000"_s),
                    {code, name, vbFormat(rs->value(u"DateStart"_s), u"d MMMM yyyy"_s),
                     vbFormat(rs->value(u"DateEnd"_s), u"d MMMM yyyy"_s)});
    }
    customers.CloseRS();
    rs->close();
}

} // namespace qb::picklist

namespace qb::picklist {

namespace {

// Two columns read from the package in the order it delivers them.
void packageCodes(SelectAgentList& list, const QString& sql, const QString& code, const QString& description,
                  bool pastelInterface, bool trimDescription)
{
    // The interface and the path are set before OpenRS because the query is opened with them. The
    // caller decides on the interface, since the inventory list asks for it regardless of
    // UsePastelInterface().
    PastelRecordset rs;
    rs.setPastelInterface(pastelInterface);
    rs.setPastelPath(PastelPath());
    rs.OpenRS(sql);
    for (; !rs.Eof(); rs.MoveNext()) {
        // Fields are read by name, so the query passed in has to select both the code and the
        // description column.
        const QString text = asRead(rs.GetFields(description));
        list.addRow(asRead(rs.GetFields(code)), {trimDescription ? text.trimmed() : text});
    }
    rs.CloseRS();
}

} // namespace

// Each kind handled in a block of its own returns at the end of it. Whatever is left reaches the
// inventory part, so a new kind needs its block and its return before that point.
void LoadPackageLists(const QString& kind, const SelectAgentFilters&, SelectAgentList& list)
{
    const clsPastelFields& f = fields();
    if (kind == u"BOM"_s) {
        list.caption = u"Item Code"_s;
        list.setFormWidth(8000);
        list.percentColumn(u"Item Code"_s, 30);
        list.percentColumn(u"Description"_s, 65, SelectAgentColumn::Left, 0, 15);
        packageCodes(list, u"SELECT "_s + f.BOMCode() + u", "_s + f.BOMDesc() + u" FROM "_s + f.BOMTableName(),
                     f.BOMCode(), f.BOMDesc(), UsePastelInterface(), false);
        return;
    }
    // Customers and suppliers differ only in caption, columns and table, so one flag picks all of
    // these and the reading is shared.
    if (kind == u"LinkedCustomers"_s || kind == u"LinkedSuppliers"_s) {
        const bool customers = kind == u"LinkedCustomers"_s;
        list.caption = CaptionWord(customers ? &clsCaptions::CustomerCaptionPlural : &clsCaptions::SupplierCaptionPlural);
        list.percentColumn(u"Number"_s, 30);
        list.percentColumn(u"Description"_s, 70);
        const QString code = customers ? f.CustCode() : f.SuppCode();
        const QString name = customers ? f.CustDesc() : f.SuppDesc();
        packageCodes(list,
                     u"SELECT "_s + code + u", "_s + name +
                         (customers ? u" FROM CustomerMaster"_s : u" FROM SupplierMaster"_s),
                     code, name, UsePastelInterface(), false);
        return;
    }
    if (kind == u"CustomerCategories"_s) {
        list.caption = u"Select Customer Category"_s;
        list.percentColumn(u"Code"_s, 23);
        list.percentColumn(u"Description"_s, 70, SelectAgentColumn::Left, 2);
        collCustomerCategories categories;
        categories.GetCustomerCategoryList();
        for (const clsCustomerCategoryInfo& category : categories) {
            // Under Evolution the category code is shown as stored; otherwise it is padded to two
            // digits, so 7 shows as 07.
            list.addRow(EvolutionInterface() ? category.Code : vbFormat(Variant(category.Code), u"00"_s),
                        {category.Description});
        }
        return;
    }
    // The package's inventory, or under Xero the organisation's items.
    list.percentColumn(u"Code"_s, 23);
    // The two columns are declared before the source is chosen because the Xero items and the
    // package's inventory share them.
    list.percentColumn(u"Description"_s, 70, SelectAgentColumn::Left, 2);
    if (kind == u"PastelInventory"_s && XeroInterface()) {
        list.caption = u"Select Xero Inventory Code"_s;
        // The settings are dereferenced just below, so their absence is raised as an error here.
        // The caption and columns have been set by then, but no row has been added.
        if (!ActiveXeroSettings())
            throw Error(err::ObjectRequired, u"Object required"_s, u"frmSelectAgent"_s);
        // The lookup is owned by this block and is released on return or when a call throws. It
        // has to be connected before its items are asked for.
        std::unique_ptr<ledgerlink::XeroInventoryLookup> lookup = ledgerlink::NewXeroInventoryLookup();
        lookup->Connect(NewXeroCacheSettings(*ActiveXeroSettings()));
        for (const auto& item : lookup->ListItems(ActiveXeroSettings()->XeroTenantID))
            list.addRow(item.Code, {item.Name});
        return;
    }
    list.caption = u"Select Pastel Inventory Code"_s;
    packageCodes(list,
                 u"SELECT "_s + f.InvCode() + u", "_s + f.InvDesc() + u" FROM Inventory ORDER BY "_s + f.InvCode(),
                 f.InvCode(), f.InvDesc(), true, true);
}

} // namespace qb::picklist

namespace qb::picklist {

// Serves account and code lists from several sources: the program's Agents table, the ledger,
// Evolution and Xero. The kinds with their own columns come first and return; the account lists of
// Evolution and Xero share the three columns declared after them.
void LoadAccountCodes(const QString& kind, const SelectAgentFilters& filters, SelectAgentList& list)
{
    if (kind == u"DiscountAcc"_s || kind == u"SalesMan"_s) {
        const bool discount = kind == u"DiscountAcc"_s;
        list.caption = discount ? u"Select Discount Account"_s : u"Select Rep"_s;
        list.setFormWidth(8000);
        list.percentColumn(discount ? u"Account Number"_s : u"Code"_s, 30);
        list.percentColumn(u"Description"_s, 65, SelectAgentColumn::Left, 0, 15);
        if (!discount) {
            // Reps come from the program's own query, not through PastelRecordset, so this branch
            // ends before the ledger is opened.
            const db::RecordsetPtr rs = readOnly(u"SELECT * FROM Agents"_s);
            for (; !rs->eof(); rs->moveNext())
                list.addRow(trimmed(rs, u"AgentCode"_s), {trimmed(rs, u"Description"_s)});
            rs->close();
            return;
        }
        const clsPastelFields& f = fields();
        PastelRecordset rs;
        rs.setPastelInterface(UsePastelInterface());
        rs.OpenRS(u"SELECT "_s + f.LedgerMasterCode() + u", "_s + f.LedgerMasterDesc() +
                  u", FinancialCategory FROM LedgerMaster"_s);
        for (; !rs.Eof(); rs.MoveNext()) {
            // Only categories above 80 qualify, the same dividing line LoadAccounts uses for
            // income statement accounts.
            if (whole(rs.GetFields(u"FinancialCategory"_s)) > 80)
                list.addRow(vbFormat(rs.GetFields(f.LedgerMasterCode()), u"0000/000"_s),
                            {asRead(rs.GetFields(f.LedgerMasterDesc()))});
        }
        rs.CloseRS();
        return;
    }
    if (kind == u"EvoTranTypes"_s) {
        list.caption = u"Select Transaction Type"_s;
        list.setFormWidth(7500);
        list.percentColumn(u"Code"_s, 15);
        list.percentColumn(u"Description"_s, 40);
        list.percentColumn(u"D/C"_s, 8, SelectAgentColumn::Centre);
        list.percentColumn(u"Debit Acc"_s, 16, SelectAgentColumn::Right);
        list.percentColumn(u"Credit Acc"_s, 16, SelectAgentColumn::Right);
        // When no result comes back the list keeps its headings and has no rows; no error is
        // raised here.
        if (const auto types = ledgerlink::NewEvolutionLists()->LoadAllTransactionCodes(filters.EvoModule)) {
            for (const auto& t : *types)
                list.addRow(t.Code, {t.Description, t.IsDebitTran ? u"D"_s : u"C"_s, t.GLDebitAccCode,
                                     t.GLCreditAccCode});
        }
        return;
    }
    list.caption = u"Select Account"_s;
    list.setFormWidth(8000);
    list.percentColumn(u"Account"_s, 30);
    list.percentColumn(u"Description"_s, 40, SelectAgentColumn::Left, 0, 15);
    list.percentColumn(u"Type"_s, 30);
    if (kind == u"EvoGLAccounts"_s) {
        if (const auto accounts = ledgerlink::NewEvolutionLists()->LoadGLAccounts(filters.EvoGLTypeFilter)) {
            for (const auto& a : *accounts)
                list.addRow(a.CompleteCode, {a.Description, a.TypeName});
        }
        return;
    }
    // Without Xero the remaining kinds end here, with the columns in place and no rows.
    if (!XeroInterface())
        return;
    if (!ActiveXeroSettings())
        throw Error(err::ObjectRequired, u"Object required"_s, u"frmSelectAgent"_s);
    const bool inventory = kind == u"XeroGLInventoryAccounts"_s;
    std::unique_ptr<ledgerlink::XeroAccountLookup> lookup = ledgerlink::NewXeroAccountLookup();
    lookup->Connect(NewXeroCacheSettings(*ActiveXeroSettings()));
    for (const auto& account : lookup->ListAccounts(ActiveXeroSettings()->XeroTenantID)) {
        // The inventory kind keeps only type 9 and ignores the caller's filter. For other kinds
        // the filter counts only when XeroGLApplyFilter is set: with a type filter of 3, an
        // account of type 3 stays and one of type 5 is skipped, while with the flag off both are
        // listed.
        if (inventory ? account.Type != 9 : filters.XeroGLApplyFilter && account.Type != filters.XeroGLTypeFilter)
            continue;
        list.addRow(account.Code, {account.Name, account.TypeText});
    }
}

} // namespace qb::picklist
