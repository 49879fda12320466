/*
 * Checks how the accounting package's code lists are copied into the company database, by running
 * the real sync calls against a fresh database and a fake package held in memory. A test seeds a
 * company table, fills the fake with package rows, calls the operation and compares the table's
 * contents as joined text. Which package is in use comes from process-wide switches, so a test can
 * repeat a call after flipping one and see the different result. The switches must be set before
 * the call and put back afterwards, because they outlive the test. The last test needs neither
 * database nor fake and covers the sorting and page output of the failure list.
 */
#include "accounting/CodeListSync.h"
#include "accounting/SyncPackageFakes.h"
#include "accounting/PackageListReader.h"
#include "accounting/SyncFailureList.h"
#include "accounting/clsCustomerPastel.h"

#include "core/AccountingLink.h"
#include "core/AccountingLink/PackageLists.h"
#include "core/AccountingObjects.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modDatabase.h"
#include "core/modGeneral/Printing.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/types/Error.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

using PackageTable = std::vector<SyncPackage::Row>;

// The default setting is the Pastel interface with neither Evolution nor Xero switched on; tests
// that need those flip the switch themselves.
class CodeLists : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(freshCompanyDatabase(), companyDatabasePassword());
        PastelPath() = u"/pastel/co1"_s;
        UsePastelInterface() = true;
        TPInterfaceType() = 1;
        // The column names are kept once built, so a set left from another package setting has to
        // be dropped before the first sync call.
        PastelFields().reset();
        m_package.install();
    }
    // Also resets switches that SetUp leaves alone: several tests turn Evolution or Xero on and
    // end without turning it off, and the next test would otherwise start under the wrong package.
    // GoogleTest runs this even after a failed ASSERT in the test body.
    void TearDown() override
    {
        SyncPackage::uninstall();
        UsePastelInterface() = false;
        TPInterfaceType() = 0;
        PastelFields().reset();
        EvolutionVersion() = 0;
        EvolutionInterface() = false;
        XeroInterface() = false;
        PastelPath().clear();
        CompanyConnection().reset();
    }

    // Gives one string per record, the columns joined by a bar in the order of the SELECT, so a
    // blank column shows as two bars in a row or a bar at the end. Record order is whatever the
    // query yields; a query that can return several rows needs an ORDER BY for the comparison to
    // be stable.
    static QStringList rows(const QString& sql)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        QStringList out;
        for (; !rs->eof(); rs->moveNext()) {
            QStringList values;
            for (int i = 0; i < rs->fieldCount(); ++i)
                values << rs->field(i).value().toString();
            out << values.join(u'|');
        }
        return out;
    }

    // GoogleTest builds a new fixture object for each test, so tables, currencies and recorded
    // calls start afresh. TearDown uninstalls the fake before this member is destroyed.
    SyncPackage m_package;
};

TEST_F(CodeLists, CodesAreKeptPlainTextKeptRowsStayAndDescriptionsAreTrimmed)
{
    ExecuteCompanySql(u"DELETE FROM Agents"_s);
    // Each row has its own job: OLD is unknown to the package and must survive, O'B exists on both
    // sides and must be updated rather than doubled, and A_1 and A% hold wildcard characters that
    // a LIKE comparison would match against AX1 or A*.
    ExecuteCompanySql(u"INSERT INTO Agents (AgentCode, Description) VALUES ('OLD', 'Left the package'), "
                      "('A_1', 'Other'), ('A%', 'Other too'), ('O''B', 'Before')"_s);
    // The quote in O'B breaks any SQL that pastes the code in unescaped, and the blanks around
    // O'Brien show the trimming.
    m_package.tables[u"SalesManMaster"_s] = {
        {{u"Code"_s, Variant(u"O'B"_s)}, {u"Description"_s, Variant(u"  O'Brien  "_s)}},
        {{u"Code"_s, Variant(u"AX1"_s)}, {u"Description"_s, Variant(u"Axel"_s)}},
        {{u"Code"_s, Variant(u"A*"_s)}, {u"Description"_s, Variant(u"Star"_s)}},
    };
    CodeListSync::UpdateAgents();
    EXPECT_EQ(m_package.queries.value(0), u"SELECT Code, Description FROM SalesManMaster ORDER BY Code"_s);
    // "A_1" and "A%" are not patterns that AX1 or A* would meet.
    EXPECT_EQ(rows(u"SELECT AgentCode, Description FROM Agents ORDER BY AgentCode"_s),
              (QStringList{u"A%|Other too"_s, u"A*|Star"_s, u"A_1|Other"_s, u"AX1|Axel"_s, u"O'B|O'Brien"_s,
                           u"OLD|Left the package"_s}));
}

