/*
 * Checks the window that decides who pays for a recorded damage, first by what it displays and
 * then by what it writes. Recording changes the damage's BillStatus from 0 to a code for the
 * payer. A tenant also gets a line in ReservationAdditionalCosts and an owner a row in
 * MaintenanceCosts, while the office gets neither. Which booking a tenant is charged on depends on
 * today's date, so the fixture pins the clock. The tests set payer and amount in the controls,
 * call the button handler and read the tables back.
 */
#include "workorders/windows/frmMaintenanceCapture.h"

#include "bookings/BookingFixture.h"
#include "controls/TextBox.h"
#include "platform/system/Regional.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/WindowChecks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// A property company: FLAT1 is the office's own, FLAT2 a sub-hire (owner's) property. Damage 1
// of FLAT1 was found on booking 500, which has ended; 501 and 502 are current. Damage 1 of FLAT2
// was found on its current booking 600 (sub-hire 42). FLAT3 has no current booking.
class MaintenanceCaptureTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        // On 10 June 2025 the bookings running from 1 May to 30 June are current, and those that
        // ended on 30 April are over. Without the pinned date these tests would change their
        // result with the calendar.
        clock::pin(DateTime::fromDate(QDate(2025, 6, 10), QTime(9, 0)));
        // Set ahead of the captions object, since the tests expect the wording of a property
        // company, such as Tenant and Property Code.
        BusinessType() = business::PropertyManagement;
        Captions() = std::make_unique<clsCaptions>();
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Registration, SubHireItem) VALUES "
                          "('FLAT1', 'Harbour View 1', 'ERF 1021', False), ('FLAT2', 'Harbour View 2', '', True), "
                          "('FLAT3', 'Harbour View 3', '', False)"_s);
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, Rate, AllowTax) VALUES "
                          "('GEYSER', 'Geyser repair', 1250.5, False)"_s);
        // The damages below refer to this part and to the damage type after it by the id 1, the
        // first number given out in each table.
        ExecuteCompanySql(u"INSERT INTO Parts (Description) VALUES ('Geyser')"_s);
        ExecuteCompanySql(u"INSERT INTO TypeDamage (Description) VALUES ('Burst')"_s);
        const char* const start = "1 May 2025";
        const char* const end = "30 June 2025";
        test::BookingFixture::insertBooking(500, u"FLAT1"_s, u"D"_s, u"1 January 2025"_s, u"30 April 2025"_s);
        test::BookingFixture::insertBooking(501, u"FLAT1"_s, u"L"_s, QString::fromLatin1(start), QString::fromLatin1(end));
        test::BookingFixture::insertBooking(502, u"FLAT1"_s, u"L"_s, QString::fromLatin1(start), QString::fromLatin1(end));
        test::BookingFixture::insertBooking(600, u"FLAT2"_s, u"L"_s, QString::fromLatin1(start), QString::fromLatin1(end));
        test::BookingFixture::insertBooking(700, u"FLAT3"_s, u"D"_s, u"1 January 2025"_s, u"30 April 2025"_s);
        ExecuteCompanySql(u"UPDATE Bookings SET SubhireNum = 42, ClientDescription = 'J Mokoena' WHERE BookingNumber = 600"_s);
        // DamageID starts again for each booking, so 1 occurs three times and identifies a damage
        // only together with ReservationNum. The rate GONE is deliberately absent from Rates.
        ExecuteCompanySql(u"INSERT INTO Damages (DamageID, ReservationNum, PartDamaged, TypeOfDamage, Rate, BillStatus, "
                          "Description, [Date], RecordedTime) VALUES "
                          "(1, 500, 1, 1, 'GEYSER', 0, 'Geyser burst in the roof', #3 April 2025#, #14:25:00#), "
                          "(1, 600, 1, 1, 'GEYSER', 0, 'Geyser leaking', #5 June 2025#, #08:00:00#), "
                          "(1, 700, 1, 1, 'GEYSER', 0, 'Geyser leaking', #5 April 2025#, #08:00:00#), "
                          "(2, 500, 1, 1, 'GONE', 0, 'Tap dripping', #3 April 2025#, #14:25:00#)"_s);
    }
    void TearDown() override { clock::unpin(); }

    // Builds a window for one damage. The setters are enough to fill it, with no separate load
    // call, so callers can read its controls straight away. Item and booking must belong together,
    // as the damage is looked up within its booking.
    static std::unique_ptr<frmMaintenanceCapture> opened(const QString& item, std::int32_t booking,
                                                         std::int32_t damage = 1)
    {
        auto w = std::make_unique<frmMaintenanceCapture>();
        w->setItemCode(item);
        w->setBookingNum(booking);
        w->setMaintenanceId(damage);
        return w;
    }

    static QStringList entries(const QComboBox& box)
    {
        QStringList texts;
        for (int i = 0; i < box.count(); ++i)
            texts << box.itemText(i);
        return texts;
    }

    // Returns the first field of the first row, or an empty Variant if the query finds nothing.
    // The value is copied out before the recordset is closed.
    static Variant value(const QString& sql)
    {
        const db::RecordsetPtr rs = OpenCompanyRecordset(sql, db::CursorType::ForwardOnly, db::LockType::ReadOnly);
        const Variant v = rs->eof() ? Variant() : rs->field(0).value();
        rs->close();
        return v;
    }

    // Looks at damage 1 only; the booking is needed because that id is repeated under other
    // bookings.
    static std::int32_t billStatus(std::int32_t booking)
    {
        return value(u"SELECT BillStatus FROM Damages WHERE DamageID = 1 AND ReservationNum = "_s +
                     QString::number(booking))
            .toInt32();
    }
};

