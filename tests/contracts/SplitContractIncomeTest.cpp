/*
 * Checks how the income of a contract invoice is spread over the contract's later months. The
 * fixture replaces the accounting link's journal and ledger parameters through its factory, so
 * posted lines land in m_lines, while lines dated after the financial year go to a text file in a
 * temporary folder. A split posts the whole deferred amount first and then takes it back in one
 * negative line per month. The last test covers the static helpers for shares, accounts, amounts
 * and file names, which need no fixture.
 */
#include "contracts/clsSplitContractIncome.h"

#include "bookings/BookingFixture.h"
#include "bookings/clsReservation.h"
#include "contracts/clsContract.h"
#include "core/AccountingLink.h"
#include "core/AccountingWorkstation.h"
#include "core/clsPastelParameter.h"
#include "core/modDatabase.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <vector>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

struct Line {
    QString account;
    QString contra;
    QString description;
    Currency amount;
    QDate date;
};

// The split gets its journal from the factory and the tests have no hold on it, so the lines go to
// a vector owned by the fixture, which must outlive the journal.
class RecordingJournal : public ledgerlink::Journal {
public:
    explicit RecordingJournal(std::vector<Line>& lines) : m_lines(lines) {}
    void SetDataPath(const QString&) override {}
    // Copies the fields as they stand at the moment of import, so values set for a later line do
    // not alter this one. The split carries on to its next line after the return of "0".
    QString ImportDocument(std::int16_t, std::int16_t) override
    {
        m_lines.push_back({pAccountNumber, pContraAccount, pDescription, pAmount, pDate.date()});
        return u"0"_s;
    }

private:
    std::vector<Line>& m_lines;
};

// Twelve monthly periods, March 2023 to February 2024.
class MarchYear : public ledgerlink::LedgerParameters {
public:
    std::int16_t SetDataPath(const QString&) override { return 0; }
    void Load() override {}
    // Periods count from 1: period 1 starts on 1 March 2023 and period 11 on 1 January 2024.
    // Period 12 ends on 29 February 2024, so March 2024 already lies in the next year.
    QDate PeriodDateStart(std::int16_t i) const override { return QDate(2023, 3, 1).addMonths(i - 1); }
    QDate PeriodDateEnd(std::int16_t i) const override
    {
        const QDate s = PeriodDateStart(i);
        return QDate(s.year(), s.month(), s.daysInMonth());
    }
    std::int16_t NumberOfPeriods() const override { return 12; }
};

// Supplies the item and the inventory groups in place of the real lookups. The item's group G1
// matches the single entry in the list, which leads to the income account 4000000.
class TestSplit : public clsSplitContractIncome {
public:
    QString group = u"G1"_s;

protected:
    PackageItem LoadPackageItem(const QString& code) override { return {code, u"Cottage"_s, group}; }
    std::vector<InventoryGroupAccount> ReadInventoryGroups() override { return {{u"G1"_s, u"4000000"_s}}; }
};

