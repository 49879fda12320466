/*
 * Fills the printed booking documents from a booking or contract in a test database and reads back
 * the text, visibility and position of their controls, in places also the laid-out pages.
 * Customers, costs and contracts are inserted by SQL before the object is loaded, while prices and
 * quantities are mostly set on the loaded object, which is then handed to a document. The
 * documents come from designer functions that return a shared instance, so what one call leaves
 * behind can show in the next; several tests check for this or unload the document. The fixtures
 * build on each other: the basic one holds company, customer and booking, and two more add a
 * contract or the wording of the letters.
 */
#include "documents/DRConfirmation.h"
#include "documents/DRGeneralBookingForm.h"
#include "documents/DRGroupRoomInvoice.h"
#include "documents/DRInvoice.h"
#include "documents/DRRoomPlain.h"

#include "bookings/BookingFixture.h"
#include "bookings/ChartSettings.h"
#include "bookings/clsReservation.h"
#include "contracts/clsGroupReservation.h"
#include "core/clsINIFiler.h"
#include "documents/BookingDesigners.h"
#include "platform/report/Output.h"
#include "platform/system/Regional.h"

#include <QStringList>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

Currency cur(double v) { return Currency::fromDouble(v); }

// Sets up one company, one customer C1 and booking 1204 for February 2024, and offers short ways
// to add costs, load the booking and read a control. The two fixtures further down derive from it.
class BookingDocumentsTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        // The documents print the current date, so the clock stands still at 5 March 2024 and the
        // expected dates can be fixed texts.
        clock::pin(DateTime::fromDate(QDate(2024, 3, 5)));
        Parameters()->setCompanyName(u"Kaya Hire"_s);
        Parameters()->setAddress(0, u"4 Loop Road"_s);
        Parameters()->setAddress(1, u"Springs"_s);
        Parameters()->setTel(u"011 1"_s);
        Parameters()->setFax(u"011 2"_s);
        Parameters()->setTaxNumber(u"4001"_s);
        Parameters()->setCustomerInvoiceNote(u"Thank you"_s);
        Parameters()->setTaxAllow(true);
        Parameters()->Save();
        // The first address line is empty on purpose: the invoice must keep the second line in its
        // own place, while the letters must skip the gap when they join the lines.
        ExecuteCompanySql(u"INSERT INTO CustomerMaster (Number, Description, Address1, Address2, Address3, Telephone, "_s
                          u"Fax, CellPhone, ExemptRef) VALUES ('C1', 'Jo Smith', '', '12 Main Road', 'Springs', "_s
                          u"'021 1', '021 2', '082 3', 'EX9')"_s);
        // AllowTax is off for this item. The property invoice then prints no tax for it, while the
        // room invoice still shows 15.00.
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, TaxCode, AllowTax) VALUES ('ROOM1', 'Double room', 1, "_s
                          u"False)"_s);
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, TaxCode) VALUES ('BRK', 'Breakfast', 1)"_s);
        insertBooking(1204, u"ROOM1"_s, u"A"_s, u"1 February 2024"_s, u"29 February 2024"_s);
        // The path names no existing file, so a test can see the logo control being shown and
        // placed without a picture in it.
        setLogo(u"/no/such/logo.png"_s);
    }
    void TearDown() override
    {
        // The logo path, the layout setting and the clock live outside this object, so they are
        // put back here for the tests that follow.
        setLogo(QString());
        InvoiceLayout() = 0;
        clock::unpin();
    }

    // Goes through the default INI file, since the documents take the logo from there and not from
    // the company database.
    static void setLogo(const QString& path)
    {
        clsINIFiler ini;
        ini.OpenDefaultINIFile();
        ini.WriteValue(u"ItemGrid"_s, u"InvoicePicturePath"_s, path);
    }
    // Adds one extra cost to booking 1204. Type 2 is used for a priced line and type 1 for a
    // remark that prints without amounts. The remark is filled in last, so a percent sign and
    // digit inside it could not be taken for a placeholder by a later arg call.
    static void cost(int type, double qty, double excl, double incl, const QString& remark = QString())
    {
        ExecuteCompanySql(u"INSERT INTO ReservationAdditionalCosts (ReservationNum, Type, RateCode, Qty, ExclCharge, "_s
                          u"InclCharge, Remarks, TaxCode) VALUES (1204, %1, 'BRK', %2, %3, %4, %5, 1)"_s.arg(type)
                              .arg(qty)
                              .arg(excl)
                              .arg(incl)
                              .arg(SqlString(remark)));
    }
    // The booking as loaded, priced 115.00 at 15 % for 3 days and 2 persons.
    clsReservation& loaded()
    {
        // Each call replaces the booking held by the fixture, so a reference from an earlier call
        // is no longer valid after the next one.
        booking = std::make_unique<clsReservation>();
        booking->LoadFromId(1204);
        // Set after loading, as LoadFromId would overwrite them. They change the object alone and
        // are not saved, so each call starts again from the stored booking.
        booking->setItemPrice(cur(115));
        booking->setTaxPerc(cur(15));
        booking->setDurationCharged(cur(3));
        booking->setQtyMain(cur(2));
        return *booking;
    }
    // Reads the control as the last fill left it, without laying out pages. Rows that repeat in
    // the detail section have to be read from the pages instead.
    static QString text(report::DataReport& r, const char* section, const char* control)
    {
        return r.Sections(QString::fromLatin1(section)).Controls(QString::fromLatin1(control)).text;
    }
    static bool shown(report::DataReport& r, const char* section, const char* control)
    {
        return r.Sections(QString::fromLatin1(section)).Controls(QString::fromLatin1(control)).visible;
    }

    std::unique_ptr<clsReservation> booking;
};

