/*
 * Follows a sales document from PastelDocumentHeader to the accounting package and back.
 * ImportDocument checks the widths where the link asks for it, copies the header and its lines
 * into a ledgerlink::Document and passes that to an Invoice made by the factory. The first fixture
 * supplies a recording Invoice, so tests see what was handed over and choose the answer; the
 * second loads the built library and reads the records it writes. Link flags, factory, connection
 * and clock are global, so they are set before a document is imported and put back in TearDown.
 */
#include "accounting/PastelDocumentHeader.h"

#include "core/AccountingLink.h"
#include "core/AccountingWorkstation.h"
#include "core/CompanyConnection.h"
#include "core/LoadLedgerlink.h"
#include "core/modDataAccess.h"
#include "ledgerlink/pastel/DocumentFixture.h"
#include "ledgerlink/pastel/documents/HistoryRecords.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "support/BuiltFiles.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

#include <gtest/gtest.h>

#include <functional>

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

// What the package was handed, and how it answers: a number, a refusal it only describes, or a
// refusal it raises.
struct RecordedPackage {
    struct Import {
        ledgerlink::Document document;
        std::int16_t type = 0;
        std::int32_t user = 0;
        QString number;
    };
    // Filled on refusals too, so an empty list proves that the package was never called.
    std::vector<Import> imports;
    QString answer = u"IN000042"_s;
    QString refusal;
    // Any number but 0 makes the answer a raised refusal, and raisedText then wins over refusal.
    std::int32_t raised = 0;
    QString raisedText;
    std::int32_t xeroHeader = 0;
};

// The header gets its Invoice from the factory, out of the test's reach, so the findings are
// written through a reference to the fixture's RecordedPackage, which has to outlive the invoice.
class RecordingInvoice : public ledgerlink::Invoice {
public:
    explicit RecordingInvoice(RecordedPackage& p) : m_p(p) {}
    QString ImportDocument(const ledgerlink::Document& d, std::int16_t type, std::int32_t user,
                           const QString& number) override
    {
        m_p.imports.push_back({d, type, user, number});
        if (m_p.raised != 0 || !m_p.refusal.isEmpty())
            return QString();
        // Mimics a package that numbers a document itself when no number is given: an empty
        // argument yields IN000042, while IN000900 comes back unchanged.
        return number.isEmpty() ? m_p.answer : number;
    }
    QString ErrorDescription() const override { return m_p.raised != 0 ? m_p.raisedText : m_p.refusal; }
    std::int32_t RaisedErrorNumber() const override { return m_p.raised; }
    QString RaisedErrorDescription() const override { return m_p.raisedText; }
    std::int32_t XeroInvoiceHeaderID() const override { return m_p.xeroHeader; }

private:
    RecordedPackage& m_p;
};

enum class Link { None, Partner, Evolution, Xero };

class PastelDocument : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(freshCompanyDatabase(), companyDatabasePassword());
        ledgerlink::Factory f;
        // The lambda holds the fixture's address, so it must not stay registered after the test;
        // TearDown replaces the factory with an empty one.
        f.invoice = [this] { return std::make_unique<RecordingInvoice>(m_package); };
        ledgerlink::setFactory(std::move(f));
        link(Link::Partner);
    }
    void TearDown() override
    {
        ledgerlink::setFactory({});
        link(Link::None);
        ActiveXeroInfo().reset();
        CompanyConnection().reset();
    }

    // Writes all three flags at each call, so a test can move from one link to another with
    // nothing left over. Partner has no flag of its own: it is the interface switched on with both
    // Evolution and Xero off.
    static void link(Link l)
    {
        UsePastelInterface() = l != Link::None;
        EvolutionInterface() = l == Link::Evolution;
        XeroInterface() = l == Link::Xero;
    }

    // A document that fits every width: one item line.
    static void fill(PastelDocumentHeader& h)
    {
        // Tests start from this document and change just the field they are about. Its customer
        // code, C001, has four of the six characters allowed, and its one line has no cost code,
        // which lets a test see the header's JOB1 filled in.
        h.setDataPath(u"/company"_s);
        h.setDeleted(u" "_s);
        h.setPrintStatus(u"N"_s);
        h.setCustCode(u"C001"_s);
        h.setInvoiceDate(DateTime::fromDate(QDate(2024, 4, 15)));
        h.setOrderNumber(u"PO-1"_s);
        h.setInclExcl(u"Y"_s);
        h.setDiscount(u"0"_s);
        h.setMessage(0, u"Thank you"_s);
        h.setAddress(4, u"8001"_s);
        h.setAgentCode(u"AG1"_s);
        h.setJobCode(u"JOB1"_s);
        h.setTelephone(u"021 555 0100"_s);
        PastelDocumentLine line;
        line.setCode(u"DRILL"_s);
        line.setDescription(u"Hammer drill"_s);
        line.setQty(Currency::fromInt(2));
        line.setInclPrice(Currency::fromInt(114));
        line.setExclPrice(Currency::fromInt(100));
        line.setPasTaxCode(1);
        line.setLineType(4);
        h.AddLines(line);
    }

    // The condition is put into the SQL as it stands, without the word WHERE; an empty one counts
    // the whole log.
    static std::int32_t errorLogRows(const QString& where = QString())
    {
        const db::RecordsetPtr rs =
            OpenCompanyRecordset(u"SELECT COUNT(*) FROM ErrorLog"_s + (where.isEmpty() ? QString() : u" WHERE "_s + where),
                                 db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const std::int32_t n = rs->field(0).value().toInt32();
        rs->close();
        return n;
    }

    RecordedPackage m_package;
};

