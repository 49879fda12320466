#pragma once
// What the readers' fuzz targets share: a broken property aborts with the reason, so that
// libFuzzer keeps the input; readers that take a path get the input as a file of their own.

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QString>
#include <QTemporaryDir>

#include <cstdio>
#include <cstdlib>

namespace qb::fuzz {

[[noreturn]] inline void fail(const QString& reason)
{
    std::fprintf(stderr, "%s\n", reason.toUtf8().constData());
    std::abort();
}

// A folder that lives as long as the target's process.
inline const QTemporaryDir& scratch()
{
    static const QTemporaryDir dir(QDir::tempPath() + QStringLiteral("/qb-fuzz-XXXXXX"));
    return dir;
}

// The input written to a file of that name in the scratch folder; its path.
inline QString inputFile(const char* data, std::size_t size, const QString& name)
{
    const QString path = scratch().filePath(name);
    QFile f(path);
    if (!f.open(QIODevice::WriteOnly | QIODevice::Truncate)
        || f.write(data, static_cast<qint64>(size)) != static_cast<qint64>(size))
        fail(QStringLiteral("the input file could not be written: ") + path);
    return path;
}

} // namespace qb::fuzz
