/*
 * Checks how documents are written to and read from the company database. SavePOSTransaction is
 * driven by State: 0 is inserted, 2 is updated, and 1 is left alone, for the header and its lines
 * alike. Removed lines are deleted and logged by the same save. Reading goes through
 * dlTransactions, where the header comes first and the lines follow by a separate call. Checks
 * compare objects read back as well as raw rows, and one test breaks a save halfway to show that
 * neither the database nor the objects keep any part of it.
 */
#include "transactions/dlTransactions.h"
#include "transactions/modPOS.h"
#include "transactions/modPOSDocuments.h"

#include "TransactionsFixture.h"

#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "support/StoredRow.h"
#include "support/TestEnvironment.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

using test::TransactionsTest;

// A document with every header field set to a value of its own.
TransactionPtr fullDocument()
{
    auto t = std::make_shared<clsTransaction>();
    // One counter feeds both helpers, so no two fields filled from it share a value and a swapped
    // pair of columns would show. BranchID gets 1, BookingNum 2, and so on.
    int n = 0;
    const auto next = [&n] { return ++n; };
    // Amounts are scaled by 10000, so with the counter at 13 Price2 is 130013, or 13.0013. Having
    // digits at the fourth decimal shows any rounding on the way to the database.
    const auto cur = [&n] { return Currency::fromScaled(++n * 10001); };
    t->setShiftNumber(u"SFT00007"_s);
    t->setBranchID(next());
    t->setMultiStoreCode(u"MS"_s);
    // The quote in the code would end the SQL text early if it were not doubled when written.
    t->setCustCode(u"CUST'1"_s);
    t->setSuppCode(u"SUPP"_s);
    t->setAgentCode(u"AG"_s);
    t->setBookingNum(next());
    t->setGroupNum(next());
    t->setContractNum(next());
    t->setLinkTrans(next());
    t->setNegRcptOriginalTranID(next());
    t->setTableNum(next());
    t->setTransactionType(3);
    t->setPaymentType(0);
    // Order type 5 draws no number of its own. With -1, 1 or 2 the save assigns a take-away,
    // delivery or bar sale number, and the values set below could not be checked as they stand.
    t->setOrderType(5);
    t->setCBEntryType(static_cast<std::int16_t>(next()));
    // The time of day is there to be lost: the save keeps the date alone.
    t->setPaymentDate(DateTime::fromDate(QDate(2024, 3, 1), QTime(9, 15)));
    t->setDocumentNum(u"REC00077"_s);
    t->setInvoiceNum(u"INV1"_s);
    t->setOrderNumber(u"PO-1"_s);
    t->setHeaderCostCode(u"CC"_s);
    t->setTakeAwayNum(next());
    t->setDeliveryNumber(next());
    t->setBarSaleNumber(next());
    t->setPrice1(cur());
    t->setPrice2(cur());
    t->setTaxAmount(cur());
    t->setServiceChargeAmount(cur());
    t->setDiscountPerc(cur());
    t->setCashAmount(cur());
    t->setCreditCardAmount(cur());
    t->setChequeAmount(cur());
    t->setVoucherAmount(cur());
    t->setBankTransferAmount(cur());
    t->setAccountAmount(cur());
    t->setInHouseAmount(cur());
    t->setGroupAmount(cur());
    t->setChangeAmount(cur());
    t->setCreditNoteAmount(cur());
    t->setReceivedTotal(cur());
    t->setOutstanding(cur());
    t->setSplitReceiptTotal(cur());
    t->setCreditCardType(u"VISA"_s);
    t->setCreditCardNumber(u"4111"_s);
    t->setChequeNumber(u"CHQ"_s);
    t->setBankType(u"BANK"_s);
    t->setBankAccountNumber(u"ACC"_s);
    t->setIsSplitPayment(true);
    t->setNonSplitPayment(true);
    // A new record is open, so False differs from the default and proves that the column is read
    // back.
    t->setStatus(false);
    t->setPrintBill(true);
    t->setTransactionName(u"Table 4"_s);
    t->setServiceChargeRemoved(true);
    t->setSupervisorEdit(true);
    t->setSupervisorDelete(true);
    t->setSupervisorCashupStatus(true);
    return t;
}