TEST_F(PastelDocument, EachFieldOneOverItsWidthFailsWithItsMessageAndImportsNothing)
{
    using Set = std::function<void(PastelDocumentHeader&)>;
    // Builds the shortest text that is too long: over(6) is seven characters, one more than a
    // customer code may have.
    const auto over = [](int limit) { return QString(limit + 1, u'x'); };
    const struct {
        const char* field;
        Set set;
        const char16_t* message;
    } cases[] = {
        {"Deleted", [&](auto& h) { h.setDeleted(over(1)); }, u"The Deleted flag value cannot be longer than 1 character."},
        {"PrintStatus", [&](auto& h) { h.setPrintStatus(over(1)); },
         u"The Print Status flag value cannot be longer than 1 character."},
        {"CustCode", [&](auto& h) { h.setCustCode(over(6)); }, u"The Customer Code cannot be longer than 6 characters."},
        {"OrderNumber", [&](auto& h) { h.setOrderNumber(over(25)); },
         u"The Order Number cannot be longer than 25 characters."},
        {"InclExcl", [&](auto& h) { h.setInclExcl(over(1)); },
         u"The Inclusive / Exclusive flag value cannot be longer than 1 character."},
        {"Message 2", [&](auto& h) { h.setMessage(2, over(30)); },
         u"A single Message Line cannot be longer than 30 characters."},
        {"Address 0", [&](auto& h) { h.setAddress(0, over(30)); },
         u"A single Delivery Address Line cannot be longer than 30 characters."},
        {"Address 4", [&](auto& h) { h.setAddress(4, over(30)); },
         u"A single Delivery Address Line cannot be longer than 30 characters."},
        {"AgentCode", [&](auto& h) { h.setAgentCode(over(5)); },
         u"The Sales Person Code cannot be longer than 5 characters."},
        {"JobCode", [&](auto& h) { h.setJobCode(over(5)); }, u"The Cost Code cannot be longer than 5 characters."},
        {"Telephone", [&](auto& h) { h.setTelephone(over(16)); },
         u"The Customer Telephone Number cannot be longer than 16 characters."},
        {"Contact", [&](auto& h) { h.setContact(over(16)); }, u"The Customer Contact cannot be longer than 16 characters."},
        {"Fax", [&](auto& h) { h.setFax(over(16)); }, u"The Customer Fax Number cannot be longer than 16 characters."},
        {"line Code", [&](auto& h) { h.Lines().front().setCode(over(15)); },
         u"The Pastel Inventory Code cannot be longer than 15 characters."},
        {"line Description", [&](auto& h) { h.Lines().front().setDescription(over(40)); },
         u"The Pastel Line Description cannot be longer than 40 characters."},
        {"remark", [&](auto& h) { h.AddRemark(over(40)); },
         u"The Pastel Line Description cannot be longer than 40 characters."},
        // Two misfits: the first of the order is told.
        {"Fax and Deleted", [&](auto& h) { h.setFax(over(16)); h.setDeleted(u"NN"_s); },
         u"The Deleted flag value cannot be longer than 1 character."},
        {"header before lines", [&](auto& h) { h.Lines().front().setCode(over(15)); h.setContact(over(16)); },
         u"The Customer Contact cannot be longer than 16 characters."},
    };
    // The width check holds for Partner and Xero alike, so every case runs under both.
    for (const Link l : {Link::Partner, Link::Xero}) {
        link(l);
        for (const auto& c : cases) {
            SCOPED_TRACE(c.field);
            // A new header for each case keeps an earlier misfit from being the one reported.
            PastelDocumentHeader h;
            fill(h);
            c.set(h);
            EXPECT_EQ(h.ImportDocument(3, 1, QString()), QString());
            EXPECT_EQ(h.ErrorDescription(), QString::fromUtf16(c.message));
        }
    }
    // Looked at after both links have run: no misfit reached the package, and a width failure is
    // told to the caller without a row in the error log.
    EXPECT_TRUE(m_package.imports.empty());
    EXPECT_EQ(errorLogRows(), 0);

    // Exactly at the widths everything passes.
    PastelDocumentHeader fits;
    // The link is still Xero here, from the last round of the loop. The texts are exactly 6, 30,
    // 16 and 40 characters long, so a check that refused the limit itself would show.
    fill(fits);
    fits.setCustCode(QString(6, u'c'));
    fits.setMessage(1, QString(30, u'm'));
    fits.setFax(QString(16, u'f'));
    fits.AddRemark(QString(40, u'r'));
    EXPECT_EQ(fits.ImportDocument(3, 1, QString()), u"IN000042"_s);
    EXPECT_EQ(fits.ErrorDescription(), QString());
}

