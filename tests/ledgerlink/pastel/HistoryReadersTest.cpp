/*
 * Checks reading stored documents back: a customer's headers from acchisth.dat and a document's
 * lines from acchistl.dat, across company versions with different record layouts. The helpers
 * build a company folder, pack field values into records through the library's own field tables
 * and insert them, and the collections under test then load them by customer code or document
 * number. A collection is given its data path before it loads. The record observer and a registry
 * value outlive a single call, so the tests that set them also set them back.
 */
#include "ledgerlink/pastel/DocumentFixture.h"

#include "ledgerlink/pastel/documents/HistoryRecords.h"
#include "ledgerlink/pastel/history/HistoryHeaders.h"
#include "ledgerlink/pastel/history/HistoryLines.h"
#include "ledgerlink/pastel/history/ReceiptTransactions.h"

#include "core/LoadLedgerlink.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "platform/system/RegistryStore.h"
#include "platform/types/Error.h"
#include "support/BuiltFiles.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb::ledgerlink::test {
namespace {

using lib::HistoryLayout;
using lib::HistoryRecords;

// An empty company of the version, as the version detector finds it.
QString historyCompany(const QString& name, int version)
{
    const QString folder = qb::test::scratchFolder() + u'/' + name;
    const CompanyFolder company(folder, version);
    if (version == 8)
        Touch(folder, "acctrnsn.dat");
    if (version == 9)
        Touch(folder, "accgaap.dat");
    // From version 10 on, the folder is told apart by the two bytes handed to NewerCompany. Only
    // 10 has a first byte of its own; 11 and every later version get the same one.
    if (version >= 10) {
        QFile::remove(folder + u"/accprmsy.dat"_s);
        NewerCompany(folder, {static_cast<std::uint8_t>(version == 10 ? 0x20 : 0x78), 0x20});
    }
    return folder;
}

HistoryLayout layoutOf(int version)
{
    return lib::HistoryLayoutFor(static_cast<std::int16_t>(version));
}

// Holds just the values that differ between test rows; headerRow fills in the rest with constants
// that the tests compare against.
struct Header {
    std::int16_t type;
    const char* number;
    const char* customer;
};

std::vector<std::uint8_t> headerRow(int version, const Header& h)
{
    using namespace lib::hh;
    // One slot per field, indexed by the constants of lib::hh. Slots not set below stay
    // default-constructed and are packed that way.
    std::vector<lib::FieldValue> v(Count);
    v[DocumentType] = h.type;
    v[DocumentNumber] = QString::fromLatin1(h.number);
    v[CustomerCode] = QString::fromLatin1(h.customer);
    v[HeaderDate] = lib::PastelDateBytesOf(QDate(2024, 4, 15));
    v[OrderNumber] = u"PO-77"_s;
    v[SalesmanCode] = u"S1"_s;
    v[UserID] = std::uint8_t{3};
    // The stored byte is the reverse of what the reader returns: an invoice of type 3 is written
    // with 1 and its Exclusive() reads false, while a quote of type 1 is written with 0 and reads
    // true.
    v[Exclusive] = static_cast<std::uint8_t>(h.type == 3 ? 1 : 0);
    v[CostCode] = u"JOB1"_s;
    v[Period] = std::int16_t{102};
    v[CurrencyCode] = std::int16_t{4};
    v[ExchangeRate] = 1.5;
    v[Total] = 200.0;
    v[TotalTax] = 28.0;
    v[InvoiceDeleted] = u"N"_s;
    v[InvoicePrintStatus] = u"P"_s;
    return HistoryRecords::Pack(HistoryRecords::BuildHeaderFieldTable(layoutOf(version)), v).bytes;
}

void addHeaders(const QString& folder, int version, const std::vector<std::vector<std::uint8_t>>& rows)
{
    // The length comes from the version's own table, 463 bytes for version 9 and 473 for version
    // 11, and must fit the rows made by headerRow for the same version.
    const auto length = HistoryRecords::BuildHeaderFieldTable(layoutOf(version)).recordLength;
    InsertRecords(folder + u"\\acchisth.dat"_s, static_cast<std::uint16_t>(length), rows);
}

// The varying part of a line row. linkNum matters most, since it decides both the order and the
// key of a loaded line.
struct Line {
    std::int16_t type;
    const char* number;
    std::int32_t linkNum;
    const char* description;
};

std::vector<std::uint8_t> lineRow(int version, const Line& l)
{
    using namespace lib::hl;
    std::vector<lib::FieldValue> v(Count);
    v[UserID] = std::uint8_t{3};
    v[DocumentType] = l.type;
    v[DocumentNumber] = QString::fromLatin1(l.number);
    v[ItemCode] = u"DRILL"_s;
    v[CustomerCode] = u"CUST01"_s;
    v[SearchType] = std::uint8_t{4};
    v[DDate] = lib::PastelDateBytesOf(QDate(2024, 4, 15));
    v[UnitUsed] = u"EACH"_s;
    v[TaxType] = std::int16_t{1};
    v[DiscountType] = std::int16_t{2};
    v[DiscountPerc] = std::int16_t{5};
    v[Description] = QString::fromLatin1(l.description);
    v[Qty] = 2.0;
    v[UnitPrice] = 100.0;
    v[LinkNum] = l.linkNum;
    v[Reserved15] = 1.0;
    // The flag is false only for version 10, whose lines are 276 bytes instead of 278.
    return HistoryRecords::Pack(HistoryRecords::BuildLineFieldTable(layoutOf(version), version != 10), v).bytes;
}

void addLines(const QString& folder, int version, const std::vector<Line>& lines)
{
    std::vector<std::vector<std::uint8_t>> rows;
    for (const Line& l : lines)
        rows.push_back(lineRow(version, l));
    // The record length is taken from the first row, so lines must not be empty. Rows of one
    // version all have the same length.
    InsertRecords(folder + u"\\acchistl.dat"_s, static_cast<std::uint16_t>(rows.front().size()), rows);
}

// Joins number and type so that one comparison covers content and order. The number keeps its
// stored padding, so CR01 of type 4 becomes "CR01    /4".
std::vector<QString> numbersOf(const lib::HistoryHeaders& headers)
{
    std::vector<QString> out;
    for (const auto& h : headers.NewEnum())
        out.push_back(h->DocumentNumber() + u'/' + QString::number(h->DocumentType()));
    return out;
}

TEST(HistoryReaders, TheReaderOfEachCompanyVersion)
{
    struct Case {
        std::int16_t version;
        std::int16_t headerLength; // 0: no reader
        bool lines;
    };
    // Support is not a plain range: 12 has no reader although 11 and 14 do, and 9 can read headers
    // but not lines.
    const Case cases[] = {{6, 0, false},   {7, 0, false},   {8, 0, false},   {9, 463, false},
                          {10, 473, true}, {11, 473, true}, {12, 0, false},  {14, 473, true},
                          {17, 473, true}, {18, 473, true}, {19, 473, true}, {20, 0, false}};
    for (const Case& c : cases) {
        const auto header = lib::HistoryHeaderReaderFor(c.version);
        // A missing reader counts as length 0, which lets one table column cover both cases.
        EXPECT_EQ(header ? header->RecordLength() : 0, c.headerLength) << c.version;
        EXPECT_EQ(lib::HistoryLineReaderFor(c.version) != nullptr, c.lines) << c.version;
    }
    EXPECT_EQ(lib::clsHistoryLineVer10().RecordLength(), 278);
    // A header without a reader fails on every member.
    lib::HistoryHeader none;
    EXPECT_EQ(errorOf([&] { none.RecordLength(); }), err::ObjectNotSet);
    EXPECT_EQ(errorOf([&] { none.DocumentNumber(); }), err::ObjectNotSet);
}

TEST(HistoryHeaders, TheCustomersDocumentsInKeyOrderWithoutSupplierDocuments)
{
    const QString folder = historyCompany(u"h11"_s, 11);
    // Key 0 orders by type, then number: the customer's first document is the file's first.
    addHeaders(folder, 11,
               {headerRow(11, {3, "IN000002", "CUST01"}), headerRow(11, {1, "QU000001", "CUST01"}),
                headerRow(11, {3, "IN000001", "CUST01"}), headerRow(11, {3, "IN000003", "OTHER1"}),
                headerRow(11, {6, "SI000001", "CUST01"}), headerRow(11, {8, "SC000001", "CUST01"}),
                headerRow(11, {106, "SI000002", "CUST01"}), headerRow(11, {108, "SC000002", "CUST01"}),
                headerRow(11, {4, "CR01", "CUST01"})});
    lib::HistoryHeaders headers;
    // Counting is allowed before any path is set or anything is loaded.
    EXPECT_EQ(headers.Count(), 0);
    EXPECT_EQ(headers.SetDataPath(folder), 0);
    headers.LoadAllHistoryHeadersForCustomer(u"CUST01"_s);
    // Of the nine rows, the one for OTHER1 and the four of types 6, 8, 106 and 108 drop out. The
    // other four come by type and then number, so the quote leads although it was inserted second.
    EXPECT_EQ(numbersOf(headers), (std::vector<QString>{u"QU000001/1"_s, u"IN000001/3"_s, u"IN000002/3"_s,
                                                         u"CR01    /4"_s}));
    // Positions start at 1, so this is IN000001, the first of the two invoices.
    const auto h = headers.Item(2);
    EXPECT_EQ(h->CustomerCode(), u"CUST01"_s);
    EXPECT_EQ(h->HeaderDate(), QDate(2024, 4, 15));
    // Text comes back blank-padded to the field's width, here 25 characters; callers that compare
    // must pad or trim.
    EXPECT_EQ(h->OrderNumber(), u"PO-77"_s.leftJustified(25));
    EXPECT_EQ(h->SalesmanCode(), u"S1   "_s);
    EXPECT_EQ(h->UserID(), 3);
    EXPECT_FALSE(h->Exclusive());
    EXPECT_TRUE(headers.Item(1)->Exclusive());
    EXPECT_EQ(h->CostCode(), u"JOB1 "_s);
    EXPECT_EQ(h->Period(), 102);
    EXPECT_EQ(h->CurrencyCode(), 4);
    EXPECT_EQ(h->ExchangeRate(), 1.5);
    EXPECT_EQ(h->Total(), 200.0);
    EXPECT_EQ(h->TotalTax(), 28.0);
    EXPECT_EQ(h->InvoiceDeleted(), u"N"_s);
    EXPECT_EQ(h->InvoicePrintStatus(), u"P"_s);
    EXPECT_EQ(h->RecordLength(), 473);
    // Four documents are loaded, so 5 is the first position past the end.
    EXPECT_EQ(errorOf([&] { headers.Item(5); }), err::SubscriptOutOfRange);

    // A second load replaces the first.
    headers.LoadAllHistoryHeadersForCustomer(u"OTHER1"_s);
    EXPECT_EQ(numbersOf(headers), (std::vector<QString>{u"IN000003/3"_s}));
    // An unknown customer is no error; the load just leaves the collection empty.
    headers.LoadAllHistoryHeadersForCustomer(u"NOBODY"_s);
    EXPECT_EQ(headers.Count(), 0);
    // A code wider than the field is no customer's.
    headers.LoadAllHistoryHeadersForCustomer(u"CUST01X"_s);
    // Cut to six characters the code would equal CUST01, which has four loadable documents in this
    // file. A count of zero shows that it isn't cut.
    EXPECT_EQ(headers.Count(), 0);
}

TEST(HistoryHeaders, AShortCodeMatchesPaddedWithZeroBytesOrWithBlanks)
{
    const QString folder = historyCompany(u"short"_s, 10);
    std::vector<std::uint8_t> zeroPadded = headerRow(10, {3, "IN000001", "C001"});
    // The customer code takes bytes 10 to 15 of the record. C001 fills the first four, so these
    // two are the padding, changed here from blanks to zero bytes.
    zeroPadded[14] = 0;
    zeroPadded[15] = 0;
    addHeaders(folder, 10,
               {zeroPadded, headerRow(10, {3, "IN000002", "C001"}), headerRow(10, {3, "IN000003", "C0012"})});
    lib::HistoryHeaders headers;
    headers.SetDataPath(folder);
    headers.LoadAllHistoryHeadersForCustomer(u"C001"_s);
    // Both paddings match, but C0012 doesn't: the padding is part of the comparison, so a short
    // code never acts as a prefix.
    ASSERT_EQ(numbersOf(headers), (std::vector<QString>{u"IN000001/3"_s, u"IN000002/3"_s}));
    // The reader returns the bytes as stored, so the same customer's code differs between the two
    // documents.
    EXPECT_EQ(headers.Item(1)->CustomerCode(), u"C001\0\0"_s);
    EXPECT_EQ(headers.Item(2)->CustomerCode(), u"C001  "_s);

    // The request itself: the zero-padded term first, or-ed with the blank-padded one.
    const ByteArray r = lib::HistoryHeaders::BuildCustomerFilter(u"UC"_s, u"C001"_s, 473);
    // The buffer is the record length plus 8, 473 + 8 = 481, though the request itself fills only
    // the first 42 bytes.
    ASSERT_EQ(r.bytes.size(), 481u);
    const std::vector<std::uint8_t> head(r.bytes.begin(), r.bytes.begin() + 42);
    // The request is 8 bytes, two terms of 13 and 8 more, 42 in all, which is also its first
    // value. The record length 473 is 0x1D9, written low byte first as 0xD9, 1.
    const std::vector<std::uint8_t> expected = {42, 0, 'U', 'C', 0, 0, 2, 0,
                                                0, 6, 0, 10, 0, 1, 2, 'C', '0', '0', '1', 0, 0,
                                                0, 6, 0, 10, 0, 1, 0, 'C', '0', '0', '1', ' ', ' ',
                                                1, 0, 1, 0, 0xD9, 1, 0, 0};
    EXPECT_EQ(head, expected);
    // A full code needs one term: the 29 bytes.
    EXPECT_EQ(*lib::HistoryHeaders::BuildCustomerFilter(u"EG"_s, u"CUST01"_s, 463).at(0), 29);
}

TEST(HistoryHeaders, VersionNineThroughItsLayoutAndVersionsWithoutReaderFail)
{
    const QString nine = historyCompany(u"h9"_s, 9);
    addHeaders(nine, 9, {headerRow(9, {3, "IN000001", "CUST01"})});
    addLines(nine, 9, {{3, "IN000001", 1, "Drill"}});
    lib::HistoryHeaders headers;
    headers.SetDataPath(nine);
    headers.LoadAllHistoryHeadersForCustomer(u"CUST01"_s);
    ASSERT_EQ(headers.Count(), 1);
    // Version 9 keeps 15 characters of the order number where version 11 keeps 25, so the same
    // value comes back with less padding.
    EXPECT_EQ(headers.Item(1)->OrderNumber(), u"PO-77"_s.leftJustified(15));
    EXPECT_EQ(headers.Item(1)->SalesmanCode(), u"S1   "_s);
    EXPECT_EQ(headers.Item(1)->Total(), 200.0);
    EXPECT_EQ(headers.Item(1)->RecordLength(), 463);

    // Every open is closed, also by a load that fails part way.
    int opens = 0;
    int closes = 0;
    // The lambda holds references to the two local counters, so it must be removed before the test
    // returns. Only non-fatal checks stand between here and the removal, so a failed one can't
    // skip it.
    lib::setRecordManagerObserver([&](const lib::RecordManagerCall& c) {
        opens += c.operation == lib::btr::Open;
        closes += c.operation == lib::btr::Close;
    });
    lib::HistoryLines lines;
    lines.SetDataPath(nine);
    // The line is in the file, but version 9 has no line reader, so the load fails once it needs
    // one and adds nothing.
    EXPECT_EQ(errorOf([&] { lines.LoadAllHistoryLinesForDocument(u"IN000001"_s); }), err::ObjectNotSet);
    EXPECT_EQ(lines.Count(), 0);
    // Version 8 has no header reader, whether or not the customer has documents.
    const QString eight = historyCompany(u"h8"_s, 8);
    headers.SetDataPath(eight);
    EXPECT_EQ(errorOf([&] { headers.LoadAllHistoryHeadersForCustomer(u"CUST01"_s); }), err::ObjectNotSet);
    // The header loaded from the version 9 company is gone too; a failed load doesn't leave the
    // previous customer's documents behind.
    EXPECT_EQ(headers.Count(), 0);
    lib::setRecordManagerObserver({});
    // Counts the two failing loads only, since the successful header load ran before the observer
    // was set.
    EXPECT_EQ(opens, 2);
    EXPECT_EQ(closes, opens);
}

TEST(HistoryLines, TheDocumentsLinesInLinkNumOrderKeyedByLinkNum)
{
    const QString folder = historyCompany(u"l11"_s, 11);
    // Three lines of one number under three types: key 0 brings them as 3, 1, 2.
    addLines(folder, 11,
             {{1, "IN000001", 3, "Third"}, {3, "IN000001", 1, "First"}, {5, "IN000001", 2, "Second"},
              {3, "IN000002", 1, "Other document"}});
    lib::HistoryLines lines;
    EXPECT_EQ(lines.Count(), 0);
    EXPECT_EQ(lines.SetDataPath(folder), 0);
    lines.LoadAllHistoryLinesForDocument(u"IN000001"_s);
    ASSERT_EQ(lines.Count(), 3);
    std::vector<std::int32_t> order;
    for (const auto& l : lines.NewEnum())
        order.push_back(l->LinkNum());
    // The file's key brings the types 1, 3 and 5 in turn, which is LinkNum 3, 1, 2, so the
    // collection has to order the lines itself.
    EXPECT_EQ(order, (std::vector<std::int32_t>{1, 2, 3}));
    // Text selects by LinkNum and a number selects by position. They agree here only because the
    // LinkNums run from 1 without a gap.
    EXPECT_EQ(lines.Item(u"2"_s), lines.Item(2));
    const auto l = lines.Item(u"2"_s);
    EXPECT_EQ(l->Description(), u"Second"_s.leftJustified(40));
    EXPECT_EQ(l->DocumentType(), 5);
    EXPECT_EQ(l->DocumentNumber(), u"IN000001"_s);
    EXPECT_EQ(l->ItemCode(), u"DRILL"_s.leftJustified(15));
    // The customer code is seven characters wide in a line but six in a header, so the two don't
    // compare equal as they are.
    EXPECT_EQ(l->CustomerCode(), u"CUST01 "_s);
    EXPECT_EQ(l->UserID(), 3);
    EXPECT_EQ(l->SearchType(), 4);
    EXPECT_EQ(l->DDate(), QDate(2024, 4, 15));
    EXPECT_EQ(l->UnitUsed(), u"EACH"_s);
    EXPECT_EQ(l->TaxType(), 1);
    EXPECT_EQ(l->DiscountType(), 2);
    EXPECT_EQ(l->DiscountPerc(), 5);
    EXPECT_EQ(l->Qty(), 2.0);
    EXPECT_EQ(l->UnitPrice(), 100.0);
    EXPECT_EQ(l->RecordLength(), 278);
    // A missing key raises a different error from a position out of range, which gives
    // SubscriptOutOfRange on the headers.
    EXPECT_EQ(errorOf([&] { lines.Item(u"9"_s); }), err::InvalidProcedureCall);

    lines.LoadAllHistoryLinesForDocument(u"IN000002"_s);
    ASSERT_EQ(lines.Count(), 1);
    EXPECT_EQ(lines.Item(1)->Description(), u"Other document"_s.leftJustified(40));
    lines.LoadAllHistoryLinesForDocument(u"IN000009"_s);
    EXPECT_EQ(lines.Count(), 0);

    // Two documents of one number whose lines share a LinkNum: the second fails, the first stays.
    addLines(folder, 11, {{7, "IN000002", 1, "Clash"}});
    // Type 3 comes before type 7 in the key, so "Other document" is added first and "Clash" fails
    // on the same LinkNum. After such an error the collection holds part of what was asked for.
    EXPECT_EQ(errorOf([&] { lines.LoadAllHistoryLinesForDocument(u"IN000002"_s); }), err::DuplicateKey);
    EXPECT_EQ(lines.Count(), 1);
}

TEST(HistoryLines, VersionTensShorterLinesAndShortNumbersRead)
{
    const QString folder = historyCompany(u"l10"_s, 10);
    // Version 10 writes 276-byte lines, two short of the reader's 278.
    addLines(folder, 10, {{3, "IN000001", 2, "Two"}, {3, "IN000001", 1, "One"}, {3, "IN01", 1, "Left"},
                          {3, "    IN02", 1, "Right"}});
    lib::HistoryLines lines;
    lines.SetDataPath(folder);
    lines.LoadAllHistoryLinesForDocument(u"IN000001"_s);
    // The rows were inserted with LinkNum 2 first, so the checks below also prove the ordering for
    // version 10.
    ASSERT_EQ(lines.Count(), 2);
    EXPECT_EQ(lines.Item(1)->Description(), u"One"_s.leftJustified(40));
    EXPECT_EQ(lines.Item(2)->LinkNum(), 2);
    EXPECT_EQ(lines.Item(2)->Qty(), 2.0);
    // A 4-character number stored either way round is found.
    lines.LoadAllHistoryLinesForDocument(u"IN01"_s);
    ASSERT_EQ(lines.Count(), 1);
    // The number comes back as stored, eight characters with the blanks on the right; the search
    // doesn't rewrite it.
    EXPECT_EQ(lines.Item(1)->DocumentNumber(), u"IN01    "_s);
    lines.LoadAllHistoryLinesForDocument(u"IN02"_s);
    ASSERT_EQ(lines.Count(), 1);
    // This one was stored with four blanks in front, so a search that pads only on the right would
    // miss it.
    EXPECT_EQ(lines.Item(1)->Description(), u"Right"_s.leftJustified(40));

    // A line record handed over short reads its missing bytes as zero.
    lib::clsHistoryLineVer10 reader;
    std::vector<std::uint8_t> bytes = lineRow(11, {3, "IN000001", 7, "x"});
    // Cuts the 278-byte record to 196. LinkNum and Qty lie in the part that is kept, so both must
    // still read their packed values.
    bytes.resize(196);
    reader.LoadFromByteArray(ByteArray(1, bytes));
    EXPECT_EQ(reader.LinkNum(), 7);
    EXPECT_EQ(reader.Qty(), 2.0);
}

TEST(HistoryLines, UnderTheEvolutionInterfaceALineTakesNothing)
{
    const QString folder = historyCompany(u"evo"_s, 11);
    const QString key = u"Software\\Microsoft\\Windows\\CurrentVersion"_s;
    SetRegistryValue(HKEY_CURRENT_USER, key, u"EvoInt"_s, u"1"_s);
    lib::HistoryLine line;
    // Setting the path succeeds even though no reader is taken; the failure shows only when a
    // member is read.
    EXPECT_EQ(line.SetDataPath(folder), 0);
    EXPECT_EQ(errorOf([&] { line.LinkNum(); }), err::ObjectNotSet);
    addLines(folder, 11, {{3, "IN000001", 1, "One"}});
    lib::HistoryLines lines;
    lines.SetDataPath(folder);
    EXPECT_EQ(errorOf([&] { lines.LoadAllHistoryLinesForDocument(u"IN000001"_s); }), err::ObjectNotSet);
    // Setting the value back also keeps it from affecting later tests. The same collection then
    // loads without a new SetDataPath, so the setting is looked up at load time and not remembered
    // from when the path was set.
    SetRegistryValue(HKEY_CURRENT_USER, key, u"EvoInt"_s, u"0"_s);
    lines.LoadAllHistoryLinesForDocument(u"IN000001"_s);
    EXPECT_EQ(lines.Count(), 1);
}

// Here the records come from a real import instead of headerRow and lineRow, so writer and readers
// are checked against each other.
TEST(HistoryReaders, AnImportedInvoiceReadsBack)
{
    const auto c = DocumentCompany::make(u"imported"_s, 11);
    auto d = c.invoice();
    d->ImportDocument(3, 1, QString());
    ASSERT_EQ(lib::PastelInvoiceImport::Error().Number, 0);
    lib::HistoryHeaders headers;
    headers.SetDataPath(c.folder);
    headers.LoadAllHistoryHeadersForCustomer(u"C001"_s);
    ASSERT_EQ(headers.Count(), 1);
    EXPECT_EQ(headers.Item(1)->DocumentNumber(), u"IN000001"_s);
    EXPECT_EQ(headers.Item(1)->HeaderDate(), QDate(2024, 4, 15));
    lib::HistoryLines lines;
    lines.SetDataPath(c.folder);
    // The number read from the header goes straight into the line search, the way a caller gets
    // from a document to its lines.
    lines.LoadAllHistoryLinesForDocument(headers.Item(1)->DocumentNumber());
    ASSERT_EQ(lines.Count(), 1);
    EXPECT_EQ(lines.Item(u"1"_s)->ItemCode(), u"DRILL"_s.leftJustified(15));
    EXPECT_EQ(lines.Item(1)->Qty(), 2.0);
}

// Runs the check once for each class in the list. The lambda is needed because EXPECT_NE is a
// statement and can't stand in a fold over the comma operator; the class id in the message tells
// which class failed.
template <class... Classes>
void expectMade()
{
    ([] { EXPECT_NE(CreateLedgerlinkObject<Classes>(), nullptr) << LedgerlinkClass<Classes>::classId; }(), ...);
}

TEST(HistoryReaders, TheLibraryMakesTheReadersByTheirClassIds)
{
    // Both steps are fatal on failure because every creation below depends on the loaded library.
    ASSERT_TRUE(qb::test::linkBuiltFile(u"libledgerlink.so"_s));
    ASSERT_TRUE(LoadLedgerlink());
    expectMade<lib::HistoryHeaders, lib::HistoryHeader, lib::HistoryLines, lib::HistoryLine, lib::clsHistoryHeaderVer09,
               lib::clsHistoryHeaderVer10, lib::clsHistoryLineVer10, lib::ReceiptTransactions, lib::ReceiptTransaction,
               lib::clsReceiptTransactionVer07, lib::clsReceiptTransactionVer09>();
    const QString folder = historyCompany(u"made"_s, 11);
    addHeaders(folder, 11, {headerRow(11, {3, "IN000001", "CUST01"})});
    // Goes beyond a non-null result: an object made by the library must also load a document.
    const auto headers = CreateLedgerlinkObject<lib::HistoryHeaders>();
    headers->SetDataPath(folder);
    headers->LoadAllHistoryHeadersForCustomer(u"CUST01"_s);
    EXPECT_EQ(headers->Count(), 1);
}

} // namespace
} // namespace qb::ledgerlink::test
