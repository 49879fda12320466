/*
 * Copies lists and settings from the accounting package into tables of the company database. A
 * list step collects the package's rows in memory, then opens a transaction, writes the rows
 * through UpsertCompanyRow and commits; an error on the way leaves the guard without its commit,
 * which rolls the step back. No step uses another's result, so they share only the package's
 * column names, kept in one object for the program. With Xero the steps return at once, except
 * those for tax types, currencies and the open-item setting.
 */
#include "accounting/CodeListSync.h"

#include "accounting/PackageListReader.h"
#include "core/AccountingLink.h"
#include "core/AccountingLink/CustSuppParam.h"
#include "core/AccountingLink/PackageLists.h"
#include "core/AccountingObjects.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/clsPastelParameter.h"
#include "core/modDataAccess.h"
#include "core/modDatabase.h"
#include "core/modGeneral/FieldReading.h"
#include "core/modGeneral/Printing.h"
#include "platform/db/Connection.h"
#include "platform/types/Currency.h"
#include "platform/types/DateTime.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

#include <QStringList>

#include <vector>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// A package's fixed-width text ends at its first NUL; the database stores none.
QString packageText(const QString& value)
{
    return TextBeforeNull(value);
}

// For columns that may hold no value: NzTyped turns the field into a string before the text is cut
// at its NUL.
QString text(const PackageRowView& row, const QString& name)
{
    return packageText(NzTyped(row.field(name), NzType::String).toString());
}

// A package value that must be a whole number; anything else is the type-mismatch error, which
// ends the step with the transaction rolled back.
std::int32_t wholeNumber(const Variant& value, const QString& what)
{
    // Surrounding blanks are allowed, so " 12 " gives 12. An empty text, "12.5" or a number beyond
    // 32 bits fails the conversion and is raised with the caller's name for the value.
    const QString t = value.toString().trimmed();
    bool ok = false;
    const std::int32_t n = t.toInt(&ok);
    if (!ok)
        throw Error(13, u"Type mismatch: "_s + what + u" \""_s + t + u"\""_s, u"CodeListSync"_s);
    return n;
}

QString twoDigits(std::int32_t n)
{
    // Pads to at least two digits, as the numbered package columns need: 7 becomes "07" and 12
    // stays "12".
    return QStringLiteral("%1").arg(n, 2, 10, QLatin1Char('0'));
}

// The column names differ between packages, so the statements take them from this object. It is
// made on first use and kept in the program-wide holder; the reference is good only as long as
// that holder keeps the same object.
const clsPastelFields& fields()
{
    if (!PastelFields())
        PastelFields() = std::make_unique<clsPastelFields>();
    return *PastelFields();
}

// The table name goes into the statement as it stands, so pass only names fixed in the code.
// Called inside a step's transaction, it counts the rows as that transaction sees them.
std::int32_t countRows(const QString& table)
{
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT COUNT(*) AS N FROM "_s + table, db::CursorType::Static, db::LockType::ReadOnly);
    return rs->eof() ? 0 : rs->value(u"N"_s).toInt32();
}

// Reads code and description pairs, then writes them in one transaction.
void copyCodeList(const QString& sql, const QString& codeColumn, const QString& descColumn, const QString& table,
                  const QString& keyColumn)
{
    std::vector<std::pair<QString, QString>> rows;
    // Returning true asks for the next row. The rows are only collected here, so a failed read
    // ends the step before the database is touched.
    ReadPackageList(sql, [&](const PackageRowView& row) {
        rows.emplace_back(packageText(row.field(codeColumn).toString()), text(row, descColumn));
        return true;
    });
    db::TransactionGuard guard(CompanyConnection());
    // The key is also one of the columns, because a row that has to be added gets nothing but the
    // listed columns.
    for (const auto& [code, desc] : rows)
        UpsertCompanyRow(table, keyColumn, Variant(code), {{keyColumn, Variant(code)}, {u"Description"_s, Variant(desc)}});
    guard.commit();
}

} // namespace