// Compares the header fields of two documents one by one. The payment date and the creation stamp
// are left out because a save changes them by design; callers check these two on their own.
void expectSameHeader(const clsTransaction& a, const clsTransaction& b)
{
// The getter's name is added to the failure message, as the values alone would not tell which
// field differs.
#define SAME(F) EXPECT_EQ(a.F(), b.F()) << #F
    SAME(Id); SAME(ShiftNumber); SAME(BranchID); SAME(MultiStoreCode); SAME(CustCode); SAME(SuppCode);
    SAME(AgentCode); SAME(BookingNum); SAME(GroupNum); SAME(ContractNum); SAME(LinkTrans);
    SAME(NegRcptOriginalTranID); SAME(TableNum); SAME(TransactionType); SAME(PaymentType); SAME(OrderType);
    SAME(CBEntryType); SAME(DocumentNum); SAME(InvoiceNum); SAME(OrderNumber); SAME(HeaderCostCode);
    SAME(TakeAwayNum); SAME(DeliveryNumber); SAME(BarSaleNumber); SAME(Price1); SAME(Price2); SAME(TaxAmount);
    SAME(ServiceChargeAmount); SAME(DiscountPerc); SAME(CashAmount); SAME(CreditCardAmount); SAME(ChequeAmount);
    SAME(VoucherAmount); SAME(BankTransferAmount); SAME(AccountAmount); SAME(InHouseAmount); SAME(GroupAmount);
    SAME(ChangeAmount); SAME(CreditNoteAmount); SAME(ReceivedTotal); SAME(Outstanding); SAME(SplitReceiptTotal);
    SAME(CreditCardType); SAME(CreditCardNumber); SAME(ChequeNumber); SAME(BankType); SAME(BankAccountNumber);
    SAME(IsSplitPayment); SAME(NonSplitPayment); SAME(Status); SAME(PrintBill); SAME(TransactionName);
    SAME(ServiceChargeRemoved); SAME(SupervisorEdit); SAME(SupervisorDelete); SAME(SupervisorCashupStatus);
#undef SAME
}

TEST_F(TransactionsTest, EveryHeaderAndLineColumnMakesTheRoundTrip)
{
    const TransactionPtr t = fullDocument();
    auto lines = std::make_shared<collTransactionLines>();
    const TransactionLinePtr l = lines->AddLine(line(u"BEER"_s, "115.00"));
    l->setQty(Currency::fromInt(3));
    // Set after the quantity, because setQty works the amount out again from the charge.
    l->setInclAmount(money("115.00"));
    l->setDiscount(money("1.5"));
    l->setServiceChargeIncl(money("2.25"));
    l->setLineCostCode(u"LCC"_s);
    l->setMultiStoreCode(u"LMS"_s);
    l->setRemark(u"no ice"_s);
    l->setCNQty(money("1"));
    l->setReprintKitchen(true);
    // A preparation is stored in a table of its own and hangs on the line, so it has to come back
    // with it.
    l->Preparations().Add(std::make_shared<test::FixedRate>(u"FEE"_s, false), 1, money("2"));
    t->setLines(lines);
    SavePOSTransaction(*t);
    // The save marks the document as saved and gives it the new row's id, which is the key for
    // reading it back.
    EXPECT_EQ(t->State(), 1);
    ASSERT_GT(t->Id(), 0);

    dlTransactions data;
    const TransactionPtr back = data.FindTransaction(t->Id());
    ASSERT_NE(back, nullptr);
    expectSameHeader(*t, *back);
    EXPECT_EQ(back->State(), 1);
    // The payment date is stored without its time; the creation stamp is the save's moment.
    EXPECT_EQ(back->PaymentDate(), DateTime::fromDate(QDate(2024, 3, 1)));
    EXPECT_EQ(back->CreationTimeStamp(), test::pinnedNow());

    // FindTransaction brings the header; the lines are loaded into it by this call, sorted by the
    // column named.
    data.FindTransactionLines(*back, u"Id"_s);
    ASSERT_EQ(back->Lines()->Count(), 1);
    const TransactionLinePtr b = back->Lines()->Item(1);
    EXPECT_EQ(b->Id(), l->Id());
    EXPECT_EQ(b->TransID(), t->Id());
    // The row holds just the charge's code, so the charge object has to be found again when the
    // line is read.
    ASSERT_NE(b->Rate(), nullptr);
    EXPECT_EQ(b->Rate()->Code(), u"BEER"_s);
    EXPECT_EQ(b->Qty(), Currency::fromInt(3));
    EXPECT_EQ(b->InclAmount(), money("115.00"));
    EXPECT_EQ(b->Discount(), money("1.5"));
    EXPECT_EQ(b->ServiceChargeIncl(), money("2.25"));
    EXPECT_EQ(b->LineCostCode(), u"LCC"_s);
    EXPECT_EQ(b->MultiStoreCode(), u"LMS"_s);
    EXPECT_EQ(b->Remark(), u"no ice"_s);
    EXPECT_EQ(b->CNQty(), money("1"));
    EXPECT_TRUE(b->ReprintKitchen());
    EXPECT_EQ(b->TaxCode(), 1);
    // A new line records the tax table's rate of its code.
    EXPECT_EQ(b->TaxPerc(), money("15"));
    // A line just read is State 1, the same as one just saved, so saving it again without a change
    // writes nothing.
    EXPECT_EQ(b->State(), 1);
    ASSERT_EQ(b->Preparations().Count(), 1);
    EXPECT_EQ(b->Preparations().Item(1)->RateCode(), u"FEE"_s);
    EXPECT_EQ(b->Preparations().Item(1)->Operator(), 1);
    EXPECT_EQ(b->Preparations().Item(1)->Qty(), money("2"));
    EXPECT_EQ(b->Preparations().Item(1)->State(), 1);

    // An update writes the same columns back; the first save's four columns stay.
    back->setPrice1(money("9.99"));
    // Changed here but not written: the branch belongs to the columns set by the first save alone.
    // The price, changed just before, shows that the update itself took place.
    back->setBranchID(77);
    back->setSupervisorCashupStatus(true);
    SavePOSTransaction(*back);
    const TransactionPtr again = dlTransactions().FindTransaction(t->Id());
    EXPECT_EQ(again->Price1(), money("9.99"));
    EXPECT_EQ(again->BranchID(), t->BranchID());
    EXPECT_TRUE(again->SupervisorCashupStatus());
    // Still one header, so the second save updated the row and did not add another.
    EXPECT_EQ(count(u"SELECT * FROM TransactionHeader"_s), 1);
}

