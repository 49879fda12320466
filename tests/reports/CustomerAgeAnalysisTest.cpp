/*
 * Generates the customer age analysis and compares, per customer, the balance over the whole
 * company with the balance of one store. SetUp stores a customer or document for each case that
 * decides whether a row is listed, run() sets the ranges and the store and turns the rows into a
 * map by customer code, and the tests set the current user's branch beforehand because the heading
 * is built from it. The clock is pinned for the length of each test.
 */
#include "reports/crCustomerAgeAnalysis.h"

#include "bookings/BookingFixture.h"
#include "core/clsUser.h"
#include "platform/system/Regional.h"

#include <map>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class CustomerAgeAnalysisTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        clock::pin(DateTime::fromDate(QDate(2024, 3, 20), QTime(9, 0)));
        // The store code contains an apostrophe, as does customer O'B, so a value placed unescaped
        // in a query would break it.
        ExecuteCompanySql(u"INSERT INTO Branch (Colour, City, Country, MultiStoreCode) VALUES (3, 'Durban', 'RSA', 'S''1')"_s);
        customer(u"O'B"_s, u"O'Brien   "_s, 0);
        customer(u"CRD"_s, u"Credit only"_s, 0);
        customer(u"OTH"_s, QString(), 0);
        customer(u"ZST"_s, u"Zero in store"_s, 0);
        customer(u"ZAL"_s, u"Zero overall"_s, 0);
        customer(u"NEG"_s, u"Negative amounts"_s, 0);
        customer(u"H100"_s, u"Hundred"_s, 100);
        document(u"O'B"_s, 0, 100, u"S'1"_s);
        document(u"O'B"_s, 2, 30, u"S'1"_s);
        document(u"CRD"_s, 2, 50, u"S'1"_s);
        // GONE has no CustomerMaster row, and its 60 must not produce a line.
        document(u"GONE"_s, 0, 60, u"S'1"_s);
        document(u"OTH"_s, 14, 40, u"S2"_s);
        document(u"ZST"_s, 0, 20, u"S'1"_s);
        document(u"ZST"_s, 1, 20, u"S'1"_s);
        document(u"ZST"_s, 0, 10, u"S2"_s);
        document(u"ZAL"_s, 0, 20, u"S2"_s);
        document(u"ZAL"_s, 3, 20, u"S'1"_s);
        document(u"NEG"_s, 10, -25, u"S'1"_s);
        document(u"NEG"_s, 5, 1000, u"S'1"_s);   // not a balance type
        document(u"H100"_s, 0, 5, u"S'1"_s);
        document(QString(), 0, 70, u"S'1"_s);
    }
    void TearDown() override { clock::unpin(); }

    static void customer(const QString& code, const QString& name, int interval)
    {
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, BillingInterval) VALUES (?, ?, ?)"_s,
                          {Variant(code), Variant(name), Variant(std::int16_t(interval))});
    }
    static void document(const QString& code, int type, double amount, const QString& store)
    {
        // Static, so the numbers go on rising across tests and no two documents share an Id. The
        // fixed date of 30 April lies after the period and the pinned clock, yet these amounts are
        // in the expected balances.
        static int id = 100;
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (Id, CustCode, TransactionType, PaymentDate, Price1, "
                          u"MultiStoreCode, BookingNum, ContractNum) VALUES (?, ?, ?, #4/30/2024#, ?, ?, 0, 0)"_s,
                          {Variant(++id), Variant(code), Variant(type), Variant(Currency::fromDouble(amount)),
                           Variant(store)});
    }
    // Null is kept apart from 0.00, because a customer without documents in the store has no
    // amount there.
    static QString money(const Variant& v) { return v.isNull() ? u"null"_s : v.toCurrency().toFixed(2); }

    // Code -> "name|all|store".
    static std::map<QString, QString> run(crCustomerAgeAnalysis& report, std::int16_t interval)
    {
        report.CustomerFrom = u"A"_s;
        report.CustomerTo = u"zzz"_s;
        report.BillingInterval = interval;
        report.MultiStoreCode = u"S'1"_s;
        report.dateFrom = DateTime::fromDate(QDate(2024, 3, 1));
        report.dateTo = DateTime::fromDate(QDate(2024, 3, 31));
        report.GenerateReport();
        std::map<QString, QString> rows;
        const auto& rs = report.data();
        for (rs->moveFirst(); !rs->eof(); rs->moveNext())
            rows[rs->value(u"Code"_s).toString()] =
                (rs->value(u"Customer"_s).isNull() ? u"null"_s : rs->value(u"Customer"_s).toString()) + u"|"_s +
                money(rs->value(u"KestraDue"_s)) + u"|"_s + money(rs->value(u"BranchDue"_s));
        return rows;
    }
};

TEST_F(CustomerAgeAnalysisTest, BalancesOverAllBranchesAndTheUsersStore)
{
    CurrentUser()->setBranchID(3);
    crCustomerAgeAnalysis report;
    const std::map<QString, QString> rows = run(report, 0);
    // O'B owes 100 - 30 = 70 and loses the trailing spaces of the name. NEG's type 10 amount of
    // -25 comes out as 25 owed. OTH has documents in S2 alone, so its store amount is null and the
    // row stays. ZST owes 10 overall but exactly zero in the store and is dropped, as are ZAL at
    // zero overall and CRD at -50.
    const std::map<QString, QString> expected = {
        {u"NEG"_s, u"Negative amounts|25.00|25.00"_s},
        {u"O'B"_s, u"O'Brien|70.00|70.00"_s},
        {u"OTH"_s, u"null|40.00|null"_s},
    };
    EXPECT_EQ(rows, expected);
    EXPECT_EQ(report.Sections(u"ReportHeaderSection1"_s).object(u"txtHeading"_s).text,
              u" DURBAN, RSA BALANCES ENDING MARCH 2024"_s);

    // The same report object is run again: the new rows replace the earlier ones, and only the
    // customer with billing interval 100 is listed.
    EXPECT_EQ(run(report, 100), (std::map<QString, QString>{{u"H100"_s, u"Hundred|5.00|5.00"_s}}));
}

TEST_F(CustomerAgeAnalysisTest, ABranchWithoutARowLeavesTheNameOut)
{
    // Branch 9 has no row, so city, comma and country all vanish and just the two separating
    // spaces remain before the heading text.
    CurrentUser()->setBranchID(9);
    crCustomerAgeAnalysis report;
    run(report, 0);
    EXPECT_EQ(report.Sections(u"ReportHeaderSection1"_s).object(u"txtHeading"_s).text, u"  BALANCES ENDING MARCH 2024"_s);
    // These objects are looked up by name alone, without their section, and each must exist.
    for (const char* name : {"Code1", "Customer1", "KestraDue1", "BranchDue1", "txtDate", "txtPeriod", "txtSearch"}) {
        EXPECT_NO_THROW(report.object(QString::fromLatin1(name))) << name;
    }
}

} // namespace
} // namespace qb
