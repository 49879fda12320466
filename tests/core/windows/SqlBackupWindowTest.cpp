/*
 * Checks the statement text built for a SQL Server backup and the window that sends it, without a
 * server. BackupServer stands in as the database driver: it records the statements, answers the
 * query for the current database's name and passes other work to the company database file. The
 * fixture loads the parameters through the file first and then puts this driver behind
 * CompanyConnection(). The tests steer it through a raw pointer and read back the recorded BACKUP
 * statements.
 */
#include "core/CompanyConnection.h"
#include "core/SqlServerBackup.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/windows/frmBackupSQL.h"
#include "platform/db/Connection.h"
#include "platform/db/Driver.h"
#include "platform/types/Error.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/TestEnvironment.h"

#include <QLabel>
#include <QRegularExpression>

#include <gtest/gtest.h>

using namespace qb;

namespace {

// SQL Server as the backup sees it: records every statement, answers the current database's name,
// fails a BACKUP when told to, and hands every other query to the company database file.
class BackupServer : public db::Driver {
public:
    // The list is not owned and must outlive the driver; the file connection is shared, so it
    // stays open as long as the driver needs it.
    BackupServer(QStringList* seen, db::ConnectionPtr file) : m_seen(seen), m_file(std::move(file)) {}
    QString catalog = QStringLiteral("Quellbay");
    QString failure;

    db::Dialect dialect() const override { return db::Dialect::SqlServer; }
    QString dataSource() const override { return QStringLiteral("server"); }
    bool isOpen() const override { return true; }
    void close() override {}
    std::unique_ptr<db::Statement> prepare(const QString& sql, const QList<Variant>& params) override
    {
        // Recorded before anything can fail, so a BACKUP that throws is still counted.
        m_seen->append(sql);
        if (sql.startsWith(QLatin1String("SELECT DB_NAME()")))
            return std::make_unique<OneValue>(catalog);
        return m_file->driver().prepare(sql, params);
    }
    std::int64_t execute(const QString& sql, const QList<Variant>& params) override
    {
        m_seen->append(sql);
        if (sql.startsWith(QLatin1String("BACKUP"))) {
            // A test sets failure to make the next BACKUP throw with that text, as a server error
            // would reach the caller.
            if (!failure.isEmpty())
                throw Error(err::AdoFail, failure);
            // There is no row count to report, and the statement must not go on to the file
            // database.
            return -1;
        }
        return m_file->driver().execute(sql, params);
    }
    Variant lastInsertId() override { return Variant::null(); }
    void begin() override {}
    void commit() override {}
    void rollback() override {}
    QStringList primaryKey(const QString& table) override { return m_file->driver().primaryKey(table); }
    QString quoteName(const QString& name) const override { return u'[' + name + u']'; }

private:
    // A result of one row and one column, enough for the query that asks for the name of the
    // current database.
    class OneValue : public db::Statement {
    public:
        explicit OneValue(QString v) : m_value(std::move(v)) { m_column.name = QStringLiteral("CurrentCatalog"); }
        int columnCount() const override { return 1; }
        const db::ColumnInfo& column(int) const override { return m_column; }
        // The first call takes the count from 1 to 0 and reports a row; later calls report the
        // end.
        bool next() override { return m_rows-- > 0; }
        Variant value(int) const override { return m_value; }

    private:
        QString m_value;
        db::ColumnInfo m_column;
        int m_rows = 1;
    };

    QStringList* m_seen;
    db::ConnectionPtr m_file;
};

class SqlBackup : public ::testing::Test {
protected:
    void SetUp() override
    {
        file = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        CompanyConnection() = file;
        // The stored folder must be in the table before clsParameters is built below, since the
        // window is expected to show it.
        ExecuteCompanySql("UPDATE Parameter SET SQLPath = 'D:/Stored/'");
        Parameters() = std::make_shared<clsParameters>();
        auto driver = std::make_unique<BackupServer>(&seen, file);
        // The pointer is taken before the driver is moved into the connection. It does not own the
        // driver and is valid only while that connection lives.
        server = driver.get();
        // Installed last, so the preparation above went directly to the file and did not pass
        // through the recorder.
        CompanyConnection() = db::openDriverConnection(std::move(driver));
        SqlServerMode() = 1;
    }

