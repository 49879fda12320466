/*
 * Runs the bulk printing and export of contract invoices, credit notes and point-of-sale documents
 * against a test company's data, and checks which documents are selected, in what order, with
 * which layout and file name, and what they show. The tests insert rows through the helpers of
 * BulkDocumentRunTest, then either read back the selection SQL or start a whole run. A run reports
 * back through replaceable functions: BulkDocumentPrinter and BulkStopQuestion are set before each
 * test and record into its fields, while BulkDocumentWriter is set just where a test inspects the
 * report itself. These functions outlive a test, so TearDown has to reset them.
 */
#include "documents/BulkDocumentSelection.h"
#include "documents/ContractInvoiceRun.h"
#include "documents/ContractInvoiceLayouts.h"
#include "documents/PosDocumentRun.h"

#include "bookings/ChartSettings.h"
#include "contracts/ContractDocumentFactory.h"
#include "contracts/HireDocumentsFixture.h"
#include "contracts/documents/ContractDocumentFrame.h"
#include "documents/ConsolidatedInvoiceFrame.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QImage>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class BulkDocumentRunTest : public test::HireDocumentsFixture {
protected:
    void SetUp() override
    {
        // The base set-up goes first, because the customers below are inserted into the company
        // data it prepares.
        HireDocumentsFixture::SetUp();
        // C1 (interval 25) comes from the fixture.
        customer(u"A'B"_s, 0);
        // The three customers cover the three billing choices used below: 25 (C1) is matched by
        // "On 25th Day", 0 (A'B) by "On Month End" and -1 (D2) by "No Month End".
        customer(u"D2"_s, -1);
        printed.clear();
        stopAfter = -1;
        // Nothing reaches a printer: a printed document leaves one entry, its title and the
        // printer's name joined by "@".
        BulkDocumentPrinter() = [this](report::CrystalReport& report, const QString& printer) {
            printed << report.ReportTitle + u"@"_s + printer;
        };
        // Counts the question and answers Yes on the call numbered stopAfter. With stopAfter at 1
        // the first question stops the run; with -1 the count, rising from 0, never matches and
        // the answer stays No.
        BulkStopQuestion() = [this] { return ++asked == stopAfter; };
        asked = 0;
    }
    void TearDown() override
    {
        // The printer and question functions hold this test object, and a writer set by a test
        // holds that test's local variables. They are cleared before those references could be
        // used by a later test.
        BulkDocumentPrinter() = nullptr;
        BulkStopQuestion() = nullptr;
        BulkDocumentWriter() = nullptr;
        ContractDocumentFactory::Clear();
        HireDocumentsFixture::TearDown();
    }

    static void customer(const QString& code, int interval)
    {
        // The code goes through SqlString, so a quote in it is handled there. The description is
        // put between quotes by hand, so the quote is removed first: A'B gets the description
        // "Name AB".
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, BillingInterval) VALUES ("_s +
                          SqlString(code) + u", 'Name "_s + QString(code).remove(u'\'') + u"', "_s +
                          QString::number(interval) + u")"_s);
    }
    // Adds a contract that starts on 1 January 2024. The end date is pasted between # signs, so it
    // must be a date literal the database can read. The invoice text "<null>" is a marker that
    // stores Null, which lets a test tell a Null number from an empty one.
    static void group(std::int32_t number, const QString& client, const QString& status, const QString& end,
                      const QString& invoice)
    {
        ExecuteCompanySql(u"INSERT INTO Groups ([Number], Description, Status, DateStart, DateEnd, ClientCode, "
                          u"BranchID, InvoiceNum) VALUES ("_s +
                          SqlNumber(number) + u", 'G', "_s + SqlString(status) + u", #1 January 2024#, #"_s + end +
                          u"#, "_s + SqlString(client) + u", 0, "_s +
                          (invoice == u"<null>"_s ? u"Null"_s : SqlString(invoice)) + u")"_s);
    }
    // Adds a transaction whose numbers are built from its ID: ID 4 with the default prefix gets
    // InvoiceNum "N4" and DocumentNum "CN4". The table number goes into the SQL unquoted, so a
    // caller can pass "Null" as well as a number.
    static void document(std::int32_t id, const QString& customer, int type, std::int32_t groupNum,
                         const QString& paid, const QString& tableNum = u"0"_s, const QString& number = u"N"_s)
    {
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (ID, CustCode, TransactionType, GroupNum, PaymentDate, "
                          u"TableNum, InvoiceNum, DocumentNum) VALUES ("_s +
                          SqlNumber(id) + u", "_s + SqlString(customer) + u", "_s + QString::number(type) + u", "_s +
                          SqlNumber(groupNum) + u", #"_s + paid + u"#, "_s + tableNum + u", "_s +
                          SqlString(number + QString::number(id)) + u", "_s + SqlString(u"CN"_s + QString::number(id)) +
                          u")"_s);
    }
    // Returns one column as text in the order the query delivers it, so comparing the result with
    // a list checks the sorting as well as the selection.
    static QStringList ids(const QString& sql, const QString& column)
    {
        QStringList out;
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext())
            out << NzTyped(rs->value(column), u"STRING"_s).toString();
        rs->close();
        return out;
    }
    // Months count from 0, so the default 1 to 1 means February 2024 alone. An empty interval text
    // leaves the billing interval unfiltered.
    static BulkDocumentChoices choices(const QString& from, const QString& to, const QString& interval = QString(),
                                       int monthFrom = 1, int monthTo = 1)
    {
        BulkDocumentChoices c;
        c.From = from;
        c.To = to;
        c.BillingIntervalText = interval;
        c.FirstMonth = {monthFrom, u"2024"_s};
        c.LastMonth = {monthTo, u"2024"_s};
        return c;
    }

    // One "title@printer" entry per printed document, in printing order. Tests that start several
    // runs clear it between them.
    QStringList printed;
    // How often the current run has put the stop question; reset together with printed where one
    // test makes several runs.
    int asked = 0;
    int stopAfter = -1;
};

