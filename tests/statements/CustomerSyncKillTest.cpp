// The creating step killed at any point while it moves customers to free codes: each customer's
// row, its billing rows and its bookings are all under one code afterwards, the old or the new,
// and the next run completes what the killed one left.

#include "statements/CustomerSupplierSync.h"

#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "core/modDatabase.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/TestEnvironment.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QDir>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <gtest/gtest.h>

#include <iostream>
#include <map>

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

// Enough customers for the step to take a while, so that a kill can land between two of them; the
// highest codes, K3000 and K3001, still fit the four digits.
constexpr int Customers = 300;

// Codes lie ten apart: customer 1 goes from K0010 to K0011, customer 300 from K3000 to K3001. Old
// codes end in 0 and new ones in 1, so the two sets never overlap.
QString oldCode(int i) { return u"K%1"_s.arg(10 * i, 4, 10, QLatin1Char('0')); }
QString newCode(int i) { return u"K%1"_s.arg(10 * i + 1, 4, 10, QLatin1Char('0')); }

// The package holds every customer's own code, so each one moves to the next.
CustomerSupplierSync::Package packageHoldingTheOldCodes()
{
    CustomerSupplierSync::Package p;
    // The last digit alone decides: K0010 counts as taken and K0011 as free, whatever the step has
    // already moved.
    p.customerExists = [](const QString& code) { return code.endsWith(u'0'); };
    p.currencies = [] { return QList<std::int32_t>{}; };
    p.writeCustomer = [](const CustomerSupplierSync::Row&, const QString&, bool, const QString&) { return QString(); };
    return p;
}

// Shared by the child that gets killed and by the parent's completing run, so both do the same
// work. The collected failures are not looked at; the tests judge the database instead.
void runCreatingStep()
{
    UsePastelInterface() = true;
    SyncFailureList failures;
    CustomerSupplierSync(failures, packageHoldingTheOldCodes()).CopyCustomers();
    UsePastelInterface() = false;
}

// The body of the child process: the same executable started again with a filter on this test.
// Without the environment variable it skips, so an ordinary run of the whole suite does not move
// anything here.
TEST(CustomerSyncKillChild, Run)
{
    const QString company = qEnvironmentVariable("QB_CUSTOMER_SYNC_COMPANY");
    if (company.isEmpty())
        GTEST_SKIP() << "run by CustomerSyncKill only";
    CompanyConnection() = db::openFileDatabase(company, companyDatabasePassword());
    // The parent starts its kill timer on this word, so it has to be flushed by std::endl; left in
    // the buffer, it would not reach the pipe in time.
    std::cout << "running" << std::endl;
    runCreatingStep();
    // Printed after CopyCustomers has returned, so its absence tells the parent that the kill came
    // first.
    std::cout << "completed" << std::endl;
    CompanyConnection().reset();
}

