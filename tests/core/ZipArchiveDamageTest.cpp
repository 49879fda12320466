// Backup archives whose entry sizes were damaged: the listing stays within its ranges and the
// extraction reports the archive as damaged instead of writing what it cannot vouch for.

#include "core/cUnzip.h"
#include "core/mUnzip.h"
#include "platform/types/Error.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QFileInfo>
#include <QtEndian>

#include <gtest/gtest.h>
#include <zip.h>

namespace qb {
namespace {

// One stored entry "db.mdb" of 5,000 bytes, with its sizes then overwritten where the central
// directory (and, with `local`, the entry's own header) keeps them.
QString damagedArchive(quint32 packed, quint32 size, bool local = true)
{
    const QString path = test::scratchFolder() + QStringLiteral("/backup.zip");
    int error = 0;
    zip_t* za = zip_open(QFile::encodeName(path).constData(), ZIP_CREATE | ZIP_TRUNCATE, &error);
    static const QByteArray data(5000, 'x');
    const zip_int64_t index = zip_file_add(za, "db.mdb", zip_source_buffer(za, data.constData(), 5000, 0), 0);
    zip_set_file_compression(za, static_cast<zip_uint64_t>(index), ZIP_CM_STORE, 0);
    zip_close(za);

    QFile f(path);
    f.open(QIODevice::ReadOnly);
    QByteArray bytes = f.readAll();
    f.close();
    auto put = [&](qsizetype at, quint32 v) { qToLittleEndian(v, bytes.data() + at); };
    const qsizetype central = bytes.indexOf(QByteArray("PK\x01\x02", 4));
    put(central + 20, packed);
    put(central + 24, size);
    if (local) {
        put(18, packed);
        put(22, size);
    }
    f.open(QIODevice::WriteOnly | QIODevice::Truncate);
    f.write(bytes);
    return path;
}

TEST(ZipReaderDamage, AWildSizeGivesARatioInRangeAndTheExtractionSaysDamaged)
{
    struct Case {
        const char* what;
        quint32 packed;
        quint32 size;
        bool local;
        std::int32_t ratio;
        std::int32_t packedSize;   // 0: past the 32-bit range
    };
    const Case cases[] = {
        {"packed size past the archive", 2'100'000'000u, 1, true, -999, 0},
        {"size larger than the data", 5000, 9999, true, 50, 2500},
        {"size smaller than the data", 5000, 4000, false, -25, -1250},
    };
    for (const Case& c : cases) {
        const QString archive = damagedArchive(c.packed, c.size, c.local);
        cUnzip unzip;
        unzip.setZipFile(archive);
        unzip.Directory();
        ASSERT_EQ(unzip.FileCount(), 1) << c.what;
        EXPECT_EQ(unzip.FileCompressionRatio(1), c.ratio) << c.what;
        if (c.packedSize != 0)
            EXPECT_EQ(unzip.FilePackedSize(1), c.packedSize) << c.what;
        else
            EXPECT_THROW(unzip.FilePackedSize(1), Error) << c.what;

        QStringList progress;
        unzip.onProgress = [&](std::int32_t, const QString& m) { progress.append(m); };
        unzip.UnzipFolder = QFileInfo(archive).absolutePath() + QStringLiteral("/out");
        EXPECT_TRUE(unzip.Unzip()) << c.what;
        EXPECT_TRUE(progress.contains(QStringLiteral("error:  the archive is damaged: the sizes of db.mdb disagree")))
            << c.what << " " << progress.join(u'|').toStdString();
        EXPECT_FALSE(QFile::exists(unzip.UnzipFolder + QStringLiteral("/db.mdb"))) << c.what;
    }
}

} // namespace
} // namespace qb
