/*
 * Checks the text cells, columns and click results of the detail lists shown for a contract. The
 * fixture stores group 5 under contract 12 with a few items; a test then adds source rows by SQL,
 * loads the group through contract() and compares what DetailListRows returns. Cells are compared
 * as formatted text by position, so a changed column order or number format shows up here. Many
 * inserts include rows of another group or type that the list must leave out. The click test at
 * the end needs no database.
 */
#include "contracts/ContractDetailView.h"

#include "bookings/BookingFixture.h"
#include "contracts/clsGroupReservation.h"
#include "platform/system/Regional.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class ContractDetailViewTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        // The group number and the contract number differ on purpose: a list that filters on the
        // wrong one of the two finds nothing or the wrong rows.
        ExecuteCompanySql(u"INSERT INTO Groups (Number, ContractID, ClientCode, Status) VALUES (5, 12, 'C1', 'L')"_s);
        ExecuteCompanySql(u"INSERT INTO Item (Code, Type, Description) VALUES ('DRL', 'Plant', 'Drill rig'), "
                          u"('TRL1', 'Serial', 'Box Trailer'), ('PROP', 'Non-Serial', 'Props'), "
                          u"('SAN', 'Serial', 'Sanitary bin'), ('SOAP', 'Serial', 'Soap unit')"_s);
    }
    // Number 0 skips the load and returns a newly built group, which stands for a contract that
    // has not been numbered yet.
    std::shared_ptr<clsGroupReservation> contract(std::int32_t number = 5)
    {
        auto group = std::make_shared<clsGroupReservation>();
        if (number != 0)
            group->LoadFromId(number);
        return group;
    }
    // Stores one TransactionHeader row. The id also makes the document number, so id 2 gives D2,
    // while the dates and shift 4 are fixed. The extra text fills the last four columns at once
    // and must hold four comma-separated values; when empty, all four become 0. Values go into the
    // SQL as plain text, so a quote in the invoice would break the statement.
    static void transaction(int id, int type, int payment, int group, int booking, const char* invoice, double price,
                            const char* extra = "")
    {
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (ID, TransactionType, PaymentType, GroupNum, BookingNum, "
                          u"CreationTimeStamp, PaymentDate, DocumentNum, InvoiceNum, ShiftNumber, Price1, TakeAwayNum, "
                          u"DeliveryNumber, BarSaleNum, TableNum) VALUES ("_s +
                          u"%1, %2, %3, %4, %5, #2024-03-15#, #2024-03-16#, 'D%1', '%6', 4, %7, %8)"_s.arg(id)
                              .arg(type)
                              .arg(payment)
                              .arg(group)
                              .arg(booking)
                              .arg(QString::fromLatin1(invoice))
                              .arg(price)
                              .arg(*extra ? QString::fromLatin1(extra) : u"0, 0, 0, 0"_s));
    }
};

TEST_F(ContractDetailViewTest, InvoiceHistoryListsContractInvoicesAndCreditNotesByNumber)
{
    // Transaction 3 is stored before 2 to show that the list sorts by number. Its empty invoice
    // number is what makes the fourth cell read Open Shift.
    transaction(3, 15, 1, 5, 0, "", 10);
    transaction(2, 14, 1, 5, 0, "INV9", 120.5);
    transaction(4, 14, 1, 6, 0, "INV8", 1);    // another contract
    transaction(5, 0, 1, 5, 7, "X", 1);        // a sale, not an invoice
    const DetailRows rows = DetailListRows(DetailListKind::InvoiceHistory, *contract());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0], (QStringList{u"2"_s, Variant(DateTime::fromDate(QDate(2024, 3, 16))).toString(), u"D2"_s,
                                    u"INV9"_s, u"4"_s, u"Invoice"_s, u"120.50"_s}));
    EXPECT_EQ(rows[1].at(3), u"Open Shift"_s);
    EXPECT_EQ(rows[1].at(5), u"Credit Note"_s);
    EXPECT_EQ(DetailColumns(DetailListKind::InvoiceHistory).size(), 7u);
}