// Each contract misses or meets a single condition, so a wrong list points to the condition that
// failed. Contracts 3, 4, 5, 6 and 10 must not turn up in any case.
TEST_F(BulkDocumentRunTest, ContractInvoicesByCustomerEndDateStatusAndInvoiceNumber)
{
    group(1, u"C1"_s, u"A"_s, u"29 February 2024"_s, u"INV1"_s);    // leap February's last day
    group(2, u"C1"_s, u"R"_s, u"1 February 2024"_s, u"INV2"_s);
    group(3, u"C1"_s, u"A"_s, u"1 March 2024"_s, u"INV3"_s);        // after the period
    group(4, u"C1"_s, u"B"_s, u"10 February 2024"_s, u"INV4"_s);    // neither returned nor paid
    group(5, u"C1"_s, u"A"_s, u"10 February 2024"_s, u""_s);        // never invoiced
    group(6, u"C1"_s, u"A"_s, u"11 February 2024"_s, u"<null>"_s);
    group(7, u"A'B"_s, u"A"_s, u"12 February 2024"_s, u"INV7"_s);
    group(8, u"D2"_s, u"R"_s, u"13 February 2024"_s, u"INV8"_s);
    group(9, u"GONE"_s, u"A"_s, u"14 February 2024"_s, u"INV9"_s);   // no CustomerMaster row
    group(10, u"C1"_s, u"A"_s, u"31 January 2024"_s, u"INV10"_s);    // before the period

    // The contracts are listed in the expected order. For C1, 2 comes before 1, which follows the
    // end dates (1 and 29 February) and not the contract or invoice numbers. Contract 9 has no
    // customer row and so no interval: it appears in the unfiltered range and drops out under each
    // of the three interval choices.
    struct Case {
        QString from, to, interval;
        QStringList contracts;
    } cases[] = {
        {u"C1"_s, u"C1"_s, {}, {u"2"_s, u"1"_s}},
        {u"A"_s, u"zzz"_s, {}, {u"9"_s, u"7"_s, u"2"_s, u"1"_s, u"8"_s}},   // no customer row sorts first
        {u"A'B"_s, u"A'B"_s, {}, {u"7"_s}},
        {u"A"_s, u"zzz"_s, u"On 25th Day"_s, {u"2"_s, u"1"_s}},
        {u"A"_s, u"zzz"_s, u"No Month End"_s, {u"8"_s}},
        {u"A"_s, u"zzz"_s, u"On Month End"_s, {u"7"_s}},
        {u"D2"_s, u"B"_s, {}, {}},
    };
    // The SQL is built and executed for each case, so the quote in A'B also proves that the
    // customer range is written as valid SQL.
    for (const Case& c : cases)
        EXPECT_EQ(ids(ContractInvoicesSql(choices(c.from, c.to, c.interval, 1, 1)), u"gn"_s), c.contracts)
            << c.from.toStdString() << " " << c.to.toStdString() << " " << c.interval.toStdString();

    // A reversed period selects nothing; sorting by name puts "Name AB" before "Name C1"'s "Kaya".
    EXPECT_EQ(ids(ContractInvoicesSql(choices(u"A"_s, u"zzz"_s, {}, 2, 0)), u"gn"_s), QStringList());
    BulkDocumentChoices byName = choices(u"C1"_s, u"D2"_s, {}, 1, 1);
    // With Sort at 1 the customers are ordered by name. The end date still decides within C1,
    // which keeps 2 ahead of 1.
    byName.Sort = 1;
    EXPECT_EQ(ids(ContractInvoicesSql(byName), u"gn"_s), (QStringList{u"2"_s, u"1"_s, u"8"_s}));
}