TEST_F(MaintenanceCaptureTest, ShowsTheDamageLockedWithTheBookingAndTheBillToEntries)
{
    const auto w = opened(u"FLAT1"_s, 500);
    EXPECT_EQ(w->lblBookingNumber->text(), u"500"_s);
    EXPECT_EQ(w->lblCustomerH->text(), u"Tenant :"_s);
    EXPECT_EQ(w->lblCustomer->text(), u"Customer"_s);
    EXPECT_EQ(w->lblItemCodeH->text(), u"Property Code :"_s);
    // Description and registration are joined with a dash; FLAT1 has both.
    EXPECT_EQ(w->lblItemDesc->text(), u"Harbour View 1 - ERF 1021"_s);
    EXPECT_EQ(w->lblMaintenanceItem->text(), u"Maintenance Item :"_s);
    EXPECT_EQ(w->txtMaintenanceItem->text(), u"Geyser"_s);
    EXPECT_EQ(w->txtMaintenanceType->text(), u"Burst"_s);
    // The stored 1250.5 is shown with two decimals, and AllowTax False becomes the note "No Tax".
    EXPECT_EQ(w->txtRate->text(), u"GEYSER Geyser repair 1250.50  No Tax"_s);
    // The amount starts at zero rather than at the rate's 1250.50; what the payer owes is typed
    // in.
    EXPECT_EQ(w->txtAmount->text(), u"0.00"_s);
    EXPECT_EQ(w->txtDetailedDesc->toPlainText(), u"Geyser burst in the roof"_s);
    EXPECT_EQ(w->dtpRecordedDate->date(), QDate(2025, 4, 3));
    EXPECT_EQ(w->cmdRecord->text(), u"&Record Maintenance"_s);
    EXPECT_TRUE(w->optWorks->isChecked());
    for (QWidget* locked : std::initializer_list<QWidget*>{w->txtMaintenanceItem, w->cmdMaintenanceItem, w->txtRate,
                                                          w->cmdRate, w->dtpRecordedDate, w->optDirect})
        EXPECT_FALSE(locked->isEnabled()) << locked->objectName().toStdString();
    EXPECT_TRUE(w->cboBillPeople->isEnabled());
    EXPECT_EQ(entries(*w->cboBillPeople), (QStringList{u"Tenant"_s, u"Office"_s}));
    // Nobody is preselected, so Record refuses until a payer has been chosen.
    EXPECT_TRUE(w->cboBillPeople->currentText().isEmpty());
    EXPECT_FALSE(w->MaintenanceBilled());

    // The window must be shown before the next check, because children of an unshown window report
    // themselves as not visible in any case.
    w->show();
    EXPECT_FALSE(w->chkInvoice->isVisible());
    test::checkGeometry(*w, u"frmMaintenanceCapture"_s);
    test::saveScreenshot(*w, u"frmMaintenanceCapture"_s);

    // The owner is offered only for a sub-hire property.
    EXPECT_EQ(entries(*opened(u"FLAT2"_s, 600)->cboBillPeople), (QStringList{u"Tenant"_s, u"Owner"_s, u"Office"_s}));
}

