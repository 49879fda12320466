/*
 * Posts a shift's till sales, and those of its agents, as single customer invoices and checks both
 * what the accounting package receives and what is written back. A posting takes the next number
 * from the Parameter table, offers the document and, once it is taken, records the result; the
 * posting log lets a later import pick up one that was cut short. The first fixture uses a
 * scripted package that keeps the offered documents, while the second goes through the built
 * library into a company folder. The posting state lives through a whole test, so balances and
 * errors carry over from call to call.
 */
#include "PosterFixture.h"

#include "accounting/PackagePostingLog.h"
#include "core/LoadLedgerlink.h"
#include "core/RecordFields.h"
#include "core/clsCaptions.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "shifts/CashSaleInvoices.h"
#include "shifts/CustomerInvoicePosters.h"
#include "shifts/PackageShiftPosters.h"
#include "shifts/PackageShiftPosting.h"
#include "ledgerlink/pastel/DocumentFixture.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "support/BuiltFiles.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QFile>

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

class CashSaleInvoicesTest : public PosterFixture {
protected:
    void SetUp() override
    {
        PosterFixture::SetUp();
        // A is linked to an item of the package and LOOSE to none, which is enough to hold back an
        // invoice that contains it.
        charge("A", "PAS-A");
        charge("LOOSE", "");
        shift(u"SFT00001"_s, 7, false);
        // The invoice is expected to carry this day as its date, and the remarks repeat it as
        // 14/03/2026.
        ExecuteCompanySql(u"UPDATE TransactionShift SET ShiftEnd = #14 March 2026 18:00:00#"_s);
        ExecuteCompanySql(u"UPDATE Parameter SET NextCustInvNum = 'CS00001', NextCNNum = 'CN00001'"_s);
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description) VALUES ('CASH', 'Cash sales')"_s);
        // Brings the parameters held in memory in line with the row just changed by SQL.
        Parameters()->Refresh();
        state.Settings.CashSalesAcc = u"CASH"_s;
        state.ShiftUserId = 7;
    }
    // A sale of the shift: paid at the till (payment 0) or on account (1), by an agent or not.
    static std::int32_t sale(int payment = 0, const char* agent = "")
    {
        // The header amount is fixed at 10 while a test chooses its line amounts freely. Expected
        // totals follow the lines: a sale with one line of 20 raises the balance by 20.
        return document(u"SFT00001"_s, 0, payment, "10", "0", u", CustCode, AgentCode"_s,
                        u", 'C1', '"_s + QString::fromUtf8(agent) + u"'"_s);
    }
    // Both next numbers in one text, the till series first and the agents' second: CS00002|CN00001
    // means that one till number has been used.
    static QString counters()
    {
        return text(u"SELECT NextCustInvNum FROM Parameter"_s).trimmed() + u'|' +
               text(u"SELECT NextCNNum FROM Parameter"_s).trimmed();
    }
    // Null reads as empty text. There is no condition on the shift, so this suits only a test with
    // a single one.
    static QString shiftInvoice() { return text(u"SELECT IIf(InvoiceNum IS NULL, '', InvoiceNum) FROM TransactionShift"_s); }
    // One pair of invoice number and cash-up status per sale, in the order the sales were made.
    static QString marks()
    {
        QStringList out;
        const db::RecordsetPtr rs = OpenCompanyRecordset(
            u"SELECT InvoiceNum, SupervisorCashupStatus FROM TransactionHeader ORDER BY ID"_s,
            db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        for (; !rs->eof(); rs->moveNext())
            out << fields::readText(rs->field(0).value()) + u':' + rs->field(1).value().toString();
        rs->close();
        return out.join(u' ');
    }
    // Has to be back at 0 after a posting whether the invoice was taken, refused or not made.
    static int locks() { return count(u"SELECT COUNT(*) FROM InvoiceUpdateLocked"_s); }
};