// Tries the UPDATE first and inserts only when it changed no row. The columns must include the key
// column, or an added row would lack its key and not be found next time, and the list must not be
// empty, or the SET part would be. Table and column names become part of the statement while
// values are bound. The two statements are not atomic by themselves; the steps here call this
// within their own transaction.
void UpsertCompanyRow(const QString& table, const QString& keyColumn, const Variant& key,
                      const QList<QPair<QString, Variant>>& columns)
{
    QStringList sets;
    QList<Variant> values;
    for (const auto& [column, value] : columns) {
        sets << column + u" = ?"_s;
        values << value;
    }
    // The marks are filled in order: first the values of the SET part, then the key for the WHERE
    // part. The INSERT below uses the list without that extra key.
    QList<Variant> updateValues = values;
    updateValues << key;
    if (ExecuteCompanySql(u"UPDATE "_s + table + u" SET "_s + sets.join(u", "_s) + u" WHERE "_s + keyColumn + u" = ?"_s,
                          updateValues) > 0)
        return;
    QStringList names;
    QStringList marks;
    for (const auto& [column, value] : columns) {
        names << column;
        marks << u"?"_s;
    }
    ExecuteCompanySql(u"INSERT INTO "_s + table + u" ("_s + names.join(u", "_s) + u") VALUES ("_s + marks.join(u", "_s) +
                          u")"_s,
                      values);
}

void CodeListSync::UpdateAgents()
{
    if (XeroInterface())
        return;
    // Evolution names the salesman's name column "Name".
    const QString desc = EvolutionInterface() ? fields().SalesManDesc() : u"Description"_s;
    // The same name serves to select the description and to read it back from the row, so both
    // must change together.
    copyCodeList(u"SELECT Code, "_s + desc + u" FROM SalesManMaster ORDER BY Code"_s, u"Code"_s, desc, u"Agents"_s,
                 u"AgentCode"_s);
}

void CodeListSync::UpdateInventoryCategories()
{
    if (XeroInterface())
        return;
    // Codes are converted while the package is being read, so one that is no whole number stops
    // the step before its transaction opens.
    std::vector<std::pair<std::int32_t, QString>> rows;
    ReadPackageList(u"SELECT ICCode, ICDesc FROM InventoryCategory ORDER BY ICCode"_s, [&](const PackageRowView& row) {
        rows.emplace_back(wholeNumber(row.field(u"ICCode"_s), u"inventory category"_s), text(row, u"ICDesc"_s));
        return true;
    });
    db::TransactionGuard guard(CompanyConnection());
    for (const auto& [code, desc] : rows)
        UpsertCompanyRow(u"InventoryCategories"_s, u"Code"_s, Variant(code),
                         {{u"Code"_s, Variant(code)}, {u"Description"_s, Variant(desc)}});
    guard.commit();
}

// Evolution keeps a separate index for a category, which goes to CatIndex. For other packages the
// code itself is the index, so there it must be a whole number: code "5" is stored with CatIndex
// 5.
void CodeListSync::UpdateCustomerCategories()
{
    if (XeroInterface())
        return;
    const clsPastelFields& f = fields();
    const bool evo = EvolutionInterface();
    QString sql = u"SELECT "_s + f.CustCategoryCode() + u", "_s + f.CustCategoryDesc();
    // The index column is selected only for Evolution, and the row reader below asks for it under
    // the same condition.
    if (evo)
        sql += u", "_s + f.CustCategoryIDEvo();
    sql += u" FROM CustomerCategories"_s;
    struct Row {
        QString code, desc;
        Variant index;
    };
    std::vector<Row> rows;
    ReadPackageList(sql, [&](const PackageRowView& row) {
        const QString code = packageText(row.field(f.CustCategoryCode()).toString());
        rows.push_back({code, text(row, f.CustCategoryDesc()), evo ? row.field(f.CustCategoryIDEvo()) : Variant(code)});
        return true;
    });
    db::TransactionGuard guard(CompanyConnection());
    // The index is converted inside the transaction, so a bad one in the third category also
    // undoes the first two.
    for (const Row& r : rows)
        UpsertCompanyRow(u"CustomerCategories"_s, u"Code"_s, Variant(r.code),
                         {{u"Code"_s, Variant(r.code)},
                          {u"Description"_s, Variant(r.desc)},
                          {u"CatIndex"_s, Variant(wholeNumber(r.index, u"category index"_s))}});
    guard.commit();
}

