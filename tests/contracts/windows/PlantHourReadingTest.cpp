#include "contracts/windows/frmPlantHourReading.h"

#include "bookings/BookingFixture.h"
#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/frmSelectContract.h"
#include "core/modGeneral/StatusTable.h"
#include "platform/system/Regional.h"
#include "support/ScriptedPromptsFixture.h"

#include <QDateEdit>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

const QString kAlready = u"Reading already captured for current item with specified date.\nEither edit the reading via "
                         u"the Edit button or select new Reading Date"_s;

// Contract 3 of customer C1: lines on rent and returned, a kit master, items without the hour
// flag, an invoiced and a confirmed line; line 11 is sub-hired by the hour from S1.
class PlantHourReadingTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        clock::pin(DateTime::fromDate(QDate(2024, 5, 20), QTime(10, 0)));
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, ForceHourReading, KitItemMaster) VALUES "
                          u"('EX1', 'Excavator', True, Null), ('EX2', 'Roller', False, Null), "
                          u"('KIT', 'Kit', True, Null), ('KC1', 'Kit part', True, 'KIT'), ('EX3', 'Dozer', True, Null)"_s);
        ExecuteCompanySql(u"INSERT INTO Groups (Number, ContractID, Description, ClientCode, SiteNumber, SiteDescription) "
                          u"VALUES (3, 77, 'Road works', 'C1', 'S-9', 'North yard')"_s);
        insertBooking(10, u"EX1"_s, u"L"_s, u"1 May 2024"_s, u"31 May 2024"_s, 3);
        insertBooking(11, u"EX2"_s, u"L"_s, u"1 May 2024"_s, u"31 May 2024"_s, 3);
        insertBooking(12, u"KIT"_s, u"L"_s, u"1 May 2024"_s, u"31 May 2024"_s, 3);
        insertBooking(13, u"EX3"_s, u"D"_s, u"1 May 2024"_s, u"31 May 2024"_s, 3);
        insertBooking(14, u"EX3"_s, u"A"_s, u"1 April 2024"_s, u"30 April 2024"_s, 3);
        insertBooking(15, u"EX3"_s, u"A"_s, u"1 March 2024"_s, u"31 March 2024"_s, 3);
        insertBooking(16, u"EX1"_s, u"L"_s, u"1 June 2024"_s, u"30 June 2024"_s, 4);
        ExecuteCompanySql(u"UPDATE Bookings SET Invoiced = True WHERE BookingNumber = 14"_s);
        ExecuteCompanySql(u"UPDATE Bookings SET PlantHour = 0, PricePerHour = 10"_s);
        ExecuteCompanySql(u"INSERT INTO SupplierMaster (Number, Description) VALUES ('S1', 'Hire-in Ltd')"_s);
        ExecuteCompanySql(u"INSERT INTO Subhires (Number, SupplierCode, OwnItem, BuyPerHour) VALUES "
                          u"(1, 'S1', 'EX2', True), (2, 'S1', 'EX1', False)"_s);
        ExecuteCompanySql(u"UPDATE Bookings SET SubhireNum = 1 WHERE BookingNumber = 11"_s);
        ExecuteCompanySql(u"UPDATE Bookings SET SubhireNum = 2 WHERE BookingNumber = 10"_s);
    }
    void TearDown() override
    {
        clock::unpin();
        setSelectContractHook(nullptr);
    }

    static std::unique_ptr<frmPlantHourReading> open(bool supplierSide = false)
    {
        auto f = std::make_unique<frmPlantHourReading>();
        f->setIsSupplierSide(supplierSide);
        f->lblVolume->setText(u"3"_s);
        f->lblVolume_Change();
        f->lblCustSuppCode->setText(u"C1"_s);
        f->ItemColumnHeaders();
        return f;
    }
    static QStringList column(const frmPlantHourReading& f, int col)
    {
        QStringList out;
        for (int r = 1; r <= f.lvPlantItems->ListItemCount(); ++r)
            out << (col == 0 ? f.lvPlantItems->ListItems(r)->Text() : f.lvPlantItems->ListItems(r)->SubItems(col));
        return out;
    }
    static void pick(frmPlantHourReading& f, int row)
    {
        f.lvPlantItems->setSelectedItem(f.lvPlantItems->ListItems(row));
        f.lvPlantItems_ItemClick();
    }
    static void enter(frmPlantHourReading& f, const QDate& day, const QString& actual, const QString& billable)
    {
        f.dtItemUsedDate->setDate(day);
        f.txtActualHours->setText(actual);
        f.txtBillableHours->setText(billable);
    }
    static QString text(const QDate& day) { return day.toString(regional().shortDateFormat); }
};