TEST_F(CashSaleInvoicesTest, TheShiftsTillSalesInOneInvoiceThatMarksThem)
{
    const std::int32_t a = sale();
    line(a, "A", "2", "20");
    const std::int32_t agent = sale(0, "AG1");
    line(agent, "A", "1", "10");
    const std::int32_t account = sale(1);
    line(account, "A", "1", "10");
    state.Settings.RestCostCode = u"REST"_s;
    state.CurrentTransactionId = 99;

    EXPECT_EQ(cashsales::ImportSalesDocument(state, u"SFT00001"_s), u"DOC1"_s);
    const PostedDocument& d = only();
    // The document is offered as CS00001 and the package answers DOC1. The counter moves on from
    // the first, while the shift and its sales are marked with the second.
    EXPECT_EQ(d.number, u"CS00001"_s);
    EXPECT_EQ(d.type, 3);
    EXPECT_EQ(d.document.CustCode, u"CASH"_s);
    EXPECT_EQ(d.document.OrderNumber, u"SFT00001"_s);
    EXPECT_EQ(d.document.InvoiceDate, DateTime::fromDate(QDate(2026, 3, 14)));
    EXPECT_EQ(d.document.ClosingDate, DateTime::fromDate(QDate(2026, 3, 14)));
    EXPECT_EQ(d.document.AgentCode, QString());
    EXPECT_EQ(d.document.JobCode, u"REST"_s);   // a user without a front end's right
    // Agents' sales and sales on account are not in it.
    EXPECT_EQ(str(d.itemLines()), str(QStringList{u"PAS-A|A charge|2|10|1|001|REST"_s}));
    // The line amount covers the whole quantity, so 20 for 2 gives a price of 10. Had the other
    // two sales been included, the quantity would be 4.
    EXPECT_EQ(d.remarks().size(), 9);
    EXPECT_EQ(d.remarks().value(5), u"Shift Number:"_s);
    EXPECT_EQ(d.remarks().value(7), u"Shift End Date: "_s);
    EXPECT_EQ(d.remarks().value(8), u"14/03/2026"_s);
    // Every sale of the shift counts, all till sales are marked, agents' too.
    EXPECT_EQ(str(results()), "Cash Sale Invoice: |DOC1|3|20");
    EXPECT_EQ(str(shiftInvoice()), "DOC1");
    // The agent's sale is marked although it is not on this invoice; the sale on account stays
    // open for its own.
    EXPECT_EQ(str(marks()), "DOC1:True DOC1:True :False");
    EXPECT_EQ(str(counters()), "CS00002|CN00001");
    EXPECT_EQ(state.LastDocumentNumber(), u"DOC1"_s);
    EXPECT_EQ(state.DocumentError, u"0"_s);
    EXPECT_EQ(state.CashSalesBalance, money("20"));
    EXPECT_EQ(locks(), 0);
}