// Runs the same package rows through both packages, so a difference in the result comes from the
// switch and not from the data.
TEST_F(CodeLists, ByPackage)
{
    struct Case {
        const char* name;
        bool evolution;
        QString expectedCategory;
    };
    // The category index is the code itself, 3, under Pastel Partner, but comes from IdCliClass,
    // 41, under Evolution.
    for (const Case& c : {Case{"Pastel Partner", false, u"3|Trade|3"_s}, Case{"Evolution", true, u"3|Trade|41"_s}}) {
        SCOPED_TRACE(c.name);
        EvolutionInterface() = c.evolution;
        // Set to the same version in both passes; EvolutionInterface alone makes the difference.
        EvolutionVersion() = 7;
        // The column names follow the package.
        PastelFields().reset();
        ExecuteCompanySql(u"DELETE FROM CustomerCategories"_s);
        ExecuteCompanySql(u"DELETE FROM InventoryCategories"_s);
        // The row carries the column names of both packages side by side, so one fake table
        // answers whichever names the sync asks for.
        m_package.tables[u"CustomerCategories"_s] = {
            {{u"CCCode"_s, Variant(u"3"_s)}, {u"CCDesc"_s, Variant(u"Trade "_s)}, {u"Code"_s, Variant(u"3"_s)},
             {u"Description"_s, Variant(u"Trade "_s)}, {u"IdCliClass"_s, Variant(41)}}};
        // The leading zeros are there on purpose: 007 has to arrive as 7.
        m_package.tables[u"InventoryCategory"_s] = {{{u"ICCode"_s, Variant(u"007"_s)}, {u"ICDesc"_s, Variant(u"Tools"_s)}}};
        CodeListSync::UpdateCustomerCategories();
        EXPECT_EQ(rows(u"SELECT Code, Description, CatIndex FROM CustomerCategories"_s), QStringList{c.expectedCategory});
        // Evolution names the salesman "Name" and marks its default warehouse.
        ExecuteCompanySql(u"DELETE FROM Agents"_s);
        ExecuteCompanySql(u"DELETE FROM Warehouse"_s);
        m_package.tables[u"SalesManMaster"_s] = {{{u"Code"_s, Variant(u"AG1"_s)}, {u"Description"_s, Variant(u"Desc"_s)},
                                                   {u"Name"_s, Variant(u"Name"_s)}}};
        // DefaultWhse is true in both passes, yet the warehouse may become the default under
        // Evolution alone; Pastel Partner must store False.
        m_package.tables[u"MultiStore"_s] = {{{u"StoreCode"_s, Variant(u"001"_s)}, {u"Code"_s, Variant(u"001"_s)},
                                               {u"Description"_s, Variant(u"Main"_s)}, {u"Name"_s, Variant(u"Main"_s)},
                                               {u"DefaultWhse"_s, Variant(true)}}};
        CodeListSync::UpdateAgents();
        CodeListSync::UpdateStores();
        EXPECT_EQ(rows(u"SELECT AgentCode, Description FROM Agents"_s),
                  QStringList{c.evolution ? u"AG1|Name"_s : u"AG1|Desc"_s});
        EXPECT_EQ(rows(u"SELECT WHCode, Description, WHDefault FROM Warehouse"_s),
                  QStringList{c.evolution ? u"001|Main|True"_s : u"001|Main|False"_s});
        if (!c.evolution) {
            CodeListSync::UpdateInventoryCategories();
            EXPECT_EQ(rows(u"SELECT Code, Description FROM InventoryCategories"_s), QStringList{u"7|Tools"_s});
        }
    }
}

