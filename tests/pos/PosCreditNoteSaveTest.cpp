/*
 * Checks a till credit note from the moment it is accepted: the checks before saving, the rows
 * written, the printed slip and the report of receipts linked to an invoice. SaveCreditNote writes
 * the credit note, raises the invoice's credited amount, lowers the customer's balance and moves
 * the number series on, either all together or not at all. The slip is then filled from the saved
 * document by its id. Results are read back from the tables, and hooks catch what would be
 * previewed or opened.
 */
#include "pos/CreditNoteSlip.h"
#include "pos/LinkedReceiptsReport.h"
#include "pos/PosCreditNote.h"
#include "workorders/WorkOrderCreditNote.h"

#include "core/modGeneral/Printing.h"
#include "platform/report/DataReport.h"
#include "platform/report/Output.h"
#include "pos/PosCreditNoteFixture.h"
#include "support/ScriptedPromptsFixture.h"
#include "transactions/DataReport1.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

using test::money;

class PosCreditNoteSaveTest : public test::PosCreditNoteFixture {
protected:
    // The invoice of one 115.00 service line with 50.00 credited before, loaded and credited in full.
    PosCreditNoteInput credited(const char* customer)
    {
        m_invoice = invoice(customer, {{"SVC", 1, 115}, {"FEE", 1, 20, 0, 0}});
        // Only the header figure is set. No credit note document exists, so the list of earlier
        // documents is empty and the service line still has its full 115.00 to credit.
        ExecuteCompanySql(u"UPDATE TransactionHeader SET CreditNoteAmount = 50 WHERE ID = "_s + QString::number(m_invoice));
        CreditNoteLines lines;
        lines.LoadInvoice(m_invoice);
        lines.LoadEarlierCreditNotes();
        PosCreditNoteInput in;
        in.ClientCode = QString::fromUtf8(customer);
        in.InvoiceId = m_invoice;
        in.InvoiceOrderNumber = lines.Invoice().InvoiceOrderNumber;
        in.InvoiceNumber = InvoiceNumberFromHeading(u"I N V O I C E - "_s + lines.Invoice().InvoiceNum);
        // The time of day is there to show that saving drops it.
        in.Date = DateTime::fromDate(QDate(2024, 6, 3), QTime(15, 30));
        in.Lines = lines.Lines();
        in.Lines[0].Allocation = money("115");
        in.Lines[0].AllocationQty = money("1");
        in.Lines[1].Allocation = money("-10");   // never saved
        in.EarlierDocuments = lines.Earlier().DocumentIds;
        return in;
    }
    // The column name becomes part of the SQL text, so it has to be a real column name; the value
    // comes back as text.
    QString header(const char* column, std::int32_t id) const
    {
        return text(u"SELECT "_s + QString::fromUtf8(column) + u" FROM TransactionHeader WHERE ID = "_s + QString::number(id));
    }
    static QString balance(const char* code)
    {
        return text(u"SELECT Balance FROM CustomerAccount WHERE Code = '"_s + QString::fromUtf8(code) + u"'"_s);
    }

    // Set by credited, so that a case can look at the invoice again after saving.
    std::int32_t m_invoice = 0;
};