// The transaction types used here are 15 for a contract's credit note, 14 for its invoice, 0 for a
// point-of-sale invoice and 7 for a point-of-sale credit note. A group number of 0 means the
// document belongs to no contract.
TEST_F(BulkDocumentRunTest, CreditNotesAndPointOfSaleDocumentsByTheirConditions)
{
    document(1, u"C1"_s, 15, 500, u"5 February 2024"_s);
    document(2, u"C1"_s, 15, 0, u"5 February 2024"_s);     // no contract
    document(3, u"C1"_s, 14, 500, u"5 February 2024"_s);   // an invoice, not a credit note
    document(4, u"C1"_s, 0, 0, u"6 February 2024"_s);
    document(5, u"C1"_s, 0, 0, u"7 February 2024"_s, u"Null"_s);
    document(6, u"C1"_s, 0, 0, u"8 February 2024"_s, u"12"_s);   // a work order
    document(7, u"C1"_s, 7, 0, u"9 February 2024"_s);
    document(8, u"GONE"_s, 0, 0, u"9 February 2024"_s);
    document(9, u"C1"_s, 0, 500, u"9 February 2024"_s);   // a contract's document

    BulkDocumentChoices c = choices(u"A"_s, u"zzz"_s, {}, 1, 1);
    // Switches the same choices to credit notes. Document 2 is dropped for lacking a contract and
    // 3 for its type, which leaves 1 for contracts; 7 is the one point-of-sale credit note.
    c.Invoices = false;
    EXPECT_EQ(ids(ContractCreditNotesSql(c, BulkOutput::Print), u"ID"_s), QStringList{u"1"_s});
    EXPECT_EQ(ids(ContractCreditNotesSql(c, BulkOutput::Export), u"ID"_s), QStringList{u"1"_s});
    EXPECT_EQ(ids(PosDocumentsSql(c, PosDocumentSource::POSAndWorkOrder, BulkOutput::Print), u"ID"_s),
              QStringList{u"7"_s});

    c.Invoices = true;
    // Document 5 has a Null table number, which is neither the 0 of a retail sale nor the 12 of a
    // work order. It is therefore found by the combined source and by neither of the single ones.
    // Document 9 belongs to contract 500 and is found by none.
    struct Case {
        PosDocumentSource source;
        QString interval;
        QStringList documents;
    } cases[] = {
        {PosDocumentSource::POSAndWorkOrder, {}, {u"8"_s, u"4"_s, u"5"_s, u"6"_s}},
        {PosDocumentSource::POSRetail, {}, {u"8"_s, u"4"_s}},
        {PosDocumentSource::WorkOrder, {}, {u"6"_s}},
        {PosDocumentSource::POSAndWorkOrder, u"On 25th Day"_s, {u"4"_s, u"5"_s, u"6"_s}},
    };
    for (const Case& k : cases) {
        c.BillingIntervalText = k.interval;
        // Printing and exporting must select the same documents in the same order.
        for (const BulkOutput output : {BulkOutput::Print, BulkOutput::Export})
            EXPECT_EQ(ids(PosDocumentsSql(c, k.source, output), u"ID"_s), k.documents)
                << static_cast<int>(k.source) << " " << k.interval.toStdString();
    }
}

TEST_F(BulkDocumentRunTest, CustomerCheckCopiesFromAndPointsAtTheBlankBox)
{
    // An empty To box takes over the text of From before the blank check, and From is checked
    // first. In the last case To becomes two spaces and the answer is still FocusFrom. Three
    // spaces in To are not empty, so nothing is copied over them, yet they count as blank and give
    // FocusTo.
    struct Case {
        QString from, to, toAfter;
        BulkCustomerCheck check;
    } cases[] = {
        {u"C001"_s, u""_s, u"C001"_s, BulkCustomerCheck::Ok},
        {u""_s, u"C001"_s, u"C001"_s, BulkCustomerCheck::FocusFrom},
        {u"C001"_s, u"   "_s, u"   "_s, BulkCustomerCheck::FocusTo},
        {u"  "_s, u""_s, u"  "_s, BulkCustomerCheck::FocusFrom},
    };
    // Each case is taken as a copy because CheckBulkCustomers may write to its second argument;
    // the next check reads what it left there.
    for (Case c : cases) {
        EXPECT_EQ(CheckBulkCustomers(c.from, c.to), c.check) << c.from.toStdString() << "|" << c.to.toStdString();
        EXPECT_EQ(c.to, c.toAfter);
    }
}