TEST_F(PastelDocument, EvolutionAndTheOwnLedgerRunNoWidthCheck)
{
    for (const Link l : {Link::Evolution, Link::None}) {
        link(l);
        PastelDocumentHeader h;
        fill(h);
        // Seven characters here and 41 in the remark below: a Partner or Xero link would refuse
        // both.
        h.setCustCode(u"CUST007"_s);
        h.AddRemark(QString(41, u'r'));
        EXPECT_EQ(h.ImportDocument(3, 1, QString()), u"IN000042"_s);
        EXPECT_EQ(h.ErrorDescription(), QString());
    }
    // Two imports, one for each link. The code must arrive with its seven characters, not cut down
    // to six.
    ASSERT_EQ(m_package.imports.size(), 2u);
    EXPECT_EQ(m_package.imports[0].document.CustCode, u"CUST007"_s);
}

TEST_F(PastelDocument, TheFieldsAreHandedOverWithTheJobCodeForLinesWithoutOne)
{
    PastelDocumentHeader h;
    fill(h);
    // Lower case on purpose: the flag must reach the package as written, because "y" and "Y" mean
    // different things there.
    h.setInclExcl(u"y"_s);
    h.setTermsCode(30);
    h.setClosingDate(DateTime::fromDate(QDate(2024, 5, 1)));
    h.setExchangeRate(Currency::fromDouble(1.2345));
    h.setEvoAmtInForeignCurrency(true);
    // Set although the link is Partner, to show below that the source is left out and not merely
    // empty.
    h.setXeroKestraSourceOperationID(77);
    PastelDocumentLine own;
    own.setCode(u"SAW"_s);
    own.setCostCode(u"JOB2"_s);
    own.setMultiStore(u"002"_s);
    own.setDiscountPerc(10);
    h.AddLines(own);
    h.AddRemark(u"Delivered by hand"_s);
    // Callers may change the appended lines before the import.
    h.Lines().front().setInclPrice(Currency::fromInt(-114));

    EXPECT_EQ(h.ImportDocument(108, 4, QString()), u"IN000042"_s) << "the package numbers an empty argument";
    ASSERT_EQ(m_package.imports.size(), 1u);
    const RecordedPackage::Import& in = m_package.imports.front();
    EXPECT_EQ(in.type, 108);
    EXPECT_EQ(in.user, 4);
    // The header invents no number: the package receives the empty text and its answer is what
    // ImportDocument returns.
    EXPECT_EQ(in.number, QString());
    const ledgerlink::Document& d = in.document;
    EXPECT_EQ(d.DataPath, u"/company"_s);
    EXPECT_EQ(d.CustCode, u"C001"_s);
    EXPECT_EQ(d.InclExcl, u"y"_s);
    EXPECT_EQ(d.Message[0], u"Thank you"_s);
    EXPECT_EQ(d.Address[4], u"8001"_s);
    EXPECT_EQ(d.AgentCode, u"AG1"_s);
    EXPECT_EQ(d.JobCode, u"JOB1"_s);
    EXPECT_EQ(d.TermsCode, 30);
    EXPECT_EQ(d.ClosingDate, DateTime::fromDate(QDate(2024, 5, 1)));
    EXPECT_EQ(d.ExchangeRate, Currency::fromDouble(1.2345));
    EXPECT_TRUE(d.EvoAmtInForeignCurrency);
    EXPECT_FALSE(d.Xero.has_value()) << "the Xero source goes to a Xero link only";
    // The lines keep the order in which they were added: the drill from fill, the saw, then the
    // remark.
    ASSERT_EQ(d.Lines.size(), 3u);
    // The header's JOB1 fills a cost code left blank, while the saw's own JOB2 stands.
    EXPECT_EQ(d.Lines[0].CostCode, u"JOB1"_s);
    EXPECT_EQ(d.Lines[0].InclPrice, Currency::fromInt(-114));
    EXPECT_EQ(d.Lines[0].Qty, Currency::fromInt(2));
    EXPECT_EQ(d.Lines[1].CostCode, u"JOB2"_s);
    EXPECT_EQ(d.Lines[1].MultiStore, u"002"_s);
    EXPECT_EQ(d.Lines[1].DiscountPerc, 10);
    // A remark travels as a line of type 7 with a lone apostrophe for its code, and it takes the
    // header's job code like any other line without one.
    EXPECT_EQ(d.Lines[2].Code, u"'"_s);
    EXPECT_EQ(d.Lines[2].Description, u"Delivered by hand"_s);
    EXPECT_EQ(d.Lines[2].LineType, 7);
    EXPECT_EQ(d.Lines[2].CostCode, u"JOB1"_s);
    EXPECT_EQ(h.Lines().front().ExclPrice(), Currency::fromInt(100)) << "kept for the caller";

    // A given number is the one imported under.
    PastelDocumentHeader numbered;
    fill(numbered);
    EXPECT_EQ(numbered.ImportDocument(3, 1, u"IN000900"_s), u"IN000900"_s);
    EXPECT_EQ(m_package.imports.back().number, u"IN000900"_s);
}