// Contract 1 of item I001, January to April 2024 in calendar months; its January booking 9 is
// invoiced (IN0009) for 100.00 excluding tax.
class SplitContractIncomeTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        clock::pin(DateTime::fromDate(QDate(2024, 1, 31), QTime(9, 0)));
        TPInterfaceType() = 0;
        ASSERT_TRUE(m_folder.isValid());
        PastelPath() = m_folder.path();
        ExecuteCompanySql(u"UPDATE Parameter SET CustInvDate = 2"_s);
        Parameters()->Refresh();
        ExecuteCompanySql(u"INSERT INTO Item (Code, Type, PastelCode) VALUES ('I001', 'H', 'COT')"_s);
        // The UPDATE further down links booking 9 to ContractID 1 by literal, so this has to be
        // the contract saved under that number.
        clsContract c;
        c.setCustomerCode(u"C1"_s);
        c.setdateStart(DateTime::fromDate(QDate(2024, 1, 1)));
        c.setdateEnd(DateTime::fromDate(QDate(2024, 4, 30)));
        c.AddContractItem(u"I001"_s, 0, Currency::fromInt(100));
        c.Save();
        insertBooking(9, u"I001"_s, u"A"_s, u"1 January 2024"_s, u"31 January 2024"_s);
        ExecuteCompanySql(u"UPDATE Bookings SET ContractID = 1, ItemPrice = 100, TaxPerc = 0, InvoiceNum = 'IN0009', LastModified = #1 January 2024# "_s
                          u"WHERE BookingNumber = 9"_s);
        // These settings show up in the results: entry type 7 in the batch file's name, and
        // 2100/000 without its slash as the contra account.
        clsPastelParameter p;
        p.setForceTPInterface(true);
        p.setTPInterfaceToForce(0);
        p.Load();
        p.setETSplitIncome(7);
        p.setIncomeReceivedInAdvanceAcc(u"2100/000"_s);
        p.SaveOrRaise();
        // The journal lambda captures this fixture, so TearDown has to put an empty factory in its
        // place before the fixture goes.
        ledgerlink::Factory f;
        f.journal = [this] { return std::make_unique<RecordingJournal>(m_lines); };
        f.ledgerParameters = [] { return std::make_unique<MarchYear>(); };
        ledgerlink::setFactory(std::move(f));
    }
    void TearDown() override
    {
        ledgerlink::setFactory({});
        PastelPath().clear();
        clock::unpin();
    }
    void split(TestSplit& s)
    {
        clsReservation r;
        r.LoadFromId(9);
        s.SplitIncomeForContract(r);
    }
    QString batchFile() const
    {
        QFile f(QDir(m_folder.path()).filePath(u"Kestra Journal Batches For Entry Type 7 - .txt"_s));
        if (!f.open(QIODevice::ReadOnly))
            return u"<none>"_s;
        return QString::fromLatin1(f.readAll());
    }

    // The folder is deleted with the fixture, so a batch file from one test cannot turn up in the
    // next.
    QTemporaryDir m_folder;
    std::vector<Line> m_lines;
};

TEST_F(SplitContractIncomeTest, FourSharesOverTheYearEndIntoTheBatchFile)
{
    TestSplit s;
    split(s);
    // The advance on the invoice date, then February in the year; March and April after the
    // year end go to the file as periods 1 and 2 of the next year.
    ASSERT_EQ(m_lines.size(), 2u);
    // 100.00 over January to April is 25.00 a month. January keeps its share, and the 75.00 for
    // the other three months is taken back by one line of -25.00 here and two in the file, so the
    // four lines add up to 0.
    EXPECT_EQ(m_lines[0].amount, Currency::fromInt(75));
    EXPECT_EQ(m_lines[0].date, QDate(2024, 1, 31));
    EXPECT_EQ(m_lines[0].account, u"4000000"_s);
    EXPECT_EQ(m_lines[0].contra, u"2100000"_s);
    EXPECT_EQ(m_lines[0].description, u"Income Rec. For COT - Cottage"_s);
    EXPECT_EQ(m_lines[1].amount, Currency::fromInt(-25));
    EXPECT_EQ(m_lines[1].date, QDate(2024, 2, 1));
    // Each line starts with the period number, followed by the first day of the month, written day
    // first.
    EXPECT_EQ(batchFile(),
              u"1,\"01/03/2024\",\"G\",\"4000000\",\"IN0009\",\"Income Rec. For COT - Cottage\",-25,0,0,\"A\", \"     \","
              u"\"2100000\",1,1,0,0,0,25\r\n"
              u"2,\"01/04/2024\",\"G\",\"4000000\",\"IN0009\",\"Income Rec. For COT - Cottage\",-25,0,0,\"A\", \"     \","
              u"\"2100000\",1,1,0,0,0,25\r\n"_s);
}