TEST_F(BookingDocumentsTest, EachLayoutHoldsEveryNameItsCodeWrites)
{
    // Every document class lists the section and control names its code uses. Comparing these with
    // the layout finds a renamed or missing control here, before a document fails while it is
    // being filled.
    const struct {
        const char* name;
        report::Layout layout;
        QStringList sections;
        QStringList controls;
    } cases[] = {
        {"DRRoomPlain", DRRoomPlain().layout(), DRRoomPlain::SectionNames(), DRRoomPlain::ControlNames()},
        {"DRGroupRoomInvoice", DRGroupRoomInvoice().layout(), DRGroupRoomInvoice::SectionNames(),
         DRGroupRoomInvoice::ControlNames()},
        {"DRInvoice", DRInvoice().layout(), DRInvoice::SectionNames(), DRInvoice::ControlNames()},
        {"DRConfirmation", DRConfirmation().layout(), DRConfirmation::SectionNames(), DRConfirmation::ControlNames()},
        {"DRGeneralBookingForm", DRGeneralBookingForm().layout(), DRGeneralBookingForm::SectionNames(),
         DRGeneralBookingForm::ControlNames()},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(c.layout.missingNames(c.sections, c.controls), QStringList());
        // Checked first and fatally, because the loop below uses one index for both lists. The
        // sections must also stand in the listed order.
        ASSERT_EQ(c.layout.sections.size(), static_cast<std::size_t>(c.sections.size()));
        for (std::size_t i = 0; i < c.layout.sections.size(); ++i)
            EXPECT_EQ(c.layout.sections[i].name, c.sections[static_cast<int>(i)]);
    }
}

TEST_F(BookingDocumentsTest, TheRoomInvoiceFillsTheCompanyCustomerRoomLineCostsAndTotals)
{
    // One priced line and one remark. With the room's 115.00, of which 15.00 is tax, the totals
    // become 100 + 20 = 120.00 without tax, 15 + 3 = 18.00 tax and 138.00 in all. The price covers
    // the whole stay and is not multiplied by the 3 days or 2 persons.
    cost(2, 2, 20, 23);
    cost(1, 0, 0, 0, u"Bring your ID"_s);
    clsReservation& b = loaded();
    b.setRemarks(u"Late arrival"_s);
    InvoiceLayout() = 2;
    DRRoomPlain& r = RoomPlainDesigner();
    r.RoomInvoice(b, u"TAX INVOICE"_s);

    const struct {
        const char* section;
        const char* control;
        QString expected;
    } cases[] = {
        {"ReportHeader", "lblCompany", u"KAYA HIRE"_s},
        {"ReportHeader", "lblAddress1", u"4 LOOP ROAD"_s},
        {"ReportHeader", "lblAddress2", u"SPRINGS"_s},
        {"ReportHeader", "lblTel", u"TEL : 011 1"_s},
        {"ReportHeader", "lblVat", u"TAX REG NO. 4001"_s},
        {"ReportHeader", "lblInvoiceType", u"TAX INVOICE"_s},
        {"ReportHeader", "lblDate", DateText(QDate(2024, 3, 5), u"Long Date"_s)},
        {"ReportHeader", "lblDateIn", QDate(2024, 2, 1).toString(regional().shortDateFormat)},
        {"ReportHeader", "lblCompanyName", u"Jo Smith"_s},
        {"ReportHeader", "lblCompanyAdd2", u"12 Main Road"_s},
        {"ReportHeader", "lblTaxReference", u"CUSTOMER TAX NO : EX9"_s},
        {"ReportHeader", "lblBookingNo", u"1204"_s},
        {"ReportHeader", "lblGuestDesc", u"Customer"_s},
        {"ReportHeader", "lblHeader1", u"Room/Itm"_s},
        {"ReportHeader", "lblHeader4", u"Person/Qty"_s},
        {"ReportHeader", "lblCode1", u"ROOM1"_s},
        {"ReportHeader", "lblDescription1", u"Double room"_s},
        {"ReportHeader", "lblDuration1", u"3"_s},
        {"ReportHeader", "lblPerson1", u"2"_s},
        {"ReportHeader", "lblVat1", u"15.00"_s},
        {"ReportHeader", "lblNettPrice1", u"115.00"_s},
        {"ReportFooter", "lblTotalVat", u"18.00"_s},
        {"ReportFooter", "lblTotalExc", u"120.00"_s},
        {"ReportFooter", "lblGrandTotal", u"138.00"_s},
        {"ReportFooter", "lblMemo", u"Late arrival"_s},
        {"ReportFooter", "lblCustomerInvoiceNote", u"Thank you"_s},
    };
    for (const auto& c : cases)
        EXPECT_EQ(text(r, c.section, c.control), c.expected) << c.control;
    // The booking has not been invoiced, so both the heading of the invoice number and its value
    // are hidden.
    EXPECT_FALSE(shown(r, "ReportHeader", "lblInvNum"));
    EXPECT_FALSE(shown(r, "ReportHeader", "RptlblInvNum"));
    EXPECT_TRUE(shown(r, "ReportHeader", "lblAccountholder"));
    EXPECT_TRUE(shown(r, "ReportFooter", "lblMemoH"));
    EXPECT_EQ(r.Caption, u"Invoice"_s);

    const report::Document document = r.layoutPages();
    ASSERT_EQ(document.pageCount(), 1);
    const auto rows = document.pages[0].findAll(u"txtDescription"_s);
    // Both costs get a detail row, in the order in which they were added. The remark is the second
    // one, and its amount stays blank instead of showing 0.00.
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[1]->text, u"Bring your ID"_s);
    const auto amounts = document.pages[0].findAll(u"txtInclAmount"_s);
    EXPECT_EQ(amounts[0]->text, u"23.00"_s);
    EXPECT_EQ(amounts[1]->text, QString());
}