TEST_F(PastelDocument, AXeroLinkHandsTheContextAndTheSourceOver)
{
    link(Link::Xero);
    // The context is global and shared by pointer; TearDown resets it so that the next test starts
    // without one.
    ActiveXeroInfo() = std::make_shared<ledgerlink::XeroInfo>();
    ActiveXeroInfo()->XeroTenantID = u"tenant-1"_s;
    PastelDocumentHeader h;
    fill(h);
    h.setXeroKestraSourceOperationType(3);
    h.setXeroKestraSourceOperationID(77);
    h.setXeroKestraSourceLogID(12);
    h.setXeroKestraSourceContractID(9001);
    h.setXeroKestraSourceContactCode(u"C001"_s);
    h.setXeroCashupInvoice(true);
    EXPECT_EQ(h.ImportDocument(103, 1, QString()), u"IN000042"_s);
    // Passed on from the package, whose xeroHeader is 0 unless a test sets it.
    EXPECT_EQ(h.XeroInvoiceHeaderID(), 0);
    ASSERT_EQ(m_package.imports.size(), 1u);
    const std::optional<ledgerlink::DocumentXeroSource>& x = m_package.imports.front().document.Xero;
    ASSERT_TRUE(x.has_value());
    // Compares pointers: the package must get the very same context object, not a copy of it.
    EXPECT_EQ(x->Context, ActiveXeroInfo());
    EXPECT_EQ(x->KestraSourceOperationType, 3);
    EXPECT_EQ(x->KestraSourceOperationID, 77);
    EXPECT_EQ(x->KestraSourceLogID, 12);
    EXPECT_EQ(x->KestraSourceContractID, 9001);
    EXPECT_EQ(x->KestraSourceContactCode, u"C001"_s);
    EXPECT_TRUE(x->CashupInvoice);
}

