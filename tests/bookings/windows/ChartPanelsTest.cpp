// The panels around the chart: where the bottom panel's parts lie, the description panel with its
// button and the row labels' tips, and the item pop-up; and the find dialog's ways out of itself
// (a customer's history, the results shown on the chart, the sub-hire) with the booking details.
#include "bookings/windows/frmGridItem/ChartWindows.h"
#include "bookings/windows/frmGridItem/frmGridItem.h"
#include "bookings/windows/frmTooltip.h"

#include "bookings/clsReservation.h"
#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/frmFind.h"
#include "core/AccountingObjects.h"
#include "controls/Pictures.h"
#include "controls/SubhireWindows.h"
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsParameters.h"
#include "core/clsReminderParameter.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/BranchTable.h"
#include "platform/db/Connection.h"
#include "platform/system/Regional.h"
#include "platform/ui/widgets/MenuArray.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QFrame>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollBar>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Gives a test a fresh company database holding items I1 to I3, the equipment-hire business type
// and a user signed in for all branches. These objects sit behind program-wide accessors rather
// than in the fixture, so SetUp assigns them anew before a test builds a chart, a pop-up or a find
// dialog that reads them.
class ChartPanelsTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        BusinessType() = business::EquipmentHire;
        Captions() = std::make_unique<clsCaptions>();
        Parameters() = std::make_shared<clsParameters>();
        auto user = std::make_shared<clsUser>();
        // With this flag off the chart comes up without rows and bars, and the tests that read row
        // labels or open a booking from the chart would find nothing.
        user->setLoadGrid(true);
        user->setBranchID(AllBranchesId);
        CurrentUser() = user;
        // The descriptions carry blanks at both ends and an ampersand on purpose. '  Tent 1 &
        // poles ' has to come out as 'Tent 1 && poles' in the description panel and as 'Tent 1 &
        // poles' in a row label's tip, which exercises both the trimming and the doubling.
        for (int i = 1; i <= 3; ++i)
            ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Branch, ShowOnGrid) VALUES ('I%1', "
                              u"'  Tent %1 & poles ', 5, True)"_s.arg(i));
    }
    // The hooks are program-wide and may hold references to a test's local variables, as the
    // pop-up hook below does with its point, so they must be gone before another test opens such a
    // window. The deposit parameters are dropped for the same reason: one test loads them and the
    // next must not inherit them.
    void TearDown() override
    {
        modalHook<frmTooltip>() = nullptr;
        modalHook<frmFind>() = nullptr;
        DepositParameters().reset();
    }
    // Writes a booking that leaves two days after it arrives, so one from 15 March departs on 17
    // March. The five bound values fill the question marks in order: number, item, arrival,
    // departure and sub-hire number. The sub-hire number stays 0 unless a test needs one.
    static void booking(int number, const QString& item, const QDate& from, int subhire = 0)
    {
        ExecuteCompanySql(u"INSERT INTO Bookings (BookingNumber, ItemCode, ArrivalDate, DepartureDate, Status, "
                          u"ClientDescription, ClientCode, SubhireNum, ItemPrice, ArrivalTime, DepartureTime, "
                          u"CreationTimestamp, Invoiced, DurationCharged, WebCreationTimeStamp) VALUES (?, ?, ?, ?, "
                          u"'D', 'J Smith', 'C1', ?, 0, #08:00:00#, #08:00:00#, #1 March 2024#, False, 0, "
                          u"#1 March 2024#)"_s,
                          {number, item, DateTime::fromDate(from), DateTime::fromDate(from.addDays(2)), subhire});
    }

    // Builds the chart and calls its first-fill timer handler by hand, so the rows and bars are
    // there on return without an event loop having run. The window gets its size and column count
    // before the fill, because the positions expected in the tests hold for this size.
    static std::unique_ptr<frmGridItem> open()
    {
        auto chart = std::make_unique<frmGridItem>();
        chart->resize(1100, 560);
        chart->setGridWidth(chart->GridWidth());
        chart->tmrFirstPopulate_Timer();
        return chart;
    }
};