TEST_F(MaintenanceCaptureTest, TheRecordedDateShowsInTheRegionalShortDate)
{
    EXPECT_EQ(opened(u"FLAT1"_s, 500)->dtpRecordedDate->text(), u"03/04/2025"_s);
    // The regional settings are shared by the whole program, so they are saved here and put back
    // at the end. The checks between are EXPECT, not ASSERT, so a failure still reaches the
    // restore.
    const RegionalSettings saved = regional();
    RegionalSettings settings = saved;
    settings.shortDateFormat = u"d.M.yyyy"_s;
    setRegional(settings);
    // A new window is opened because the first was built under the old format: 3 April 2025
    // changes from 03/04/2025 to 3.4.2025.
    EXPECT_EQ(opened(u"FLAT1"_s, 500)->dtpRecordedDate->text(), u"3.4.2025"_s);
    setRegional(saved);
}

TEST_F(MaintenanceCaptureTest, RecordStoresThePayerAndChargesTheCurrentBooking)
{
    struct Case {
        const char* item;
        std::int32_t booking;
        const char* payer;
        const char* amount;
        // The BillStatus expected afterwards: 1 for the tenant, 2 for the owner, 3 for the office.
        std::int32_t status;
        std::int32_t chargedBooking;   // the booking given the tenant's cost line, 0 for none
        bool ownerRow;
    } cases[] = {
        // The damage's booking has ended: the highest current booking of the property is charged.
        {"FLAT1", 500, "Tenant", "35.5", 1, 502, false},
        {"FLAT3", 700, "Tenant", "", 1, 700, false},   // no current booking: its own; amount 0.00
        {"FLAT2", 600, "Owner", "80", 2, 0, true},
        {"FLAT1", 500, "Office", "99", 3, 0, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payer + std::string(" ") + c.item);
        const auto w = opened(QString::fromLatin1(c.item), c.booking);
        w->cboBillPeople->setEditText(QString::fromLatin1(c.payer));
        w->txtAmount->setText(QString::fromLatin1(c.amount));
        w->cmdRecord_Click();
        EXPECT_TRUE(w->MaintenanceBilled());
        EXPECT_EQ(billStatus(c.booking), c.status);
        // Still one row: recording updates the damage instead of adding another.
        EXPECT_EQ(value(u"SELECT COUNT(*) FROM Damages WHERE DamageID = 1 AND ReservationNum = "_s +
                        QString::number(c.booking))
                      .toInt32(),
                  1);
        // The tables are emptied after each case, so the count covers this case alone.
        const std::int32_t lines = value(u"SELECT COUNT(*) FROM ReservationAdditionalCosts"_s).toInt32();
        EXPECT_EQ(lines, c.chargedBooking ? 1 : 0);
        if (c.chargedBooking) {
            EXPECT_EQ(value(u"SELECT ReservationNum FROM ReservationAdditionalCosts"_s).toInt32(), c.chargedBooking);
            EXPECT_EQ(value(u"SELECT RateCode FROM ReservationAdditionalCosts"_s).toString(), u"GEYSER"_s);
            // Compared with the box as it stands after recording, so the blank amount of the FLAT3
            // case has to be stored as the zero it stands for.
            EXPECT_EQ(value(u"SELECT InclCharge FROM ReservationAdditionalCosts"_s).toCurrency(),
                      Variant(w->txtAmount->text()).toCurrency());
        }
        EXPECT_EQ(value(u"SELECT COUNT(*) FROM MaintenanceCosts"_s).toInt32(), c.ownerRow ? 1 : 0);
        if (c.ownerRow) {
            // 42 is the sub-hire number on booking 600; the window gets it from there, as the test
            // never passes it in.
            EXPECT_EQ(value(u"SELECT SubhireNum FROM MaintenanceCosts"_s).toInt32(), 42);
            EXPECT_EQ(value(u"SELECT Amount FROM MaintenanceCosts"_s).toCurrency(), Currency::fromInt(80));
            // The owner's row points to the damage by its own [Number], not by the DamageID that
            // is repeated across bookings.
            EXPECT_EQ(value(u"SELECT DamageID FROM MaintenanceCosts"_s).toInt32(),
                      value(u"SELECT [Number] FROM Damages WHERE ReservationNum = 600"_s).toInt32());
        }
        // The next case must find the damage unbilled and no cost rows; booking 500 is used twice
        // in the list.
        ExecuteCompanySql(u"DELETE FROM ReservationAdditionalCosts"_s);
        ExecuteCompanySql(u"DELETE FROM MaintenanceCosts"_s);
        ExecuteCompanySql(u"UPDATE Damages SET BillStatus = 0"_s);
    }
}

