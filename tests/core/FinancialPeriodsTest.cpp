#include "core/modGeneral/FinancialPeriods.h"

#include "core/AccountingLink.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/db/Connection.h"
#include "platform/types/Error.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

DateTime at(int y, int m, int d, int hour = 0)
{
    return DateTime::fromDate(QDate(y, m, d), QTime(hour, 0));
}

// Evolution periods given as rows of the period table.
class FixedLedger : public ledgerlink::LedgerParametersEvo {
public:
    explicit FixedLedger(std::vector<PeriodRow> rows) : m_rows(std::move(rows)) {}

protected:
    std::optional<std::vector<PeriodRow>> readPeriodRows() override { return m_rows; }

private:
    std::vector<PeriodRow> m_rows;
};

std::vector<ledgerlink::LedgerParametersEvo::PeriodRow> evolutionRows()
{
    return {{101, at(2024, 3, 31), false, 7}, {102, at(2024, 4, 30), true, 7}, {103, at(2024, 5, 31), false, 7}};
}

class FinancialPeriodsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
    }

    static void fillYear()
    {
        QString names = u"ID, NumPeriodsThis"_s;
        QString values = u"'1', 12"_s;
        for (int n = 1; n <= 13; ++n) {
            const QDate start = QDate(2024, 3, 1).addMonths(n - 1);
            const QDate end = n == 13 ? start : start.addMonths(1).addDays(-1);
            names += u", PerStartThis%1, PerEndThis%1"_s.arg(n);
            values += u", "_s + SqlDate(DateTime::fromDate(start)) + u", "_s + SqlDate(DateTime::fromDate(end));
        }
        ExecuteCompanySql(u"INSERT INTO AccParameters ("_s + names + u") VALUES ("_s + values + u")"_s);
    }

    static void linkPastel()
    {
        TPInterfaceType() = 1;
        UsePastelInterface() = true;
    }
};

TEST_F(FinancialPeriodsTest, PeriodOfADateFromTheLedgerParameters)
{
    EXPECT_EQ(FinancialPeriodOfDate(at(2024, 3, 15)), 0);      // no row yet
    fillYear();
    const struct {
        DateTime date;
        std::int16_t period;
    } cases[] = {
        {at(2024, 3, 1), 1},   {at(2024, 3, 31, 23), 1}, {at(2024, 4, 1), 2},
        {at(2025, 2, 28), 12}, {at(2025, 3, 1), 13},     {at(2020, 1, 1), 13},
    };
    for (const auto& c : cases)
        EXPECT_EQ(FinancialPeriodOfDate(c.date), c.period) << c.date.date().toString().toStdString();

    // A period examined that has no dates is an error for the caller.
    ExecuteCompanySql(u"UPDATE AccParameters SET PerStartThis3 = Null"_s);
    EXPECT_EQ(FinancialPeriodOfDate(at(2024, 4, 2)), 2);
    EXPECT_THROW(FinancialPeriodOfDate(at(2024, 6, 2)), Error);
}

TEST_F(FinancialPeriodsTest, DateInTheFinancialYearOfThePackage)
{
    EXPECT_TRUE(DateInFinancialYear(at(1990, 1, 1)));         // no package
    XeroInterface() = true;
    UsePastelInterface() = true;
    EXPECT_TRUE(DateInFinancialYear(at(1990, 1, 1)));
    XeroInterface() = false;

    linkPastel();
    EXPECT_FALSE(DateInFinancialYear(at(2024, 3, 15)));       // no ledger parameters
    fillYear();
    const struct {
        DateTime date;
        bool inYear;
    } cases[] = {
        {at(2024, 2, 29), false}, {at(2024, 3, 1), true},     {at(2024, 9, 9), true},
        {at(2025, 2, 28, 10), true}, {at(2025, 3, 1), false}, // the year ends with period 12
    };
    for (const auto& c : cases)
        EXPECT_EQ(DateInFinancialYear(c.date), c.inYear) << c.date.date().toString().toStdString();
}