// Expresses a widget's rectangle in the window's coordinates. The widgets compared below have
// different parents, so their own geometry rectangles could not be intersected with one another.
QRect inWindow(const QWidget* w, const QWidget* window) { return {w->mapTo(window, QPoint(0, 0)), w->size()}; }

// Finds the two inner frames by object name and compares everything in the chart's coordinates.
// Renaming either frame breaks the lookup, not the layout.
TEST_F(ChartPanelsTest, TheBottomPanelKeepsItsPartsApartAndTheWindowFollowsIt)
{
    auto chart = open();
    const QWidget* bottom = chart->frameHolderBottom;
    const QWidget* options = bottom->findChild<QWidget*>(u"frameItemDisplay"_s);
    const QWidget* legend = bottom->findChild<QWidget*>(u"frameLegend"_s);
    // A fatal check, since both pointers are dereferenced by the calls that follow.
    ASSERT_TRUE(options && legend);
    const QRect summary = inWindow(chart->frameCurrentDetails, chart.get());
    const QRect o = inWindow(options, chart.get());
    const QRect l = inWindow(legend, chart.get());
    EXPECT_FALSE(summary.intersects(o));
    EXPECT_FALSE(summary.intersects(l));
    EXPECT_FALSE(o.intersects(l));
    EXPECT_FALSE(inWindow(chart->btnFindBooking, chart.get()).intersects(o));
    // Everything inside the bottom panel; the legend's right edge 150 twips short of the panel's.
    const QRect panel = inWindow(bottom, chart.get());
    EXPECT_TRUE(panel.contains(summary));
    EXPECT_TRUE(panel.contains(o) && panel.contains(l));
    EXPECT_EQ(legend->x() + legend->width(), bottom->width() - 10);
    // The bottom panel 50 twips under the chart, the window 400 twips under the bottom panel.
    EXPECT_EQ(bottom->y(), chart->frameHolderTop->y() + chart->frameHolderTop->height() + 3);
    // At 15 twips to a pixel with the remainder dropped, 50 twips become 3 pixels and 400 become
    // 26, while the legend's 150 give exactly 10.
    EXPECT_EQ(chart->height(), bottom->y() + bottom->height() + 26);
    // Each view option shows its whole caption.
    for (const QRadioButton* r : options->findChildren<QRadioButton*>())
        EXPECT_GE(r->width(), r->sizeHint().width()) << r->text().toStdString();
}

// Follows the button's Tag through two clicks. The picture changes with the tag at once, while the
// panel's own state changes when its slide has run to the end.
TEST_F(ChartPanelsTest, DescriptionPanelButtonTakesItsPicturesByItsTag)
{
    auto chart = open();
    QPushButton* button = chart->imgAniOpenClose;
    // Under the row labels, centred under the first.
    EXPECT_EQ(button->parentWidget(), chart->frameHolderTop);
    EXPECT_GE(button->y(), chart->frameDown->y() + chart->frameDown->height());
    // The label's centre lies at pixel 58: its left edge at 20 plus half its width of 76.
    EXPECT_EQ(button->x() + button->width() / 2, 20 + 76 / 2);
    // QIcon has no equality operator, so both sides are rendered to 16-pixel images and the images
    // are compared.
    const auto picture = [&] { return button->icon().pixmap(16).toImage(); };
    EXPECT_EQ(picture(), Picture(u"Right"_s).pixmap(16).toImage());
    chart->imgAniOpenClose_Click();
    EXPECT_EQ(button->property("Tag").toString(), u"True"_s);
    EXPECT_EQ(picture(), Picture(u"Left"_s).pixmap(16).toImage());
    // A second click while the panel still moves turns the picture back, not the movement.
    chart->imgAniOpenClose_Click();
    EXPECT_EQ(picture(), Picture(u"Right"_s).pixmap(16).toImage());
    // No tick of the slide has run in this test, so the panel never reached its open end.
    // ItemDescClosing turns true there and is therefore still false.
    EXPECT_FALSE(chart->ItemDescClosing());
    EXPECT_EQ(chart->btnSearchItems->icon().pixmap(16).toImage(), Picture(u"Search"_s).pixmap(16).toImage());
}

