/*
 * Tests the transaction slip in three stages: the arithmetic on plain lines, the captions of a
 * slip filled from database rows, and the export to PDF with its list of failures. Most tests
 * insert a header and its lines, call fill and read the captions back from DataReport1(), one
 * report shared by the whole process. Because of that sharing, fill unloads the report before each
 * slip, and a caption read afterwards belongs to the latest fill.
 */
#include "documents/TransactionSlip.h"

#include "contracts/HireDocumentsFixture.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/FieldReading.h"
#include "platform/report/DataReport.h"
#include "transactions/DataReport1.h"

#include <QDir>
#include <QTemporaryDir>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

using TransactionSlip::Kind;

Currency money(double v) { return Currency::fromDouble(v); }

class TransactionSlipTest : public test::HireDocumentsFixture {
protected:
    // The base fixture runs first. The company name, tax number, note and customer C1 that the
    // tests expect are not set up here but come from it.
    void SetUp() override
    {
        HireDocumentsFixture::SetUp();
        // The cashier is reached through the shift: a header names SFT1, the shift names user 77,
        // and the slip prints Thandi.
        ExecuteCompanySql(u"INSERT INTO Users (UserId, UserName) VALUES (77, 'Thandi')"_s);
        ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('SFT1', 77, True)"_s);
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, AllowTax, TaxCode, Rate) VALUES ('GAS', 'Gas refill', "
                          u"True, 1, 1)"_s);
        // A header's BranchId is matched with the Colour column, so BranchId 93 finds this
        // address.
        ExecuteCompanySql(u"INSERT INTO Branch (Colour, Address1, Tel, Fax) VALUES (93, 'Branch Road', '011 3', '011 4')"_s);
    }
    // The report outlives the test, so it is unloaded before the base fixture takes its data down.
    void TearDown() override
    {
        DataReport1().Unload();
        HireDocumentsFixture::TearDown();
    }

    // Inserts a plain invoice header for C1 with a price of 115 and no branch, then applies the
    // assignments as an update. A test names just the columns that differ and may overrule the
    // defaults. The id also makes the numbers: 40 gives INV40 and CN40.
    static void header(std::int32_t id, const QString& assignments)
    {
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (ID, CustCode, TransactionType, GroupNum, ShiftNumber, "
                          u"PaymentDate, CreationTimeStamp, InvoiceNum, DocumentNum, BranchId, PaymentType, Price1) "
                          u"VALUES ("_s +
                          SqlNumber(id) + u", 'C1', 0, 0, 'SFT1', #5 March 2024#, #5 March 2024 14:05:09#, 'INV"_s +
                          QString::number(id) + u"', 'CN"_s + QString::number(id) + u"', 0, 0, 115)"_s);
        if (!assignments.isEmpty())
            ExecuteCompanySql(u"UPDATE TransactionHeader SET "_s + assignments + u" WHERE ID = "_s + SqlNumber(id));
    }
    // Here rate is the code of the charge, not a price. The tax is fixed at 15 percent and incl
    // contains it, so 115 holds 15.
    static void line(std::int32_t id, const QString& rate, double qty, double incl, double discount = 0)
    {
        ExecuteCompanySql(u"INSERT INTO TransactionLines (TransID, Rate, Qty, InclAmount, TaxPerc, Discount) VALUES ("_s +
                          SqlNumber(id) + u", "_s + SqlString(rate) + u", "_s + SqlNumber(qty) + u", "_s +
                          SqlNumber(incl) + u", 15, "_s + SqlNumber(discount) + u")"_s);
    }
    static QString caption(const char* name) { return DataReport1().object(QString::fromLatin1(name)).text; }
    static bool shown(const char* name) { return DataReport1().object(QString::fromLatin1(name)).visible; }
    static report::DataReport& fill(std::int32_t id, Kind kind)
    {
        report::DataReport& slip = DataReport1();
        slip.Unload();
        EXPECT_TRUE(TransactionSlip::Fill(DataReport1(), id, kind));
        return DataReport1();
    }
};

