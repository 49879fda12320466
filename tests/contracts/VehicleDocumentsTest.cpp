/*
 * Turns vehicle bookings into printed documents and checks what ends up in which field. A setting
 * from 0 to 7 chooses the layout, and FillBookingDocument then puts the booking, customer, item
 * and cost lines into the named fields of its only section. The fixture stores the customer,
 * vehicle, rate and booking 40, loads the booking and changes it in memory, while cost lines are
 * added as rows in the database. The last two tests need no database: they look at the unfilled
 * layouts, their fixed texts, what is hidden at first, and the fields that filling relies on.
 */
#include "contracts/VehicleDocuments.h"

#include "bookings/BookingFixture.h"
#include "bookings/clsReservation.h"
#include "contracts/clsSubhire.h"
#include "core/clsINIFiler.h"
#include "platform/types/Variant.h"
#include "platform/types/VbFormat.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QStringList>

#include <optional>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

Currency cur(double v) { return Currency::fromDouble(v); }
// Formats an amount with two decimals as the documents do, so that a booking's own totals can be
// compared with field texts.
QString money(Currency v) { return vbFormat(Variant(v), u"0.00"_s); }

class VehicleDocumentsTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        // Has to come first, since the lines below use the database and the Parameters object
        // without creating either.
        BookingFixture::SetUp();
        BusinessType() = business::VehicleHire;
        Parameters()->setCompanyName(u"Swift Cars"_s);
        Parameters()->setTaxNumber(u"4123"_s);
        // Address1 and DAddress1 differ on purpose: "Dock 4" in a document shows that the delivery
        // address was taken and not the main one.
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, Address1, DAddress1, Fax, CellPhone, "_s
                          u"ExemptRef) VALUES ('C1', 'Jo Smith', '1 Main Rd', 'Dock 4', '021 9', '082 1', 'EX9')"_s);
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, TaxCode, Registration, Manufacturer, Category) VALUES "_s
                          u"('CAR1', 'Polo', 1, 'CA 123', 'VW', 'Compact')"_s);
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, TaxCode) VALUES ('KM', 'Extra km', 1)"_s);
        insertBooking(40, u"CAR1"_s, u"L"_s, u"1 April 2024"_s, u"5 April 2024"_s);
        // The changes that follow stay in memory and are never saved, so loading the booking again
        // would lose them.
        booking.LoadFromId(40);
        booking.setTaxCode(1);
        booking.setItemPrice(cur(115));
        // These readings give 600 - 100 = 500 driven and, after 100 free, 400 charged.
        booking.setKMOut(100);
        booking.setKMIn(600);
        booking.setKMFree(100);
        booking.setDeliveryAddress(0, u"Airport"_s);
        // Sets names and licences only. ID and passport numbers stay empty, which the field table
        // below relies on.
        for (std::int16_t i = 0; i < 3; ++i) {
            booking.setDriverDesc(i, u"Driver %1"_s.arg(i + 1));
            booking.setDriverLicence(i, u"L%1"_s.arg(i + 1));
        }
    }

    // Makes a new layout on each call, so nothing from an earlier fill is left in it. The setting
    // goes to both calls because it also decides how some fields are arranged and filled, not only
    // which layout is used.
    std::unique_ptr<report::DataReport> fill(std::int16_t setting, const QString& title = u"TAX INVOICE"_s)
    {
        auto layout = VehicleDocumentLayout(setting);
        FillBookingDocument(*layout, title, booking, setting);
        return layout;
    }
    // Sections count from 1. Use this for fields the layout is known to have; findObject is the
    // way to ask whether a field exists.
    static QString text(report::DataReport& layout, const QString& field)
    {
        return layout.Sections(1).Controls(field).text;
    }
    // Adds a cost row to booking 40: type 0 is a charge, type 1 a remark. The row goes to the
    // table after the booking was loaded, so it has to be in place before the document is filled.
    // The numbers are written with a decimal point in any locale, as the SQL needs.
    static void cost(int type, double qty, double excl, double incl, const QString& remark = QString())
    {
        ExecuteCompanySql(u"INSERT INTO ReservationAdditionalCosts (ReservationNum, Type, RateCode, Qty, ExclCharge, "_s
                          u"InclCharge, Remarks, TaxCode) VALUES (40, %1, 'KM', %2, %3, %4, %5, 1)"_s.arg(type)
                              .arg(qty)
                              .arg(excl)
                              .arg(incl)
                              .arg(SqlString(remark)));
    }

    // A sub-hire of the booking's vehicle, serial number SUB-77.
    void subhireTheVehicle()
    {
        clsSubhire subhire;
        subhire.setSerialNum(u"SUB-77"_s);
        subhire.setDateStart(DateTime::fromDate(QDate(2024, 4, 1)));
        subhire.setDateEnd(DateTime::fromDate(QDate(2024, 4, 5)));
        // The number is assigned by the save, so the booking can only be linked afterwards.
        subhire.Save();
        booking.setSubhireNum(subhire.Number());
    }

    // The path is kept in the INI file and not in the test database, so it outlives the test
    // unless it is cleared.
    static void setLogo(const QString& path)
    {
        clsINIFiler ini;
        ini.OpenDefaultINIFile();
        ini.WriteValue(u"ItemGrid"_s, u"InvoicePicturePath"_s, path);
    }
    void TearDown() override
    {
        // Clears the logo path for every test, including those that set none, before the base
        // fixture takes its own things down.
        setLogo(QString());
        BookingFixture::TearDown();
    }

    clsReservation booking;
};