// A cash book names just its first entry type, and the sync takes the following number as its
// second. With 5 in CBFirstEntryType01, types 5 and 6 are read from the columns ending in 05 and
// 06, and both get the account in CBAcc01. The 0 for cash book 02 must add no rows of its own.
TEST_F(CodeLists, CashBooksBringTheirFirstEntryTypeAndTheNextOne)
{
    m_package.tables[u"LedgerParameters"_s] = {{{u"CBFirstEntryType01"_s, Variant(5)},
                                          {u"CBAcc01"_s, Variant(u"8400000"_s)},
                                          {u"EntryTypeDesc05"_s, Variant(u"Receipts"_s)},
                                          {u"EntryTypeDrCr05"_s, Variant(u"D"_s)},
                                          {u"EntryTypeDesc06"_s, Variant(u"Payments"_s)},
                                          {u"EntryTypeDrCr06"_s, Variant(u"C"_s)},
                                          {u"CBFirstEntryType02"_s, Variant(0)}}};
    ExecuteCompanySql(u"INSERT INTO CashbookEntryType (EntryType, Description) VALUES (9, 'Stale')"_s);
    CodeListSync::UpdateCashbookEntryTypes();
    // The stale type 9 is gone, and type 0 is there although the package supplied no such row; it
    // has neither a debit or credit mark nor an account.
    EXPECT_EQ(rows(u"SELECT EntryType, Description, DC, CBAcc FROM CashbookEntryType ORDER BY EntryType"_s),
              (QStringList{u"0|Daily Taking Control||"_s, u"5|Receipts|D|8400000"_s, u"6|Payments|C|8400000"_s}));
}

// With 2 package stores against 3 rows the table has to lose 003. With 3 against 2 the existing
// rows take the new text and 003 is added.
TEST_F(CodeLists, StoresAreEmptiedOnlyWhenThePackageHasFewer)
{
    struct Case {
        int packageStores, tableRows;
        QStringList expected;
    };
    const QStringList codes{u"001"_s, u"002"_s, u"003"_s};
    for (const Case& c : {Case{2, 3, {u"001|Store 1 new|False"_s, u"002|Store 2 new|False"_s}},
                          Case{3, 2, {u"001|Store 1 new|False"_s, u"002|Store 2 new|False"_s, u"003|Store 3 new|False"_s}}}) {
        SCOPED_TRACE(c.packageStores);
        ExecuteCompanySql(u"DELETE FROM Warehouse"_s);
        // Existing rows start as default warehouses, so the False expected later shows that the
        // flag is overwritten along with the description.
        for (int i = 0; i < c.tableRows; ++i)
            ExecuteCompanySql(u"INSERT INTO Warehouse (WHCode, Description, WHDefault) VALUES (?, 'old', True)"_s,
                              {Variant(codes[i])});
        PackageTable stores;
        for (int i = 0; i < c.packageStores; ++i)
            stores.push_back({{u"StoreCode"_s, Variant(codes[i])}, {u"Code"_s, Variant(codes[i])},
                              {u"Description"_s, Variant(u"Store "_s + QString::number(i + 1) + u" new "_s)}});
        m_package.tables[u"MultiStore"_s] = stores;
        CodeListSync::UpdateStores();
        EXPECT_EQ(rows(u"SELECT WHCode, Description, WHDefault FROM Warehouse ORDER BY WHCode"_s), c.expected);
    }
}