TEST_F(CashSaleInvoicesTest, NoNumberWithoutTillSalesOrWithAnUnlinkedCharge)
{
    line(sale(0, "AG1"), "A", "1", "10");
    line(sale(1), "A", "1", "10");
    // A leftover number shows that the import clears it even when there is nothing to invoice.
    state.setLastDocumentNumber(u"LEFT"_s);
    EXPECT_EQ(cashsales::ImportSalesDocument(state, u"SFT00001"_s), QString());
    EXPECT_EQ(state.LastDocumentNumber(), QString());

    const std::int32_t till = sale();
    line(till, "A", "1", "10");
    // One unlinked line stops the whole invoice, including the linked line beside it.
    line(till, "LOOSE", "1", "10");
    prompts().expectMsgBox(u"Refer to the Error Log regarding this error - Error 5"_s);
    EXPECT_EQ(cashsales::ImportSalesDocument(state, u"SFT00001"_s), QString());
    EXPECT_EQ(state.UnlinkedChargeCode, u"LOOSE"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM ErrorLog WHERE ReferenceNumber = 'LOOSE' AND ErrorNumber = 5"_s), 1);

    EXPECT_TRUE(package.documents.empty());
    // Neither case reached the point where a number is taken, so both series stand still.
    EXPECT_EQ(str(counters()), "CS00001|CN00001");
    EXPECT_EQ(str(shiftInvoice()), "");
    EXPECT_EQ(str(marks()), ":False :False :False");
    EXPECT_EQ(locks(), 0);
}

TEST_F(CashSaleInvoicesTest, RefusedThenTakenUnderTheNextNumber)
{
    line(sale(), "A", "1", "10");
    package.answers = {u"E:Period closed"_s};
    // The scripted answer makes the package refuse, and the text after E: becomes the document
    // error.
    EXPECT_EQ(cashsales::ImportSalesDocument(state, u"SFT00001"_s), QString());
    EXPECT_EQ(state.DocumentError, u"Period closed"_s);
    EXPECT_EQ(state.LastDocumentNumber(), QString());
    EXPECT_EQ(str(shiftInvoice()), "");
    EXPECT_EQ(str(marks()), ":False");
    // The package was offered the number: it is not offered again.
    EXPECT_EQ(str(counters()), "CS00002|CN00001");
    EXPECT_EQ(locks(), 0);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PackagePostings"_s), 0);

    state.DocumentError = u"0"_s;
    // The scripted package numbers its answers by documents offered, refused ones included, so the
    // second offer gives DOC2.
    EXPECT_EQ(cashsales::ImportSalesDocument(state, u"SFT00001"_s), u"DOC2"_s);
    EXPECT_EQ(package.documents.back().number, u"CS00002"_s);
    EXPECT_EQ(str(counters()), "CS00003|CN00001");
}

TEST_F(CashSaleInvoicesTest, ASecondImportOfTheShiftFilesNoSecondInvoice)
{
    line(sale(), "A", "1", "10");
    PackageShiftPosting posting(CashUpInterface::Pastel, std::make_shared<PackageShiftPosters>());
    // The cash-sales journal that follows is not this test's.
    package.answers = {u"E:Period closed"_s};
    posting.ImportShift(u"SFT00001"_s, u"Ann"_s);
    // The refused document is in the list as well; its size counts offers and not invoices.
    EXPECT_EQ(package.documents.size(), 1u);
    posting.ImportShift(u"SFT00001"_s, u"Ann"_s);
    ASSERT_EQ(package.documents.size(), 2u);
    EXPECT_EQ(package.documents.back().number, u"CS00002"_s);
    EXPECT_EQ(str(shiftInvoice()), "DOC2");
    posting.ImportShift(u"SFT00001"_s, u"Ann"_s);
    // The shift has its invoice number by now, so the third import offers nothing.
    EXPECT_EQ(package.documents.size(), 2u);
}

// Refused, the invoice raised the shift's cash-sales balance by nothing the next import goes on
// from: taken then, the cash sales are journalled once.
TEST_F(CashSaleInvoicesTest, RefusedAndImportedAgainTheCashSalesAreJournalledOnce)
{
    line(sale(), "A", "1", "10");
    PackageShiftPosting posting(CashUpInterface::Pastel, std::make_shared<PackageShiftPosters>());
    package.answers = {u"E:Period closed"_s};
    posting.ImportShift(u"SFT00001"_s, u"Ann"_s);
    // Without its invoice the shift's cash sales are not journalled either.
    EXPECT_TRUE(package.journals.lines.empty());
    posting.ImportShift(u"SFT00001"_s, u"Ann"_s);
    EXPECT_EQ(str(shiftInvoice()), "DOC2");
    ASSERT_EQ(package.journals.lines.size(), 1u);
    EXPECT_EQ(str(package.journals.lines[0].description), "Shift Cash Sales");
    // The one sale of 10, negative in the journal. Had the refused attempt left its amount in the
    // balance, this would be -20.
    EXPECT_EQ(str(package.journals.lines[0].amount.toString()), "-10");
}

TEST_F(CashSaleInvoicesTest, AKilledPostingFoundAgainThroughThePostingLog)
{
    line(sale(), "A", "1", "10");
    // Cut short after the package took CS00001 under that number, before anything was written.
    PackagePostingLog log(PackagePostingLog::Source::ShiftCashSale, 1,
                          {PastelPath(), u"CASH"_s, u"SFT00001"_s, 3, u"TransactionShift"_s, u"InvoiceNum"_s});
    // Begin finds no earlier posting for this key, and Taken then stores the number the package
    // accepted. The folder, customer, shift, document type and target field have to equal those of
    // the import itself, or it would not recognise the record.
    ASSERT_FALSE(log.Begin().has_value());
    log.Taken(u"CS00001"_s);

    // The number comes from the log, so it is CS00001 and not a DOC answer, and no document is
    // offered.
    EXPECT_EQ(cashsales::ImportSalesDocument(state, u"SFT00001"_s), u"CS00001"_s);
    EXPECT_TRUE(package.documents.empty());
    EXPECT_EQ(str(shiftInvoice()), "CS00001");
    EXPECT_EQ(str(marks()), "CS00001:True");
    // The counter still passes CS00001, because the package already holds an invoice under it.
    EXPECT_EQ(str(counters()), "CS00002|CN00001");
    EXPECT_EQ(str(results()), "Cash Sale Invoice: |CS00001|1|10");
    // The balance the document raised is kept with its number; no other record is left.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PackagePostings WHERE SourceKind <> 'ShiftBalances'"_s), 0);
    ASSERT_TRUE(PackagePostingLog::ShiftBalances(u"SFT00001"_s).has_value());
    EXPECT_EQ(PackagePostingLog::ShiftBalances(u"SFT00001"_s)->second, state.CashSalesBalance);
}

TEST_F(CashSaleInvoicesTest, XeroKeepsTheTotalForTheReceipt)
{
    link(Package::Xero);
    line(sale(), "A", "3", "45");
    state.CurrentTransactionId = 99;
    // Starting from 7 shows that the total is replaced and not added to: the result is 45, not 52.
    state.CashSalesTotal = money("7");
    cashsales::ImportSalesDocument(state, u"SFT00001"_s);
    ASSERT_TRUE(only().document.Xero.has_value());
    EXPECT_EQ(only().document.Xero->KestraSourceOperationType, 21);
    // The operation id is the current transaction set in the state above.
    EXPECT_EQ(only().document.Xero->KestraSourceOperationID, 99);
    EXPECT_EQ(only().document.Xero->KestraSourceContactCode, u"CASH"_s);
    EXPECT_EQ(state.CashSalesTotal, money("45"));

    package.answers = {u"E:Xero refused"_s};
    cashsales::ImportSalesDocument(state, u"SFT00001"_s);
    // A refused invoice leaves zero, not the 45 of the import before.
    EXPECT_EQ(state.CashSalesTotal, Currency());
}

TEST_F(CashSaleInvoicesTest, EvolutionConvertsAtTheAccountsRate)
{
    link(Package::Evolution);
    // This store takes the place of 001 in the lines below.
    PastelParameters()->setMultiStoreDefault(u"EVO"_s);
    ExecuteCompanySql(u"UPDATE CustomerMaster SET CurrencyCode = 2, FCCode = 'USD' WHERE Number = 'CASH'"_s);
    ExecuteCompanySql(u"INSERT INTO ExchangeRate (FCCode, RateDate, BuyRate) VALUES ('USD', #14 March 2026#, 15)"_s);
    ExecuteCompanySql(u"UPDATE Parameter SET UseLocalFC = True"_s);
    line(sale(), "A", "1", "10");
    cashsales::ImportSalesDocument(state, u"SFT00001"_s);
    EXPECT_FALSE(only().document.EvoAmtInForeignCurrency);
    // The local 10 is multiplied by the buying rate of the shift's day: 10 x 15 = 150.
    EXPECT_EQ(str(only().itemLines()), str(QStringList{u"PAS-A|A charge|1|150|11|EVO|"_s}));
    // Only the document is converted; the shift's balance stays in local currency.
    EXPECT_EQ(state.CashSalesBalance, money("10"));

    // A currency code without a currency of its own: the amounts go as they are, flagged.
    ExecuteCompanySql(u"UPDATE CustomerMaster SET FCCode = '' WHERE Number = 'CASH'"_s);
    // With its invoice number emptied the shift can be invoiced a second time, now for the changed
    // account.
    ExecuteCompanySql(u"UPDATE TransactionShift SET InvoiceNum = ''"_s);
    package.documents.clear();
    cashsales::ImportSalesDocument(state, u"SFT00001"_s);
    EXPECT_TRUE(only().document.EvoAmtInForeignCurrency);
    EXPECT_EQ(str(only().itemLines()), str(QStringList{u"PAS-A|A charge|1|10|11|EVO|"_s}));
}

TEST_F(CashSaleInvoicesTest, AgentInvoices)
{
    charge("BEER", "PAS-BR");
    // A bar item takes the user's second store and other items the first, so the beer goes to BAR
    // and A to M1.
    ExecuteCompanySql(u"UPDATE Rates SET BarItem = True, MenuItem = False WHERE Code = 'BEER'"_s);
    ExecuteCompanySql(u"UPDATE Users SET Profile = 1, MultiStoreCode = 'M1', MultiStoreCode2 = 'BAR' WHERE UserId = 7"_s);
    // An agent's sale on account is in his invoice as well as in its own.
    const std::int32_t account = sale(1, "AG1");
    line(account, "BEER", "2", "30");
    line(sale(0, "AG1"), "A", "1", "10");
    line(sale(0, "AG2"), "A", "1", "10");

    EXPECT_EQ(cashsales::ImportAgentSalesDocument(state, u"AG1"_s), u"DOC1"_s);
    const PostedDocument& d = only();
    // Agents' invoices draw on the second series, which leaves the till counter alone.
    EXPECT_EQ(d.number, u"CN00001"_s);
    EXPECT_EQ(d.document.AgentCode, u"AG1"_s);
    EXPECT_EQ(d.document.CustCode, u"CASH"_s);
    EXPECT_EQ(d.document.ClosingDate, DateTime());
    EXPECT_EQ(str(d.itemLines()), str(QStringList{u"PAS-BR|BEER charge|2|15|1|BAR|"_s, u"PAS-A|A charge|1|10|1|M1|"_s}));
    // 30 for the beer and 10 for A make 40. The count of 3 covers every sale of the shift,
    // including the one of AG2 that is not on this invoice.
    EXPECT_EQ(str(results()), "Invoice (Rep): |DOC1|3|40");
    EXPECT_EQ(str(counters()), "CS00001|CN00002");
    // An agent's invoice marks no sales; the till invoice of the shift does that for them.
    EXPECT_EQ(str(marks()), ":False :False :False");
    EXPECT_EQ(state.LastDocumentNumber(), QString());
    EXPECT_EQ(state.CashSalesBalance, money("40"));
    customerinvoices::PostAccountSalesInvoice(state, *load(account));
    // On its own invoice the same sale goes to the default store 001, not to the user's bar store.
    EXPECT_EQ(str(package.documents.back().itemLines()), str(QStringList{u"PAS-BR|BEER charge|2|15|1|001|"_s}));

    // A blank second store falls back on the first, both blank on the package's default; each as
    // the shift's first posting.
    for (const char* stores : {"M1|", "|"}) {
        SCOPED_TRACE(stores);
        const QStringList s = QString::fromUtf8(stores).split(u'|');
        ExecuteCompanySql(u"UPDATE Users SET MultiStoreCode = ?, MultiStoreCode2 = ? WHERE UserId = 7"_s,
                          {Variant(s[0]), Variant(s[1])});
        // With the log still in place, the second pass would get the number already filed for AG2
        // and offer no document.
        ExecuteCompanySql(u"DELETE FROM PackagePostings"_s);
        package.documents.clear();
        cashsales::ImportAgentSalesDocument(state, u"AG2"_s);
        EXPECT_EQ(str(only().itemLines().value(0).section(u'|', 5, 5)), s[0].isEmpty() ? "001" : "M1");
    }

    // An agent without lines takes no number; an unlinked charge leaves no row or message.
    package.documents.clear();
    EXPECT_EQ(cashsales::ImportAgentSalesDocument(state, u"AG9"_s), QString());
    line(sale(0, "AG3"), "LOOSE", "1", "10");
    EXPECT_EQ(cashsales::ImportAgentSalesDocument(state, u"AG3"_s), QString());
    EXPECT_EQ(state.UnlinkedChargeCode, u"LOOSE"_s);
    EXPECT_TRUE(package.documents.empty());
    // The till import writes an error row and shows a message for an unlinked charge; here only
    // the state tells of it.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM ErrorLog"_s), 0);
    // CN00002 and CN00003 went to the two passes of the loop; AG9 and AG3 used none.
    EXPECT_EQ(str(counters()), "CS00001|CN00004");
}

// The shift imported again, after a fault that kept it from cashing up: each agent's invoice is in
// the package once, the balance raised and the series moved once, until the shift is cashed up. A
// refused one is offered the next number at the next import.
TEST_F(CashSaleInvoicesTest, AnAgentsInvoiceIsFiledOnceWhateverTheImportsOfItsShift)
{
    line(sale(0, "AG1"), "A", "1", "10");
    line(sale(0, "AG2"), "A", "1", "20");
    EXPECT_EQ(cashsales::ImportAgentSalesDocument(state, u"AG1"_s), u"DOC1"_s);
    // The second call answers from the posting log: the same number, no new document, no further
    // step of the counter and no second addition to the balance.
    EXPECT_EQ(cashsales::ImportAgentSalesDocument(state, u"AG1"_s), u"DOC1"_s);
    EXPECT_EQ(package.documents.size(), 1u);
    EXPECT_EQ(str(counters()), "CS00001|CN00002");
    EXPECT_EQ(state.CashSalesBalance, money("10"));
    EXPECT_EQ(str(results()), "Invoice (Rep): |DOC1|2|10");
    ASSERT_TRUE(PackagePostingLog::ShiftBalances(u"SFT00001"_s).has_value());
    // The balance is also kept in the log under the shift, as the second value of the pair.
    EXPECT_EQ(PackagePostingLog::ShiftBalances(u"SFT00001"_s)->second, money("10"));

    package.answers = {u"E:Salesman blocked"_s};
    EXPECT_EQ(cashsales::ImportAgentSalesDocument(state, u"AG2"_s), QString());
    EXPECT_EQ(state.DocumentError, u"Salesman blocked"_s);
    // The refused offer used up CN00002.
    EXPECT_EQ(str(counters()), "CS00001|CN00003");
    EXPECT_EQ(state.CashSalesBalance, money("10"));
    // The refused document was the second one offered, so this answer is DOC3.
    EXPECT_EQ(cashsales::ImportAgentSalesDocument(state, u"AG2"_s), u"DOC3"_s);
    EXPECT_EQ(package.documents.back().number, u"CN00003"_s);
    // 10 of AG1 plus 20 of AG2; the refused attempt added nothing.
    EXPECT_EQ(state.CashSalesBalance, money("30"));

    // Cashed up, the shift's records go.
    PackagePostingLog::FinishShift(u"SFT00001"_s);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PackagePostings"_s), 0);
}

TEST_F(CashSaleInvoicesTest, RemarksSwitchedOff)
{
    ExecuteCompanySql(u"UPDATE Parameter SET RemoveRemarks = True"_s);
    line(sale(0, "AG1"), "A", "1", "10");
    line(sale(), "A", "1", "10");
    // The business type is shared by the whole program, so it is kept here and put back after the
    // loop.
    const std::int32_t before = BusinessType();
    for (const std::int32_t business : {2, 32}) {
        SCOPED_TRACE(business);
        BusinessType() = business;
        // The second pass posts for the same shift and agent and would otherwise find the first
        // one's record.
        ExecuteCompanySql(u"DELETE FROM PackagePostings"_s);
        package.documents.clear();
        cashsales::ImportAgentSalesDocument(state, u"AG1"_s);
        // With remarks switched off, an agent's invoice still has its nine lines in business type
        // 2 and loses them in 32.
        EXPECT_EQ(only().remarks().size(), business == 32 ? 0 : 9);
    }
    BusinessType() = before;
    package.documents.clear();
    cashsales::ImportSalesDocument(state, u"SFT00001"_s);
    EXPECT_TRUE(only().remarks().isEmpty());
}

TEST_F(CashSaleInvoicesTest, WithTheAgentOptionOffAgentsSalesAreStillMarked)
{
    // Without the option the sale of AG1 gets no invoice ahead of the till invoice, which is
    // therefore the first document.
    POSParameter()->setAgentCode(false);
    line(sale(0, "AG1"), "A", "1", "10");
    line(sale(), "A", "1", "10");
    PackageShiftPosting posting(CashUpInterface::Pastel, std::make_shared<PackageShiftPosters>());
    posting.ImportShift(u"SFT00001"_s, u"Ann"_s);
    ASSERT_FALSE(package.documents.empty());
    EXPECT_EQ(package.documents.front().number, u"CS00001"_s);
    // Both sales carry the till invoice's number, so none is left open when the shift has been
    // imported.
    EXPECT_EQ(str(marks()), "DOC1:True DOC1:True");
}

} // namespace
} // namespace qb::test