TEST_F(VehicleDocumentsTest, EachSettingFillsTheFieldsItsLayoutCarries)
{
    struct Case {
        std::int16_t setting;
        const char* field;
        const char* expected;   // nullptr: the layout has no such field
    };
    // A null expectation means that the layout lacks the field, while an empty text means that the
    // field is there but blank, as with the ID of the second driver in layout 7. The same field
    // can also have different sources: lblDelAddress1 is the booking's "Airport" in layout 0 but
    // the customer's "Dock 4" in layout 5.
    const Case cases[] = {
        {0, "lblDistDriven", "500"}, {0, "lblDistCharged", "400"}, {0, "lblDelAddress1", "Airport"},
        {0, "lblDriver1", nullptr},  {0, "imgLogo", nullptr},      {1, "lblRemarks", nullptr},
        {2, "lblInvHeader", "RENTAL AGREEMENT"}, {4, "lblDriver2", "Driver 2"}, {4, "lblItemCode", "CAR1"},
        {4, "lblCategory", "Compact"}, {4, "lblDriver1Licence", nullptr}, {5, "lblDelAddress1", "Dock 4"},
        {5, "lblDriver3Licence", "L3"}, {5, "lblClientCell", "082 1"}, {6, "lblUserDef4", "Driver 1"},
        {6, "lblDriver1", nullptr},  {7, "lblClientFax", "021 9"},   {7, "lblDriver2ID", ""},
        {7, "lblDistDriven", nullptr}, {3, "lblRegNo", "CA 123"},    {6, "lblItemMake", "VW"},
        {0, "lblCompany", "SWIFT CARS"}, {1, "lblVat", "TAX REG NO. 4123"}, {7, "lblTaxReference", "EX9"},
        {5, "lblAppDesc2", "Insurance (per day)"}, {6, "lblAppIns", "0.00"},
    };
    for (const Case& c : cases) {
        auto layout = fill(c.setting);
        const report::ReportObject* o = layout->Sections(1).findObject(QString::fromLatin1(c.field));
        if (!c.expected) {
            EXPECT_EQ(o, nullptr) << c.setting << " " << c.field;
            // A missing field has no text to compare, and going on would use a null pointer.
            continue;
        }
        ASSERT_NE(o, nullptr) << c.setting << " " << c.field;
        if (o->kind != report::ObjectKind::Picture) {
            EXPECT_EQ(o->text, QString::fromLatin1(c.expected)) << c.setting << " " << c.field;
        }
    }
    // Settings end at 7; beyond that there is no layout, and callers get null.
    EXPECT_EQ(VehicleDocumentLayout(8), nullptr);
}

TEST_F(VehicleDocumentsTest, SettingsOneToThreeArrangeTheHeaderAndTheOthersKeepTheLayout)
{
    // An unfilled layout serves as the yardstick: for setting 4 the fill may change texts but must
    // not move the header.
    const auto designed = VehicleDocumentLayout(4);
    auto four = fill(4);
    for (const char* field : {"lblTel", "imgLogo", "lblAddress1"}) {
        EXPECT_EQ(four->Sections(1).Controls(QString::fromLatin1(field)).left,
                  designed->Sections(1).Controls(QString::fromLatin1(field)).left);
    }
    // Setting 2 puts the logo on the left and the telephone number on the right, and setting 3
    // puts the logo on the right. The positions are written by the fill, so a change to the header
    // has to keep these numbers in step.
    auto two = fill(2);
    const report::ReportObject& logo = two->Sections(1).Controls(u"imgLogo"_s);
    // Comparing alignment and position as one tuple reports all three values when one is off.
    EXPECT_EQ(std::tuple(logo.align, logo.left, logo.top), std::tuple(report::HAlign::Left, 116, 374));
    const report::ReportObject& tel = two->Sections(1).Controls(u"lblTel"_s);
    EXPECT_EQ(std::tuple(tel.align, tel.left, tel.top), std::tuple(report::HAlign::Right, 7598, 1485));
    auto three = fill(3);
    EXPECT_EQ(three->Sections(1).Controls(u"imgLogo"_s).align, report::HAlign::Right);
    EXPECT_EQ(three->Sections(1).Controls(u"lblAddress4"_s).top, 1260);
    EXPECT_EQ(fill(1)->Sections(1).Controls(u"RptlblInvNum"_s).left, 9150);
}

