// Customers and transfers exchanged by a run killed at any point of their steps, then the next
// sign-in's run: every customer whole with its related rows, and one central and one receiving
// copy of each transfer, with one work order each.

#include "branches/SyncFixture.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QElapsedTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <algorithm>
#include <iostream>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// In the child: the run on the files the parent names, announced just before it starts.
TEST(SyncExchangeKillChild, Run)
{
    // Set by killedRun() for its child process. In an ordinary run of the test program the
    // variable is empty, and this test has to skip, having no files to work on.
    const QString company = qEnvironmentVariable("QB_EXCHANGE_COMPANY");
    if (company.isEmpty())
        GTEST_SKIP() << "run by SyncExchangeKill only";
    CompanyConnection() = db::openFileDatabase(company, qEnvironmentVariable("QB_EXCHANGE_PASSWORD"));
    SetRegistryValue(HKEY_CURRENT_USER, u"Software\\Quellbay"_s, u"PathKestraSync"_s,
                     qEnvironmentVariable("QB_EXCHANGE_CENTRAL"));
    Parameters() = std::make_shared<clsParameters>();
    LoadBranchTable();
    // std::endl flushes, which matters here: the parent polls the pipe for this word and starts
    // its countdown on it, and text still in a buffer would be lost when the process is killed.
    std::cout << "running" << std::endl;
    SyncRun().Run();
    std::cout << "completed" << std::endl;
    CompanyConnection().reset();
}

// Customers, and likewise transfers, in each direction: after a whole exchange the central file
// holds 400 transfers, 200 from each branch.
constexpr int kEach = 200;

// Prepares one pair of filled files, keeps copies of them and lets each attempt start from those
// copies. The run to be killed happens in a child process, because the kill must take its open
// connections and transactions down with it without ending the test itself.
class SyncExchangeKill : public test::SyncDatabases {
protected:
    void SetUp() override
    {
        test::SyncDatabases::SetUp();
        for (db::Connection* side : {CompanyConnection().get(), central.get()})
            for (const char* table : {"CustomerMaster", "CustomerDetails", "CorporateCustomer", "CustomerMonthlyBillingDetails",
                                      "CustomerTaxRef", "Persons", "CustomerSettlementDiscount", "Users", "TransferHistory",
                                      "WorkOrderHeader", "Item"})
                side->execute(u"DELETE FROM "_s + QString::fromLatin1(table));
        // Cape Town last ran on 1 April.
        ExecuteCompanySql(u"INSERT INTO SyncSchedule (BranchId, SyncDate, SyncTime) VALUES (100, #1 April 2024#, #09:00:00#)"_s);
        fill(*CompanyConnection(), "OUT", CapeTown, Durban);
        fill(*central, "IN", Durban, CapeTown);
        // Both files are closed before they are copied, so SetUp() leaves neither connection open;
        // a test has to call reopen() before it runs or reads anything.
        central->close();
        central.reset();
        CompanyConnection().reset();
        pristineCompany = QDir(test::scratchFolder()).filePath(u"company-before.mdb"_s);
        pristineCentral = QDir(test::scratchFolder()).filePath(u"central-before.mdb"_s);
        db::copyDatabase(companyPath, pristineCompany, test::companyDatabasePassword());
        db::copyDatabase(centralPath, pristineCentral, test::companyDatabasePassword());
    }

