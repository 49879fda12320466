#include "CompanyFile.h"

#include "dbpatch/schema/CompanyDatabase.h"

#include "BareReplay.h"

#include <QDir>

using namespace Qt::StringLiterals;

namespace qb::bench {

std::unique_ptr<CompanyFile> makeCompanyFile(const QStringList& emptied, const std::function<void(db::Connection&)>& fill)
{
    auto c = std::make_unique<CompanyFile>();
    c->path = QDir(c->dir.path()).filePath(u"Quellbay.mdb"_s);
    schema::createCompanyDatabase(c->path, Password);
    auto db = db::openFileDatabase(c->path, Password);
    db::TransactionGuard guard(*db);
    for (const QString& table : emptied)
        db->execute(u"DELETE FROM "_s + table);
    fill(*db);
    guard.commit();
    db->close();
    return c;
}

} // namespace qb::bench
