/*
 * Runs whole document imports against companies built by the fixture and checks the history rows,
 * next numbers and error numbers they leave behind. A test makes a company, fills an importer,
 * passes it to the import helper, which turns the two variants' ways of reporting into one number,
 * and then reads the files again. Error details sit in state shared by the importers, so they are
 * read right after the import they belong to. Versions 6 and 14 mostly stand for the old and the
 * new variant. The failure tests also install an observer on the record manager, which must be
 * removed again.
 */
#include "ledgerlink/pastel/DocumentFixture.h"

#include "ledgerlink/pastel/PastelRecord.h"
#include "ledgerlink/pastel/clsUnposted.h"
#include "ledgerlink/pastel/records/RecordManager.h"

#include <QFile>

#include <gtest/gtest.h>

#include <functional>
#include <memory>

using namespace Qt::StringLiterals;

namespace qb::ledgerlink::test {
namespace {

using lib::PastelInvoiceImport;
namespace hh = lib::hh;
namespace hl = lib::hl;

// What the new variant returns on success; the old variant is judged by whether its result is
// empty.
const QString Done = u"Import Completed Successfully"_s;

// Reads one field of an unpacked header or line; the field number must come from the hh or hl list
// that matches the row.
template <class T>
T num(const std::vector<lib::FieldValue>& v, int f)
{
    return PastelInvoiceImport::numberOf<T>(v, f);
}
QString txt(const std::vector<lib::FieldValue>& v, int f)
{
    return PastelInvoiceImport::textOf(v, f);
}

// The outcome of an import in either variant: the error number, 0 when it was written.
std::int32_t import(PastelInvoiceImport& d, std::int16_t type = 3, std::int16_t user = 1, const QString& number = {})
{
    // The old variant does not throw here: it returns an empty string on failure and leaves the
    // number in the shared error, so the two must agree.
    if (!d.variant().newVariant) {
        const QString result = d.ImportDocument(type, user, number);
        EXPECT_EQ(result.isEmpty(), PastelInvoiceImport::Error().Number != 0);
        return PastelInvoiceImport::Error().Number;
    }
    try {
        // When the import throws, the comparison is never made and control goes straight to the
        // handler.
        EXPECT_EQ(d.ImportDocument(type, user, number), Done);
    } catch (const Error& e) {
        // The new variant reports twice, through the exception and through the shared error, and
        // both must carry the same number.
        EXPECT_EQ(PastelInvoiceImport::Error().Number, e.number());
        EXPECT_EQ(e.source(), u"Ledgerlink"_s);
        return e.number();
    }
    return 0;
}

// Imports the same standard invoice in seven versions and compares stored bytes and fields, so a
// change to one version's layout shows up under that version's trace.
TEST(DocumentImport, AnInvoiceIsNumberedPricedAndWrittenInEveryVariant)
{
    // Version, history line and header lengths.
    const struct {
        int version;
        std::size_t line;
        std::size_t header;
    } variants[] = {{6, 223, 453}, {7, 224, 454}, {8, 234, 454}, {9, 243, 463}, {10, 276, 473}, {11, 280, 474}, {14, 280, 474}};
    for (const auto& [version, lineLength, headerLength] : variants) {
        SCOPED_TRACE(version);
        const auto c = DocumentCompany::make(u"written%1"_s.arg(version), version);
        auto d = c.invoice();
        // An assertion ends the whole test, so versions later in the table are not tried once one
        // fails here.
        ASSERT_EQ(import(*d), 0) << PastelInvoiceImport::Error().Description.toStdString();
        const auto rows = c.rows(u"acchistl.dat"_s);
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].bytes.size(), lineLength);
        ASSERT_EQ(c.rows(u"acchisth.dat"_s).size(), 1u);
        EXPECT_EQ(c.rows(u"acchisth.dat"_s)[0].bytes.size(), headerLength);
        EXPECT_EQ(d->pDocumentNumber(), u"IN000001"_s);
        EXPECT_EQ(c.nextNumber(1, 2), u"IN000002"_s);
        // Numbering is per user in this company, so the shared series must stay where it was.
        EXPECT_EQ(c.nextNumber(255, 2), u"ZZ000001"_s);
        const auto headers = c.headers();
        // Version 11 lines carry the cost-sync field, so they need the other layout to be
        // unpacked, although they are 280 bytes long like those of version 14.
        const auto lines = c.lines(version == 11);
        ASSERT_EQ(headers.size(), 1u);
        ASSERT_EQ(lines.size(), 1u);
        const auto& h = headers[0];
        const auto& l = lines[0];
        EXPECT_EQ(txt(h, hh::DocumentNumber), u"IN000001"_s);
        EXPECT_EQ(txt(h, hh::CustomerCode), u"C001  "_s);
        // Periods start in March 2024, so 15 April falls in period 2, stored with 100 added.
        EXPECT_EQ(num<std::int16_t>(h, hh::Period), 102) << "April is the second period";
        // Two at 114 / 1.14 = 100 make 200 before tax, and 2 x 14 = 28 is the tax.
        EXPECT_DOUBLE_EQ(num<double>(h, hh::Total), 200);
        EXPECT_DOUBLE_EQ(num<double>(h, hh::TotalTax), 28);
        // The invoice sets no rate: versions before 10 store the zero as it is, later ones store
        // 1.
        EXPECT_DOUBLE_EQ(num<double>(h, hh::ExchangeRate), version < 10 ? 0 : 1);
        EXPECT_EQ(num<std::uint8_t>(h, hh::UserID), 1);
        // The outer blanks are gone and the 12 characters are padded to 40.
        EXPECT_EQ(txt(l, hl::Description), u"Hammer drill"_s + QString(28, u' '));
        EXPECT_EQ(txt(l, hl::ItemCode), u"DRILL"_s + QString(10, u' '));
        // The line pads the customer code to seven characters, the header to six.
        EXPECT_EQ(txt(l, hl::CustomerCode), u"C001   "_s);
        EXPECT_DOUBLE_EQ(num<double>(l, hl::UnitPrice), 100);
        EXPECT_DOUBLE_EQ(num<double>(l, hl::InclusivePrice), 114);
        EXPECT_DOUBLE_EQ(num<double>(l, hl::TaxAmt), 28);
        // This field holds the line's exclusive total, 2 x 100, even though no discount was given.
        EXPECT_DOUBLE_EQ(num<double>(l, hl::DiscountAmount), 200);
        EXPECT_EQ(num<std::int16_t>(l, hl::DiscountType), 2) << "the item's, the line giving none";
        EXPECT_EQ(num<std::int32_t>(l, hl::LinkNum), 1);
        EXPECT_EQ(num<std::uint8_t>(l, hl::ItemLineFlag), 1);
        EXPECT_EQ(num<std::int16_t>(l, hl::Period), 102);
        // The unit and the physical flag were not set on the invoice; they come from the item
        // record.
        if (version >= 10) {
            EXPECT_EQ(txt(l, hl::UnitUsed), u"EA  "_s);
            EXPECT_EQ(num<std::uint8_t>(l, hl::Physical), 1);
            EXPECT_DOUBLE_EQ(num<double>(l, hl::Qty2), 2);
            EXPECT_DOUBLE_EQ(num<double>(l, hl::Reserved15), 1);
        }
    }
}

} // namespace
} // namespace qb::ledgerlink::test

