/*
 * Replaces the item on a hire line by one or more others and checks what that leaves in the
 * database. The fixture stores contract 50 with bookings 100 to 103, and the window is opened on
 * booking 100. Hooks take the place of the pick list and the date dialog, so a test sets them
 * before it presses Add and changes the stored line before it opens the window. The outcome is
 * then read back by SQL from the bookings, items, change-over links, audit log and service
 * history, and not just from the window.
 */
#include "contracts/windows/frmChangeOver.h"

#include "bookings/clsReservation.h"
#include "bookings/collReservations.h"
#include "contracts/ChangeOver.h"
#include "contracts/clsGroupReservation.h"
#include "contracts/windows/frmDateSelection.h"
#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsPOSParameter.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "items/windows/frmSelectItemListView.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/WindowChecks.h"

#include <QDateEdit>
#include <QLabel>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

DateTime april(int day) { return DateTime::fromDate(QDate(2024, 4, day)); }
Currency money(double v) { return Currency::fromDouble(v); }

// Reads the first field without checking for a row, so it is meant for queries that surely return
// one, such as a count.
std::int32_t number(const QString& sql) { return OpenCompanyRecordset(sql, db::CursorType::Static, db::LockType::ReadOnly)->field(0).value().toInt32(); }

class ChangeOverTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        // Today is 10 April, one day after the end date that the tests hand to the window.
        clock::pin(DateTime::fromDate(QDate(2024, 4, 10), QTime(9, 0)));
        BusinessType() = business::EquipmentHire;
        Captions() = std::make_unique<clsCaptions>();
        Parameters() = std::make_shared<clsParameters>();
        POSParameter() = std::make_unique<clsPOSParameter>();
        // The tax types are global, so each is reset before the first alone gets 15 percent.
        for (std::size_t i = 0; i < TaxTypes().size(); ++i)
            TaxTypes()[i] = {QString::number(i), QString(), u"0"_s, u"0"_s};
        TaxTypes()[0].TaxPercentage = u"15"_s;
        ExecuteCompanySql(u"INSERT INTO Users (UserId, UserName) VALUES (7, 'Ann')"_s);
        CurrentUser() = std::make_shared<clsUser>();
        CurrentUser()->LoadFromId(7);
        // The extra text is applied by a second statement, so it can override a value the insert
        // has just written, as with Branch for AWAY. The list price is 30 while bookings carry 25,
        // which keeps the two apart in the checks.
        const auto item = [](const char* code, const char* type, const char* extra = "") {
            ExecuteCompanySql(u"INSERT INTO Item (Code, Type, Description, Branch, IsKitItem, Disposed, IsLinkCode, "
                              u"OnRent, Available, Price1) VALUES ('%1', '%2', 'The %1', 1, False, False, False, 0, 5, "
                              u"30)"_s.arg(QString::fromLatin1(code), QString::fromLatin1(type)));
            if (*extra)
                ExecuteCompanySql(u"UPDATE Item SET %1 WHERE Code = '%2'"_s.arg(QString::fromLatin1(extra),
                                                                                 QString::fromLatin1(code)));
        };
        item("OLD", "Serial");
        item("NEW1", "Serial");
        item("NEW2", "Serial");
        item("BUSY", "Serial");
        item("BACK", "Serial");
        item("LEAVES", "Serial");
        // The next four items are each unfit for one reason: a link code, a kit, a disposed item
        // and an item of another branch. ZGR01 differs from the plain items in nothing but its
        // code.
        item("LINK", "Serial", "IsLinkCode = True");
        item("KIT", "Serial", "IsKitItem = True");
        item("GONE", "Serial", "Disposed = True");
        item("AWAY", "Serial", "Branch = 2");
        item("ZGR01", "Serial");
        item("PLANT", "Plant");
        item("BOX", "Container");
        ExecuteCompanySql(u"INSERT INTO Groups (Number, BranchID, ClientCode, Status) VALUES (50, 1, 'C1', 'L')"_s);
        // Seen from the end date 9 April, OLD and LEAVES end on that day, BUSY runs across it, and
        // BACK runs across it too but with another status.
        booking(100, "OLD", 1, 9, "L");
        booking(101, "BUSY", 8, 20, "L");
        booking(102, "BACK", 1, 12, "A");
        booking(103, "LEAVES", 2, 9, "L");
        contract = std::make_shared<clsGroupReservation>();
        contract->setNumber(50);
    }
    void TearDown() override { clock::unpin(); }

    // The dates go into the SQL as serial day numbers, so their text does not depend on a regional
    // date format: 1 April 2024 is 45383.
    static void booking(int n, const char* item, int from, int to, const char* status)
    {
        ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, ItemCode, ClientCode, ArrivalDate, DepartureDate, "
                          u"Status, GroupNumber, PricePerItem, QtyMain, QtyTotal, BranchID, ItemPrice, ArrivalTime, DepartureTime, ClientDescription, "
                          u"CreationTimestamp, Invoiced, DurationCharged, WebCreationTimeStamp) VALUES (%1, '%2', "
                          u"'C1', %3, %4, '%5', 50, 25, 1, 1, 1, 0, #08:00:00#, #08:00:00#, 'Customer', #1 March 2024#, False, 0, "
                          u"#1 March 2024#)"_s.arg(n)
                              .arg(QString::fromLatin1(item))
                              .arg(april(from).toOle())
                              .arg(april(to).toOle())
                              .arg(QString::fromLatin1(status)));
    }
    // The item pick list picks the codes; the date dialog accepts with the given rent.
    void pickAndAccept(std::vector<QString> codes, Currency rent, bool cancelDates = false)
    {
        // The codes are copied into the hook, because it runs long after this function has
        // returned. A code the list does not offer is passed over silently, so a test has to check
        // the result to know that it was picked.
        modalHook<frmSelectItemListView>() = [codes](frmSelectItemListView& list) {
            for (int i = 1; i <= list.ListItems()->ListItemCount(); ++i) {
                ListItem* row = list.ListItems()->ListItems(i);
                if (std::find(codes.begin(), codes.end(), row->Text()) != codes.end()) {
                    row->setSelected(true);
                    list.ListItems()->setSelectedItem(row);
                }
            }
        };
        // Runs once for each date dialog opened, which the counter records. The amounts 111 and
        // 300 differ from the rents the tests pass in, so a check can tell which field a stored
        // price came from.
        modalHook<frmDateSelection>() = [this, rent, cancelDates](frmDateSelection& w) {
            ++dateDialogs;
            w.CancelTrans = cancelDates;
            w.ItemRent = rent;
            w.ContainerFirstFixed = money(111);
            w.ContainerFixedRate = money(300);
        };
    }
    // The booking number is set last, when the contract, the end date and the time are already in
    // place for loading the line.
    std::unique_ptr<frmChangeOver> open(const DateTime& end)
    {
        auto w = std::make_unique<frmChangeOver>();
        w->GroupToChangeOver = contract;
        w->dateEnd = end;
        w->TimeEnd = DateTime::fromTime(QTime(14, 30));
        w->setReservationNumber(100);
        return w;
    }
    static std::int32_t count(const QString& where) { return number(u"SELECT COUNT(*) FROM Bookings WHERE "_s + where); }
    static double onRent(const char* code)
    {
        return OpenCompanyRecordset(u"SELECT OnRent FROM Item WHERE Code = '%1'"_s.arg(QString::fromLatin1(code)),
                                    db::CursorType::Static, db::LockType::ReadOnly)
            ->field(0).value().toDouble();
    }

    std::shared_ptr<clsGroupReservation> contract;
    int dateDialogs = 0;
};