TEST_F(BookingDocumentsTest, TheInvoiceLayoutSettingPlacesTheLogoAndHeaderForEachInvoice)
{
    // A newly built document gives the designed positions to compare with, untouched by the moves
    // made on the shared instance.
    const report::Layout designed = DRRoomPlain().layout();
    const report::Section& plain = designed.sections[0];
    // The property flag chooses between PropertyInvoice and RoomInvoice. Setting 1 puts the logo
    // on the left at 167 and moves customer lines to the right; setting 2 puts the logo at 5611,
    // aligned to the right.
    const struct {
        std::int16_t setting;
        bool property;
        const char* control;
        int left;
        report::HAlign align;
    } cases[] = {
        {1, false, "lblInvoiceType", 167, report::HAlign::Left},
        {1, false, "lblInvNum", 5611, report::HAlign::Left},
        {1, false, "DateIn", 5611, report::HAlign::Left},
        {1, false, "lblCompanyName", 167, report::HAlign::Left},
        {1, false, "lblAddress3", 5000, report::HAlign::Right},
        {1, true, "RptlblInvNum", 1855, report::HAlign::Left},
        {1, true, "lblDateOut", 1855, report::HAlign::Left},
        {1, true, "lblCompanyAdd4", 5000, report::HAlign::Right},
        {1, true, "lblTaxReference", 5000, report::HAlign::Right},
        {1, true, "imgLogo", 167, report::HAlign::Left},
        {2, true, "imgLogo", 5611, report::HAlign::Right},
        {5, false, "lblCompany", 173, report::HAlign::Left},
    };
    DRRoomPlain& r = RoomPlainDesigner();
    for (const auto& c : cases) {
        // The setting is read while the invoice is filled, so it has to be in place before the
        // call.
        InvoiceLayout() = c.setting;
        if (c.property)
            r.PropertyInvoice(loaded(), u"QUOTE"_s);
        else
            r.RoomInvoice(loaded(), u"QUOTE"_s);
        const report::ReportObject& o = r.Sections(u"ReportHeader"_s).Controls(QString::fromLatin1(c.control));
        EXPECT_EQ(std::pair(o.left, o.align), std::pair(c.left, c.align)) << c.setting << " " << c.control;
        // A setting moves controls sideways only. Their height on the page must stay as designed.
        EXPECT_EQ(o.top, plain.findObject(QString::fromLatin1(c.control))->top) << c.control;
        EXPECT_TRUE(shown(r, "ReportHeader", "imgLogo"));
        // The logo file named in the settings is missing.
        EXPECT_TRUE(r.Sections(u"ReportHeader"_s).Controls(u"imgLogo"_s).picture.isNull());
    }
    // After all those moves, setting 0 must bring back the designed arrangement on the same
    // instance: the logo hidden and the invoice type at 5611 again.
    InvoiceLayout() = 0;
    r.RoomInvoice(loaded(), u"QUOTE"_s);
    EXPECT_FALSE(shown(r, "ReportHeader", "imgLogo"));
    EXPECT_EQ(r.Sections(u"ReportHeader"_s).Controls(u"lblInvoiceType"_s).left, 5611);
}