TEST_F(BulkDocumentRunTest, InvoiceLayoutByCurrencyTaxSettingAndDiscountForBothWindows)
{
    // The rows follow the order of precedence. Currency wins over all other settings, then
    // preprint 2 with the Ghana setting. After that preprint decides: 1 ignores the discount, 2
    // gives the custom layout, and 7 behaves like 0. Printing and exporting part in one row,
    // preprint 2 with a discount, where the export takes the discount layout.
    struct Case {
        bool currency, ghana;
        std::int16_t preprint;
        bool discount;
        QString printing, exporting;
    } cases[] = {
        {true, true, 1, true, u"crConsolidatedInvoiceCustom"_s, u"crConsolidatedInvoiceCustom"_s},
        {false, true, 2, true, u"crConsInvoiceCustomGhana"_s, u"crConsInvoiceCustomGhana"_s},
        {false, false, 0, true, u"crConsolidatedInvDisc"_s, u"crConsolidatedInvDisc"_s},
        {false, false, 0, false, u"crConsolidatedInvoice"_s, u"crConsolidatedInvoice"_s},
        {false, false, 1, true, u"crConsInvoicePreprint"_s, u"crConsInvoicePreprint"_s},
        {false, false, 2, false, u"crConsolidatedInvoiceCustom"_s, u"crConsolidatedInvoiceCustom"_s},
        {false, false, 2, true, u"crConsolidatedInvoiceCustom"_s, u"crConsolidatedInvDisc"_s},
        {false, false, 7, false, u"crConsolidatedInvoice"_s, u"crConsolidatedInvoice"_s},
    };
    for (const Case& c : cases) {
        // The arguments do not follow the order of the fields in Case: preprint and discount come
        // first, then Ghana, then currency. The last three are all bool, so swapping them would
        // still compile.
        EXPECT_EQ(BulkContractInvoiceDesigner(BulkOutput::Print, c.preprint, c.discount, c.ghana, c.currency),
                  c.printing);
        EXPECT_EQ(BulkContractInvoiceDesigner(BulkOutput::Export, c.preprint, c.discount, c.ghana, c.currency),
                  c.exporting);
    }
}

TEST_F(BulkDocumentRunTest, FileNamesAreSafePdfNames)
{
    EXPECT_EQ(ContractInvoiceFileName(u"C001"_s, u"INV100"_s), u"C001_INV100.pdf"_s);
    // The "CN" before the 7 is added by the function. A document number that itself starts with CN
    // therefore has it twice, as in the export test's "__x_INV100_CNCN1.pdf".
    EXPECT_EQ(ContractCreditNoteFileName(u"C001"_s, u"INV100"_s, u"7"_s), u"C001_INV100_CN7.pdf"_s);
    EXPECT_EQ(PosDocumentFileName(u"C001"_s, u"INV000123"_s), u"C001_INV000123.pdf"_s);
    // The two dots become one underscore and the slash another, so a customer code cannot lead out
    // of the export folder. A single dot, as in "A.B'C" below, is kept, and so is a quote.
    EXPECT_EQ(SafeFileNamePart(u"../x"_s), u"__x"_s);
    EXPECT_EQ(SafeFileNamePart(u"a\\b/c"_s), u"a_b_c"_s);
    // Line feed, tab and the null character each become an underscore, so the length stays the
    // same.
    EXPECT_EQ(SafeFileNamePart(u"A\nB\tC"_s + QChar(0)), u"A_B_C_"_s);
    EXPECT_EQ(SafeFileNamePart(u"A.B'C"_s), u"A.B'C"_s);
}

