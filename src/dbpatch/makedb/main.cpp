// Build tool: lays the company database delivered with the program, made from the catalogue.
//   qb_makedb <path of the database file>
// The file is made beside the target and moved into place, so that a failed run leaves no
// partial database where the program would find it.

#include "dbpatch/schema/CompanyDatabase.h"
#include "platform/db/Connection.h"
#include "platform/system/DatabasePassword.h"
#include "platform/types/Error.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <cstdio>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = QCoreApplication::arguments();
    if (args.size() != 2) {
        std::fprintf(stderr, "usage: qb_makedb <database file>\n");
        return 2;
    }
    const QString target = QFileInfo(args.at(1)).absoluteFilePath();
    const QString partial = target + QStringLiteral(".new");
    try {
        QDir().mkpath(QFileInfo(target).absolutePath());
        qb::db::removeDatabaseFiles(partial);
        qb::schema::createCompanyDatabase(partial, qb::databasePassword());
        // A company that is delivered new posts to its own ledger until a package is chosen in
        // the company set-up; the ladder's default of Pastel Partner is for the companies it upgrades.
        {
            const qb::db::ConnectionPtr connection = qb::db::openFileDatabase(partial, qb::databasePassword());
            connection->execute(QStringLiteral("UPDATE Parameter SET Interface = 0"));
            connection->close();
        }
        qb::db::removeDatabaseFiles(target);
        if (!QFile::rename(partial, target)) {
            std::fprintf(stderr, "qb_makedb: cannot move the database to %s\n", qPrintable(target));
            return 1;
        }
    } catch (const qb::Error& e) {
        std::fprintf(stderr, "qb_makedb: %s (%d)\n", qPrintable(e.description()), static_cast<int>(e.number()));
        return 1;
    }
    return 0;
}
