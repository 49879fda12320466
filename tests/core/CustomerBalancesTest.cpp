#include "core/modGeneral/CustomerBalances.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"

#include <gtest/gtest.h>

#include <map>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class CustomerBalancesTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
    }

    static std::int32_t document(const QString& customer, int type, const char* amount, int groupNum = 0,
                                 const QString& invoice = QString(), const QString& name = u"Sale"_s,
                                 int paymentType = 0, const QString& store = u"OLD"_s)
    {
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (CustCode, TransactionType, Price1, GroupNum, InvoiceNum, "_s
                          u"TransactionName, PaymentType, MultiStoreCode) VALUES ('"_s +
                          customer + u"', "_s + QString::number(type) + u", "_s + QString::fromLatin1(amount) + u", "_s +
                          QString::number(groupNum) + u", '"_s + invoice + u"', '"_s + name + u"', "_s +
                          QString::number(paymentType) + u", '"_s + store + u"')"_s);
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT MAX(ID) AS Last FROM TransactionHeader"_s,
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        return rs->value(u"Last"_s).toInt32();
    }

    static void line(std::int32_t header, const QString& rate, const QString& store)
    {
        ExecuteCompanySql(u"INSERT INTO TransactionLines (TransID, Rate, MultiStoreCode) VALUES ("_s +
                          QString::number(header) + u", '"_s + rate + u"', '"_s + store + u"')"_s);
    }

    static std::map<QString, Currency> accounts()
    {
        std::map<QString, Currency> result;
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT Code, Balance FROM CustomerAccount"_s,
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext())
            result[rs->value(u"Code"_s).toString()] =
                rs->value(u"Balance"_s).isNull() ? Currency::fromInt(-999) : rs->value(u"Balance"_s).toCurrency();
        return result;
    }

    static Variant headerStore(std::int32_t id)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT MultiStoreCode FROM TransactionHeader WHERE ID = "_s +
                                                             QString::number(id),
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        return rs->value(u"MultiStoreCode"_s);
    }

    static Currency money(const char* text) { return *Currency::parse(QString::fromLatin1(text)); }
};

TEST_F(CustomerBalancesTest, BalancesCountDebitsLessCreditsOfTheMoneyDocuments)
{
    document(u"C1"_s, 0, "100");          // Sales
    document(u"C1"_s, 2, "40");           // Account Payments
    document(u"C1"_s, 4, "500");          // Deposits Raised: neither way
    document(u"C1"_s, 7, "-15");          // a credit note stored negative still credits 15
    document(u"C2"_s, 14, "12.345");      // rounded half away from zero
    document(u"C3"_s, 1, "50");
    document(u"C4"_s, 22, "30");          // work-order invoice: a credit
    document(u"C4"_s, 21, "5");           // internal maintenance: a debit
    document(u"C5"_s, 0, "100");          // two documents of the same amount both count
    document(u"C5"_s, 0, "100");
    document(u"C6"_s, 18, "-20.005");
    document(QString(), 0, "10");         // a document of no customer
    ExecuteCompanySql(u"INSERT INTO CustomerAccount (Code, Balance) VALUES ('GONE', 77)"_s);

    EXPECT_EQ(GetCustomerBalance(u"C1"_s), money("45"));
    EXPECT_EQ(GetCustomerBalance(u"c1"_s), money("45"));
    EXPECT_EQ(GetCustomerBalance(u"C2"_s), money("12.35"));
    EXPECT_EQ(GetCustomerBalance(u"C4"_s), money("-25"));
    EXPECT_EQ(GetCustomerBalance(u"NONE"_s), Currency());
    EXPECT_EQ(GetCustomerBalance(u"C%"_s), Currency());

    RebuildCustomerAccounts();
    const std::map<QString, Currency> expected = {
        {u"C1"_s, money("45")},   {u"C2"_s, money("12.35")}, {u"C3"_s, money("-50")},
        {u"C4"_s, money("-25")},  {u"C5"_s, money("200")},   {u"C6"_s, money("20.01")},
    };
    EXPECT_EQ(accounts(), expected);
}

TEST_F(CustomerBalancesTest, AdjustingABalanceAddsTheMissingRowAndKeepsOthers)
{
    ExecuteCompanySql(u"INSERT INTO CustomerAccount (Code, Balance) VALUES ('AB', 10)"_s);
    ExecuteCompanySql(u"INSERT INTO CustomerAccount (Code, Balance) VALUES ('NUL', Null)"_s);

    AdjustCustomerAccountBalance(u"C9"_s, money("25"));
    AdjustCustomerAccountBalance(u"C9"_s, money("-10.5"));
    AdjustCustomerAccountBalance(u"A_"_s, money("5"));       // matches only itself, not "AB"
    AdjustCustomerAccountBalance(u"NUL"_s, money("3"));

    const std::map<QString, Currency> expected = {
        {u"AB"_s, money("10")}, {u"A_"_s, money("-5")}, {u"C9"_s, money("-14.5")}, {u"NUL"_s, money("-3")}};
    EXPECT_EQ(accounts(), expected);
}

