/*
 * Checks which rows frmSelectAgent offers for different account and contract lists, and in what
 * order. A test inserts bookings and related rows by SQL, creates the form, assigns ItemType and
 * reads lvAgents. No separate load call follows, so the rows must be there once ItemType is
 * assigned; TimeFrame and GroupNumber are therefore given their values first. Connection,
 * captions, parameters and clock are shared by the whole process, and SetUp assigns them anew for
 * each test.
 */
#include "controls/ListView.h"
#include "controls/frmSelectAgent.h"
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <QComboBox>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;
using namespace qb;

namespace {

class AccountPickListTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        BusinessType() = business::EquipmentHire;
        Captions() = std::make_unique<clsCaptions>();
        Parameters() = std::make_shared<clsParameters>();
        // Fixes today at 10 March 2024. Arrival day 9, the default in booking, is then yesterday
        // and day 11 is tomorrow, while the departure on 20 March is still ahead.
        clock::pin(DateTime::fromDate(QDate(2024, 3, 10)));
        // With no customer master rows, a name lookup finds nothing; the Not Found text expected
        // for UnpaidContracts depends on this.
        ExecuteCompanySql(u"DELETE FROM CustomerMaster"_s);
    }
    void TearDown() override { clock::unpin(); }

    // number, group, status, customer, price, receipts, refunds, tariff and costs to the booking, arrival day.
    static void booking(int number, int group, const char* status, const char* customer, double price,
                        double receipts, double refunds, bool tariff, bool costs, int arrival = 9,
                        const char* item = "TENT")
    {
        // Each arg call fills the lowest placeholder number left, so the calls must keep the order
        // of the numbers. The customer code C% does no harm, because a placeholder needs a digit
        // after the percent sign.
        ExecuteCompanySql(
            u"INSERT INTO Bookings (BookingNumber, GroupNumber, Status, ClientCode, ClientDescription, ItemCode, "
            u"ItemPrice, ReceiptTotal, ForfeitTotal, RefundTotal, TariffToReservation, CostToReservation, ArrivalDate, "
            u"DepartureDate, ArrivalTime, DepartureTime, CreationTimestamp, Invoiced, DurationCharged, "
            u"WebCreationTimeStamp) VALUES (%1, %2, '%3', '%4', 'Customer', '%5', %6, %7, 0, %8, %9, %10, #3/%11/2024#, "
            u"#3/20/2024#, #08:00:00#, #08:00:00#, #3/1/2024#, False, 0, #3/1/2024#)"_s.arg(number)
                .arg(group)
                .arg(QString::fromLatin1(status), QString::fromLatin1(customer), QString::fromLatin1(item))
                .arg(price)
                .arg(receipts)
                .arg(refunds)
                .arg(tariff ? u"True"_s : u"False"_s, costs ? u"True"_s : u"False"_s)
                .arg(arrival));
    }
    static QStringList codes(const frmSelectAgent& list)
    {
        QStringList out;
        // ListItems counts from 1, so the last index is the count itself.
        for (int i = 1; i <= list.lvAgents->ListItemCount(); ++i)
            out << list.lvAgents->ListItems(i)->Text();
        return out;
    }
};

// A booking is listed when price plus additional costs differs from receipts less refunds, in
// either direction. The tariff and costs flags matter only inside a group: booking 1 has both off
// but no group, so its 200 + 50 counts, while booking 4 in group 7 counts only its costs, 30 + 20.
TEST_F(AccountPickListTest, DepartureAccountsListBookingsWhoseChargeDiffersFromWhatWasPaid)
{
    booking(1, 0, "L", "C1", 200, 300, 50, false, false);   // charge 250, paid 250
    booking(2, 0, "L", "C1", 200, 300, 0, false, false);    // over-paid
    booking(3, 7, "L", "C1", 200, 0, 0, false, false);      // tariff and costs to the group
    booking(4, 7, "L", "C1", 200, 10, 0, false, true);      // costs to the booking: 50 against 10
    booking(5, 0, "L", "C1", 80, 0, 0, false, false, 11);   // arrives tomorrow
    booking(6, 0, "A", "C1", 80, 0, 0, false, false);       // returned
    booking(7, 0, "L", "C1", 80.001, 80, 0, false, false);  // equal to the cent
    ExecuteCompanySql(u"INSERT INTO ReservationAdditionalCosts (ReservationNum, InclCharge) VALUES (1, 50), (2, 50), "
                      u"(3, 50), (4, 30), (4, 20)"_s);
    frmSelectAgent today;
    today.TimeFrame = 0;
    today.ItemType = u"Departure Accounts"_s;
    EXPECT_EQ(codes(today), (QStringList{u"2"_s, u"4"_s}));
    // TimeFrame 2 adds booking 5, which arrives after the pinned day, and booking 6 with status A;
    // both owe 80.
    frmSelectAgent all;
    all.TimeFrame = 2;
    all.ItemType = u"Departure Accounts"_s;
    EXPECT_EQ(codes(all), (QStringList{u"2"_s, u"4"_s, u"5"_s, u"6"_s}));
}

