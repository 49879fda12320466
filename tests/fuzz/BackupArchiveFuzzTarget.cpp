// A backup archive, listed and then extracted with its folders as a restore does: every listed
// value can be read, and nothing is written beside the extraction folder.

#include "core/cUnzip.h"
#include "fuzz/ReaderFuzz.h"
#include "platform/types/Error.h"

#include <QDirIterator>

#include <cstdint>

using namespace qb;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    QDir root(fuzz::scratch().path());
    QDir(root.filePath(QStringLiteral("out"))).removeRecursively();
    const QString archive = fuzz::inputFile(reinterpret_cast<const char*>(data), size, QStringLiteral("backup.zip"));
    cUnzip unzip;
    unzip.setZipFile(archive);
    unzip.Directory();
    for (std::int32_t i = 1; i <= unzip.FileCount(); ++i) {
        const std::int32_t ratio = unzip.FileCompressionRatio(i);
        if (ratio > 100 || ratio < -999)
            fuzz::fail(QStringLiteral("a compression ratio of %1").arg(ratio));
        try {
            unzip.FilePackedSize(i);
        } catch (const Error& e) {
            if (e.number() != err::Overflow)
                fuzz::fail(QStringLiteral("the packed size raised %1").arg(e.number()));
        }
        unzip.FileDate(i);
        unzip.FileName(i);
    }
    unzip.UnzipFolder = root.filePath(QStringLiteral("out"));
    unzip.setUseFolderNames(true);
    unzip.setOverwriteExisting(true);
    // No password is given: libzip itself leaks on a failed encrypted open, which would drown
    // the target's own findings.
    unzip.Unzip();
    const QStringList beside = root.entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
    for (const QString& name : beside)
        if (name != u"backup.zip" && name != u"out")
            fuzz::fail(QStringLiteral("the extraction wrote beside its folder: ") + name);
    return 0;
}
