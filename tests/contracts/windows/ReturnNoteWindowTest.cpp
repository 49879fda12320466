/*
 * Tests the return note window, which prints a note for items handed back on a group contract or
 * reprints an earlier one. Each test loads group 5 into the window, presses its buttons, and reads
 * the text of the laid-out report from a previewer installed in SetUp. Booking 2 is the single
 * line on the contract, and SQL updates to it decide whether there is something to print.
 */
#include "contracts/windows/frmReturnNote.h"

#include "bookings/BookingFixture.h"
#include "contracts/clsGroupReservation.h"
#include "controls/TextBox.h"
#include "core/modGeneral/Workstation.h"
#include "platform/report/DataReport.h"
#include "platform/report/Output.h"
#include "platform/report/Pages.h"
#include "platform/system/Regional.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/WindowChecks.h"

#include <QCoreApplication>
#include <QDateEdit>
#include <QImage>
#include <QPainter>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class ReturnNoteWindowTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        clock::pin(DateTime::fromDate(QDate(2024, 3, 15), QTime(10, 0)));
        WorkstationPrinters() = {QString(), QString(), QString(), QString()};
        // Stands in for the preview window: it lays the report out, adds its text to printed as
        // one entry and saves a picture. The entry count therefore tells how many notes were
        // produced.
        report::setPreviewer([this](const report::PreviewRequest& r) {
            auto* data = dynamic_cast<report::DataReport*>(r.report);
            ASSERT_NE(data, nullptr);
            const report::Document pages = data->layoutPages();
            printed << pages.texts().join(u'\n');
            if (pages.pageCount() > 0) {
                // A tenth of the paper's twips: the slip's top part at a readable size.
                QImage image(pages.pages[0].width / 10, 900, QImage::Format_RGB32);
                image.fill(Qt::white);
                QPainter painter(&image);
                painter.scale(0.1, 0.1);
                report::paintPage(painter, pages.pages[0]);
                painter.end();
                image.save(QCoreApplication::applicationDirPath() + u"/screenshots/drReturnNote.png"_s);
            }
        });
        ExecuteCompanySql(u"INSERT INTO Item (Code, Type, Description) VALUES ('TRL1', 'Serial', 'Box Trailer')"_s);
        ExecuteCompanySql(u"INSERT INTO Groups (Number, ContractID, ClientCode, ClientDescription, Status) "
                          u"VALUES (5, 12, 'C1', 'Kaya Builders', 'L')"_s);
        insertBooking(2, u"TRL1"_s, u"A"_s, u"2024-03-01"_s, u"2024-03-15"_s, 5);
        // One of one is still out, which counts as nothing returned. The tests set QtyMain to 0 to
        // make the trailer come back.
        ExecuteCompanySql(u"UPDATE Bookings SET QtyMain = 1, QtyTotal = 1 WHERE BookingNumber = 2"_s);
        // The next new note takes number 3, so a fresh print must read RN 3.
        ExecuteCompanySql(u"UPDATE Parameter SET NextReturnNote = 3"_s);
    }
    void TearDown() override
    {
        clock::unpin();
        // The previewer captures this fixture, so it has to be removed before the fixture is
        // destroyed.
        report::setPreviewer(nullptr);
    }
    // Loads the group anew at each call. A test that changes the booking by SQL has to call it
    // again, since a group loaded earlier still holds the old quantities.
    std::shared_ptr<clsGroupReservation> contract()
    {
        auto group = std::make_shared<clsGroupReservation>();
        group->LoadFromId(5);
        return group;
    }
    QStringList printed;
};

TEST_F(ReturnNoteWindowTest, NothingReturnedKeepsTheWindowOpenAndAReturnPrintsTheNote)
{
    frmReturnNote w;
    EXPECT_EQ(w.windowTitle(), u"Select Print Option"_s);
    w.GroupToReturnNote = contract();
    w.PrinterName = u"Screen Print"_s;
    w.show();
    test::prompts().expectMsgBox(u"No Items were returned."_s).withTitle(u"Quellbay"_s);
    w.btnAccept_Click();
    // With nothing to print, the window stays open and can be used for the second attempt below.
    EXPECT_TRUE(w.isVisible());
    EXPECT_TRUE(printed.isEmpty());
    test::saveScreenshot(w, u"frmReturnNote-new"_s);

    ExecuteCompanySql(u"UPDATE Bookings SET QtyMain = 0 WHERE BookingNumber = 2"_s);
    w.GroupToReturnNote = contract();
    w.btnAccept_Click();
    EXPECT_FALSE(w.isVisible());
    EXPECT_FALSE(w.CancelTrans);
    EXPECT_FALSE(w.Reprint);
    ASSERT_EQ(printed.size(), 1);
    EXPECT_TRUE(printed[0].contains(u"RN 3"_s)) << printed[0].toStdString();
    EXPECT_TRUE(printed[0].contains(u"Box Trailer"_s));
    // The number is also set on the reservation held by the window, not just printed on the note.
    EXPECT_EQ(w.GroupToReturnNote->Reservations().Item(1)->ReturnNoteNumber(), 3);
}

TEST_F(ReturnNoteWindowTest, ReprintSearchesByNumberOrByThePickedDateAndCancelIsTold)
{
    // The trailer is already back under note 2, which gives the reprint something to find.
    ExecuteCompanySql(u"UPDATE Bookings SET QtyMain = 0, ReturnNoteNumber = 2 WHERE BookingNumber = 2"_s);
    frmReturnNote w;
    w.GroupToReturnNote = contract();
    w.show();
    w.radReprint_Click();
    EXPECT_TRUE(w.Reprint);
    test::checkGeometry(w, u"frmReturnNote-reprint"_s);
    test::saveScreenshot(w, u"frmReturnNote-reprint"_s);
    // Text that is no number is turned into 0 at once.
    w.txtReturnNumber->setText(u"abc"_s);
    EXPECT_EQ(w.txtReturnNumber->text(), u"0"_s);
    // No booking carries note 7, so the search finds nothing and the window stays open.
    w.txtReturnNumber->setText(u"7"_s);
    test::prompts().expectMsgBox(u"No Items were returned."_s);
    w.btnAccept_Click();
    EXPECT_TRUE(w.isVisible());

    // Picking a date sets the number back to 0, which makes the next search go by date and not by
    // the 7 typed before.
    w.dpDatePick->setDate(QDate(2024, 3, 14));
    EXPECT_EQ(w.txtReturnNumber->text(), u"0"_s);
    w.dpDatePick->setDate(QDate(2024, 3, 15));
    w.btnAccept_Click();
    ASSERT_EQ(printed.size(), 1);
    EXPECT_TRUE(printed[0].contains(u"RN 2"_s));
    // A reprint keeps its old number 2, so the counter must still stand at 3.
    EXPECT_EQ(count(u"SELECT NextReturnNote FROM Parameter"_s), 3);

    frmReturnNote cancelled;
    cancelled.btnCancel_Click();
    EXPECT_TRUE(cancelled.CancelTrans);
}

} // namespace
} // namespace qb