// Works on lines in memory, without a slip. Rows keep the order in which their codes first appear,
// and a later line of the same code adds to the existing row.
TEST_F(TransactionSlipTest, LinesOfOneChargeAddUpAndTheDiscountIsGrossedUp)
{
    using TransactionSlip::Line;
    // The two GAS lines give a quantity of 1 + 2 = 3 and an amount of 115 + 230 = 345, of which
    // 345 - 345 / 1.15 = 45 is tax. The later description replaces the earlier one. FREE has no
    // quantity, which counts as zero.
    const std::vector<Line> lines = {
        {u"GAS"_s, Variant(1.0), money(115), money(15), money(10), u"Gas"_s},
        {u"OIL"_s, Variant(1.0), money(10), money(15), Currency(), u"Oil"_s},
        {u"GAS"_s, Variant(2.0), money(230), money(15), Currency(), u"Gas refill"_s},
        {u"FREE"_s, Variant(), money(50), Currency(), Currency(), u"Free"_s},
    };
    const TransactionSlip::Figures f = TransactionSlip::FiguresOf(lines);
    ASSERT_EQ(f.Rows.size(), 3u);
    EXPECT_EQ(f.Rows[0].Code, u"GAS"_s);
    EXPECT_EQ(f.Rows[0].Qty, money(3));
    EXPECT_EQ(f.Rows[0].Amount, money(345));
    EXPECT_EQ(f.Rows[0].Tax, money(45));
    EXPECT_EQ(f.Rows[0].Description, u"Gas refill"_s);
    EXPECT_EQ(f.Rows[1].Tax, money(1.30));   // 10.00 holds 8.70 before tax
    EXPECT_EQ(f.Rows[2].Qty, Currency());
    EXPECT_EQ(f.Rows[2].Tax, Currency());
    // The total adds the rounded row taxes, 45 + 1.30. The discount is held without tax, so 10
    // becomes 10 * 1.15 = 11.50.
    EXPECT_EQ(f.TaxTotal, money(46.30));
    EXPECT_EQ(f.DiscountTotal, money(11.50));
}

TEST_F(TransactionSlipTest, InvoiceSlipShowsTheCompanyOrBranchThePaymentAndTheTotals)
{
    // The 5 percent here shows only in the discount heading; the amount of 11.50 comes from the 10
    // on the line.
    header(1, u"CashAmount = 120, ChangeAmount = 5, OrderNumber = 'PO9', DiscountPerc = 5"_s);
    line(1, u"GAS"_s, 1, 115, 10);
    line(1, u"GONE"_s, 1, 23);   // a charge no longer in Rates still prints and counts
    fill(1, Kind::PrintInvoice);
    EXPECT_EQ(caption("lblTitle"), u"TAX INVOICE"_s);
    EXPECT_EQ(caption("lblCompanyName"), u"Winelands Hire"_s);
    EXPECT_EQ(caption("lblTaxNum"), u"VAT : 4010203040"_s);
    EXPECT_EQ(caption("lblCustomer"), u"C1 - Kaya Builders"_s);
    EXPECT_EQ(caption("lblCustTaxNum"), u"EX77"_s);
    EXPECT_EQ(caption("lblPaymentType"), u"Cash"_s);
    EXPECT_EQ(caption("lblTableTrnDesc"), u"Cash Transaction"_s);
    EXPECT_EQ(caption("lblPaymentNumber2"), u"PO9"_s);
    EXPECT_EQ(caption("lblPaymentReceived"), u"120.00"_s);
    // The amount due is 115 although the lines add up to 115 + 23 = 138, so it isn't taken from
    // the lines.
    EXPECT_EQ(caption("lblPaymentDue"), u"115.00"_s);
    EXPECT_EQ(caption("lblDiscount"), u"11.50"_s);
    // The charge missing from Rates is taxed too: 15 from the 115 and 3 from the 23.
    EXPECT_EQ(caption("lblTaxTotal"), u"18.00"_s);
    EXPECT_EQ(caption("lblDiscountH"), u"Discount Included (5%)"_s);
    EXPECT_EQ(caption("lblUser"), u"Thandi"_s);
    EXPECT_EQ(caption("lblDocumentNumCaption"), u"Invoice # :"_s);
    EXPECT_EQ(caption("lblDocumentNum"), u"INV1"_s);
    EXPECT_EQ(caption("lblNote"), u"Pay into account 123"_s);
    EXPECT_FALSE(shown("lblSignature"));
    // The captions can't show the charges, which are detail rows, so the pages are laid out and
    // searched for their text.
    const QStringList texts = DataReport1().layoutPages().texts();
    EXPECT_TRUE(texts.contains(u"Gas refill"_s));
    EXPECT_TRUE(texts.contains(u"GONE"_s));

    // A branch's address; a branch that is gone fails the slip.
    header(2, u"BranchId = 93, PaymentType = 1, CustCode = 'NOBODY', ShiftNumber = 'GONE'"_s);
    line(2, u"GAS"_s, 1, 115);
    fill(2, Kind::PrintInvoice);
    EXPECT_EQ(caption("lblAddress1"), u"Branch Road"_s);
    EXPECT_EQ(caption("lblTelNum"), u"Tel : 011 3"_s);
    // A customer without a record doesn't stop the slip; the code is printed with a remark
    // instead.
    EXPECT_EQ(caption("lblCustomer"), u"NOBODY - Details not found"_s);
    EXPECT_EQ(caption("lblPaymentType"), u"On Account"_s);
    EXPECT_EQ(caption("lblSignature"), u"Signature"_s);
    EXPECT_EQ(caption("lblPaymentReceived"), u"0.00"_s);
    EXPECT_EQ(caption("lblUser"), QString());   // the shift is gone: no cashier
    // No branch has the number 9. Unlike a missing customer or shift, this makes Fill throw.
    ExecuteCompanySql(u"UPDATE TransactionHeader SET BranchId = 9 WHERE ID = 2"_s);
    DataReport1().Unload();
    EXPECT_ANY_THROW(TransactionSlip::Fill(DataReport1(), 2, Kind::PrintInvoice));
}

