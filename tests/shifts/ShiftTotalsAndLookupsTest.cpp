/*
 * Checks the figures and cell texts that the printed shift pages are built from. The totals test
 * seeds two shifts and compares a function per kind of total with GetShiftTypeTotals, which gives
 * the same totals in one array. The lookup tests do the same for customer and item codes, where
 * TransLookupBatch has to agree with the single lookups. Shift numbers and rates are matched as
 * whole values, and missing rows give zero or an empty answer.
 */
#include "shifts/modPrintTransactions/ShiftRowLookups.h"
#include "shifts/modPrintTransactions/ShiftTypeTotals.h"

#include "ShiftsFixture.h"

#include <cstring>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class ShiftTotalsTest : public test::ShiftsFixture {
protected:
    // A document of the shift; payment and supplier are SQL values so that NULL can be seeded.
    static std::int32_t doc(const char* shift, int type, const char* payment, const char* price1,
                            const char* supplier = "''", const char* price2 = "0")
    {
        // The first two arg() calls fill %1 and %2, and the last one fills %3 to %6 in the order
        // given, so price2 stands before supplier here although the parameters come the other way
        // round. The supplier brings its own quotes.
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (ShiftNumber, TransactionType, PaymentType, Price1, "
                          u"Price2, SuppCode) VALUES ('%1', %2, %3, %4, %5, %6)"_s.arg(QString::fromLatin1(shift))
                              .arg(type)
                              .arg(QString::fromLatin1(payment), QString::fromLatin1(price1),
                                   QString::fromLatin1(price2), QString::fromLatin1(supplier)));
        // The highest ID is taken as the document just added, which voidOf needs to tie a void to
        // it.
        return count(u"SELECT MAX(ID) FROM TransactionHeader"_s);
    }
    // Records a void of a document. The shift given is the one in which the void was made, which
    // may differ from the document's own shift.
    static void voidOf(std::int32_t transId, const char* shift, const char* amount)
    {
        ExecuteCompanySql(u"INSERT INTO TransactionDeletedPayments (TransId, ShiftNum, Amount) VALUES (%1, '%2', %3)"_s
                              .arg(transId)
                              .arg(QString::fromLatin1(shift), QString::fromLatin1(amount)));
    }
};