TEST_F(BookingDocumentsTest, TheRoomInvoiceShowsWhatTheBookingHoldsAndNothingOfTheDocumentBefore)
{
    DRRoomPlain& r = RoomPlainDesigner();
    {
        clsReservation& b = loaded();
        b.setInvoiced(true);
        b.setInvoiceNum(u"INV0042"_s);
        // The same name as the customer's. Naming the person twice would say nothing new, so the
        // guest and account holder labels are both hidden.
        b.setClientDescription(u"Jo Smith"_s);
        r.RoomInvoice(b, u"TAX INVOICE"_s);
        EXPECT_TRUE(shown(r, "ReportHeader", "lblInvNum"));
        EXPECT_EQ(text(r, "ReportHeader", "RptlblInvNum"), u"INV0042"_s);
        EXPECT_FALSE(shown(r, "ReportHeader", "lblAccountholder"));
        EXPECT_FALSE(shown(r, "ReportHeader", "lblGuest"));
        EXPECT_EQ(text(r, "ReportHeader", "lblGuestDesc"), QString());
        EXPECT_FALSE(shown(r, "ReportFooter", "lblMemoH"));
        EXPECT_FALSE(shown(r, "ReportFooter", "lblMemo"));
    }
    {
        // A name that differs in case only is another person's; the earlier invoice's number is gone.
        clsReservation& b = loaded();
        b.setClientDescription(u"JO SMITH"_s);
        r.RoomInvoice(b, u"TAX INVOICE"_s);
        // The number was shown for the invoice before this one. The booking has been loaded afresh
        // and is not invoiced, so the shared document has to hide it again.
        EXPECT_FALSE(shown(r, "ReportHeader", "lblInvNum"));
        EXPECT_TRUE(shown(r, "ReportHeader", "lblGuest"));
        EXPECT_EQ(text(r, "ReportHeader", "lblGuestDesc"), u"JO SMITH"_s);
    }
    {
        // A contract line whose tariff goes to the contract: no room line, its costs and totals still.
        cost(2, 1, 20, 23);
        clsReservation& b = loaded();
        // With a contract number and its costs kept on the reservation, the 115.00 is left to the
        // contract. The total is therefore the extra cost of 23.00 alone, and the pages hold one
        // cost row.
        b.setGroupNumber(5);
        b.setCostToReservation(true);
        r.RoomInvoice(b, u"TAX INVOICE"_s);
        EXPECT_EQ(text(r, "ReportHeader", "lblCode1"), QString());
        EXPECT_EQ(text(r, "ReportHeader", "lblNettPrice1"), QString());
        EXPECT_EQ(text(r, "ReportFooter", "lblGrandTotal"), u"23.00"_s);
        EXPECT_EQ(r.layoutPages().pages[0].findAll(u"txtCode"_s).size(), 1u);
    }
    ExecuteCompanySql(u"UPDATE CustomerMaster SET ExemptRef = ''"_s);
    r.RoomInvoice(loaded(), u"TAX INVOICE"_s);
    // Without a tax reference the whole text is blank; the words "CUSTOMER TAX NO :" must not be
    // printed on their own.
    EXPECT_EQ(text(r, "ReportHeader", "lblTaxReference"), QString());
}

// The price is not lowered by the tax that is left out: 115.00 stays 115.00 and the tax column
// reads 0.00.
TEST_F(BookingDocumentsTest, AnUntaxedPropertyPrintsNoTaxAndTheFullPrice)
{
    BusinessType() = business::PropertyManagement;
    DRRoomPlain& r = RoomPlainDesigner();
    r.PropertyInvoice(loaded(), u"TAX INVOICE"_s);
    EXPECT_EQ(text(r, "ReportHeader", "lblVat1"), u"0.00"_s);
    EXPECT_EQ(text(r, "ReportHeader", "lblNettPrice1"), u"115.00"_s);
}

// Adds contract 9 with two bookings and one extra cost, and catches the preview in place of a
// window. A test shows the invoice and then reads the caught captions and pages.
class GroupInvoiceTest : public BookingDocumentsTest {
protected:
    void SetUp() override
    {
        BookingDocumentsTest::SetUp();
        // A code and a description of unusual length, to show that the printed line does not cut
        // them off.
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, TaxCode) VALUES ('TRAILER-LONG-1', "_s
                          u"'A trailer whose description runs on past forty letters', 1)"_s);
        ExecuteCompanySql(u"INSERT INTO Groups ([Number], Description, Status, DateStart, DateEnd, ClientCode, BranchID, "_s
                          u"InvoiceNum) VALUES (9, 'Kaya', 'A', #1 February 2024#, #29 February 2024#, 'C1', 0, '')"_s);
        insertBooking(1, u"ROOM1"_s, u"A"_s, u"1 February 2024"_s, u"29 February 2024"_s, 9);
        insertBooking(2, u"TRAILER-LONG-1"_s, u"A"_s, u"1 February 2024"_s, u"29 February 2024"_s, 9);
        // The comparison in brackets is true for booking 1 alone, so one booking carries its own
        // tariff and the other leaves it to the contract. The 2.5 days are there to test the
        // rounding to whole days.
        ExecuteCompanySql(u"UPDATE Bookings SET ItemPrice = 115, TaxCode = 1, DurationCharged = 2.5, QtyMain = 3, "_s
                          u"TariffToReservation = (BookingNumber = 1) WHERE GroupNumber = 9"_s);
        // Four units at 40.00 without tax and 46.00 with it, which is 40 plus 15 %.
        ExecuteCompanySql(u"INSERT INTO GroupAdditionalCosts (GroupNum, Type, Rate, Qty, Amount, Remarks, TaxPerc, "_s
                          u"ExclCharge, TaxCode) VALUES (9, 2, 'BRK', 4, 46, '', 15, 40, 1)"_s);
        // Loaded after the inserts, so that the contract's totals include its bookings and its
        // cost.
        contract.LoadFromId(9);
        // The pages are laid out inside the callback, while the report's lines are still open.
        // Once ShowInvoiceForGroup has returned they are closed, as the tests check.
        report::setPreviewer([this](const report::PreviewRequest& request) {
            captions << request.caption;
            pages = request.report->layoutPages();
        });
    }
    void TearDown() override
    {
        // The previewer refers to this fixture, so it must be removed before the fixture is
        // destroyed.
        report::setPreviewer({});
        BookingDocumentsTest::TearDown();
    }
    // The texts of one control in printing order, one for each time it appears on the first page
    // of the last preview.
    QStringList column(const char* control) const
    {
        QStringList texts;
        for (const report::PageItem* item : pages.pages.at(0).findAll(QString::fromLatin1(control)))
            texts << item->text;
        return texts;
    }

    clsGroupReservation contract;
    QStringList captions;
    report::Document pages;
};