// Each case fills a slip from a header of its own, numbered 11 to 15, and checks which payment
// lines it shows.
TEST_F(TransactionSlipTest, EachTenderAndAWorkOrderFillTheirLines)
{
    // An empty number1H skips the checks of number and description, as for the in-house and
    // contract cases, where the payment type line says it all. An empty descH skips just the
    // description heading, as for the cheque.
    struct Case {
        QString assignments;
        QString type, number1H, number1, descH, desc;
    } cases[] = {
        {u"CreditCardAmount = 115, CreditCardNumber = '4111', CreditCardType = 'Visa'"_s, u"Credit Card"_s,
         u"Credit Card Number :"_s, u"4111"_s, u"Credit Card Type :"_s, u"Visa"_s},
        {u"ChequeAmount = 115, ChequeNumber = '000123'"_s, u"Cheque"_s, u"Cheque Number :"_s, u"000123"_s, {},
         u"Cash Transaction"_s},
        {u"BankTransferAmount = 115, BankAccountNumber = '62001', BankType = 'FNB'"_s, u"Bank Transfer"_s,
         u"Bank Account Number :"_s, u"62001"_s, u"Bank Type :"_s, u"FNB"_s},
        {u"PaymentType = 2, BookingNum = 44"_s, u"In-House: Res # 44"_s, {}, {}, {}, {}},
        {u"PaymentType = 3, BookingNum = 44, GroupNum = 0"_s, u"Contract # 0 Res # 44"_s, {}, {}, {}, {}},
    };
    std::int32_t id = 10;
    for (const Case& c : cases) {
        header(++id, c.assignments);
        line(id, u"GAS"_s, 1, 115);
        fill(id, Kind::PrintInvoice);
        EXPECT_EQ(caption("lblPaymentType"), c.type) << c.assignments.toStdString();
        if (!c.number1H.isEmpty()) {
            EXPECT_EQ(caption("lblPaymentNumber1H"), c.number1H);
            EXPECT_EQ(caption("lblPaymentNumber1"), c.number1);
            EXPECT_EQ(caption("lblTableTrnDesc"), c.desc);
        }
        if (!c.descH.isEmpty()) {
            EXPECT_EQ(caption("lblTableTrnDescH"), c.descH);
        }
    }
    // Nothing is carried over: a cash slip after the cheque shows no cheque number.
    header(30, u"CashAmount = 115"_s);
    line(30, u"GAS"_s, 1, 115);
    fill(30, Kind::PrintInvoice);
    EXPECT_NE(caption("lblPaymentNumber1"), u"000123"_s);

    header(31, u"TableNum = 77, CashAmount = 115"_s);
    line(31, u"GAS"_s, 1, 115);
    fill(31, Kind::PrintInvoice);
    // Only the start is compared, so the text after the work order number may vary.
    EXPECT_TRUE(caption("lblTableTrnDesc").startsWith(u"WO - 77 "_s)) << caption("lblTableTrnDesc").toStdString();
    EXPECT_EQ(caption("lblTableTrnDescH"), u"Description :"_s);
}