TEST_F(ShiftTotalsTest, EveryTotalOverOneShiftWithVoidsRecordedLater)
{
    // The contract payment of 10 less its void of 1 gives 9.
    voidOf(doc("S1", 1, "0", "10"), "S1", "1");
    const std::int32_t account = doc("S1", 2, "0", "100");
    // A void lowers the shift it is recorded in, not the shift of the payment. S1 keeps its 100,
    // and S2 gets 50 - 20 - 10 = 20.
    voidOf(account, "S2", "20");   // two voids of one payment, recorded in the later shift
    voidOf(account, "S2", "10");
    doc("S2", 2, "0", "50");
    doc("S1", 3, "0", "7");
    doc("S1", 8, "0", "25");
    doc("S1", 8, "0", "0");
    // For unallocated funds, 25 + 0 - 3 = 22: the negative document is passed over, while its void
    // of 3 still comes off.
    voidOf(doc("S1", 8, "0", "-5"), "S1", "3");   // not summed, but its void is deducted
    // The prices all differ, so a total that reads the wrong type shows up as a wrong amount.
    const struct {
        int type;
        const char* price;
    } plain[] = {{10, "11"}, {11, "12"}, {18, "13"}, {19, "14"}, {17, "15"}, {6, "16"},
                 {12, "17"}, {13, "18"}, {14, "19"}, {15, "20"}};
    for (const auto& p : plain)
        doc("S1", p.type, "0", p.price);
    // One document feeds two totals: Price1 gives 21 for the refundable charge invoices and Price2
    // gives 4 for the journals.
    doc("S1", 16, "0", "21", "''", "4");
    // Sales with payment type 0 or 8 are the cash invoices, 30 + 1 = 31. Types 1, 2 and 3 each
    // have a total of their own, and NULL matches none of them.
    doc("S1", 0, "0", "30");
    doc("S1", 0, "8", "1");      // a cash sale still
    doc("S1", 0, "1", "40");
    doc("S1", 0, "2", "50");
    doc("S1", 0, "3", "60");
    doc("S1", 0, "4", "999");    // counted nowhere
    doc("S1", 0, "NULL", "888");
    // Pay-outs of type 0 or 8 with an empty supplier are the cash credit notes, 2 + 3 = 5. With a
    // supplier and type 0 they are supplier payments, 6. A NULL supplier is not the same as an
    // empty one, so the 800 enters neither total, and nor does the 900 with its NULL payment type.
    doc("S1", 7, "0", "2");
    doc("S1", 7, "8", "3");
    doc("S1", 7, "0", "6", "'SUP'");
    doc("S1", 7, "8", "700", "'SUP'");   // a supplier pay-out of type 8 is no cash supplier payment
    doc("S1", 7, "0", "800", "NULL");
    doc("S1", 7, "NULL", "900");
    doc("S1", 7, "1", "41");
    doc("S1", 7, "2", "51");
    doc("S1", 7, "3", "61");

    // The order has to be that of ShiftTypeTotalRules, because the loop below pairs the entries by
    // index. A new rule needs a row at the same place. The column first is for shift S1 and later
    // is for S2.
    const struct {
        const char* name;
        Currency (*total)(const QString&);
        const char* first;
        const char* later;
    } cases[] = {
        {"GetShiftContractPaymentsTotal", GetShiftContractPaymentsTotal, "9", "0"},
        {"GetShiftAccountPaymentsTotal", GetShiftAccountPaymentsTotal, "100", "20"},
        {"GetShiftDepositsPaidTotal", GetShiftDepositsPaidTotal, "7", "0"},
        {"GetShiftUnallocatedFundsTotal", GetShiftUnallocatedFundsTotal, "22", "0"},
        {"GetShiftNegativeReceiptsTotal", GetShiftNegativeReceiptsTotal, "11", "0"},
        {"GetShiftRefundableChargeRefundTotal", GetShiftRefundableChargeRefundTotal, "12", "0"},
        {"GetShiftContractRefundCashTotal", GetShiftContractRefundCashTotal, "13", "0"},
        {"GetShiftContractRefundBankTotal", GetShiftContractRefundBankTotal, "14", "0"},
        {"GetShiftDepositForfeitInvoiceTotal", GetShiftDepositForfeitInvoiceTotal, "15", "0"},
        {"GetShiftDepositRefundTotal", GetShiftDepositRefundTotal, "16", "0"},
        {"GetShiftGridInvoiceTotal", GetShiftGridInvoiceTotal, "17", "0"},
        {"GetShiftGridCreditNoteTotal", GetShiftGridCreditNoteTotal, "18", "0"},
        {"GetShiftContractInvoiceTotal", GetShiftContractInvoiceTotal, "19", "0"},
        {"GetShiftContractCreditNoteTotal", GetShiftContractCreditNoteTotal, "20", "0"},
        {"GetShiftRefundableChargeInvoiceTotal", GetShiftRefundableChargeInvoiceTotal, "21", "0"},
        {"GetShiftRefundableChargeJournalTotal", GetShiftRefundableChargeJournalTotal, "4", "0"},
        {"GetShiftCashInvoiceTotal", GetShiftCashInvoiceTotal, "31", "0"},
        {"GetShiftCashCreditNoteTotal", GetShiftCashCreditNoteTotal, "5", "0"},
        {"GetShiftCashSupplierPaymentsTotal", GetShiftCashSupplierPaymentsTotal, "6", "0"},
        {"GetShiftAccountInvoiceTotal", GetShiftAccountInvoiceTotal, "40", "0"},
        {"GetShiftAccountCreditNoteTotal", GetShiftAccountCreditNoteTotal, "41", "0"},
        {"GetShiftInHouseInvoiceTotal", GetShiftInHouseInvoiceTotal, "50", "0"},
        {"GetShiftInHouseCreditNoteTotal", GetShiftInHouseCreditNoteTotal, "51", "0"},
        {"GetShiftContractInHouseInvoiceTotal", GetShiftContractInHouseInvoiceTotal, "60", "0"},
        {"GetShiftContractInHouseCreditNoteTotal", GetShiftContractInHouseCreditNoteTotal, "61", "0"},
    };
    const auto rules = ShiftTypeTotalRules();
    // Stops the test if a rule was added or removed, since the loop would otherwise index past one
    // of the tables.
    ASSERT_EQ(rules.size(), std::size(cases));
    // The page's one-read totals must agree with the functions, one by one.
    const auto first = GetShiftTypeTotals(u"S1"_s);
    const auto later = GetShiftTypeTotals(u"S2"_s);
    // As a pattern, "S_" would take in S1 and S2 together, so anything but zero here means that
    // the key was not compared exactly.
    const auto pattern = GetShiftTypeTotals(u"S_"_s);
    for (std::size_t i = 0; i < rules.size(); ++i) {
        const auto& c = cases[i];
        EXPECT_STREQ(rules[i].name, c.name);
        EXPECT_EQ(c.total(u"S1"_s), test::money(c.first)) << c.name;
        EXPECT_EQ(c.total(u"S2"_s), test::money(c.later)) << c.name;
        EXPECT_EQ(first[i], test::money(c.first)) << c.name;
        EXPECT_EQ(later[i], test::money(c.later)) << c.name;
        // A shift number is a key, not a pattern; a shift without documents gives 0.
        EXPECT_EQ(c.total(u"S_"_s), Currency()) << c.name;
        EXPECT_EQ(pattern[i], Currency()) << c.name;
        EXPECT_EQ(c.total(u"S9"_s), Currency()) << c.name;
    }
}