namespace qb::ledgerlink::test {
namespace {

// One row of the check table: how to prepare the company and the document, and what each variant
// must answer. An expected error of 0 means that the document must be written.
struct CheckCase {
    const char* name;
    // Changes the company before the import; such a case gets a company of its own.
    std::function<void(const DocumentCompany&)> company;
    // Fills a fresh importer that has neither customer, date nor lines.
    std::function<void(PastelInvoiceImport&)> document;
    std::int16_t type;
    std::int32_t oldError;
    std::int32_t newError;
    // Compared for version 14 alone; null leaves the text unchecked.
    const char* newMessage = nullptr;
};

// Adds an item line with no quantity or price. Line values set before the call, such as a cost
// code or store, go into it, but the tax type is overwritten with 1.
void itemLine(PastelInvoiceImport& d, const char* code)
{
    d.setpLinesSearchType(4);
    d.setpLinesProductCode(QString::fromLatin1(code));
    d.setpLinesTaxType(1);
    d.AddLine();
}

void accountLine(PastelInvoiceImport& d, const char* code)
{
    d.setpLinesSearchType(6);
    d.setpLinesProductCode(QString::fromLatin1(code));
    d.setpLinesTaxType(100) /* not checked on an account line */;
    // The store goes along unchecked as well: an account line with it is still accepted where 0 is
    // expected.
    d.setpLinesMultiStore(u"ZZZ"_s);
    d.AddLine();
}

TEST(DocumentImport, ChecksAndValidationByVariant)
{
    auto header = [](PastelInvoiceImport& d, const char* customer) {
        d.setpCustomerCode(QString::fromLatin1(customer));
        d.setpDate(DateBytes(2024, 4, 15));
    };
    auto accounts = [](const DocumentCompany& c) {
        // The flag sits five bytes further on in the newer account record.
        const std::size_t flagAt = c.version == 6 ? 585 : 590;
        c.addCodeRecord(u"accmas.dat"_s, "1000000", flagAt, 1);
        // The variants read the flag in opposite ways: the old one blocks on 1 and accepts 49, the
        // new one accepts 1 and blocks on 49. Both accounts are therefore tried in both.
        c.addCodeRecord(u"accmas.dat"_s, "2000000", flagAt, 49);
    };
    // Writes a parameter record of zeros with a single byte set, which turns on the rule that
    // goods received notes are mandatory.
    auto grnOn = [](const DocumentCompany& c) {
        lib::clsBtrvAPI client;
        client.OpenConnection(c.file(u"accprmdc.dat"_s), QString());
        ByteArray r = client.Record();
        std::fill(r.bytes.begin(), r.bytes.end(), std::uint8_t{0});
        r.bytes.at(c.version == 6 ? 1578 : 1580) = 1;
        client.Insert(r);
        client.CloseConnection();
    };
    // Several rows hold two faults at once to fix the order of the checks. An unknown customer is
    // reported before missing lines, and a date out of period before an unknown customer.
    const CheckCase cases[] = {
        {"no lines", {}, [&](auto& d) { header(d, "C001"); }, 3, 23016, 23016,
         "No lines have been added to the invoice."},
        {"no lines, unknown customer", {}, [&](auto& d) { header(d, "X999"); }, 3, 23003, 23003,
         "The customer 'X999' cannot be found."},
        {"out of period before the customer", {},
         [&](auto& d) {
             header(d, "X999");
             // The last day before the first period, which starts on 1 March 2024.
             d.setpDate(DateBytes(2024, 2, 29));
             itemLine(d, "DRILL");
         },
         3, 23001, 23001, "Invoice date is out of period."},
        {"0 periods", [](const auto& c) { c.setPeriods(0); }, [&](auto& d) { header(d, "C001"); }, 3, 23008, 23008},
        {"14 periods", [](const auto& c) { c.setPeriods(14); }, [&](auto& d) { header(d, "C001"); }, 3, 23008, 23008},
        {"terms 33",
         {},
         [&](auto& d) {
             header(d, "C001");
             // 33 is the first value refused; the next row shows that 32 still passes.
             d.setpTerms(33);
             itemLine(d, "DRILL");
         },
         3, 23009, 23009},
        {"terms 32 and a remark",
         {},
         [&](auto& d) {
             header(d, "C001");
             d.setpTerms(32);
             itemLine(d, "DRILL");
             // A remark needs no values of its own, and the document is still written with it.
             d.setpLinesSearchType(7);
             d.AddLine();
         },
         3, 0, 0},
        {"tax type 100",
         {},
         [&](auto& d) {
             header(d, "C001");
             // The line is built by hand because itemLine would set the tax type back to 1.
             d.setpLinesTaxType(100);
             d.setpLinesSearchType(4);
             d.setpLinesProductCode(u"DRILL"_s);
             d.AddLine();
         },
         3, 23017, 23017, "Invalid tax type."},
        {"blocked customer", [](const auto& c) { c.addCustomer(u"B001"_s, u"Acme Hire"_s, true); },
         [&](auto& d) {
             header(d, "B001");
             itemLine(d, "DRILL");
         },
         3, 23002, 23002, "The customer 'B001 - Acme Hire' is blocked."},
        {"customer in another case",
         {},
         [&](auto& d) {
             // The fixture's customer key ignores case in both versions, yet the old variant still
             // refuses the code. Items, in the next row, are refused by both when the case
             // differs.
             header(d, "c001");
             itemLine(d, "DRILL");
         },
         103, 23003, 0},
        {"item in another case",
         {},
         [&](auto& d) {
             header(d, "C001");
             itemLine(d, "drill");
         },
         3, 23011, 23011, "Inventory item 'drill' cannot be found."},
        {"unknown cost code",
         {},
         [&](auto& d) {
             header(d, "C001");
             d.setpLinesCostCode(u"CC1"_s);
             itemLine(d, "DRILL");
         },
         3, 23013, 23013, "The cost code 'CC1' could not be found."},
        {"unknown store",
         {},
         [&](auto& d) {
             header(d, "C001");
             // The message shows the code padded to three characters, as the expected text has it.
             d.setpLinesMultiStore(u"7"_s);
             itemLine(d, "DRILL");
         },
         3, 23015, 23015, "The specified store '7  ' cannot be found."},
        {"salesman without a salesman file", [](const auto& c) { QFile::remove(c.folder + u"/accsale.dat"_s); },
         [&](auto& d) {
             header(d, "C001");
             // With the salesman file gone, the old variant lets the code through, while the new
             // one reports the salesman as not found.
             d.setpSalesmanCode(u"AB"_s);
             itemLine(d, "DRILL");
         },
         3, 0, 23007, "Salesman 'AB   ' could not be found."},
        {"account flag 1", accounts,
         [&](auto& d) {
             header(d, "C001");
             accountLine(d, "1000000");
         },
         3, 23018, 0},
        {"account flag 49", accounts,
         [&](auto& d) {
             header(d, "C001");
             accountLine(d, "2000000");
         },
         3, 0, 23018, "The general ledger account '2000000' is blocked."},
        {"goods received notes, type 108", grnOn,
         [&](auto& d) {
             // Types 8, 106 and 108 take a supplier, whose code goes into the customer field.
             header(d, "S001");
             itemLine(d, "DRILL");
         },
         108, 23021, 23021,
         "Item Code line type is not supported when Goods Received Note option is mandatory."},
        {"goods received notes, type 8", grnOn,
         [&](auto& d) {
             header(d, "S001");
             itemLine(d, "DRILL");
         },
         8, 0, 0},
        {"goods received notes, type 108 with an unknown item", grnOn,
         [&](auto& d) {
             header(d, "S001");
             // The unknown item is reported before the rule on goods received notes, which would
             // give 23021.
             itemLine(d, "SAW");
         },
         108, 23011, 23011},
    };
    for (int version : {6, 14}) {
        // Rows that leave the company alone share this one, which saves building a folder for
        // each.
        const DocumentCompany shared = DocumentCompany::make(u"checks%1"_s.arg(version), version);
        int n = 0;
        for (const CheckCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + " v" + std::to_string(version));
            // The row number in the folder name keeps companies changed by different rows apart.
            const DocumentCompany company =
                c.company ? DocumentCompany::make(u"check%1_%2"_s.arg(version).arg(n), version) : shared;
            ++n;
            if (c.company)
                c.company(company);
            auto d = company.importer();
            c.document(*d);
            // Counted afresh for each row, because earlier successful imports into the shared
            // company have left headers there.
            const std::size_t before = company.headers().size();
            const std::int32_t got = import(*d, c.type);
            EXPECT_EQ(got, version == 6 ? c.oldError : c.newError) << PastelInvoiceImport::Error().Description.toStdString();
            if (version == 14 && c.newMessage) {
                EXPECT_EQ(PastelInvoiceImport::Error().Description, QString::fromLatin1(c.newMessage));
            }
            // A refused document must add no header, an accepted one exactly one.
            EXPECT_EQ(company.headers().size(), before + (got == 0 ? 1 : 0));
        }
    }
}

} // namespace
} // namespace qb::ledgerlink::test