// Equipment hire leaves out ROOM1, the booking that carries its own tariff, while vehicle hire
// lists both bookings. The extra cost comes last in both.
TEST_F(GroupInvoiceTest, EachBusinessTypeListsItsContractLinesUnderTheContractsTotals)
{
    const struct {
        std::int32_t type;
        QStringList codes;
        QString heading;
    } cases[] = {
        {business::EquipmentHire, {u"TRAILER-LONG-1"_s, u"BRK"_s}, u"Room"_s},
        {business::VehicleHire, {u"ROOM1"_s, u"TRAILER-LONG-1"_s, u"BRK"_s}, u"Vehicle"_s},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.type);
        BusinessType() = c.type;
        // Cleared for each case, so that exactly one new caption proves this call opened a preview
        // and that the pages are its own.
        captions.clear();
        DRGroupRoomInvoice& r = GroupRoomInvoiceDesigner();
        r.ShowInvoiceForGroup(contract);
        ASSERT_EQ(captions, QStringList{u"Consolidated Invoice"_s});
        EXPECT_EQ(column("lblCode"), c.codes);
        EXPECT_EQ(column("lblHeader1"), QStringList{c.heading});
        // Long codes and descriptions are the records' own; days and persons are whole numbers.
        EXPECT_TRUE(column("lblDescription").contains(u"A trailer whose description runs on past forty letters"_s));
        // A cost line has no persons, and its quantity of 4 appears in the column for days. The
        // first line's 2.5 days print as 2, since a half is rounded to the even number.
        EXPECT_EQ(column("lblPerson").last(), QString());
        EXPECT_EQ(column("lblDuration").last(), u"4"_s);
        EXPECT_EQ(column("lblDuration").first(), u"2"_s);
        EXPECT_EQ(column("lblTax").first(), u"15.00"_s);
        EXPECT_EQ(column("lblIncl").last(), u"46.00"_s);
        // Compared with the contract's own totals and not with the sum of the printed lines,
        // because the list may leave out a booking.
        EXPECT_EQ(text(r, "Section5", "lblTotalIncl"), MoneyText00(contract.GetInvoiceInclTotal()));
        EXPECT_EQ(text(r, "Section5", "lblTotalExcl"), MoneyText00(contract.GetInvoiceExclTotal()));
        EXPECT_EQ(text(r, "Section4", "lblGroupNum"), u"9"_s);
        EXPECT_EQ(text(r, "Section4", "lblTaxReference"), u"CLIENT TAX NUMBER : EX9"_s);
        EXPECT_FALSE(shown(r, "Section4", "InvNum"));
        EXPECT_FALSE(r.Lines()->isOpen());
    }
    // Property management has no consolidated invoice, so the call must return without opening a
    // preview.
    BusinessType() = business::PropertyManagement;
    captions.clear();
    GroupRoomInvoiceDesigner().ShowInvoiceForGroup(contract);
    EXPECT_EQ(captions, QStringList());
}

TEST_F(GroupInvoiceTest, TheLogoSettingArrangesTheRoomInvoiceOnly)
{
    // For equipment hire, setting 1 shows the logo and moves the contract number from 7332 to
    // 1855. For vehicle hire the logo is shown and the number stays at 7332 whatever the setting.
    const struct {
        std::int32_t type;
        std::int16_t setting;
        bool logoShown;
        int groupNumberLeft;
    } cases[] = {
        {business::EquipmentHire, 0, false, 7332},
        {business::EquipmentHire, 1, true, 1855},
        {business::VehicleHire, 0, true, 7332},
        {business::VehicleHire, 1, true, 7332},
    };
    for (const auto& c : cases) {
        BusinessType() = c.type;
        InvoiceLayout() = c.setting;
        DRGroupRoomInvoice& r = GroupRoomInvoiceDesigner();
        r.ShowInvoiceForGroup(contract);
        EXPECT_EQ(shown(r, "Section4", "imgLogo"), c.logoShown) << c.type << " " << c.setting;
        EXPECT_EQ(r.Sections(u"Section4"_s).Controls(u"lblGroupNum"_s).left, c.groupNumberLeft)
            << c.type << " " << c.setting;
    }
}

