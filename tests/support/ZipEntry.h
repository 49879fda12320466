#pragma once
// One entry of a zip file (a saved workbook's part) read back as text; empty when it is missing.

#include <QFile>
#include <QString>

#include <zip.h>

namespace qb::test {

inline QString zipEntryText(const QString& path, const char* name)
{
    int error = 0;
    zip_t* archive = zip_open(QFile::encodeName(path).constData(), ZIP_RDONLY, &error);
    if (!archive)
        return {};
    QByteArray bytes;
    if (zip_file_t* file = zip_fopen(archive, name, 0)) {
        char buffer[4096];
        zip_int64_t n = 0;
        while ((n = zip_fread(file, buffer, sizeof buffer)) > 0)
            bytes.append(buffer, static_cast<int>(n));
        zip_fclose(file);
    }
    zip_close(archive);
    return QString::fromUtf8(bytes);
}

} // namespace qb::test