TEST_F(ChangeOverTest, OffersFreeItemsOfTheBranchOnly)
{
    // NEW2 is booked under its code in other case.
    booking(105, "new2", 1, 12, "L");
    // The expected list is in the order of the codes. NEW2 is missing from it, so bookings are
    // matched to items without regard to case.
    std::vector<QString> codes;
    for (const ChangeOverCandidate& c : AvailableChangeOverItems(*contract, april(9)))
        codes.push_back(c.code);
    // BUSY and OLD are booked over the end date and LEAVES departs on it; BACK's booking is returned.
    EXPECT_EQ(codes, (std::vector<QString>{u"BACK"_s, u"NEW1"_s, u"PLANT"_s}));
    // A monthly container contract turns the choice round: containers alone are offered, and BOX
    // is the only one.
    contract->setMonthlyContainer(true);
    codes.clear();
    for (const ChangeOverCandidate& c : AvailableChangeOverItems(*contract, april(9)))
        codes.push_back(c.code);
    EXPECT_EQ(codes, (std::vector<QString>{u"BOX"_s}));
}

TEST_F(ChangeOverTest, OpensOnTheLineWithTheEndDateOrTheNextDayOffered)
{
    auto w = open(april(9));
    EXPECT_EQ(w->lblPreviousItem->text(), u"OLD  -  The OLD"_s);
    EXPECT_EQ(w->dpDateReplace->date(), QDate(2024, 4, 9));
    // Booking 100 is neither monthly nor of fixed term, so the day after its end date is still
    // allowed, 10 April for 9 April.
    EXPECT_EQ(w->dpDateReplace->maximumDate(), QDate(2024, 4, 10));
    // The rule is tried on a line in memory. A monthly line and a fixed term with unit 1 stop at
    // the end date itself; a fixed term with unit 0 gets one more day.
    clsReservation line;
    line.setMonthlyBilled(true);
    EXPECT_EQ(LatestChangeOverDate(line, april(9)).date(), QDate(2024, 4, 9));
    line.setMonthlyBilled(false);
    line.setFixedTerm(true);
    line.setFixedTermUnit(1);
    EXPECT_EQ(LatestChangeOverDate(line, april(9)).date(), QDate(2024, 4, 9));
    line.setFixedTermUnit(0);
    EXPECT_EQ(LatestChangeOverDate(line, april(9)).date(), QDate(2024, 4, 10));
}