// Keeps the periods in a single row of AccParameters. The column list is built completely from the
// package before the transaction starts, and its length depends on the number of periods.
void CodeListSync::UpdateAccountParameters()
{
    if (XeroInterface())
        return;
    const std::unique_ptr<ledgerlink::LedgerParameters> ledger = ledgerlink::NewLedgerParameters();
    ledger->SetDataPath(PastelPath());
    ledger->Load();
    const std::int16_t periods = ledger->NumberOfPeriods();
    // NumPeriodsThis takes the package's full count, even when fewer dates are stored: with 15
    // periods it is 15, while the loop below adds the dates of periods 1 to 13.
    QList<QPair<QString, Variant>> columns{{u"ID"_s, Variant(u"1"_s)}, {u"NumPeriodsThis"_s, Variant(periods)}};
    // The row has room for 13 periods.
    for (std::int16_t n = 1; n <= std::min<std::int16_t>(periods, 13); ++n) {
        columns.append({u"PerStartThis"_s + QString::number(n), Variant(DateTime::fromDate(ledger->PeriodDateStart(n)))});
        columns.append({u"PerEndThis"_s + QString::number(n), Variant(DateTime::fromDate(ledger->PeriodDateEnd(n)))});
    }
    db::TransactionGuard guard(CompanyConnection());
    // The table's first row is the one updated, whatever its ID. Its present ID has to be read
    // because it is the key for the WHERE part, while the columns set the ID to "1". The recordset
    // is closed before the table is written.
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT ID FROM AccParameters"_s, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const bool none = rs->eof();
    const Variant firstId = none ? Variant() : rs->value(u"ID"_s);
    rs->close();
    if (none)
        UpsertCompanyRow(u"AccParameters"_s, u"ID"_s, Variant(u"1"_s), columns);
    else
        UpsertCompanyRow(u"AccParameters"_s, u"ID"_s, firstId, columns);
    guard.commit();
}

// Walks the positions 1 to 99 of two package objects side by side, one with the descriptions and
// codes, the other with the percentages. Both are loaded before the transaction opens, and each
// needs its path, and with Xero its connection details, before Load.
void CodeListSync::UpdateTaxDetails()
{
    const std::unique_ptr<ledgerlink::TaxDescription> descriptions = ledgerlink::NewTaxDescription();
    descriptions->setCompanyPath(PastelPath());
    if (XeroInterface())
        descriptions->SetXeroInfo(ActiveXeroInfo());
    descriptions->Load();
    const std::unique_ptr<ledgerlink::clsTaxParameters> rates = ledgerlink::NewTaxParameters();
    rates->setCompanyPath(PastelPath());
    if (XeroInterface())
        rates->SetXeroInfo(ActiveXeroInfo());
    rates->Load();

    const bool evo = EvolutionInterface();
    db::TransactionGuard guard(CompanyConnection());
    if (evo || XeroInterface()) {
        // Rows are only added or changed by the loop below, so a type dropped from the package
        // would stay. A row count that differs from the number of named types therefore empties
        // the table, and the loop refills it before the commit.
        std::int32_t named = 0;
        for (std::int32_t i = 1; i <= 99; ++i)
            if (!packageText(descriptions->TaxDesc(i)).trimmed().isEmpty())
                ++named;
        if (countRows(u"KestraTax"_s) != named)
            ExecuteCompanySql(u"DELETE FROM KestraTax"_s);
    }
    bool warn = false;
    for (std::int32_t i = 1; i <= 99; ++i) {
        QString d = packageText(descriptions->TaxDesc(i)).trimmed();
        std::int32_t c = i;
        // With Evolution the row's key is the type's own code, not its position: code "15" at
        // position 3 is stored as TaxCode 15 with TaxIndex 3, which keeps the way back to the
        // package. An unnamed position without a numeric code gets 0 and is passed over below.
        if (evo) {
            const Variant evoCode(packageText(descriptions->EvoTaxCode(i)));
            if (evoCode.isNumeric())
                c = evoCode.toInt16();
            else if (!d.isEmpty()) {
                warn = true;
                break;
            } else
                c = 0;
        }
        // The package gives hundredths of a percent: 1500 becomes 15.00. The wider type keeps the
        // multiplication from overflowing 32 bits.
        const Currency p = Currency::fromScaled(static_cast<std::int64_t>(rates->TaxPercentage(i)) * (Currency::Scale / 100));
        if (d.isEmpty() && c == 0 && evo)
            continue;
        if (XeroInterface()) {
            // The Xero code is put before the description, as in "T1 - Sales", only when both have
            // text.
            const QString xeroCode = packageText(descriptions->XeroTaxCode(i)).trimmed();
            if (!xeroCode.isEmpty() && !d.isEmpty())
                d = xeroCode + u" - "_s + d;
        }
        UpsertCompanyRow(u"KestraTax"_s, u"TaxCode"_s, Variant(c),
                         {{u"TaxCode"_s, Variant(c)},
                          {u"TaxDescription"_s, Variant(d)},
                          {u"TaxPercentage"_s, Variant(p)},
                          {u"TaxIndex"_s, Variant(static_cast<std::int16_t>(i))}});
    }
    // The types before a non-numeric one stay written.
    guard.commit();
    // Shown after the commit, so that the transaction is not held open while the message waits for
    // the user.
    if (warn)
        ui::prompts().msgBox(u"Quellbay can not function correctly \n\ninterfaced with Evolution if all Tax Types are not Numeric."_s,
                             ui::vbExclamation | ui::vbOKOnly, QString());
}

