#pragma once
// A benchmark's company file: the encrypted company database made once, in a temporary folder,
// with some tables emptied and then filled in one transaction.

#include "platform/db/Connection.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <cstdlib>
#include <functional>
#include <memory>

namespace qb::bench {

struct CompanyFile {
    QTemporaryDir dir;
    QString path;
};

// A benchmark's size: the environment variable's whole number above 0, else the fallback.
inline int benchCount(const char* variable, int fallback)
{
    const char* text = std::getenv(variable);
    return text && std::atoi(text) > 0 ? std::atoi(text) : fallback;
}

std::unique_ptr<CompanyFile> makeCompanyFile(const QStringList& emptied, const std::function<void(db::Connection&)>& fill);

} // namespace qb::bench