namespace qb::test {
namespace {

using ledgerlink::lib::PastelInvoiceImport;
using ledgerlink::test::DocumentCompany;

// The library's import, which takes the document and then dies before the posting hears of it.
class DyingInvoice : public ledgerlink::Invoice {
public:
    // Lets the real library finish first, so the document is in the company, and then throws in
    // place of returning its number. The caller is left exactly in the gap between the two.
    QString ImportDocument(const ledgerlink::Document& d, std::int16_t type, std::int32_t user,
                           const QString& number) override
    {
        m_real->ImportDocument(d, type, user, number);
        throw Error(err::Overflow, u"killed"_s);
    }
    QString ErrorDescription() const override { return m_real->ErrorDescription(); }

private:
    std::unique_ptr<ledgerlink::Invoice> m_real = ledgerlink::CreateLedgerlinkObject<ledgerlink::Invoice>();
};

// The cash-sale invoice through the built accounting-link library into a Pastel Partner company.
class CashSaleLibraryTest : public ShiftsFixture {
protected:
    // Loads the built library and prepares one shift with a single sale of two drills for 228. A
    // failed assertion in here keeps the test body from running, while TearDown still does its
    // work.
    void SetUp() override
    {
        ShiftsFixture::SetUp();
        ASSERT_TRUE(linkBuiltFile(u"libledgerlink.so"_s));
        ASSERT_TRUE(ledgerlink::LoadLedgerlink());
        UsePastelInterface() = true;
        // A fixed time some days after the shift's end, so a run does not depend on the day it is
        // made.
        clock::pin(DateTime::fromDate(QDate(2024, 4, 20), QTime(9, 30)));
        PastelParameters() = std::make_unique<clsPastelParameter>();
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, PastelCode, PhysicalQty, AllowTax) VALUES "
                          u"('D1', 'Hammer drill', 'DRILL', 1, True)"_s);
        shift(u"SFT00001"_s, 7, false);
        ExecuteCompanySql(u"UPDATE TransactionShift SET ShiftEnd = #15 April 2024 18:00:00#"_s);
        ExecuteCompanySql(u"UPDATE Parameter SET NextCustInvNum = 'CS000001', RemoveRemarks = True"_s);
        Parameters()->Refresh();
        const std::int32_t id = document(u"SFT00001"_s, 0, 0, "228");
        ExecuteCompanySql(u"INSERT INTO TransactionLines (TransID, Rate, Qty, InclAmount, TaxCode) VALUES (?, 'D1', 2, "
                          u"228, 1)"_s,
                          {Variant(id)});
        state.Settings.CashSalesAcc = u"C001"_s;
        state.PackageUserId = 1;
        state.PostingShiftNumber = u"SFT00001"_s;
    }
    void TearDown() override
    {
        // Removes a factory that a test may have installed; left in place, the following postings
        // would still go through it.
        ledgerlink::setFactory({});
        clock::unpin();
        UsePastelInterface() = false;
        PastelPath().clear();
        PastelParameters().reset();
        ShiftsFixture::TearDown();
    }
    // The package path is shared by the whole program, so it is pointed at the test's own company
    // folder before each import.
    QString import(const DocumentCompany& c)
    {
        PastelPath() = c.folder;
        return cashsales::ImportSalesDocument(state, u"SFT00001"_s);
    }
    static QString shiftInvoice() { return text(u"SELECT IIf(InvoiceNum IS NULL, '', InvoiceNum) FROM TransactionShift"_s); }