TEST_F(VehicleDocumentsTest, ADeliveryNoteEndsAfterTheBookingFields)
{
    // The title alone makes this a delivery note. Booking fields such as the registration number
    // are filled, but the lines, column headings, item rows and totals are left out.
    auto note = fill(0, u"DELIVERY NOTE"_s);
    EXPECT_EQ(text(*note, u"lblInvoiceType"_s), u"DELIVERY NOTE"_s);
    EXPECT_EQ(text(*note, u"lblRegNo"_s), u"CA 123"_s);
    EXPECT_FALSE(note->Sections(1).Controls(u"Line1"_s).visible);
    EXPECT_EQ(text(*note, u"lblheader1"_s), QString());
    EXPECT_EQ(text(*note, u"lblDescription1"_s), QString());
    EXPECT_EQ(text(*note, u"lblGrandTotal"_s), QString());
    // Hidden because the booking has not been invoiced yet. Being a delivery note does not hide
    // it: an invoiced booking shows its number under both titles, as the one-page test checks.
    EXPECT_FALSE(note->Sections(1).Controls(u"RptlblInvNum"_s).visible);

    booking.setInvoiced(true);
    booking.setInvoiceNum(u"INV77"_s);
    auto invoice = fill(0);
    EXPECT_TRUE(invoice->Sections(1).Controls(u"Line2"_s).visible);
    EXPECT_EQ(text(*invoice, u"lblheader4"_s), u"Incl Price"_s);
    EXPECT_EQ(text(*invoice, u"lblTotal3"_s), u"Total Incl Tax"_s);
    EXPECT_TRUE(invoice->Sections(1).Controls(u"RptlblInvNum"_s).visible);
    EXPECT_EQ(text(*invoice, u"RptlblInvNum"_s), u"INV77"_s);
}

// No layout prints the captions of totals it has no amounts for.
TEST_F(VehicleDocumentsTest, ADeliveryNoteOfEverySettingShowsNoTotalCaptions)
{
    for (const std::int16_t setting : {0, 1, 4, 5, 6, 7}) {
        // The invoice is filled beside the note to show that the captions are hidden by the title
        // and are not simply missing from the layout.
        auto note = fill(setting, u"DELIVERY NOTE"_s);
        auto invoice = fill(setting);
        for (const QString& caption : {u"lblTotal1"_s, u"lblTotal2"_s, u"lblTotal3"_s}) {
            EXPECT_FALSE(note->Sections(1).Controls(caption).visible) << setting << caption.toStdString();
            EXPECT_TRUE(invoice->Sections(1).Controls(caption).visible) << setting << caption.toStdString();
        }
        // Looks at the laid-out page as well, because the visible flag by itself does not prove
        // what gets printed.
        const report::Document printed = note->layoutPages();
        for (const char* text : {"Total Tax", "Total Excl Tax", "Total Incl Tax"})
            EXPECT_FALSE(printed.pages.at(0).texts().contains(QString::fromLatin1(text))) << setting << text;
    }
}

TEST_F(VehicleDocumentsTest, TheItemLineCountsItsPriceTaxInclusive)
{
    // The booking's tax code counts, not the item's.
    for (const auto& [price, tax, amount] : {std::tuple{115.0, "15.00", "115.00"}, std::tuple{100.0, "13.04", "100.00"}}) {
        // At 15 percent the tax inside 115 is 115 x 15 / 115 = 15.00, and inside 100 it is 100 x
        // 15 / 115 = 13.04. The line amount remains the price as entered.
        booking.setItemPrice(cur(price));
        auto layout = fill(5);
        EXPECT_EQ(text(*layout, u"lblDescription1"_s), u"Polo"_s);
        EXPECT_EQ(text(*layout, u"lblVat1"_s), QString::fromLatin1(tax));
        EXPECT_EQ(text(*layout, u"lblNettPrice1"_s), QString::fromLatin1(amount));
    }
    // Tax code 0 on the booking means no tax, even though the vehicle itself still has code 1.
    booking.setTaxCode(0);
    EXPECT_EQ(text(*fill(5), u"lblVat1"_s), u"0.00"_s);
}