// Checks which tip a position on a row label gives. The answer depends on the row, on the
// horizontal position in twips and on the warning icons that lie over the label there.
TEST_F(ChartPanelsTest, RowLabelsTellTheirDescriptionAndTheirIconsTheirWarning)
{
    Parameters()->setItemUDFReminderDesc(0, u"Licence"_s);
    Parameters()->setItemUDFReminderDesc(1, u"Permit"_s);
    {
        // The warnings are saved before the chart opens, so that its item load finds them. The
        // reminder date of 10 March is already past on 15 March, so both reminders of the second
        // item count as due.
        clsReminderParameter reminders;
        reminders.setWarnForUDFReminder1(true);
        reminders.setDaysWarningForUDFReminder1(5);
        reminders.setWarnForUDFReminder2(true);
        reminders.setDaysWarningForUDFReminder2(5);
        reminders.Save();
    }
    // The dates go to I2 alone. Row 0 therefore has no warning icons, and the same position 1300
    // that tells a warning on row 1 tells the plain description on row 0.
    ExecuteCompanySql(u"UPDATE Item SET UDFReminder1 = #10 March 2024#, UDFReminder2 = #10 March 2024# "
                      u"WHERE Code = 'I2'"_s);
    auto chart = open();
    // The panel's caption doubles the ampersand because a label would take a single one as a
    // shortcut mark; the tips further down show it once.
    EXPECT_EQ(chart->ItemDescCaption(0), u"Tent 1 && poles"_s);
    EXPECT_EQ(chart->ItemDescCaption(3), QString());   // no fourth row
    ASSERT_TRUE(chart->ItemRows().Row(1).Reminder1Due && chart->ItemRows().Row(1).Reminder2Due);
    // Reminder 1 takes the service icon's place (1125), reminder 2 lies 140 left of it, in front.
    const std::vector<std::tuple<std::int32_t, std::int32_t, QString>> cases{
        {0, 400, u"Tent 1 & poles"_s}, {0, 100, QString()},        {5, 400, QString()},
        {1, 400, u"Tent 2 & poles"_s}, {1, 1000, u"Permit Due"_s}, {1, 1200, u"Permit Due"_s},
        {1, 1300, u"Licence Due"_s},   {0, 1300, u"Tent 1 & poles"_s}};
    // Reminder 2 starts at 1125 less 140, which is 985, so both 1000 and 1200 hit it. At 1200
    // reminder 1 lies there too but behind it, and at 1300 reminder 2 has ended and reminder 1
    // answers. Position 100 lies before the description, and row 5 does not exist; both give an
    // empty tip.
    for (const auto& [row, x, tip] : cases)
        EXPECT_EQ(chart->RowLabelTip(row, x), tip) << row << " " << x;
}

// The right click makes the second row the current one, and ShowItemPopup then fills the pop-up
// from that row's item and places it by the row's label. Without the click the pop-up would
// describe another row.
TEST_F(ChartPanelsTest, ItemPopupShowsTheRowsItemBesideItsLabel)
{
    ExecuteCompanySql(u"UPDATE Item SET BedsSingle = 2, BedsDouble = 1, Qty = 4, Notes = 'Sea view', "
                      u"UserDefined1 = 'Blue' WHERE Code = 'I2'"_s);
    Parameters()->setItemUDFDesc(0, u"Colour & shade"_s);
    auto chart = open();
    auto* popup = chart->findChild<frmTooltip*>(u"frmTooltip"_s);
    ASSERT_NE(popup, nullptr);
    EXPECT_FALSE(popup->isVisible());
    QPoint at;
    // Notes where the pop-up stands each time it is shown. The point is read again after the
    // second showing, so it must be captured by reference.
    modalHook<frmTooltip>() = [&](frmTooltip& w) { at = w.pos(); };
    chart->lblDown_MouseDown(1, Qt::RightButton);
    // The right click has popped up the context menu, which is put away before the pop-up is asked
    // for directly.
    chart->Menu(u"mnuItemContext"_s).menu()->hide();
    chart->ShowItemPopup();
    EXPECT_EQ(popup->lblCode->text(), u"I2"_s);
    EXPECT_EQ(popup->lblBedsSingle->text(), u"2"_s);
    EXPECT_EQ(popup->lblBedsDouble->text(), u"1"_s);
    EXPECT_EQ(popup->lblSleeps->text(), u"4"_s);
    EXPECT_EQ(popup->txtHospitalityDetailedDescription->toPlainText(), u"Sea view"_s);
    EXPECT_EQ(popup->txtUDF[0]->text(), u"Blue"_s);
    EXPECT_EQ(popup->lblUDF[0]->text(), u"Colour & shade"_s);      // shown once
    EXPECT_EQ(at.x(), chart->frameGrid->mapToGlobal(QPoint(0, 0)).x());
    // Row 1 starts one row height of 345 twips down plus 15 more, and 360 twips are 24 pixels.
    EXPECT_EQ(at.y(), chart->frameDown->mapToGlobal(QPoint(0, 0)).y() + (345 + 15) / 15);
    // Near the bottom of the screen it opens upwards, its bottom on the row's bottom.
    chart->move(0, chart->screen()->geometry().height() - 150);
    chart->ShowItemPopup();
    const int labelTop = chart->frameDown->mapToGlobal(QPoint(0, 0)).y() + (345 + 15) / 15;
    // A row is 345 / 15 = 23 pixels high. The pop-up's top is its own height less those 23 above
    // the label's top, which puts its lower edge level with the row's.
    EXPECT_EQ(at.y(), labelTop - (popup->height() - 345 / 15));
}