TEST_F(FinancialPeriodsTest, EvolutionPeriodsAndTheirBlockedFlags)
{
    linkPastel();
    EvolutionInterface() = true;
    // Without the package the periods cannot be read: the error reaches the caller.
    try {
        DateInFinancialYear(at(2024, 3, 15));
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), 3696);
        EXPECT_EQ(e.description(), u"Kestra Integration Error: No Period Information Found For Evolution Company"_s);
    }

    ledgerlink::Factory factory;
    factory.ledgerParametersEvo = [] { return std::make_unique<FixedLedger>(evolutionRows()); };
    ledgerlink::setFactory(factory);

    EXPECT_TRUE(DateInFinancialYear(at(2024, 3, 1)));
    EXPECT_FALSE(DateInFinancialYear(at(2024, 4, 15)));        // a blocked period
    EXPECT_TRUE(DateInFinancialYear(at(2024, 5, 31, 12)));
    test::prompts().expectMsgBox(u"Kestra Integration Error: Period Not Found"_s).withTitle(ui::applicationTitle());
    EXPECT_FALSE(DateInFinancialYear(at(2024, 6, 1)));

    EXPECT_TRUE(DateInEvolutionPeriod(at(2024, 3, 1)));
    EXPECT_TRUE(DateInEvolutionPeriod(at(2024, 4, 15)));       // blocked or not, a period holds it
    EXPECT_FALSE(DateInEvolutionPeriod(at(2024, 2, 29)));
    EXPECT_FALSE(DateInEvolutionPeriod(at(2024, 6, 1)));
    UsePastelInterface() = false;
    EXPECT_FALSE(DateInEvolutionPeriod(at(2024, 3, 1)));
}

TEST(EvolutionLedger, PeriodsStartTheDayAfterThePreviousEnd)
{
    FixedLedger ledger(evolutionRows());
    EXPECT_THROW(ledger.IsPeriodBlockedGlobal(at(2024, 3, 15)), Error);   // nothing loaded
    ledger.Load();
    const auto& periods = ledger.EvoPeriodsColl();
    ASSERT_EQ(periods.size(), 3u);
    EXPECT_EQ(periods[0].PeriodStart.date(), QDate(2024, 3, 1));
    EXPECT_EQ(periods[1].PeriodStart.date(), QDate(2024, 4, 1));
    EXPECT_EQ(periods[2].PeriodStart.date(), QDate(2024, 5, 1));
    EXPECT_EQ(periods[2].PeriodEnd.date(), QDate(2024, 5, 31));
    EXPECT_EQ(periods[1].PeriodNumber, 2);
    EXPECT_EQ(periods[1].PeriodId, 102);
    EXPECT_TRUE(ledger.IsPeriodBlockedGlobal(at(2024, 4, 30)));
    EXPECT_FALSE(ledger.IsPeriodBlockedGlobal(at(2024, 5, 1)));
}

TEST_F(FinancialPeriodsTest, ShiftPostingMarksAndPaymentDates)
{
    const auto shift = [](const char* number, bool before, bool after) {
        ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, PastelBeforeUpdate, PastelAfterUpdate) VALUES ('"_s +
                          QString::fromLatin1(number) + u"', "_s + SqlBoolean(before) + u", "_s + SqlBoolean(after) +
                          u")"_s);
    };
    shift("SFT00001", true, true);
    shift("SFT00002", false, true);
    const auto postingBegun = [](const char* number) {
        const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT PastelBeforeUpdate FROM TransactionShift WHERE ShiftNumber = '"_s +
                                                             QString::fromLatin1(number) + u"'"_s,
                                                         db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        return rs->value(u"PastelBeforeUpdate"_s).toBool();
    };
    ResetShiftPostingFlags(u"SFT0000_"_s);                     // a number, not a pattern
    EXPECT_TRUE(postingBegun("SFT00001"));
    ResetShiftPostingFlags(u"SFT00002"_s);                     // posting not begun: left alone
    ResetShiftPostingFlags(u"sft00001"_s);
    const db::RecordsetPtr rs =
        OpenCompanyRecordset(u"SELECT ShiftNumber, PastelBeforeUpdate, PastelAfterUpdate FROM TransactionShift ORDER BY ShiftNumber"_s,
                             db::CursorType::Static, db::LockType::ReadOnly);
    EXPECT_FALSE(rs->value(u"PastelBeforeUpdate"_s).toBool());
    EXPECT_FALSE(rs->value(u"PastelAfterUpdate"_s).toBool());
    rs->moveNext();
    EXPECT_TRUE(rs->value(u"PastelAfterUpdate"_s).toBool());

    ExecuteCompanySql(u"INSERT INTO TransactionHeader (PaymentDate) VALUES (#5 February 2024 14:20:00#)"_s);
    const db::RecordsetPtr last = OpenCompanyRecordset(u"SELECT MAX(ID) AS Id FROM TransactionHeader"_s,
                                                       db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    const std::int32_t id = last->value(u"Id"_s).toInt32();
    EXPECT_EQ(GetTransactionPaymentDate(id), QDate(2024, 2, 5));
    EXPECT_EQ(GetTransactionPaymentDate(id + 1), QDate(2024, 3, 15));
}

} // namespace
} // namespace qb