TEST_F(VehicleDocumentsTest, AContractBookingPrintsItsCostsFromLineOneWithRemarkLinesInTheirPlace)
{
    cost(0, 2, 20, 23);
    cost(1, 0, 0, 0, u"Collected late"_s);
    cost(0, 1.5, 10, 11.5);
    booking.setGroupNumber(9);
    auto layout = fill(7);
    EXPECT_EQ(text(*layout, u"lblDescription1"_s), u"Extra km"_s);
    EXPECT_EQ(text(*layout, u"lblDuration1"_s), u"2"_s);
    // The tax of a line is its inclusive amount less its exclusive one: 23 - 20 = 3.00.
    EXPECT_EQ(text(*layout, u"lblVat1"_s), u"3.00"_s);
    EXPECT_EQ(text(*layout, u"lblNettPrice1"_s), u"23.00"_s);
    EXPECT_EQ(text(*layout, u"lblDescription2"_s), u"Collected late"_s);
    EXPECT_EQ(text(*layout, u"lblQty1"_s), QString());
    EXPECT_EQ(text(*layout, u"lblQty2"_s), u"1.5"_s);
    EXPECT_EQ(text(*layout, u"lblNettPrice3"_s), u"11.50"_s);
    EXPECT_EQ(text(*layout, u"lblDescription4"_s), QString());
}

TEST_F(VehicleDocumentsTest, OdometerDistancesAndTheSubhiresSerialNumber)
{
    struct Case {
        std::int32_t in;
        const char* driven;
        const char* charged;
    };
    // 600 - 100 is 500 driven, of which 400 are charged. 150 gives 50, which the free 100 cover.
    // With no reading yet, the document prints the negative distance of -100, where
    // VehicleKilometres would report 0, but it still charges nothing.
    for (const Case& c : {Case{600, "500", "400"}, Case{150, "50", "0"}, Case{0, "-100", "0"}}) {
        booking.setKMIn(c.in);
        auto layout = fill(6);
        EXPECT_EQ(text(*layout, u"lblDistDriven"_s), QString::fromLatin1(c.driven)) << c.in;
        EXPECT_EQ(text(*layout, u"lblDistFree"_s), u"100"_s);
        EXPECT_EQ(text(*layout, u"lblDistCharged"_s), QString::fromLatin1(c.charged)) << c.in;
    }
    subhireTheVehicle();
    auto layout = fill(4);
    // The serial number of the sub-hire takes the place of the vehicle's registration, while the
    // make still comes from the item.
    EXPECT_EQ(text(*layout, u"lblRegNo"_s), u"SUB-77"_s);
    EXPECT_EQ(text(*layout, u"lblItemMake"_s), u"VW"_s);
}

TEST_F(VehicleDocumentsTest, ThePrintedInvoiceTaxesCostLinesAtTheBookingsPercentageWhereTheChargeAllowsIt)
{
    // Two rates that differ in AllowTax: fuel may not be taxed, the extra kilometres may.
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, TaxCode, AllowTax) VALUES ('FUEL', 'Fuel', 1, %1)"_s
                          .arg(SqlBoolean(false)));
    ExecuteCompanySql(u"UPDATE Rates SET AllowTax = %1 WHERE Code = 'KM'"_s.arg(SqlBoolean(true)));
    cost(1, 0, 0, 0, u"Collected late"_s);
    cost(0, 2, 100, 115);
    ExecuteCompanySql(u"INSERT INTO ReservationAdditionalCosts (ReservationNum, Type, RateCode, Qty, ExclCharge, "_s
                      u"InclCharge, TaxCode) VALUES (40, 0, 'FUEL', 1, 50, 50, 1)"_s);
    struct Case {
        double taxPerc;
        const char* taxedLine;
    };
    // The kilometres line is stored as 100 exclusive and 115 inclusive. At 15 percent it shows
    // 15.00 of tax, but at 0 percent it shows 0.00 in spite of the stored difference, so the
    // percentage comes from the booking.
    for (const Case& c : {Case{15, "15.00"}, Case{0, "0.00"}}) {
        booking.setTaxPerc(cur(c.taxPerc));
        auto layout = VehicleDocumentLayout(0);
        // The last argument selects the printed invoice's way of showing lines, which the fill
        // helper leaves out; that is why the layout is made and filled by hand here.
        FillBookingDocument(*layout, u"TAX INVOICE"_s, booking, 0, {true, true});
        EXPECT_EQ(text(*layout, u"lblDescription2"_s), u"Collected late"_s);
        EXPECT_EQ(text(*layout, u"lblVat2"_s), QString());
        EXPECT_EQ(text(*layout, u"lblQty2"_s), u"2"_s);
        EXPECT_EQ(text(*layout, u"lblVat3"_s), QString::fromLatin1(c.taxedLine)) << c.taxPerc;
        // The amount is the stored one under both percentages; only the tax shown beside it
        // changes.
        EXPECT_EQ(text(*layout, u"lblNettPrice3"_s), u"115.00"_s);
        EXPECT_EQ(text(*layout, u"lblVat4"_s), u"0.00"_s) << c.taxPerc;
        EXPECT_EQ(text(*layout, u"lblNettPrice4"_s), u"50.00"_s);
        // The totals are the booking's own, whichever way the lines' tax is shown.
        EXPECT_EQ(text(*layout, u"lblGrandTotal"_s), money(booking.GetInvoiceInclTotal(false, false)));
        EXPECT_EQ(text(*layout, u"lblTotalExc"_s), money(booking.GetInvoiceExclTotal(false)));
    }
}