    // Kept between imports of one test, so the import after the killed one goes on with the same
    // state.
    ShiftPostingState state;
};

TEST_F(CashSaleLibraryTest, TheInvoiceLandsInTheCompanyOnce)
{
    const DocumentCompany c = DocumentCompany::make(u"cashsale"_s, 14);
    c.addCodeRecord(u"accstore.dat"_s, "001", 43, ' ');
    const QString number = import(c);
    ASSERT_FALSE(number.isEmpty()) << state.DocumentError.toStdString();
    const auto headers = c.headers();
    ASSERT_EQ(headers.size(), 1u);
    // The number handed back must be the one in the company's header record, and the shift must
    // carry the same.
    EXPECT_EQ(PastelInvoiceImport::textOf(headers[0], ledgerlink::lib::hh::DocumentNumber).trimmed(), number);
    EXPECT_EQ(PastelInvoiceImport::textOf(headers[0], ledgerlink::lib::hh::CustomerCode).trimmed(), u"C001"_s);
    EXPECT_EQ(PastelInvoiceImport::textOf(headers[0], ledgerlink::lib::hh::OrderNumber).trimmed(), u"SFT00001"_s);
    EXPECT_EQ(c.lines().size(), 1u);
    EXPECT_EQ(shiftInvoice(), number);
}