TEST_F(PosCreditNoteSaveTest, SavesTheCreditNoteWithTheInvoiceAndTheBalance)
{
    // A cash customer and an account customer must give the same rows and the same change of
    // balance. Each pass makes a new invoice.
    for (const char* customer : {"CASH1", "ACC1"}) {
        const SavedPosCreditNote saved = SaveCreditNote(credited(customer), u"-1"_s);
        ASSERT_FALSE(saved.refused);
        EXPECT_EQ(saved.Price1, money("-115")) << customer;
        EXPECT_EQ(header("TransactionType", saved.Id), u"7"_s);
        EXPECT_EQ(header("PaymentType", saved.Id), u"1"_s);
        EXPECT_EQ(header("Price1", saved.Id), u"-115"_s);
        EXPECT_EQ(header("AccountAmount", saved.Id), u"-115"_s);
        EXPECT_EQ(header("TaxAmount", saved.Id), u"-15"_s);
        // Outstanding is stored as positive, unlike the price, account amount and tax of the same
        // credit note.
        EXPECT_EQ(header("Outstanding", saved.Id), u"115"_s);
        EXPECT_EQ(header("ReceivedTotal", saved.Id), u"0"_s);
        EXPECT_EQ(header("LinkTrans", saved.Id), QString::number(m_invoice));
        EXPECT_EQ(header("CustCode", saved.Id), QString::fromUtf8(customer));
        EXPECT_EQ(header("OrderNumber", saved.Id), u"PO-7"_s);
        EXPECT_EQ(header("MultiStoreCode", saved.Id), u"EAST"_s);   // the invoice's store
        EXPECT_EQ(header("ShiftNumber", saved.Id), u"SFT00003"_s);
        EXPECT_EQ(header("PaymentDate", saved.Id), u"03/06/2024"_s);   // no time of day
        const QString lines = u" FROM TransactionLines WHERE TransID = "_s + QString::number(saved.Id);
        // The line with -10 allocated is left out. If it were saved there would be two rows, and
        // the total would be -105 instead of -115.
        EXPECT_EQ(text(u"SELECT COUNT(*)"_s + lines), u"1"_s);
        EXPECT_EQ(text(u"SELECT InclAmount"_s + lines), u"-115"_s);
        EXPECT_EQ(text(u"SELECT Qty"_s + lines), u"-1"_s);
        EXPECT_EQ(text(u"SELECT CNQty"_s + lines), u"-1"_s);
        // This is read from the invoice: 50 credited before plus 115 gives 165. The customer's
        // balance falls from 500 to 385.
        EXPECT_EQ(header("CreditNoteAmount", m_invoice), u"165"_s);
        EXPECT_EQ(balance(customer), u"385"_s);
    }
    // The first of the two credit notes has the first number of the series; the second took
    // CN000011, which leaves CN000012 as the next.
    EXPECT_EQ(text(u"SELECT DocumentNum FROM TransactionHeader WHERE TransactionType = 7 ORDER BY ID"_s), u"CN000010"_s);
    EXPECT_EQ(text(u"SELECT NextCNNum FROM Parameter"_s), u"CN000012"_s);
    // The parameters in memory have to move on together with the table.
    EXPECT_EQ(Parameters()->NextCNNum(), u"CN000012"_s);
}

// The company set-up stores the series through the parameters' save, padded to the series' width;
// the credit note still takes its number from that row.
TEST_F(PosCreditNoteSaveTest, TakesTheNumberOfASeriesTheCompanySetUpSaved)
{
    Parameters()->setNextCNNum(u"CN000010"_s);
    Parameters()->Save();
    const SavedPosCreditNote saved = SaveCreditNote(credited("ACC1"), u"-1"_s);
    EXPECT_EQ(saved.Number, u"CN000010"_s);
    EXPECT_EQ(header("DocumentNum", saved.Id), u"CN000010"_s);
    EXPECT_EQ(header("CreditNoteAmount", m_invoice), u"165"_s);
    EXPECT_EQ(balance("ACC1"), u"385"_s);
    EXPECT_EQ(text(u"SELECT NextCNNum FROM Parameter"_s), u"CN000011"_s);
    EXPECT_EQ(Parameters()->NextCNNum(), u"CN000011"_s);
}