// Builds a new pop-up for each of four business types and checks which panel it offers, then which
// values DisplayItem fills. At most one of the three panels is offered, and vehicle hire gets
// none.
TEST_F(ChartPanelsTest, ItemPopupPanelsByBusinessType)
{
    ExecuteCompanySql(u"INSERT INTO ItemDetailsProperty (Code, Bedrooms, Garden, Loft, OwnershipStatus) "
                      u"VALUES ('I1', 3, False, True, '1')"_s);
    ExecuteCompanySql(u"UPDATE Item SET UnitDepth = 2.5, EntranceHeight = 2, EntranceWidth = 1 WHERE Code = 'I1'"_s);
    struct Case {
        std::int32_t type;
        bool hospitality, storage, property;
    };
    for (const Case c : {Case{business::EquipmentHire, true, false, false}, Case{business::SelfStorage, false, true, false},
                         Case{business::PropertyManagement, false, false, true}, Case{business::VehicleHire, false, false, false}}) {
        SCOPED_TRACE(c.type);
        // The type is set before the pop-up is constructed, since its panels are already checked
        // before any item is displayed.
        BusinessType() = c.type;
        frmTooltip popup;
        // The pop-up is never shown here, so isVisible would be false for every panel. isVisibleTo
        // tells whether the panel would appear if its window did.
        EXPECT_EQ(popup.frameHospitality->isVisibleTo(&popup), c.hospitality);
        EXPECT_EQ(popup.frameStorage->isVisibleTo(&popup), c.storage);
        EXPECT_EQ(popup.frameProperty->isVisibleTo(&popup), c.property);
        popup.DisplayItem(u"I1"_s);
        EXPECT_EQ(popup.lblCode->text(), u"I1"_s);
        if (c.type == business::PropertyManagement) {
            EXPECT_EQ(popup.lblLayout[0]->text(), u"3"_s);
            EXPECT_EQ(popup.lblYes[0]->text(), frmTooltip::EmptyMark());   // no garden
            // A yes or no value is drawn as a pair of marks: the garden stored as False leaves the
            // yes mark empty and fills the no mark at the same index.
            EXPECT_EQ(popup.lblNo[0]->text(), frmTooltip::FilledMark());
            EXPECT_EQ(popup.lblYes[2]->text(), frmTooltip::FilledMark());  // a loft
            EXPECT_EQ(popup.lblOwnershipStatus->text(), u"Leased"_s);
        } else if (c.type == business::SelfStorage) {
            EXPECT_EQ(popup.lblUnitDepth->text(), u"2.5"_s);
            EXPECT_EQ(popup.lblEntranceHeight->text(), u"2"_s);
            EXPECT_EQ(popup.lblArea->text(), u"0"_s);   // no width is held
            EXPECT_EQ(popup.lblCapacity->text(), u"0"_s);
        } else if (c.type == business::VehicleHire) {
            // Only the code: nothing else was filled.
            EXPECT_TRUE(popup.lblBedsSingle->text().isEmpty());
            EXPECT_EQ(popup.lblYes[0]->text(), frmTooltip::EmptyMark());
        }
    }
}

