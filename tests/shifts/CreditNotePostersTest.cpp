/*
 * Posts credit notes for contracts, reservations and general returns, and compares the document
 * that reaches the accounting package field by field. A case stores one credit note, whose id goes
 * into the shared state, calls one posting function, and reads the single document the fake
 * package received. The three kinds share their lines but differ in number, dates, order number,
 * cost codes and remarks, and the cases pin those differences down. The state also carries the
 * results and the last error, so what a posting leaves there is checked too.
 */
#include "PosterFixture.h"

#include "shifts/CreditNotePosters.h"

using namespace Qt::StringLiterals;

namespace qb::test {
namespace {

class CreditNotePostersTest : public PosterFixture {
protected:
    void SetUp() override
    {
        PosterFixture::SetUp();
        // One and three package units per unit sold, so that a conversion left out would show in
        // the CASE line.
        charge("HIRE", "PAS-HIRE", 1);
        charge("CASE", "PAS-CASE", 3);
        // CORP is corporate and has no link code, PLAIN is the reverse, so each rule about
        // customers has one that meets it and one that does not.
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, EvoLinkCode, IsCorporateCustomer) VALUES "
                          u"('CORP', '', True), ('PLAIN', 'EVPL', False)"_s);
        // Contract 42 has an order number, both monthly flags and a site text too long for a
        // remark; 43 has none of these.
        ExecuteCompanySql(u"INSERT INTO Groups ([Number], Status, OrderNum, SiteDescription, MonthlyBilled, "
                          u"MonthlyContainer) VALUES (42, 'A', 'PO-9', ?, True, True), (43, 'A', '', 'Yard', False, "
                          u"False)"_s,
                          {Variant(u"Plot 7, Harbour Road Industrial Park, Gate 3B"_s)});
        Parameters()->setInvoiceAdjective(u"CN"_s);
        Parameters()->setCustInterfaceMode(false);
        state.PostingDate = DateTime::fromDate(QDate(2026, 3, 15));
        state.Settings.RestCostCode = u"REST"_s;
        // Put there beforehand to show that a successful posting leaves an earlier error as it is.
        state.DocumentError = u"earlier"_s;
    }
    // A credit note of the given type on contract 42 or booking 5, with the lines -2 at -30.00 of
    // a charge of one and of three package units, and one of quantity 0.
    std::int32_t creditNote(int type, int group = 42)
    {
        const std::int32_t id = document(
            u"SFT00001"_s, type, 0, "60", "0",
            u", CustCode, GroupNum, BookingNum, DocumentNum, InvoiceNum, AgentCode, HeaderCostCode, PaymentDate, "
            u"CreationTimeStamp"_s,
            u", 'PLAIN', "_s + QString::number(group) +
                u", 5, 'CN-D1', 'CN-I1', 'AG1', 'HCC', #14 March 2026 15:30:00#, #13 March 2026 09:00:00#"_s);
        // Quantity and amount are both negative, as a return is stored: -2 and -30 must arrive as
        // 2 at 15.
        line(id, "HIRE", "-2", "-30", 1, "", "LCC");
        line(id, "CASE", "-2", "-30", 2, "S2", "LCC");
        line(id, "HIRE", "0", "-5", 1, "S3", "LCC");
        // The posting functions receive customer and shift as arguments but find the document
        // through this id, so it has to be set before they are called.
        state.CurrentTransactionId = id;
        return id;
    }
};

// The remarks in the order sent. The transaction number is known only at run time, so entry 4 is
// replaced by the test. The site is cut to its first 30 characters.
const QStringList contractRemarks = {u""_s,
                                     u"KESTRA NOTE:"_s,
                                     u""_s,
                                     u"Shift: SFT00001"_s,
                                     u"TNo: <id>"_s,
                                     u"13 March 2026"_s,
                                     u"Co Volume: 42"_s,
                                     u"CN # CN-D1"_s,
                                     u"Order NR : PO-9"_s,
                                     u"Site : Plot 7, Harbour Road Industria"_s,
                                     u"Site : Plot 7, Harbour Road Industria"_s};

