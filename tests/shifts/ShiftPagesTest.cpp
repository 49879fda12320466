/*
 * Prints the pre-import summary and the reconciliation of a shift to the temporary report file and
 * checks the resulting HTML. A replaced document opener records the path in place of showing the
 * page, so a test can tell whether a page was opened, and the pinned clock keeps dates in the
 * output stable. Whole pages are compared with stored reference files, and single fragments are
 * then checked for the rules that matter most. The other tests cover a shift without payments, a
 * page that fails, and the formatting of amounts.
 */
#include "shifts/modPrintTransactions/ShiftPreImportSummary.h"
#include "shifts/modPrintTransactions/ShiftPages.h"
#include "shifts/modPrintTransactions/ShiftReconciliation.h"

#include "ShiftsFixture.h"

#include "core/clsCaptions.h"
#include "core/modGeneral/Printing.h"
#include "platform/system/Regional.h"
#include "platform/types/VbFormat.h"
#include "support/ScriptedPromptsFixture.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Holds the paths handed to the document opener in shown, and offers helpers to insert documents
// and lines and to read back the printed page.
class ShiftPagesTest : public test::ShiftsFixture {
protected:
    void SetUp() override
    {
        ShiftsFixture::SetUp();
        // The clock must be pinned before printing, because an open shift is shown as ending today
        // and the reference page holds a fixed date.
        clock::pin(DateTime::fromDate(QDate(2024, 3, 5), QTime(10, 30)));
        setDocumentOpener([this](const QString& path) { shown << path; });
    }
    void TearDown() override
    {
        // The opener captures this test object, so it is removed before the object goes away; a
        // later call would otherwise use a dangling pointer. The clock is global too and has to
        // run freely again for other tests.
        setDocumentOpener(nullptr);
        clock::unpin();
        ShiftsFixture::TearDown();
    }
    // Inserts a document with its second amount and supplier and returns its ID, which line()
    // needs to attach charges. Prices are spliced into the SQL as they are given, so they must be
    // plain numbers with a decimal point.
    static std::int32_t doc(const char* shift, int type, int payment, const char* price1, const char* supplier = "",
                            const char* price2 = "0")
    {
        return document(QString::fromLatin1(shift), type, payment, price1, "0", u", Price2, SuppCode"_s,
                        u", "_s + QString::fromLatin1(price2) + u", "_s + SqlString(QString::fromLatin1(supplier)));
    }
    static void line(std::int32_t transId, const char* rate, const char* qty, const char* amount)
    {
        // The three texts go through one arg call, which fills %2 to %4 in a single pass, so a
        // percent sign in one value can't be taken for a place marker of the next.
        ExecuteCompanySql(u"INSERT INTO TransactionLines (TransID, Rate, Qty, InclAmount) VALUES (%1, '%2', %3, %4)"_s
                              .arg(transId)
                              .arg(QString::fromLatin1(rate), QString::fromLatin1(qty), QString::fromLatin1(amount)));
    }
    static QString read(const QString& path)
    {
        QFile f(path);
        EXPECT_TRUE(f.open(QIODevice::ReadOnly)) << path.toStdString();
        // The page as the browser reads it: UTF-8, told by its byte order mark.
        const QByteArray bytes = f.readAll();
        // The mark takes three bytes, which the next line cuts off so that it doesn't end up as a
        // character in the compared text.
        EXPECT_TRUE(bytes.startsWith("\xEF\xBB\xBF"));
        return QString::fromUtf8(bytes.mid(3));
    }
    // Compares a page with its stored copy, or rewrites the copy when QB_WRITE_REFERENCE is set;
    // in that mode nothing is compared. The copy is kept in Latin-1, so reference pages have to
    // stay within that character set. A failed ASSERT here leaves just this helper, and the
    // calling test goes on.
    static void matchesReference(const QString& page, const QString& name)
    {
        const QString path = QStringLiteral(QT_TESTCASE_SOURCEDIR) + u"/shifts/reports/"_s + name;
        QFile file(path);
        if (qEnvironmentVariableIsSet("QB_WRITE_REFERENCE")) {
            ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
            file.write(page.toLatin1());
        } else {
            ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
            EXPECT_EQ(page.toStdString(), QString::fromLatin1(file.readAll()).toStdString());
        }
    }