TEST_F(PlantHourReadingTest, TheLineListTakesOnlyLinesThatReadHoursOnTheSide)
{
    ExecuteCompanySql(u"INSERT INTO PlantHourReadings (ReadingDate, BookingNum, GroupNumber, ItemCode, PlantHour, "
                      u"BillablePlantHour, CustCode) VALUES (#5 May 2024#, 10, 3, 'EX1', 1, 1, 'C1'), "
                      u"(#3 May 2024#, 10, 3, 'EX1', 1, 1, 'C1'), (#9 May 2024#, 10, 3, 'EX1', 1, 1, 'OTHER')"_s);
    auto f = open();
    EXPECT_EQ(f->windowTitle(), u"Plant Hour Readings - Customer Side"_s);
    EXPECT_EQ(f->txtVolumeDesc->text(), u"Road works"_s);
    EXPECT_EQ(column(*f, 0), (QStringList{u"10"_s, u"15"_s}));
    EXPECT_EQ(column(*f, 3), (QStringList{StatusText(u"L"_s), StatusText(u"A"_s)}));
    EXPECT_EQ(column(*f, 4), (QStringList{text(QDate(2024, 5, 5)), QString()}));
    EXPECT_EQ(f->lvPlantItems->ColumnHeaderText(5), u"Last Reading"_s);
    EXPECT_FALSE(f->FrameInput->isEnabled());
    EXPECT_EQ(f->dtItemUsedDate->maximumDate(), QDate(2024, 5, 20));

    auto s = open(true);
    EXPECT_EQ(s->lblSiteH->text(), u"Supplier Code:"_s);
    EXPECT_EQ(column(*s, 0), (QStringList{u"11"_s}));
    pick(*s, 1);
    EXPECT_EQ(s->lblSite->text(), u"S1"_s);
    EXPECT_EQ(s->txtSiteDesc->text(), u"Hire-in Ltd"_s);
}

TEST_F(PlantHourReadingTest, AcceptSavesOneReadingPerLineAndDate)
{
    auto f = open();
    pick(*f, 1);
    EXPECT_TRUE(f->FrameInput->isEnabled());
    EXPECT_FALSE(f->btnAccept->isEnabled());
    enter(*f, QDate(2024, 5, 6), u"x"_s, u"4"_s);
    EXPECT_TRUE(f->btnAccept->isEnabled());
    test::prompts().expectMsgBox(u"Hour Readings not Numeric!\nPlease change values and try again."_s);
    f->btnAccept_Click();
    EXPECT_FALSE(f->Accepted());
    f->txtActualHours->setText(u"-5"_s);  // negative hours are accepted
    test::prompts().expectMsgBox(u"Hour Readings for Selected Item Saved!"_s);
    f->btnAccept_Click();
    EXPECT_TRUE(f->Accepted());
    EXPECT_FALSE(f->FrameInput->isEnabled());
    EXPECT_TRUE(f->txtActualHours->text().isEmpty());
    EXPECT_EQ(f->dtItemUsedDate->date(), QDate(2024, 5, 20));
    EXPECT_EQ(column(*f, 4).first(), text(QDate(2024, 5, 6)));
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings WHERE BookingNumber = 10 AND PlantHour = 4 AND HourTotalAmount = 40"_s), 1);

    pick(*f, 1);
    enter(*f, QDate(2024, 5, 6), u"1"_s, u"1"_s);
    test::prompts().expectMsgBox(kAlready).withTitle(u"Quellbay"_s);
    f->btnAccept_Click();
    EXPECT_EQ(f->txtActualHours->text(), u"1"_s);  // nothing changed
    f->dtItemUsedDate->setDate(QDate(2024, 5, 7));
    test::prompts().expectMsgBox(u"Hour Readings for Selected Item Saved!"_s);
    f->btnAccept_Click();
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PlantHourReadings"_s), 2);

    auto fresh = open();
    pick(*fresh, 1);
    enter(*fresh, QDate(2024, 5, 6), u"1"_s, u"1"_s);
    test::prompts().expectMsgBox(kAlready);
    fresh->btnAccept_Click();
    EXPECT_FALSE(fresh->Accepted());
}

