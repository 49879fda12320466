/*
 * Checks what the refund posters send for a refundable invoice's charge, for its lines and for a
 * forfeited deposit. The helpers seed a money document whose header and lines disagree on purpose
 * in customer, store, cost code or quantity, so the expected text shows which source the poster
 * used. The tests then run one poster directly under different links and settings and compare the
 * recorded lines, the last document number, the error and the import results. The last test goes
 * through the whole shift import, to cover what is written back to the database.
 */
#include "PosterFixture.h"

#include "core/modGeneral/SqlText.h"
#include "shifts/PackageShiftPosters.h"
#include "shifts/PackageShiftPosting.h"
#include "shifts/RefundPosters.h"
#include "support/ScriptedPromptsFixture.h"

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

class RefundPostersTest : public PosterFixture {
protected:
    void SetUp() override
    {
        PosterFixture::SetUp();
        package.journals.nextBatchId = 31;
    }
    // A refundable-invoice document of contract 42 for customer C1.
    std::int32_t refundable(const char* price1, const char* price2)
    {
        // The extra column names and the extra values are two separate texts that must keep the
        // same order. The second price is the amount charged, the first the deposit it is compared
        // with.
        return document(u"SFT00001"_s, 16, 0, price1, "0", u", Price2, CustCode, GroupNum, PaymentDate"_s,
                        u", "_s + QString::fromUtf8(price2) + u", 'C1', 42, #14 March 2026 15:30:00#"_s);
    }
    // A refundable invoice of contract 42, whose client is C42, with six lines: two of one charge
    // and store, the same charge from a second store, an untaxed charge, one of three package
    // units and one of none.
    std::int32_t shortages()
    {
        charge("HIRE", "PAS-HIRE", 1);
        charge("FREE", "PAS-FREE", 1, false);
        charge("CASE", "PAS-CASE", 3);
        charge("NOPH", "PAS-NOPH", 0);
        ExecuteCompanySql(u"INSERT INTO Groups ([Number], Status, ClientCode, OrderNum) VALUES (42, 'A', 'C42', "
                          u"'PO-9')"_s);
        // The header's customer C9 differs from the contract's client C42, and the payment and
        // creation dates are a day apart, so the checks can tell which one was taken.
        const std::int32_t id = document(
            u"SFT00001"_s, 16, 0, "54", "0",
            u", CustCode, GroupNum, InvoiceNum, DocumentNum, HeaderCostCode, PaymentDate, CreationTimeStamp"_s,
            u", 'C9', 42, 'RI-1', 'D16', 'HCC', #14 March 2026 15:30:00#, #13 March 2026 09:00:00#"_s);
        // This line and the next share charge and store but not tax code, which shows that a
        // different tax code does not split the sum.
        line(id, "HIRE", "2", "20", 1, "", "LCC");
        line(id, "HIRE", "1", "10", 2, "", "LCC");
        line(id, "HIRE", "1", "5", 1, "S2", "LCC");
        line(id, "FREE", "1", "7", 1);
        line(id, "CASE", "2", "12", 1);
        line(id, "NOPH", "1", "9", 1);
        return id;
    }
    // A deposit forfeit of booking 5 for customer C1 with two lines.
    std::int32_t forfeit()
    {
        charge("FORF", "PAS-FORF", 3);
        const std::int32_t id = document(
            u"SFT00001"_s, 17, 0, "150", "0",
            u", CustCode, BookingNum, InvoiceNum, DocumentNum, PaymentDate, CreationTimeStamp"_s,
            u", 'C1', 5, 'DF-1', 'D17', #14 March 2026 15:30:00#, #13 March 2026 09:00:00#"_s);
        // The negative quantity, store S9, cost code LCC and three package units of the charge are
        // there to be ignored: the invoice must show none of them.
        line(id, "FORF", "-2", "100", 1, "S9", "LCC");
        line(id, "FORF", "1", "50", 2);
        return id;
    }
    // Lists the recorded lines as kind|account|amount|description|reference, in the order they
    // were sent, refused ones included.
    std::string journalLines() const
    {
        QStringList out;
        for (const PostedLine& l : package.journals.lines)
            out << l.gdc + u'|' + l.account + u'|' + l.amount.toString() + u'|' + l.description + u'|' + l.reference;
        return str(out);
    }
};

