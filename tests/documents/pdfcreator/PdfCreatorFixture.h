#pragma once
// The PDF creator's tests: a writer on a file in the scratch folder, its content stream read back
// line by line, and pdfinfo on the finished file.

#include "documents/clsPDFCreator.h"

#include "support/FileBytes.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QProcess>

#include <gtest/gtest.h>

#include <memory>

namespace qb::test {

inline QString pdfCreatorReference(const QString& name)
{
    return QStringLiteral(QT_TESTCASE_SOURCEDIR) + QStringLiteral("/documents/pdfcreator/") + name;
}

// pdfinfo's exit code, with its report and complaints run together.
inline std::pair<int, QString> pdfinfo(const QString& path)
{
    QProcess process;
    process.start(QStringLiteral("pdfinfo"), {path});
    if (!process.waitForFinished(30000))
        return {-1, QString()};
    return {process.exitCode(), QString::fromLocal8Bit(process.readAllStandardOutput() + process.readAllStandardError())};
}

class PdfCreatorTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        pdf = std::make_unique<clsPDFCreator>();
        path = QDir(scratchFolder()).filePath(QStringLiteral("Creator.pdf"));
    }

    void open() { pdf->InitPDFFile(QString(path)); }

    QByteArray written() const { return fileBytes(path); }

    // The lines written since the last call (or since the file began), split on CR LF.
    QList<QByteArray> newLines()
    {
        const QByteArray all = fileBytes(path);
        QByteArray part = all.mid(seen);
        seen = all.size();
        if (part.endsWith("\r\n"))
            part.chop(2);
        return part.isEmpty() ? QList<QByteArray>() : part.split('\n').toVector();
    }

    // The lines the call writes (each line's CR LF taken off).
    template <typename Draw>
    QList<QByteArray> drawn(Draw draw)
    {
        newLines();
        draw();
        QList<QByteArray> lines = newLines();
        for (QByteArray& line : lines)
            if (line.endsWith('\r'))
                line.chop(1);
        return lines;
    }

    // Closes and checks that pdfinfo reads the file. pdfinfo reads no document without a page, so
    // such a document gets a blank one first.
    void closeAndCheck()
    {
        if (pdf->Pages() == 0) {
            pdf->BeginPage();
            pdf->EndPage();
        }
        pdf->ClosePDFFile();
        const auto [code, report] = pdfinfo(path);
        EXPECT_EQ(code, 0) << report.toStdString();
        EXPECT_FALSE(report.contains(QStringLiteral("Syntax Error"))) << report.toStdString();
    }

    std::unique_ptr<clsPDFCreator> pdf;
    QString path;
    qsizetype seen = 0;
};

} // namespace qb::test