// Turns the numbered columns of one package row into one table row for each entry type. The whole
// table is replaced, since the types of a cash book that is gone would otherwise remain.
void CodeListSync::UpdateCashbookEntryTypes()
{
    if (XeroInterface())
        return;
    struct EntryRow {
        std::int32_t type;
        QString desc, dc, account;
    };
    std::vector<EntryRow> rows;
    ReadPackageList(u"SELECT * FROM LedgerParameters"_s, [&](const PackageRowView& row) {
        for (std::int32_t b = 1; b <= 30; ++b) {
            const QString nn = twoDigits(b);
            const Variant first = row.field(u"CBFirstEntryType"_s + nn);
            const QString firstText = first.toString().trimmed();
            // An empty or zero first type marks an unused number; the loop goes on, because a
            // later number may be in use.
            if (firstText.isEmpty() || firstText == u"0"_s)
                continue;
            const std::int32_t t = wholeNumber(first, u"cash-book entry type"_s);
            const QString account = packageText(row.field(u"CBAcc"_s + nn).toString());
            // A cash book has two consecutive types, of which the package names the first. With 7
            // in CBFirstEntryType01, rows are added for 7 and 8, described by EntryTypeDesc07 and
            // EntryTypeDesc08, both with the account from CBAcc01.
            for (const std::int32_t e : {t, t + 1})
                rows.push_back({e, packageText(row.field(u"EntryTypeDesc"_s + twoDigits(e)).toString()),
                                packageText(row.field(u"EntryTypeDrCr"_s + twoDigits(e)).toString()), account});
        }
        // All values come from the row it opens on.
        return false;
    });
    const QString cashOnHand = PastelParameters() ? PastelParameters()->CashOnHandAcc() : QString();
    db::TransactionGuard guard(CompanyConnection());
    ExecuteCompanySql(u"DELETE FROM CashbookEntryType"_s);
    const QString insert = u"INSERT INTO CashbookEntryType (EntryType, Description, DC, CBAcc) VALUES (?, ?, ?, ?)"_s;
    // Type 0 does not come from the package. It is written at each run, even when no cash book was
    // found, and its account is empty while no package parameters are loaded.
    ExecuteCompanySql(insert, {Variant(0), Variant(u"Daily Taking Control"_s), Variant(QString()), Variant(cashOnHand)});
    for (const EntryRow& r : rows)
        ExecuteCompanySql(insert, {Variant(r.type), Variant(r.desc), Variant(r.dc), Variant(r.account)});
    guard.commit();
}