    QStringList shown;
};

TEST_F(ShiftPagesTest, PreImportSummaryAsPrinted)
{
    ExecuteCompanySql(u"INSERT INTO Users (UserId, UserName) VALUES (8, 'Ann <&>')"_s);
    ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status, ShiftStart) VALUES "_s
                      u"('P1', 8, True, #4 March 2024 08:15:00#)"_s);   // open: it ends today
    // The markup characters in the user name and the description check that text is escaped before
    // it goes into the page.
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description) VALUES ('HIRE', 'Tent <large> & poles'), "_s
                      u"('SUPP', 'Fuel')"_s);
    doc("P1", 2, 0, "100");
    doc("P1", 12, 0, "50");
    doc("P1", 16, 0, "20", "", "7");   // its second amount only in the journal total
    doc("P1", 6, 0, "-15");            // a refund stored negative lowers the grand total
    line(doc("P1", 0, 8, "30"), "HIRE", "9", "30");   // a cash invoice, but not under Cash Sales
    // GONE has no entry in Rates and has to appear as "Not Found." instead of losing its line.
    // HIRE occurs twice, with 25 and 10, so the document also covers a charge with several lines.
    const std::int32_t cash = doc("P1", 0, 0, "45");
    line(cash, "HIRE", "1", "25");
    line(cash, "HIRE", "2", "10");
    line(cash, "GONE", "1", "10");
    line(doc("P1", 7, 0, "12", "SUP1"), "SUPP", "1", "12");
    line(doc("P1", 0, 1, "60"), "HIRE", "4", "60");

    ShiftPreImportSummary::PrintShiftPreImportSummary(u"P1"_s);
    // Comparing the entire list proves that the page was opened exactly once, and from the path it
    // was written to.
    ASSERT_EQ(shown, QStringList{TempReportPath()});
    const QString page = read(TempReportPath());
    matchesReference(page, u"PreImportSummary.html"_s);
    EXPECT_TRUE(page.contains(u"Cashier : Ann &lt;&amp;&gt; - Shift : P1"_s));
    EXPECT_TRUE(page.contains(u"<td class='description'>Not Found.</td>"_s));
    EXPECT_TRUE(page.contains(u"<td colspan='3'> + Grid Invoice</td>"_s));

    // A second run replaces the page; a shift of one account payment shows no grid line and no
    // section by charge, and a shift number is not a pattern.
    doc("P2", 2, 0, "100");
    ShiftPreImportSummary::PrintShiftPreImportSummary(u"P2"_s);
    const QString second = read(TempReportPath());
    // A single opening tag shows that the file was overwritten; appending would leave two.
    EXPECT_EQ(second.count(u"<html>"_s), 1);
    EXPECT_FALSE(second.contains(u"Grid Invoice"_s));
    EXPECT_FALSE(second.contains(u"Cash Sales"_s));
    EXPECT_TRUE(second.contains(u"<td colspan='3'> Receipt Total</td>\r\n<td class='inclamount'>100.00</td>"_s));
    EXPECT_TRUE(second.contains(u"<td class='total'>100.00</td>"_s));
    // P2 has no TransactionShift record, so the cashier's name is empty, but the page is still
    // written.
    EXPECT_TRUE(second.contains(u"Cashier :  - Shift : P2"_s));
    // An underscore stands for any one character in SQL LIKE, so as a pattern P_ would take in the
    // documents of P1 and P2. A total of 0.00 shows that the number is compared literally.
    ShiftPreImportSummary::PrintShiftPreImportSummary(u"P_"_s);
    EXPECT_TRUE(read(TempReportPath()).contains(u"<td class='total'>0.00</td>"_s));
}