TEST_F(BulkDocumentRunTest, ExportWritesEachContractDocumentAndListsWhatCouldNotBeWritten)
{
    RegisterContractInvoiceLayouts();
    InvoicePreprint() = 0;
    contract(u"InvoiceNum = 'INV100', DateEnd = #20 February 2024#"_s);
    line(7, u"TRL1"_s, u"ItemPrice = 100"_s);
    // The contract's customer gets a code that would be a path to the parent folder if it were
    // used as it stands. The customer row and the credit note below must carry the same code to
    // belong to it.
    ExecuteCompanySql(u"UPDATE Groups SET ClientCode = '../x' WHERE [Number] = 500"_s);
    customer(u"../x"_s, 0);
    document(1, u"../x"_s, 15, 500, u"21 February 2024"_s);

    QTemporaryDir dir;
    const QString folder = dir.path() + u"/"_s;
    BulkDocumentChoices c = choices(u"../x"_s, u"../x"_s, {}, 1, 1);
    // No BulkDocumentWriter is set in this test, so the run writes real files.
    BulkRunResult result = ExportContractInvoices(c, folder);
    EXPECT_EQ(result.Produced, 1);
    EXPECT_EQ(result.Failures, QStringList());
    c.Invoices = false;
    result = ExportContractInvoices(c, folder);
    EXPECT_EQ(result.Produced, 1);
    // The credit note's name uses the contract's INV100, although its own row holds "N1" as
    // invoice number. Both files stand in the chosen folder, which shows that the slash in the
    // code opened no other path.
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name),
              (QStringList{u"__x_INV100.pdf"_s, u"__x_INV100_CNCN1.pdf"_s}));
    QFile pdf(folder + u"__x_INV100.pdf"_s);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    // A PDF file begins with these five bytes, so this tells a real document from an empty or
    // half-made file.
    EXPECT_TRUE(pdf.read(5) == "%PDF-");

    // A folder that cannot be written (a file stands in its place): the document is listed with
    // why, and the run goes on.
    QFile blocker(dir.path() + u"/locked"_s);
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    c.Invoices = true;
    result = ExportContractInvoices(c, blocker.fileName() + u"/"_s);
    EXPECT_EQ(result.Produced, 0);
    ASSERT_EQ(result.Failures.size(), 1);
    // A failure entry is the file name, a colon and the reason. The reason depends on the system,
    // so just the start is compared.
    EXPECT_TRUE(result.Failures.first().startsWith(u"__x_INV100.pdf: "_s)) << result.Failures.first().toStdString();
    EXPECT_TRUE(BulkRunSummary(result).startsWith(u"Process Completed....\n\n"_s));
    EXPECT_TRUE(BulkRunSummary(result).contains(u"__x_INV100.pdf"_s));
}

// The logo's setting and the items are read once for a run, so each run must still show them as
// they stand when it starts, on every document and not only the first.
TEST_F(BulkDocumentRunTest, EveryDocumentOfARunShowsTheLogoAndItemsAsTheyStandWhenItStarts)
{
    RegisterContractInvoiceLayouts();
    InvoicePreprint() = 0;
    // Each document gets its own contract's lines, in booking order whatever order they were saved in.
    contract(u"InvoiceNum = 'INV500', DateEnd = #20 February 2024#"_s, 500);
    contract(u"InvoiceNum = 'INV501', DateEnd = #21 February 2024#"_s, 501);
    // Contract 501's lines are saved as 5011 and then 5010, while the document is expected to show
    // 5010's trailer first. Contract 500 has one line, so a line that strayed between the two
    // contracts would change a list.
    line(5000, u"TRL1"_s, u"ItemPrice = 100"_s, u"1 March 2024"_s, 500);
    line(5011, u"PLT"_s, u"ItemPrice = 300"_s, u"1 March 2024"_s, 501);
    line(5010, u"TRL1"_s, u"ItemPrice = 100"_s, u"1 March 2024"_s, 501);
    for (std::int32_t number : {500, 501})
        document(number, u"C1"_s, 15, number, u"21 February 2024"_s);
    QTemporaryDir dir;
    QImage picture(40, 20, QImage::Format_RGB32);
    picture.fill(Qt::darkGreen);
    const QString logo = dir.filePath(u"logo.png"_s);
    ASSERT_TRUE(picture.save(logo));

    QStringList seen;   // per document: logo or not, and its lines' item descriptions
    // Takes the place of the PDF writer and notes what the finished report holds. The cast to a
    // reference throws if the report is of another kind. A report whose lines are missing or have
    // no ItemDescription field gives an empty list, so the logo can still be checked.
    BulkDocumentWriter() = [&seen](report::CrystalReport& report, const QString&) {
        auto& frame = dynamic_cast<ContractDocumentFrame&>(report);
        const db::RecordsetPtr& lines = frame.BookingLineRecordset();
        const QStringList items = lines && lines->fieldIndex(u"ItemDescription"_s) >= 0
                                      ? column(lines, u"ItemDescription"_s)
                                      : QStringList();
        seen << (frame.FittedLogo() ? u"logo"_s : u"none"_s) + u" "_s + items.join(u',');
    };
    const QString folder = dir.path() + u"/"_s;
    BulkDocumentChoices c = choices(u"C1"_s, u"C1"_s, {}, 1, 1);

    setLogo(logo);
    EXPECT_EQ(ExportContractInvoices(c, folder).Produced, 2);
    EXPECT_EQ(seen, (QStringList{u"logo Box Trailer"_s, u"logo Box Trailer,Excavator"_s}));

    // The logo is removed and the item renamed between two runs in the same process. A value kept
    // from the first run would show up here as "logo" or "Box Trailer".
    seen.clear();
    setLogo(QString());
    ExecuteCompanySql(u"UPDATE Item SET Description = 'Tipper' WHERE Code = 'TRL1'"_s);
    EXPECT_EQ(ExportContractInvoices(c, folder).Produced, 2);
    EXPECT_EQ(seen, (QStringList{u"none Tipper"_s, u"none Tipper,Excavator"_s}));

    seen.clear();
    setLogo(logo);
    c.Invoices = false;
    EXPECT_EQ(ExportContractInvoices(c, folder).Produced, 2);
    // The count is asserted first, since the loop below would pass on an empty list.
    ASSERT_EQ(seen.size(), 2);
    for (const QString& note : seen)
        EXPECT_TRUE(note.startsWith(u"logo"_s)) << note.toStdString();
}