TEST_F(ContractDetailViewTest, PurchasesNeedABookingASaleOrCreditNoteAndNameTheirDepartment)
{
    struct Case {
        int id, type, booking;
        const char* numbers;   // TakeAwayNum, DeliveryNumber, BarSaleNum, TableNum
        const char* department;
    };
    // Several numbers are filled in at once to fix the order of precedence: takeaway wins over
    // table, delivery over bar, bar over table. With all four at 0 a sale falls to Shop and type 7
    // to Credit Note. A null department marks a row that must not be listed: number 7 has no
    // booking and number 8 has another type.
    const Case cases[] = {
        {1, 0, 7, "3, 0, 0, 9", "Takeaway"}, {2, 0, 7, "0, 2, 1, 0", "Delivery"}, {3, 0, 7, "0, 0, 1, 5", "Bar"},
        {4, 0, 7, "0, 0, 0, 5", "Restaurant/Bar"}, {5, 7, 7, "0, 0, 0, 0", "Credit Note"},
        {6, 0, 7, "0, 0, 0, 0", "Shop"},     {7, 0, 0, "0, 0, 0, 0", nullptr},    {8, 2, 7, "0, 0, 0, 0", nullptr},
    };
    for (const Case& c : cases)
        transaction(c.id, c.type, 3, 5, c.booking, "", 5, c.numbers);
    transaction(9, 0, 1, 5, 7, "", 5);   // not charged to the contract
    QStringList departments;
    for (const QStringList& row : DetailListRows(DetailListKind::Purchases, *contract()))
        departments << row.at(0) + u" "_s + row.at(5);
    QStringList expected;
    for (const Case& c : cases)
        if (c.department)
            expected << QString::number(c.id) + u" "_s + QString::fromLatin1(c.department);
    // Sorting makes the check independent of the list's own order. It sorts as text, which matches
    // the order of the cases only while the ids have one digit.
    departments.sort();
    EXPECT_EQ(departments, expected);
}

TEST_F(ContractDetailViewTest, BulkLinesAndHygieneServicesOfTheVolume)
{
    ExecuteCompanySql(u"INSERT INTO LCHVMain (MainID, ContractID, GroupNum, ItemCode, Issued, Returned, Balance, InProcess) "
                      u"VALUES (31, 12, 5, 'PROP', 10, 4, 6, 1.5), (32, 12, 6, 'PROP', 1, 0, 1, 0)"_s);
    const DetailRows bulk = DetailListRows(DetailListKind::BulkLines, *contract());
    ASSERT_EQ(bulk.size(), 1u);
    EXPECT_EQ(bulk[0], (QStringList{u"31"_s, u"12 - 5"_s, u"PROP"_s, u"Props"_s, u"10"_s, u"4"_s, u"6"_s, u"1.5"_s}));

    // Services are summed per item, not per site: SAN has three rows in group 5, and 10 + 12.5 + 2
    // gives 24.50. The 99 belongs to group 6 and must not be added. Although SAN was serviced at
    // two sites, its single row carries C1/001.
    ExecuteCompanySql(u"INSERT INTO HygieneServiceHistory (ContractID, GroupNumber, ItemCode, ServiceAmount, SiteNumber) "
                      u"VALUES (12, 5, 'SAN', 10, 'C1/001'), (12, 5, 'SOAP', 4, 'C1/001'), (12, 5, 'SAN', 12.5, 'C1/002'), "
                      u"(12, 5, 'SAN', 2, 'C1/002'), (12, 6, 'SAN', 99, 'C1/001')"_s);
    const DetailRows hygiene = DetailListRows(DetailListKind::Hygiene, *contract());
    ASSERT_EQ(hygiene.size(), 2u);
    EXPECT_EQ(hygiene[0], (QStringList{u"SAN"_s, u"Sanitary bin"_s, u"3"_s, u"24.50"_s, u"12"_s, u"5"_s, u"C1/001"_s}));
    EXPECT_EQ(hygiene[1].mid(0, 4), (QStringList{u"SOAP"_s, u"Soap unit"_s, u"1"_s, u"4.00"_s}));
    const auto columns = DetailColumns(DetailListKind::Hygiene);
    // Column 6 holds the site number; its width of 0 keeps the value in the row without showing
    // it.
    EXPECT_EQ(columns.at(6).Width, 0);
}

