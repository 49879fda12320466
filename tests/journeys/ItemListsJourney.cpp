// The item lists as the office prints them: Reports > List > "Items" with one item category ticked
// gives the item page; "Item Stock Take" for the user's branch and "Serial" gives the count sheet
// with the trailer out on contract; "Item Tariffs" writes the tariff page without a window; "Items
// by Sub-Category" with the trailers' box trailers picked lists the trailer.

#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "bookings/clsReservation.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Printing.h"
#include "platform/system/Regional.h"

#include <QComboBox>
#include <QFile>
#include <QRadioButton>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionViewItem>
#include <QTest>
#include <QTextBrowser>
#include <QTreeWidget>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace qb::journey {
namespace {

constexpr std::int32_t BranchId = 12615680;   // the first day's branch

// A click on the check box of the list's row that shows the text.
void tickRow(Journey& j, QWidget& w, const QString& list, const QString& text)
{
    // The cast is unchecked, so the name must be that of a QTreeWidget. Its rows are items and not
    // widgets, which is why the box has to be found by geometry below.
    auto& view = static_cast<QTreeWidget&>(j.find(w, list));
    const QList<QTreeWidgetItem*> found = view.findItems(text, Qt::MatchExactly, 0);
    if (found.isEmpty()) {
        j.fail(QStringLiteral("no row of %1 shows %2").arg(list, text));
        return;
    }
    // Scrolling comes first, because the item's rectangle is asked for next and has to lie inside
    // the viewport for the click to land on the row.
    view.scrollToItem(found.first());
    QStyleOptionViewItem option;
    option.initFrom(&view);
    option.rect = view.visualItemRect(found.first());
    // Without this feature the style sets no check box aside in the row, and the rectangle asked
    // for below would not be where the box is drawn.
    option.features |= QStyleOptionViewItem::HasCheckIndicator;
    const QRect box = view.style()->subElementRect(QStyle::SE_ItemViewItemCheckIndicator, &option, &view);
    // Item rectangles are in the viewport's coordinates, so the viewport gets the click and not
    // the tree itself.
    QTest::mouseClick(view.viewport(), Qt::LeftButton, {}, box.center());
    // The click toggles, so the result is read back: a click that missed leaves the row clear, and
    // a row already ticked before the click ends up clear too. Both fail here.
    if (found.first()->checkState(0) != Qt::Checked)
        j.fail(QStringLiteral("the row %1 of %2 is not ticked by a click on its box").arg(text, list));
}

// Renders a collected page in a browser that is never shown; the screenshot grabs it all the same.
// It serves the reader of the pictures only, as the checks read the HTML text.
void showPage(Journey& j, const QString& page, const QString& what)
{
    QTextBrowser browser;
    // The object name becomes part of the picture's file name, through describe() in Journey.cpp.
    browser.setObjectName(QStringLiteral("TempReport"));
    browser.resize(900, 520);
    browser.setHtml(page);
    j.screenshot(browser, what);
}

// Everything up to the last line only queues steps, and they run in this order once the program
// starts. The lambdas hold references to the locals here, so they must have run before the test
// body returns.
TEST(Journeys, ItemLists)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("item-lists"));
    // Collects the pages in the order the program opens them: 0 the item page, 1 the count sheet,
    // 2 the tariffs, 3 the sub-category page. The opener holds a share of its own, so the list
    // lives as long as the opener does.
    auto pages = std::make_shared<QStringList>();
    const QDate today = clock::today();

    queueFirstDaySetUp(j);
    queueBranchUserSignIn(j);
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("trailer on rent"), [&](QWidget& w) {
        // Takes the place of the viewer: the text of each opened document is read into the list,
        // and a file that cannot be opened adds nothing, so a step waiting on the number of pages
        // would then time out.
        setDocumentOpener([pages](const QString& path) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                *pages << QString::fromLocal8Bit(file.readAll());
        });
        // A second category with an item of its own, which the ticked category leaves out.
        ExecuteCompanySql(QStringLiteral("INSERT INTO ItemCategory (ItemCategoryCode, Description) VALUES (2, 'Vans')"));
        ExecuteCompanySql(QStringLiteral("INSERT INTO Item (Code, Description, Type, Branch, ItemCategoryCode, Disposed, IsLinkCode, "
                                         "InStock) VALUES ('VAN1', 'Panel van', 'Serial', 12615680, 2, False, False, 1)"));
        // The count sheet is asked for "Serial" items later on, so the trailer is made one, with
        // one piece in stock.
        ExecuteCompanySql(QStringLiteral("UPDATE Item SET Type = 'Serial', InStock = 1 WHERE Code = 'TRL1'"));
        // The 250 is looked for again on the tariff page, as 250.00.
        ExecuteCompanySql(QStringLiteral("INSERT INTO Categories (CategoryName, Description, BuyingPrice1, BuyingPrice2) "
                                         "VALUES ('DAYTRL', 'Trailer day rate', 250, 40)"));
        clsReservation hire;
        hire.setItemCode(QStringLiteral("TRL1"));
        hire.setClientCode(QStringLiteral("BRI01"));
        hire.setClientDescription(QStringLiteral("Brink & Sons"));
        hire.setStatus(QStringLiteral("L"));
        hire.setBranchID(BranchId);
        // The hire runs from today to three days on, so the trailer is out on the day the reports
        // are made.
        hire.setArrivalDate(DateTime::fromDate(today));
        hire.setDepartureDate(DateTime::fromDate(today.addDays(3)));
        hire.setArrivalTime(DateTime::fromTime(QTime(8, 0)));
        hire.setDepartureTime(DateTime::fromTime(QTime(17, 0)));
        hire.setQtyMain(Currency::fromInt(1));
        hire.setTaxCode(1);
        hire.Save();
        // Must follow Save(), since the row is found by the saved hire's booking number. The 501
        // is what the count sheet has to show.
        ExecuteCompanySql(QStringLiteral("UPDATE Bookings SET GroupNumber = 501, SiteNumber = 'SITE 4' WHERE BookingNumber = ?"),
                          {Variant(hire.BookingNumber())});
        // Comes last in the step, because the window it opens may block here while the next steps
        // run inside it.
        j.menu(w, {QStringLiteral("Reports"), QStringLiteral("List"), QStringLiteral("Items")});
    });
    j.when(QStringLiteral("frmLists"), QStringLiteral("item list"), [&](QWidget& w) {
        auto& list = j.find(w, QStringLiteral("lvSelected"));
        // The category list stays disabled until the option for selected categories is clicked, so
        // it is checked on both sides of that click.
        EXPECT_FALSE(list.isEnabled());
        j.screenshot(w, QStringLiteral("all categories"));
        j.click(w, QStringLiteral("Selected Item Categories"));
        EXPECT_TRUE(list.isEnabled());
        // Rows are found by the category code in the first column; 1 is the trailers' code and 2
        // the vans'.
        tickRow(j, w, QStringLiteral("lvSelected"), QStringLiteral("1"));
        j.screenshot(w, QStringLiteral("one category ticked"));
        j.click(w, QStringLiteral("Accept"));
    });
    // The window stays open after Accept, so its presence says nothing about the page. The step
    // waits for the page itself.
    j.whenReady(QStringLiteral("frmLists"), QStringLiteral("item page"), [pages](QWidget&) { return !pages->isEmpty(); },
                [&](QWidget& w) {
                    const QString page = pages->first();
                    EXPECT_TRUE(page.contains(QStringLiteral("<font size = 2>TRL1</font>"))) << page.toStdString();
                    EXPECT_FALSE(page.contains(QStringLiteral("VAN1")));
                    showPage(j, page, QStringLiteral("item page"));
                    j.screenshot(w, QStringLiteral("window stays open"));
                    // Closes the window, without which the next step for frmGridItem could not
                    // begin behind a modal one.
                    j.click(w, QStringLiteral("Cancel"));
                });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("stock take menu"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Reports"), QStringLiteral("List"), QStringLiteral("Item Stock Take")});
    });
    j.when(QStringLiteral("frmLists"), QStringLiteral("stock take"), [&](QWidget& w) {
        EXPECT_EQ(static_cast<QComboBox&>(j.find(w, QStringLiteral("cboBranch"))).currentText(),
                  QStringLiteral("Stellenbosch,  Winelands"));
        j.choose(j.boxBeside(w, QStringLiteral("Select Item Type")), QStringLiteral("Serial"));
        j.screenshot(w, QStringLiteral("stock take choices"));
        j.click(w, QStringLiteral("Accept"));
    });
    // Pages add up over the whole journey, so the count sheet is there when the list reaches two.
    j.whenReady(QStringLiteral("frmLists"), QStringLiteral("count sheet"), [pages](QWidget&) { return pages->size() == 2; },
                [&](QWidget& w) {
                    const QString page = pages->at(1);
                    EXPECT_TRUE(page.contains(QStringLiteral("Current Branch - Stellenbosch,  Winelands"))) << page.toStdString();
                    EXPECT_TRUE(page.contains(QStringLiteral("<font size = 1>501</font>")));
                    // The ampersand in the client's name has to arrive escaped, as the page is
                    // HTML.
                    EXPECT_TRUE(page.contains(QStringLiteral("<font size = 1>Brink &amp; Sons</font>")));
                    // One piece in stock and one out on the hire give 1 on rent and 0 available.
                    EXPECT_EQ(companyValue(QStringLiteral("SELECT OnRent FROM Item WHERE Code = 'TRL1'")).toInt32(), 1);
                    EXPECT_EQ(companyValue(QStringLiteral("SELECT Available FROM Item WHERE Code = 'TRL1'")).toInt32(), 0);
                    showPage(j, page, QStringLiteral("count sheet"));
                    j.click(w, QStringLiteral("Cancel"));
                });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("categories menu"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Reports"), QStringLiteral("List"), QStringLiteral("Item Tariffs")});
    });
    // No window announces this report, so the step waits for the main window alone and the page
    // must be there by then. The ASSERT leaves only this lambda, before at(2) could reach past the
    // end.
    j.inMain(QStringLiteral("tariff page"), [&](QWidget&) {
        ASSERT_EQ(pages->size(), 3);
        EXPECT_TRUE(pages->at(2).contains(QStringLiteral("<h1 align = 'center'>List Item Tariffs</h1>"))) << pages->at(2).toStdString();
        EXPECT_TRUE(pages->at(2).contains(QStringLiteral("<td align = 'right'><font size = 2>250.00</font></td>")));
        showPage(j, pages->at(2), QStringLiteral("tariff page"));
    });
    // The items of one sub-category, both chosen through their pick lists.
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("sub-category menu"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Reports"), QStringLiteral("List"), QStringLiteral("Items by Sub-Category")});
    });
    j.when(QStringLiteral("frmLists"), QStringLiteral("sub-category choices"), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("nothing chosen"));
        // One click brings two pick lists in turn, frmSelectAgent and then frmSelect, before
        // frmLists faces the user again.
        j.click(j.find(w, QStringLiteral("btnSearchItemCategory")));
    });
    j.when(QStringLiteral("frmSelectAgent"), QStringLiteral("item categories"), [&](QWidget& w) {
        j.clickCell(w, QStringLiteral("Trailers"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmSelect"), QStringLiteral("sub-categories"), [&](QWidget& w) {
        j.clickCell(w, QStringLiteral("Box Trailer"));
        j.click(w, QStringLiteral("Select"));
    });
    j.when(QStringLiteral("frmLists"), QStringLiteral("sub-category chosen"), [&](QWidget& w) {
        // The boxes hold the codes of what was picked by name: Trailers gives 1 and Box Trailer
        // gives 1.
        EXPECT_EQ(j.boxBeside(w, QStringLiteral("Item Category")).property("text").toString(), QStringLiteral("1"));
        EXPECT_EQ(j.boxBeside(w, QStringLiteral("Item Sub Category")).property("text").toString(), QStringLiteral("1"));
        j.screenshot(w, QStringLiteral("sub-category chosen"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.whenReady(QStringLiteral("frmLists"), QStringLiteral("sub-category page"), [pages](QWidget&) { return pages->size() == 4; },
                [&](QWidget& w) {
                    const QString page = pages->at(3);
                    EXPECT_TRUE(page.contains(QStringLiteral("Items List per Sub-Category - Box Trailer"))) << page.toStdString();
                    EXPECT_TRUE(page.contains(QStringLiteral(">TRL1</font>")));
                    showPage(j, page, QStringLiteral("sub-category page"));
                    j.click(w, QStringLiteral("Cancel"));
                });
    // Takes the collecting opener out again, so that it does not outlast the journey's steps.
    j.inMain(QStringLiteral("done"), [&](QWidget&) { setDocumentOpener(nullptr); });
    program.start(j);
}

} // namespace
} // namespace qb::journey