TEST_F(MaintenanceCaptureTest, RecordRefusesWithoutAListedPayerOrANumberAndCancelWritesNothing)
{
    struct Case {
        const char* payer;
        const char* amount;
        const char* message;
        const char* title;
    } cases[] = {
        {"", "0.00", "Please select the person to be billed", "To Be Billed"},
        {"Someone", "0.00", "Please select the person to be billed", "To Be Billed"},
        {"tenant", "0.00", "Please select the person to be billed", "To Be Billed"},
        {"Owner", "0.00", "Please select the person to be billed", "To Be Billed"},   // not a sub-hire
        {"Tenant", "ten", "Only numeric values can be entered into this field", "Invalid Input"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payer);
        const auto w = opened(u"FLAT1"_s, 500);
        w->cboBillPeople->setEditText(QString::fromLatin1(c.payer));
        w->txtAmount->setText(QString::fromLatin1(c.amount));
        test::prompts().expectMsgBox(c.message).withTitle(c.title);
        w->cmdRecord_Click();
        EXPECT_FALSE(w->MaintenanceBilled());
        // A refusal must leave the damage unbilled and write no cost line, so that the user can
        // correct the entry and try again.
        EXPECT_EQ(billStatus(500), 0);
        EXPECT_EQ(value(u"SELECT COUNT(*) FROM ReservationAdditionalCosts"_s).toInt32(), 0);
    }

    // A charge no longer on file leaves the rate empty, which Record requires.
    const auto gone = opened(u"FLAT1"_s, 500, 2);
    EXPECT_TRUE(gone->txtRate->text().isEmpty());
    // Office is a valid payer here, which leaves the empty rate as the reason for the refusal.
    gone->cboBillPeople->setEditText(u"Office"_s);
    test::prompts().expectMsgBox("Rate is a required field.").withTitle("Text Field Empty");
    gone->cmdRecord_Click();
    EXPECT_FALSE(gone->MaintenanceBilled());

    const auto w = opened(u"FLAT1"_s, 500);
    // With a valid payer and the default amount Record would go through, so it is Cancel alone
    // that keeps the damage unbilled.
    w->cboBillPeople->setEditText(u"Tenant"_s);
    w->cmdCancel_Click();
    EXPECT_FALSE(w->MaintenanceBilled());
    EXPECT_EQ(billStatus(500), 0);
}

} // namespace
} // namespace qb
