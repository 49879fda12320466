// A synchronisation killed at any point, then the next sign-in's run: the branch ends with the
// rows of one uninterrupted run, none twice.

#include "branches/SyncFixture.h"

#include <QCoreApplication>
#include <QDeadlineTimer>
#include <QProcess>
#include <QRandomGenerator>
#include <QThread>

#include <algorithm>
#include <iostream>
#include <tuple>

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
        fill();
        central->close();
        central.reset();
        CompanyConnection().reset();
        pristineCompany = QDir(test::scratchFolder()).filePath(u"company-before.mdb"_s);
        pristineCentral = QDir(test::scratchFolder()).filePath(u"central-before.mdb"_s);
        db::copyDatabase(companyPath, pristineCompany, test::companyDatabasePassword());
        db::copyDatabase(centralPath, pristineCentral, test::companyDatabasePassword());
    }

    // What the central file (and the branch) hold before the run.
    virtual void fill()
    {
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
    virtual QStringList branchRows()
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

    // Killed at random points of the run, each time from the same start, and run again: the
    // rows of one uninterrupted run each time.
    void killAnywhereThenRunAgain(int atLeastRows, unsigned untilMs)
    {
        reopen();
        runSync();
        const QStringList uninterrupted = branchRows();
        ASSERT_GT(uninterrupted.size(), atLeastRows);

        QRandomGenerator random(20240402u);
        int interrupted = 0;
        for (int attempt = 0; attempt < 6; ++attempt) {
            const int afterMs = static_cast<int>(random.bounded(5u, untilMs));
            SCOPED_TRACE(afterMs);
            restore();
            if (!killedRun(afterMs))
                ++interrupted;
            reopen();
            runSync();
            const QStringList after = branchRows();
            EXPECT_EQ(after.size(), uninterrupted.size());
            QStringList differences;
            for (qsizetype i = 0; i < std::min(after.size(), uninterrupted.size()) && differences.size() < 6; ++i)
                if (after[i] != uninterrupted[i])
                    differences << after[i] + u" instead of "_s + uninterrupted[i];
            EXPECT_TRUE(differences.isEmpty()) << differences.join(u'\n').toStdString();
        }
        EXPECT_GT(interrupted, 0);
    }

    QString pristineCompany;
    QString pristineCentral;
};

TEST_F(SyncKill, ARunKilledAnywhereIsCompletedByTheNext)
{
    killAnywhereThenRunAgain(2000, 900u);
}

// Items taken in with their details and costs while the branch's own changed items go out.
class SyncItemsKill : public SyncKill {
protected:
    void fill() override
    {
        for (db::Connection* side : {central.get(), CompanyConnection().get()})
            for (const char* table : {"Item", "ItemDetailsVehicle", "ItemFixedAdditionalCosts"})
                side->execute(u"DELETE FROM "_s + QString::fromLatin1(table));
        for (int i = 0; i < 1500; ++i)
            for (auto [side, prefix, marked] : {std::tuple{central.get(), "IN", false}, std::tuple{CompanyConnection().get(), "OUT", true}}) {
                db::TransactionGuard guard(*side);
                const QString code = QString::fromLatin1(prefix) + QString::number(i);
                side->execute(u"INSERT INTO Item (Code, Branch, InStock, OnRent, Available, ToSyncMaster, ChangeTimeStamp, "
                              u"Description) VALUES (?, 100, ?, 0, ?, ?, #2 April 2024 08:00:00#, ?)"_s,
                              {Variant(code), Variant(i % 7), Variant(i % 7), Variant(marked), Variant(u"Item "_s + code)});
                side->execute(u"INSERT INTO ItemDetailsVehicle (Code, Tyre) VALUES (?, 'tyre')"_s, {Variant(code)});
                for (const char* rate : {"FUEL", "WASH"})
                    side->execute(u"INSERT INTO ItemFixedAdditionalCosts (ItemCode, RateCode, Qty) VALUES (?, ?, 1)"_s,
                                  {Variant(code), Variant(QString::fromLatin1(rate))});
                guard.commit();
            }
    }
    // Both sides' items, details and costs. The stamps are left out: the time of sending is the
    // run's own, and a run again after a kill takes back the items already sent with that time.
    QStringList branchRows() override
    {
        QStringList all;
        for (db::Connection* side : {CompanyConnection().get(), central.get()}) {
            all << rows(*side, u"SELECT Code, Branch, InStock, OnRent, Available, ToSyncMaster, Description FROM Item ORDER BY Code"_s);
            all << rows(*side, u"SELECT * FROM ItemDetailsVehicle ORDER BY Code"_s);
            all << rows(*side, u"SELECT * FROM ItemFixedAdditionalCosts ORDER BY ItemCode, RateCode"_s);
        }
        return all;
    }
};

TEST_F(SyncItemsKill, AnItemPushOrPullKilledAnywhereIsCompletedByTheNext)
{
    killAnywhereThenRunAgain(18000, 2500u);
}

} // namespace
} // namespace qb