// Closing ends with the pop-up hidden and at opacity 0. The chart keeps its pop-up as a child and
// shows it again, so the activation must bring the opacity back to 1, or the next showing would be
// there but invisible.
TEST_F(ChartPanelsTest, ItemPopupFadesOutAndComesBackOpaque)
{
    frmTooltip popup;
    popup.show();
    popup.btnClose_Click();
    EXPECT_FALSE(popup.isVisible());
    EXPECT_DOUBLE_EQ(popup.windowOpacity(), 0.0);
    // The activation is sent by hand, so the test does not depend on a window system giving the
    // pop-up the focus.
    QEvent activate(QEvent::WindowActivate);
    QCoreApplication::sendEvent(&popup, &activate);
    EXPECT_DOUBLE_EQ(popup.windowOpacity(), 1.0);
    // A user-defined field without a caption takes its design caption when clicked.
    popup.lblUDF[2]->clear();
    // The fields count from zero, so index 2 is User Defined Field 3.
    popup.lblUDF_Click(2);
    EXPECT_EQ(popup.lblUDF[2]->text(), u"User Defined Field 3"_s);
    popup.lblUDF[1]->setText(u"Kept"_s);
    popup.lblUDF_Click(1);
    EXPECT_EQ(popup.lblUDF[1]->text(), u"Kept"_s);
}

const QDate Today(2024, 3, 15);

// Replaces the customer browser and the history window by callbacks and follows a customer code
// through both. The history answers with a booking number, and 0 stands for a cancelled choice.
TEST_F(ChartPanelsTest, FindDialogCustomerHistoryKind)
{
    {
        frmFind plain;
        EXPECT_FALSE(plain.Kinds().contains(u"Customer History"_s));   // without the history window
    }
    QStringList asked;
    std::int32_t chosen = 0;
    // The blanks around the code are there to be trimmed; the text box and both history calls must
    // see plain C1.
    findDialogSeams().BrowseCustomers = [] { return u" C1  "_s; };
    findDialogSeams().ShowCustomerHistory = [&](const QString& code) {
        asked << code;
        return chosen;
    };
    // Constructed after the callbacks are set, as the list of kinds already contains the history
    // when the dialog opens.
    frmFind find;
    const QString kind = Captions()->CustomerCaption() + u" History"_s;
    EXPECT_EQ(find.Kinds().at(1), kind);
    ASSERT_TRUE(find.selectKind(kind));
    EXPECT_EQ(find.lblDesc->text(), Captions()->CustomerCaption() + u" Code"_s);
    EXPECT_FALSE(find.txtSearchNumber->isEnabled());
    EXPECT_TRUE(find.btnBrowse->isVisibleTo(&find));
    find.btnBrowse_Click();
    EXPECT_EQ(find.txtSearchNumber->text(), u"C1"_s);
    // The history cancelled: the window stays open with the code.
    find.btnSearch_Click();
    EXPECT_FALSE(find.Hidden());
    EXPECT_EQ(find.txtSearchNumber->text(), u"C1"_s);
    chosen = 42;
    find.btnSearch_Click();
    EXPECT_TRUE(find.Hidden());
    // The booking number picked in the history replaces the customer code as the result of the
    // search.
    EXPECT_EQ(find.SearchForNumber(), u"42"_s);
    EXPECT_FALSE(find.ShowReservationDetails());
    EXPECT_EQ(asked, (QStringList{u"C1"_s, u"C1"_s}));
    // The work-order kind keeps the box as the kind before left it.
    ASSERT_TRUE(find.selectKind(u"Work Order - Supplier Invoice Number"_s));
    EXPECT_FALSE(find.txtSearchNumber->isEnabled());
    ASSERT_TRUE(find.selectKind(Captions()->ReservationCaption() + u" Number"_s));
    EXPECT_TRUE(find.txtSearchNumber->isEnabled());
    EXPECT_FALSE(find.btnBrowse->isVisibleTo(&find));
}

