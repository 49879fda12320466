/*
 * Checks that one window serves several single-date lists, with its title choosing which. The
 * title therefore has to be set before Form_Load and Form_Activate. The opener hook reads each
 * page as it is opened and keeps its text, so the tests compare content, not paths.
 */
#include "reports/windows/frmSingleDateReports.h"

#include "bookings/BookingFixture.h"
#include "core/modGeneral/Printing.h"
#include "platform/system/Regional.h"

#include <QDateEdit>
#include <QFile>
#include <QGroupBox>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class SingleDateWindowTest : public test::BookingFixture {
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
    }
    QStringList pages;
};

TEST_F(SingleDateWindowTest, CaptionChoosesTheListAndTheWorkstationLogRunsAtOnce)
{
    ExecuteCompanySql(u"INSERT INTO ErrorLog (ErrorDate, ErrorNumber, Description) VALUES (#5 March 2024#, 5, 'x')"_s);
    frmSingleDateReports w;
    w.setWindowTitle(u"Error Log"_s);
    w.Form_Load();
    EXPECT_EQ(w.dpDateStart->date(), QDate(2024, 3, 5));
    // False means the window stays open for a date and waits for Accept.
    EXPECT_FALSE(w.Form_Activate());
    w.btnAccept_Click();
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(u"<title>ERROR LOG</title>"_s));

    ExecuteCompanySql(u"INSERT INTO RegionalSettings (ComputerName, UserID, Active) VALUES ('PC1', 7, True)"_s);
    frmSingleDateReports log;
    log.setWindowTitle(u"Workstation Log"_s);
    log.Form_Load();
    // True means the report already ran during activation: a second page arrives although Accept
    // was not called. Its date is the pinned 5 March, written day first.
    EXPECT_TRUE(log.Form_Activate());
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[1].contains(u"Report Date - 05/03/2024"_s));
}

} // namespace
} // namespace qb