class ShiftLookupsTest : public test::ShiftsFixture {};

TEST_F(ShiftLookupsTest, ChargeQuantityAndAmountOfADocument)
{
    // The rate R_1 would match RX1 if its underscore were a wildcard, and document 6 uses the same
    // rate. The 9 and 99 in those rows would show at once in the results below.
    ExecuteCompanySql(u"INSERT INTO TransactionLines (TransID, Rate, Qty, InclAmount) VALUES "_s
                      u"(5, 'R_1', 1.5, 10.25), (5, 'R_1', 2.5, NULL), (5, 'RX1', 9, 99), (6, 'R_1', 9, 99)"_s);
    EXPECT_EQ(GetTransRateQty(u"R_1"_s, 5), 4);   // 2 + 2: each line rounds half to even first
    // The second line's amount is NULL and adds nothing, so 10.25 remains.
    EXPECT_EQ(GetTransRateInclAmount(u"R_1"_s, 5), test::money("10.25"));
    EXPECT_EQ(GetTransRateQty(u"R_1"_s, 7), 0);
    EXPECT_EQ(GetTransRateInclAmount(u"R_1"_s, 7), Currency());
    // Beyond 16 bits the total still adds up.
    ExecuteCompanySql(u"INSERT INTO TransactionLines (TransID, Rate, Qty) VALUES (8, 'B', 30000), (8, 'B', 30000)"_s);
    EXPECT_EQ(GetTransRateQty(u"B"_s, 8), 60000);
}

