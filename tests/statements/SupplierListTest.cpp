/*
 * Checks that the supplier list is read page by page in code or name order, and that a supplier's
 * category and services are stored and shown again. Each test starts from emptied supplier tables,
 * writes its own rows through SQL and compares what the reads return, in order. In the paging
 * tests the last row of one page is handed to the next call as the place to continue from.
 */
#include "statements/SupplierList.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class SupplierListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        for (const char* table : {"SupplierMaster", "SupplierCategories", "SupplierServices", "SupplierCategoriesServices"})
            ExecuteCompanySql(u"DELETE FROM "_s + QString::fromLatin1(table));
    }
    static void add(const QString& code, const QString& name)
    {
        ExecuteCompanySql(u"INSERT INTO SupplierMaster (Number, Description, Telephone) VALUES (?, ?, ?)"_s,
                          {Variant(code), Variant(name), Variant(u"T"_s + code)});
    }
    static QStringList codes(const std::vector<SupplierRow>& rows)
    {
        QStringList out;
        for (const SupplierRow& r : rows)
            out << r.number;
        return out;
    }
    static QStringList rowsOf(const QString& code)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            u"SELECT CategoryCode, ServiceCode FROM SupplierCategoriesServices WHERE SuppCode = ? ORDER BY ServiceCode"_s,
            {Variant(code)}, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        QStringList out;
        for (; !rs->eof(); rs->moveNext())
            out << rs->value(u"CategoryCode"_s).toString() + u'/' + rs->value(u"ServiceCode"_s).toString();
        rs->close();
        return out;
    }
};

TEST_F(SupplierListTest, PagesFollowTheKeyFromTheStartTypedAndRepeatNoRow)
{
    db::TransactionGuard guard(CompanyConnection());
    // Codes are padded to three digits so that text order is number order. Names run the other
    // way, from Name 99 for S001 down to Name 55 for S045, which tells the two orders apart.
    for (int i = 1; i <= 45; ++i)
        add(u"S"_s + QString::number(i).rightJustified(3, u'0'), u"Name "_s + QString::number(100 - i));
    guard.commit();

    const std::vector<SupplierRow> first = ReadSupplierPage(false, QString(), 30, std::nullopt);
    ASSERT_EQ(first.size(), 30u);
    EXPECT_EQ(first.front().number, u"S001"_s);
    EXPECT_EQ(first.front().telephone, u"TS001"_s);
    EXPECT_EQ(first.back().number, u"S030"_s);
    // Continuing after the last row.
    const std::vector<SupplierRow> more = ReadSupplierPage(false, u"S001"_s, 4, first.back());
    // S001 is still passed as the start typed, but the row handed in last decides, so the page
    // begins after S030.
    EXPECT_EQ(codes(more), (QStringList{u"S031"_s, u"S032"_s, u"S033"_s, u"S034"_s}));

    EXPECT_EQ(codes(ReadSupplierPage(false, u"s04"_s, 30, std::nullopt)),
              (QStringList{u"S040"_s, u"S041"_s, u"S042"_s, u"S043"_s, u"S044"_s, u"S045"_s}));
    EXPECT_TRUE(ReadSupplierPage(false, u"T"_s, 30, std::nullopt).empty());
    // The apostrophe sorts before S and no code begins with this text, so a full page shows that
    // the typed text is a lower bound and not a prefix.
    EXPECT_TRUE(ReadSupplierPage(false, u"'; DROP TABLE SupplierMaster --"_s, 30, std::nullopt).size() == 30);

    const std::vector<SupplierRow> byName = ReadSupplierPage(true, u"name 9"_s, 3, std::nullopt);
    EXPECT_EQ(codes(byName), (QStringList{u"S010"_s, u"S009"_s, u"S008"_s}));   // Name 90, 91, 92
}

TEST_F(SupplierListTest, PagedInNameOrderSuppliersOfOneNameAreEachListedOnce)
{
    db::TransactionGuard guard(CompanyConnection());
    for (int i = 1; i <= 42; ++i)
        add(u"S"_s + QString::number(i).rightJustified(3, u'0'), u"Name "_s + QString::number(i).rightJustified(2, u'0'));
    // Inserted out of code order and with one name in capitals: the expected A1, A2, A3 needs
    // names compared without case and ties ordered by code.
    add(u"A3"_s, u"Acme"_s);
    add(u"A1"_s, u"Acme"_s);
    add(u"A2"_s, u"ACME"_s);
    guard.commit();

    QStringList listed;
    std::optional<SupplierRow> after;
    // Pages of two, so that one ends between the suppliers named Acme.
    for (std::vector<SupplierRow> page; !(page = ReadSupplierPage(true, QString(), 2, after)).empty();) {
        listed << codes(page);
        // The first page is A1 and A2, so the next must go on with A3, which has the same name. A
        // position kept by name alone would skip A3 or repeat the other two.
        after = page.back();
    }
    ASSERT_EQ(listed.size(), 45);
    EXPECT_EQ(listed.mid(0, 3), (QStringList{u"A1"_s, u"A2"_s, u"A3"_s}));
    // removeDuplicates returns how many entries it took out; 0 together with the size of 45 (42 +
    // 3) means that no supplier is missing or doubled.
    EXPECT_EQ(listed.removeDuplicates(), 0);
}

TEST_F(SupplierListTest, CategoriesAndServicesAreStoredOneRowPerService)
{
    ExecuteCompanySql(u"INSERT INTO SupplierCategories (Code, Description) VALUES ('PLM', 'Plumbing')"_s);
    ExecuteCompanySql(u"INSERT INTO SupplierServices (Code, Description) VALUES ('S1', 'Drains')"_s);
    ExecuteCompanySql(u"INSERT INTO SupplierServices (Code, Description) VALUES ('S2', 'Geysers')"_s);
    const struct {
        const char* name;
        QString category;
        QStringList services;
        QStringList rows;
    } cases[] = {
        {"category only", u"PLM - Plumbing"_s, {}, {u"PLM/"_s}},
        {"three services", u"PLM - Plumbing"_s, {u"S1 - Drains"_s, u"S2 - Geysers"_s, u"S3 - Gone"_s},
         {u"PLM/S1"_s, u"PLM/S2"_s, u"PLM/S3"_s}},
        {"services without a category", QString(), {u"S1 - Drains"_s}, {u"/S1"_s}},
        {"neither", QString(), {}, {}},
    };
    // The cases share the supplier SUP, so each save must also replace the rows of the one before:
    // the last case expects none left.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        SaveSupplierCategoriesServices(u"SUP"_s, c.category, c.services);
        EXPECT_EQ(rowsOf(u"SUP"_s), c.rows);
    }
    // Shown again: a service without its row in SupplierServices is left out.
    SaveSupplierCategoriesServices(u"SUP"_s, u"PLM - Plumbing"_s, {u"S1 - Drains"_s, u"S3 - Gone"_s});
    const SupplierCategoriesServices shown = LoadSupplierCategoriesServices(u"sup"_s);
    EXPECT_EQ(shown.category, u"PLM - Plumbing"_s);
    EXPECT_EQ(shown.services, QStringList{u"S1 - Drains"_s});
}

} // namespace
} // namespace qb