TEST_F(PlantHourReadingTest, ReadingModeCorrectsAStoredReading)
{
    ExecuteCompanySql(u"INSERT INTO PlantHourReadings (ReadingDate, BookingNum, GroupNumber, ItemCode, PlantHour, "
                      u"BillablePlantHour, CustCode) VALUES (#2 May 2024#, 10, 3, 'EX1', 6, 5, 'C1')"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET PlantHour = 5, HourTotalAmount = 50 WHERE BookingNumber = 10"_s);
    auto f = open();
    pick(*f, 1);
    f->btnEdit_Click();
    EXPECT_TRUE(f->InReadingMode());
    EXPECT_FALSE(f->btnSearch->isEnabled());
    EXPECT_FALSE(f->FrameSearch->isVisibleTo(f.get()));
    EXPECT_EQ(f->lvPlantItems->ColumnHeaderText(2), u"Billable Hour Reading"_s);
    EXPECT_EQ(column(*f, 0), QStringList{text(QDate(2024, 5, 2))});
    EXPECT_EQ(column(*f, 1), QStringList{u"5"_s});
    // Closing in reading mode goes back to the lines instead.
    EXPECT_FALSE(f->QueryUnload());
    EXPECT_FALSE(f->InReadingMode());
    EXPECT_EQ(column(*f, 0), (QStringList{u"10"_s, u"15"_s}));

    pick(*f, 1);
    f->btnEdit_Click();
    pick(*f, 1);
    EXPECT_EQ(f->dtItemUsedDate->date(), QDate(2024, 5, 2));
    EXPECT_FALSE(f->dtItemUsedDate->isEnabled());
    EXPECT_EQ(f->txtActualHours->text(), u"6"_s);
    f->txtBillableHours->setText(u"3"_s);
    test::prompts().expectMsgBox(u"Hour Readings for Selected Item Updated!"_s);
    f->btnAccept_Click();
    EXPECT_FALSE(f->InReadingMode());
    EXPECT_TRUE(f->Accepted());
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM PlantHourReadings WHERE BillablePlantHour = 3"_s), 1);
    EXPECT_EQ(count(u"SELECT COUNT(*) FROM Bookings WHERE BookingNumber = 10 AND PlantHour = 3 AND HourTotalAmount = 30"_s), 1);
}

TEST_F(PlantHourReadingTest, ClosingAndSearchingAskFirstWhenHoursAreTyped)
{
    auto f = open();
    EXPECT_TRUE(f->QueryUnload());
    pick(*f, 1);
    f->txtBillableHours->setText(u"2"_s);
    test::prompts().expectMsgBox(u"Current transaction not yet saved!  Are you sure you want to Exit?"_s).answer(ui::vbNo);
    EXPECT_FALSE(f->QueryUnload());
    test::prompts().expectMsgBox(u"Current transaction not yet saved!  Are you sure you want to Continue?"_s).answer(ui::vbNo);
    f->btnSearch_Click();  // no picker opened

    // The search: only On Rent and Returned (Incomplete) remain; the chosen contract fills the header.
    ExecuteCompanySql(u"INSERT INTO Groups (Number, ContractID, Description, ClientCode, ClientDescription, DateStart, "
                      u"DateEnd, Status, SiteNumber, SiteDescription, BranchID) VALUES (4, 88, 'Bridge', 'C1', 'Customer', "
                      u"#1 June 2024#, #30 June 2024#, 'L', 'S-4', 'South yard', "_s +
                      SqlNumber(CurrentUser()->BranchID()) + u")"_s);
    bool offered = false;
    setSelectContractHook([&](frmSelectContract& picker) {
        offered = !picker.radAll->isEnabled() && !picker.radProvisionalConfirmed->isEnabled() &&
            !picker.radReturned->isEnabled() && picker.radOnRent->isChecked();
        ASSERT_GE(picker.lvContracts->ListItemCount(), 1);
        picker.lvContracts->setSelectedItem(picker.lvContracts->ListItems(1));
        picker.btnAccept_Click();
    });
    f->txtBillableHours->clear();
    f->btnSearch_Click();
    EXPECT_TRUE(offered);
    EXPECT_EQ(f->lblVolume->text(), u"4"_s);
    EXPECT_EQ(f->txtVolumeDesc->text(), u"Bridge"_s);
    EXPECT_EQ(f->lblContract->text(), u"88"_s);
    EXPECT_EQ(f->lblSite->text(), u"S-4"_s);
    EXPECT_EQ(f->txtSiteDesc->text(), u"South yard"_s);
    EXPECT_EQ(f->txtCustSuppDesc->text(), u"Customer"_s);
    EXPECT_EQ(column(*f, 0), QStringList{u"16"_s});
    // Back to contract 3 for the search box.
    f->lblVolume->setText(u"3"_s);
    f->ItemColumnHeaders();
    EXPECT_FALSE(f->FrameInput->isEnabled());

    // The search box selects without selecting a line.
    f->txtSearch->setText(u"15"_s);
    EXPECT_EQ(f->lvPlantItems->SelectedItem()->Text(), u"15"_s);
    f->txtSearch->setText(u"9"_s);
    EXPECT_EQ(f->lvPlantItems->SelectedItem()->Text(), u"10"_s);
    EXPECT_FALSE(f->FrameInput->isEnabled());
}

TEST_F(PlantHourReadingTest, TheOpenerFillsTheHeaderAndReportsAnAcceptedReading)
{
    modalHook<frmPlantHourReading>() = [](frmPlantHourReading& f) {
        EXPECT_EQ(f.lblContract->text(), u"77"_s);
        EXPECT_EQ(f.lblSite->text(), u"S-9"_s);
        ASSERT_EQ(f.lvPlantItems->ListItemCount(), 2);
        f.lvPlantItems->setSelectedItem(f.lvPlantItems->ListItems(2));
        f.lvPlantItems_ItemClick();
        f.txtActualHours->setText(u"1"_s);
        f.txtBillableHours->setText(u"1"_s);
        test::prompts().expectMsgBox(u"Hour Readings for Selected Item Saved!"_s);
        f.btnAccept_Click();
    };
    HourReadingHeader header;
    header.ContractNumber = 3;
    header.ContractID = u"77"_s;
    header.CustomerCode = u"C1"_s;
    header.SiteDescription = u"North yard"_s;
    EXPECT_TRUE(OpenPlantHourReadings(nullptr, header));
    modalHook<frmPlantHourReading>() = [](frmPlantHourReading&) {};
    EXPECT_FALSE(OpenPlantHourReadings(nullptr, header));
}

} // namespace
} // namespace qb
