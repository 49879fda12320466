#include "core/DatabaseInUse.h"

#include "platform/types/Error.h"

#include <QFileInfo>

namespace qb {

bool DatabaseFileInUse(const QString& path, const QString& password)
{
    // The file database keeps no lock file: a program that has it open holds SQLite's lock, which
    // also ends with that program, so a workstation that stopped without closing blocks nobody.
    try {
        db::openFileDatabase(path, password, db::OpenMode::Exclusive)->close();
        return false;
    } catch (const Error& e) {
        return e.number() == err::AdoFail && QFileInfo::exists(path);
    }
}

db::ConnectionPtr HoldDatabaseFileExclusively(const QString& path, const QString& password)
{
    if (!QFileInfo::exists(path))
        return nullptr;
    return db::openFileDatabase(path, password, db::OpenMode::Exclusive);
}

} // namespace qb
