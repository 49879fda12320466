#include "journeys/PackageLink.h"

#include "core/LoadLedgerlink.h"
#include "ledgerlink/pastel/journals/Journal.h"
#include "ledgerlink/pastel/records/RecordAlignment.h"
#include "ledgerlink/pastel/records/clsBtrvAPI.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

namespace qb::journey {

void installLedgerlinkBesideProgram()
{
    const QDir build(qEnvironmentVariable("QB_PROGRAM_BUILD_FOLDER"));
    const QString library = QString::fromLatin1(ledgerlink::LedgerlinkFileName);
    EXPECT_TRUE(QFile::copy(build.filePath(library), QDir(test::programFolder()).filePath(library)));
    const QDir built(build.filePath(QStringLiteral("DDF")));
    for (const QString& version : built.entryList(QDir::Dirs | QDir::NoDotAndDotDot)) {
        const QString to = QDir(test::programFolder()).filePath(QStringLiteral("DDF/") + version);
        QDir().mkpath(to);
        QFile::copy(built.filePath(version + QStringLiteral("/File.DDF")), to + QStringLiteral("/File.DDF"));
    }
}

QStringList journalBatchLines(const QString& companyFolder, std::int16_t companyVersion, std::int16_t entryType,
                              std::int16_t user)
{
    namespace lib = ledgerlink::lib;
    QStringList lines;
    lib::clsBtrvAPI client;
    client.OpenConnection(lib::JournalBatchFile(companyFolder, entryType, user), QString());
    if (!client.Status())
        return lines;
    for (client.GetFirst(0); !client.Eof(); client.GetNext()) {
        lib::RecordStructure s(lib::jb::Count);
        lib::RecordAlignment::RowToStruct(client.Record(), lib::JournalBatchTable(companyVersion), s);
        const auto text = [&s](std::size_t f) {
            const auto* v = std::get_if<QString>(&s.at(f));
            return v ? v->trimmed() : QString();
        };
        const auto* amount = std::get_if<double>(&s.at(lib::jb::Money1));
        lines << text(lib::jb::GDC) + u' ' + text(lib::jb::AccountNumber) + u' ' + text(lib::jb::Reference) + u' ' +
                     QString::number(amount ? *amount : 0.0, 'f', 2);
    }
    client.CloseConnection();
    return lines;
}

} // namespace qb::journey