TEST_F(PosCreditNoteSaveTest, AFailureOrACreditNoteSavedMeanwhileWritesNothing)
{
    // Both halves of the test use this input. The failed save changes nothing, so what was loaded
    // still matches the invoice afterwards.
    PosCreditNoteInput in = credited("CASH1");
    // The SQLite trigger makes the database itself reject the credit note's header during the
    // save. Number, invoice and balance must then be as they were, so none of these changes may be
    // kept without the others.
    CompanyConnection()->executeNative(u"CREATE TRIGGER refuse BEFORE INSERT ON TransactionHeader WHEN "
                                       u"NEW.TransactionType = 7 BEGIN SELECT RAISE(ABORT, 'disk gone'); END"_s);
    EXPECT_THROW(SaveCreditNote(in, u"-1"_s), std::exception);
    // Dropped before the second half, because the other till's credit note also inserts a header
    // of type 7 and would be rejected too.
    CompanyConnection()->executeNative(u"DROP TRIGGER refuse"_s);
    EXPECT_EQ(text(u"SELECT NextCNNum FROM Parameter"_s), u"CN000010"_s);
    EXPECT_EQ(Parameters()->NextCNNum(), u"CN000010"_s);
    EXPECT_EQ(header("CreditNoteAmount", m_invoice), u"50"_s);
    EXPECT_EQ(balance("CASH1"), u"500"_s);

    // Another till credits the invoice after it was loaded here.
    creditNote(m_invoice, {{"SVC", 1, 115}});
    // The invoice now has a credit note that the loaded list of earlier documents does not
    // contain. That is reported in the result and not thrown, and the single credit note counted
    // next is the other till's.
    EXPECT_TRUE(SaveCreditNote(in, u"-1"_s).refused);
    EXPECT_EQ(text(u"SELECT COUNT(*) FROM TransactionHeader WHERE TransactionType = 7"_s), u"1"_s);
    EXPECT_EQ(text(u"SELECT NextCNNum FROM Parameter"_s), u"CN000010"_s);
    EXPECT_EQ(header("CreditNoteAmount", m_invoice), u"50"_s);
    EXPECT_EQ(balance("CASH1"), u"500"_s);
}

TEST_F(PosCreditNoteSaveTest, AcceptChecksAndTheShiftTaken)
{
    int asked = 0;
    // Makes a shift lookup that counts its calls, which shows how far the check went. The counter
    // is captured by reference, but the answer by value, because the inner lambda runs after the
    // outer one has returned.
    const auto shift = [&asked](const char* answer) {
        return [&asked, answer] {
            ++asked;
            return QString::fromUtf8(answer);
        };
    };
    const struct {
        const char* total;
        bool cashier, invoiceUser;
        // An empty answer means that no shift is open, Cashiers or InvoiceUsers that several are,
        // and any other text is the open shift.
        const char *cashierShift, *invoiceUserShift;
        bool inPeriod;
        AcceptCheck::Outcome outcome;
        const char* message;
        // The checks stop at the first failure. A total of 0 asks for no shift, a failing cashier
        // shift ends it after one lookup, and the period is looked at only after both shifts pass.
        // A branch flag that is off skips its lookup, so the last case goes straight to the
        // question.
        int asked;
    } cases[] = {
        {"0", true, true, "", "", true, AcceptCheck::Outcome::Nothing, "", 0},
        {"115", true, true, "", "", true, AcceptCheck::Outcome::Refused, "Cashier Shift not open", 1},
        {"115", true, false, "Cashiers", "", true, AcceptCheck::Outcome::Refused, "Multiple Cashier Shifts open", 1},
        {"115", false, true, "", "", true, AcceptCheck::Outcome::Refused, "Invoice User Shift not open", 1},
        {"115", true, true, "S1", "InvoiceUsers", true, AcceptCheck::Outcome::Refused,
         "Multiple Invoice User Shifts open", 2},
        {"115", true, true, "S1", "S2", false, AcceptCheck::Outcome::Refused, "Date out of Period.", 2},
        {"115", false, false, "", "", true, AcceptCheck::Outcome::Ask, "", 0},
    };
    for (const auto& c : cases) {
        asked = 0;
        AcceptCheckInput in;
        in.CreditNoteTotal = money(c.total);
        in.CashierBranch = c.cashier;
        in.InvoiceUserBranch = c.invoiceUser;
        in.CashierShift = shift(c.cashierShift);
        in.InvoiceUserShift = shift(c.invoiceUserShift);
        in.DateInPeriod = [&c] { return c.inPeriod; };
        const AcceptCheck check = CheckCreditNoteAccept(in);
        EXPECT_EQ(check.outcome, c.outcome) << c.message;
        EXPECT_EQ(check.message, QString::fromUtf8(c.message));
        EXPECT_EQ(asked, c.asked) << c.message;
    }

    const struct {
        // An account customer takes the invoice user's shift if there is one and otherwise the
        // cashier's. A cash customer takes only the cashier's, so an invoice user alone gives -1,
        // no shift.
        bool account, invoiceUser, cashier;
        const char* shift;
    } shifts[] = {
        {true, true, true, "IU"},   {true, true, false, "IU"},  {true, false, true, "CA"}, {true, false, false, "-1"},
        {false, true, true, "CA"},  {false, false, true, "CA"}, {false, true, false, "-1"},
    };
    // The function takes the cashier flag before the invoice user flag, the other way round from
    // the table.
    for (const auto& s : shifts)
        EXPECT_EQ(CreditNoteShift(s.account, s.cashier, s.invoiceUser, u"CA"_s, u"IU"_s), QString::fromUtf8(s.shift))
            << s.account << s.invoiceUser << s.cashier;
    // The number is what follows the dash, without the spaces around it. An empty heading gives an
    // empty number.
    EXPECT_EQ(InvoiceNumberFromHeading(u"I N V O I C E -  INV0001 "_s), u"INV0001"_s);
    EXPECT_EQ(InvoiceNumberFromHeading(QString()), QString());
}