TEST_F(CustomerBalancesTest, UninvoicedTotalOfTheOpenContracts)
{
    const auto contract = [](int number, const char* client, const char* status, const char* invoice) {
        ExecuteCompanySql(u"INSERT INTO Groups (Number, ClientCode, Status, InvoiceNum) VALUES ("_s +
                          QString::number(number) + u", '"_s + QString::fromLatin1(client) + u"', '"_s +
                          QString::fromLatin1(status) + u"', "_s +
                          (invoice ? u"'"_s + QString::fromLatin1(invoice) + u"'"_s : u"Null"_s) + u")"_s);
    };
    const auto booking = [](int group, const char* price, const char* hours) {
        ExecuteCompanySql(u"INSERT INTO Bookings (GroupNumber, ItemPrice, HourTotalAmount) VALUES ("_s +
                          QString::number(group) + u", "_s + QString::fromLatin1(price) + u", "_s +
                          QString::fromLatin1(hours) + u")"_s);
    };
    const auto cost = [](int group, const char* amount) {
        ExecuteCompanySql(u"INSERT INTO GroupAdditionalCosts (GroupNum, Amount) VALUES ("_s + QString::number(group) +
                          u", "_s + QString::fromLatin1(amount) + u")"_s);
    };
    for (const char* code : {"K1", "K2", "K3", "K4"})
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number) VALUES ('"_s + QString::fromLatin1(code) + u"')"_s);

    contract(1, "K1", "L", "");
    booking(1, "100", "20");
    booking(1, "50", "Null");
    cost(1, "7");
    cost(1, "3");
    contract(2, "K1", "R", "INV1");        // invoiced
    booking(2, "1000", "0");
    contract(3, "K1", "C", "");            // another status
    booking(3, "500", "0");
    contract(4, "K1", "A", nullptr);       // lines, no hour amounts, no costs
    booking(4, "30", "Null");
    contract(5, "K2", "L", "");            // additional costs only
    cost(5, "15");
    contract(6, "K3", "R", "INV2");

    const struct {
        const char* customer;
        const char* total;
    } cases[] = {{"K1", "210"}, {"K2", "15"}, {"K3", "0"}, {"K4", "0"}, {"NONE", "0"}};
    for (const auto& c : cases)
        EXPECT_EQ(GetCustomerUninvoicedTotal(QString::fromLatin1(c.customer)), money(c.total)) << c.customer;
}

TEST_F(CustomerBalancesTest, BranchCodesAreSetAgainFromLinesInvoicesAndContracts)
{
    ExecuteCompanySql(u"INSERT INTO Branch (Colour, MultiStoreCode) VALUES (2, 'B02')"_s);
    ExecuteCompanySql(u"INSERT INTO Groups (Number, BranchID) VALUES (10, 2)"_s);
    ExecuteCompanySql(u"INSERT INTO Groups (Number, BranchID) VALUES (11, 9)"_s);

    const std::int32_t sale = document(u"C1"_s, 0, "10");
    line(sale, u"ITEM"_s, u"003"_s);
    const std::int32_t levy = document(u"C1"_s, 0, "10");
    line(levy, u"ZTA01"_s, u"005"_s);
    const std::int32_t unallocated = document(u"C1"_s, 2, "5", 0, QString(), u"Unallocated"_s);
    const std::int32_t invoice = document(u"C1"_s, 0, "10", 0, u"INV9"_s);
    line(invoice, u"ITEM"_s, u"007"_s);
    const std::int32_t receipt = document(u"C1"_s, 2, "10", 0, u"INV9"_s, u"Payment"_s);
    const std::int32_t onContract = document(u"C1"_s, 14, "10", 10);
    const std::int32_t noBranch = document(u"C1"_s, 14, "10", 11);
    const std::int32_t kept = document(u"C1"_s, 1, "10", 10, QString(), u"Payment"_s, -1, u"KEEP"_s);

    FixTransactionBranchCodes();

    EXPECT_EQ(headerStore(sale).toString(), u"003"_s);
    EXPECT_EQ(headerStore(levy).toString(), QString());
    EXPECT_EQ(headerStore(unallocated).toString(), QString());
    EXPECT_EQ(headerStore(invoice).toString(), u"007"_s);
    EXPECT_EQ(headerStore(receipt).toString(), u"007"_s);
    EXPECT_EQ(headerStore(onContract).toString(), u"B02"_s);
    EXPECT_TRUE(headerStore(noBranch).isNull());
    EXPECT_EQ(headerStore(kept).toString(), u"KEEP"_s);
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT MultiStoreCode FROM TransactionLines WHERE Rate = 'ZTA01'"_s,
                                                     db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    EXPECT_EQ(rs->value(u"MultiStoreCode"_s).toString(), QString());
}

} // namespace
} // namespace qb

namespace qb {
namespace {

TEST(CustomerBalanceSql, SqlServerGetsAnAliasOnEveryDerivedTable)
{
    const QString code = u"O'B"_s;
    const QString jet = CustomerBalanceSql(&code);
    EXPECT_TRUE(jet.startsWith(u"SELECT (T1.Debit) As Debit, (T1.Credit) As Credit, (T1.Debit - T1.Credit) As Balance, "_s
                               u"T1.CustCode FROM (SELECT SUM(AverageDebit) As Debit, SUM(AverageCredit) As Credit, "_s
                               u"CustCode FROM (SELECT "_s));
    EXPECT_TRUE(jet.contains(u"WHERE CustCode = 'O''B' GROUP BY CustCode, TransactionType, Price1, ID) GROUP BY CustCode) T1"_s));
    SqlServerMode() = 1;
    EXPECT_TRUE(CustomerBalanceSql(&code).endsWith(u"GROUP BY CustCode, TransactionType, Price1, ID) TS2 GROUP BY TS2.CustCode) T1"_s));
}

} // namespace
} // namespace qb
