/*
 * Sets up two connected databases for a test, drives the synchronisation between them and reads
 * back either side. SetUp() seeds the company file, copies it to make the central one and only
 * then gives the copy its own role, so the two start out otherwise alike. runSync() runs a SyncRun
 * over the process-wide company connection, while its captions and the recorded step numbers
 * collect in `captions` and `ran`. A derived fixture calls this SetUp() first and then adds its
 * rows to the open files; TearDown() releases the connections and resets the clock, user,
 * parameters and branch table.
 */
#pragma once
// A branch company and a central sync database, two real files of one schema version made from
// the delivered schema: Cape Town (100, linked), Durban (200, not linked) and the workshop (300)
// in both; the central file named by PathKestraSync; the steps past the reference-data pulls
// recorded as they run.

#include "branches/SyncRun.h"
#include "core/CompanyConnection.h"
#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/BranchTable.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "platform/system/Regional.h"
#include "platform/system/RegistryStore.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/TestEnvironment.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QString>
#include <QStringList>

namespace qb::test {

class SyncDatabases : public ::testing::Test {
protected:
    static constexpr std::int32_t CapeTown = 100;
    static constexpr std::int32_t Durban = 200;
    static constexpr std::int32_t Workshop = 300;

    void SetUp() override
    {
        clock::pin(DateTime::fromDate(QDate(2024, 4, 2), QTime(9, 0)));
        companyPath = freshCompanyDatabase();
        CompanyConnection() = db::openFileDatabase(companyPath, companyDatabasePassword());
        for (const char* table : {"Branch", "ItemCategory", "ItemSubCategory", "SupplierMaster", "SupplierDetails",
                                  "Specials", "SyncManage", "SyncSchedule", "ErrorLog"})
            ExecuteCompanySql(QStringLiteral("DELETE FROM ") + QString::fromLatin1(table));
        ExecuteCompanySql(QStringLiteral("UPDATE Parameter SET SyncInterval = 1, SyncSlave = True"));
        branch(CapeTown, QStringLiteral("Cape Town"), 1, true);
        branch(Durban, QStringLiteral("Durban"), 2, false);
        branch(Workshop, QStringLiteral("Workshop"), 3, false);
        // The company file is closed while it is copied, so the copy holds the rows just written.
        CompanyConnection()->close();
        CompanyConnection().reset();
        centralPath = QDir(scratchFolder()).filePath(QStringLiteral("central.mdb"));
        db::copyDatabase(companyPath, centralPath, companyDatabasePassword());
        CompanyConnection() = db::openFileDatabase(companyPath, companyDatabasePassword());
        central = db::openFileDatabase(centralPath, companyDatabasePassword());
        central->execute(QStringLiteral("UPDATE Parameter SET SyncMaster = True, SyncSlave = False"));
        SetRegistryValue(HKEY_CURRENT_USER, QStringLiteral("Software\\Quellbay"), QStringLiteral("PathKestraSync"),
                         centralPath);
        reload();
        recordUnbuiltSteps();
    }
    void TearDown() override
    {
        clock::unpin();
        CurrentUser() = nullptr;
        Parameters() = nullptr;
        BranchTable().clear();
        closeAndRelease(SyncConnection());
        // A test may have closed and released the central file itself, as the kill test does.
        if (central)
            central->close();
        central.reset();
        CompanyConnection().reset();
    }

    static void reload()
    {
        Parameters() = std::make_shared<clsParameters>();
        LoadBranchTable();
    }

    // `colour` is the number by which other tables name the branch, 100 for Cape Town; `id` is a
    // separate small number, 1 for the same branch.
    static void branch(std::int32_t colour, const QString& city, std::int32_t id, bool linked)
    {
        ExecuteCompanySql(QStringLiteral("INSERT INTO Branch (Colour, City, Country, ID, LinkToSync) VALUES (?, ?, 'RSA', ?, ?)"),
                          {Variant(colour), Variant(city), Variant(id), Variant(linked)});
    }

    // Every step but the reference-data pulls (1, 4, 5, 9, 10) records "<branch>:<step>" when it
    // runs, then does its work.
    void recordUnbuiltSteps()
    {
        static const QStringList pulls{QStringLiteral("1"), QStringLiteral("4"), QStringLiteral("5"), QStringLiteral("9"),
                                       QStringLiteral("10")};
        // The old action moves into the new one, so the step still does its work after it is
        // recorded; a step without an action is only recorded. Step 2.0 run for branch 100 gives
        // "100:2.0".
        for (SyncStep& step : SyncSteps())
            if (!pulls.contains(step.Number))
                step.Action = [this, number = step.Number, work = step.Action](SyncRun& run) {
                    ran << QString::number(run.State().Branch) + u':' + number;
                    if (work)
                        work(run);
                };
    }
    // Gives the entry in SyncSteps() itself, so a test can change it in place; an unknown number
    // throws rather than passing unnoticed.
    SyncStep& step(const QString& number)
    {
        for (SyncStep& s : SyncSteps())
            if (s.Number == number)
                return s;
        throw std::logic_error("no such step");
    }

    // Runs the synchronisation as the window does, recording its captions.
    void runSync()
    {
        // Each call makes a new SyncRun, but `captions` and `ran` keep growing over several calls
        // in one test.
        SyncRun run([this](const QString& caption) { captions << caption; });
        run.Run();
    }

    // The first column of the first row, or a default Variant when the query finds none.
    static Variant companyValue(const QString& sql)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        Variant v = rs->eof() ? Variant() : rs->field(0).value();
        rs->close();
        return v;
    }
    Variant centralValue(const QString& sql) const
    {
        const db::RecordsetPtr rs = central->openRecordset(sql);
        Variant v = rs->eof() ? Variant() : rs->field(0).value();
        rs->close();
        return v;
    }
    // The rows of a table on one side, columns joined, in key order.
    static QStringList rows(db::Connection& connection, const QString& sql)
    {
        QStringList out;
        const db::RecordsetPtr rs = connection.openRecordset(sql);
        while (!rs->eof()) {
            QStringList cells;
            // A null is spelled out, so an expected row can tell it from empty text, which leaves
            // nothing between the bars.
            for (int i = 0; i < rs->fieldCount(); ++i)
                cells << (rs->field(i).isNull() ? QStringLiteral("<null>") : rs->field(i).value().toString());
            out << cells.join(u'|');
            rs->moveNext();
        }
        rs->close();
        return out;
    }

    QString companyPath;
    QString centralPath;
    db::ConnectionPtr central;
    QStringList captions;
    QStringList ran;
};

} // namespace qb::test