TEST_F(CreditNotePostersTest, ContractCreditNoteLinesUngroupedWithPositiveQuantitiesAndPrices)
{
    // The contract note keeps one item line for each stored line: HIRE appears twice and is not
    // added up, unlike in the invoices.
    const std::int32_t id = creditNote(15);
    creditnotes::PostContractCreditNote(state, u"PLAIN"_s, u"SFT00001"_s);
    const PostedDocument& d = only();
    EXPECT_EQ(d.type, 4);
    EXPECT_EQ(d.user, 4);
    // The number comes from InvoiceNum, while DocumentNum travels in a field of its own.
    EXPECT_EQ(str(d.number), "CN-I1");
    EXPECT_EQ(str(d.document.DocumentNumber), "CN-D1");
    EXPECT_EQ(str(d.document.CustCode), "PLAIN");
    // The order number field carries the contract's number; the contract's own order number, PO-9,
    // appears only in the remarks.
    EXPECT_EQ(str(d.document.OrderNumber), "42");
    // This is the payment date without its time, not the posting date of the 15th. The remarks
    // show the creation date instead.
    EXPECT_EQ(d.document.InvoiceDate, DateTime::fromDate(QDate(2026, 3, 14)));
    EXPECT_EQ(d.document.ClosingDate, DateTime::fromDate(QDate(2026, 3, 14)));
    EXPECT_EQ(str(d.document.PrintStatus), "Y");
    EXPECT_EQ(str(d.document.JobCode), "REST");
    EXPECT_EQ(str(d.document.AgentCode), "AG1");
    // CASE gives 2 x 3 = 6 units for 30, a price of 5. The line with quantity 0 is sent at price
    // 0, whatever its amount of -5. A line without a store takes 001.
    EXPECT_EQ(str(d.itemLines()), "PAS-HIRE|HIRE charge|2|15|1|001|HCC\n"
                                  "PAS-CASE|CASE charge|6|5|2|S2|HCC\n"
                                  "PAS-HIRE|HIRE charge|0|0|1|S3|HCC");
    QStringList remarks = contractRemarks;
    remarks[4] = u"TNo: "_s + QString::number(id);
    EXPECT_EQ(str(d.remarks()), str(remarks));
    EXPECT_EQ(str(state.LastDocumentNumber()), "DOC1");
    // The total of 60 is 2 x 15 plus 6 x 5.
    EXPECT_EQ(str(results()), "Credit Note|DOC1|1|60");
    EXPECT_EQ(str(state.DocumentError), "earlier");
}

