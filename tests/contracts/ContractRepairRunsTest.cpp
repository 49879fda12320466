/*
 * Runs three repair jobs over the company database and reads the tables afterwards. One job moves
 * contracts between status A and R by what is still owed, one deletes data of customers that no
 * longer exist, and one rebuilds the totals on container bookings from the money documents. The
 * fixture's helpers write contracts and documents directly, so a test can start from the
 * inconsistent state that a job has to put right.
 */
#include "contracts/ContractRepairRuns.h"

#include "bookings/BookingFixture.h"
#include "contracts/clsGroupReservation.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class ContractRepairRunsTest : public test::BookingFixture {
protected:
    // Joins the fields of the first row with slashes, so several columns compare as one string
    // such as 50/35. A query without rows gives (none), which cannot be mistaken for an empty
    // field.
    static QString text(const QString& sql)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        QStringList values;
        for (int i = 0; !rs->eof() && i < rs->fieldCount(); ++i)
            values << rs->field(i).value().toString();
        rs->close();
        return values.isEmpty() ? u"(none)"_s : values.join(u'/');
    }
    // A container of 0 is stored as Null, the state of a contract without a container booking. The
    // three texts go through one arg() call, so a percent sign in one of them is not taken for a
    // marker.
    static void contract(std::int32_t number, const QString& status, const QString& invoice, std::int32_t container)
    {
        ExecuteCompanySql(u"INSERT INTO Groups (Number, ContractID, Status, InvoiceNum, BookingContainer, ClientCode) "_s
                          u"VALUES (%1, %1, '%2', '%3', %4, 'C1')"_s.arg(number)
                              .arg(status, invoice, container ? QString::number(container) : u"Null"_s));
    }
    // No booking number is stored, so a job can tie the amount to a container only through the
    // contract number.
    static void money(std::int32_t group, int type, double amount)
    {
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (GroupNum, TransactionType, Price1) VALUES (%1, %2, %3)"_s
                              .arg(group)
                              .arg(type)
                              .arg(amount));
    }
};

TEST_F(ContractRepairRunsTest, SettledContractsBecomeFullyPaidAndGoBackWhenMoneyIsOwed)
{
    // Contract 1: invoiced, the container carrying the price as receipts; contract 2: fully paid but
    // now owing; contract 3 on rent is not read.
    contract(1, u"A"_s, u"INV1"_s, 11);
    contract(2, u"R"_s, u"INV2"_s, 21);
    contract(3, u"L"_s, u"INV3"_s, 31);
    insertBooking(10, u"SER01"_s, u"A"_s, u"1 April 2024"_s, u"5 April 2024"_s, 1);
    insertBooking(11, u"ZGR01"_s, u"A"_s, u"1 April 2024"_s, u"5 April 2024"_s, 1);
    insertBooking(20, u"SER02"_s, u"A"_s, u"1 April 2024"_s, u"5 April 2024"_s, 2);
    insertBooking(21, u"ZGR02"_s, u"A"_s, u"1 April 2024"_s, u"5 April 2024"_s, 2);
    insertBooking(30, u"SER03"_s, u"L"_s, u"1 April 2024"_s, u"5 April 2024"_s, 3);
    // Contract 1 owes 100 and its container booking 11 holds 100 in receipts, so it balances and
    // turns to R. Contract 2 owes the same with no receipts and goes back to A. Contract 3 owes
    // too, but its status L must stay.
    ExecuteCompanySql(u"UPDATE Bookings SET ItemPrice = 100 WHERE BookingNumber IN (10, 20, 30)"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET ReceiptTotal = 100 WHERE BookingNumber = 11"_s);
    MarkSettledContractsPaid();
    EXPECT_EQ(text(u"SELECT Status FROM Groups WHERE Number = 1"_s), u"R"_s);
    EXPECT_EQ(text(u"SELECT Status FROM Groups WHERE Number = 2"_s), u"A"_s);
    EXPECT_EQ(text(u"SELECT Status FROM Groups WHERE Number = 3"_s), u"L"_s);
}

TEST_F(ContractRepairRunsTest, OrphanedCustomerDataGoesCodeByCodeAndAnApostropheIsJustACharacter)
{
    ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description) VALUES ('KEEP', 'Kept')"_s);
    int id = 0;
    // Neither O'NEIL nor O has a master record. The code O equals the part before the apostrophe,
    // so a statement that broke off there would hit the wrong customer.
    for (const QString& code : {u"O'NEIL"_s, u"KEEP"_s, u"O"_s}) {
        ++id;
        // The id is filled in before the code is appended, so the code's text is never searched
        // for markers.
        ExecuteCompanySql(u"INSERT INTO CustDeliveryAddresses (ID, ClientCode) VALUES ('A%1', "_s.arg(id) +
                          SqlString(code) + u")"_s);
        ExecuteCompanySql(u"INSERT INTO CustomerNotes (ClientCode) VALUES ("_s + SqlString(code) + u")"_s);
        ExecuteCompanySql(u"INSERT INTO Persons (ID, CustCode) VALUES ('P%1', "_s.arg(id) + SqlString(code) + u")"_s);
    }
    // Notes of a missing customer without a delivery address are not found.
    ExecuteCompanySql(u"INSERT INTO CustomerNotes (ClientCode) VALUES ('GONE')"_s);
    PurgeOrphanCustomerData();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM CustDeliveryAddresses"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Persons WHERE CustCode = 'KEEP'"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Persons"_s), 1);
    // The two notes left are those of KEEP and of GONE.
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM CustomerNotes"_s), 2);
}