TEST_F(RefundPostersTest, RefundChargeJournalLines)
{
    struct Case {
        const char* name;
        Package link;
        bool pair;
        const char* price1;
        const char* price2;
        std::string lines;
    };
    // With 100 against 100 the plain poster sends this ledger line alone. With 60 charged out of
    // 100 it sends 60 to the ledger and -60 to the customer. The pair poster sends both lines even
    // when the amounts are equal.
    const std::string g100 = "G|8400000|100|Refund Charge on (42) to (C1)|42";
    const std::vector<Case> cases = {
        {"the charge equals the deposit", Package::Pastel, false, "100", "100", g100},
        {"part of the deposit charged", Package::Pastel, false, "100", "60",
         "G|8400000|60|Refund Charge on (42) to (C1)|42\nD|C1|-60|Refund Charge on (42) to (C1)|42"},
        {"the pair writes both lines", Package::Pastel, true, "100", "100",
         g100 + "\nD|C1|-100|Refund Charge on (42) to (C1)|42"},
        {"Xero takes none", Package::Xero, true, "100", "60", ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        package.journals.lines.clear();
        // Linking loads the parameters again, so the account and entry type are set after it in
        // each case.
        link(c.link);
        // Pastel Partner keeps its account without the separator.
        PastelParameters()->setRefundableChargesAcc(u"8400/000"_s);
        PastelParameters()->setETRefundableCharges(6);
        const TransactionPtr t = load(refundable(c.price1, c.price2));
        if (c.pair)
            refunds::PostRefundChargeJournalPair(state, *t);
        else
            refunds::PostRefundChargeJournal(state, *t);
        EXPECT_EQ(journalLines(), c.lines);
        for (const PostedLine& l : package.journals.lines) {
            // The payment was made at 15:30, but the journal line carries the date alone.
            EXPECT_EQ(l.date, DateTime::fromDate(QDate(2026, 3, 14)));
            EXPECT_EQ(l.batchId, 31);
            EXPECT_EQ(l.user, 4);
            EXPECT_EQ(l.taxType, 0);
            EXPECT_EQ(l.contra, QString());
            EXPECT_EQ(l.jobCode, QString());
        }
        // An error of "0" means no fault. A journal line is not a document, so it leaves no
        // document number behind.
        EXPECT_EQ(str(state.DocumentError), "0");
        EXPECT_EQ(state.LastDocumentNumber(), QString());
    }
}

TEST_F(RefundPostersTest, ARefusedJournalLineIsTheFaultAndTheOtherLineIsStillSent)
{
    package.journals.answers = {u"Batch is in use"_s, u"0"_s};
    // The first answer refuses the ledger line and the second accepts the customer line. The later
    // "0" must not overwrite the refusal.
    refunds::PostRefundChargeJournalPair(state, *load(refundable("100", "100")));
    EXPECT_EQ(package.journals.lines.size(), 2u);
    EXPECT_EQ(str(state.DocumentError), "Batch is in use");
}

TEST_F(RefundPostersTest, RefundableInvoiceSumsTheLinesOfOneChargeAndStore)
{
    const std::int32_t id = shortages();
    // The poster hands this setting to the package as the document type, which is why 103 is
    // expected back below.
    state.Settings.CustomerDocumentMode = 103;
    refunds::PostRefundableInvoice(state, *load(id));
    const PostedDocument& d = only();
    EXPECT_EQ(d.type, 103);
    EXPECT_EQ(d.user, 4);
    // The invoice number goes both into the call and into the document itself.
    EXPECT_EQ(str(d.number), "RI-1");
    EXPECT_EQ(str(d.document.DocumentNumber), "RI-1");
    // The contract's client, not the code on the document.
    EXPECT_EQ(str(d.document.CustCode), "C42");
    // The order number field holds the contract number; the contract's own order number PO-9
    // appears among the remarks.
    EXPECT_EQ(str(d.document.OrderNumber), "42");
    EXPECT_EQ(str(d.document.PrintStatus), "Y");
    EXPECT_EQ(d.document.InvoiceDate, DateTime::fromDate(QDate(2026, 3, 14)));
    // The first two lines become 2 + 1 = 3 units for 20 + 10 = 30, so 10 each, with the tax code
    // of the first. Store S2 stays apart, and an empty store becomes 001. The untaxed charge gets
    // tax code 0. CASE turns 2 sold into 2 x 3 = 6 package units at 12 / 6 = 2. NOPH has 0 package
    // units, so its price is 0 as well, with no division. The header's cost code HCC replaces the
    // lines' LCC.
    EXPECT_EQ(str(d.itemLines()), str(QStringList{u"PAS-HIRE|HIRE charge|3|10|1|001|HCC"_s,
                                                  u"PAS-HIRE|HIRE charge|1|5|1|S2|HCC"_s,
                                                  u"PAS-FREE|FREE charge|1|7|0|001|HCC"_s,
                                                  u"PAS-CASE|CASE charge|6|2|1|001|HCC"_s,
                                                  u"PAS-NOPH|NOPH charge|0|0|1|001|HCC"_s}));
    // The date remark is the creation date, 13 March, while the invoice date above is the payment
    // date. The blank remarks are spacing and count as lines.
    EXPECT_EQ(str(d.remarks()), str(QStringList{u""_s, u"Shortages/Damages with Departure"_s, u""_s,
                                                u"Shift: SFT00001"_s, u"TNo: "_s + QString::number(id),
                                                u"13 March 2026"_s, u"Contract Vol: 42"_s, u"Inv # D16"_s,
                                                u"Order NR : PO-9"_s}));
    EXPECT_EQ(str(state.LastDocumentNumber()), "DOC1");
    // The value is the header's 54, not the sum of the lines, which is 20 + 10 + 5 + 7 + 12 + 9 =
    // 63.
    EXPECT_EQ(str(results()), "Invoice|DOC1|1|54");
    EXPECT_EQ(str(state.DocumentError), "0");
}

TEST_F(RefundPostersTest, RefundableInvoiceBySettingAndPackage)
{
    struct Case {
        const char* name;
        Package link;
        bool removeRemarks;
        int orderNumberField;
        QString answer;
        int documents;
        const char* firstLine;
        int remarks;
        const char* number;
        const char* error;
    };
    // Only the first item line is compared, as the summing is covered by the test before. Nine
    // remarks is the full set; keeping the order number in its own field drops the "Order NR"
    // remark and leaves eight.
    const std::vector<Case> cases = {
        {"Evolution: link code, tax type, default store", Package::Evolution, false, 0, u"N:E1"_s, 1,
         "PAS-HIRE|HIRE charge|3|10|11|EVO|HCC", 9, "E1", "0"},
        {"remarks off", Package::Pastel, true, 0, u"N:R1"_s, 1, "PAS-HIRE|HIRE charge|3|10|1|001|HCC", 0, "R1", "0"},
        {"the order number kept in its own field", Package::Pastel, false, 1, u"N:R2"_s, 1,
         "PAS-HIRE|HIRE charge|3|10|1|001|HCC", 8, "R2", "0"},
        {"refused", Package::Pastel, false, 0, u"E:Customer C42 is on hold"_s, 1,
         "PAS-HIRE|HIRE charge|3|10|1|001|HCC", 9, "", "Customer C42 is on hold"},
        {"Xero posts nothing", Package::Xero, false, 0, u"N:X1"_s, 0, "", 0, "LEFT", "0"},
    };
    // Seeded once, outside the loop, because it also inserts the charges and the contract. Each
    // case loads the same document again.
    const std::int32_t id = shortages();
    ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, EvoLinkCode) VALUES ('C42', 'EV42')"_s);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        package.documents.clear();
        package.answers = {c.answer};
        // The state outlives a case, so the error, results and number are reset. "LEFT" tells a
        // number that was cleared from one that was never touched.
        state.DocumentError = u"0"_s;
        state.ClearImportResults();
        state.setLastDocumentNumber(u"LEFT"_s);
        link(c.link);
        // Evolution takes its default store from this parameter. The Pastel cases still expect 001
        // although it is set for them too.
        PastelParameters()->setMultiStoreDefault(u"EVO"_s);
        PastelParameters()->setCustInvOrderNumField(c.orderNumberField);
        Parameters()->setRemoveRemarks(c.removeRemarks);
        refunds::PostRefundableInvoice(state, *load(id));
        // Stops here on a wrong count, since the checks below index the first document.
        ASSERT_EQ(package.documents.size(), std::size_t(c.documents));
        if (c.documents) {
            EXPECT_EQ(str(package.documents[0].itemLines().value(0)), c.firstLine);
            EXPECT_EQ(package.documents[0].remarks().size(), c.remarks);
            // Evolution knows the customer by the link code in the customer master, Pastel by the
            // customer number.
            EXPECT_EQ(str(package.documents[0].document.CustCode), c.link == Package::Evolution ? "EV42" : "C42");
        }
        // A refusal clears the number to an empty text, while Xero, where nothing is posted,
        // leaves "LEFT" as it was.
        EXPECT_EQ(str(state.LastDocumentNumber()), c.number);
        EXPECT_EQ(str(state.DocumentError), c.error);
        // A result is expected only when a document was sent and a number came back. The Xero case
        // has a number, the "LEFT" put there beforehand, but no document.
        EXPECT_EQ(results().size(), *c.number && c.documents ? 1 : 0);
    }
}