// Every set of a contract document as text, row by row, each field by name.
QStringList documentSets(report::CrystalReport& report)
{
    auto& frame = dynamic_cast<ContractDocumentFrame&>(report);
    QStringList rows;
    for (const db::RecordsetPtr& rs :
         {frame.HeaderRecordset(), frame.BookingLineRecordset(), frame.AdditionalCostRecordset()}) {
        // The marker is written for an empty set too, so a row cannot pass for one of a
        // neighbouring set. It also fixes positions: entry 0 is a marker and entry 1 is the header
        // row when there is one.
        rows << u"--"_s;
        if (!rs || rs->recordCount() <= 0)
            continue;
        // The report may have left the set at any row, so reading starts again from the first.
        for (rs->moveFirst(); !rs->eof(); rs->moveNext()) {
            QStringList fields;
            for (int i = 0; i < rs->fieldCount(); ++i) {
                // Null is written as "<null>" so that it does not compare equal to an empty text.
                const Variant v = rs->field(i).value();
                fields << rs->field(i).name() + u"="_s + (v.isNull() ? u"<null>"_s : v.toString());
            }
            rows << fields.join(u'|');
        }
    }
    return rows;
}

// A run reads the contracts' rows, customers, default persons, invoice dates and costs once for
// all its documents: each document must still show its own contract's, as if made alone.
TEST_F(BulkDocumentRunTest, EachInvoiceOfARunShowsItsOwnContractsRowsAsWhenMadeAlone)
{
    RegisterContractInvoiceLayouts();
    // C1 (the fixture's) has a default person; A'B only one that is not the default, and its
    // contract names it in another case; D2 has its own default person; GONE has no row at all.
    ExecuteCompanySql(u"INSERT INTO Persons (ID, CustCode, IsDefaultPerson, IdNumber) VALUES ('A''B/001', 'A''B', "
                      u"False, '6601015009080'), ('D2/001', 'D2', True, '7702025008081')"_s);
    // The invoice number is in lower case while the transaction below stores "INV1". The two must
    // still be matched for this contract to get its invoice date of 5 February.
    contract(u"InvoiceNum = 'inv1', DateEnd = #20 February 2024#"_s, 500);
    contract(u"ClientCode = 'a''b', InvoiceNum = 'INV2', DateEnd = #21 February 2024#"_s, 501);
    contract(u"ClientCode = 'D2', InvoiceNum = 'INV3', DateEnd = #22 February 2024#"_s, 502);
    contract(u"ClientCode = 'GONE', InvoiceNum = 'INV4', DateEnd = #23 February 2024#"_s, 503);
    line(5000, u"TRL1"_s, u"ItemPrice = 100"_s, u"1 February 2024"_s, 500);
    line(5020, u"PLT"_s, u"ItemPrice = 300"_s, u"1 February 2024"_s, 502);
    groupCost(u"DEL"_s, 1, 115);   // contract 500's
    // The invoices of 500 and 502 (dated by their payment); 501's number is on a credit note alone.
    document(1, u"C1"_s, 14, 500, u"5 February 2024"_s, u"0"_s, u"INV"_s);
    document(2, u"A'B"_s, 15, 501, u"6 February 2024"_s, u"0"_s, u"INV"_s);
    document(3, u"D2"_s, 14, 502, u"7 February 2024"_s, u"0"_s, u"INV"_s);

    const BulkDocumentChoices c = choices(u"A"_s, u"zzz"_s, {}, 1, 1);   // February
    // The selection gives the run's order, so made[i] below is the document of contract order[i].
    // That pairing holds as long as no document fails, which the Produced count of 4 confirms.
    const QStringList order = ids(ContractInvoicesSql(c), u"gn"_s);
    ASSERT_EQ(order.size(), 4);
    QTemporaryDir dir;
    // The two settings lead to different layouts, so both are compared with documents made alone.
    for (const std::int16_t preprint : {0, 2}) {
        InvoicePreprint() = preprint;
        std::vector<QStringList> made;
        // The writer refers to made, which lives for one pass of the loop, so it has to be set
        // anew in each pass.
        BulkDocumentWriter() = [&made](report::CrystalReport& report, const QString&) {
            made.push_back(documentSets(report));
        };
        EXPECT_EQ(ExportContractInvoices(c, dir.path() + u"/"_s).Produced, 4);
        ASSERT_EQ(made.size(), 4u);
        for (qsizetype i = 0; i < order.size(); ++i) {
            // The layout is chosen by the same function that the run uses, after the preprint
            // setting is in place, so a difference can come only from the data and not from the
            // design.
            const std::unique_ptr<IContractDocument> alone =
                ContractDocumentFactory::Make(BulkContractInvoiceDesigner(BulkOutput::Export));
            alone->GenerateContractDocument(*load(order[i].toInt()), false);
            EXPECT_EQ(made[static_cast<std::size_t>(i)].join(u'\n').toStdString(),
                      documentSets(alone->Report()).join(u'\n').toStdString())
                << "contract " << order[i].toStdString() << ", preprint " << preprint;
        }
        if (preprint != 0)
            continue;
        // What each contract's own rows give, so that the run and the documents made alone cannot
        // agree on the wrong ones.
        const std::map<QString, std::pair<QString, QString>> expected{
            {u"500"_s, {u"8001015009087"_s, ConsolidatedInvoiceFrame::RegionalDate(DateTime::fromDate(QDate(2024, 2, 5)))}},
            {u"501"_s, {u"None recorded"_s, ConsolidatedInvoiceFrame::RegionalDate(DateTime::fromDate(QDate(2024, 2, 21)))}},
            {u"502"_s, {u"7702025008081"_s, ConsolidatedInvoiceFrame::RegionalDate(DateTime::fromDate(QDate(2024, 2, 7)))}},
            {u"503"_s, {u"None recorded"_s, ConsolidatedInvoiceFrame::RegionalDate(DateTime::fromDate(QDate(2024, 2, 23)))}},
        };
        for (qsizetype i = 0; i < order.size(); ++i) {
            const QString header = made[static_cast<std::size_t>(i)].at(1);
            const auto& [person, date] = expected.at(order[i]);
            // The bars on both sides make the whole value count, so a longer number that contains
            // the expected one would not pass.
            EXPECT_TRUE(header.contains(u"|CustIDNumber="_s + person + u"|"_s)) << header.toStdString();
            EXPECT_TRUE(header.contains(u"|InvoiceDate="_s + date)) << header.toStdString();
        }
        // The headers are joined because only the presence of the three names matters here. The
        // fourth contract's customer has no row and so no name to look for.
        const QString customers = made[0].at(1) + made[1].at(1) + made[2].at(1) + made[3].at(1);
        for (const QString& name : {u"Kaya Builders"_s, u"Name AB"_s, u"Name D2"_s})
            EXPECT_TRUE(customers.contains(u"CorporateCustomerDescription="_s + name + u"|"_s)) << name.toStdString();
        // Three markers and one row in each set make 6, so the cost entered for contract 500 is
        // not missing or doubled.
        EXPECT_EQ(made[static_cast<std::size_t>(order.indexOf(u"500"_s))].size(), 6);   // header, line, cost
    }
}