TEST_F(VehicleDocumentsTest, CostLinesBeyondTheLastRowAreSummedThereAndTheTotalsStayTheBookings)
{
    // One vehicle line and twelve costs make 13 lines for 11 rows. The first nine costs fill rows
    // 2 to 10, and the last three share row 11.
    for (int i = 1; i <= 12; ++i)
        cost(0, 1, 10, 11.5);
    auto layout = fill(0);
    EXPECT_EQ(text(*layout, u"lblDescription10"_s), u"Extra km"_s);
    EXPECT_EQ(text(*layout, u"lblDescription11"_s), u"Other charges"_s);
    // Three lines of 11.50 make 34.50, and their tax of 1.50 each makes 4.50.
    EXPECT_EQ(text(*layout, u"lblNettPrice11"_s), u"34.50"_s);   // the 10th to the 12th line
    EXPECT_EQ(text(*layout, u"lblVat11"_s), u"4.50"_s);
    EXPECT_EQ(text(*layout, u"lblGrandTotal"_s), money(booking.GetInvoiceInclTotal(false, false)));
    // The total covers all the lines, printed singly or not: 115 + 12 x 11.50 = 253.00.
    EXPECT_EQ(text(*layout, u"lblGrandTotal"_s), u"253.00"_s);
}

TEST_F(VehicleDocumentsTest, ThePrintedInvoiceTakesTheSubhiresSerialNumberOnlyForASubhiredItem)
{
    // The booking is linked to the sub-hire in both rounds, so the item's SubHireItem flag alone
    // decides which number is printed. A document from the fill helper takes the serial number
    // without looking for that flag, as the odometer test shows.
    subhireTheVehicle();
    for (const bool subhired : {false, true}) {
        ExecuteCompanySql(u"UPDATE Item SET SubHireItem = %1 WHERE Code = 'CAR1'"_s.arg(SqlBoolean(subhired)));
        auto layout = VehicleDocumentLayout(4);
        FillBookingDocument(*layout, u"TAX INVOICE"_s, booking, 4, {true, true});
        EXPECT_EQ(text(*layout, u"lblRegNo"_s), subhired ? u"SUB-77"_s : u"CA 123"_s) << subhired;
    }
}

TEST_F(VehicleDocumentsTest, TheLogoLayoutsTakeTheInvoicePictureAndGoOnWithoutIt)
{
    // A real picture file is needed, because its size of 40 by 20 is how the test recognises that
    // it was loaded.
    const QString logo = QDir::temp().filePath(u"vehicle-documents-logo.png"_s);
    QImage(40, 20, QImage::Format_RGB32).save(logo);
    setLogo(logo);
    EXPECT_EQ(text(*fill(0), u"lblCompany"_s), u"SWIFT CARS"_s);   // the plain layout has no picture to fill
    EXPECT_EQ(fill(3)->Sections(1).Controls(u"imgLogo"_s).picture.size(), QSize(40, 20));
    // The file goes but the INI file still names it. A picture that cannot be read must leave the
    // logo empty and not stop the fill, which the total printed further down confirms.
    QFile::remove(logo);
    auto missing = fill(3);
    EXPECT_TRUE(missing->Sections(1).Controls(u"imgLogo"_s).picture.isNull());
    EXPECT_EQ(text(*missing, u"lblGrandTotal"_s), u"115.00"_s);
}