TEST_F(BookingDocumentsTest, TheGeneralInvoiceWorksTheLineTaxOutOfThePrice)
{
    // The price includes its tax, so the tax is price × rate / (100 + rate): 100 × 15 / 115 =
    // 13.04, which leaves 86.96. When the company charges no tax, the whole price counts as the
    // amount without tax.
    const struct {
        bool taxAllow;
        double percentage;
        double price;
        const char* excl;
        const char* tax;
    } cases[] = {
        {true, 15, 100, "86.96", "13.04"},
        {true, 14, 114, "100.00", "14.00"},
        {false, 15, 114, "114.00", "0.00"},
    };
    for (const auto& c : cases) {
        Parameters()->setTaxAllow(c.taxAllow);
        DRInvoice& r = InvoiceDesigner();
        clsReservation& b = loaded();
        b.setItemPrice(cur(c.price));
        b.setTaxPerc(cur(c.percentage));
        r.GenerateReport(b);
        EXPECT_EQ(text(r, "ReportHeader", "lblRate1"), QString::fromLatin1(c.excl)) << c.price;
        EXPECT_EQ(text(r, "ReportHeader", "lblTax1"), QString::fromLatin1(c.tax)) << c.price;
        EXPECT_EQ(text(r, "ReportHeader", "lblNettPrice1"), MoneyText00(cur(c.price)));
        // The company's own tax number and its heading go together: both are shown when tax is
        // allowed, and both are hidden when it is not.
        EXPECT_EQ(shown(r, "ReportHeader", "lblOwnVAT"), c.taxAllow);
        EXPECT_EQ(shown(r, "ReportHeader", "lblOwnVATH"), c.taxAllow);
        if (c.taxAllow) {
            EXPECT_EQ(text(r, "ReportHeader", "lblOwnVAT"), u"4001"_s);
        }
        // The one instance keeps its hidden tax labels until it is unloaded.
        r.Unload();
    }
}

TEST_F(BookingDocumentsTest, TheGeneralInvoiceHeadsTheBookingWithItsPeriodCustomerAndTerms)
{
    BusinessType() = business::PropertyManagement;
    // The captions are made anew after the business type is set, because their words follow it.
    // Property management is what turns the customer's heading into "Tenant Details".
    Captions() = std::make_unique<clsCaptions>();
    // Five different lines, so the printout shows how many the document has room for. The fourth
    // is printed, the fifth must not appear anywhere.
    ExecuteCompanySql(u"UPDATE CustomerMaster SET Address1 = 'L1', Address2 = 'L2', Address3 = 'L3', Address4 = 'L4', "_s
                      u"Address5 = 'L5-never'"_s);
    cost(2, 2, 20, 23);
    DRInvoice& r = InvoiceDesigner();
    clsReservation& b = loaded();
    // This invoice prints the duration as 2.5, unlike the group invoice, which rounds it to whole
    // days.
    b.setDurationCharged(cur(2.5));
    b.setQtyMain(cur(3));
    r.GenerateReport(b);
    EXPECT_EQ(text(r, "ReportHeader", "lblCustomerDetailsH"), u"Tenant Details"_s);
    EXPECT_EQ(text(r, "ReportHeader", "lblDates"), u"01 February 2024 to 29 February 2024"_s);
    EXPECT_EQ(text(r, "ReportHeader", "lblCurrentDate"), u"05 March 2024"_s);
    EXPECT_EQ(text(r, "ReportHeader", "lblDocumentType"), u"Pro Forma Invoice"_s);
    EXPECT_EQ(text(r, "ReportHeader", "lblDocNum"), u"1204"_s);
    EXPECT_EQ(text(r, "ReportHeader", "lblDuration1"), u"2.5"_s);
    EXPECT_EQ(text(r, "ReportHeader", "lblQty1"), u"3"_s);
    EXPECT_EQ(text(r, "ReportHeader", "lblCompanyAdd4"), u"L4"_s);
    EXPECT_EQ(text(r, "ReportHeader", "lblTaxH"), u"VAT"_s);
    EXPECT_EQ(text(r, "ReportFooter", "lblTotalInclH"), u"Total Incl VAT"_s);
    // The price of 115.00 plus the cost of 23.00. Neither the 2.5 days nor the quantity of 3
    // multiplies the price.
    EXPECT_EQ(text(r, "ReportFooter", "lblNettTotal"), u"138.00"_s);
    const QStringList printed = r.layoutPages().texts();
    EXPECT_FALSE(printed.contains(u"L5-never"_s));
    EXPECT_TRUE(printed.contains(u"23.00"_s));
    // The terms are compared letter for letter, so a change of their wording in the layout has to
    // be made here too.
    EXPECT_TRUE(printed.contains(u"5) No stock labels may under no circumnstances be removed from any garments or goods."_s));
}