TEST_F(ContractRepairRunsTest, ContainerTotalsFollowTheMoneyDocumentsAndAContractWithoutOneIsSkipped)
{
    contract(1, u"L"_s, QString(), 11);
    contract(2, u"L"_s, QString(), 21);
    contract(3, u"L"_s, QString(), 0);   // no container booking
    // The old values of 9, here and in the bookings below, match no expected total, so a field the
    // job failed to write would show.
    for (const int booking : {11, 21})
        ExecuteCompanySql(u"INSERT INTO Deposits (ResNum, AmountPaid, RefundAmount) VALUES (%1, 9, 9)"_s.arg(booking));
    insertBooking(11, u"ZGR01"_s, u"L"_s, u"1 April 2024"_s, u"5 April 2024"_s, 1);
    insertBooking(21, u"ZGR02"_s, u"L"_s, u"1 April 2024"_s, u"5 April 2024"_s, 2);
    ExecuteCompanySql(u"UPDATE Bookings SET ReceiptTotal = 9, DepositPaid = 9, RefundTotal = 9"_s);
    money(1, 1, 100);
    money(1, 3, 50);
    money(1, 10, -20);
    money(1, 6, -30);
    money(1, 6, 5);
    money(1, 2, 999);   // an invoice is no receipt
    money(3, 1, 70);
    RecalculateContainerDeposits();
    // Receipts are types 1, 3 and 10: 100 + 50 - 20 = 130. The deposit is type 3 alone, 50.
    // Refunds add up without their sign, so -30 and 5 make 35. The 70 of contract 3 has no
    // container to go to and appears in neither booking.
    EXPECT_EQ(text(u"SELECT ReceiptTotal, DepositPaid, RefundTotal FROM Bookings WHERE BookingNumber = 11"_s),
              u"130/50/35"_s);
    EXPECT_EQ(text(u"SELECT AmountPaid, RefundAmount FROM Deposits WHERE ResNum = 11"_s), u"50/35"_s);
    // Without money documents: zeros.
    EXPECT_EQ(text(u"SELECT ReceiptTotal, DepositPaid, RefundTotal FROM Bookings WHERE BookingNumber = 21"_s),
              u"0/0/0"_s);
    EXPECT_EQ(text(u"SELECT AmountPaid, RefundAmount FROM Deposits WHERE ResNum = 21"_s), u"0/0"_s);
}

} // namespace
} // namespace qb
