#pragma once
// A benchmark's company file: the encrypted company database made once, in a temporary folder,
// with some tables emptied and then filled in one transaction.

#include "platform/db/Connection.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <functional>
#include <memory>

namespace qb::bench {

struct CompanyFile {
    QTemporaryDir dir;
    QString path;
};

std::unique_ptr<CompanyFile> makeCompanyFile(const QStringList& emptied, const std::function<void(db::Connection&)>& fill);

} // namespace qb::bench
