/*
 * Checks two HTML pages: the summary of one shift and the report of documents imported by shift.
 * The pages are written to a file and handed to a document opener; the fixture replaces it with
 * one that reads the file into the shown member, so the tests can search the page text. An empty
 * shown list proves that no page was opened, as when there is nothing to report and a message
 * appears instead.
 */
#include "shifts/ShiftSummaryPages.h"

#include "ShiftsFixture.h"

#include "core/modGeneral/Printing.h"
#include "platform/system/Regional.h"
#include "support/ScriptedPromptsFixture.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class ShiftSummaryPagesTest : public test::ShiftsFixture {
protected:
    void SetUp() override
    {
        ShiftsFixture::SetUp();
        // Amounts are compared in their printed form, such as R12.00, so the regional settings are
        // set to their defaults instead of being left to the machine.
        setRegional(RegionalSettings{});
        // The file is read as soon as it is handed over. If it cannot be opened nothing is added,
        // and the size check in the test fails.
        setDocumentOpener([this](const QString& path) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                shown << QString::fromLocal8Bit(file.readAll());
        });
    }
    // The opener's lambda points to this object and must not outlive it.
    void TearDown() override { setDocumentOpener(nullptr); }

    // Seeds a document of shift SFT00001. Prices, cash and card amounts go into the SQL as bare
    // numbers, while the customer code gets its quotes here.
    static void doc(int type, int payment, const char* price, const char* cash, const char* card, const char* cust)
    {
        document(u"SFT00001"_s, type, payment, price, "0", u", CashAmount, CreditCardAmount, CustCode"_s,
                 u", "_s + QString::fromLatin1(cash) + u", "_s + QString::fromLatin1(card) + u", '"_s +
                     QString::fromLatin1(cust) + u"'"_s);
    }
    QStringList shown;
};

TEST_F(ShiftSummaryPagesTest, TheWindowsSummaryWithItsNamesAndTheCreditCardSection)
{
    doc(0, 0, "100", "60", "40", "");        // part cash, part card: in both tables
    doc(8, 0, "-30", "0", "0", "ACC1");      // negative unallocated funds: off the deposit
    doc(7, 0, "-12", "0", "0", "");          // a payout without customer reads "Cash"
    ASSERT_TRUE(ShiftSummaryPages::WriteShiftSummaryReport(u"SFT00001"_s, u"Sam"_s, u"Anna <till>"_s));
    ASSERT_EQ(shown.size(), 1);
    const QString& page = shown.first();
    EXPECT_TRUE(page.contains(u"SHIFT SUMMARY - SUPERVISOR : Sam</b>"_s));
    // The operator's name contains angle brackets, which must reach the page escaped so that they
    // are shown as text and not read as a tag.
    EXPECT_TRUE(page.contains(u"Shift Operator: Anna &lt;till&gt;</b>"_s));
    EXPECT_TRUE(page.contains(u"</td></tr>\r\n<td><tr>\r\n"_s));
    EXPECT_TRUE(page.contains(u"<td><b>Cash</b></td>"_s));
    EXPECT_TRUE(page.contains(u"<td><b>Credit Card</b></td>"_s));
    EXPECT_TRUE(page.contains(u"<td width='200'>Credit Card</td>"_s));
    EXPECT_LT(page.indexOf(u"<b>Cash</b>"_s), page.indexOf(u"<b>Credit Card</b>"_s));
    // The payout is stored as -12 and printed as R12.00: the payouts section shows the amount paid
    // out without its sign.
    EXPECT_TRUE(page.contains(u"<td>&nbsp;</td><td><b>Payouts Total</b></td><td align='right'><b>R12.00</b>"_s))
        << page.toStdString();
    // Cash 100.00 less the unallocated funds paid out, 30.00.
    EXPECT_TRUE(page.contains(u"<b>TOTAL DEPOSIT</b></td><td width='200'>&nbsp;</td><td align='right' width='200'>"
                              u"<b>R70.00</b>"_s))
        << page.toStdString();

    shown.clear();
    // The message has to be scripted before the call. The result is then false and no page is
    // opened.
    test::prompts().expectMsgBox(u"No transactions were made during this shift."_s).withTitle(u"Quellbay"_s);
    EXPECT_FALSE(ShiftSummaryPages::WriteShiftSummaryReport(u"SFT00002"_s, u"Sam"_s, u"Anna"_s));
    EXPECT_TRUE(shown.isEmpty());
}

TEST_F(ShiftSummaryPagesTest, ImportedDocumentsByShiftWithTheirUserOnce)
{
    ImportedDocumentsList list;
    test::prompts().expectMsgBox(QString::fromLatin1(NothingImportedMessage));
    ShiftSummaryPages::WriteImportedDocumentsReport(list, u"Sam"_s, u"SUP00001"_s);
    EXPECT_TRUE(shown.isEmpty());

    // Three shifts posted; the second posted nothing, so it is not in the list.
    list.AddImportedDocument({u"anna"_s, u"SFT00001"_s, u"Invoice"_s, u"IN1"_s, 3, test::money("120.5")});
    list.AddImportedDocument({u"anna"_s, u"SFT00001"_s, u"Credit Note"_s, u"CN1"_s, 1, test::money("-20")});
    list.AddImportedDocument({u"ben"_s, u"SFT00003"_s, u"Invoice"_s, u"IN2"_s, 2, test::money("50")});
    ASSERT_EQ(list.Items().size(), 3u);
    const QStringList lines = ShiftSummaryPages::ImportedDocumentsLines(list, u"Sam"_s, u"SUP00001"_s);
    const QString page = lines.join(u'\n');
    EXPECT_TRUE(page.contains(u"<font size='5' color='darkblue'><b>Supervisor: Sam, Shift #: SUP00001</b>"_s));
    EXPECT_EQ(page.count(u"<td>anna</td>"_s), 1);
    EXPECT_EQ(page.count(u"<td>ben</td>"_s), 1);
    // One blank row under the table's top, one before each shift.
    EXPECT_EQ(lines.count(u"<td>&nbsp;</td>"_s), 6 * 3 + 2);
    // The lines were joined by line feeds above, so neighbouring cells can be checked together:
    // number, count and amount of one document.
    EXPECT_TRUE(page.contains(u"<td>CN1</td>\n<td>1</td>\n<td>-20.00</td>"_s)) << page.toStdString();
    EXPECT_TRUE(page.contains(u"<td>120.50</td>"_s));
    EXPECT_TRUE(lines.last() == u"</html>"_s);

    list.Reset();
    EXPECT_TRUE(list.NothingImported());
}

} // namespace
} // namespace qb