    // Customers of `from`, each with its details and two persons (one without an identity
    // number), and transfers from `from` to `to`, every other one with its work order. On the
    // company side they wait to be sent; centrally they are sent already and stamped after the
    // branch's last run.
    static void fill(db::Connection& side, const char* prefix, std::int32_t from, std::int32_t to)
    {
        const bool company = from == CapeTown;
        db::TransactionGuard guard(side);
        for (int i = 0; i < kEach; ++i) {
            // Only the first letter of the prefix is used, giving O0 to O199 on the company side
            // and I0 to I199 centrally. The two sets must not overlap, since the exchange brings
            // them together in the same tables.
            const QString number = QString::fromLatin1(prefix).left(1) + QString::number(i);
            side.execute(u"INSERT INTO CustomerMaster ([Number], Description, Branch, ToSyncMaster, ChangeTimeStamp, ToPastel, "
                         u"UpdatePastel) VALUES (?, ?, ?, ?, #2 April 2024 08:00:00#, True, True)"_s,
                         {Variant(number), Variant(u"Customer "_s + number), Variant(from), Variant(company)});
            side.execute(u"INSERT INTO CustomerDetails (CustCode, PaymentReferenceNumber) VALUES (?, ?)"_s,
                         {Variant(number), Variant(u"PAY"_s + number)});
            side.execute(u"INSERT INTO Persons (ID, CustCode, IdNumber, FirstName) VALUES (?, ?, ?, 'Ann')"_s,
                         {Variant(number + u"/001"_s), Variant(number), Variant(u"ID"_s + number)});
            side.execute(u"INSERT INTO Persons (ID, CustCode, IdNumber, FirstName) VALUES (?, ?, '', 'Ben')"_s,
                         {Variant(number + u"/002"_s), Variant(number)});

            std::int32_t order = 0;
            if (i % 2 == 0) {
                side.execute(u"INSERT INTO WorkOrderHeader (Status, ItemID, Remarks) VALUES ('New', ?, 'Service')"_s,
                             {Variant(number)});
                // The database hands out the work order's number, so it is read back as the
                // highest one; that holds because nothing else writes to the file meanwhile. Odd
                // customers keep order 0, meaning no work order.
                order = value(side, u"SELECT MAX([Number]) FROM WorkOrderHeader"_s).toInt32();
            }
            // The ids show how far a transfer has come. For i = 4 the company row has
            // TransferFromID 0, its order number in WONumber and WONumberFrom, and WONumberSync 0.
            // The central row has TransferFromID 5 and WONumberFrom 5, standing for ids in
            // Durban's file, and its own order number in WONumber and WONumberSync. TransferToID
            // and WONumberTo are 0 on both, as nobody has received it yet.
            side.execute(u"INSERT INTO TransferHistory (ItemCode, TransferDate, BranchFrom, BranchTo, Status, TransferQTY, "
                         u"TransferType, DocumentNumber, ToSyncMaster, ChangeTimeStamp, TransferFromID, TransferSyncID, "
                         u"TransferToID, WONumber, WONumberFrom, WONumberSync, WONumberTo, SyncTransfer) VALUES (?, "
                         u"#2 April 2024#, ?, ?, 'On Transfer', 1, 'Maintenance Transfer', ?, ?, #2 April 2024 08:00:00#, "
                         u"?, 0, 0, ?, ?, ?, 0, True)"_s,
                         {Variant(number), Variant(from), Variant(to), Variant(u"STR"_s + number), Variant(company),
                          Variant(company ? 0 : i + 1), Variant(order), Variant(company ? order : i + 1),
                          Variant(company ? 0 : order)});
            // A central transfer's TransferSyncID is its own ID, which exists only after the
            // insert, hence the second statement.
            if (!company)
                side.execute(u"UPDATE TransferHistory SET TransferSyncID = ID WHERE ItemCode = ?"_s, {Variant(number)});
        }
        guard.commit();
    }
    static Variant value(db::Connection& side, const QString& sql)
    {
        const db::RecordsetPtr rs = side.openRecordset(sql);
        Variant v = rs->eof() ? Variant() : rs->field(0).value();
        rs->close();
        return v;
    }

    // The connections to the two files, including one that a previous run may have left in
    // SyncConnection(), have to be gone before the files are overwritten.
    void restore()
    {
        closeAndRelease(SyncConnection());
        CompanyConnection().reset();
        if (central)
            central->close();
        central.reset();
        db::copyDatabase(pristineCompany, companyPath, test::companyDatabasePassword());
        db::copyDatabase(pristineCentral, centralPath, test::companyDatabasePassword());
    }
    void reopen()
    {
        CompanyConnection() = db::openFileDatabase(companyPath, test::companyDatabasePassword());
        central = db::openFileDatabase(centralPath, test::companyDatabasePassword());
        reload();
    }