TEST_F(ChangeOverTest, CancelAsksAndNoKeepsTheDialogOpen)
{
    auto w = open(april(9));
    const QString question = u"Are you sure you want to continue? This will result in not adding a Replacement Item. "
                             u"Replacement Item will have to be added to a new Contract. "_s;
    // The answer No has to leave the window as it was, so the same window can be asked again and
    // closed with Yes.
    test::prompts().expectMsgBox(question).answer(ui::vbNo);
    w->btnClose_Click();
    EXPECT_FALSE(w->CancelTrans);
    test::prompts().expectMsgBox(question).answer(ui::vbYes);
    w->btnClose_Click();
    EXPECT_TRUE(w->CancelTrans);
    EXPECT_FALSE(w->Replaced());
}

TEST_F(ChangeOverTest, AnOpenLineIsReplacedOnTheDayWithItsOwnPriceAndCountedOnRent)
{
    pickAndAccept({u"NEW1"_s, u"NEW2"_s}, money(40));
    auto w = open(april(9));
    w->btnAddBooking_Click();
    // One date dialog for each of the two items picked.
    EXPECT_EQ(dateDialogs, 2);
    EXPECT_TRUE(w->Replaced());
    // Once a replacement is stored, the way out that means no replacement is shut.
    EXPECT_FALSE(w->btnClose->isEnabled());
    for (const char* code : {"NEW1", "NEW2"}) {
        const auto rs = OpenCompanyRecordset(
            u"SELECT * FROM Bookings WHERE ItemCode = '%1'"_s.arg(QString::fromLatin1(code)), db::CursorType::Static,
            db::LockType::ReadOnly);
        // The row has to exist before it is loaded, and a second one would mean that the item was
        // booked twice.
        ASSERT_EQ(rs->recordCount(), 1) << code;
        clsReservation r;
        r.LoadFromRS(*rs);
        EXPECT_EQ(r.Status(), u"L"_s);
        // The replacement takes over on the day and at the time the old item stops: 9 April from
        // dateEnd and 14:30 from TimeEnd.
        EXPECT_EQ(r.ArrivalDate().date(), QDate(2024, 4, 9));
        EXPECT_EQ(r.DepartureDate().date(), QDate(2024, 4, 9));
        EXPECT_EQ(r.ArrivalTime().time(), QTime(14, 30));
        EXPECT_TRUE(r.Changeover());
        EXPECT_EQ(r.GroupNumber(), 50);
        // The dialog's changed rent is logged; the line keeps the replaced line's price per item.
        EXPECT_EQ(r.PricePerItem(), money(25));
        EXPECT_EQ(onRent(code), 1.0);
        // One link from the replaced booking to each replacement, found by the number the new
        // booking was given.
        EXPECT_EQ(number(u"SELECT COUNT(*) FROM ChangeOvers WHERE ResNum = 100 AND ReplacementResNum = "_s +
                         QString::number(r.BookingNumber())),
                  1);
        EXPECT_EQ(number(u"SELECT COUNT(*) FROM AuditLog WHERE ActionPerformed = 16 AND BookingNumber = "_s +
                         QString::number(r.BookingNumber())),
                  1);
    }
    // The four lines of the fixture and the two replacements.
    EXPECT_EQ(contract->Reservations().Count(), 6);
}