TEST_F(VehicleDocumentsTest, TheDriverLayoutsCarryTheDriversAndTheFifthTheCustomersDeliveryAddress)
{
    ExecuteCompanySql(u"UPDATE CustomerMaster SET DAddress2 = 'Quay 2', DAddress3 = 'Harbour', DAddress4 = 'Gate B', "_s
                      u"DAddress5 = '8001' WHERE Number = 'C1'"_s);
    // The booking's address lines count from 0, and the one at index 3 is printed as the first
    // pickup line in layout 7.
    booking.setDeliveryAddress(3, u"Depot"_s);
    for (std::int16_t i = 0; i < 3; ++i) {
        booking.setDriverIDNum(i, u"ID%1"_s.arg(i + 1));
        booking.setDriverPassport(i, u"P%1"_s.arg(i + 1));
    }
    // Layout 7 is filled after all three drivers have an ID and a passport number, so each of its
    // twelve driver fields has a value of its own and a swapped pair would be noticed.
    auto seven = fill(7);
    for (int i = 1; i <= 3; ++i) {
        const QString n = QString::number(i);
        EXPECT_EQ(text(*seven, u"lblDriver"_s + n), u"Driver "_s + n);
        EXPECT_EQ(text(*seven, u"lblDriver"_s + n + u"Licence"_s), u"L"_s + n);
        EXPECT_EQ(text(*seven, u"lblDriver"_s + n + u"ID"_s), u"ID"_s + n);
        EXPECT_EQ(text(*seven, u"lblDriver"_s + n + u"Passport"_s), u"P"_s + n);
    }
    EXPECT_EQ(text(*seven, u"lblPickupAddress1"_s), u"Depot"_s);
    auto five = fill(5);
    // Layout 5 spreads the customer's five delivery lines over two groups of fields: three in the
    // delivery fields and two in the pickup fields. The booking's own "Airport" and "Depot" do not
    // appear there.
    const QStringList lines{text(*five, u"lblDelAddress1"_s), text(*five, u"lblDelAddress2"_s),
                            text(*five, u"lblDelAddress3"_s), text(*five, u"lblPickupAddress1"_s),
                            text(*five, u"lblPickupAddress2"_s)};
    EXPECT_EQ(lines, QStringList({u"Dock 4"_s, u"Quay 2"_s, u"Harbour"_s, u"Gate B"_s, u"8001"_s}));
    EXPECT_EQ(text(*five, u"lblDriver3Licence"_s), u"L3"_s);
}

TEST_F(VehicleDocumentsTest, EverySettingFillsAFullBookingOnOnePage)
{
    // Enough costs to fill all the rows and bring in the summed last line, which is the longest
    // list a page has to hold.
    for (int i = 1; i <= 12; ++i)
        cost(0, 1, 10, 11.5);
    booking.setInvoiced(true);
    booking.setInvoiceNum(u"INV9"_s);
    for (std::int16_t setting = 0; setting <= 7; ++setting) {
        for (const QString& title : {u"TAX INVOICE"_s, u"DELIVERY NOTE"_s}) {
            auto layout = fill(setting, title);
            const report::Document document = layout->layoutPages();
            // ASSERT ends the test here if the count is wrong, before the first page is read.
            ASSERT_EQ(document.pageCount(), 1) << setting << " " << title.toStdString();
            EXPECT_EQ(document.pages[0].findAll(u"lblCompany"_s).size(), 1u) << setting;
            EXPECT_TRUE(document.texts().contains(u"INV9"_s)) << setting;
            // Cost lines belong to the invoice only, so the summed line must be absent from the
            // delivery note although the booking is the same. The invoice number checked above is
            // expected on both.
            EXPECT_EQ(document.texts().contains(u"Other charges"_s), title == u"TAX INVOICE"_s) << setting;
        }
    }
}

