#include "accounting/CodeListSync.h"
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

using PackageTable = std::vector<QHash<QString, Variant>>;

class TableRow : public PackageRowView {
public:
    explicit TableRow(const QHash<QString, Variant>& row) : m_row(row) {}
    Variant field(const QString& name) const override { return m_row.value(name, Variant(QString())); }

private:
    const QHash<QString, Variant>& m_row;
};

class FakeCurrencies : public ledgerlink::_Currencies {
public:
    explicit FakeCurrencies(std::vector<ledgerlink::PackageCurrency> list, int failAt) : m_list(std::move(list)), m_failAt(failAt) {}
    std::int16_t SetDataPath(const QString&) override { return 0; }
    void SetXeroInfo(const std::shared_ptr<ledgerlink::XeroInfo>&) override {}
    void LoadAllCurrencies() override {}
    std::int32_t CurrencyCount() const override { return static_cast<std::int32_t>(m_list.size()); }
    ledgerlink::PackageCurrency CurrencyAt(std::int32_t position) const override
    {
        if (position == m_failAt)
            throw Error(9, u"Subscript out of range"_s, u"Ledgerlink"_s);
        return m_list.at(static_cast<std::size_t>(position - 1));
    }

private:
    std::vector<ledgerlink::PackageCurrency> m_list;
    int m_failAt;
};

class CodeLists : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(freshCompanyDatabase(), companyDatabasePassword());
        PastelPath() = u"/pastel/co1"_s;
        UsePastelInterface() = true;
        TPInterfaceType() = 1;
        PastelFields().reset();
        setPackageListReader([this](const QString& text, const PackageRowVisitor& each) {
            m_queries << text;
            const QString table = text.section(u" FROM "_s, 1).section(u' ', 0, 0);
            for (const auto& row : m_package[table])
                if (!each(TableRow(row)))
                    break;
        });
    }
    void TearDown() override
    {
        setPackageListReader({});
        ledgerlink::PackageListMaker<ledgerlink::_Currencies>() = nullptr;
        UsePastelInterface() = false;
        TPInterfaceType() = 0;
        PastelFields().reset();
        EvolutionVersion() = 0;
        EvolutionInterface() = false;
        XeroInterface() = false;
        PastelPath().clear();
        CompanyConnection().reset();
    }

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

    std::map<QString, PackageTable> m_package;
    QStringList m_queries;
};

TEST_F(CodeLists, CodesAreKeptPlainTextKeptRowsStayAndDescriptionsAreTrimmed)
{
    ExecuteCompanySql(u"DELETE FROM Agents"_s);
    ExecuteCompanySql(u"INSERT INTO Agents (AgentCode, Description) VALUES ('OLD', 'Left the package'), "
                      "('A_1', 'Other'), ('A%', 'Other too'), ('O''B', 'Before')"_s);
    m_package[u"SalesManMaster"_s] = {
        {{u"Code"_s, Variant(u"O'B"_s)}, {u"Description"_s, Variant(u"  O'Brien  "_s)}},
        {{u"Code"_s, Variant(u"AX1"_s)}, {u"Description"_s, Variant(u"Axel"_s)}},
        {{u"Code"_s, Variant(u"A*"_s)}, {u"Description"_s, Variant(u"Star"_s)}},
    };
    CodeListSync::UpdateAgents();
    EXPECT_EQ(m_queries.value(0), u"SELECT Code, Description FROM SalesManMaster ORDER BY Code"_s);
    // "A_1" and "A%" are not patterns that AX1 or A* would meet.
    EXPECT_EQ(rows(u"SELECT AgentCode, Description FROM Agents ORDER BY AgentCode"_s),
              (QStringList{u"A%|Other too"_s, u"A*|Star"_s, u"A_1|Other"_s, u"AX1|Axel"_s, u"O'B|O'Brien"_s,
                           u"OLD|Left the package"_s}));
}

TEST_F(CodeLists, ByPackage)
{
    struct Case {
        const char* name;
        bool evolution;
        QString expectedCategory;
    };
    for (const Case& c : {Case{"Pastel Partner", false, u"3|Trade|3"_s}, Case{"Evolution", true, u"3|Trade|41"_s}}) {
        SCOPED_TRACE(c.name);
        EvolutionInterface() = c.evolution;
        EvolutionVersion() = 7;
        // The column names follow the package.
        PastelFields().reset();
        ExecuteCompanySql(u"DELETE FROM CustomerCategories"_s);
        ExecuteCompanySql(u"DELETE FROM InventoryCategories"_s);
        m_package[u"CustomerCategories"_s] = {
            {{u"CCCode"_s, Variant(u"3"_s)}, {u"CCDesc"_s, Variant(u"Trade "_s)}, {u"Code"_s, Variant(u"3"_s)},
             {u"Description"_s, Variant(u"Trade "_s)}, {u"IdCliClass"_s, Variant(41)}}};
        m_package[u"InventoryCategory"_s] = {{{u"ICCode"_s, Variant(u"007"_s)}, {u"ICDesc"_s, Variant(u"Tools"_s)}}};
        CodeListSync::UpdateCustomerCategories();
        EXPECT_EQ(rows(u"SELECT Code, Description, CatIndex FROM CustomerCategories"_s), QStringList{c.expectedCategory});
        if (!c.evolution) {
            CodeListSync::UpdateInventoryCategories();
            EXPECT_EQ(rows(u"SELECT Code, Description FROM InventoryCategories"_s), QStringList{u"7|Tools"_s});
        }
    }
}

