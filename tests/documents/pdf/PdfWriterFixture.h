#pragma once
// The PDF writer's tests: small metric files of a few glyphs written into a folder, a writer that
// measures from them, and the written file read back.

#include "documents/clsPDF.h"

#include "support/FileBytes.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

#include <memory>

namespace qb::test {

// A metric file whose glyphs are space 278, A 500, B 250 and C 722, then a glyph without a code.
inline QByteArray smallMetrics(const QByteArray& fontName)
{
    return "StartFontMetrics 4.1\r\n"
           "FontName " + fontName + "\r\n"
           "StartCharMetrics 5\r\n"
           "C 32 ; WX 278 ; N space ; B 0 0 0 0 ;\r\n"
           "C 65 ; WX 500 ; N A ; B 0 0 480 700 ;\r\n"
           "C 66 ; WX 250.7 ; N B ; B 0 0 240 700 ;\r\n"
           "C 67 ; WX 722 ; N C ; B 0 0 700 700 ;\r\n"
           "C -1 ; WX 600 ; N Euro ; B 0 0 500 700 ;\r\n"
           "EndCharMetrics\r\n"
           "EndFontMetrics\r\n";
}

// Writes the small metric file under each name into the folder.
inline void writeSmallMetrics(const QString& folder, const QStringList& fontNames)
{
    QDir().mkpath(folder);
    for (const QString& name : fontNames)
        ASSERT_TRUE(writeFileBytes(QDir(folder).filePath(name + QStringLiteral(".afm")), smallMetrics(name.toLatin1())));
}

class PdfWriterTest : public ::testing::Test {
protected:
    // The fonts the program folder holds before the writer is made.
    virtual QStringList programFonts() const { return {QStringLiteral("Courier"), QStringLiteral("Helvetica-Bold")}; }

    void SetUp() override
    {
        writeSmallMetrics(programFolder(), programFonts());
        pdf = std::make_unique<clsPDF>();
        path = QDir(scratchFolder()).filePath(QStringLiteral("Document.pdf"));
    }

    // Begins a document in the file at path.
    void begin()
    {
        pdf->PDFFileName(path);
        pdf->PDFBeginDoc();
    }

    QByteArray written() const { return fileBytes(path); }

    // The text of object n as the file holds it, from its "n 0 obj" line to its "endobj".
    static QByteArray object(const QByteArray& file, int n)
    {
        const QByteArray head = QByteArray::number(n) + " 0 obj\r\n";
        qsizetype at = file.startsWith(head) ? 0 : file.indexOf("\r\n" + head);
        if (at < 0)
            return QByteArray();
        if (at > 0 || !file.startsWith(head))
            at += 2;
        const qsizetype end = file.indexOf("endobj\r\n", at);
        return end < 0 ? QByteArray() : file.mid(at, end + 8 - at);
    }

    // The catalog object: the one the trailer's /Root names.
    static QByteArray catalog(const QByteArray& file)
    {
        const QRegularExpression root(QStringLiteral("/Root (\\d+) 0 R"));
        const auto match = root.match(QString::fromLatin1(file));
        return match.hasMatch() ? object(file, match.captured(1).toInt()) : QByteArray();
    }

    std::unique_ptr<clsPDF> pdf;
    QString path;
};

} // namespace qb::test