// The replacement is all or nothing: when reading the second currency fails, row 9 must still be
// there and the US Dollar, which came before the failure, must not.
TEST_F(CodeLists, CurrenciesAreExactlyThePackagesAndAFailureHalfWayKeepsTheOldOnes)
{
    ExecuteCompanySql(u"DELETE FROM ForeignCurrency"_s);
    ExecuteCompanySql(u"INSERT INTO ForeignCurrency (CurrCode, CurrDesc) VALUES (9, 'Old')"_s);
    m_package.currencies = {{1, u"US Dollar "_s}, {2, u"Euro"_s}, {3, u"Pound"_s}};
    m_package.failCurrencyAt = 2;
    EXPECT_THROW(CodeListSync::UpdateForeignCurrency(), Error);
    EXPECT_EQ(rows(u"SELECT CurrCode, CurrDesc FROM ForeignCurrency"_s), QStringList{u"9|Old"_s});

    m_package.failCurrencyAt = 0;
    CodeListSync::UpdateForeignCurrency();
    // Unlike agents and stores, currency descriptions keep their trailing blank.
    EXPECT_EQ(rows(u"SELECT CurrCode, CurrDesc FROM ForeignCurrency ORDER BY CurrCode"_s),
              (QStringList{u"1|US Dollar "_s, u"2|Euro"_s, u"3|Pound"_s}));

    // The fake still offers three currencies, so an empty table shows that Xero clears the old
    // rows and skips the copy.
    XeroInterface() = true;
    CodeListSync::UpdateForeignCurrency();
    EXPECT_TRUE(rows(u"SELECT CurrCode FROM ForeignCurrency"_s).isEmpty());
}

TEST_F(CodeLists, TheCopyOperationsEmptyTheirTablesAndUnderXeroCopyNothing)
{
    ExecuteCompanySql(u"DELETE FROM CostCodes"_s);
    ExecuteCompanySql(u"INSERT INTO CostCodes (Code, Description) VALUES ('GONE', 'Deleted in the package')"_s);
    m_package.tables[u"CostCodes"_s] = {{{u"JobCode"_s, Variant(u"J1"_s)}, {u"JCDesc"_s, Variant(u" Site work "_s)},
                                   {u"Code"_s, Variant(u"J1"_s)}, {u"Description"_s, Variant(u" Site work "_s)}}};
    clsCustomerPastel::ClearAndCopyCostCodes();
    EXPECT_EQ(rows(u"SELECT Code, Description FROM CostCodes"_s), QStringList{u"J1|Site work"_s});

    // J1 is still in the table from the first copy and still in the fake, so this covers both the
    // clearing and the skipped copy.
    XeroInterface() = true;
    clsCustomerPastel::ClearAndCopyCostCodes();
    EXPECT_TRUE(rows(u"SELECT Code FROM CostCodes"_s).isEmpty());
}