    // The list also holds the query for the database name and other reads, so only statements that
    // begin with BACKUP are picked.
    QStringList backups() const { return seen.filter(QRegularExpression("^BACKUP")); }
    static QString label(frmBackupSQL& w, const char* name) { return w.findChild<QLabel*>(QString::fromLatin1(name))->text(); }

    db::ConnectionPtr file;
    BackupServer* server = nullptr;
    QStringList seen;
};

} // namespace

// Each name is escaped for its place: a closing bracket is doubled in the identifier and an
// apostrophe in the file text, so Co]pany becomes [Co]]pany]. The folder is joined as it stands
// and must end in its separator. The day has no leading zero.
TEST(SqlBackupStatement, NamesTheDatabaseAsAnIdentifierAndQuotesTheFile)
{
    const DateTime date = DateTime::fromDate(QDate(2024, 3, 5));
    EXPECT_EQ(SqlBackupStatement("Quellbay", "D:\\SqlBackups\\", date),
              "BACKUP DATABASE [Quellbay] TO DISK = 'D:\\SqlBackups\\SQL_BACKUP_BRONTIVA_5 March 2024'");
    EXPECT_EQ(SqlBackupStatement("Co]pany", "/srv/O'Brien's/", date),
              "BACKUP DATABASE [Co]]pany] TO DISK = '/srv/O''Brien''s/SQL_BACKUP_BRONTIVA_5 March 2024'");
}

TEST_F(SqlBackup, TheServerIsToldToBackUpTheCurrentDatabaseIntoTheFolderChosenForThisRun)
{
    server->catalog = "Acme]Hire";
    frmBackupSQL w;
    EXPECT_EQ(w.windowTitle(), "Backup Database");
    EXPECT_EQ(label(w, "lblSQLBackupPath"), "D:/Stored/");
    EXPECT_EQ(label(w, "lblOperation"), "Idle...");

    // The chosen folder comes without a final slash and the window adds one, as the statement
    // needs it in front of the file name.
    test::prompts().expect(ui::PromptKind::Folder, "Please choose a folder.").answer("/backups/it's here");
    w.btnChangePath_Click();
    EXPECT_EQ(label(w, "lblSQLBackupPath"), "/backups/it's here/");
    test::prompts().expectMsgBox("Backup successfull.").withTitle("Quellbay");
    w.btnAccept_Click();
    // The name comes from the server's answer and not from the settings, hence the Acme]Hire set
    // above.
    EXPECT_EQ(backups(),
              QStringList({"BACKUP DATABASE [Acme]]Hire] TO DISK = '/backups/it''s here/SQL_BACKUP_BRONTIVA_15 March 2024'"}));
    EXPECT_EQ(label(w, "lblOperation"), "Idle...");
    // The folder chosen here is not kept.
    EXPECT_EQ(Parameters()->SQLPath(), "D:/Stored/");

    test::prompts().expectMsgBox("Backup successfull.");
    w.btnAccept_Click();
    EXPECT_EQ(backups().size(), 2);
    // The file name holds the date but no time, so a second backup on the same day names the same
    // file.
    EXPECT_EQ(backups()[0], backups()[1]);
}

TEST_F(SqlBackup, WithoutAFolderItWarnsAndAFailureIsShown)
{
    frmBackupSQL w;
    // Cancelling the folder prompt drops the stored path as well, so Accept warns and sends
    // nothing.
    test::prompts().expect(ui::PromptKind::Folder).cancel();
    w.btnChangePath_Click();
    test::prompts()
        .expectMsgBox("Please make sure a valid path is selected in Setup - Company, for the backup to work correctly.")
        .withTitle("Quellbay");
    w.btnAccept_Click();
    EXPECT_TRUE(backups().isEmpty());
    EXPECT_EQ(label(w, "lblOperation"), "Idle...");

    server->failure = "Cannot open backup device.";
    // A new window starts from the stored folder again, which lets the backup reach the server and
    // fail there.
    frmBackupSQL again;
    test::prompts()
        .expectMsgBox("The following error ocurred while trying to back up the database:\r\nCannot open backup device.")
        .withTitle("Quellbay");
    again.btnAccept_Click();
    // A failure stays visible in the label, whereas a backup that succeeds or is not started goes
    // back to idle.
    EXPECT_EQ(label(again, "lblOperation"), "Backup Failed.");
    EXPECT_EQ(backups().size(), 1);
}