TEST_F(BulkDocumentRunTest, PrintingAsksToStopOnlyForARangeOnTheScreen)
{
    RegisterContractInvoiceLayouts();
    InvoicePreprint() = 0;
    group(1, u"C1"_s, u"A"_s, u"5 February 2024"_s, u"INV1"_s);
    group(2, u"C1"_s, u"A"_s, u"6 February 2024"_s, u"INV2"_s);
    group(3, u"D2"_s, u"A"_s, u"7 February 2024"_s, u"INV3"_s);

    // The question comes after each document. Three documents on the screen give three questions,
    // and a Yes to the first leaves one document produced. The last two cases keep stopAfter at 1
    // to show that no question is put, so all their documents are produced.
    struct Case {
        QString from, to, printer;
        int stopAfter;
        int produced, asked;
    } cases[] = {
        {u"A"_s, u"zzz"_s, u"Screen Print"_s, 1, 1, 1},    // Yes after the first ends the run
        {u"A"_s, u"zzz"_s, u"Screen Print"_s, -1, 3, 3},   // asked after the last one too
        {u"C1"_s, u"C1"_s, u"Screen Print"_s, 1, 2, 0},    // one customer: never asked
        {u"A"_s, u"zzz"_s, u"Office Laser"_s, 1, 3, 0},    // a printer: never asked
    };
    for (const Case& k : cases) {
        printed.clear();
        asked = 0;
        stopAfter = k.stopAfter;
        const BulkRunResult result =
            RunContractInvoices(choices(k.from, k.to, {}, 1, 1), {BulkOutput::Print, k.printer, {}, {}});
        EXPECT_EQ(result.Produced, k.produced) << k.from.toStdString() << " " << k.printer.toStdString();
        EXPECT_EQ(printed.size(), k.produced);
        EXPECT_EQ(asked, k.asked);
        // Stopped is true just when a question was answered Yes, not merely because the run came
        // to its end.
        EXPECT_EQ(result.Stopped, k.stopAfter == 1 && k.asked > 0);
    }
    // The list is cleared at the start of each pass, so it now holds the entries of the last case.
    EXPECT_TRUE(printed.first().endsWith(u"@Office Laser"_s));
}