TEST_F(ShiftPagesTest, ReconciliationAsPrinted)
{
    // The business type is global, so the value found here is kept and put back at the end of the
    // test.
    const std::int32_t businessType = BusinessType();
    // Switches the business type and rebuilds the captions, in that order, then returns the two
    // heading cells the page should contain. The cells are joined with CR LF because the page puts
    // each on its own line.
    const auto vocabulary = [](std::int32_t type) {
        BusinessType() = type;
        Captions() = std::make_unique<clsCaptions>();
        return u"<td class='customer'>"_s + Captions()->CustomerCaption().toUpper() + u"</td>\r\n<td class='item'>"_s +
               Captions()->ItemCaption().toUpper() + u"</td>"_s;
    };
    const QString hire = vocabulary(business::EquipmentHire);
    ExecuteCompanySql(u"INSERT INTO Users (UserId, UserName) VALUES (8, 'Ann <&>')"_s);
    ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status, ShiftStart) VALUES "_s
                      u"('R1', 8, True, #4 March 2024 08:15:00#)"_s);
    ExecuteCompanySql(u"INSERT INTO Contracts (ID, CustomerCode) VALUES (51, 'C2')"_s);
    ExecuteCompanySql(u"INSERT INTO ContractItems (ContractID, ItemCode) VALUES (51, 'A1'), (51, 'B2')"_s);
    const QString more = u", DocumentNum, CustCode, ContractNum, PaymentDate"_s;
    // The customer code is stored with spaces around it on purpose: the page has to show it
    // trimmed, as OWN. All these payments share one date, and a contract number of 0 means that no
    // contract is given.
    const auto payment = [&](int type, const char* price, const char* documentNumber, int contract = 0) {
        return document(u"R1"_s, type, 0, price, "0", more,
                        u", '%1', ' OWN ', %2, #2 March 2024#"_s.arg(QString::fromLatin1(documentNumber)).arg(contract));
    };
    // Two payments on document A share one subtotal, 10 + 20 = 30.
    payment(2, "10", "A");
    payment(2, "20", "A");
    // Contract 51 has two items, which the page joins into a single cell as "A1; B2".
    payment(1, "30", "B", 51);
    // The payment is inserted first, since its ID goes into the void record. The void carries
    // another shift, R9, and a later day, but still has to appear on the page of R1, where the
    // payment was taken.
    ExecuteCompanySql(u"INSERT INTO TransactionDeletedPayments (TransId, ShiftNum, Amount, CreationDate) VALUES "_s
                      u"(%1, 'R9', 80, #6 March 2024 11:00:00#)"_s.arg(payment(8, "80", "A")));
    payment(8, "0", "Z");    // unallocated funds of nothing are no payment
    // A negative amount is left out just like a zero one; the check that no cell holds Z covers
    // both.
    payment(8, "-5", "Z");
    payment(0, "99", "S");   // a sale
    payment(3, "99", "D");   // a deposit
    payment(2, "5", "B<&>");

    ShiftReconciliation::PrintShiftReconciliation(u"R1"_s);
    ASSERT_EQ(shown, QStringList{TempReportPath()});
    const QString page = read(TempReportPath());
    matchesReference(page, u"Reconciliation.html"_s);
    // Subtotals of 30 (A, A), 30 (B), 0 (the voided A) and 5; the void counts nowhere.
    EXPECT_EQ(page.count(u"<td class='linetotal'>"_s), 4);
    // The four subtotals add up: 30 + 30 + 0 + 5 = 65. The sale and the deposit of 99 each would
    // change this figure if they were taken for payments.
    EXPECT_TRUE(page.contains(u"<td class='total'>65.00</td>"_s));
    EXPECT_TRUE(page.contains(u"<td class='documentnum'>VOID</td>"_s));
    EXPECT_TRUE(page.contains(u"<td class='amount'>-80.00</td>"_s));
    EXPECT_TRUE(page.contains(u"<td class='item'>A1; B2</td>"_s));
    EXPECT_TRUE(page.contains(u"<td class='customer'>OWN</td>"_s));
    EXPECT_FALSE(page.contains(u"<td class='documentnum'>Z</td>"_s));

    // The business's vocabulary heads the customer and item columns.
    EXPECT_TRUE(page.contains(hire));
    const QString property = vocabulary(business::PropertyManagement);
    // Makes sure the two vocabularies differ, as the next check would prove nothing if both gave
    // the same headings.
    EXPECT_NE(property, hire);
    // This takes the lines straight from the builder, without printing, and joins them with CR LF
    // to match the expected pair of cells.
    EXPECT_TRUE(ShiftReconciliation::ShiftReconciliationLines(u"R1"_s).join(u"\r\n"_s).contains(property));
    vocabulary(businessType);
}