// The rows the field-by-field insert of the recordset stored for the test below.
const QStringList storedNewDocument = {
    u"Id integer:1"_s,
    u"TransactionType integer:3"_s,
    u"PaymentType integer:0"_s,
    u"DocumentNum text:'REC00077'"_s,
    u"ShiftNumber text:'SFT00007'"_s,
    u"PaymentDate integer:45352"_s,
    u"CreationTimeStamp real:45366.4375"_s,
    u"CustCode text:'CUST''1'"_s,
    u"SuppCode text:'SUPP'"_s,
    u"AgentCode text:'AG'"_s,
    u"BookingNum integer:2"_s,
    u"GroupNum integer:3"_s,
    u"ContractNum integer:4"_s,
    u"InvoiceNum text:'INV1'"_s,
    u"Price1 real:-123.4567"_s,
    u"Price2 real:13.001300000000001"_s,
    u"TaxAmount real:14.0014"_s,
    u"Status integer:0"_s,
    u"CashAmount real:17.0017"_s,
    u"CreditCardAmount real:18.001799999999999"_s,
    u"ChequeAmount real:19.001899999999999"_s,
    u"BankTransferAmount real:21.002099999999999"_s,
    u"VoucherAmount real:20.001999999999999"_s,
    u"CreditCardNumber text:'4111'"_s,
    u"CreditCardType text:'VISA'"_s,
    u"ChequeNumber text:'CHQ'"_s,
    u"BankAccountNumber text:'ACC'"_s,
    u"BankType text:'BANK'"_s,
    u"ChangeAmount real:25.002500000000001"_s,
    u"AccountAmount real:22.002199999999998"_s,
    u"InHouseAmount real:23.002300000000002"_s,
    u"GroupAmount real:24.002400000000002"_s,
    u"DiscountPerc real:12.5"_s,
    u"MultiStoreCode text:'MS'"_s,
    u"TransactionName text:'Table 4'"_s,
    u"TableNum integer:7"_s,
    u"OrderType integer:5"_s,
    u"DeliveryNumber integer:10"_s,
    u"TakeAwayNum integer:9"_s,
    u"BarSaleNum integer:11"_s,
    u"PrintBill integer:-1"_s,
    u"HeaderCostCode text:'CC'"_s,
    u"ServiceChargeAmount real:15.0015"_s,
    u"ServiceChargeRemoved integer:-1"_s,
    u"SplitReceiptTotal real:29.0029"_s,
    u"ReceivedTotal real:27.002700000000001"_s,
    u"Outstanding real:28.002800000000001"_s,
    u"IsSplitPayment integer:-1"_s,
    u"OrderNumber text:'PO-1'"_s,
    u"LinkTrans integer:5"_s,
    u"CreditNoteAmount real:26.002600000000001"_s,
    u"SupervisorEdit integer:-1"_s,
    u"SupervisorDelete integer:-1"_s,
    u"SupervisorCashupStatus integer:-1"_s,
    u"CBEntryType integer:-3"_s,
    u"BranchId integer:1"_s,
    u"NegRcptOriginalTranID integer:6"_s,
    u"NonSplitPayment integer:-1"_s,
    u"RefNumber null:NULL"_s,
    u"Id integer:2"_s,
    u"TransactionType integer:0"_s,
    u"PaymentType integer:-1"_s,
    u"DocumentNum text:''"_s,
    u"ShiftNumber text:''"_s,
    u"PaymentDate integer:45366"_s,
    u"CreationTimeStamp real:45366.4375"_s,
    u"CustCode text:''"_s,
    u"SuppCode text:''"_s,
    u"AgentCode text:''"_s,
    u"BookingNum integer:0"_s,
    u"GroupNum integer:0"_s,
    u"ContractNum integer:0"_s,
    u"InvoiceNum text:''"_s,
    u"Price1 integer:0"_s,
    u"Price2 integer:0"_s,
    u"TaxAmount integer:0"_s,
    u"Status integer:-1"_s,
    u"CashAmount integer:0"_s,
    u"CreditCardAmount integer:0"_s,
    u"ChequeAmount integer:0"_s,
    u"BankTransferAmount integer:0"_s,
    u"VoucherAmount integer:0"_s,
    u"CreditCardNumber text:''"_s,
    u"CreditCardType text:''"_s,
    u"ChequeNumber text:''"_s,
    u"BankAccountNumber text:''"_s,
    u"BankType text:''"_s,
    u"ChangeAmount integer:0"_s,
    u"AccountAmount integer:0"_s,
    u"InHouseAmount integer:0"_s,
    u"GroupAmount integer:0"_s,
    u"DiscountPerc integer:0"_s,
    u"MultiStoreCode text:''"_s,
    u"TransactionName text:''"_s,
    u"TableNum integer:0"_s,
    u"OrderType integer:0"_s,
    u"DeliveryNumber integer:0"_s,
    u"TakeAwayNum integer:0"_s,
    u"BarSaleNum integer:0"_s,
    u"PrintBill integer:0"_s,
    u"HeaderCostCode text:''"_s,
    u"ServiceChargeAmount integer:0"_s,
    u"ServiceChargeRemoved integer:0"_s,
    u"SplitReceiptTotal integer:0"_s,
    u"ReceivedTotal integer:0"_s,
    u"Outstanding integer:0"_s,
    u"IsSplitPayment integer:0"_s,
    u"OrderNumber text:''"_s,
    u"LinkTrans integer:0"_s,
    u"CreditNoteAmount integer:0"_s,
    u"SupervisorEdit integer:0"_s,
    u"SupervisorDelete integer:0"_s,
    u"SupervisorCashupStatus integer:0"_s,
    u"CBEntryType integer:0"_s,
    u"BranchId integer:0"_s,
    u"NegRcptOriginalTranID integer:0"_s,
    u"NonSplitPayment integer:0"_s,
    u"RefNumber null:NULL"_s,
    u"Id integer:1"_s,
    u"TransId integer:1"_s,
    u"Rate text:'BEER'"_s,
    u"Qty real:1.2344999999999999"_s,
    u"InclAmount real:115.05"_s,
    u"Discount real:-1.5"_s,
    u"TaxCode integer:2"_s,
    u"TaxPerc integer:14"_s,
    u"ServiceChargeIncl real:2.25"_s,
    u"LineCostCode text:'LCC'"_s,
    u"MultiStoreCode text:''"_s,
    u"ParentItem integer:0"_s,
    u"ReprintKitchen integer:-1"_s,
    u"Remark text:'it''s cold'"_s,
    u"CNQty integer:1"_s,
    u"Prepared null:NULL"_s,
    u"Id integer:2"_s,
    u"TransId integer:1"_s,
    u"Rate text:'FEE'"_s,
    u"Qty integer:1"_s,
    u"InclAmount integer:0"_s,
    u"Discount integer:0"_s,
    u"TaxCode integer:0"_s,
    u"TaxPerc integer:0"_s,
    u"ServiceChargeIncl integer:0"_s,
    u"LineCostCode text:''"_s,
    u"MultiStoreCode text:''"_s,
    u"ParentItem integer:0"_s,
    u"ReprintKitchen integer:0"_s,
    u"Remark text:''"_s,
    u"CNQty integer:0"_s,
    u"Prepared null:NULL"_s,
};