TEST_F(CodeLists, TaxTypesByPackage)
{
    // The rate is given in hundredths of a percent: 1500 is stored as 15. The third value is the
    // code Evolution goes by, the fourth the type that Xero puts before the description.
    m_package.taxes[1] = {u" Standard "_s, 1500, u"1"_s, u"OUTPUT"_s};
    m_package.taxes[2] = {u"Zero"_s, 0, u"2"_s, u""_s};
    m_package.taxes[3] = {u"Exempt"_s, 0, u"EX"_s, u"EXEMPT"_s};

    // Pastel Partner: all 99 codes, those without description too; other codes stay.
    ExecuteCompanySql(u"DELETE FROM KestraTax"_s);
    ExecuteCompanySql(u"INSERT INTO KestraTax (TaxCode, TaxDescription, TaxPercentage, TaxIndex) VALUES (150, 'Own', 5, 0)"_s);
    CodeListSync::UpdateTaxDetails();
    QStringList all = rows(u"SELECT TaxCode, TaxDescription, TaxPercentage, TaxIndex FROM KestraTax ORDER BY TaxCode"_s);
    // 99 package codes plus the own code 150. This is an ASSERT because the indexing below would
    // run past the end of a shorter list.
    ASSERT_EQ(all.size(), 100);
    EXPECT_EQ(all[0], u"1|Standard|15|1"_s);
    EXPECT_EQ(all[3], u"4||0|4"_s);
    EXPECT_EQ(all[99], u"150|Own|5|0"_s);

    // Xero: the row count differs from the named types, so the table is written anew each time.
    XeroInterface() = true;
    CodeListSync::UpdateTaxDetails();
    CodeListSync::UpdateTaxDetails();
    all = rows(u"SELECT TaxCode, TaxDescription FROM KestraTax ORDER BY TaxCode"_s);
    // Code 150 does not survive here, unlike in the Pastel Partner run. Type 2 has no type text,
    // so its description stands without the dash.
    ASSERT_EQ(all.size(), 99);
    EXPECT_EQ(all[0], u"1|OUTPUT - Standard"_s);
    EXPECT_EQ(all[1], u"2|Zero"_s);
    XeroInterface() = false;

    // Evolution: a named type whose code is not numeric warns once and ends the step there.
    EvolutionInterface() = true;
    // Removes the 99 rows of the Xero run, so what is left afterwards was written by the Evolution
    // run.
    ExecuteCompanySql(u"DELETE FROM KestraTax"_s);
    // The message box must be scripted before the call that raises it. Codes 1 and 2 come before
    // EX and are already stored when the step ends.
    prompts()
        .expectMsgBox(u"Quellbay can not function correctly \n\ninterfaced with Evolution if all Tax Types are not Numeric."_s)
        .answer(ui::vbOK);
    CodeListSync::UpdateTaxDetails();
    EXPECT_EQ(rows(u"SELECT TaxCode, TaxDescription, TaxIndex FROM KestraTax ORDER BY TaxCode"_s),
              (QStringList{u"1|Standard|1"_s, u"2|Zero|2"_s}));
}

TEST_F(CodeLists, PeriodsAndTheDefaultOpenItem)
{
    // The last day of a month is found as the first of the next month less one day, which gives
    // 2026-12-31 for period 12.
    for (int m = 1; m <= 12; ++m)
        m_package.periods.emplace_back(QDate(2026, m, 1), QDate(2026, m, 1).addMonths(1).addDays(-1));
    ExecuteCompanySql(u"DELETE FROM AccParameters"_s);
    // Seeds a thirteenth period that the package's twelve do not cover, to tell an update in place
    // from a clear and copy.
    ExecuteCompanySql(u"INSERT INTO AccParameters (ID, NumPeriodsThis, PerStartThis13) VALUES ('1', 13, #2027-01-01#)"_s);
    // Reads the first record without testing for the end, so the table must hold a row; a NULL
    // date shows as a dash.
    const auto periods = [] {
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM AccParameters"_s, db::CursorType::ForwardOnly,
                                                         db::LockType::ReadOnly);
        QStringList out{rs->value(u"NumPeriodsThis"_s).toString()};
        for (const QString& column : {u"PerStartThis12"_s, u"PerEndThis12"_s, u"PerStartThis13"_s}) {
            const Variant v = rs->value(column);
            out << (v.isNull() ? u"-"_s : v.toDate().date().toString(Qt::ISODate));
        }
        return out.join(u'|');
    };
    CodeListSync::UpdateAccountParameters();
    // Period 13 keeps what it held.
    EXPECT_EQ(periods(), u"12|2026-12-01|2026-12-31|2027-01-01"_s);
    clsCustomerPastel::ClearAndCopyAccParameters();
    // The copy empties the table first: period 13 is gone.
    EXPECT_EQ(periods(), u"12|2026-12-01|2026-12-31|-"_s);

    // Sets the flag to False first, so the True below must come from the sync. The UPDATE adds
    // nothing, so the fresh database has to contain a schedule with OIId 1.
    ExecuteCompanySql(u"UPDATE OpenItemSchedule SET DefaultOpenItem = False WHERE OIId = 1"_s);
    m_package.defaultOpenItem = 1;
    CodeListSync::UpdateDefaultOpenItem();
    EXPECT_EQ(rows(u"SELECT DefaultOpenItem FROM OpenItemSchedule WHERE OIId = 1"_s), QStringList{u"True"_s});
}