class PosCreditNoteSlipTest : public test::PosCreditNoteFixture {
protected:
    void SetUp() override
    {
        PosCreditNoteFixture::SetUp();
        // Takes the place of the preview and records the text of each printed page. It captures
        // this fixture, so TearDown has to remove it before the object is gone.
        report::setPreviewer([this](const report::PreviewRequest& r) { printed << r.report->layoutPages().texts().join(u'|'); });
    }
    void TearDown() override
    {
        report::setPreviewer({});
        PosCreditNoteFixture::TearDown();
    }
    QStringList printed;
};

TEST_F(PosCreditNoteSlipTest, OneRowPerChargeWithTheTaxOfEachLine)
{
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, TaxCode) VALUES ('GONE', 'Old', 1)"_s);
    // GONE has to exist while the document is saved, because each line looks up its charge by
    // code. Deleting it afterwards leaves a saved line whose charge can no longer be found.
    const std::int32_t id = creditNote(0, {{"CHIP", 1, 10}, {"SVC", 1, 115}, {"CHIP", 1, 10}, {"GONE", 1, 40}}, "CN000010");
    ExecuteCompanySql(u"DELETE FROM Rates WHERE Code = 'GONE'"_s);
    // No customer has this code, so the slip prints a fixed text where the description would be.
    ExecuteCompanySql(u"UPDATE TransactionHeader SET CustCode = 'NOBODY' WHERE ID = "_s + QString::number(id));

    report::DataReport& r = DataReport1();
    ASSERT_TRUE(FillCreditNoteSlip(r, id, u"PO-7"_s));
    const auto label = [&r](const char* name) { return r.object(QString::fromUtf8(name)).text; };
    EXPECT_EQ(label("lblTitle"), u"TAX CREDIT NOTE"_s);
    EXPECT_EQ(label("lblCustomer"), u"NOBODY - Details not found"_s);
    EXPECT_EQ(label("lblPaymentNumber2"), u"PO-7"_s);
    EXPECT_EQ(label("lblDocumentNum"), u"CN000010"_s);
    EXPECT_EQ(label("lblPaymentDueH"), u"CN Amount :"_s);
    EXPECT_EQ(label("lblPaymentDue"), u"-175.00"_s);   // the stored total, the old charge too
    // 2 x -1.30 and -15, the old charge left out.
    EXPECT_EQ(label("lblTaxTotal"), u"-17.60"_s);
    EXPECT_FALSE(r.object(u"lblChange"_s).visible);
    const QString page = r.layoutPages().texts().join(u'|');
    // The two chip lines become one row, but their tax is rounded line by line: 10 - 8.70 = 1.30,
    // twice is 2.60. Tax taken on the joined 20.00 would be 2.61.
    EXPECT_TRUE(page.contains(u"-2|Chips|-2.60|-20.00"_s)) << page.toStdString();
    EXPECT_TRUE(page.contains(u"-1|Service|-15.00|-115.00"_s)) << page.toStdString();
    EXPECT_FALSE(page.contains(u"Old"_s));
    r.Unload();

    // Id 0 ends without printing or asking. An id that has no document, tried last, shows the
    // message and prints nothing either.
    PrintCreditNoteSlip(0, QString(), u"Screen Print"_s);
    EXPECT_TRUE(printed.isEmpty());
    PrintCreditNoteSlip(id, QString(), u"Screen Print"_s);
    EXPECT_EQ(printed.size(), 1);
    // The answer has to be prepared before the call that shows the message.
    test::prompts().expectMsgBox(u"Cancelled Transaction"_s).answer(ui::vbOK);
    PrintCreditNoteSlip(id + 100, QString(), u"Screen Print"_s);
    EXPECT_EQ(printed.size(), 1);
}