// Every column of a new document and its lines as the field-by-field insert stored it: a full
// document, and one left at its starting values (empty texts, zero amounts, no dates).
TEST_F(TransactionsTest, ANewDocumentStoresEveryColumnAsTheFieldByFieldInsertDid)
{
    const TransactionPtr t = fullDocument();
    // Overrides three values of the full document to cover a negative amount, a fraction and a
    // negative entry type: -1234567 is stored as -123.4567 and 125000 as 12.5.
    t->setPrice1(Currency::fromScaled(-1234567));
    t->setDiscountPerc(Currency::fromScaled(125000));
    t->setCBEntryType(-3);
    auto lines = std::make_shared<collTransactionLines>();
    const TransactionLinePtr l = lines->AddLine(line(u"BEER"_s, "115.00"));
    // A quantity of 1.2345 has no exact binary form, which is why the expected row shows
    // 1.2344999999999999. That is the stored number itself and not a rounding mistake.
    l->setQty(Currency::fromScaled(12345));
    l->setInclAmount(money("115.05"));
    l->setDiscount(money("-1.5"));
    l->setServiceChargeIncl(money("2.25"));
    l->setLineCostCode(u"LCC"_s);
    l->setRemark(u"it's cold"_s);
    l->setCNQty(money("1"));
    l->setReprintKitchen(true);
    // The line never gets a percentage here. The expected 14 is the tax table's rate for code 2,
    // filled in by the save.
    l->setTaxCode(2);
    // The second line keeps its starting values, so its row shows what the save writes for empty
    // texts, zero amounts and a charge without tax.
    lines->AddLine(line(u"FEE"_s, "0", false));
    t->setLines(lines);
    SavePOSTransaction(*t);
    clsTransaction bare;
    // A document without a line collection can be saved; only its totals need one.
    SavePOSTransaction(bare);

    // The rows are gathered in the order of the expected list: the full header, the bare one, then
    // the two lines. Dates appear as day counts: 45352 is 1 March 2024, so 45366.4375 is 15 March
    // at 10:30, as 0.4375 of a day is 10.5 hours. True is stored as -1.
    QStringList rows;
    for (const std::int32_t id : {t->Id(), bare.Id()})
        rows << test::storedRow(*CompanyConnection(), u"TransactionHeader"_s, u"Id = "_s + QString::number(id));
    // The save has put the new ids into these same line objects, so the rows can be found through
    // them.
    for (const TransactionLinePtr& saved : *lines)
        rows << test::storedRow(*CompanyConnection(), u"TransactionLines"_s, u"Id = "_s + QString::number(saved->Id()));
    // Compares names, storage types and values as text, so an amount stored as a whole number
    // instead of a real one would fail too.
    EXPECT_EQ(rows, storedNewDocument);
}