// The two operations match customers differently. The category step needs the same letter case, so
// c2 keeps 4 and its UpdatePastel flag, while the open item step ignores case and sets c2 to
// False. The category step turns index 4 into the code TRD by way of CatIndex, blanks the category
// when no row has the index, as with 9 for C3, and clears UpdatePastel in both cases. NEW is not
// added.
TEST_F(CodeLists, CustomersTakeTheirCategoryAndOpenItemFlagFromThePackage)
{
    ExecuteCompanySql(u"DELETE FROM CustomerMaster"_s);
    ExecuteCompanySql(u"DELETE FROM CustomerCategories"_s);
    ExecuteCompanySql(u"INSERT INTO CustomerCategories (Code, Description, CatIndex) VALUES ('TRD', 'Trade', 4)"_s);
    for (const QString& code : {u"C1"_s, u"c2"_s, u"LOCAL"_s, u"C3"_s})
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, Category, OpenItem, UpdatePastel) VALUES "
                          "(?, 'x', '4', True, True)"_s,
                          {Variant(code)});
    // C2 differs from c2 only in letter case; LOCAL is not in the package; C3's category has no row.
    m_package.customers = {{u"C1"_s, 4, false}, {u"C2"_s, 4, false}, {u"C3"_s, 9, false}, {u"NEW"_s, 4, false}};
    clsCustomerPastel::UpdateCustCatIndex();
    clsCustomerPastel::UpdateCustomerOpenItem();
    EXPECT_EQ(rows(u"SELECT Number, Category, UpdatePastel, OpenItem FROM CustomerMaster ORDER BY Number"_s),
              (QStringList{u"C1|TRD|False|False"_s, u"c2|4|True|False"_s, u"C3||False|False"_s,
                           u"LOCAL|4|True|True"_s}));
}

TEST_F(CodeLists, ItemCostCodesGoToThePackageCutToFiveCharacters)
{
    ExecuteCompanySql(u"DELETE FROM Item"_s);
    // SITE001 is cut to SITE0 and takes the item's description; the empty and the NULL cost code
    // must send nothing to the package.
    ExecuteCompanySql(u"INSERT INTO Item (Code, Description, PastelCostCode) VALUES ('T1', 'Scaffold', 'SITE001'), "
                      "('T2', 'Ladder', ''), ('T3', 'Plank', NULL)"_s);
    clsCustomerPastel::CopyCostCodesToPastel();
    EXPECT_EQ(m_package.costCodesSaved, QStringList{u"SITE0|Scaffold|open"_s});
}

// By character code B2 comes before b10, since capitals precede small letters; a sort that ignored
// case would put b10 first because 1 is less than 2. The two b10 entries must stay in the order
// they were added, which needs a stable sort.
TEST(FailureList, SortsByCharacterCodeKeepsTheOrderOfEqualCodesAndEscapesTheValues)
{
    SyncFailureList list;
    list.AddFailure(u"b10"_s, u"first b10"_s);
    list.AddFailure(u"B2"_s, u"Balance < 0 & blocked"_s);
    list.AddFailure(u"A1"_s, u"one"_s);
    list.AddFailure(u"b10"_s, u"second b10"_s);
    list.SortFailures();
    QStringList order;
    for (const auto& e : list.Entries())
        order << e.Reference + u' ' + e.Reason;
    // The entries keep the raw text; escaping belongs to the report lines. If the characters are
    // replaced one after another, the ampersand has to go first, or the one brought in for the
    // less-than sign would be escaped again.
    EXPECT_EQ(order, (QStringList{u"A1 one"_s, u"B2 Balance < 0 & blocked"_s, u"b10 first b10"_s, u"b10 second b10"_s}));
    const QStringList page = list.FailureReportLines(u"Failure List"_s);
    EXPECT_TRUE(page.contains(u"<td><font size = 2>Balance &lt; 0 &amp; blocked</font></td>"_s));
    EXPECT_EQ(page.first(), u"<html>"_s);
    EXPECT_EQ(page.last(), u"</html>"_s);
}

} // namespace
} // namespace qb::test