TEST_F(CreditNotePostersTest, ContractCreditNoteBySettingCustomerAndPackage)
{
    // The expected fields are those that some setting can change; the others are covered by the
    // test above.
    struct Case {
        const char* name;
        Package link;
        const char* customer;
        int group;
        bool removeRemarks;
        bool customerInterfaceMode;
        bool lineCostCodes;
        const char* custCode;      // as sent
        const char* orderNumber;
        const char* firstLine;
        int remarks;
        const char* jobAndAgent;
        int xeroSource;
    };
    // Most cases change one thing from the plain posting. A corporate customer turns the order
    // number 42 into CN000042, with or without the customer interface mode. A customer not on file
    // is still posted under the given code. Evolution sends the link code, or the customer's own
    // code where there is none, and its default store. Xero gets empty job, agent, cost code and
    // store.
    const std::vector<Case> cases = {
        {"a corporate customer", Package::Pastel, "CORP", 42, false, true, false, "CORP", "CN000042",
         "PAS-HIRE|HIRE charge|2|15|1|001|HCC", 11, "REST|AG1", 0},
        {"a customer not on file", Package::Pastel, "GONE", 42, false, false, true, "GONE", "42",
         "PAS-HIRE|HIRE charge|2|15|1|001|LCC", 11, "REST|AG1", 0},
        {"remarks off", Package::Pastel, "PLAIN", 42, true, false, false, "PLAIN", "42",
         "PAS-HIRE|HIRE charge|2|15|1|001|HCC", 0, "REST|AG1", 0},
        {"a contract neither monthly billed nor a container", Package::Pastel, "PLAIN", 43, false, false, false,
         "PLAIN", "43", "PAS-HIRE|HIRE charge|2|15|1|001|HCC", 8, "REST|AG1", 0},
        {"Evolution: the link code, the package's tax type", Package::Evolution, "PLAIN", 42, false, false, false,
         "EVPL", "42", "PAS-HIRE|HIRE charge|2|15|11|EVO|HCC", 11, "REST|AG1", 0},
        {"Evolution: a customer without a link code", Package::Evolution, "CORP", 42, false, false, false, "CORP",
         "CN000042", "PAS-HIRE|HIRE charge|2|15|11|EVO|HCC", 11, "REST|AG1", 0},
        {"Xero: no job, agent, cost codes or stores", Package::Xero, "PLAIN", 42, false, false, false, "PLAIN", "42",
         "PAS-HIRE|HIRE charge|2|15|11||", 11, "|", 17},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        package.documents.clear();
        link(c.link);
        PastelParameters()->setMultiStoreDefault(u"EVO"_s);
        Parameters()->setRemoveRemarks(c.removeRemarks);
        Parameters()->setCustInterfaceMode(c.customerInterfaceMode);
        // With 2 the line's own cost code LCC is sent, with 1 the header's HCC.
        POSParameter()->setCostCodeStatus(c.lineCostCodes ? 2 : 1);
        creditNote(15, c.group);
        // The helper writes PLAIN into every header, so the case's customer replaces it to make
        // the stored document agree with the argument.
        ExecuteCompanySql(u"UPDATE TransactionHeader SET CustCode = ? WHERE Id = ?"_s,
                          {Variant(QString::fromUtf8(c.customer)), Variant(state.CurrentTransactionId)});
        creditnotes::PostContractCreditNote(state, QString::fromUtf8(c.customer), u"SFT00001"_s);
        const PostedDocument& d = only();
        // The document type depends on the customer interface mode alone, not on the customer or
        // the package.
        EXPECT_EQ(d.type, c.customerInterfaceMode ? 104 : 4);
        EXPECT_EQ(str(d.document.CustCode), c.custCode);
        EXPECT_EQ(str(d.document.OrderNumber), c.orderNumber);
        EXPECT_EQ(str(d.itemLines().value(0)), c.firstLine);
        EXPECT_EQ(d.remarks().size(), c.remarks);
        EXPECT_EQ(str(d.document.JobCode + u'|' + d.document.AgentCode), c.jobAndAgent);
        // The Xero part is optional and absent for the other packages, which counts as 0 here.
        EXPECT_EQ(d.document.Xero ? d.document.Xero->KestraSourceOperationType : 0, c.xeroSource);
        if (d.document.Xero) {
            // For a contract the source is the contract number, not the transaction, and the
            // contact code is left empty.
            EXPECT_EQ(d.document.Xero->KestraSourceOperationID, 42);
            EXPECT_EQ(str(d.document.Xero->KestraSourceContactCode), "");
        }
    }
}

TEST_F(CreditNotePostersTest, ReservationCreditNoteTakesThePackagesNumber)
{
    // Booking 5 is the one the helper's header refers to; without it there would be no order
    // number to find.
    insertContractBooking(5, "BUS1", "PLAIN", "100", 0);
    ExecuteCompanySql(u"UPDATE Bookings SET OrderNum = 'ORD-5' WHERE BookingNumber = 5"_s);
    // The setting chooses the order number: 0 sends the booking number 5, 1 the booking's own
    // order number ORD-5.
    for (const int orderNumberField : {0, 1}) {
        SCOPED_TRACE(orderNumberField);
        package.documents.clear();
        PastelParameters()->setCustInvOrderNumField(orderNumberField);
        const std::int32_t id = creditNote(13);
        creditnotes::PostReservationCreditNote(state, u"PLAIN"_s, u"SFT00001"_s);
        const PostedDocument& d = only();
        // Although the header holds an invoice number, none is sent, so that the package gives its
        // own.
        EXPECT_EQ(str(d.number), "");
        EXPECT_EQ(d.document.DocumentNumber, QString());
        EXPECT_EQ(str(d.document.OrderNumber), orderNumberField ? "ORD-5" : "5");
        // Unlike the contract note this one takes the posting date, in the field and in the
        // remarks, and has no closing date.
        EXPECT_EQ(d.document.InvoiceDate, DateTime::fromDate(QDate(2026, 3, 15)));
        EXPECT_EQ(d.document.ClosingDate, DateTime());
        EXPECT_EQ(str(d.document.PrintStatus), "N");
        EXPECT_EQ(str(d.document.JobCode + u'|' + d.document.AgentCode), "REST|AG1");
        // No cost code of its own: the header's job code stands for it.
        EXPECT_EQ(str(d.itemLines()), "PAS-HIRE|HIRE charge|2|15|1|001|REST\n"
                                      "PAS-CASE|CASE charge|6|5|2|S2|REST\n"
                                      "PAS-HIRE|HIRE charge|0|0|1|S3|REST");
        EXPECT_EQ(str(d.remarks()), str(QStringList{u""_s, u"KESTRA NOTE:"_s, u""_s, u"Shift: SFT00001"_s,
                                                    u"TNo: "_s + QString::number(id), u"15 March 2026"_s,
                                                    u"Booking: 5"_s, u"CN # CN-D1"_s}));
    }
}