TEST_F(TransactionsTest, TheSaveWritesWhatTheStatesRequire)
{
    auto t = std::make_shared<clsTransaction>();
    t->setTransactionType(0);
    t->setPaymentType(0);
    auto lines = std::make_shared<collTransactionLines>();
    for (const char* a : {"10", "20", "30"})
        lines->AddLine(line(u"BEER"_s, a));
    t->setLines(lines);
    // After this first save the header and the three lines are all at State 1, the starting point
    // for the check that follows.
    SavePOSTransaction(*t);

    // One changed line, nothing else: one UPDATE of that line.
    lines->Item(2)->setInclAmount(money("25"));
    // The percentage would not mark a saved line by itself. It reaches the row because the amount
    // above has already marked it.
    lines->Item(2)->setTaxPerc(money("3"));
    // Alters the rows behind the objects' back. Whatever the next save writes loses these values,
    // and whatever it skips keeps them.
    ExecuteCompanySql(u"UPDATE TransactionHeader SET Price1 = 1"_s);
    ExecuteCompanySql(u"UPDATE TransactionLines SET Remark = 'x'"_s);
    SavePOSTransaction(*t);
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM TransactionLines ORDER BY Id"_s,
                                                     db::CursorType::Static, db::LockType::ReadOnly);
    std::vector<QString> remarks;
    for (; !rs->eof(); rs->moveNext())
        remarks.push_back(rs->value(u"Remark"_s).toString() + u' ' + rs->value(u"TaxPerc"_s).toString());
    EXPECT_EQ(remarks, (std::vector<QString>{u"x 15"_s, u" 3"_s, u"x 15"_s}));
    // The planted price survives, so the unchanged header was not written along with its line.
    EXPECT_EQ(count(u"SELECT * FROM TransactionHeader WHERE Price1 = 1"_s), 1);
    EXPECT_EQ(t->State(), 1);
    for (const TransactionLinePtr& l : *lines)
        EXPECT_EQ(l->State(), 1);
}

