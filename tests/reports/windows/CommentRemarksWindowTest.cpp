/*
 * Runs the booking remarks window through accept, a narrower item range, and clear, reading each
 * written page back through a document opener. The clock is pinned to the day of the single
 * booking, and TearDown undoes the opener, the clock and the business type because they outlive
 * the window.
 */
#include "reports/windows/frmBookingCommentRemarks.h"

#include "bookings/BookingFixture.h"
#include "core/modGeneral/Printing.h"
#include "platform/system/Regional.h"

#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QLineEdit>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class CommentRemarksWindowTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        clock::pin(DateTime::fromDate(QDate(2024, 3, 5), QTime(9, 0)));
        setDocumentOpener([this](const QString& path) {
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                pages << QString::fromLocal8Bit(file.readAll());
        });
    }
    void TearDown() override
    {
        setDocumentOpener({});
        clock::unpin();
        BusinessType() = 2;
    }
    QStringList pages;
};

TEST_F(CommentRemarksWindowTest, AcceptWritesAndStaysAndClearResets)
{
    insertBooking(1, u"A1"_s, u"L"_s, u"5 March 2024"_s, u"5 March 2024"_s);
    ExecuteCompanySql(u"UPDATE Bookings SET Remarks = 'Call first'"_s);
    frmBookingCommentRemarks w;
    w.Form_Load();
    EXPECT_TRUE(w.fraLandlord->isHidden());
    EXPECT_EQ(w.fraItem->title(), Captions()->ItemCaption());
    w.dtpDateEnd->setDate(QDate(2024, 3, 1));
    // The end had been set before the start; validating brings it back to 5 March.
    w.dtpDateEnd_Validate();
    EXPECT_EQ(w.dtpDateEnd->date(), QDate(2024, 3, 5));
    w.cmdAccept_Click();
    // The range B to B excludes item A1. A page is still written, but without the remark.
    w.txtItem[0]->setText(u"B"_s);
    w.txtItem[1]->setText(u"B"_s);
    w.cmdAccept_Click();
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[0].contains(u"Call first"_s));
    EXPECT_FALSE(pages[1].contains(u"Call first"_s));
    w.cmdClear_Click();
    EXPECT_TRUE(w.txtItem[0]->text().isEmpty());

    // The landlord frame is hidden under the type used above and appears with 32.
    BusinessType() = 32;
    frmBookingCommentRemarks p;
    p.Form_Load();
    EXPECT_FALSE(p.fraLandlord->isHidden());
}

} // namespace
} // namespace qb