namespace qb::ledgerlink::test {
namespace {

TEST(DocumentNumbering, TheIncrementCarriesDigitsAndLettersAndKeepsTheLength)
{
    // A carry runs from digits into letters, so AB99 gives AC00 and AZ9 gives BA0. A carry off the
    // front is dropped to keep the length: Z99 gives A00. Small letters come back as capitals. A
    // trailing blank is raised like another character, to an exclamation mark, and an empty number
    // stays empty.
    const std::pair<const char*, const char*> cases[] = {
        {"IN000123", "IN000124"}, {"IN000199", "IN000200"}, {"AB99", "AC00"}, {"AZ9", "BA0"}, {"Z99", "A00"},
        {"inv7", "INV8"},         {"X1B", "X1C"},           {"Z9", "A0"},     {"123     ", "123    !"}, {"", ""},
    };
    for (const auto& [from, to] : cases)
        EXPECT_EQ(lib::IncrementDocumentNumber(QString::fromLatin1(from)), QString::fromLatin1(to)) << from;
}

// Shows which user's series moves under each setting, and that a number already in the history is
// passed over.
TEST(DocumentNumbering, SeriesPerUserOrSharedSkipTakenNumbers)
{
    for (bool perUser : {true, false}) {
        for (int version : {6, 14}) {
            SCOPED_TRACE(version * 10 + perUser);
            const auto c = DocumentCompany::make(u"series%1_%2"_s.arg(version).arg(perUser), version, perUser);
            // Both series start at the taken number, so whichever one is used has to skip it.
            c.setNextNumber(1, 2, "IN000099");
            c.setNextNumber(255, 2, "IN000099");
            // Taken under the type plus 100: types 3 and 103 share one series.
            c.addHeader(u"IN000099"_s, 103);
            auto d = c.invoice();
            ASSERT_EQ(import(*d, 3, 1), 0);
            EXPECT_EQ(d->pDocumentNumber(), u"IN000100"_s);
            // IN000099 is taken, the document gets IN000100 and the series is left at IN000101.
            // The other series, checked next, must not move.
            EXPECT_EQ(c.nextNumber(perUser ? 1 : 255, 2), u"IN000101"_s);
            EXPECT_EQ(c.nextNumber(perUser ? 255 : 1, 2), u"IN000099"_s);
        }
    }
}

TEST(DocumentNumbering, ACallersNumberIsRefusedWhenTakenAndUsersMustHaveARecord)
{
    for (int version : {6, 14}) {
        SCOPED_TRACE(version);
        const auto c = DocumentCompany::make(u"given%1"_s.arg(version), version);
        auto first = c.invoice();
        // Ten characters are given and cut to eight, so the stored number is OWN00001.
        ASSERT_EQ(import(*first, 103, 1, u"OWN0000123"_s), 0);
        EXPECT_EQ(first->pDocumentNumber(), u"OWN00001"_s);
        EXPECT_EQ(c.nextNumber(1, 2), u"IN000001"_s) << "a given number leaves the series alone";
        auto again = c.invoice();
        // The first document was type 103 and this one is type 3, yet the number clashes, because
        // the two types share their numbers.
        EXPECT_EQ(import(*again, 3, 1, u"OWN00001"_s), lib::PastelInvoiceImport::DocumentAlreadyImported);
        EXPECT_EQ(PastelInvoiceImport::Error().Description, u"A document with this number has already been imported."_s);
        EXPECT_EQ(c.headers().size(), 1u);
        EXPECT_EQ(c.lines().size(), 1u);

        auto stranger = c.invoice();
        // No number is given, so one has to be drawn from the user's record, and the fixture has
        // records for users 1 and 255 only.
        EXPECT_EQ(import(*stranger, 3, 7), 23023) << "user 7 has no record";
        EXPECT_EQ(c.headers().size(), 1u);
    }
}

// The number still comes from the series of user 1, who runs the import; just the user stored in
// the header and the line becomes 240.
TEST(DocumentNumbering, Type106IsWrittenAsUser240)
{
    const auto c = DocumentCompany::make(u"type106"_s, 14);
    auto d = c.importer();
    d->setpCustomerCode(u"S001"_s);
    d->setpDate(DateBytes(2024, 4, 15));
    d->setpLinesSearchType(7);
    d->setpLinesDescription(u"Returned"_s);
    d->AddLine();
    // The slot follows the type without its 100, less one: type 106 uses index 5, as type 3 uses
    // index 2.
    c.setNextNumber(1, 5, "GR000001");
    ASSERT_EQ(import(*d, 106, 1), 0);
    ASSERT_EQ(c.lines().size(), 1u);
    EXPECT_EQ(num<std::uint8_t>(c.headers()[0], hh::UserID), 240);
    EXPECT_EQ(num<std::uint8_t>(c.lines()[0], hl::UserID), 240);
    // A remark line is marked by an apostrophe as its item code, padded to 15 characters.
    EXPECT_EQ(txt(c.lines()[0], hl::ItemCode), u"'"_s + QString(14, u' '));
    EXPECT_EQ(num<std::uint8_t>(c.lines()[0], hl::ItemLineFlag), 0);
    EXPECT_EQ(txt(c.headers()[0], hh::DocumentNumber), u"GR000001"_s);
}

} // namespace
} // namespace qb::ledgerlink::test

