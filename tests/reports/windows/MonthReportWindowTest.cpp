#include "reports/windows/frmMonthReport.h"

#include "bookings/BookingFixture.h"
#include "core/clsPastelParameter.h"
#include "core/modGeneral/Printing.h"
#include "platform/system/Regional.h"

#include <QComboBox>
#include <QFile>
#include <QLabel>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class MonthReportWindowTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        clock::pin(DateTime::fromDate(QDate(2024, 2, 10), QTime(9, 0)));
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
    }
    QStringList pages;
};

TEST_F(MonthReportWindowTest, TypeSetsCaptionSortsAndFilterAndAcceptWritesTheMonth)
{
    frmMonthReport w;
    w.Form_Load();
    EXPECT_EQ(w.windowTitle(), u"Month-End Report"_s);
    EXPECT_TRUE(w.cboFilter->isHidden());
    EXPECT_EQ(w.cboSortOrder->count(), 2);
    EXPECT_EQ(w.cboMonth->currentText(), u"February"_s);
    ASSERT_EQ(w.cboYear->count(), 4);
    EXPECT_EQ(w.cboYear->itemText(0), u"2022"_s);
    EXPECT_EQ(w.cboYear->currentText(), u"2024"_s);
    insertBooking(1, u"A1"_s, u"L"_s, u"28 February 2024"_s, u"3 March 2024"_s);
    w.btnAccept_Click();
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(u"<title>Month-End Report</title>"_s));
    EXPECT_TRUE(pages[0].contains(u">February<"_s));

    frmMonthReport c;
    c.setReportType(1);
    c.Form_Load();
    EXPECT_EQ(c.windowTitle(), u"Monthly Rental Commission Report"_s);
    EXPECT_FALSE(c.cboFilter->isHidden());
    EXPECT_EQ(c.cboFilter->currentText(), u"Show All"_s);
    EXPECT_EQ(c.cboSortOrder->count(), 3);
    c.btnAccept_Click();
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[1].contains(u"For The Month Of February of 2024"_s));
}

} // namespace
} // namespace qb