// Shared ground for the confirmation and the booking form. The captions are built after the
// business type is chosen, as the letters take words such as "Reservation" and "Items" from them.
class BookingLettersTest : public BookingDocumentsTest {
protected:
    void SetUp() override
    {
        BookingDocumentsTest::SetUp();
        // The plant-hire words: a "Reservation" of "Items".
        BusinessType() = business::PlantHire;
        Captions() = std::make_unique<clsCaptions>();
    }
    // The confirmation as filled for the booking; the preview is not installed here.
    DRConfirmation& confirmation(clsReservation& b)
    {
        // Later calls fill this same instance again, so a returned reference shows the newest
        // letter and not the one it was first returned for.
        DRConfirmation& r = ConfirmationDesigner();
        r.ShowReport(b);
        return r;
    }
    DRGeneralBookingForm& form(clsReservation& b)
    {
        DRGeneralBookingForm& r = GeneralBookingFormDesigner();
        r.GenerateReport(b);
        return r;
    }
};

TEST_F(BookingLettersTest, HeadingsComeFromTheLetterSettingsOrTheirDefaults)
{
    // Each letter has its own heading setting and appends the booking number to it. The booking
    // form also puts "For Reservation" in between.
    Parameters()->setConfirmedHeader(u"BOOKING CONFIRMED"_s);
    Parameters()->setProvisionalHeader(u"PROVISIONAL BOOKING"_s);
    EXPECT_EQ(text(confirmation(loaded()), "Section1", "lbDetailHeader"), u"BOOKING CONFIRMED 1204"_s);
    EXPECT_EQ(text(form(loaded()), "Section1", "lbDetailHeader"), u"PROVISIONAL BOOKING For Reservation 1204"_s);
    // Empty settings bring in the built-in headings. The form then also prints a hint as its
    // message, while the confirmation's message stays blank.
    Parameters()->setConfirmedHeader(QString());
    Parameters()->setProvisionalHeader(QString());
    EXPECT_EQ(text(confirmation(loaded()), "Section1", "lbDetailHeader"), u"Document No 1204"_s);
    DRGeneralBookingForm& f = form(loaded());
    EXPECT_EQ(text(f, "Section1", "lbDetailHeader"), u"Reservation 1204"_s);
    EXPECT_EQ(text(f, "Section1", "lbMessage"), u"You can customize then General Booking Form in the Setup Form."_s);
    EXPECT_EQ(text(f, "Section1", "lblResDatesH"), u"Reservation Dates :"_s);
    EXPECT_EQ(text(f, "Section1", "lblNumberOfItemsH"), u"Number Of Items :"_s);
    EXPECT_EQ(text(confirmation(loaded()), "Section1", "lbMessage"), QString());
}

TEST_F(BookingLettersTest, TheConfirmationPrintsItsAmountsToTheCent)
{
    // The daily rate is the tariff divided by the days, 1234.60 / 3 = 411.53, and is blank when
    // either is zero. With no days the tariff drops out, so the costs of 150.75 are the total, and
    // less the deposit of 100 the balance is 50.75. A deposit above the total gives a balance of
    // 0.00, not a negative one.
    const struct {
        double price;
        double duration;
        double deposit;
        double costs;
        const char* total;
        const char* daily;
        const char* depositText;
        const char* balance;
    } cases[] = {
        {1234.60, 3, 500.50, 0, "1234.60", "411.53", "500.50", "734.10"},
        {0, 3, 100, 0, "0.00", "", "100.00", "0.00"},
        {900, 0, 100, 150.75, "150.75", "", "100.00", "50.75"},
        {900, 3, 0, 0, "900.00", "300.00", "0.00", "900.00"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.price);
        // Costs are stored in the database and would carry over from the row before, so they are
        // removed before this row adds its own.
        ExecuteCompanySql(u"DELETE FROM ReservationAdditionalCosts"_s);
        if (c.costs > 0)
            cost(2, 1, c.costs / 1.15, c.costs);
        clsReservation& b = loaded();
        b.setItemPrice(cur(c.price));
        b.setDurationCharged(cur(c.duration));
        // The letters print this amount as the deposit.
        b.setCNRefundAmount(cur(c.deposit));
        DRConfirmation& r = confirmation(b);
        EXPECT_EQ(text(r, "Section1", "lbTotalTariff"), QString::fromLatin1(c.total));
        EXPECT_EQ(text(r, "Section1", "lbDailyTariff"), QString::fromLatin1(c.daily));
        EXPECT_EQ(text(r, "Section1", "lbDeposit"), QString::fromLatin1(c.depositText));
        EXPECT_EQ(text(r, "Section1", "lbBalance"), QString::fromLatin1(c.balance));
    }
    clsReservation& b = loaded();
    EXPECT_EQ(text(confirmation(b), "Section1", "lbBookingFrom"), u"01/02/2024"_s);
    EXPECT_EQ(text(confirmation(b), "Section1", "lbDate"), u"05 March 2024"_s);
    EXPECT_EQ(text(confirmation(b), "Section1", "lbQty"), u"2"_s);
}