class CustomerSyncKill : public ::testing::Test {
protected:
    void SetUp() override
    {
        m_path = freshCompanyDatabase();
        CompanyConnection() = db::openFileDatabase(m_path, companyDatabasePassword());
        // Customers already in the fresh database would otherwise be moved too and would count in
        // the final ToPastel check.
        ExecuteCompanySql(u"DELETE FROM CustomerMaster"_s);
        {
            db::TransactionGuard guard(CompanyConnection());
            for (int i = 1; i <= Customers; ++i) {
                ExecuteCompanySql(u"INSERT INTO CustomerMaster ([Number], Description, ToPastel, UpdatePastel) VALUES "
                                  "(?, 'Customer', False, False)"_s,
                                  {Variant(oldCode(i))});
                ExecuteCompanySql(u"INSERT INTO CustomerMonthlyBillingDetails ([Number]) VALUES (?)"_s, {Variant(oldCode(i))});
                // Customer 1 gets bookings 10, 11 and 12, customer 2 gets 20, 21 and 22, so the
                // numbers do not collide.
                for (int b = 0; b < 3; ++b)
                    ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, ClientCode) VALUES (?, ?)"_s,
                                      {Variant(10 * i + b), Variant(oldCode(i))});
            }
            guard.commit();
        }
        // The file is closed before it is copied, so the pristine copy holds all the committed
        // rows.
        CompanyConnection().reset();
        m_pristine = QDir(scratchFolder()).filePath(u"customers-before.mdb"_s);
        db::copyDatabase(m_path, m_pristine, companyDatabasePassword());
    }
    void TearDown() override { CompanyConnection().reset(); }

    // Starts the step in a child and kills it so many milliseconds after it began; whether it had
    // completed.
    bool killedRun(int afterMs)
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"QB_CUSTOMER_SYNC_COMPANY"_s, m_path);
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(),
                    {u"--gtest_filter=CustomerSyncKillChild.*"_s, u"--gtest_brief=1"_s});
        EXPECT_TRUE(child.waitForStarted());
        QByteArray out;
        const QDeadlineTimer deadline(60000);
        // Ends as well when the child exits early or a minute has passed, so a child that fails to
        // start its work cannot hang the test.
        while (!out.contains("running") && !deadline.hasExpired() && child.state() == QProcess::Running) {
            child.waitForReadyRead(50);
            out += child.readAllStandardOutput();
        }
        EXPECT_TRUE(out.contains("running")) << out.toStdString();
        // Counted from "running", which leaves the start of the process and the opening of the
        // database out of the delay.
        QThread::msleep(static_cast<unsigned long>(afterMs));
        child.kill();
        child.waitForFinished();
        // The child may have written "completed" between the last read and the kill; what remains
        // in the pipe is read before deciding.
        out += child.readAllStandardOutput();
        return out.contains("completed");
    }

    // Each customer's code as its own row holds it, and whether its other rows hold the same.
    static std::map<int, QString> codesHeldTogether(int& moved)
    {
        moved = 0;
        std::map<int, QString> codes;
        for (int i = 1; i <= Customers; ++i) {
            // The new code in CustomerMaster decides which side the customer is on; its other rows
            // are then measured against that side.
            const bool isNew = CompanyRowExists(u"SELECT [Number] FROM CustomerMaster WHERE [Number] = '"_s + newCode(i) + u"'"_s);
            const QString code = isNew ? newCode(i) : oldCode(i);
            const QString other = isNew ? oldCode(i) : newCode(i);
            moved += isNew ? 1 : 0;
            // With K0011 in CustomerMaster, a billing row or a single booking still under K0010
            // makes the customer "split". The first condition also catches a customer whose own
            // row is under neither code.
            const bool together =
                CompanyRowExists(u"SELECT [Number] FROM CustomerMaster WHERE [Number] = '"_s + code + u"'"_s) &&
                CompanyRowExists(u"SELECT [Number] FROM CustomerMonthlyBillingDetails WHERE [Number] = '"_s + code + u"'"_s) &&
                !CompanyRowExists(u"SELECT [Number] FROM CustomerMonthlyBillingDetails WHERE [Number] = '"_s + other + u"'"_s) &&
                !CompanyRowExists(u"SELECT ClientCode FROM Bookings WHERE ClientCode = '"_s + other + u"'"_s);
            codes[i] = together ? code : u"split"_s;
        }
        return codes;
    }

    // The child and the parent work on m_path; m_pristine stays as SetUp left it and is copied
    // back before each attempt.
    QString m_path, m_pristine;
};

TEST_F(CustomerSyncKill, EachCustomerStaysUnderOneCodeAndTheNextRunMovesTheRest)
{
    // A fixed seed gives the same four delays in each run of the test.
    QRandomGenerator random(20261231u);
    int interrupted = 0;
    int midway = 0;
    for (int attempt = 0; attempt < 4; ++attempt) {
        // The upper bound is excluded, so delays run from 5 to 1499 ms.
        const int afterMs = static_cast<int>(random.bounded(5u, 1500u));
        SCOPED_TRACE(afterMs);
        CompanyConnection().reset();
        db::copyDatabase(m_pristine, m_path, companyDatabasePassword());
        if (!killedRun(afterMs))
            ++interrupted;
        CompanyConnection() = db::openFileDatabase(m_path, companyDatabasePassword());
        int moved = 0;
        for (const auto& [i, code] : codesHeldTogether(moved))
            ASSERT_NE(code, u"split"_s) << oldCode(i).toStdString();
        // Counts attempts that left some customers moved and some not, the case where a
        // half-finished move would show.
        midway += moved > 0 && moved < Customers ? 1 : 0;
        // Runs in this process on the database as the kill left it, without restoring it first.
        runCreatingStep();
        const std::map<int, QString> after = codesHeldTogether(moved);
        EXPECT_EQ(moved, Customers);
        // Covers customers moved before the kill as well: their flag must be set too, not just
        // their code.
        EXPECT_FALSE(CompanyRowExists(u"SELECT [Number] FROM CustomerMaster WHERE ToPastel = False"_s));
        for (const auto& [i, code] : after)
            EXPECT_EQ(code, newCode(i));
    }
    // If all four children had finished in time, the checks above would have proved nothing about
    // a kill.
    EXPECT_GT(interrupted, 0);
    // Some kills came while customers were being moved, not before the first or after the last.
    EXPECT_GT(midway, 0);
}

} // namespace
} // namespace qb::test