TEST_F(ContractDetailViewTest, RainDaysFollowTheSupplierPricingSetting)
{
    insertBooking(2, u"TRL1"_s, u"L"_s, u"2024-03-01"_s, u"2024-03-20"_s, 5);
    // The rain day below refers to this status as number 2, so the expected text depends on this
    // row receiving that number.
    ExecuteCompanySql(u"INSERT INTO OffHireDayStatus (OHDStatus, AutoAddOHD, Block) VALUES ('Site closed', False, False)"_s);
    ExecuteCompanySql(u"INSERT INTO RainDayHistory (GroupNumber, BookingNumber, RDDate, QTY, Notes, OHDStatus) VALUES "
                      u"(5, 2, #2024-03-05#, 1, 'Storm', 1), (5, 2, #2024-03-04#, 0.5, 'Gate locked', 2)"_s);
    struct Case {
        bool supplierPricing;
        QString notes;
        QString days;
    };
    // Both rain days are stored throughout, and the setting alone decides which is listed. Off,
    // the day with status 1 appears with its plain note; on, the day with status 2 appears, with
    // the status text put before the note. The first cell is left out of the comparison.
    for (const Case& c : {Case{false, u"Storm"_s, u"1.00"_s}, Case{true, u"Site closed - Gate locked"_s, u"0.50"_s}}) {
        SCOPED_TRACE(c.supplierPricing);
        Parameters()->setUseSupplierPricing(c.supplierPricing);
        const DetailRows rows = DetailListRows(DetailListKind::OffHireDays, *contract());
        ASSERT_EQ(rows.size(), 1u);
        EXPECT_EQ(rows[0].mid(1), (QStringList{u"TRL1"_s, u"Box Trailer"_s, c.days, c.notes}));
    }
}

TEST_F(ContractDetailViewTest, PlantListsOnlyPlantLinesAndAContractNumberedZeroListsNothingElse)
{
    insertBooking(2, u"DRL"_s, u"L"_s, u"2024-03-01"_s, u"2024-03-20"_s, 5);
    insertBooking(3, u"TRL1"_s, u"L"_s, u"2024-03-01"_s, u"2024-03-20"_s, 5);
    // The last cell adds both charges: 300 for the days and 50 for the hours (20 x 2.5) make
    // 350.00.
    ExecuteCompanySql(u"UPDATE Bookings SET PricePerItem = 100, DurationCharged = 3, ItemPrice = 300, PricePerHour = 20, "
                      u"PlantHour = 2.5, HourTotalAmount = 50 WHERE BookingNumber = 2"_s);
    const DetailRows plant = DetailListRows(DetailListKind::Plant, *contract());
    ASSERT_EQ(plant.size(), 1u);
    EXPECT_EQ(plant[0], (QStringList{u"2"_s, u"DRL"_s, u"Drill rig"_s, u"100.00"_s, u"3"_s, u"300.00"_s, u"20.00"_s,
                                     u"2.50"_s, u"50.00"_s, u"350.00"_s}));

    // These rows carry group 0, and the bulk line contract 0 too, so a query run with the number
    // of an unsaved contract would find them. The lists must come back empty all the same.
    transaction(2, 14, 1, 0, 0, "INV9", 1);
    ExecuteCompanySql(u"INSERT INTO LCHVMain (MainID, ContractID, GroupNum, ItemCode) VALUES (1, 0, 0, 'PROP')"_s);
    auto unnumbered = contract(0);
    for (DetailListKind kind : {DetailListKind::InvoiceHistory, DetailListKind::Purchases, DetailListKind::BulkLines,
                                DetailListKind::Hygiene, DetailListKind::OffHireDays})
        EXPECT_TRUE(DetailListRows(kind, *unnumbered).empty()) << static_cast<int>(kind);
}