TEST_F(PosCreditNoteSlipTest, LinkedReceiptsByNumberWithValuesEscaped)
{
    const std::int32_t id = invoice("ACC1", {{"SVC", 1, 115}});
    // Writes a receipt as a bare header row. A link of 0 with an empty invoice number makes one
    // that belongs to no invoice.
    const auto receipt = [](const char* number, double amount, std::int32_t link, const char* invoiceNum,
                            const char* name = "") {
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (TransactionType, DocumentNum, Price1, LinkTrans, InvoiceNum, "
                          u"TransactionName, CustCode) VALUES (2, ?, ?, ?, ?, ?, 'ACC1')"_s,
                          {Variant(QString::fromUtf8(number)), Variant(Currency::fromDouble(amount)), Variant(link),
                           Variant(QString::fromUtf8(invoiceNum)), Variant(QString::fromUtf8(name))});
    };
    // The higher number is written first, to show that the rows come back by number and not in the
    // order they were saved.
    receipt("REC00012", 50, id, "INV0001");
    receipt("REC00007", 40, id, "INV0001");
    receipt("REC00007", 30, 999, "INV<9>");
    receipt("REC00007", 5, 0, "", "Unallocated");
    receipt("REC00007", 0, 0, "INV0002");
    receipt("REC00020", 0, id, "INV0001");   // not followed
    // The receipts linked to the invoice give the numbers, and each number then brings its other
    // rows too: REC00007 adds the 30.00 for document 999 and the unallocated 5.00. Rows with
    // amount 0 are left out, which makes four.
    const std::vector<InvoiceReceiptRow> rows = ReadLinkedReceipts(id);
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0].DocumentNum, u"REC00007"_s);
    EXPECT_EQ(rows[0].Price1, money("40"));
    EXPECT_EQ(rows[1].InvoiceNum, u"INV<9>"_s);
    EXPECT_EQ(rows[1].LinkTrans, 999);
    // Without an invoice number the row shows its transaction name.
    EXPECT_EQ(rows[2].InvoiceNum, u"Unallocated"_s);
    EXPECT_EQ(rows[3].DocumentNum, u"REC00012"_s);

    QStringList shown;
    // Records the path so that the finished file can be read here and no program has to open it.
    setDocumentOpener([&shown](const QString& path) { shown << path; });
    EXPECT_TRUE(ShowLinkedReceipts(id));
    ASSERT_EQ(shown.size(), 1);
    QFile file(shown.first());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QString html = QString::fromLatin1(file.readAll());
    // The invoice number is data, so its angle brackets have to be escaped; otherwise a browser
    // would take <9> for markup.
    EXPECT_TRUE(html.contains(u"<td>INV&lt;9&gt;</td>"_s));
    EXPECT_TRUE(html.contains(u"<td><font color='darkblue'><u><b>Link Trans</b></u></font></td>"_s));
    EXPECT_TRUE(html.contains(u"<td align = 'right'>30.00</td>"_s));
    EXPECT_TRUE(html.trimmed().endsWith(u"</html>"_s));

    // Only zero amounts: no report.
    const std::int32_t other = invoice("ACC1", {{"SVC", 1, 115}});
    receipt("REC00030", 0, other, "INV0001");
    EXPECT_FALSE(ShowLinkedReceipts(other));
    // The count is still 1 from the first report, so nothing was opened for the second invoice.
    EXPECT_EQ(shown.size(), 1);
    // The opener holds a reference to the local list, so it has to be removed before the test
    // ends.
    setDocumentOpener(nullptr);
}

} // namespace
} // namespace qb