TEST_F(PastelDocument, ARaisedRefusalIsLoggedADescribedOneIsNot)
{
    // With raised left at 0 the package only describes its refusal: the caller gets an empty
    // number and the text, and the log stays empty.
    m_package.refusal = u"Invalid tax type."_s;
    PastelDocumentHeader described;
    fill(described);
    EXPECT_EQ(described.ImportDocument(3, 1, QString()), QString());
    EXPECT_EQ(described.ErrorDescription(), u"Invalid tax type."_s);
    EXPECT_EQ(errorLogRows(), 0);

    link(Link::Xero);
    // The refusal text from the first half is still set, so the description checked below also
    // shows that the raised text is the one used.
    m_package.raised = 23017;
    m_package.raisedText = u"Customer's tax 'type' invalid"_s;
    m_package.xeroHeader = 55;
    PastelDocumentHeader raised;
    fill(raised);
    // The blanks around the number are there to be trimmed: the log row must hold IN7.
    EXPECT_EQ(raised.ImportDocument(3, 1, u"  IN7 "_s), QString());
    EXPECT_EQ(raised.ErrorDescription(), u"Customer's tax 'type' invalid"_s);
    // The header ID is available after a failed import as well.
    EXPECT_EQ(raised.XeroInvoiceHeaderID(), 55);
    const db::RecordsetPtr rs = OpenCompanyRecordset(
        u"SELECT ErrorNumber, ReferenceNumber, ReferenceType, Description, InternalError, ErrorDescription, FTP, "
        "ErrorDate FROM ErrorLog"_s,
        db::CursorType::Static, db::LockType::ReadOnly);
    ASSERT_EQ(rs->recordCount(), 1);
    // The row carries a fixed number, 2, with its fixed description; the number the package
    // raised, 23017, is kept as text in InternalError.
    EXPECT_EQ(rs->value(u"ErrorNumber"_s).toInt32(), 2);
    EXPECT_EQ(rs->value(u"ReferenceNumber"_s).toString(), u"IN7"_s);
    EXPECT_EQ(rs->value(u"ReferenceType"_s).toString(), u"Transaction "_s);
    EXPECT_EQ(rs->value(u"Description"_s).toString(), u"Item not linked to Pastel Inventory"_s);
    EXPECT_EQ(rs->value(u"InternalError"_s).toString(), u"23017"_s);
    // Each apostrophe is stored as "-", though the caller was given the text unchanged.
    EXPECT_EQ(rs->value(u"ErrorDescription"_s).toString(), u"Customer-s tax -type- invalid"_s);
    EXPECT_EQ(rs->value(u"FTP"_s).toString(), u"N"_s);
    rs->close();
}

TEST_F(PastelDocument, MessageAndAddressOutsideTheirLinesRaiseTheSubscriptError)
{
    PastelDocumentHeader h;
    // No return type is written, so both returns must deduce the same one: number() has to give an
    // int, like the 0 for no error.
    const auto errorOf = [](const std::function<void()>& f) {
        try {
            f();
        } catch (const Error& e) {
            return e.number();
        }
        return 0;
    };
    // Messages run from 0 to 2 and address lines from 0 to 4, so 3, -1 and 5 fall just outside,
    // and 4 is the last that works.
    EXPECT_EQ(errorOf([&] { h.setMessage(3, u"x"_s); }), err::SubscriptOutOfRange);
    EXPECT_EQ(errorOf([&] { h.setMessage(-1, u"x"_s); }), err::SubscriptOutOfRange);
    EXPECT_EQ(errorOf([&] { h.setAddress(5, u"x"_s); }), err::SubscriptOutOfRange);
    EXPECT_EQ(errorOf([&] { h.setAddress(4, u"x"_s); }), 0);
}