TEST_F(RefundPostersTest, RefundableInvoiceWithAnUnlinkedThirdChargeImportsNothing)
{
    // An empty package code is what makes a charge unlinked.
    charge("BARE", "", 1);
    const std::int32_t id = shortages();
    // Changes the newest HIRE line, the one for store S2. Two linked lines come before it, so the
    // test shows that lines already gathered are not imported on their own.
    ExecuteCompanySql(u"UPDATE TransactionLines SET Rate = 'BARE' WHERE Id = (SELECT MAX(Id) FROM TransactionLines "
                      u"WHERE Rate = 'HIRE')"_s);
    // The message has to be expected before the poster runs, as it is shown during the call.
    prompts()
        .expectMsgBox(u"Refer to the Error Log regarding this error - Error 5"_s)
        .withTitle(u"Cash Sales not imported!"_s);
    refunds::PostRefundableInvoice(state, *load(id));
    prompts().verifyDone();
    EXPECT_TRUE(package.documents.empty());
    EXPECT_EQ(str(state.UnlinkedChargeCode), "BARE");
    EXPECT_EQ(state.LastDocumentNumber(), QString());
    // One row in the log, so the queries below need no condition to find it.
    EXPECT_EQ(str(text(u"SELECT COUNT(*) FROM ErrorLog"_s)), "1");
    for (const auto& [column, value] : std::vector<std::pair<QString, const char*>>{
             {u"ReferenceNumber"_s, "BARE"},
             {u"ReferenceType"_s, "Charge Code "},
             {u"Description"_s, "Charge not linked to Pastel Inventory"},
             {u"ErrorDescription"_s, "ImportCashSales"},
             {u"ErrorNumber"_s, "5"}})
        EXPECT_EQ(str(text(u"SELECT "_s + column + u" FROM ErrorLog"_s)), value) << str(column);

    // Without lines only the last number is cleared.
    ExecuteCompanySql(u"DELETE FROM TransactionLines"_s);
    // A leftover number shows that the poster clears it even when there is nothing to import.
    state.setLastDocumentNumber(u"LEFT"_s);
    refunds::PostRefundableInvoice(state, *load(id));
    EXPECT_TRUE(package.documents.empty());
    EXPECT_EQ(state.LastDocumentNumber(), QString());
}