TEST_F(ShiftPagesTest, ReconciliationOfAShiftWithoutPaymentsWritesNothing)
{
    // The shift exists and has documents, but a sale and a deposit are not payments, so there is
    // nothing to reconcile.
    ExecuteCompanySql(u"INSERT INTO TransactionShift (ShiftNumber, UserId, Status) VALUES ('R2', 8, True)"_s);
    document(u"R2"_s, 0, 0, "10");
    document(u"R2"_s, 3, 0, "10");
    // A page left by an earlier test would make the last check fail, so the file is removed first.
    QFile::remove(TempReportPath());
    test::prompts().expectMsgBox(u"No transactions were made during this shift."_s).withTitle(u"Quellbay"_s);
    ShiftReconciliation::PrintShiftReconciliation(u"R2"_s);
    EXPECT_TRUE(shown.isEmpty());
    EXPECT_FALSE(QFile::exists(TempReportPath()));
}

TEST_F(ShiftPagesTest, APageThatFailsShowsOneMessage)
{
    // Without this table the query for the charges fails, which stands for any error while the
    // page is being built. The error must end in one message, with its reason after the colon, and
    // no page may be opened.
    ExecuteCompanySql(u"DROP TABLE TransactionLines"_s);
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"The Shift Pre-Import Summary could not be written: "_s));
    ShiftPreImportSummary::PrintShiftPreImportSummary(u"P1"_s);
    EXPECT_TRUE(shown.isEmpty());
}

// Holds ShiftPageAmount to the result of vbFormat with "0.00", for both decimal separators. It
// needs no database, so it runs without the fixture.
TEST(ShiftPageAmount, WritesWhatTheFormatWrites)
{
    for (const QChar separator : {QLatin1Char('.'), QLatin1Char(',')}) {
        RegionalSettings settings;
        settings.decimalSeparator = separator;
        // The thousands separator is swapped along with the decimal one, so the two are never the
        // same character.
        settings.thousandsSeparator = separator == u'.' ? QLatin1Char(',') : QLatin1Char('.');
        setRegional(settings);
        // Scaled values count ten-thousandths, so 49, 50 and 51 are 0.0049, 0.0050 and 0.0051, on
        // either side of the half cent where rounding turns. 9950 is 0.995, where rounding can
        // carry into the whole number. The negative values check the same edges and the sign of
        // amounts that round to zero.
        for (const std::int64_t scaled : {0LL, 1LL, 49LL, 50LL, 51LL, 149LL, 150LL, 9950LL, 12345000LL, 123456789012LL,
                                          -1LL, -49LL, -50LL, -51LL, -150LL, -9950LL, -12345000LL, -123456789012LL}) {
            const Currency amount = Currency::fromScaled(scaled);
            EXPECT_EQ(ShiftPageAmount(amount), vbFormat(Variant(amount), u"0.00"_s)) << scaled;
        }
    }
    // Regional settings are global, so the defaults are restored for the tests that follow.
    setRegional(RegionalSettings{});
}

} // namespace
} // namespace qb