TEST_F(TransactionsTest, RestaurantOrdersDrawTheirNumbersAndOthersNone)
{
    // Seeds the take-away count with 41. The row has no delivery or bar sale number, so those two
    // counts begin at 1.
    ExecuteCompanySql(u"INSERT INTO TransactionHeader (TakeAwayNum, ShiftNumber) VALUES (41, 'SFT00001')"_s);
    const struct {
        std::int32_t orderType;
        std::int32_t takeAway, delivery, barSale;
    } cases[] = {{-1, 42, 0, 0}, {1, 0, 1, 0}, {2, 0, 0, 1}, {0, 0, 0, 0}, {-1, 43, 0, 0}, {2, 0, 0, 2}};
    // The cases depend on their order, because each saved order raises its own count. The two
    // take-away orders get 42 and 43 although others are saved in between, and the second bar sale
    // gets 2.
    for (const auto& c : cases) {
        clsTransaction t;
        t.setOrderType(c.orderType);
        SavePOSTransaction(t);
        EXPECT_EQ(t.TakeAwayNum(), c.takeAway) << c.orderType;
        EXPECT_EQ(t.DeliveryNumber(), c.delivery) << c.orderType;
        EXPECT_EQ(t.BarSaleNumber(), c.barSale) << c.orderType;
    }
}