TEST_F(CreditNotePostersTest, GeneralCreditNoteAlwaysExplainsItselfAndStoresEveryLine)
{
    ExecuteCompanySql(u"UPDATE TransactionShift SET SupervisorShiftNumber = 'SUP00003'"_s);
    shift(u"SFT00001"_s, 7, false);
    ExecuteCompanySql(u"UPDATE TransactionShift SET SupervisorShiftNumber = 'SUP00003' WHERE ShiftNumber = "
                      u"'SFT00001'"_s);
    for (const Package p : {Package::Pastel, Package::Xero}) {
        SCOPED_TRACE(static_cast<int>(p));
        package.documents.clear();
        link(p);
        // The remarks are switched off here, yet the full text is expected below: this kind
        // ignores the setting.
        Parameters()->setRemoveRemarks(true);
        const std::int32_t id = creditNote(7);
        creditnotes::PostCreditNote(state, u"PLAIN"_s, u"SFT00001"_s);
        const PostedDocument& d = only();
        EXPECT_EQ(str(d.number), "CN-I1");
        EXPECT_EQ(str(d.document.OrderNumber), "SFT00001");
        EXPECT_EQ(str(d.document.PrintStatus), "N");
        // The agent AG1 is in the header but is not passed on by this kind.
        EXPECT_EQ(str(d.document.JobCode + u'|' + d.document.AgentCode), "REST|");
        // Under Xero the tax codes 1 and 2 are sent as 11 and 12, while stores and cost codes
        // stay, which differs from the contract note.
        const char* tax = p == Package::Xero ? "11" : "1";
        EXPECT_EQ(str(d.itemLines()), "PAS-HIRE|HIRE charge|2|15|" + std::string(tax) + "|001|REST\n" +
                                          "PAS-CASE|CASE charge|6|5|" + (p == Package::Xero ? "12" : "2") +
                                          "|S2|REST\n" + "PAS-HIRE|HIRE charge|0|0|" + tax + "|S3|REST");
        EXPECT_EQ(str(d.remarks()), str(QStringList{u""_s, u"KESTRA NOTE:"_s, u""_s, u"Supervisor Shift:"_s,
                                                    u"SUP00003"_s, u"Shift Number:"_s, u"SFT00001"_s,
                                                    u"Shift End Date: "_s, u"15 March 2026"_s}));
        if (p == Package::Xero) {
            ASSERT_TRUE(d.document.Xero);
            EXPECT_EQ(d.document.Xero->KestraSourceOperationType, 18);
            // Here the source is the transaction itself and the contact is the customer, where a
            // contract note sends its contract number and no contact.
            EXPECT_EQ(d.document.Xero->KestraSourceOperationID, id);
            EXPECT_EQ(str(d.document.Xero->KestraSourceContactCode), "PLAIN");
        }
    }
}

