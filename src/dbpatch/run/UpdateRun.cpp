#include "dbpatch/run/UpdateRun.h"

#include "core/DatabaseInUse.h"
#include "core/WorkstationSettings.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "dbpatch/ladder/VersionLadder.h"
#include "platform/db/StoredQueries.h"
#include "dbpatch/run/StatementRunner.h"
#include "dbpatch/run/clsCompacter.h"
#include "dbpatch/schema/Catalogue.h"
#include "platform/db/OdbcDriver.h"
#include "platform/system/DatabasePassword.h"
#include "platform/system/Folders.h"
#include "platform/system/Globals.h"
#include "platform/system/Regional.h"
#include "platform/system/RegistryStore.h"
#include "platform/ui/Prompts.h"

#include <QCoreApplication>
#include <QFileInfo>

namespace qb::dbpatch {

namespace {

// The two SQL Server messages end the process at once; the run unwinds to its entry.
struct EndProcess {};

std::function<std::unique_ptr<UpdateProgress>()>& progressFactory()
{
    static std::function<std::unique_ptr<UpdateProgress>()> f;
    return f;
}

const globals::ResetRegistrar resetFactory([] { progressFactory() = nullptr; });

QString filePath(const QString& databasePath)
{
    return fromWindowsPath(databasePath);
}

void showError(const Error& e)
{
    ui::prompts().msgBox(QString::number(e.number()) + QStringLiteral("  -  ") + e.description(), ui::vbOKOnly);
}

// Each statement of the run goes on after its own failure.
template <typename F>
void ignoringFailure(F&& f)
{
    try {
        f();
    } catch (const std::runtime_error&) {
    }
}

std::optional<Currency> thresholdOf(const QString& text)
{
    bool ok = false;
    const double v = text.toDouble(&ok);   // the ladder writes its versions with a point
    if (!ok)
        return std::nullopt;
    return Currency::fromDouble(v);
}

bool copyFile(const QString& from, const QString& to)
{
    try {
        db::copyDatabase(from, to, databasePassword());
        return true;
    } catch (const Error&) {
        return false;
    }
}

} // namespace

Currency ToolVersion()
{
    return Currency::fromScaled(74020);
}

void setProgressWindowFactory(std::function<std::unique_ptr<UpdateProgress>()> factory)
{
    progressFactory() = std::move(factory);
}

QString ReadDatabasePath()
{
    UpdateRunState& s = RunState();
    const QString value =
        GetRegistryValue(HKEY_CURRENT_USER, QStringLiteral("Software\\Quellbay"), QStringLiteral("Path")).toString();
    if (value == QLatin1String("0")) {
        s.UsesSqlServer = false;
        return QString();
    }
    s.UsesSqlServer = IsSqlServerLocation(value);
    return value;
}

QString MakeBackupPath(const QString& databasePath)
{
    if (databasePath.isEmpty())
        return QString();
    const QChar separator = databasePath.contains(QLatin1Char('\\')) ? QLatin1Char('\\') : QLatin1Char('/');
    QStringList pieces = databasePath.split(separator);
    pieces.last() = QStringLiteral("Backup ") + pieces.last();
    return pieces.join(separator);
}

bool PathExists(const QString& path)
{
    return !path.isEmpty() && QFileInfo::exists(filePath(path));
}

db::ConnectionPtr ConnectJetDatabase(int accessMode)
{
    Q_UNUSED(accessMode);   // both modes share the file with other programs
    try {
        return db::openFileDatabase(filePath(RunState().DatabasePath), databasePassword(), db::OpenMode::Shared);
    } catch (const Error&) {
        return nullptr;
    }
}

db::ConnectionPtr ConnectSqlServerDatabase()
{
    try {
        return db::openSqlServerConnection(RunState().DatabasePath);
    } catch (const Error& e) {
        if (e.number() == err::AdoFail) {
            ui::prompts().msgBox(QStringLiteral("A connection to the Boxstead database could not be established"),
                                 ui::vbExclamation, QStringLiteral("Unable To Connect"));
            throw EndProcess{};
        }
        if (e.number() == err::AdoAuthentication) {
            ui::prompts().msgBox(QStringLiteral("Please run the Dravik application first."), ui::vbExclamation,
                                 QStringLiteral("Unable To Connect"));
            throw EndProcess{};
        }
        return nullptr;
    }
}

bool IsUpdateNeeded()
{
    UpdateRunState& s = RunState();
    const db::ConnectionPtr c = s.UsesSqlServer ? ConnectSqlServerDatabase() : ConnectJetDatabase(1);
    if (!c || !c->isOpen())
        return false;
    // A Parameter table without rows, or one that cannot be read, counts as version 1: the whole
    // ladder runs and the version is written at its end.
    s.CurrentVersion = QStringLiteral("1");
    try {
        auto rs = c->openRecordset(QStringLiteral("SELECT Version FROM Parameter"), db::CursorType::ForwardOnly,
                                   db::LockType::ReadOnly);
        try {
            if (!rs->eof()) {
                const Variant v = rs->value(QStringLiteral("Version"));
                std::optional<Currency> version;
                if (v.isNumberType())
                    version = v.toCurrency();
                else if (!v.isNull() && !v.isEmpty())
                    version = ParseVersion(v.toString());
                if (version && *version > Currency())
                    s.CurrentVersion = VersionText(*version);
            }
        } catch (const Error& e) {
            showError(e);
        }
        rs->close();
    } catch (const Error& e) {
        showError(e);
    }
    c->close();
    const std::optional<Currency> current = ParseVersion(s.CurrentVersion);
    return !current || *current < ToolVersion();
}

bool OtherUsersConnected()
{
    return DatabaseFileInUse(filePath(RunState().DatabasePath), databasePassword());
}

void BackUpDatabaseFile()
{
    const UpdateRunState& s = RunState();
    try {
        if (copyFile(filePath(s.DatabasePath), filePath(s.BackupPath))) {
            ui::prompts().msgBox(QStringLiteral("Update And Compact Backup complete !!"), ui::vbOKOnly);
            return;
        }
        for (;;) {
            if (ui::prompts().msgBox(QStringLiteral("Backup failed...."), ui::vbRetryCancel) != ui::vbRetry) {
                ui::prompts().msgBox(QStringLiteral("WARNING - NO BACKUP DONE !!!!"), ui::vbOKOnly);
                return;
            }
            if (copyFile(filePath(s.DatabasePath), filePath(s.BackupPath))) {
                ui::prompts().msgBox(QStringLiteral("Backup complete !!"), ui::vbOKOnly);
                return;
            }
        }
    } catch (const Error& e) {
        if (e.number() != 75)
            ui::prompts().msgBox(QStringLiteral("Error No. > ") + QString::number(e.number()) + QStringLiteral(" / ") +
                                 e.description());
    }
}

void ClearUpdateLog()
{
    ExecuteSchemaSql(QStringLiteral("DELETE FROM UpdateLog"));
}

QString CreateProcedureIfMissingSql(const QString& name, const QString& definition)
{
    const auto literal = [](QString text) {
        return QStringLiteral("N'") + text.replace(QLatin1Char('\''), QStringLiteral("''")) + QLatin1Char('\'');
    };
    // CREATE PROCEDURE must be the only statement of its batch, hence EXEC.
    return QStringLiteral("IF OBJECT_ID(") + literal(name) + QStringLiteral(", N'P') IS NULL EXEC(") +
           literal(definition) + QLatin1Char(')');
}

void CreateMissingStoredProcedures(db::Connection& connection)
{
    for (const db::StoredQuery& q : db::storedQueries())
        connection.executeNative(CreateProcedureIfMissingSql(q.name, q.sqlServerDefinition));
}

void CreateMissingIndexes(db::Connection& connection, bool sqlServer)
{
    for (const schema::Table& table : schema::catalogue())
        for (const schema::Index& index : table.indexes)
            if (!index.unique)   // a unique index made late would refuse rows the program took before
                ignoringFailure([&] { connection.executeNative(schema::createIndexIfMissingSql(table, index, sqlServer)); });
}

void AddMissingColumns(db::Connection& connection, bool sqlServer)
{
    const auto readable = [&](const QString& sql) {
        try {
            connection.openNativeRecordset(sql)->close();
            return true;
        } catch (const std::exception&) {
            return false;
        }
    };
    const auto run = [&](const QString& jet) {
        ignoringFailure([&] { connection.execute(sqlServer ? TranslateSchemaSql(jet) : jet); });
    };
    for (const schema::Table& table : schema::catalogue()) {
        const QString from = QStringLiteral(" FROM [") + table.name + QStringLiteral("] WHERE 1 = 0");
        if (table.addedAfterLadder && !readable(QStringLiteral("SELECT *") + from)) {
            run(schema::createTableSql(table));
            for (const schema::Index& index : table.indexes)
                run(schema::createIndexSql(table, index));
            continue;
        }
        bool tableChecked = false;
        for (const schema::Column& column : table.columns) {
            if (!column.addedAfterLadder)
                continue;
            if (!tableChecked) {
                if (!readable(QStringLiteral("SELECT *") + from))
                    break;
                tableChecked = true;
            }
            if (readable(QStringLiteral("SELECT [") + column.name + u']' + from))
                continue;
            run(schema::addColumnSql(table, column, sqlServer));
        }
    }
}

namespace {

// When no update is needed: on the file database only while no other program holds it, as building
// an index on a big table would keep their saves waiting. A column is added at once, whoever holds
// the file: that is a change of the table's description only.
void createMissingIndexesApart()
{
    const UpdateRunState& s = RunState();
    ignoringFailure([&] {
        const bool othersConnected = !s.UsesSqlServer && OtherUsersConnected();
        const db::ConnectionPtr c = s.UsesSqlServer ? ConnectSqlServerDatabase() : ConnectJetDatabase(3);
        if (!c || !c->isOpen())
            return;
        AddMissingColumns(*c, s.UsesSqlServer);
        if (!othersConnected)
            CreateMissingIndexes(*c, s.UsesSqlServer);
        c->close();
    });
}

} // namespace

void CompactDatabaseFile(const QString& databasePath)
{
    clsCompacter compacter;
    compacter.CompactDB(databasePath);
}

void RunVersionLadder()
{
    UpdateRunState& s = RunState();
    const std::vector<LadderStep>& ladder = VersionLadder();
    std::unique_ptr<UpdateProgress> progress;
    ignoringFailure([&] {
        if (progressFactory())
            progress = progressFactory()();
        if (progress) {
            progress->SetMaxCount(static_cast<std::int32_t>(ladder.size()));
            progress->ShowProgress();
        }
    });
    ClearUpdateLog();
    const Currency startVersion = ParseVersion(s.CurrentVersion).value_or(Currency());

    for (std::size_t i = 0; i < ladder.size(); ++i) {
        const std::optional<Currency> current = ParseVersion(s.CurrentVersion);
        const std::optional<Currency> threshold = thresholdOf(ladder[i].threshold);
        if (current && threshold && *current > *threshold)
            continue;
        ignoringFailure([&] { RunLadderStep(i); });
        ignoringFailure([&] {
            if (progress)
                progress->SetCount(static_cast<std::int32_t>(i + 1));
            QCoreApplication::processEvents();
        });
    }

    ignoringFailure([&] {
        if (s.UpdateConnection) {
            AddMissingColumns(*s.UpdateConnection, s.UsesSqlServer);
            CreateMissingIndexes(*s.UpdateConnection, s.UsesSqlServer);
        }
    });

    const std::optional<Currency> reached = ParseVersion(s.CurrentVersion);
    if (reached && *reached > startVersion) {
        ignoringFailure([&] {
            auto rs = OpenUpdateRecordset(QStringLiteral("SELECT * FROM Parameter"), db::CursorType::Static,
                                          db::LockType::Optimistic);
            if (rs->eof()) {
                // A table without its row would run the whole ladder at every start.
                rs->addNew();
                rs->setValue(QStringLiteral("Version"), s.CurrentVersion);
                rs->update();
            }
            for (; !rs->eof(); rs->moveNext()) {
                rs->setValue(QStringLiteral("Version"), s.CurrentVersion);
                rs->update();
            }
            rs->close();
        });
        ignoringFailure([&] {
            if (s.UpdateConnection)
                s.UpdateConnection->close();
        });
        s.UpdateConnection.reset();
        if (!s.UsesSqlServer)
            ignoringFailure([&] { CompactDatabaseFile(s.DatabasePath); });
        QString shown = reached->toFixed(3);
        if (regional().decimalSeparator != QLatin1Char('.'))
            shown.replace(QLatin1Char('.'), regional().decimalSeparator);
        ui::prompts().msgBox(QStringLiteral("Quellbay has updated your database to Version ") + shown,
                             ui::vbInformation | ui::vbSystemModal, QStringLiteral("Updated Database"));
    }
    ignoringFailure([&] {
        if (progress)
            progress->HideProgress();
    });
    progress.reset();
}

void RunSchemaUpdate()
{
    UpdateRunState& s = RunState();
    try {
        s.DatabasePath = ReadDatabasePath();
        s.BackupPath = MakeBackupPath(s.DatabasePath);
        if (s.DatabasePath.isEmpty())
            return;
        if (!s.UsesSqlServer && !PathExists(s.DatabasePath))
            return;
        // The program's stored procedures are not versioned: a database at any version gets any
        // it lacks.
        if (s.UsesSqlServer)
            ignoringFailure([] {
                if (const db::ConnectionPtr c = ConnectSqlServerDatabase(); c && c->isOpen()) {
                    CreateMissingStoredProcedures(*c);
                    c->close();
                }
            });
        if (!IsUpdateNeeded()) {
            createMissingIndexesApart();
            return;
        }
        if (!s.UsesSqlServer) {
            if (OtherUsersConnected()) {
                ui::prompts().msgBox(QStringLiteral("Dbpatch has detected other users in the database used \r\n"
                                                    "by Quellbay and cannot continue. Please run Dbpatch \r\n"
                                                    "when there are no users running Quellbay."),
                                     ui::vbExclamation, QStringLiteral("Cannot Complete Update"));
                return;
            }
            s.UpdateConnection = ConnectJetDatabase(3);
        } else {
            s.UpdateConnection = ConnectSqlServerDatabase();
        }
        if (!s.UpdateConnection || !s.UpdateConnection->isOpen())
            return;
        if (!s.UsesSqlServer)
            BackUpDatabaseFile();
        RunVersionLadder();
    } catch (const EndProcess&) {
    } catch (const Error&) {
        // Nothing the run does may leave the database open or end the tool with an error.
    }
    if (s.UpdateConnection)
        s.UpdateConnection->close();
    s.UpdateConnection.reset();
}

} // namespace qb::dbpatch