TEST_F(TransactionsTest, SubLinesPreparationsAndRemovedLines)
{
    auto t = std::make_shared<clsTransaction>();
    auto lines = std::make_shared<collTransactionLines>();
    const TransactionLinePtr menu = lines->AddLine(line(u"BEER"_s, "50"));
    menu->Lines().AddLine(line(u"FEE"_s, "0", false));
    menu->Lines().AddLine(line(u"FEE"_s, "0", false));
    // A sub-line's own sub-lines are never written.
    menu->Lines().Item(1)->Lines().AddLine(line(u"FEE"_s, "1", false));
    menu->Lines().AddLine(line(u"BEER"_s, "7.50"));
    // Belongs to the menu line and must go when that line is removed, which the empty preparations
    // table shows later.
    menu->Preparations().Add(std::make_shared<test::FixedRate>(u"FEE"_s, false), 0, money("1"));
    const TransactionLinePtr other = lines->AddLine(line(u"FEE"_s, "5", false));
    t->setLines(lines);
    SavePOSTransaction(*t);
    // The menu line, its three direct sub-lines and the other line make five. The sub-line below a
    // sub-line would be the sixth.
    EXPECT_EQ(count(u"SELECT * FROM TransactionLines"_s), 5);
    // Direct sub-lines carry the menu line's id in ParentItem, so the parent has to be stored
    // first for its id to be known.
    EXPECT_EQ(count(u"SELECT * FROM TransactionLines WHERE ParentItem = "_s + QString::number(menu->Id())), 3);

    // Read back: the priced component stays a line of the document, the free ones go under it.
    dlTransactions data;
    const TransactionPtr back = data.FindTransaction(t->Id());
    data.FindTransactionLines(*back, u"Id"_s);
    // The menu line, the priced component of 7.50 and the other line. In memory the component was
    // a sub-line, so a document read back has a different shape from the one saved.
    ASSERT_EQ(back->Lines()->Count(), 3);
    EXPECT_EQ(back->Lines()->Item(1)->Lines().Count(), 2);
    EXPECT_EQ(back->Lines()->Item(1)->Preparations().Count(), 1);
    EXPECT_EQ(back->Lines()->Item(2)->InclAmount(), money("7.50"));

    // Removing the menu line deletes it with every stored component (the priced one too) and its
    // preparations, and logs it.
    const TransactionLinePtr removed = back->Lines()->Item(1);
    // Taking the line out of the collection does not delete its row. It must also be put among the
    // removed lines, which the save works through; the pointer taken above keeps the line alive
    // between the two steps.
    back->Lines()->Remove(1);
    back->RemovedLines().AddLine(removed);
    SavePOSTransaction(*back);
    // Four of the five rows go, though the priced component still sits in the document's lines. It
    // is at State 1, so the save does not write it back.
    EXPECT_EQ(count(u"SELECT * FROM TransactionLines"_s), 1);
    EXPECT_EQ(count(u"SELECT * FROM TransactionLinePreparations"_s), 0);
    // Emptied after the save, or the next one would delete and log the same line again.
    EXPECT_EQ(back->RemovedLines().Count(), 0);
    const db::RecordsetPtr log = OpenCompanyRecordset(u"SELECT * FROM TransactionDeleteLog"_s,
                                                      db::CursorType::Static, db::LockType::ReadOnly);
    // One entry for the line that was removed; its components and preparations get none of their
    // own.
    ASSERT_EQ(log->recordCount(), 1);
    EXPECT_EQ(log->value(u"ShiftNum"_s).toString(), u"SFT00007"_s);
    EXPECT_EQ(log->value(u"ItemDeleted"_s).toString(), u"BEER"_s);
    EXPECT_EQ(log->value(u"InclAmount"_s).toCurrency(), money("50"));
    EXPECT_EQ(log->value(u"TransID"_s).toInt32(), t->Id());

    // A removed line that was never stored deletes nothing and is still logged.
    back->RemovedLines().AddLine(line(u"FEE"_s, "3", false));
    SavePOSTransaction(*back);
    // The unsaved line has id 0. Its removal must not touch the other line, which is the one row
    // left.
    EXPECT_EQ(count(u"SELECT * FROM TransactionLines WHERE Id = "_s + QString::number(other->Id())), 1);
    EXPECT_EQ(count(u"SELECT * FROM TransactionLines"_s), 1);
    EXPECT_EQ(count(u"SELECT * FROM TransactionDeleteLog"_s), 2);
}

TEST_F(TransactionsTest, AFailureAtTheThirdLineStoresNothingAndTheRetryStoresItOnce)
{
    auto t = std::make_shared<clsTransaction>();
    // An order type that draws a take-away number, so the test also shows that a failed save uses
    // none up.
    t->setOrderType(-1);
    auto lines = std::make_shared<collTransactionLines>();
    lines->AddLine(line(u"BEER"_s, "10"));
    lines->AddLine(line(u"BEER"_s, "20"));
    const TransactionLinePtr third = lines->AddLine(line(u"BEER"_s, "30"));
    // Placed on the third line so that the failure comes after the header and two lines could have
    // been written.
    third->setTaxCode(100);   // no such tax-table entry
    const TransactionLinePtr gone = line(u"FEE"_s, "1", false);
    // A removed line adds a log entry to the same save, which must vanish with the rest and still
    // be waiting for the retry.
    t->RemovedLines().AddLine(gone);
    t->setLines(lines);
    EXPECT_THROW(SavePOSTransaction(*t), Error);
    // The save is all or nothing: no header, line or log entry stays behind when one line fails.
    EXPECT_EQ(count(u"SELECT * FROM TransactionHeader"_s), 0);
    EXPECT_EQ(count(u"SELECT * FROM TransactionLines"_s), 0);
    EXPECT_EQ(count(u"SELECT * FROM TransactionDeleteLog"_s), 0);
    // The objects are put back as well. If the header kept an id and State 1, the retry would take
    // it for stored, insert no header and leave the lines without a document.
    EXPECT_EQ(t->Id(), 0);
    EXPECT_EQ(t->State(), 0);
    EXPECT_EQ(t->TakeAwayNum(), 0);
    EXPECT_EQ(t->RemovedLines().Count(), 1);
    for (const TransactionLinePtr& l : *lines) {
        // This covers the first two lines too, which had no fault of their own. They have to be
        // new again for the retry to insert them.
        EXPECT_EQ(l->Id(), 0);
        EXPECT_EQ(l->TransID(), 0);
        EXPECT_EQ(l->State(), 0);
    }

    // The same objects are saved again after correcting the one bad value; the caller need not
    // rebuild the document.
    third->setTaxCode(1);
    SavePOSTransaction(*t);
    EXPECT_EQ(count(u"SELECT * FROM TransactionHeader"_s), 1);
    EXPECT_EQ(count(u"SELECT * FROM TransactionLines"_s), 3);
    EXPECT_EQ(count(u"SELECT * FROM TransactionDeleteLog"_s), 1);
    // The first number, not the second: the failed attempt left no gap in the count.
    EXPECT_EQ(t->TakeAwayNum(), 1);
}