// The same document through the built accounting-link library into a Pastel Partner company.
class PastelDocumentLibrary : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(freshCompanyDatabase(), companyDatabasePassword());
        // The library file has to be in place before LoadLedgerlink looks for it. Both steps are
        // asserted, since without the library the tests have nothing to call.
        ASSERT_TRUE(linkBuiltFile(u"libledgerlink.so"_s));
        ASSERT_TRUE(ledgerlink::LoadLedgerlink());
        UsePastelInterface() = true;
        // Holds the time at 20 April 2024, 09:30, five days after the document's date, so that
        // results do not depend on the day of the run.
        clock::pin(DateTime::fromDate(QDate(2024, 4, 20), QTime(9, 30)));
    }
    void TearDown() override
    {
        // The pinned clock and the interface flag are global and would carry over into later
        // tests.
        clock::unpin();
        UsePastelInterface() = false;
        CompanyConnection().reset();
    }

    // Adds no lines, because one test needs a document without any; the others call line()
    // afterwards.
    static void document(PastelDocumentHeader& h, const QString& folder)
    {
        h.setDataPath(folder);
        h.setCustCode(u"C001"_s);
        h.setInvoiceDate(DateTime::fromDate(QDate(2024, 4, 15)));
        h.setInclExcl(u"Y"_s);
        h.setDiscount(u"0"_s);
    }
    // Sets the inclusive price alone, with the exclusive one left at its default, for both the "Y"
    // and the "y" document.
    static void line(PastelDocumentHeader& h)
    {
        PastelDocumentLine l;
        l.setLineType(4);
        l.setCode(u"DRILL"_s);
        l.setDescription(u"Hammer drill"_s);
        l.setQty(Currency::fromInt(2));
        l.setInclPrice(Currency::fromInt(114));
        l.setPasTaxCode(1);
        h.AddLines(l);
    }
};

TEST_F(PastelDocumentLibrary, TheDocumentLandsInTheCompanysHistory)
{
    using ledgerlink::lib::PastelInvoiceImport;
    const auto c = ledgerlink::test::DocumentCompany::make(u"road"_s, 14);
    PastelDocumentHeader h;
    document(h, c.folder);
    line(h);
    EXPECT_EQ(h.ImportDocument(3, 1, QString()), u"IN000001"_s);
    EXPECT_EQ(h.ErrorDescription(), QString());
    const auto headers = c.headers();
    ASSERT_EQ(headers.size(), 1u);
    // The stored flag is the reverse of the header's: "Y" gives 0, and "y" further down gives 1,
    // so the letter's case decides.
    EXPECT_EQ(PastelInvoiceImport::numberOf<std::uint8_t>(headers[0], ledgerlink::lib::hh::Exclusive), 0)
        << "\"Y\": the prices include tax";
    ASSERT_EQ(c.lines().size(), 1u);

    PastelDocumentHeader exclusive;
    document(exclusive, c.folder);
    exclusive.setInclExcl(u"y"_s);
    line(exclusive);
    // The same company numbers on from its first document, IN000001, and the new header is the
    // second record, at index 1.
    EXPECT_EQ(exclusive.ImportDocument(3, 1, QString()), u"IN000002"_s);
    EXPECT_EQ(PastelInvoiceImport::numberOf<std::uint8_t>(c.headers()[1], ledgerlink::lib::hh::Exclusive), 1);
}

TEST_F(PastelDocumentLibrary, WithoutLinesTheLibraryRefusesAndTheFailureIsLogged)
{
    const auto c = ledgerlink::test::DocumentCompany::make(u"empty"_s, 14);
    PastelDocumentHeader h;
    document(h, c.folder);
    // The header's own checks pass; the refusal comes from the library and is logged like a raised
    // one, with an empty reference since no number was given.
    EXPECT_EQ(h.ImportDocument(3, 1, QString()), QString());
    EXPECT_EQ(h.ErrorDescription(), u"No lines have been added to the invoice."_s);
    EXPECT_TRUE(c.headers().empty());
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT ErrorNumber, ReferenceNumber FROM ErrorLog"_s,
                                                     db::CursorType::Static, db::LockType::ReadOnly);
    ASSERT_EQ(rs->recordCount(), 1);
    EXPECT_EQ(rs->value(u"ErrorNumber"_s).toInt32(), 2);
    EXPECT_EQ(rs->value(u"ReferenceNumber"_s).toString(), QString());
    rs->close();

    // A discount that is no number fails while the fields are handed over: it reaches the caller.
    PastelDocumentHeader badDiscount;
    document(badDiscount, c.folder);
    badDiscount.setDiscount(u"ten"_s);
    line(badDiscount);
    // Unlike a refusal, which returns an empty number and a description, this leaves
    // ImportDocument as an exception, and nothing is written to the company's history.
    EXPECT_THROW(badDiscount.ImportDocument(3, 1, QString()), Error);
    EXPECT_TRUE(c.headers().empty());
}

} // namespace
} // namespace qb::test