// With both flags off, the bookings' prices fall to the group: contract 7 owes 100, and contract 8
// owes 0 and is in neither list. Contract 9 owes 40 but has status C, so it shows for TimeFrame 0
// and not for 2.
TEST_F(AccountPickListTest, DepartureGroupAccountsListContractsThatOweMoney)
{
    ExecuteCompanySql(u"INSERT INTO Groups (Number, Description, ClientCode, ClientDescription, Status, DateStart, "
                      u"DateEnd) VALUES (7, 'Wedding', 'C1', '', 'L', #3/1/2024#, #3/20/2024#), (8, 'Fete', 'C2', "
                      u"'Second', 'L', #3/1/2024#, #3/20/2024#), (9, 'Old', 'C3', 'Third', 'C', #3/1/2024#, "
                      u"#3/20/2024#)"_s);
    booking(1, 7, "L", "C1", 100, 0, 0, false, false);
    booking(2, 8, "L", "C2", 0, 0, 0, false, false);
    booking(3, 9, "L", "C3", 40, 0, 0, false, false);
    frmSelectAgent list;
    list.TimeFrame = 2;
    list.ItemType = u"Departure Group Accounts"_s;
    ASSERT_EQ(codes(list), QStringList{u"000007"_s});
    // No customer name on the row: the contract's description stands in.
    EXPECT_EQ(list.lvAgents->ListItems(1)->SubItems(2), u"Wedding"_s);
    frmSelectAgent today;
    today.TimeFrame = 0;
    today.ItemType = u"Departure Group Accounts"_s;
    EXPECT_EQ(codes(today), (QStringList{u"000007"_s, u"000009"_s}));
}

// The costs flag decides, not the tariff flag: 1000 has only costs on and is listed, 1001 has only
// the tariff on and is not. Booking 999 has both off but belongs to no group.
TEST_F(AccountPickListTest, POSAccountsLeaveOutGroupMembersWhoseCostsGoToTheGroup)
{
    booking(999, 0, "L", "C1", 0, 0, 0, false, false);
    booking(1000, 7, "L", "C1", 0, 0, 0, false, true);
    booking(1001, 7, "L", "C1", 0, 0, 0, true, false);
    frmSelectAgent list;
    list.ItemType = u"POS Accounts"_s;
    // Sorted as text.
    EXPECT_EQ(codes(list), (QStringList{u"1000"_s, u"999"_s}));
}

// GroupBookings ignores the customer but wants status L, so it keeps booking 3 and drops 2.
// GroupBookingsResDepart accepts status A but wants the contract's customer C1, so it keeps 2 and
// drops 3. Booking 4 carries its own costs and is in neither.
TEST_F(AccountPickListTest, TheGroupListsTakeTheContractsLinesOnHireAndTheDepartingOnesOfItsCustomer)
{
    ExecuteCompanySql(u"INSERT INTO Groups (Number, ClientCode, Status) VALUES (7, 'C1', 'L')"_s);
    booking(1, 7, "L", "C1", 0, 0, 0, false, false);
    booking(2, 7, "A", "C1", 0, 0, 0, false, false);
    booking(3, 7, "L", "C2", 0, 0, 0, false, false);
    booking(4, 7, "L", "C1", 0, 0, 0, false, true);
    frmSelectAgent onHire;
    onHire.GroupNumber = 7;
    onHire.ItemType = u"GroupBookings"_s;
    EXPECT_EQ(codes(onHire), (QStringList{u"1"_s, u"3"_s}));
    frmSelectAgent departing;
    departing.GroupNumber = 7;
    departing.ItemType = u"GroupBookingsResDepart"_s;
    EXPECT_EQ(codes(departing), (QStringList{u"1"_s, u"2"_s}));
}