// The package's code column serves for selecting, sorting and reading back, while the company
// table calls its key Code.
void CodeListSync::UpdateCostCodes()
{
    if (XeroInterface())
        return;
    const clsPastelFields& f = fields();
    copyCodeList(u"SELECT "_s + f.CostCodeCode() + u", "_s + f.CostCodeDesc() + u" FROM CostCodes ORDER BY "_s +
                     f.CostCodeCode(),
                 f.CostCodeCode(), f.CostCodeDesc(), u"CostCodes"_s, u"Code"_s);
}

// With Xero the package is not asked, so the list stays empty and the table is left without rows.
// Otherwise the currencies are collected before the DELETE, and a failure while loading them keeps
// the old rows.
void CodeListSync::UpdateForeignCurrency()
{
    std::vector<ledgerlink::PackageCurrency> currencies;
    if (!XeroInterface()) {
        const std::unique_ptr<ledgerlink::_Currencies> list = ledgerlink::NewCurrencies();
        list->SetDataPath(PastelPath());
        list->LoadAllCurrencies();
        // The package counts its currencies from 1, so the last index is the count itself.
        for (std::int32_t i = 1; i <= list->CurrencyCount(); ++i)
            {
            ledgerlink::PackageCurrency c = list->CurrencyAt(i);
            c.CurrDesc = packageText(c.CurrDesc);
            currencies.push_back(c);
        }
    }
    db::TransactionGuard guard(CompanyConnection());
    ExecuteCompanySql(u"DELETE FROM ForeignCurrency"_s);
    // The table is empty at this point, but writing by key still matters: a code listed twice ends
    // as one row with the later description.
    for (const ledgerlink::PackageCurrency& c : currencies)
        UpsertCompanyRow(u"ForeignCurrency"_s, u"CurrCode"_s, Variant(c.CurrCode),
                         {{u"CurrCode"_s, Variant(c.CurrCode)}, {u"CurrDesc"_s, Variant(c.CurrDesc)}});
    guard.commit();
}

void CodeListSync::UpdateStores()
{
    if (XeroInterface())
        return;
    const clsPastelFields& f = fields();
    const bool evo = EvolutionInterface();
    QString sql = u"SELECT "_s + f.MultiStoreCode() + u", "_s + f.MultiStoreDesc();
    if (evo)
        sql += u", "_s + f.MultiStoreDefault();
    sql += u" FROM MultiStore"_s;
    struct Store {
        QString code, desc;
        bool isDefault;
    };
    std::vector<Store> stores;
    ReadPackageList(sql, [&](const PackageRowView& row) {
        // The default column is read only with Evolution, as it is not in the statement otherwise;
        // other packages' stores are written with WHDefault false.
        stores.push_back({text(row, f.MultiStoreCode()), text(row, f.MultiStoreDesc()),
                          evo && NzTyped(row.field(f.MultiStoreDefault()), NzType::Boolean).toBool()});
        return true;
    });
    db::TransactionGuard guard(CompanyConnection());
    const std::int32_t rows = countRows(u"Warehouse"_s);
    // Fewer stores than rows means that some are gone: with 3 stores against 5 rows the table is
    // emptied and refilled with the 3. An empty list from the package leaves the table as it is.
    if (!stores.empty() && rows > 0 && static_cast<std::int32_t>(stores.size()) < rows)
        ExecuteCompanySql(u"DELETE FROM Warehouse"_s);
    for (const Store& s : stores)
        UpsertCompanyRow(u"Warehouse"_s, u"WHCode"_s, Variant(s.code),
                         {{u"WHCode"_s, Variant(s.code)},
                          {u"Description"_s, Variant(s.desc)},
                          {u"WHDefault"_s, Variant(s.isDefault)}});
    guard.commit();
}

// Changes the one schedule row with OIId 1 and adds none when it is missing. A single statement
// needs no transaction of its own.
void CodeListSync::UpdateDefaultOpenItem()
{
    const std::unique_ptr<ledgerlink::_CustSuppParam> defaults = ledgerlink::NewCustSuppParam();
    defaults->SetDataPath(PastelPath());
    defaults->Load();
    ExecuteCompanySql(u"UPDATE OpenItemSchedule SET DefaultOpenItem = ? WHERE OIId = 1"_s,
                      {Variant(defaults->DefaultOpenItem(1) != 0)});
}

} // namespace qb