TEST_F(SplitContractIncomeTest, ABookedLaterPeriodEndsTheSplitAndNoneLeftPostsNothing)
{
    // March is booked: only February shares, half each.
    insertBooking(10, u"I001"_s, u"A"_s, u"1 March 2024"_s, u"31 March 2024"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET ContractID = 1, LastModified = #1 January 2024# WHERE BookingNumber = 10"_s);
    {
        TestSplit s;
        split(s);
        ASSERT_EQ(m_lines.size(), 2u);
        EXPECT_EQ(m_lines[0].amount, Currency::fromInt(50));
        EXPECT_EQ(m_lines[1].amount, Currency::fromInt(-50));
        // February is the last period of the year, so no line is left for the file.
        EXPECT_EQ(batchFile(), u"<none>"_s);
    }
    // The second split appends to the same list. With booking 10 moved to February, the period
    // right after January is taken, so nothing is deferred even though March and April are free
    // again.
    m_lines.clear();
    ExecuteCompanySql(u"UPDATE Bookings SET ArrivalDate = #1 February 2024#, DepartureDate = #29 February 2024# "_s
                      u"WHERE BookingNumber = 10"_s);
    TestSplit s;
    split(s);
    EXPECT_TRUE(m_lines.empty());
}

TEST(SplitContractIncomeRules, SharesContraAccountsAmountsAndFileNames)
{
    // The amount is divided by the later periods plus the invoiced one: 100 / (3 + 1) is 25, and
    // 100 / (2 + 1) is 33.33 in whole cents.
    EXPECT_EQ(clsSplitContractIncome::Share(Currency::fromInt(100), 3), Currency::fromInt(25));
    EXPECT_EQ(clsSplitContractIncome::Share(Currency::fromInt(100), 2), Currency::fromDouble(33.33));
    // Half a cent goes to the even cent.
    EXPECT_EQ(clsSplitContractIncome::Share(Currency::fromDouble(0.10), 3), Currency::fromDouble(0.02));
    // 0.14 / 4 is 0.035 and goes up to 0.04, while 0.10 / 4 is 0.025 and goes down to 0.02.
    EXPECT_EQ(clsSplitContractIncome::Share(Currency::fromDouble(0.14), 3), Currency::fromDouble(0.04));
    EXPECT_EQ(clsSplitContractIncome::ContraAccount(u"2100/000"_s), u"2100000"_s);
    // An account without a slash, or with four digits after it, gives an empty text.
    EXPECT_EQ(clsSplitContractIncome::ContraAccount(u"2100000"_s), QString());
    EXPECT_EQ(clsSplitContractIncome::ContraAccount(u"2100/0000"_s), QString());
    EXPECT_EQ(clsSplitContractIncome::BatchAmount(Currency::fromInt(-25)), u"-25"_s);
    // Amounts are written without padding to two decimals and without a thousands separator.
    EXPECT_EQ(clsSplitContractIncome::BatchAmount(Currency::fromDouble(33.3)), u"33.3"_s);
    EXPECT_EQ(clsSplitContractIncome::BatchAmount(Currency::fromInt(1000)), u"1000"_s);
    EXPECT_EQ(clsSplitContractIncome::BatchFileName(7, u"Split Income"_s),
              u"Kestra Journal Batches For Entry Type 7 - Split Income.txt"_s);
    // The package's text names no folder.
    EXPECT_EQ(clsSplitContractIncome::BatchFileName(7, u"../../etc/x:y*"_s),
              u"Kestra Journal Batches For Entry Type 7 - .. .. etc x y.txt"_s);
    // Dots alone leave nothing for a name, so the result is the same as for an empty text.
    EXPECT_EQ(clsSplitContractIncome::BatchFileName(7, u".."_s), u"Kestra Journal Batches For Entry Type 7 - .txt"_s);
}

} // namespace
} // namespace qb