TEST_F(BookingLettersTest, TheBookingFormTotalsTheBookingAndKeepsTheDepositsCents)
{
    // Together with the price of 1000 this makes 1234.50. The form prints the total without its
    // last zero, as 1234.5, but the deposit with both decimals.
    cost(2, 1, 203.91, 234.50);
    clsReservation& b = loaded();
    b.setItemPrice(cur(1000));
    b.setCNRefundAmount(cur(250.5));
    DRGeneralBookingForm& f = form(b);
    EXPECT_EQ(text(f, "Section1", "lbTotalTariff"), u"1234.5"_s);
    EXPECT_EQ(text(f, "Section1", "lbDeposit"), u"250.50"_s);
    EXPECT_EQ(text(f, "Section1", "lbDailyTariff"), QString());
    EXPECT_EQ(text(f, "Section1", "lbNights"), u"3"_s);
    EXPECT_EQ(text(f, "Section1", "lbBookingTo"), QDate(2024, 2, 29).toString(regional().shortDateFormat));
    EXPECT_EQ(text(f, "Section1", "lbDate"), DateText(QDate(2024, 3, 5), u"Long Date"_s));
    EXPECT_EQ(text(f, "Section1", "lbCell"), u"082 3"_s);
    // A contract line that carries neither its tariff nor its costs.
    b.setGroupNumber(9);
    EXPECT_EQ(text(form(b), "Section1", "lbTotalTariff"), u"0"_s);
}

TEST_F(BookingLettersTest, BothLettersJoinTheFilledAddressLinesAndNameTheCustomer)
{
    const struct {
        const char* lines[5];
        const char* joined;
    } cases[] = {
        {{"", "12 Main Road", "Springs", "", ""}, "12 Main Road, Springs"},
        {{"", "", "Springs", "", ""}, "Springs"},
        {{"A", "", "C", "", ""}, "A, C"},
        {{"", "", "", "Line 4", "Line 5"}, ""},
    };
    for (const auto& c : cases) {
        ExecuteCompanySql(u"UPDATE CustomerMaster SET Address1 = %1, Address2 = %2, Address3 = %3, Address4 = %4, "_s
                          u"Address5 = %5"_s.arg(SqlString(QString::fromLatin1(c.lines[0])),
                                                 SqlString(QString::fromLatin1(c.lines[1])),
                                                 SqlString(QString::fromLatin1(c.lines[2])),
                                                 SqlString(QString::fromLatin1(c.lines[3])),
                                                 SqlString(QString::fromLatin1(c.lines[4]))));
        EXPECT_EQ(text(confirmation(loaded()), "Section1", "lbAddress"), QString::fromLatin1(c.joined));
        EXPECT_EQ(text(form(loaded()), "Section1", "lbAddress"), QString::fromLatin1(c.joined));
    }
    EXPECT_EQ(text(confirmation(loaded()), "Section1", "lbCustomerName3"), u"Jo Smith"_s);
    // An unknown customer leaves the customer block empty; the booking is filled all the same.
    ExecuteCompanySql(u"DELETE FROM CustomerMaster"_s);
    // The calls before this one filled the customer's name into the same instance, so blank fields
    // here also show that the old values were cleared.
    DRConfirmation& r = confirmation(loaded());
    EXPECT_EQ(text(r, "Section1", "lbCustomerName2"), QString());
    EXPECT_EQ(text(r, "Section1", "lbPhone"), QString());
    EXPECT_EQ(text(r, "Section1", "lbTotalTariff"), u"115.00"_s);
    EXPECT_EQ(text(form(loaded()), "Section1", "lbCustomerName2"), QString());
}

TEST_F(BookingLettersTest, OwnLetterheadPaperLeavesThePageHeaderBlank)
{
    Parameters()->setUseOwnLetterHead(0);
    DRConfirmation& r = confirmation(loaded());
    EXPECT_EQ(text(r, "Section2", "lbHeader"), u"Kaya Hire"_s);
    EXPECT_EQ(text(r, "Section2", "lbCompAddress2"), u"Springs"_s);
    EXPECT_EQ(text(r, "Section2", "lbCompPhone"), u"011 1"_s);
    Parameters()->setUseOwnLetterHead(1);
    // Both letters follow the setting, so they are checked through their common base class.
    for (report::DataReport* letter : {static_cast<report::DataReport*>(&confirmation(loaded())),
                                       static_cast<report::DataReport*>(&form(loaded()))}) {
        for (const report::ReportObject& o : letter->Sections(u"Section2"_s).objects)
            EXPECT_FALSE(o.visible) << o.name.toStdString();
        // The hidden header keeps its height, so the text still starts below the letterhead
        // already printed on the paper.
        EXPECT_EQ(letter->Sections(u"Section2"_s).height, 1900);
        // Unloading drops the hidden state, which would otherwise stay with the shared instance
        // for the next letter.
        letter->Unload();
    }
}

} // namespace
} // namespace qb