TEST_F(BulkDocumentRunTest, PointOfSaleDocumentsAreAskedByTheirOwnPrinter)
{
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, AllowTax, TaxCode, Rate) VALUES ('GAS', 'Gas', True, 1, 1)"_s);
    // Odd numbers go to C1 and even ones to D2, and 1 and 2 are invoices while 3 and 4 are credit
    // notes. Each choice of kind therefore gives two documents from two customers.
    for (std::int32_t id : {1, 2, 3, 4}) {
        document(id, id % 2 ? u"C1"_s : u"D2"_s, id <= 2 ? 0 : 7, 0, u"5 February 2024"_s);
        ExecuteCompanySql(u"INSERT INTO TransactionLines (TransID, Rate, Qty, InclAmount, TaxPerc, Discount) VALUES ("_s +
                          SqlNumber(id) + u", 'GAS', 1, 115, 15, 10)"_s);
    }
    // With the switch off, invoices follow the report printer, while the credit notes below follow
    // the slip printer all the same.
    POSParameter()->setPOSToSlipPrinter(false);
    struct Case {
        bool invoices;
        QString reportPrinter, posPrinter;
        int asked;
    } cases[] = {
        {true, u"Screen Print"_s, u"Till"_s, 2},
        {false, u"Screen Print"_s, u"Till"_s, 0},   // credit notes are asked by the slip printer
        {false, u"Office"_s, u"Screen Print"_s, 2},
    };
    for (const Case& k : cases) {
        printed.clear();
        asked = 0;
        BulkDocumentChoices c = choices(u"A"_s, u"zzz"_s, {}, 1, 1);
        c.Invoices = k.invoices;
        const BulkRunResult result = RunPOSAndWorkOrderDocuments(c, {BulkOutput::Print, k.reportPrinter, k.posPrinter, {}});
        EXPECT_EQ(result.Produced, 2);
        EXPECT_EQ(printed.size(), 2);
        EXPECT_EQ(asked, k.asked) << k.invoices << " " << k.posPrinter.toStdString();
    }

    // The export writes every selected document as its slip, whatever the slip-printer switch.
    QTemporaryDir dir;
    const QString folder = dir.path() + u"/"_s;
    BulkDocumentChoices c = choices(u"A"_s, u"zzz"_s, {}, 1, 1);
    // The export needs no printer names. The four file names below take their numbers from the
    // IDs, as in N1 for document 1.
    EXPECT_EQ(ExportPOSDocuments(c, folder).Produced, 2);
    c.Invoices = false;
    EXPECT_EQ(ExportPOSDocuments(c, folder).Produced, 2);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name),
              (QStringList{u"C1_N1.pdf"_s, u"C1_N3.pdf"_s, u"D2_N2.pdf"_s, u"D2_N4.pdf"_s}));
    // The 2 is left over from the last printing case; an export that asked anything would have
    // raised it.
    EXPECT_EQ(asked, 2);
}

} // namespace
} // namespace qb