// A search by the supplier's invoice number can find several bookings, so the dialog lists them
// and lets one be shown on the chart through the FindOnGrid callback.
TEST_F(ChartPanelsTest, FindDialogListsSubhiresWithTheirSuppliersAndShowsOneOnTheChart)
{
    ExecuteCompanySql(u"INSERT INTO SupplierMaster (Number, Description) VALUES ('S1', 'Tents Ltd')"_s);
    // S10 is the trap for the second sub-hire: if its supplier code S1% were used as a pattern it
    // would match S1 and S10, but no supplier has exactly that code.
    ExecuteCompanySql(u"INSERT INTO SupplierMaster (Number, Description) VALUES ('S10', 'Wrong Ltd')"_s);
    ExecuteCompanySql(u"INSERT INTO Subhires (Number, SupplierCode, InvNum) VALUES (1, 's1', 'INV-5')"_s);
    ExecuteCompanySql(u"INSERT INTO Subhires (Number, SupplierCode, InvNum) VALUES (2, 'S1%', 'INV-6')"_s);
    booking(7, u"I1"_s, Today, 1);
    booking(8, u"I2"_s, Today, 2);
    frmFind find;
    std::vector<std::int32_t> shown;
    find.FindOnGrid = [&](std::int32_t n) { shown.push_back(n); };
    EXPECT_FALSE(find.lvResult->isVisibleTo(&find));   // compact until a list search
    ASSERT_TRUE(find.selectKind(Captions()->SupplierCaption() + u" Invoice Number"_s));
    find.txtSearchNumber->setText(u"INV-%"_s);   // the user's wildcard is kept
    find.btnSearch_Click();
    EXPECT_FALSE(find.Hidden());
    EXPECT_TRUE(find.lvResult->isVisibleTo(&find));
    ASSERT_EQ(find.lvResult->ListItemCount(), 2);
    // The test does not rely on the order of the result rows; it finds booking 7 by its text and
    // takes the other row as the second.
    const ListItem* first = find.lvResult->ListItems(1)->Text() == u"7"_s ? find.lvResult->ListItems(1)
                                                                          : find.lvResult->ListItems(2);
    const ListItem* second = first == find.lvResult->ListItems(1) ? find.lvResult->ListItems(2) : find.lvResult->ListItems(1);
    EXPECT_EQ(first->SubItems(2), u"Tents Ltd"_s);   // the code as the key, without regard to case
    // A code holding a wildcard matches only itself.
    EXPECT_EQ(second->SubItems(2), Captions()->SupplierCaption() + u" Not Found"_s);
    EXPECT_FALSE(find.btnFindOnGrid->isVisibleTo(&find));
    find.lvResult_Click(first == find.lvResult->ListItems(1) ? 1 : 2);
    EXPECT_TRUE(find.btnFindOnGrid->isVisibleTo(&find));
    find.btnFindOnGrid_Click();
    EXPECT_EQ(shown, std::vector<std::int32_t>{7});
    EXPECT_TRUE(find.Hidden());
    // The booking has already been handed over through FindOnGrid, so the number result stays
    // empty.
    EXPECT_TRUE(find.SearchForNumber().isEmpty());

    // No match: the placeholder row, which offers nothing.
    frmFind none;
    ASSERT_TRUE(none.selectKind(Captions()->SupplierCaption() + u" Invoice Number"_s));
    none.txtSearchNumber->setText(u"NONE"_s);
    none.btnSearch_Click();
    ASSERT_EQ(none.lvResult->ListItemCount(), 1);
    EXPECT_EQ(none.lvResult->ListItems(1)->Text(), u"No records found"_s);
    none.lvResult_Click(1);
    EXPECT_FALSE(none.btnFindOnGrid->isVisibleTo(&none));
}