TEST_F(CodeLists, CashBooksBringTheirFirstEntryTypeAndTheNextOne)
{
    m_package[u"LedgerParameters"_s] = {{{u"CBFirstEntryType01"_s, Variant(5)},
                                          {u"CBAcc01"_s, Variant(u"8400000"_s)},
                                          {u"EntryTypeDesc05"_s, Variant(u"Receipts"_s)},
                                          {u"EntryTypeDrCr05"_s, Variant(u"D"_s)},
                                          {u"EntryTypeDesc06"_s, Variant(u"Payments"_s)},
                                          {u"EntryTypeDrCr06"_s, Variant(u"C"_s)},
                                          {u"CBFirstEntryType02"_s, Variant(0)}}};
    ExecuteCompanySql(u"INSERT INTO CashbookEntryType (EntryType, Description) VALUES (9, 'Stale')"_s);
    CodeListSync::UpdateCashbookEntryTypes();
    EXPECT_EQ(rows(u"SELECT EntryType, Description, DC, CBAcc FROM CashbookEntryType ORDER BY EntryType"_s),
              (QStringList{u"0|Daily Taking Control||"_s, u"5|Receipts|D|8400000"_s, u"6|Payments|C|8400000"_s}));
}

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
        for (int i = 0; i < c.tableRows; ++i)
            ExecuteCompanySql(u"INSERT INTO Warehouse (WHCode, Description, WHDefault) VALUES (?, 'old', True)"_s,
                              {Variant(codes[i])});
        PackageTable stores;
        for (int i = 0; i < c.packageStores; ++i)
            stores.push_back({{u"StoreCode"_s, Variant(codes[i])}, {u"Code"_s, Variant(codes[i])},
                              {u"Description"_s, Variant(u"Store "_s + QString::number(i + 1) + u" new "_s)}});
        m_package[u"MultiStore"_s] = stores;
        CodeListSync::UpdateStores();
        EXPECT_EQ(rows(u"SELECT WHCode, Description, WHDefault FROM Warehouse ORDER BY WHCode"_s), c.expected);
    }
}

TEST_F(CodeLists, CurrenciesAreExactlyThePackagesAndAFailureHalfWayKeepsTheOldOnes)
{
    ExecuteCompanySql(u"DELETE FROM ForeignCurrency"_s);
    ExecuteCompanySql(u"INSERT INTO ForeignCurrency (CurrCode, CurrDesc) VALUES (9, 'Old')"_s);
    const std::vector<ledgerlink::PackageCurrency> list{{1, u"US Dollar "_s}, {2, u"Euro"_s}, {3, u"Pound"_s}};
    ledgerlink::PackageListMaker<ledgerlink::_Currencies>() = [&] { return std::make_unique<FakeCurrencies>(list, 2); };
    EXPECT_THROW(CodeListSync::UpdateForeignCurrency(), Error);
    EXPECT_EQ(rows(u"SELECT CurrCode, CurrDesc FROM ForeignCurrency"_s), QStringList{u"9|Old"_s});

    ledgerlink::PackageListMaker<ledgerlink::_Currencies>() = [&] { return std::make_unique<FakeCurrencies>(list, 0); };
    CodeListSync::UpdateForeignCurrency();
    EXPECT_EQ(rows(u"SELECT CurrCode, CurrDesc FROM ForeignCurrency ORDER BY CurrCode"_s),
              (QStringList{u"1|US Dollar "_s, u"2|Euro"_s, u"3|Pound"_s}));

    XeroInterface() = true;
    CodeListSync::UpdateForeignCurrency();
    EXPECT_TRUE(rows(u"SELECT CurrCode FROM ForeignCurrency"_s).isEmpty());
}

TEST_F(CodeLists, TheCopyOperationsEmptyTheirTablesAndUnderXeroCopyNothing)
{
    ExecuteCompanySql(u"DELETE FROM CostCodes"_s);
    ExecuteCompanySql(u"INSERT INTO CostCodes (Code, Description) VALUES ('GONE', 'Deleted in the package')"_s);
    m_package[u"CostCodes"_s] = {{{u"JobCode"_s, Variant(u"J1"_s)}, {u"JCDesc"_s, Variant(u" Site work "_s)},
                                   {u"Code"_s, Variant(u"J1"_s)}, {u"Description"_s, Variant(u" Site work "_s)}}};
    clsCustomerPastel::ClearAndCopyCostCodes();
    EXPECT_EQ(rows(u"SELECT Code, Description FROM CostCodes"_s), QStringList{u"J1|Site work"_s});

    XeroInterface() = true;
    clsCustomerPastel::ClearAndCopyCostCodes();
    EXPECT_TRUE(rows(u"SELECT Code FROM CostCodes"_s).isEmpty());
}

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
    EXPECT_EQ(order, (QStringList{u"A1 one"_s, u"B2 Balance < 0 & blocked"_s, u"b10 first b10"_s, u"b10 second b10"_s}));
    const QStringList page = list.FailureReportLines(u"Failure List"_s);
    EXPECT_TRUE(page.contains(u"<td><font size = 2>Balance &lt; 0 &amp; blocked</font></td>"_s));
    EXPECT_EQ(page.first(), u"<html>"_s);
    EXPECT_EQ(page.last(), u"</html>"_s);
}

} // namespace
} // namespace qb::test