// The HIRE line has no store of its own, so the store comes from the user of the shift.
TEST_F(CreditNotePostersTest, GeneralCreditNoteLineWithoutStoreTakesTheShiftUsersStore)
{
    struct Case {
        const char* profile;
        bool barItem;
        bool menuItem;
        const char* secondStore;
        const char* store;
    };
    // The second store is taken only when the user's profile fits the charge: profile 1 with a bar
    // item or 2 with a menu item, and not an item that is both. A blank second store falls back to
    // ST1, and so does profile 3.
    const std::vector<Case> cases = {
        {"1", true, false, "ST2", "ST2"}, {"1", true, true, "ST2", "ST1"},  {"1", true, false, " ", "ST1"},
        {"2", false, true, "ST2", "ST2"}, {"2", true, true, "ST2", "ST1"},  {"3", true, false, "ST2", "ST1"},
    };
    state.ShiftUserId = 7;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.profile) + (c.barItem ? " bar" : "") + (c.menuItem ? " menu" : ""));
        package.documents.clear();
        ExecuteCompanySql(u"UPDATE Users SET Profile = ?, MultiStoreCode = 'ST1', MultiStoreCode2 = ? WHERE "
                          u"UserId = 7"_s,
                          {Variant(QString::fromUtf8(c.profile).toShort()), Variant(QString::fromUtf8(c.secondStore))});
        ExecuteCompanySql(u"UPDATE Rates SET BarItem = ?, MenuItem = ? WHERE Code = 'HIRE'"_s,
                          {Variant(c.barItem), Variant(c.menuItem)});
        creditNote(7);
        creditnotes::PostCreditNote(state, u"PLAIN"_s, u"SFT00001"_s);
        // Field 5, counted from 0, is the store of the first line, the one stored without any.
        EXPECT_EQ(str(only().itemLines().value(0).section(u'|', 5, 5)), c.store);
    }
}

TEST_F(CreditNotePostersTest, EvolutionForeignCurrencyByTheLocalCurrencySetting)
{
    ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, EvoLinkCode, CurrencyCode, FCCode) VALUES "
                      u"('USD1', '', 2, 'USD'), ('HOME2', '', 3, '')"_s);
    // The rate is dated the 14th, the payment date of the note, and not its posting date.
    ExecuteCompanySql(u"INSERT INTO ExchangeRate (FCCode, RateDate, BuyRate) VALUES ('USD', #14 March 2026#, 15)"_s);
    struct Case {
        const char* name;
        const char* customer;
        bool useLocal;
        bool flag;
        const char* firstPrice;
    };
    // USD1 at 15 per unit becomes 15 x 15 = 225 when local currency is used, and the amounts then
    // no longer count as foreign. HOME2 has a currency code but no foreign currency to look a rate
    // up for, so its price stays 15 and the flag stays set even with the local setting.
    const std::vector<Case> cases = {
        {"a currency code, amounts in it", "USD1", false, true, "15"},
        {"converted at the day's rate", "USD1", true, false, "225"},
        {"a currency code without a foreign currency", "HOME2", true, true, "15"},
        {"no currency code", "PLAIN", true, false, "15"},
    };
    // One link serves all cases, since only the customer and the local currency setting vary.
    link(Package::Evolution);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        package.documents.clear();
        Parameters()->setUseLocalFC(c.useLocal);
        creditNote(15);
        creditnotes::PostContractCreditNote(state, QString::fromUtf8(c.customer), u"SFT00001"_s);
        EXPECT_EQ(only().document.EvoAmtInForeignCurrency, c.flag);
        EXPECT_EQ(str(only().itemLines().value(0).section(u'|', 3, 3)), c.firstPrice);
    }
}

TEST_F(CreditNotePostersTest, ARefusedCreditNoteKeepsNoNumberAndNoResult)
{
    package.answers = {u"E:The Customer Code cannot be longer than 6 characters."_s};
    creditNote(15);
    creditnotes::PostContractCreditNote(state, u"PLAIN"_s, u"SFT00001"_s);
    // The package's message replaces the earlier error, without the "E:" that marks it as a
    // refusal.
    EXPECT_EQ(str(state.DocumentError), "The Customer Code cannot be longer than 6 characters.");
    // A refusal must leave neither a number nor a result line, or the note would look posted.
    EXPECT_EQ(state.LastDocumentNumber(), QString());
    EXPECT_TRUE(results().isEmpty());
}

} // namespace
} // namespace qb::test
