/*
 * Generates the access permit for one booking and reads the texts back from the report's labels.
 * The fixture stores booking 40 with its vehicle and guest fields, and the tests add payments to
 * see which one the permit picks and how it names the payment type. The booking number has to be
 * set before GenerateReport, which fills the labels.
 */
#include "bookings/DRAccessPermit.h"

#include "bookings/BookingFixture.h"
#include "platform/system/Regional.h"

using namespace Qt::StringLiterals;
using namespace qb;

namespace {

class AccessPermitTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        // Dates go in month first and come out day first: 3/4/2024 is 4 March and prints as
        // 04/03/2024.
        insertBooking(40, u"ROOM 7"_s, u"Provisional"_s, u"3/4/2024"_s, u"3/9/2024"_s);
        // The permit takes its labels from columns with other names: UserDefined1 and UserDefined2
        // are the vehicle registration and description, NumberOfRainDay the adults and Saturday
        // the children.
        ExecuteCompanySql(u"UPDATE Bookings SET UserDefined1 = 'CA 123', UserDefined2 = 'Blue van', "
                          u"NumberOfRainDay = 2, Saturday = 1 WHERE BookingNumber = 40"_s);
    }

    // A money document of booking 40; the deleted-payment amount, when given, marks it deleted.
    static void payment(int id, int type, int group, const QString& amounts, double deleted = -1)
    {
        // The amounts are spliced in as SQL text, so the string must hold four numbers in the
        // order cash, card, cheque, bank transfer.
        ExecuteCompanySql(u"INSERT INTO TransactionHeader (Id, TransactionType, DocumentNum, BookingNum, GroupNum, "
                          u"Price1, PaymentDate, CashAmount, CreditCardAmount, ChequeAmount, BankTransferAmount) "
                          u"VALUES ("_s +
                          QString::number(id) + u", "_s + QString::number(type) + u", 'R"_s + QString::number(id) +
                          u"', 40, "_s + QString::number(group) + u", 250, #3/2/2024#, "_s + amounts + u')');
        // The default of -1 writes no row. An amount of 0 does write one, and the permit still
        // counts that payment as live.
        if (deleted >= 0)
            ExecuteCompanySql(u"INSERT INTO TransactionDeletedPayments (TransId, Amount) VALUES ("_s +
                              QString::number(id) + u", "_s + QString::number(deleted) + u')');
    }

    QString label(DRAccessPermit& permit, const QString& name)
    {
        return permit.Sections(u"Section4"_s).Controls(name).text;
    }
};

TEST_F(AccessPermitTest, TheLayoutHoldsEveryNameTheCodeWrites)
{
    DRAccessPermit permit;
    // Compares the section and label names used by the code with the layout; an empty list means
    // none is missing.
    EXPECT_EQ(permit.layout().missingNames(DRAccessPermit::SectionNames(), DRAccessPermit::LabelNames()),
              QStringList());
    EXPECT_EQ(permit.Caption, u"Access Permit"_s);
}

TEST_F(AccessPermitTest, TheBookingAndItsFirstCountingPaymentFillThePermit)
{
    // An afternoon time shows the 12-hour form: 14:05:06 prints as 02:05:06 pm.
    clock::pin(DateTime::fromDate(QDate(2024, 3, 4), QTime(14, 5, 6)));
    payment(1, 1, 9, u"250, 0, 0, 0"_s);    // of a contract group: not shown
    payment(2, 3, 0, u"250, 0, 0, 0"_s, 250); // deleted: not shown
    payment(3, 1, 0, u"100, 150, 0, 0"_s, 0); // cash and card, deleted-payment row of 0: shown as cash
    DRAccessPermit permit;
    permit.setBookingNumber(40);
    permit.GenerateReport();
    EXPECT_EQ(label(permit, u"lblTelNum"_s), u"Tel : "_s);
    EXPECT_EQ(label(permit, u"lblTitle"_s), u"ACCESS PERMIT"_s);
    EXPECT_EQ(label(permit, u"lblItem"_s), u"ROOM 7"_s);
    EXPECT_EQ(label(permit, u"lblArrivalDate"_s), u"04/03/2024"_s);
    EXPECT_EQ(label(permit, u"lblDepartureDate"_s), u"09/03/2024"_s);
    EXPECT_EQ(label(permit, u"lblVehicleReg"_s), u"CA 123"_s);
    EXPECT_EQ(label(permit, u"lblVehicleDesc"_s), u"Blue van"_s);
    EXPECT_EQ(label(permit, u"lblAdults"_s), u"2"_s);
    EXPECT_EQ(label(permit, u"lblChildren"_s), u"1"_s);
    EXPECT_EQ(label(permit, u"lblDocumentNum"_s), u"R3"_s);
    EXPECT_EQ(label(permit, u"lblPaymentType"_s), u"Cash"_s);
    // Price1 and the sum of cash 100 and card 150 both come to 250.
    EXPECT_EQ(label(permit, u"lblPaymentReceived"_s), u"250.00"_s);
    EXPECT_EQ(label(permit, u"lblPaymentDate"_s), u"02/03/2024"_s);
    EXPECT_EQ(label(permit, u"lblDate"_s), u"04/03/2024 02:05:06 pm"_s);
    EXPECT_EQ(permit.layoutPages().pages.size(), 1u);
}

TEST_F(AccessPermitTest, PaymentTypesAndABookingWithoutPayment)
{
    {
        // Generated before any payment exists: the payment labels stay blank and the report does
        // not fail.
        DRAccessPermit permit;
        permit.setBookingNumber(40);
        permit.GenerateReport();
        EXPECT_EQ(label(permit, u"lblDocumentNum"_s), QString());
        EXPECT_EQ(label(permit, u"lblPaymentType"_s), QString());
    }
    // Type 3 alone does not keep a payment off the permit; the one in the test above was left out
    // for its deleted amount. Only the fourth amount is filled, hence "Bank Transfer".
    payment(5, 3, 0, u"0, 0, 0, 80"_s);
    DRAccessPermit permit;
    permit.setBookingNumber(40);
    permit.GenerateReport();
    EXPECT_EQ(label(permit, u"lblPaymentType"_s), u"Bank Transfer"_s);
}

} // namespace