TEST_F(ShiftLookupsTest, DepositWordsCustomersItemsAndOrderCells)
{
    // Types 3 to 6 have a word; the values outside that range give an empty text.
    const struct {
        std::int16_t type;
        const char* word;
    } words[] = {{3, "Paid"}, {4, "Raised"}, {5, "Applied"}, {6, "Refunded"}, {7, ""}, {0, ""}};
    for (const auto& w : words)
        EXPECT_EQ(GetDepositTypeText(w.type), QString::fromLatin1(w.word)) << w.type;

    ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, ClientCode, ItemCode) VALUES (41, ' C1 ', 'IT9')"_s);
    ExecuteCompanySql(u"INSERT INTO Contracts (ID, CustomerCode) VALUES (51, 'C2')"_s);
    ExecuteCompanySql(u"INSERT INTO ContractItems (ContractID, ItemCode) VALUES (51, 'A1'), (51, 'B2')"_s);
    // The booking comes before the contract, and the document's own code is used when both numbers
    // are 0. The booking's code loses its spaces, but the own code comes back as it was passed. A
    // booking that is gone gives an empty code and does not fall back to OWN.
    EXPECT_EQ(GetTransCustomerCode(41, 51, u"OWN"_s), u"C1"_s);
    EXPECT_EQ(GetTransCustomerCode(0, 51, u"OWN"_s), u"C2"_s);
    EXPECT_EQ(GetTransCustomerCode(0, 0, u" OWN "_s), u" OWN "_s);
    EXPECT_EQ(GetTransCustomerCode(42, 0, u"OWN"_s), QString());   // the booking is gone
    EXPECT_EQ(GetTransItemCodes(41, 51), u"IT9"_s);
    // The items of a contract are joined with "; ". A booking or contract that was given but finds
    // no item yields an empty text, whereas "-" stands for a document with neither.
    EXPECT_EQ(GetTransItemCodes(0, 51), u"A1; B2"_s);
    EXPECT_EQ(GetTransItemCodes(0, 52), QString());
    EXPECT_EQ(GetTransItemCodes(42, 0), QString());
    EXPECT_EQ(GetTransItemCodes(0, 0), u"-"_s);

    // The batch gives the same answers for the documents its condition picks.
    ExecuteCompanySql(u"INSERT INTO TransactionHeader (ShiftNumber, BookingNum, ContractNum) VALUES "_s
                      u"('L1', 41, 51), ('L1', 0, 51), ('L1', 42, 0), ('L1', 0, 52), ('L2', 0, 0)"_s);
    // The condition takes its shift number as a bound value. The document of L2 is not picked, yet
    // the pair 0, 0 is also asked below and has to give the same fallback answers as the single
    // lookups.
    const TransLookupBatch batch(u"ShiftNumber = ?"_s, {Variant(u"L1"_s)});
    const struct {
        std::int32_t booking, contract;
    } pairs[] = {{41, 51}, {0, 51}, {0, 0}, {42, 0}, {0, 52}};
    for (const auto& p : pairs) {
        EXPECT_EQ(batch.CustomerCode(p.booking, p.contract, u"OWN"_s),
                  GetTransCustomerCode(p.booking, p.contract, u"OWN"_s)) << p.booking << p.contract;
        EXPECT_EQ(batch.ItemCodes(p.booking, p.contract), GetTransItemCodes(p.booking, p.contract))
            << p.booking << p.contract;
    }

    // Adds a restaurant document with its four order numbers and returns its ID, so that each case
    // below can name its document directly.
    const auto order = [](int type, int table, int takeAway, int delivery, int barSale) {
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (OrderType, TableNum, TakeAwayNum, DeliveryNumber, "_s
                          u"BarSaleNum) VALUES (%1, %2, %3, %4, %5)"_s.arg(type).arg(table).arg(takeAway)
                              .arg(delivery).arg(barSale));
        return count(u"SELECT MAX(ID) FROM TransactionHeader"_s);
    };
    const QString empty = u"<td>&nbsp;</td>"_s;
    // The order type decides which number is shown: type -1 with take-away number 12 gives "Take
    // Away #12". A number of 0 gives the blank cell, as does an ID without a document. The unknown
    // type 5 gives no cell at all, even though its table number is set.
    const struct {
        std::int32_t id;
        QString cell;
    } cells[] = {
        {order(0, 3, 0, 0, 0), u"<td><font color='black'>Table #3</font></td>"_s},
        {order(-1, 0, 12, 0, 0), u"<td><font color='black'>Take Away #12</font></td>"_s},
        {order(1, 0, 0, 7, 0), u"<td><font color='black'>Delivery #7</font></td>"_s},
        {order(2, 0, 0, 0, 8), u"<td><font color='black'>Bar Sale #8</font></td>"_s},
        {order(5, 1, 0, 0, 0), QString()},
        {order(-1, 0, 0, 0, 0), empty},
        {order(2, 0, 0, 0, 0), empty},
        {0, empty},
        {999999, empty},   // no such document
    };
    for (const auto& c : cells)
        EXPECT_EQ(GetTransOrderCell(c.id), c.cell) << c.id;
}

} // namespace
} // namespace qb