// Fills the same transaction twice, so any difference between the two slips comes from the kind
// alone.
TEST_F(TransactionSlipTest, CreditNoteMembersDifferWhereTheirDocumentsDo)
{
    header(40, u"TransactionType = 7, CashAmount = 115, TableNum = 77, OrderNumber = 'PO1'"_s);
    line(40, u"GAS"_s, 1, 115);
    fill(40, Kind::PrintCreditNote);
    EXPECT_EQ(caption("lblTitle"), u"TAX CREDIT NOTE"_s);
    EXPECT_EQ(caption("lblPaymentDateH"), u"Credit Note Date :"_s);
    EXPECT_EQ(caption("lblDocumentNumCaption"), u"Credit Note # :"_s);
    EXPECT_EQ(caption("lblDocumentNum"), u"CN40"_s);
    EXPECT_EQ(caption("lblPaymentDueH"), u"CN Amount :"_s);
    EXPECT_FALSE(shown("lblDiscount"));
    EXPECT_FALSE(shown("lineTotal"));
    EXPECT_TRUE(shown("lblNote"));

    fill(40, Kind::ExportCreditNote);
    EXPECT_EQ(caption("lblDocumentNumCaption"), u"CN Number :"_s);
    EXPECT_EQ(caption("lblTableTrnDesc"), QString());   // no work order, no "Cash Transaction"
    EXPECT_NE(caption("lblPaymentNumber2"), u"PO1"_s);
    // The time comes from the creation stamp, as the payment date in the header has no time of
    // day.
    EXPECT_EQ(caption("lblTime"), u"14:05:09"_s);
    EXPECT_FALSE(shown("lblNote"));
}

// One result collects four exports: 50 and 52 produce a file, 51 fails, and 0 counts as neither.
TEST_F(TransactionSlipTest, ExportWritesNamedPdfsAndListsWhatFailed)
{
    header(50, u"CashAmount = 115"_s);
    line(50, u"GAS"_s, 1, 115);
    header(51, u"CashAmount = 115"_s);   // no lines
    // The path characters in the customer code are replaced, ../x becoming __x, so the file lands
    // in the given folder.
    header(52, u"CustCode = '../x', CashAmount = 115"_s);
    line(52, u"GAS"_s, 1, 115);
    QTemporaryDir dir;
    const QString folder = dir.path() + u"/"_s;
    BulkRunResult result;
    TransactionSlip::ExportPosInvoice(50, folder, result);
    // Scripted before the export, because a transaction without lines raises this message;
    // verifyDone then confirms that it appeared.
    test::prompts().expectMsgBox("Cancelled Transaction").withTitle("Select Transaction");
    TransactionSlip::ExportPosInvoice(51, folder, result);
    test::prompts().verifyDone();
    TransactionSlip::ExportPosInvoice(52, folder, result);
    TransactionSlip::ExportPosInvoice(0, folder, result);
    EXPECT_EQ(result.Produced, 2);
    EXPECT_EQ(QDir(folder).entryList(QDir::Files, QDir::Name), (QStringList{u"C1_INV50.pdf"_s, u"__x_INV52.pdf"_s}));
    ASSERT_EQ(result.Failures.size(), 1);
    EXPECT_TRUE(result.Failures.first().startsWith(u"Document 51: "_s));
    // The failure is also written to the error log, with the transaction number as its reference.
    const db::RecordsetPtr log = OpenCompanyRecordset(u"SELECT ReferenceNumber FROM ErrorLog"_s,
                                                      db::CursorType::Static, db::LockType::ReadOnly);
    ASSERT_FALSE(log->eof());
    EXPECT_EQ(NzTyped(log->value(u"ReferenceNumber"_s), u"LONG"_s).toInt32(), 51);
}

} // namespace
} // namespace qb