namespace qb::ledgerlink::test {
namespace {

// Checks the home and foreign prices and the tax that come from one entered inclusive price, a
// quantity of 2 and varying flags and rates.
TEST(DocumentPrices, ExclusiveFlagRatesAndRounding)
{
    struct Case {
        const char* name;
        int version;
        std::uint8_t exclusive;
        double rate;
        double price;
        // The home prices, the foreign prices and the line's tax, in the order in which they are
        // checked below.
        double unit, incl, fUnit, fIncl, tax;
    };
    const double unrounded = 100.123456 / 1.14;
    // With flag 2 the unit price stays 0, so the tax is 2 x (114 - 0) = 228. A rate of 2 doubles
    // the foreign prices to 200 and 228. At rate 1 prices are rounded to four decimals, but the
    // tax comes from the unrounded ones: 2 x (100.123456 - 87.827593) = 24.5917, where the rounded
    // prices would give 24.5918.
    const Case cases[] = {
        {"old, exclusive 1", 6, 1, 0, 114, 114, 114, 114, 114, 0},
        {"old, exclusive 2", 6, 2, 0, 114, 0, 114, 0, 114, 228},
        {"new, a supplied rate 2 on a home document", 14, 0, 2, 114, 100, 114, 200, 228, 28},
        {"rate exactly 1 rounds", 14, 0, 1, 100.123456, 87.8276, 100.1235, 87.8276, 100.1235, 24.5917},
        {"rate 1.00001 does not", 14, 0, 1.00001, 100.123456, unrounded, 100.123456, unrounded * 1.00001,
         100.123456 * 1.00001, 2 * (100.123456 - unrounded)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The distance from the start of the table is the row's index, which gives each row its
        // own folder.
        const auto company = DocumentCompany::make(u"prices%1"_s.arg(&c - cases), c.version);
        auto d = company.invoice();
        // The flag and the rate belong to the document, so they still count when set after the
        // line was added.
        d->setpExclusive(c.exclusive);
        d->setpExchangeRate(c.rate);
        // The replacement importer does not receive the exclusive flag, so a row with a price
        // other than 114 must keep that flag at 0.
        if (c.price != 114) {
            // Replace the line with one at the case's price.
            d = company.importer();
            d->setpCustomerCode(u"C001"_s);
            d->setpDate(DateBytes(2024, 4, 15));
            d->setpExchangeRate(c.rate);
            d->setpLinesSearchType(4);
            d->setpLinesProductCode(u"DRILL"_s);
            d->setpLinesQty(2);
            d->setpLinesInclusivePrice(c.price);
            d->setpLinesTaxType(1);
            d->AddLine();
        }
        ASSERT_EQ(import(*d), 0) << PastelInvoiceImport::Error().Description.toStdString();
        const auto l = company.lines().at(0);
        // The tolerance is tight enough to tell 87.8276 from the unrounded 87.827593.
        EXPECT_NEAR(num<double>(l, hl::UnitPrice), c.unit, 1e-9);
        EXPECT_NEAR(num<double>(l, hl::InclusivePrice), c.incl, 1e-9);
        EXPECT_NEAR(num<double>(l, hl::FCurrUnitPrice), c.fUnit, 1e-9);
        EXPECT_NEAR(num<double>(l, hl::FCurrInclPrice), c.fIncl, 1e-9);
        EXPECT_NEAR(num<double>(l, hl::TaxAmt), c.tax, 1e-9);
        // There is one line, so the header's tax must equal the line's.
        EXPECT_NEAR(num<double>(company.headers().at(0), hh::TotalTax), c.tax, 1e-9);
    }
}

// Imports four documents in a row into one company and reads the item's unposted quantity after
// each one.
TEST(DocumentPrices, Version19MovesTheUnpostedQuantityByTypeAndSign)
{
    const auto c = DocumentCompany::make(u"unposted"_s, 19);
    // Types 3 and 4 draw from index 2 and 3 of the user's series.
    c.setNextNumber(1, 3, "CR000001");
    // Type 1 draws from index 0. Type 3 needs no setting here because the fixture fills index 2.
    c.setNextNumber(1, 0, "T1000001");
    struct Step {
        std::int16_t type;
        double qty;
        double after;
    };
    // The steps build on each other, so their order matters: type 104 adds 2, type 3 takes off 5
    // to give -3, its quantity of -1 gives one back for -2, and type 1 takes off 2 for -4.
    const Step steps[] = {{104, 2, 2}, {3, 5, -3}, {3, -1, -2}, {1, 2, -4}};
    for (const Step& s : steps) {
        SCOPED_TRACE(s.type * 100 + s.qty);
        auto doc = c.importer();
        doc->setUpdateUnpostedQty(true);
        doc->setpCustomerCode(u"C001"_s);
        doc->setpDate(DateBytes(2024, 4, 15));
        doc->setpLinesSearchType(4);
        doc->setpLinesProductCode(u"DRILL"_s);
        doc->setpLinesQty(s.qty);
        doc->setpLinesInclusivePrice(10);
        doc->setpLinesTaxType(1);
        doc->AddLine();
        ASSERT_EQ(import(*doc, s.type), 0) << PastelInvoiceImport::Error().Description.toStdString();
        // A new record object is loaded each time, so the check sees the stored quantity and not
        // one held by the importer.
        lib::clsUnpostedVer19 r;
        r.SetDataPath(c.folder);
        r.LoadFromCode(u"DRILL"_s, QString());
        EXPECT_DOUBLE_EQ(r.BatchQty(), s.after);
    }
}

} // namespace
} // namespace qb::ledgerlink::test

namespace qb::ledgerlink::test {
namespace {

// Fails the n-th call of the operation before the record manager sees it.
void failCall(std::int16_t operation, int n)
{
    // The observer outlives this function, so the count has to live on the heap and be shared by
    // the observer's copies.
    auto count = std::make_shared<int>(0);
    lib::setRecordManagerObserver([=](const lib::RecordManagerCall& call) {
        // The count rises for calls of the given operation only, starting at 1. Once the n-th has
        // failed, later calls pass.
        if (call.operation == operation && ++*count == n)
            throw Error(999, u"injected"_s, u"Ledgerlink"_s);
    });
}

// Uses one importer for five failed attempts and the final success, so it also shows that a
// failure leaves no totals or numbers behind in the object.
TEST(DocumentAllOrNone, AFailureAtAnyWriteLeavesNothingAndTheRetryImportsOnce)
{
    for (int version : {6, 14}) {
        SCOPED_TRACE(version);
        const auto c = DocumentCompany::make(u"atomic%1"_s.arg(version), version);
        auto d = c.invoice();
        d->setpLinesSearchType(7);
        d->setpLinesDescription(u"Deliver to site"_s);
        d->AddLine();
        // The item code, quantity and price set by invoice() are still in place, so this repeats
        // the first line and brings the expected total to 2 x 200 = 400.
        d->setpLinesSearchType(4);
        d->AddLine();
        // The user's next number, then each of three lines and the header.
        const std::pair<std::int16_t, int> failures[] = {
            {lib::btr::Update, 1}, {lib::btr::Insert, 1}, {lib::btr::Insert, 2}, {lib::btr::Insert, 3}, {lib::btr::Insert, 4}};
        for (const auto& [operation, n] : failures) {
            SCOPED_TRACE(operation * 10 + n);
            failCall(operation, n);
            const std::int32_t got = import(*d);
            // Removed at once: the observer is not tied to this scope and would otherwise stay in
            // place for later imports and tests.
            lib::setRecordManagerObserver({});
            EXPECT_EQ(got, 999);
            EXPECT_EQ(c.headers().size(), 0u);
            EXPECT_EQ(c.lines().size(), 0u);
            // The number was drawn before the lines were written, so it has to be put back when
            // one of them fails.
            EXPECT_EQ(c.nextNumber(1, 2), u"IN000001"_s);
        }
        ASSERT_EQ(import(*d), 0);
        EXPECT_EQ(d->pDocumentNumber(), u"IN000001"_s);
        EXPECT_EQ(c.nextNumber(1, 2), u"IN000002"_s);
        ASSERT_EQ(c.headers().size(), 1u);
        EXPECT_EQ(c.lines().size(), 3u);
        EXPECT_DOUBLE_EQ(num<double>(c.headers()[0], hh::Total), 400) << "the failed attempts added nothing";
        EXPECT_EQ(num<std::int16_t>(c.headers()[0], hh::Period), 102);
    }
}

// Covers failures that come from the files themselves, with no observer involved. In both cases
// the number taken from the series has to be given back.
TEST(DocumentAllOrNone, AFileThatDoesNotOpenOrARefusedInsertFailsTheImport)
{
    const auto c = DocumentCompany::make(u"noheaders"_s, 14);
    // With no header file the document cannot be completed, so no line may remain either.
    QFile::remove(c.folder + u"/acchisth.dat"_s);
    auto d = c.invoice();
    EXPECT_EQ(import(*d), lib::RecordNotSaved);
    EXPECT_EQ(c.lines().size(), 0u);
    EXPECT_EQ(c.nextNumber(1, 2), u"IN000001"_s);

    // A line file of longer records refuses the line.
    const auto refusing = DocumentCompany::make(u"refusedline"_s, 14);
    QFile::remove(refusing.folder + u"/acchistl.dat"_s);
    // The records here are 300 bytes long, while a version 14 line has 280.
    ASSERT_EQ(CreateDataFile(refusing.file(u"acchistl.dat"_s), 300, {{{1, 2, Duplicates | Modifiable, IntegerType}}}), 0);
    auto e = refusing.invoice();
    EXPECT_EQ(import(*e), lib::RecordNotSaved);
    EXPECT_EQ(refusing.headers().size(), 0u);
    EXPECT_EQ(refusing.nextNumber(1, 2), u"IN000001"_s);
}

} // namespace
} // namespace qb::ledgerlink::test

namespace qb::ledgerlink::test {
namespace {

// Gives a line a unit and a discount type that differ from the item's and checks which of the two
// is stored.
TEST(DocumentImport, TheNewVariantTakesTheItemsUnitAndFlagsAndKeepsAGivenDiscountType)
{
    for (int version : {6, 14}) {
        SCOPED_TRACE(version);
        const auto c = DocumentCompany::make(u"lineupdates%1"_s.arg(version), version);
        auto d = c.importer();
        d->setpCustomerCode(u"C001"_s);
        d->setpDate(DateBytes(2024, 4, 15));
        d->setpLinesSearchType(4);
        d->setpLinesProductCode(u"DRILL"_s);
        d->setpLinesUnit(u"BOX"_s);
        // The item has type 2, so a stored 3 shows that a given type is not replaced. The standard
        // invoice covers the case where the line gives none.
        d->setpLinesDiscountType(3);
        d->setpLinesQty(1);
        d->AddLine();
        ASSERT_EQ(import(*d), 0);
        const auto l = c.lines().at(0);
        // The old variant keeps the caller's BOX, while the new one replaces it with the item's EA
        // and also copies the physical flag.
        EXPECT_EQ(txt(l, hl::UnitUsed), version == 6 ? u"BOX "_s : u"EA  "_s);
        EXPECT_EQ(num<std::int16_t>(l, hl::DiscountType), 3);
        EXPECT_EQ(num<std::uint8_t>(l, hl::Physical), version == 6 ? 0 : 1);
    }
}

} // namespace
} // namespace qb::ledgerlink::test
