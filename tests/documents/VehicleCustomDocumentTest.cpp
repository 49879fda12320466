/*
 * Fills the DRVehicleCustom report from a seeded company database and reads the finished labels
 * back. The fixture stores one customer, one item, one rate and booking 40, and each test adds
 * cost rows or changes the booking before DisplayReservation runs, because the report takes its
 * figures from the tables. The checks cover how the item line and cost lines share the numbered
 * labels, what happens when there are more lines than labels, and which title suppresses the
 * charges.
 */
#include "documents/DRVehicleCustom.h"

#include "bookings/BookingFixture.h"
#include "bookings/clsReservation.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"

using namespace Qt::StringLiterals;

namespace qb {
namespace {

Currency cur(double v) { return Currency::fromDouble(v); }
// Expected amounts go through the same formatter as the program's money texts, so the tests do not
// spell out a currency sign or separator.
QString currency(double v) { return vbFormat(Variant(cur(v)), u"CURRENCY"_s); }

class VehicleCustomDocumentTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, Address1) VALUES ('C1', 'Jo Smith', "_s
                          u"'1 Main Rd')"_s);
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, TaxCode, Registration, Manufacturer) VALUES "_s
                          u"('CAR1', 'Polo', 1, 'CA 123', 'VW')"_s);
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, TaxCode) VALUES ('KM', 'Extra km', 1)"_s);
        insertBooking(40, u"CAR1"_s, u"L"_s, u"1 April 2024"_s, u"5 April 2024"_s);
        // The price of 115 includes tax, the two readings give a distance of 1200 - 1000 = 200,
        // and the charged duration of 0 sets up the case that must print as 1.
        ExecuteCompanySql(u"UPDATE Bookings SET ItemPrice = 115, TaxCode = 1, KMOut = 1000, KMIn = 1200, "_s
                          u"DurationCharged = 0 WHERE BookingNumber = 40"_s);
    }
    static void cost(int type, double qty, double incl, const QString& remark = QString())
    {
        // Placeholder %3 stands twice, so the charge without tax and the charge with tax are
        // equal. SqlString has to supply the quotes around the remark, since %4 has none here.
        ExecuteCompanySql(u"INSERT INTO ReservationAdditionalCosts (ReservationNum, Type, RateCode, Qty, ExclCharge, "_s
                          u"InclCharge, Remarks, TaxCode) VALUES (40, %1, 'KM', %2, %3, %3, %4, 1)"_s.arg(type)
                              .arg(qty)
                              .arg(incl)
                              .arg(SqlString(remark)));
    }
    QString text(const QString& control) { return document.Sections(1).Controls(control).text; }

    DRVehicleCustom document;
};

TEST_F(VehicleCustomDocumentTest, TheItemLineThenTheCostLinesWithRemarksInTheirPlace)
{
    cost(1, 0, 0, u"Collected late"_s);
    cost(0, 2, 23);
    document.DataReport_Initialize();
    document.DisplayReservation(40, u"TAX INVOICE"_s);
    EXPECT_EQ(text(u"lblInvoiceType"_s), u"TAX INVOICE"_s);
    EXPECT_EQ(text(u"lblCompanyName"_s), u"Jo Smith"_s);
    EXPECT_EQ(text(u"lblRegNo"_s), u"CA 123"_s);
    EXPECT_EQ(text(u"lblDistDriven"_s), u"200"_s);
    EXPECT_EQ(text(u"lblDescription1"_s), u"Polo"_s);
    EXPECT_EQ(text(u"lblDuration1"_s), u"1"_s);   // a duration of 0 prints as one
    EXPECT_EQ(text(u"lblNettPrice1"_s), currency(100));   // 115 at 15 %, its tax taken out
    EXPECT_EQ(text(u"lblDescription2"_s), u"Collected late"_s);
    EXPECT_EQ(text(u"lblQty1"_s), QString());
    EXPECT_EQ(text(u"lblNettPrice2"_s), QString());
    EXPECT_EQ(text(u"lblQty2"_s), u"2"_s);
    EXPECT_EQ(text(u"lblNettPrice3"_s), currency(23));
    EXPECT_TRUE(document.Sections(1).Controls(u"Line1"_s).visible);
    clsReservation booking;
    booking.LoadFromId(40);
    // The totals are compared with what clsReservation works out for the same booking, so the
    // report and the booking cannot drift apart unnoticed.
    EXPECT_EQ(text(u"lblGrandTotal"_s), vbFormat(Variant(booking.GetInvoiceInclTotal(false, false)), u"CURRENCY"_s));
    EXPECT_EQ(text(u"lblTotalVat"_s), vbFormat(Variant(booking.GetInvoiceTaxTotal()), u"CURRENCY"_s));
}

TEST_F(VehicleCustomDocumentTest, AContractBookingStartsItsCostsOnLineOneAndOverflowIsSummedOnTheLast)
{
    ExecuteCompanySql(u"UPDATE Bookings SET GroupNumber = 9, KMIn = 900 WHERE BookingNumber = 40"_s);
    for (int i = 0; i < 13; ++i)
        cost(0, 3, 10);
    document.DisplayReservation(40, u"RENTAL AGREEMENT"_s);
    EXPECT_EQ(text(u"lblDescription1"_s), u"Extra km"_s);
    EXPECT_EQ(text(u"lblItemQty"_s), u"3"_s);
    // The charge is the amount for the whole line: a quantity of 3 at 10 prints 10, not 30.
    EXPECT_EQ(text(u"lblNettPrice1"_s), currency(10));
    EXPECT_EQ(text(u"lblDistDriven"_s), u"-100"_s);
    EXPECT_EQ(text(u"lblDescription11"_s), u"Other charges"_s);
    EXPECT_EQ(text(u"lblNettPrice11"_s), currency(30));   // the 11th to the 13th line
}

TEST_F(VehicleCustomDocumentTest, OnlyTheDeliveryNoteInCapitalsLeavesOutTheCharges)
{
    cost(0, 2, 23);
    for (const auto& [title, charged] : {std::pair{u"DELIVERY NOTE"_s, false}, std::pair{u"Delivery Note"_s, true}}) {
        // A new report for each title keeps labels filled in one pass from being mistaken for
        // output of the next.
        DRVehicleCustom fresh;
        fresh.DisplayReservation(40, title);
        report::Section& s = fresh.Sections(1);
        EXPECT_EQ(s.Controls(u"Line1"_s).visible, charged) << title.toStdString();
        EXPECT_EQ(s.Controls(u"lblheader1"_s).text.isEmpty(), !charged) << title.toStdString();
        EXPECT_EQ(s.Controls(u"lblNettPrice2"_s).text.isEmpty(), !charged) << title.toStdString();
        EXPECT_EQ(s.Controls(u"lblGrandTotal"_s).text.isEmpty(), !charged) << title.toStdString();
        EXPECT_EQ(s.Controls(u"lblRegNo"_s).text, u"CA 123"_s);
    }
}

} // namespace
} // namespace qb
