/*
 * Checks that importing an invoice is all or nothing and that importers running at once never
 * share a document number. The importing runs in helper processes that execute the
 * DocumentImporterHelper tests, told what to do through environment variables. Parent and helpers
 * work on one company folder and meet at named barriers, so a kill or a simultaneous start happens
 * at a known moment. The parent then reads headers, lines and the next number from the files.
 */
#include "ledgerlink/pastel/DocumentFixture.h"

#include "ledgerlink/pastel/records/RecordManager.h"

#include "support/HelperProcesses.h"
#include "support/TestEnvironment.h"

#include <QProcessEnvironment>
#include <QThread>

#include <gtest/gtest.h>

#include <cstdio>
#include <set>

using namespace Qt::StringLiterals;

namespace qb::ledgerlink::test {
namespace {

using lib::PastelInvoiceImport;

// Imports a two-line invoice and stops for good at the n-th call of the operation named in the
// environment, after telling the test so.
TEST(DocumentImporterHelper, StopsInsideTheWriteAndWaitsToBeKilled)
{
    if (qb::test::helperIndex() < 0)
        GTEST_SKIP() << "runs only as a helper process of the document tests";
    const QString folder = qEnvironmentVariable("QB_TEST_FOLDER");
    const auto operation = static_cast<std::int16_t>(qEnvironmentVariableIntValue("QB_STOP_OPERATION"));
    const int at = qEnvironmentVariableIntValue("QB_STOP_AT");
    const QString barrier = qEnvironmentVariable("QB_STOP_NAME");
    const DocumentCompany c{folder, 14};
    auto d = c.invoice();
    d->setpLinesSearchType(7);
    // The added line gives the invoice two lines, which makes the header the third insert.
    d->AddLine();
    // Counts only calls of the chosen operation. With Insert and 3, the two line inserts raise it
    // to 1 and 2, and the header's insert stops the import.
    int seen = 0;
    lib::setRecordManagerObserver([&](const lib::RecordManagerCall& call) {
        if (call.operation == operation && ++seen == at) {
            qb::test::meetAt(folder, barrier, 2);
            // Sleeping inside the observer keeps ImportDocument from returning, so the process
            // dies with the write unfinished.
            QThread::sleep(60); // killed here
        }
    });
    d->ImportDocument(3, 1, QString());
}

TEST(DocumentProcesses, AnImporterKilledAtAnyWriteLeavesNothingTaken)
{
    const auto c = DocumentCompany::make(u"killed"_s, 14);
    // The user's next number, the first line, the second line, the header.
    const std::pair<std::int16_t, int> stops[] = {
        {lib::btr::Update, 1}, {lib::btr::Insert, 1}, {lib::btr::Insert, 2}, {lib::btr::Insert, 3}};
    for (const auto& [operation, at] : stops) {
        SCOPED_TRACE(operation * 10 + at);
        // All rounds share one folder, so each needs a barrier name of its own.
        const QString name = u"stop%1_%2"_s.arg(operation).arg(at);
        QProcessEnvironment env;
        env.insert(u"QB_TEST_FOLDER"_s, c.folder);
        env.insert(u"QB_STOP_OPERATION"_s, QString::number(operation));
        env.insert(u"QB_STOP_AT"_s, QString::number(at));
        env.insert(u"QB_STOP_NAME"_s, name);
        {
            qb::test::HelperProcesses importer(1, u"DocumentImporterHelper.StopsInsideTheWriteAndWaitsToBeKilled"_s, env);
            ASSERT_TRUE(qb::test::meetAt(c.folder, name, 2));
        }
        EXPECT_EQ(c.headers().size(), 0u);
        EXPECT_EQ(c.lines().size(), 0u);
        // The number must still be the first one even when the stop came after the user's next
        // number was updated.
        EXPECT_EQ(c.nextNumber(1, 2), u"IN000001"_s);
    }
    // A complete import after four kills shows that no lock or half-written record stands in its
    // way. This invoice has only its one line.
    auto d = c.invoice();
    ASSERT_EQ(d->ImportDocument(3, 1, QString()), u"Import Completed Successfully"_s);
    EXPECT_EQ(d->pDocumentNumber(), u"IN000001"_s);
    EXPECT_EQ(c.headers().size(), 1u);
    EXPECT_EQ(c.lines().size(), 1u);
}

constexpr int kDocuments = 8;

TEST(DocumentImporterHelper, ImportsInvoicesOneAfterAnother)
{
    if (qb::test::helperIndex() < 0)
        GTEST_SKIP() << "runs only as a helper process of the document tests";
    const DocumentCompany c{qEnvironmentVariable("QB_TEST_FOLDER"), 14};
    // Three parties meet: two helpers and the parent, so neither importer gets a head start.
    ASSERT_TRUE(qb::test::meetAt(c.folder, u"go"_s, 3));
    for (int i = 0; i < kDocuments; ++i) {
        auto d = c.invoice();
        ASSERT_EQ(d->ImportDocument(3, 1, QString()), u"Import Completed Successfully"_s);
        std::printf("taken %s\n", d->pDocumentNumber().toLatin1().constData());
    }
    std::fflush(stdout);
}

TEST(DocumentProcesses, TwoImportersAtOnceDrawDifferentNumbers)
{
    const auto c = DocumentCompany::make(u"together"_s, 14);
    QProcessEnvironment env;
    env.insert(u"QB_TEST_FOLDER"_s, c.folder);
    qb::test::HelperProcesses importers(2, u"DocumentImporterHelper.ImportsInvoicesOneAfterAnother"_s, env);
    ASSERT_TRUE(qb::test::meetAt(c.folder, u"go"_s, 3));
    // A number drawn twice collapses into one entry, and a helper that fails early prints fewer
    // lines; either way the set falls short of 16.
    std::set<QString> numbers;
    for (const QStringList& lines : importers.finish())
        for (const QString& line : lines)
            if (line.startsWith(u"taken "_s))
                numbers.insert(line.mid(6));
    EXPECT_EQ(numbers.size(), static_cast<std::size_t>(2 * kDocuments));
    EXPECT_EQ(c.headers().size(), static_cast<std::size_t>(2 * kDocuments));
    // After 16 documents the next is 17, padded to two digits as IN000017. The pattern holds while
    // kDocuments is at most 49.
    EXPECT_EQ(c.nextNumber(1, 2), u"IN0000%1"_s.arg(2 * kDocuments + 1, 2, 10, QChar(u'0')));
}

} // namespace
} // namespace qb::ledgerlink::test