    // Both sides' customers, related rows, transfers and work orders, without the times of
    // sending (a run again after a kill stamps anew).
    QStringList exchangedRows()
    {
        // Rows are taken company side first, then central, with the lists in key order, so two
        // results can be compared position by position. Transfer ids and work order numbers enter
        // only as counts, because an interrupted run can use up numbers and the next one then gets
        // different ones.
        QStringList all;
        for (db::Connection* side : {CompanyConnection().get(), central.get()}) {
            for (const char* sql :
                 {"SELECT [Number], Branch, ToSyncMaster, Description FROM CustomerMaster ORDER BY [Number]",
                  "SELECT CustCode, PaymentReferenceNumber FROM CustomerDetails ORDER BY CustCode",
                  "SELECT ID, CustCode, IdNumber, FirstName FROM Persons ORDER BY ID",
                  "SELECT ItemCode, BranchFrom, BranchTo, DocumentNumber, ToSyncMaster FROM TransferHistory "
                  "ORDER BY ItemCode, BranchFrom",
                  "SELECT COUNT(*) FROM TransferHistory WHERE TransferSyncID > 0 AND TransferFromID > 0",
                  "SELECT COUNT(*) FROM TransferHistory WHERE TransferToID > 0",
                  "SELECT COUNT(*) FROM TransferHistory WHERE WONumber > 0 AND WONumber IN (SELECT [Number] FROM WorkOrderHeader)",
                  "SELECT ItemID, Remarks FROM WorkOrderHeader ORDER BY ItemID"})
                all << rows(*side, QString::fromLatin1(sql));
        }
        return all;
    }

    // Returns true when the child completed before the kill reached it, false when it was
    // interrupted.
    bool killedRun(int afterMs)
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"QB_EXCHANGE_COMPANY"_s, companyPath);
        env.insert(u"QB_EXCHANGE_CENTRAL"_s, centralPath);
        env.insert(u"QB_EXCHANGE_PASSWORD"_s, test::companyDatabasePassword());
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {u"--gtest_filter=SyncExchangeKillChild.*"_s, u"--gtest_brief=1"_s});
        EXPECT_TRUE(child.waitForStarted());
        QByteArray out;
        const QDeadlineTimer deadline(60000);
        while (!out.contains("running") && !deadline.hasExpired() && child.state() == QProcess::Running) {
            child.waitForReadyRead(50);
            out += child.readAllStandardOutput();
        }
        EXPECT_TRUE(out.contains("running")) << out.toStdString();
        // The delay runs from the child's announcement, so process start and opening the company
        // file do not count and the kill is aimed at the run's own steps.
        QThread::msleep(static_cast<unsigned long>(afterMs));
        // kill() gives the child no chance to clean up, and waiting for its end ensures that it no
        // longer holds the files when reopen() opens them.
        child.kill();
        child.waitForFinished();
        out += child.readAllStandardOutput();
        return out.contains("completed");
    }

    QString pristineCompany;
    QString pristineCentral;
};

TEST_F(SyncExchangeKill, CustomersAndTransfersKilledAnywhereAreCompletedByTheNextRun)
{
    reopen();
    QElapsedTimer timer;
    timer.start();
    runSync();
    const auto took = static_cast<unsigned>(timer.elapsed());
    const QStringList uninterrupted = exchangedRows();
    // Every transfer once on each side, tied to its copies.
    ASSERT_EQ(rows(*central, u"SELECT COUNT(*) FROM TransferHistory"_s), QStringList{QString::number(2 * kEach)});
    ASSERT_EQ(rows(*CompanyConnection(), u"SELECT COUNT(*) FROM TransferHistory WHERE TransferToID = ID"_s),
              QStringList{QString::number(kEach)});

    // The fixed seed repeats the same random sequence, scaled to how long the undisturbed run
    // took. The lower bound is 5 ms and the upper one is exclusive; with max() a run of only 20 ms
    // still gives a range, 5 to 49.
    QRandomGenerator random(20240402u);
    int interrupted = 0;
    for (int attempt = 0; attempt < 6; ++attempt) {
        const int afterMs = static_cast<int>(random.bounded(5u, std::max(took, 50u)));
        SCOPED_TRACE(afterMs);
        restore();
        if (!killedRun(afterMs))
            ++interrupted;
        reopen();
        runSync();
        const QStringList after = exchangedRows();
        EXPECT_EQ(after.size(), uninterrupted.size());
        QStringList differences;
        for (qsizetype i = 0; i < std::min(after.size(), uninterrupted.size()) && differences.size() < 6; ++i)
            if (after[i] != uninterrupted[i])
                differences << after[i] + u" instead of "_s + uninterrupted[i];
        EXPECT_TRUE(differences.isEmpty()) << differences.join(u'\n').toStdString();
    }
    // Without one real interruption the comparisons would prove nothing about recovery.
    EXPECT_GT(interrupted, 0);
}

} // namespace
} // namespace qb