TEST_F(TransactionsTest, AnUpdateOfARowThatIsGoneIsAnError)
{
    clsTransaction t;
    SavePOSTransaction(t);
    // The object still believes that its row exists, so the next change leads to an update that
    // finds no row.
    ExecuteCompanySql(u"DELETE FROM TransactionHeader"_s);
    t.setPrice1(money("5"));
    EXPECT_THROW(SavePOSTransaction(t), Error);
    // The document stays marked as changed, so the new price is not taken for saved.
    EXPECT_EQ(t.State(), 2);

    clsTransaction fresh;
    // This save needs a document that is already stored. A new one is refused and stays new.
    EXPECT_THROW(SavePOSZeroTransaction(fresh), Error);
    EXPECT_EQ(fresh.State(), 0);
}

TEST_F(TransactionsTest, ReadingShiftOrdersAndMissingRows)
{
    // The columns are shift, order type, table and open flag. Tables 7 and 3 are what the search
    // below should find; each of the other rows breaks one condition: closed, another order type,
    // another shift.
    for (const auto& [shift, order, table, open] :
         {std::tuple{"SFT00001", 0, 7, true}, std::tuple{"SFT00001", 0, 3, true}, std::tuple{"SFT00001", 0, 5, false},
          std::tuple{"SFT00001", 1, 9, true}, std::tuple{"SFT00002", 0, 1, true}}) {
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (ShiftNumber, OrderType, TableNum, Status) VALUES ('"_s +
                          QString::fromLatin1(shift) + u"', "_s + QString::number(order) + u", "_s +
                          QString::number(table) + (open ? u", True)"_s : u", False)"_s));
    }
    dlTransactions data;
    const auto tables = data.FindShiftActiveTransactions(u"SFT00001"_s, 0);
    ASSERT_EQ(tables->Count(), 2);
    // Sorted by table number: 7 was inserted before 3 but comes second.
    EXPECT_EQ(tables->Item(1)->TableNum(), 3);
    EXPECT_EQ(tables->Item(2)->TableNum(), 7);
    // As a pattern this would match both shifts. No result shows that the percent sign is taken as
    // plain text.
    EXPECT_EQ(data.FindShiftActiveTransactions(u"SFT0000%"_s, 0)->Count(), 0);
    // A missing document gives null and no error, so callers have to check before using the
    // result.
    EXPECT_EQ(data.FindTransaction(999), nullptr);

    // Nulls read as empty values, the dates as today; no lines gives an empty collection.
    const TransactionPtr t = data.FindTransaction(1);
    // The seeded row fills just four columns, so the others are null in the database.
    EXPECT_EQ(t->CustCode(), QString());
    EXPECT_EQ(t->PaymentDate().date(), clock::today());
    data.FindTransactionLines(*t, u"Id"_s);
    // Loading creates the collection even when there are no rows, so totals work afterwards; on a
    // null collection they would fail.
    ASSERT_NE(t->Lines(), nullptr);
    EXPECT_EQ(t->Lines()->Count(), 0);

    // From the third row of a recordset on.
    const db::RecordsetPtr rs = OpenCompanyRecordset(u"SELECT * FROM TransactionHeader ORDER BY Id"_s,
                                                     db::CursorType::Static, db::LockType::ReadOnly);
    rs->moveNext();
    rs->moveNext();
    // Reading starts at the current row and does not go back to the first. Of the five rows two
    // are skipped, which leaves three.
    EXPECT_EQ(data.FindTransactionsFromRecordset(*rs)->Count(), 3);
}

} // namespace
} // namespace qb