TEST_F(ChangeOverTest, AMonthlyLineStartsNextDayAndEndsAtTheMonthEndAtTheDialogsAmounts)
{
    // Changed before the window opens, since the window takes the line's billing from the stored
    // row.
    ExecuteCompanySql(u"UPDATE Bookings SET MonthlyBilled = True, MonthlyFixedAmount = 300 WHERE BookingNumber = 100"_s);
    pickAndAccept({u"NEW1"_s}, money(10));
    auto w = open(april(9));
    w->btnAddBooking_Click();
    ASSERT_TRUE(w->Replaced());
    const auto rs = OpenCompanyRecordset(u"SELECT * FROM Bookings WHERE ItemCode = 'NEW1'"_s, db::CursorType::Static,
                                         db::LockType::ReadOnly);
    clsReservation r;
    r.LoadFromRS(*rs);
    // A monthly line starts on the day after the end date and runs to the end of that month. From
    // 10 to 30 April, both days counted, makes 21 days.
    EXPECT_EQ(r.ArrivalDate().date(), QDate(2024, 4, 10));
    EXPECT_EQ(r.DepartureDate().date(), QDate(2024, 4, 30));
    EXPECT_EQ(r.DurationCharged(), Currency::fromInt(21));
    // Here the dialog's amounts are stored: 111 as the first price and 10 as the price per item.
    // An open line would have kept the replaced line's 25.
    EXPECT_EQ(r.ItemPrice(), money(111));
    EXPECT_EQ(r.PricePerItem(), money(10));
    EXPECT_EQ(r.MonthlyFixedAmount(), money(300));
}

TEST_F(ChangeOverTest, AReplacementThatCollidesWithAnotherBookingIsRefusedWholly)
{
    // NEW2 is free on the end date but booked from the next day, when a monthly replacement begins.
    ExecuteCompanySql(u"UPDATE Bookings SET MonthlyBilled = True, MonthlyFixedAmount = 300 WHERE BookingNumber = 100"_s);
    // The replacement would run from 10 to 30 April, and this booking from 12 to 14 April falls
    // inside it. On 9 April the item is free, so the list still offers it and the later check has
    // to catch the clash.
    booking(104, "NEW2", 12, 14, "L");
    pickAndAccept({u"NEW2"_s}, money(10));
    auto w = open(april(9));
    test::prompts().expectMsgBox(u"Item NEW2 is already booked over the replacement period (number 104); no "
                                 u"replacement was added for it."_s);
    w->btnAddBooking_Click();
    EXPECT_FALSE(w->Replaced());
    // The one booking left is number 104, and neither the rent count nor the links have moved, so
    // the refusal came before anything was written.
    EXPECT_EQ(count(u"ItemCode = 'NEW2'"_s), 1);
    EXPECT_EQ(onRent("NEW2"), 0.0);
    EXPECT_EQ(number(u"SELECT COUNT(*) FROM ChangeOvers"_s), 0);
}

TEST_F(ChangeOverTest, ATypeConflictOrACancelledDateDialogAddsNothing)
{
    pickAndAccept({u"PLANT"_s}, money(10));
    auto w = open(april(9));
    // The types are compared before the dates are asked for, which is why the dialog counter stays
    // at zero.
    test::prompts().expectMsgBox(u"Item Type Conflict : Serial << >> Plant."_s).withTitle("Quellbay");
    w->btnAddBooking_Click();
    EXPECT_EQ(dateDialogs, 0);

    pickAndAccept({u"NEW1"_s}, money(10), true);
    test::prompts().expectMsgBox(u"Operation cancelled ."_s);
    // The same window is used again after the refusal: a failed attempt leaves it ready for
    // another.
    w->btnAddBooking_Click();
    EXPECT_FALSE(w->Replaced());
    EXPECT_EQ(count(u"ItemCode = 'NEW1'"_s), 0);
}