TEST(VehicleDocumentLayoutsTest, EachLayoutHoldsItsFixedTextsAndHidesWhatIsShownOnlyWhenNeeded)
{
    // Gives the text together with its visibility, or nothing when the layout lacks the object, so
    // that one comparison covers all three.
    const auto caption = [](report::DataReport& layout, const QString& name) {
        const report::ReportObject* o = layout.Sections(1).findObject(name);
        return o ? std::optional(std::pair(o->text, o->visible)) : std::nullopt;
    };
    // Collects the visible objects only: a text that is present but hidden counts as not shown.
    const auto shownStarting = [](report::DataReport& layout, const QString& start) {
        QStringList found;
        for (const report::ReportObject& o : layout.Sections(1).objects)
            if (o.visible && o.text.startsWith(start))
                found << o.text;
        return found;
    };
    // The prefix search is followed by a match on the whole text, so "TYPE" is not found merely
    // because a longer caption starts with it.
    const auto shown = [&](report::DataReport& layout, const QString& text) {
        return shownStarting(layout, text).contains(text);
    };
    for (const std::int16_t setting : {0, 1, 4, 5, 6, 7}) {
        const auto layout = VehicleDocumentLayout(setting);
        EXPECT_EQ(layout->Caption, u"Invoice"_s);
        ASSERT_EQ(layout->layout().sections.size(), 1u);
        EXPECT_EQ(layout->Sections(1).name, u"Section1"_s);
        EXPECT_EQ(layout->Sections(1).kind, report::SectionKind::Detail);
        EXPECT_EQ(caption(*layout, u"lblTotal1"_s), std::pair(u"Total Tax"_s, true)) << setting;
        EXPECT_EQ(caption(*layout, u"lblTotal2"_s), std::pair(u"Total Excl Tax"_s, true)) << setting;
        EXPECT_EQ(caption(*layout, u"lblTotal3"_s), std::pair(u"Total Incl Tax"_s, true)) << setting;
        // Hidden until a fill needs it, as are the number itself and the two lines checked next. A
        // fill must turn them on; if the layout showed them from the start, a delivery note would
        // have to hide them again.
        EXPECT_EQ(caption(*layout, u"lblInvNum"_s), std::pair(u"INVOICE NUMBER :"_s, false)) << setting;
        for (const QString& hidden : {u"RptlblInvNum"_s, u"Line1"_s, u"Line2"_s})
            EXPECT_FALSE(layout->Sections(1).Controls(hidden).visible) << setting << " " << hidden.toStdString();
        for (const report::ReportObject& o : layout->Sections(1).objects)
            EXPECT_EQ(o.font.family, u"Arial"_s) << o.name.toStdString();
        // One declaration each, above the renter's signature.
        const QStringList declarations = shownStarting(*layout, u"I have read and understood"_s) +
                                         shownStarting(*layout, u"I hereby warrant"_s) +
                                         shownStarting(*layout, u"I have read and agree to be bound"_s) +
                                         shownStarting(*layout, u"I agree to the standard terms"_s);
        ASSERT_EQ(declarations.size(), 1) << setting;
        // Settings 5, 6 and 7 each have a declaration of their own, and the other layouts tested
        // here share one. As just one was found above, the right opening also means that no other
        // declaration is printed.
        const char* opening = setting == 5   ? "I hereby warrant"
                              : setting == 6 ? "I have read and agree to be bound"
                              : setting == 7 ? "I agree to the standard terms"
                                             : "I have read and understood";
        EXPECT_TRUE(declarations[0].startsWith(QString::fromLatin1(opening))) << setting;
    }

    struct Case {
        std::int16_t setting;
        const char* text;
        bool shown;
    };
    // These texts are compared letter for letter, spelling and quote marks included. The waiver
    // note, for example, ends without a full stop in layout 0 and with one in layout 1. False
    // means the text may not be visible, whether it is hidden or absent.
    const Case cases[] = {
        {0, "N.B. Collision Damage Waiver excludes towing charges and damage to windscreens, tyres or rims", true},
        {1, "N.B. Collision Damage Waiver excludes towing charges and damage to windscreens, tyres or rims.", true},
        {0, "AGENT`S NAME", true},   {0, "COMMISSION ADVICE", true}, {0, "VEHICLE CONDITION OUT", true},
        {0, "DATE DUE", true},       {1, "Flight", true},            {4, "Flight", false},
        {4, "ADD. DRIVERS (First & Laste Name)", true}, {1, "PARTICULARS OF HIRED VEHICLE", true},
        {5, "CVC NO.", false},       {5, "DAYS USED", true},         {5, "INSURANCE (PER DAY)", true},
        {6, "VEHICLE CONDITION OUT", false}, {6, "COMMISSION ADVICE", false},
        {6, "COLLISION DAMAGE AND THEFT WAIVER", false}, {6, "TYPE", false}, {6, "INSURANCE SECTION", true},
        {6, "I agree to the terms under paragraph 14.5", true}, {0, "TYPE", true},
        {7, "PARTICULARS OF DRIVER`S", true}, {7, "Hirer`s signature :", true},
        {7, "Rental agent`s signature :", true}, {7, "ESTIMATED CHARGE CALCULATION", true},
    };
    for (const Case& c : cases) {
        const auto layout = VehicleDocumentLayout(c.setting);
        EXPECT_EQ(shown(*layout, QString::fromLatin1(c.text)), c.shown) << c.setting << " " << c.text;
    }
    const auto plain = VehicleDocumentLayout(0);
    // Hidden here although a fill still writes the charged distance into it; the text can be read
    // from the field but does not print.
    EXPECT_FALSE(plain->Sections(1).Controls(u"lblDistCharged"_s).visible);
    const auto five = VehicleDocumentLayout(5);
    // The payment fields are kept in this layout but hidden, because every fill sets them and
    // needs to find them.
    for (const QString& hidden : {u"lblPayType"_s, u"lblCreditNo"_s, u"lblExpDate"_s, u"lblCVVNo"_s})
        EXPECT_FALSE(five->Sections(1).Controls(hidden).visible) << hidden.toStdString();
    const auto six = VehicleDocumentLayout(6);
    EXPECT_FALSE(six->Sections(1).Controls(u"lblStandardPremium"_s).visible);
    EXPECT_FALSE(six->Sections(1).Controls(u"lblSuperAmount"_s).visible);
    EXPECT_TRUE(six->Sections(1).Controls(u"lblStandardAmount"_s).visible);
    EXPECT_EQ(six->Sections(1).Controls(u"Image1"_s).kind, report::ObjectKind::Picture);
    // The value call yields an empty text when nothing was found, so the check fails instead of
    // reading past the end. The closing space is part of the text.
    EXPECT_TRUE(shownStarting(*six, u"I have read and agree to be bound"_s).value(0).endsWith(u"agreement. "_s));
    EXPECT_EQ(caption(*VehicleDocumentLayout(1), u"lblInvHeader"_s), std::pair(u"RENTAL AGREEMENT"_s, true));
    EXPECT_EQ(caption(*VehicleDocumentLayout(4), u"lblKMOut"_s), std::pair(u"Dist out :"_s, true));
}

