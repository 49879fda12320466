// The copy operations of the package customer: the company's lists brought into line with the
// package on demand.
#include "accounting/clsCustomerPastel.h"

#include "accounting/CodeListSync.h"
#include "accounting/PackageListReader.h"
#include "core/AccountingLink.h"
#include "core/AccountingLink/PackageLists.h"
#include "core/AccountingObjects.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modDatabase.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Lookups.h"
#include "core/modGeneral/Printing.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/types/DateTime.h"
#include "platform/types/Error.h"

#include <vector>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Creates the field names on first need and keeps them in the shared PastelFields() holder, so
// code that falls back to plain names while the holder is empty uses these from then on.
const clsPastelFields& fields()
{
    if (!PastelFields())
        PastelFields() = std::make_unique<clsPastelFields>();
    return *PastelFields();
}

// A package's fixed-width text ends at its first NUL; the database stores none.
QString trimmedText(const PackageRowView& row, const QString& name)
{
    // The cut comes before the trim, because padding in front of the NUL is at the end of the text
    // only after the cut: "Oil  " followed by a NUL and leftovers gives "Oil".
    return TextBeforeNull(NzTyped(row.field(name), NzType::String).toString()).trimmed();
}

// Raises a type mismatch for text that is not a whole number in range: " 12 " gives 12, while
// empty text and "1.5" are refused. Inside replaceTable this ends the transaction without a
// commit.
std::int32_t wholeNumber(const Variant& value, const QString& what)
{
    const QString t = value.toString().trimmed();
    bool ok = false;
    const std::int32_t n = t.toInt(&ok);
    if (!ok)
        throw Error(13, u"Type mismatch: "_s + what + u" \""_s + t + u"\""_s, u"clsCustomerPastel"_s);
    return n;
}

struct CodeRow {
    QString code, desc;
    Variant index;
};

// The package's rows read first, then the table emptied (when asked) and refilled in one
// transaction.
void replaceTable(const QString& table, const QString& keyColumn, bool empty, const std::vector<CodeRow>& rows,
                  bool withIndex, bool numericKey)
{
    db::TransactionGuard guard(CompanyConnection());
    if (empty)
        ExecuteCompanySql(u"DELETE FROM "_s + table);
    for (const CodeRow& r : rows) {
        // A numeric key drops leading zeros, so "007" is stored as 7; otherwise the code goes in
        // as text, unchanged.
        const Variant key = numericKey ? Variant(wholeNumber(Variant(r.code), u"category"_s)) : Variant(r.code);
        QList<QPair<QString, Variant>> columns{{keyColumn, key}, {u"Description"_s, Variant(r.desc)}};
        if (withIndex)
            columns.append({u"CatIndex"_s, Variant(wholeNumber(r.index, u"category index"_s))});
        UpsertCompanyRow(table, keyColumn, key, columns);
    }
    guard.commit();
}

// Collects the package's list in memory before a company table is touched. Without an index column
// the code doubles as the index, so code "003" later gives CatIndex 3. The code is cut at its NUL
// but not trimmed, unlike the description.
std::vector<CodeRow> readCodes(const QString& sql, const QString& codeColumn, const QString& descColumn,
                               const QString& indexColumn = QString())
{
    std::vector<CodeRow> rows;
    ReadPackageList(sql, [&](const PackageRowView& row) {
        const QString code = TextBeforeNull(row.field(codeColumn).toString());
        rows.push_back({code, trimmedText(row, descColumn), indexColumn.isEmpty() ? Variant(code) : row.field(indexColumn)});
        return true;
    });
    return rows;
}

std::unique_ptr<ledgerlink::Customers> loadPackageCustomers()
{
    std::unique_ptr<ledgerlink::Customers> customers = ledgerlink::NewCustomers();
    customers->SetDataPath(PastelPath());
    if (XeroInterface())
        customers->SetXeroInfo(ActiveXeroInfo());
    customers->LoadAllCustomers();
    return customers;
}