TEST_F(ContractDetailViewTest, HygieneServicesOfTheItemShowTheirStateAndIncludeOtherContractIds)
{
    // The rows cover the four states in order: on service, serviced and off service (which shows
    // the service type), cancelled with a reason, and still due. The third row has contract 13 but
    // is expected, as the group number and item decide. The SOAP row has the right group and the
    // wrong item. Without a service date the due date is shown.
    ExecuteCompanySql(u"INSERT INTO HygieneServiceHistory (ContractID, GroupNumber, ItemCode, ServiceDate, ServiceDueDate, "
                      u"ServiceAmount, ServiceAgent, ServiceType, OnService, CancelReason, SiteNumber) VALUES "
                      u"(12, 5, 'SAN', #2024-03-02#, #2024-03-01#, 10, 'Ann', 'Weekly', True, '', 'S1'), "
                      u"(12, 5, 'SAN', #2024-03-09#, #2024-03-08#, 10, 'Ann', 'Weekly', False, '', 'S1'), "
                      u"(13, 5, 'SAN', NULL, #2024-03-15#, 10, '', 'Weekly', False, 'Site shut', 'S2'), "
                      u"(12, 5, 'SAN', NULL, #2024-03-22#, 10, '', 'Weekly', False, '', 'S2'), "
                      u"(12, 5, 'SOAP', NULL, #2024-03-01#, 4, '', 'Weekly', False, '', 'S1')"_s);
    const DetailRows rows = HygieneServiceRows(5, u"SAN"_s);
    QStringList states, dates;
    for (const QStringList& r : rows) {
        states << r.at(5);
        dates << r.at(0);
    }
    EXPECT_EQ(states, (QStringList{u"On Service"_s, u"Weekly"_s, u"Cancelled"_s, u"Service Due"_s}));
    EXPECT_EQ(dates.at(0), Variant(DateTime::fromDate(QDate(2024, 3, 2))).toString());   // the service date
    EXPECT_EQ(dates.at(2), Variant(DateTime::fromDate(QDate(2024, 3, 15))).toString());  // the due date
    EXPECT_TRUE(HygieneServiceRows(0, u"SAN"_s).empty());
}

TEST(ContractDetailViewClick, DisplayFollowsTheListAndItsState)
{
    // The three flags are passed to DetailListClick in this order. The inner braces of a case fill
    // DetailClickOutcome by position, so reordering that struct's members would change the meaning
    // of the table without a compile error.
    struct Case {
        DetailListKind kind;
        bool rows, selected, detail;
        DetailClickOutcome expected;
    };
    const Case cases[] = {
        {DetailListKind::Purchases, true, true, false, {false, true, true}},
        {DetailListKind::InvoiceHistory, true, false, false, {false, false, false}},
        {DetailListKind::BulkLines, true, true, false, {false, true, true}},
        {DetailListKind::Hygiene, true, true, true, {true, false, false}},
        {DetailListKind::Hygiene, false, false, true, {false, false, false}},
        {DetailListKind::OffHireDays, true, true, false, {false, true, false}},
        {DetailListKind::Plant, true, true, false, {false, true, false}},
    };
    for (const Case& c : cases) {
        const DetailClickOutcome o = DetailListClick(c.kind, c.rows, c.selected, c.detail);
        EXPECT_EQ(o.LeaveDetail, c.expected.LeaveDetail) << static_cast<int>(c.kind);
        EXPECT_EQ(o.ChangeDisplay, c.expected.ChangeDisplay) << static_cast<int>(c.kind);
        EXPECT_EQ(o.DisplayEnabled, c.expected.DisplayEnabled) << static_cast<int>(c.kind);
    }
}

} // namespace
} // namespace qb