// The sub-hire number typed is 31, and the search yields booking 7, which carries it, after
// opening sub-hire 31 itself.
TEST_F(ChartPanelsTest, FindDialogOpensTheSubhireAndRefusesLinkCodes)
{
    booking(7, u"I1"_s, Today, 31);
    std::vector<std::int32_t> opened;
    subhireWindowOpeners().subhire = [&](std::int32_t s, QWidget*) {
        opened.push_back(s);
        return true;
    };
    {
        frmFind find;
        ASSERT_TRUE(find.selectKind(Captions()->SubhireCaption() + u" Number"_s));
        find.txtSearchNumber->setText(u"31"_s);
        find.btnSearch_Click();
        EXPECT_EQ(find.SearchForNumber(), u"7"_s);
        EXPECT_EQ(opened, std::vector<std::int32_t>{31});
    }
    // The kind chosen is remembered by the next window.
    {
        frmFind next;
        EXPECT_EQ(next.cboSearchBy->currentText(), Captions()->SubhireCaption() + u" Number"_s);
        // Puts the remembered kind back, as the dialog further down searches by booking number
        // without choosing a kind.
        ASSERT_TRUE(next.selectKind(Captions()->ReservationCaption() + u" Number"_s));
    }
    ExecuteCompanySql(u"UPDATE Item SET IsLinkCode = True WHERE Code = 'I1'"_s);
    frmFind link;
    link.txtSearchNumber->setText(u"7"_s);
    // The expected message is announced before the click, because the box opens and is answered
    // inside that call.
    test::prompts().expectMsgBox(u"LCHV not shown on Grid"_s);
    link.btnSearch_Click();
    EXPECT_TRUE(link.SearchForNumber().isEmpty());
    EXPECT_FALSE(link.ShowReservationDetails());
}

// Takes the whole way from the find button to the details window: the hook answers the dialog, the
// chart makes the found bar current and selected, and the callback records which details were
// asked for.
TEST_F(ChartPanelsTest, AFoundBookingBecomesCurrentAndOpensItsDetails)
{
    booking(7, u"I2"_s, Today);
    auto chart = open();
    std::vector<std::int32_t> details;
    bool accept = true;
    chartWindows().BookingDetails = [&](std::int32_t n) {
        details.push_back(n);
        return accept;
    };
    modalHook<frmFind>() = [](frmFind& find) {
        find.txtSearchNumber->setText(u"7"_s);
        find.btnSearch_Click();
    };
    chart->btnFindBooking_Click();
    const std::int32_t bar = chart->BookingBars().IndexOf(7);
    EXPECT_EQ(chart->CurrentButton(), bar);
    EXPECT_EQ(chart->SelectedBar(), bar);
    EXPECT_EQ(chart->CurrentReservation().BookingNumber(), 7);   // loaded by the hover handling
    EXPECT_EQ(details, std::vector<std::int32_t>{7});
    // The booking gone meanwhile: the warning, and no details.
    ExecuteCompanySql(u"DELETE FROM Bookings WHERE BookingNumber = 7"_s);
    chart->CurrentReservation().setBookingNumber(7);
    const QString word = Captions()->ReservationCaption();
    // ShowBookingDetails looks the booking up again instead of relying on what was loaded. The row
    // is gone, so the message comes, the callback is not called a second time and the selection
    // falls back to 0, which means no bar.
    test::prompts().expectMsgBox(u"This "_s + word.toLower() + u" does not exist."_s);
    chart->ShowBookingDetails();
    EXPECT_EQ(details.size(), 1u);
    EXPECT_EQ(chart->SelectedBar(), 0);
}

// The parameters are loaded while their table gives 0, and the row with 15 is added afterwards.
// The loaded object still says 0 until ReloadGrid reads it again.
TEST_F(ChartPanelsTest, ReloadReadsTheDepositParametersAgain)
{
    DepositParameters() = std::make_unique<clsDepositParameter>();
    DepositParameters()->Load();
    auto chart = open();
    ExecuteCompanySql(u"INSERT INTO DepositParameter (DepositDefaultPerc) VALUES (15)"_s);
    EXPECT_EQ(DepositParameters()->DepositDefaultPerc(), 0);
    chart->ReloadGrid();
    EXPECT_EQ(DepositParameters()->DepositDefaultPerc(), 15);
}

} // namespace
} // namespace qb