// A list entry that already is a package customer answers directly. Any other kind is loaded again
// by its Id, which costs one package load per entry.
bool packageOpenItem(const std::shared_ptr<ICustomer>& listed)
{
    if (const auto* c = dynamic_cast<const ledgerlink::Customer*>(listed.get()))
        return c->OpenItem();
    std::unique_ptr<ledgerlink::Customer> c = ledgerlink::NewCustomer();
    c->SetDataPath(PastelPath());
    if (XeroInterface())
        c->SetXeroInfo(ActiveXeroInfo());
    c->LoadFromID(listed->Id());
    return c->OpenItem();
}

} // namespace

// The table is not emptied (third argument false), so agents the package no longer has stay. With
// Xero it returns early and leaves the table as it is.
void clsCustomerPastel::ClearAndCopyAgents()
{
    if (XeroInterface())
        return;
    const clsPastelFields& f = fields();
    replaceTable(u"Agents"_s, u"AgentCode"_s, false,
                 readCodes(u"SELECT "_s + f.SalesManCode() + u", "_s + f.SalesManDesc() + u" FROM SalesManMaster"_s,
                           f.SalesManCode(), f.SalesManDesc()),
                 false, false);
}

// With Xero there is no early return: rows stays empty and replaceTable still empties CostCodes.
void clsCustomerPastel::ClearAndCopyCostCodes()
{
    std::vector<CodeRow> rows;
    if (!XeroInterface()) {
        const clsPastelFields& f = fields();
        rows = readCodes(u"SELECT "_s + f.CostCodeCode() + u", "_s + f.CostCodeDesc() + u" FROM CostCodes ORDER BY "_s +
                             f.CostCodeCode(),
                         f.CostCodeCode(), f.CostCodeDesc());
    }
    replaceTable(u"CostCodes"_s, u"Code"_s, true, rows, false, false);
}

// Goes the other way, from the company's Item rows to the package. Each cost code is saved on its
// own with no transaction around the loop, so an error part-way leaves the codes already saved.
void clsCustomerPastel::CopyCostCodesToPastel()
{
    if (XeroInterface())
        return;
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT Description, PastelCostCode FROM Item WHERE PastelCostCode <> ''"_s,
                             db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const std::unique_ptr<ledgerlink::_CostCode> cost = ledgerlink::NewCostCode();
    cost->SetDataPath(PastelPath());
    for (; !rs->eof(); rs->moveNext()) {
        // One package object serves all rows, so code, description and blocked flag are set again
        // before each Save. A code ABCDEF is cut to ABCDE and carries the item's description.
        const QString code = NzTyped(rs->value(u"PastelCostCode"_s), NzType::String).toString();
        if (code.isEmpty())
            continue;
        // The package's cost codes are five characters long.
        cost->setCode(code.left(5));
        cost->setDescription(NzTyped(rs->value(u"Description"_s), NzType::String).toString());
        cost->setBlocked(false);
        cost->Save();
    }
}

// The last argument makes the key a number, so a category code that is not one raises and the old
// rows stay.
void clsCustomerPastel::ClearAndCopyInvCategory()
{
    std::vector<CodeRow> rows;
    if (!XeroInterface())
        rows = readCodes(u"SELECT ICCode, ICDesc FROM InventoryCategory ORDER BY ICCode"_s, u"ICCode"_s, u"ICDesc"_s);
    replaceTable(u"InventoryCategories"_s, u"Code"_s, true, rows, false, true);
}

// Evolution supplies a separate id for CatIndex; otherwise the code itself is used and must
// therefore be a whole number. With Xero rows stays empty, so the table is just emptied.
void clsCustomerPastel::ClearAndCopyCustomerCategories()
{
    std::vector<CodeRow> rows;
    if (!XeroInterface()) {
        const clsPastelFields& f = fields();
        const bool evo = EvolutionInterface();
        QString sql = u"SELECT "_s + f.CustCategoryCode() + u", "_s + f.CustCategoryDesc();
        if (evo)
            sql += u", "_s + f.CustCategoryIDEvo();
        rows = readCodes(sql + u" FROM CustomerCategories"_s, f.CustCategoryCode(), f.CustCategoryDesc(),
                         evo ? f.CustCategoryIDEvo() : QString());
    }
    replaceTable(u"CustomerCategories"_s, u"Code"_s, true, rows, true, false);
}

