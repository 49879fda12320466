/*
 * Writes ledger journal lines through Journal and reads the batch files back as raw rows and
 * decoded fields. A batch belongs to one entry type and one user, and the company version decides
 * its record layout. ImportDocument creates a missing batch first, then checks the line, numbers
 * it and writes it; it returns "0" or the reason for a refusal. The last two tests work as a pair:
 * one starts two copies of the other as processes that append to the same batch.
 */
#include "ledgerlink/pastel/DocumentFixture.h"

#include "ledgerlink/pastel/journals/Journal.h"

#include "core/LoadLedgerlink.h"
#include "platform/types/Error.h"

#include "support/BuiltFiles.h"
#include "support/HelperProcesses.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>
#include <QProcessEnvironment>

#include <gtest/gtest.h>

#include <cstring>
#include <set>

using namespace Qt::StringLiterals;

namespace qb::ledgerlink::test {
namespace {

namespace jb = lib::jb;

// Keeps the raw row beside its decoded fields, so a test can check lengths and offsets as well as
// values.
struct Line {
    ByteArray row;
    lib::RecordStructure fields;
};

// Reads the batch in the order of its rows. The library returns a full path while rows() wants the
// name within the folder, so the folder and one separator are cut off.
std::vector<Line> batch(const DocumentCompany& c, std::int16_t entryType, std::int16_t user)
{
    std::vector<Line> out;
    const lib::FieldTable& table = lib::JournalBatchTable(static_cast<std::int16_t>(c.version));
    for (const ByteArray& row : c.rows(lib::JournalBatchFile(c.folder, entryType, user).mid(c.folder.size() + 1))) {
        // A new structure for each row keeps values of the previous row from showing through.
        lib::RecordStructure s(jb::Count);
        lib::RecordAlignment::RowToStruct(row, table, s);
        out.push_back({row, s});
    }
    return out;
}

// Gives T{} when the field is unassigned or holds another type, so an expected 0 or empty text
// does not prove that the field was written. An index beyond the structure throws.
template <class T>
T field(const Line& l, std::size_t f)
{
    const auto* p = std::get_if<T>(&l.fields.at(f));
    return p ? *p : T{};
}

// Builds a line dated in period 2 that lacks only what the caller chooses: the kind (G ledger, D
// customer, C supplier) and an account that exists.
std::unique_ptr<lib::Journal> journal(const DocumentCompany& c, const char* kind, const QString& account)
{
    auto j = std::make_unique<lib::Journal>();
    j->SetDataPath(c.folder);
    j->pDate = DateTime::fromDate(QDate(2024, 4, 15));
    j->pGDC = QString::fromLatin1(kind);
    j->pAccountNumber = account;
    j->pReference = u"REF1"_s;
    j->pDescription = u"Deposit interest"_s;
    j->pAmount = Currency::fromInt(114);
    return j;
}

void addLedgerAccount(const DocumentCompany& c, const char* code)
{
    // The ledger record grew from 585 to 590 bytes with version 9, and the data file must get
    // records of its own length.
    c.addCodeRecord(u"accmas.dat"_s, code, c.version >= 9 ? 590 : 585, ' ');
}

// One rate for every period; entry method byte 0 multiplies, any other divides.
void addCurrency(const DocumentCompany& c, std::int16_t code, double rate, std::uint8_t method)
{
    RecordBytes r(253, ' ');
    r.int16(0, code);
    std::vector<std::uint8_t> bytes = r.bytes();
    // Thirteen rates of eight bytes each start at offset 22 and end before 22 + 8 * 13 = 126. As
    // they are all equal, the period of a line does not matter.
    for (int i = 0; i < 13; ++i)
        std::memcpy(bytes.data() + 22 + 8 * i, &rate, 8);
    bytes[252] = method;
    InsertRecords(c.file(u"accfcurr.dat"_s), 253, {bytes});
}

TEST(JournalBatch, MissingBatchIsCreatedWithTheVersionsLayoutEvenWhenTheLineIsRefused)
{
    for (int version : {6, 11, 14}) {
        SCOPED_TRACE(version);
        const DocumentCompany c = DocumentCompany::make(u"jb_create_"_s + QString::number(version), version);
        auto j = journal(c, "G", u"9999000"_s);
        // The account is unknown on purpose: the refusal must come after the batch file was made,
        // which the rest of the test then opens.
        EXPECT_EQ(j->ImportDocument(5, 1), u"AccountCode | LedgerMaster '9999000' Not Found"_s);
        lib::clsBtrvAPI client;
        // In the file name the digit after ACCBTN is the entry type and the extension the user
        // number.
        client.OpenConnection(c.file(u"ACCBTN5.001"_s), QString());
        ASSERT_TRUE(client.Status());
        // The record length is asked of the file itself, since an empty batch has no row to
        // measure.
        EXPECT_EQ(client.Record().bytes.size(), version == 6 ? 180u : 181u);
        client.CloseConnection();
        EXPECT_TRUE(batch(c, 5, 1).empty());
    }
}

TEST(JournalBatch, LinesAreNumberedAndWrittenInTheVersionsLayout)
{
    for (int version : {6, 14}) {
        SCOPED_TRACE(version);
        const DocumentCompany c = DocumentCompany::make(u"jb_lines_"_s + QString::number(version), version);
        addLedgerAccount(c, "8400000");
        auto first = journal(c, "G", u"8400000"_s);
        first->pDescription = u"A description of forty characters long!!"_s;
        first->pBatchId = 10500001;
        first->pTaxType = 1;
        EXPECT_EQ(first->ImportDocument(5, 1), u"0"_s);
        auto second = journal(c, "D", u"C001"_s);
        EXPECT_EQ(second->ImportDocument(5, 1), u"0"_s);

        const std::vector<Line> lines = batch(c, 5, 1);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(field<std::int16_t>(lines[0], jb::LineNumber), 1);
        EXPECT_EQ(field<std::int16_t>(lines[1], jb::LineNumber), 2);
        EXPECT_EQ(lines[0].row.bytes.size(), version == 6 ? 180u : 181u);
        const Line& l = lines[0];
        EXPECT_EQ(field<QString>(l, jb::GDC), u"G"_s);
        // The description holds 36 characters, so the last four of the 40 are dropped.
        EXPECT_EQ(field<QString>(l, jb::Description), u"A description of forty characters lo"_s);
        EXPECT_EQ(field<std::int16_t>(l, jb::Period), 2);
        EXPECT_EQ(field<std::int16_t>(l, jb::EntryType), 5);
        EXPECT_EQ(field<std::int32_t>(l, jb::BatchId), 10500001);
        // With no contra account given, entry type 5 stores seven zeros and cashbook number 0.
        EXPECT_EQ(field<QString>(l, jb::ContraAccount), u"0000000"_s);
        EXPECT_EQ(field<std::int16_t>(l, jb::CashbookNumber), 0);
        EXPECT_EQ(field<std::int16_t>(l, jb::Flag35), -1);
        EXPECT_EQ(field<double>(l, jb::ExchangeRate), 1.0);
        EXPECT_EQ(field<std::uint8_t>(l, jb::UserNumber), 1);
        // 114.00 at 14 %: 100.00 and 14.00, in the fields of the layout.
        EXPECT_EQ(field<double>(l, jb::Money1), 114.0);
        EXPECT_EQ(field<double>(l, jb::Money2), 14.0);
        EXPECT_EQ(field<double>(l, jb::Money3), 14.0);
        EXPECT_EQ(field<double>(l, jb::Money5), 114.0);
        EXPECT_EQ(first->TaxAmount(), Currency::fromInt(14));
        // The record view after the second import is the first line.
        EXPECT_EQ(std::get<std::int16_t>(second->RecordView().at(jb::LineNumber)), 1);
        // The four date bytes lie at offsets 19 to 22 in both layouts; the end iterator at 23 is
        // exclusive.
        const ByteArray date(0, std::vector<std::uint8_t>(l.row.bytes.begin() + 19, l.row.bytes.begin() + 23));
        EXPECT_EQ(lib::PastelDateToDate(date), QDate(2024, 4, 15));
    }
}

TEST(JournalBatch, RefusedLinesAndWhatTheChecksLetThrough)
{
    const DocumentCompany c = DocumentCompany::make(u"jb_checks"_s, 14);
    addLedgerAccount(c, "8400000");
    addLedgerAccount(c, "BANK01");
    struct Case {
        const char* kind;
        QString account;
        QDate date;
        QString result;
    };
    // The cases share one batch. Codes are compared with their case, so "c001" does not find C001,
    // and a refused line must take no line number.
    const Case cases[] = {
        {"G", u"   "_s, QDate(2024, 4, 15), u"Account Number cannot be empty"_s},
        {"D", u"C999"_s, QDate(2024, 4, 15), u"AccountCode | Customer 'C999' Not Found"_s},
        {"D", u"c001"_s, QDate(2024, 4, 15), u"AccountCode | Customer 'c001' Not Found"_s},
        {"C", u"S999"_s, QDate(2024, 4, 15), u"AccountCode | Supplier 'S999' Not Found"_s},
        {"G", u"8400000"_s, QDate(2024, 2, 29), u"Date '"_s + QLocale().toString(QDate(2024, 2, 29), QLocale::ShortFormat) + u"' is out of period"_s},
        // The bounds of a period lie inside it.
        {"G", u"8400000"_s, QDate(2024, 3, 1), u"0"_s},
        {"G", u"8400000"_s, QDate(2024, 3, 31), u"0"_s},
        // A kind of its own is written without a check.
        {"X", u"ANY"_s, QDate(2024, 4, 15), u"0"_s},
    };
    for (const Case& k : cases) {
        SCOPED_TRACE(k.account.toStdString());
        auto j = journal(c, k.kind, k.account);
        j->pDate = DateTime::fromDate(k.date);
        EXPECT_EQ(j->ImportDocument(5, 2), k.result);
    }
    const std::vector<Line> lines = batch(c, 5, 2);
    // Three of the eight cases were accepted: the two period bounds and kind X.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(field<std::int16_t>(lines[0], jb::Period), 1);
    EXPECT_EQ(field<QString>(lines[2], jb::GDC), u"X"_s);

    // A code of seven characters is the customer lookup's error, raised through.
    auto longCode = journal(c, "D", u"C001234"_s);
    try {
        longCode->ImportDocument(5, 2);
        // Reached only if the import returns, for this case must throw rather than hand back a
        // message.
        ADD_FAILURE() << "no error";
    } catch (const Error& e) {
        EXPECT_EQ(e.number(), 23100);
    }
    auto contra = journal(c, "G", u"8400000"_s);
    contra->pContraAccount = u"7777000"_s;
    // The account itself exists, so the prefix shows that it was the contra account that failed.
    EXPECT_EQ(contra->ImportDocument(5, 2), u"ContraAccount | LedgerMaster '7777000' Not Found"_s);
}

TEST(JournalBatch, CashbookEntryTypesTakeTheCashbooksAccountAsContra)
{
    const DocumentCompany c = DocumentCompany::make(u"jb_cashbook"_s, 14);
    addLedgerAccount(c, "8400000");
    // For these two types the contra account comes from the cashbook, padded to seven characters,
    // although the journal sets none. The bank amount goes to Money6.
    for (std::int16_t type : {6, 7}) {
        auto j = journal(c, "G", u"8400000"_s);
        j->pBankCurrAmount = Currency::fromInt(114);
        EXPECT_EQ(j->ImportDocument(type, 1), u"0"_s);
        const std::vector<Line> lines = batch(c, type, 1);
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(field<QString>(lines[0], jb::ContraAccount), u"BANK01 "_s);
        EXPECT_EQ(field<std::int16_t>(lines[0], jb::CashbookNumber), 1);
        EXPECT_EQ(field<double>(lines[0], jb::Money6), 114.0);
    }
}

TEST(JournalBatch, CustomerCurrencyConvertsTheAmountAndTheViewReadsItByLayout)
{
    for (int version : {6, 14}) {
        SCOPED_TRACE(version);
        const DocumentCompany c = DocumentCompany::make(u"jb_currency_"_s + QString::number(version), version);
        c.addCustomer(u"F001"_s, u"Foreign"_s, false, 2);
        // Currency 3 has no rate record. The line is still accepted: it keeps its currency code,
        // uses rate 1 and leaves 114 unconverted.
        c.addCustomer(u"N001"_s, u"No rate record"_s, false, 3);
        addCurrency(c, 2, 4.0, 0);
        EXPECT_EQ(journal(c, "D", u"F001"_s)->ImportDocument(5, 1), u"0"_s);
        auto missing = journal(c, "D", u"N001"_s);
        EXPECT_EQ(missing->ImportDocument(5, 1), u"0"_s);
        EXPECT_EQ(missing->ExchangeRate(), 1.0);

        const std::vector<Line> lines = batch(c, 5, 1);
        ASSERT_EQ(lines.size(), 2u);
        EXPECT_EQ(field<std::int16_t>(lines[0], jb::CurrencyCode), 2);
        EXPECT_EQ(field<double>(lines[0], jb::ExchangeRate), 4.0);
        EXPECT_EQ(field<std::int16_t>(lines[1], jb::CurrencyCode), 3);
        EXPECT_EQ(field<double>(lines[1], jb::Money1), 114.0);

        lib::Journal view;
        view.SetDataPath(c.folder);
        view.LoadFromByteArray(lines[0].row);
        // The old layout keeps the amount first, the new one the converted amount.
        EXPECT_EQ(view.pAmount, Currency::fromInt(version == 6 ? 114 : 456));
        EXPECT_EQ(view.pAccountNumber, u"F001   "_s);
    }
}

TEST(JournalBatch, NextBatchIdCountsOnlyTheUsersAndEntryTypesBatches)
{
    const DocumentCompany c = DocumentCompany::make(u"jb_batchid"_s, 14);
    addLedgerAccount(c, "8400000");
    lib::Journal ids;
    ids.SetDataPath(c.folder);
    // The ID is user * 10000000 + entry type * 100000 + a running number: user 1 and type 5 give
    // 10500001.
    EXPECT_EQ(ids.GetNextBatchId(5, 1), 10500001);
    // An empty batch file reads the same.
    journal(c, "G", u"   "_s)->ImportDocument(5, 1);
    EXPECT_EQ(ids.GetNextBatchId(5, 1), 10500001);
    // Only 10500007 belongs to user 1 and type 5. 20500009 carries user 2, 10600008 type 6, and 0
    // neither, so the next ID is 10500008 although a higher one is in the file.
    for (std::int32_t id : {10500007, 20500009, 10600008, 0}) {
        auto j = journal(c, "G", u"8400000"_s);
        j->pBatchId = id;
        ASSERT_EQ(j->ImportDocument(5, 1), u"0"_s);
    }
    EXPECT_EQ(ids.GetNextBatchId(5, 1), 10500008);
    EXPECT_EQ(ids.GetNextBatchId(5, 12), 120500001);
}

TEST(JournalBatch, TheProgramsJournalComesFromTheLibrary)
{
    // The built library must be linked into place before it is loaded, and loaded before
    // NewJournal can hand out a journal.
    ASSERT_TRUE(qb::test::linkBuiltFile(u"libledgerlink.so"_s));
    ASSERT_TRUE(LoadLedgerlink());
    const DocumentCompany c = DocumentCompany::make(u"jb_library"_s, 14);
    const std::unique_ptr<ledgerlink::Journal> j = ledgerlink::NewJournal();
    j->SetDataPath(c.folder);
    j->pDate = DateTime::fromDate(QDate(2024, 5, 2));
    j->pGDC = u"D"_s;
    j->pAccountNumber = u"C001"_s;
    j->pAmount = Currency::fromInt(50);
    EXPECT_EQ(j->ImportDocument(5, 1), u"0"_s);
    // The line was written without a batch ID, so the first ID is still free.
    EXPECT_EQ(j->GetNextBatchId(5, 1), 10500001);
    ASSERT_EQ(batch(c, 5, 1).size(), 1u);
    EXPECT_EQ(field<std::int16_t>(batch(c, 5, 1)[0], jb::Period), 3);
}

constexpr int kLinesEach = 10;

// Does the writing for the next test. In an ordinary run it has no helper index and skips itself.
TEST(JournalWriterHelper, AppendsLinesOneAfterAnother)
{
    if (qb::test::helperIndex() < 0)
        GTEST_SKIP() << "runs only as a helper process of the journal tests";
    // Built from the folder the parent passed on, not with make(), so that both processes write to
    // the same company.
    const DocumentCompany c{qEnvironmentVariable("QB_TEST_FOLDER"), 14};
    // Three take part in the meeting: two writers and the parent. Waiting for them all makes the
    // imports overlap instead of running one after the other.
    ASSERT_TRUE(qb::test::meetAt(c.folder, u"go"_s, 3));
    for (int i = 0; i < kLinesEach; ++i) {
        auto j = journal(c, "G", u"8400000"_s);
        j->pReference = u"P%1L%2"_s.arg(qb::test::helperIndex()).arg(i);
        // The parent knows the outcome only from this output and picks the lines out by the word
        // "result".
        std::printf("result %s\n", j->ImportDocument(5, 1).toLatin1().constData());
    }
    std::fflush(stdout);
}

TEST(JournalBatch, TwoWritersAtOnceKeepEveryLineUnderItsOwnNumber)
{
    const DocumentCompany c = DocumentCompany::make(u"jb_together"_s, 14);
    // The account must be in place before the writers start, or their lines would be refused.
    addLedgerAccount(c, "8400000");
    QProcessEnvironment env;
    env.insert(u"QB_TEST_FOLDER"_s, c.folder);
    // The filter must match the name of the helper test exactly, otherwise the processes would run
    // no writer.
    qb::test::HelperProcesses writers(2, u"JournalWriterHelper.AppendsLinesOneAfterAnother"_s, env);
    ASSERT_TRUE(qb::test::meetAt(c.folder, u"go"_s, 3));
    int written = 0;
    for (const QStringList& lines : writers.finish())
        for (const QString& line : lines)
            if (line.startsWith(u"result "_s))
                written += line == u"result 0"_s ? 1 : (ADD_FAILURE() << line.toStdString(), 0);
    const std::vector<Line> lines = batch(c, 5, 1);
    // Every line reported as written is in the batch, each under a number of its own.
    EXPECT_EQ(static_cast<int>(lines.size()), written);
    EXPECT_EQ(written, 2 * kLinesEach);
    std::set<std::int16_t> numbers;
    std::set<QString> references;
    for (const Line& l : lines) {
        numbers.insert(field<std::int16_t>(l, jb::LineNumber));
        references.insert(field<QString>(l, jb::Reference).trimmed());
    }
    // A set drops duplicates, so equal sizes mean that no number was given twice. The references,
    // such as P0L3, do the same for the content: no line was stored twice in place of another.
    EXPECT_EQ(numbers.size(), lines.size());
    EXPECT_EQ(references.size(), lines.size());
}

} // namespace
} // namespace qb::ledgerlink::test