// Read as a LIKE pattern, the code C% would also match CX and CAB, so getting REF-1 shows that the
// code is matched literally. Booking 3 has a contract and an invoice too, but its status L keeps
// it out.
TEST_F(AccountPickListTest, UnpaidContractsShowInvoicedLinesWithTheirOwnPaymentReference)
{
    ExecuteCompanySql(u"INSERT INTO Contracts (Id, CustomerCode) VALUES (4, 'C%'), (5, 'CX')"_s);
    booking(1, 0, "A", "C%", 0, 0, 0, false, false, 9, "PUMP");
    booking(2, 0, "A", "CX", 0, 0, 0, false, false, 9, "DRILL");
    booking(3, 0, "L", "CX", 0, 0, 0, false, false, 9, "SAW");
    ExecuteCompanySql(u"UPDATE Bookings SET ContractId = 4, InvoiceNum = 'I1' WHERE BookingNumber = 1"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET ContractId = 5, InvoiceNum = 'I2' WHERE BookingNumber IN (2, 3)"_s);
    ExecuteCompanySql(u"INSERT INTO CustomerDetails (CustCode, PaymentReferenceNumber) VALUES ('C%', 'REF-1'), "
                      u"('CX', 'REF-X'), ('CAB', 'REF-W')"_s);
    frmSelectAgent list;
    list.ItemType = u"UnpaidContracts"_s;
    // Stops the test on a wrong count, because the checks below address rows 1 and 2.
    ASSERT_EQ(list.lvAgents->ListItemCount(), 2);
    const QString notFound = Captions()->CustomerCaption() + u" Not Found"_s;
    EXPECT_EQ(list.lvAgents->ListItems(1)->Text(), u"DRILL"_s);
    EXPECT_EQ(list.lvAgents->ListItems(1)->SubItems(4), u"REF-X"_s);
    EXPECT_EQ(list.lvAgents->ListItems(2)->SubItems(2), u"C%"_s);
    EXPECT_EQ(list.lvAgents->ListItems(2)->SubItems(3), notFound);
    EXPECT_EQ(list.lvAgents->ListItems(2)->SubItems(4), u"REF-1"_s);
}

TEST_F(AccountPickListTest, UnpaidContractsRememberTheSearchColumnWhenTheWindowUnloads)
{
    {
        frmSelectAgent list;
        list.ItemType = u"UnpaidContracts"_s;
        list.cboSearchBy->setCurrentIndex(3);
        // Declared after list, so destroyed before it when the block ends. The window unloaded
        // last is list, which leaves its 3 stored; the other way round, this window's 0 could
        // replace it.
        frmSelectAgent before;
        before.ItemType = u"UnpaidContracts"_s;
        EXPECT_EQ(before.cboSearchBy->currentIndex(), 0);   // written only at unload
    }
    frmSelectAgent again;
    again.ItemType = u"UnpaidContracts"_s;
    EXPECT_EQ(again.cboSearchBy->currentIndex(), 3);
}

// Two arrears rows for booking 1 still give one line, and it shows contract number 4, not the
// booking number. Booking 2 has arrears of 5 but no contract.
TEST_F(AccountPickListTest, ArrearsContractsTakeContractLinesOnly)
{
    booking(1, 0, "A", "C1", 0, 0, 0, false, false);
    booking(2, 0, "A", "C2", 0, 0, 0, false, false);
    ExecuteCompanySql(u"UPDATE Bookings SET ContractId = 4 WHERE BookingNumber = 1"_s);
    ExecuteCompanySql(u"INSERT INTO Arrears (ResNum, Amount) VALUES (1, 10), (1, 20), (2, 5)"_s);
    frmSelectAgent list;
    list.ItemType = u"ArrearsContracts"_s;
    EXPECT_EQ(codes(list), QStringList{u"4"_s});
}

} // namespace