// Compares the local numbers with the package's list and stores the code belonging to the matching
// customer's category. A local number without a match keeps its category and its UpdatePastel
// flag.
void clsCustomerPastel::UpdateCustCatIndex()
{
    if (XeroInterface())
        return;
    const std::unique_ptr<ledgerlink::Customers> customers = loadPackageCustomers();
    std::vector<std::pair<QString, std::int16_t>> package;
    for (const std::shared_ptr<ICustomer>& c : customers->NewEnum())
        package.emplace_back(c->Id(), c->Category());
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT Number FROM CustomerMaster"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    std::vector<QString> numbers;
    for (; !rs->eof(); rs->moveNext())
        numbers.push_back(rs->value(u"Number"_s).toString());
    // The numbers are all in memory by now, so the reading cursor is closed before updates start
    // on the same table.
    rs->close();
    db::TransactionGuard guard(CompanyConnection());
    for (const QString& number : numbers) {
        // Letter case counts: a local number that differs only in case is another customer.
        for (const auto& [code, category] : package) {
            if (code != number)
                continue;
            ExecuteCompanySql(u"UPDATE CustomerMaster SET Category = ?, UpdatePastel = ? WHERE Number = ?"_s,
                              {Variant(GetCustomerCategoryCode(category)), Variant(false), Variant(number)});
            break;
        }
    }
    guard.commit();
}

// Reads the periods first, so an error in the package comes before the transaction and the old row
// stays. With Xero, or without the Pastel interface, columns stays empty and the table ends up
// empty.
void clsCustomerPastel::ClearAndCopyAccParameters()
{
    QList<QPair<QString, Variant>> columns;
    if (!XeroInterface() && UsePastelInterface()) {
        std::vector<std::pair<QDate, QDate>> periods;
        if (!EvolutionInterface()) {
            const std::unique_ptr<ledgerlink::LedgerParameters> ledger = ledgerlink::NewLedgerParameters();
            ledger->SetDataPath(PastelPath());
            ledger->Load();
            for (std::int16_t n = 1; n <= ledger->NumberOfPeriods(); ++n)
                periods.emplace_back(ledger->PeriodDateStart(n), ledger->PeriodDateEnd(n));
        } else {
            const std::unique_ptr<ledgerlink::LedgerParametersEvo> ledger = ledgerlink::NewLedgerParametersEvo();
            ledger->Load();
            for (const ledgerlink::clsEvoPeriod& p : ledger->EvoPeriodsColl())
                periods.emplace_back(p.PeriodStart.date(), p.PeriodEnd.date());
        }
        columns = {{u"ID"_s, Variant(u"1"_s)}, {u"NumPeriodsThis"_s, Variant(static_cast<std::int16_t>(periods.size()))}};
        // The row has room for thirteen periods; an Evolution company spanning several years
        // keeps the first thirteen.
        for (std::size_t i = 0; i < periods.size() && i < 13; ++i) {
            // Column names count from 1: the first period goes to PerStartThis1 and PerEndThis1.
            const QString n = QString::number(i + 1);
            columns.append({u"PerStartThis"_s + n, Variant(DateTime::fromDate(periods[i].first))});
            columns.append({u"PerEndThis"_s + n, Variant(DateTime::fromDate(periods[i].second))});
        }
    }
    db::TransactionGuard guard(CompanyConnection());
    ExecuteCompanySql(u"DELETE FROM AccParameters"_s);
    if (!columns.isEmpty())
        UpsertCompanyRow(u"AccParameters"_s, u"ID"_s, Variant(u"1"_s), columns);
    guard.commit();
}

// Runs with Xero too, and has no transaction around the loop, so each update stands on its own.
// Loading the list happens outside the try, so a failure there reaches the caller.
void clsCustomerPastel::UpdateCustomerOpenItem()
{
    const std::unique_ptr<ledgerlink::Customers> customers = loadPackageCustomers();
    for (const std::shared_ptr<ICustomer>& c : customers->NewEnum()) {
        // A customer that cannot be read or written is passed over; the others still go.
        try {
            ExecuteCompanySql(u"UPDATE CustomerMaster SET OpenItem = ? WHERE Number = ?"_s,
                              {Variant(packageOpenItem(c)), Variant(c->Id())});
        } catch (const Error&) {
        }
    }
}

} // namespace qb