TEST(VehicleDocumentLayoutsTest, EveryLayoutCarriesTheFieldsEveryFillSets)
{
    // The names a fill writes to whatever the setting. A layout that has no use for one of them
    // should hide it and not drop it; a field added to the common fill belongs in this list as
    // well.
    QStringList names{u"lblCompany"_s, u"lblTel"_s, u"lblFax"_s, u"lblVat"_s, u"lblInvoiceType"_s, u"lblInvNum"_s,
                      u"RptlblInvNum"_s, u"lblBookingNo"_s, u"lblAccountCode"_s, u"lblCompanyName"_s,
                      u"lblTaxReference"_s, u"lblUserDef1"_s, u"lblClientTel"_s, u"lblOrderNum"_s,
                      u"lblPickupAddress1"_s, u"lblPickupAddress2"_s, u"lblPayType"_s, u"lblCreditNo"_s,
                      u"lblExpDate"_s, u"lblCVVNo"_s, u"lblDistIn"_s, u"lblDistOut"_s, u"lblDateIn"_s, u"lblDateOut"_s,
                      u"lblRegNo"_s, u"lblItemMake"_s, u"Line1"_s, u"Line2"_s, u"lblTotalVat"_s, u"lblTotalExc"_s,
                      u"lblGrandTotal"_s, u"lblDuration1"_s, u"lblAppPrice1"_s};
    for (int i = 1; i <= 4; ++i)
        names << u"lblAddress%1"_s.arg(i) << u"lblCompanyAdd%1"_s.arg(i) << u"lblheader%1"_s.arg(i);
    for (int i = 1; i <= 3; ++i)
        names << u"lblDelAddress%1"_s.arg(i) << u"lblAppDesc%1"_s.arg(i) << u"lblAppPrice%1"_s.arg(i)
              << u"lblTotal%1"_s.arg(i);
    // Eleven rows, the last of which takes the sum when there are more lines than rows.
    for (int i = 1; i <= 11; ++i)
        names << u"lblDescription%1"_s.arg(i) << u"lblVat%1"_s.arg(i) << u"lblNettPrice%1"_s.arg(i);
    // One fewer than the rows, because the first row shows its quantity in lblDuration1.
    for (int i = 1; i <= 10; ++i)
        names << u"lblQty%1"_s.arg(i);
    for (const std::int16_t setting : {0, 1, 4, 5, 6, 7}) {
        const auto layout = VehicleDocumentLayout(setting);
        // Returns the names it could not find, so a failure lists the absent fields themselves.
        EXPECT_EQ(layout->layout().missingNames({u"Section1"_s}, names), QStringList()) << setting;
        // The logo is the exception to the common names: layout 0 has none, and the fill has to
        // cope with that.
        EXPECT_EQ(layout->Sections(1).findObject(u"imgLogo"_s) != nullptr, setting != 0) << setting;
    }
}

} // namespace
} // namespace qb