TEST(ChangeOverPricingTest, AMatrixDiscountComesOffThePriceWithoutTax)
{
    for (std::size_t i = 0; i < TaxTypes().size(); ++i)
        TaxTypes()[i] = {QString::number(i), QString(), u"0"_s, u"0"_s};
    TaxTypes()[0].TaxPercentage = u"15"_s;
    // 115 with 15 percent tax is 100 without it; less 10 that is 90, and with tax again 103.5.
    // Taking the 10 off the price with tax would give 105.
    EXPECT_EQ(DiscountedInclusivePrice(money(115), money(10), 0), money(103.5));
    EXPECT_EQ(DiscountedInclusivePrice(money(115), Currency(), 0), money(115));
}

TEST_F(ChangeOverTest, HygieneReplacementsShareTheFeeLineAndCancelTheReplacedServices)
{
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, TaxCode) VALUES ('HYG', 'Service', 0)"_s);
    ExecuteCompanySql(u"INSERT INTO ItemSubCategory (ItemCategoryCode, ItemSubCategoryCode, HygieneServiceRateCode) "
                      u"VALUES (1, 2, 'HYG')"_s);
    // Every item becomes a hygiene item, so the replaced item and its replacements agree in type
    // and lead to the same service rate through their category.
    ExecuteCompanySql(u"UPDATE Item SET Type = 'Hygiene', ItemCategoryCode = 1, ItemSubCategoryCode = 2"_s);
    // The replaced booking's services: pending, done, and the next one.
    ExecuteCompanySql(u"INSERT INTO HygieneServiceHistory (ItemCode, ServiceDate, BookingNumber, IsNextService) "
                      u"VALUES ('OLD', 0, 100, False), ('OLD', %1, 100, False), ('OLD', 0, 100, True)"_s.arg(
                          april(5).toOle()));
    modalHook<frmDateSelection>() = [](frmDateSelection& w) {
        w.CancelTrans = false;
        w.ItemRent = money(25);
        w.ChargeServiceFee = true;
        w.PricePerService = money(46);
        w.NextServiceDate = april(16);
        w.Schedule = u"F,F,T,F,F,F,F,F,F,F,F,F"_s;
    };
    // Picks by the start of the code, which selects NEW1 and NEW2 and so gives two replacements.
    modalHook<frmSelectItemListView>() = [](frmSelectItemListView& list) {
        for (int i = 1; i <= list.ListItems()->ListItemCount(); ++i) {
            ListItem* row = list.ListItems()->ListItems(i);
            if (row->Text().startsWith(u"NEW"_s)) {
                row->setSelected(true);
                list.ListItems()->setSelectedItem(row);
            }
        }
    };
    auto w = open(april(9));
    w->btnAddBooking_Click();
    ASSERT_TRUE(w->Replaced());
    // The second replacement adds to the fee line of the first instead of making its own: quantity
    // 2 at 46 each is 92.
    ASSERT_EQ(contract->AddCosts().Count(), 1);
    EXPECT_EQ(contract->AddCosts().Item(0).QtyHGFee(), Currency::fromInt(2));
    EXPECT_EQ(contract->AddCosts().Item(0).Amount(), money(92));
    EXPECT_EQ(number(u"SELECT COUNT(*) FROM HygieneServiceHistory WHERE ServiceType = 'Deliver' AND "
                     u"ServiceAmount = 46"_s),
              2);
    // Each replacement has its delivery recorded and its next service planned for the date from
    // the dialog, 16 April.
    EXPECT_EQ(number(u"SELECT COUNT(*) FROM HygieneServiceHistory WHERE ServiceType = 'Maint' AND "
                     u"IsNextService = True AND ServiceDueDate = "_s +
                     QString::number(april(16).toOle())),
              2);
    // Of the three service rows of the replaced booking, a single one is marked as cancelled by
    // the change-over.
    EXPECT_EQ(number(u"SELECT COUNT(*) FROM HygieneServiceHistory WHERE BookingNumber = 100 AND "
                     u"CancelReason = 'Change Over'"_s),
              1);
    EXPECT_EQ(number(u"SELECT COUNT(*) FROM ItemDetailsVehicle WHERE IsRecurringMaintenance = True"_s), 2);
}

TEST_F(ChangeOverTest, FirstSizeFitsTheScreen)
{
    auto w = open(april(9));
    test::checkFirstSize(*w, u"frmChangeOver"_s);
}

} // namespace
} // namespace qb
