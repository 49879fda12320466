#include "core/modGeneral/CustomerCurrency.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class CustomerCurrencyTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, FCCode, CurrencyCode, ExemptRef) "_s
                          u"VALUES ('HOME', '', 0, Null)"_s);
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, FCCode, CurrencyCode, ExemptRef) "_s
                          u"VALUES ('USDC', 'USD ', 2, '  EX-1 ')"_s);
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, FCCode, CurrencyCode) VALUES ('NULLC', Null, Null)"_s);
        ExecuteCompanySql(u"INSERT INTO ExchangeRate (FCCode, RateDate, BuyRate, SellRate) "_s
                          u"VALUES ('USD', #15 March 2024#, 18.5, 18.9)"_s);
    }

    static int errorLogRows()
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT COUNT(*) AS N FROM ErrorLog"_s,
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        return rs->value(u"N"_s).toInt32();
    }

    static DateTime day(int d) { return DateTime::fromDate(QDate(2024, 3, d)); }
};

TEST_F(CustomerCurrencyTest, ForeignCurrencyFactsOfACustomer)
{
    struct Case {
        const char* customer;
        bool foreign;
        bool currencyCode;
        bool rateOn15th;
        bool rateOn16th;
        const char* exemptRef;
    } const cases[] = {
        {"", false, false, false, false, ""},
        {"NONE", false, false, false, false, ""},
        {"HOME", false, false, true, true, ""},
        {"USDC", true, true, true, false, "EX-1"},
        {"usdc", true, true, true, false, "EX-1"},
        {"NULLC", false, false, true, true, ""},
        {"US%", false, false, false, false, ""},
    };
    for (const Case& c : cases) {
        const QString code = QString::fromLatin1(c.customer);
        EXPECT_EQ(CustomerHasForeignCurrency(code), c.foreign) << c.customer;
        EXPECT_EQ(GetCustomerCurrencyCode(code), c.currencyCode) << c.customer;
        EXPECT_EQ(CustomerExchangeRateExists(code, day(15)), c.rateOn15th) << c.customer;
        EXPECT_EQ(CustomerExchangeRateExists(code, day(16)), c.rateOn16th) << c.customer;
        EXPECT_EQ(GetCustomerExemptRef(code), QString::fromLatin1(c.exemptRef)) << c.customer;
    }
}

TEST_F(CustomerCurrencyTest, ExchangeRateOfTheDayOrAnErrorLogRow)
{
    EXPECT_EQ(GetCustomerExchangeRate(QString(), day(16), u"INV1"_s), 0.0);
    EXPECT_EQ(GetCustomerExchangeRate(u"HOME"_s, day(16), u"INV1"_s), 0.0);
    EXPECT_EQ(GetCustomerExchangeRate(u"NONE"_s, day(16), u"INV1"_s), 0.0);
    EXPECT_EQ(errorLogRows(), 0);
    EXPECT_DOUBLE_EQ(GetCustomerExchangeRate(u"USDC"_s, DateTime::fromDate(QDate(2024, 3, 15), QTime(9, 0)), u"INV1"_s),
                     18.5);

    for (int call = 1; call <= 2; ++call) {
        test::prompts()
            .expectMsgBox(u"Refer to the Error Log regarding this error - Error 77"_s)
            .withTitle(u"Currency Not Updated For Selected Date!"_s);
        EXPECT_EQ(GetCustomerExchangeRate(u"USDC"_s, day(16), u"CN'7"_s), 0.0);
        EXPECT_EQ(errorLogRows(), call);
    }
    EXPECT_EQ(test::prompts().recorded().back().icon, ui::Icon::Critical);
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT ErrorDate, ErrorNumber, ReferenceNumber, ReferenceType, Description, InternalError, "_s
        u"ErrorDescription, FTP FROM ErrorLog"_s,
        db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    EXPECT_EQ(rs->value(u"ErrorDate"_s).toDate().date(), QDate(2024, 3, 15));
    EXPECT_EQ(rs->value(u"ErrorNumber"_s).toInt32(), 77);
    EXPECT_EQ(rs->value(u"ReferenceNumber"_s).toString(), u"CN'7"_s);
    EXPECT_EQ(rs->value(u"ReferenceType"_s).toString(), u"Inv/CN Num"_s);
    EXPECT_EQ(rs->value(u"Description"_s).toString(), u"Currency Not Updated For Selected Date"_s);
    EXPECT_EQ(rs->value(u"InternalError"_s).toString(), QString());
    EXPECT_EQ(rs->value(u"ErrorDescription"_s).toString(), u"Import Shift"_s);
    EXPECT_EQ(rs->value(u"FTP"_s).toString(), u"N"_s);
}

} // namespace
} // namespace qb
