// A synchronisation killed at any point, then the next sign-in's run: the branch ends with the
// rows of one uninterrupted run, none twice.

#include "branches/SyncFixture.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <iostream>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// In the child: the run on the files the parent names, announced just before it starts.
TEST(SyncKillChild, Run)
{
    const QString company = qEnvironmentVariable("QB_SYNC_COMPANY");
    if (company.isEmpty())
        GTEST_SKIP() << "run by SyncKill only";
    CompanyConnection() = db::openFileDatabase(company, qEnvironmentVariable("QB_SYNC_PASSWORD"));
    SetRegistryValue(HKEY_CURRENT_USER, u"Software\\Quellbay"_s, u"PathKestraSync"_s, qEnvironmentVariable("QB_SYNC_CENTRAL"));
    Parameters() = std::make_shared<clsParameters>();
    LoadBranchTable();
    std::cout << "running" << std::endl;
    SyncRun().Run();
    std::cout << "completed" << std::endl;
    CompanyConnection().reset();
}

class SyncKill : public test::SyncDatabases {
protected:
    void SetUp() override
    {
        test::SyncDatabases::SetUp();
        central->execute(u"UPDATE Branch SET City = City & ' Central'"_s);
        {
            db::TransactionGuard guard(central);
            for (int i = 0; i < 400; ++i) {
                central->execute(u"INSERT INTO Branch (Colour, City, Country, ID, LinkToSync) VALUES (?, ?, 'RSA', ?, True)"_s,
                                 {Variant(1000 + i), Variant(u"Town "_s + QString::number(i)), Variant(10 + i)});
                central->execute(u"INSERT INTO ItemCategory (ItemCategoryCode, Description) VALUES (?, ?)"_s,
                                 {Variant(20 + i), Variant(u"Cat "_s + QString::number(i))});
                central->execute(u"INSERT INTO Specials (Id, Description) VALUES (?, ?)"_s,
                                 {Variant(5 + i), Variant(u"Special "_s + QString::number(i))});
                const QString number = u"S"_s + QString::number(i);
                central->execute(u"INSERT INTO SupplierMaster (Number, Description, ToPastel, UpdatePastel) VALUES (?, ?, True, True)"_s,
                                 {Variant(number), Variant(u"Supplier "_s + QString::number(i))});
                central->execute(u"INSERT INTO SupplierDetails (Code, LinkedCust) VALUES (?, ?)"_s,
                                 {Variant(number), Variant(u"C"_s + QString::number(i))});
            }
            guard.commit();
        }
        central->close();
        central.reset();
        CompanyConnection().reset();
        pristineCompany = QDir(test::scratchFolder()).filePath(u"company-before.mdb"_s);
        pristineCentral = QDir(test::scratchFolder()).filePath(u"central-before.mdb"_s);
        db::copyDatabase(companyPath, pristineCompany, test::companyDatabasePassword());
        db::copyDatabase(centralPath, pristineCentral, test::companyDatabasePassword());
    }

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

    // What the branch holds of the synchronised tables. The schedule is left out: branches pulled
    // before a kill are in the branch list of the next run, and so get schedule rows of their own.
    static QStringList branchRows()
    {
        QStringList all;
        for (const char* sql : {"SELECT Colour, City, ID, LinkToSync FROM Branch ORDER BY Colour",
                                "SELECT * FROM ItemCategory ORDER BY ItemCategoryCode",
                                "SELECT * FROM Specials ORDER BY Id", "SELECT * FROM SupplierMaster ORDER BY Number",
                                "SELECT * FROM SupplierDetails ORDER BY Code",
                                "SELECT * FROM SyncManage ORDER BY BranchId"})
            all << rows(*CompanyConnection(), QString::fromLatin1(sql));
        return all;
    }

    // Starts the run in a child and kills it so many milliseconds after it began; whether the
    // run had already completed.
    bool killedRun(int afterMs)
    {
        QProcess child;
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(u"QB_SYNC_COMPANY"_s, companyPath);
        env.insert(u"QB_SYNC_CENTRAL"_s, centralPath);
        env.insert(u"QB_SYNC_PASSWORD"_s, test::companyDatabasePassword());
        child.setProcessEnvironment(env);
        child.start(QCoreApplication::applicationFilePath(), {u"--gtest_filter=SyncKillChild.*"_s, u"--gtest_brief=1"_s});
        EXPECT_TRUE(child.waitForStarted());
        QByteArray out;
        const QDeadlineTimer deadline(60000);
        while (!out.contains("running") && !deadline.hasExpired() && child.state() == QProcess::Running) {
            child.waitForReadyRead(50);
            out += child.readAllStandardOutput();
        }
        EXPECT_TRUE(out.contains("running")) << out.toStdString();
        QThread::msleep(static_cast<unsigned long>(afterMs));
        child.kill();
        child.waitForFinished();
        out += child.readAllStandardOutput();
        return out.contains("completed");
    }

    QString pristineCompany;
    QString pristineCentral;
};

TEST_F(SyncKill, ARunKilledAnywhereIsCompletedByTheNext)
{
    reopen();
    runSync();
    const QStringList uninterrupted = branchRows();
    ASSERT_GT(uninterrupted.size(), 2000);

    QRandomGenerator random(20240402u);
    int interrupted = 0;
    for (int attempt = 0; attempt < 6; ++attempt) {
        const int afterMs = static_cast<int>(random.bounded(5u, 900u));
        SCOPED_TRACE(afterMs);
        restore();
        if (!killedRun(afterMs))
            ++interrupted;
        reopen();
        runSync();
        EXPECT_EQ(branchRows().join(u'\n').toStdString(), uninterrupted.join(u'\n').toStdString());
    }
    EXPECT_GT(interrupted, 0);
}

} // namespace
} // namespace qb