TEST_F(RefundPostersTest, DepositForfeitInvoiceOneUnitPerLineAtTheShiftUsersStore)
{
    // The store comes from the user of the shift, so BAR must win over the line's own S9.
    ExecuteCompanySql(u"UPDATE Users SET MultiStoreCode = 'BAR' WHERE UserId = 7"_s);
    ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, EvoLinkCode) VALUES ('C1', 'EVC1')"_s);
    // Posted under both links from the same stored document, which is loaded again for each.
    const std::int32_t id = forfeit();
    state.ShiftUserId = 7;
    for (const Package p : {Package::Pastel, Package::Evolution}) {
        SCOPED_TRACE(static_cast<int>(p));
        package.documents.clear();
        state.ClearImportResults();
        link(p);
        refunds::PostDepositForfeitInvoice(state, *load(id));
        const PostedDocument& d = only();
        const bool evo = p == Package::Evolution;
        EXPECT_EQ(str(d.number), "DF-1");
        // Unlike the refundable invoice, the number is passed only in the call and the document's
        // own field stays empty.
        EXPECT_EQ(d.document.DocumentNumber, QString());
        EXPECT_EQ(str(d.document.CustCode), evo ? "EVC1" : "C1");
        // The booking number takes the place of the contract number here.
        EXPECT_EQ(str(d.document.OrderNumber), "5");
        EXPECT_EQ(str(d.document.Message[0] + u'|' + d.document.Message[1] + u'|' + d.document.Message[2]),
                  "This invoice is a proof|of a deposit forfeiture|generated by Quellbay");
        // Neither the line's quantity, its package units nor its store count.
        EXPECT_EQ(str(d.itemLines()), evo ? "PAS-FORF|FORF charge|1|100|11|BAR|\nPAS-FORF|FORF charge|1|50|12|BAR|"
                                          : "PAS-FORF|FORF charge|1|100|1|BAR|\nPAS-FORF|FORF charge|1|50|2|BAR|");
        // Eight remarks: the layout of the refundable invoice with the booking in place of the
        // contract, and no order number line.
        EXPECT_EQ(str(d.remarks()), str(QStringList{u""_s, u"Deposit Forfeit"_s, u""_s, u"Shift: SFT00001"_s,
                                                    u"TNo: "_s + QString::number(id), u"13 March 2026"_s,
                                                    u"Booking: 5"_s, u"Inv # D17"_s}));
        // The list of documents is emptied for each link, so the first number is DOC1 both times.
        // The value 150 is the header's amount, here equal to the lines' 100 + 50.
        EXPECT_EQ(str(results()), "Invoice|DOC1|1|150");
    }
    link(Package::Xero);
    package.documents.clear();
    refunds::PostDepositForfeitInvoice(state, *load(id));
    EXPECT_TRUE(package.documents.empty());
}