TEST_F(CashSaleLibraryTest, KilledAfterThePackageTookItTheNextImportFindsIt)
{
    const DocumentCompany c = DocumentCompany::make(u"cashsale_killed"_s, 14);
    c.addCodeRecord(u"accstore.dat"_s, "001", 43, ' ');
    ledgerlink::Factory dying;
    dying.invoice = [] { return std::make_unique<DyingInvoice>(); };
    ledgerlink::setFactory(std::move(dying));
    EXPECT_THROW(import(c), Error);
    // The company already holds the invoice while the shift knows nothing of it.
    ASSERT_EQ(c.headers().size(), 1u);
    EXPECT_EQ(shiftInvoice(), QString());
    // One record is left in the log, and it is what the next import has to start from.
    EXPECT_EQ(count(u"SELECT State FROM PackagePostings"_s), 1);

    ledgerlink::setFactory({});
    // The killed call never gave back a number, so this import has to recover it from the invoice
    // that is already in the company.
    const QString number = import(c);
    // Still one header: the invoice was found and not filed a second time.
    EXPECT_EQ(c.headers().size(), 1u);
    EXPECT_EQ(PastelInvoiceImport::textOf(c.headers()[0], ledgerlink::lib::hh::DocumentNumber).trimmed(), number);
    EXPECT_EQ(shiftInvoice(), number);
    EXPECT_EQ(text(u"SELECT IIf(InvoiceNum IS NULL, '', InvoiceNum) FROM TransactionHeader"_s), number);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PackagePostings WHERE SourceKind <> 'ShiftBalances'"_s), 0);
    // A missing record reads as a zero balance here and does not end the test with an exception.
    EXPECT_EQ(PackagePostingLog::ShiftBalances(u"SFT00001"_s).value_or(std::pair<Currency, Currency>{}).second,
              state.CashSalesBalance);
    // The number the package took is not offered again.
    EXPECT_EQ(text(u"SELECT NextCustInvNum FROM Parameter"_s).trimmed(), u"CS000002"_s);
}

} // namespace
} // namespace qb::test