TEST_F(RefundPostersTest, TheShiftImportKeepsTheForfeitsNumberOnTheDeposit)
{
    shift(u"SFT00001"_s, 7, false, "0");
    ExecuteCompanySql(u"UPDATE TransactionShift SET InvoiceNum = 'INV0' WHERE ShiftNumber = 'SFT00001'"_s);
    // The deposit is tied to the forfeit by booking 5, and its amount of 400 differs from the 150
    // forfeited.
    ExecuteCompanySql(u"INSERT INTO Deposits (ResNum, Amount) VALUES (5, 400)"_s);
    const std::int32_t id = forfeit();
    package.answers = {u"N:DF-1"_s};
    // Uses the real set of posters, so the import itself has to choose the forfeit poster for this
    // document.
    PackageShiftPosting posting(CashUpInterface::Pastel, std::make_shared<PackageShiftPosters>());
    posting.ImportShift(u"SFT00001"_s, u"Ann"_s);
    EXPECT_EQ(package.documents.size(), 1u);
    // The number the package returned is stored on the booking's deposit, and the document is then
    // marked as cashed up.
    EXPECT_EQ(str(text(u"SELECT InvNum FROM Deposits WHERE ResNum = 5"_s)), "DF-1");
    EXPECT_EQ(str(text(u"SELECT SupervisorCashupStatus FROM TransactionHeader WHERE Id = "_s + QString::number(id))),
              "True");
}

} // namespace
} // namespace qb::test
