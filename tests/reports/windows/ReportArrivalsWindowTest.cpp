/*
 * Runs the arrivals report window with the clock held at 20 March 2024, so that the default period
 * is known. One test switches between report types and back, checks that the choices are reset,
 * and accepts. The other makes the query fail and expects a message with the window still usable.
 * Opened documents are read into pages, and the opener and the clock are global and must be
 * released after each test.
 */
#include "reports/windows/frmReportArrivals.h"

#include "bookings/BookingFixture.h"
#include "core/modGeneral/Printing.h"
#include "platform/system/Regional.h"
#include "support/ScriptedPromptsFixture.h"

#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class ReportArrivalsWindowTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        clock::pin(DateTime::fromDate(QDate(2024, 3, 20), QTime(9, 0)));
        setDocumentOpener([this](const QString& path) {
            QFile file(path);
            // A document that cannot be read adds no page, so a missing file shows up as a wrong
            // page count.
            if (file.open(QIODevice::ReadOnly))
                pages << QString::fromLocal8Bit(file.readAll());
        });
        ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Type) VALUES ('A1', 'Cabin', 'Serial')"_s);
    }
    void TearDown() override
    {
        setDocumentOpener({});
        clock::unpin();
    }
    QStringList pages;
};

TEST_F(ReportArrivalsWindowTest, TypeChoiceResetsAndAcceptWritesOnePage)
{
    insertBooking(1, u"A1"_s, u"L"_s, u"20 March 2024"_s, u"22 March 2024"_s);
    frmReportArrivals w;
    w.Form_Load();
    ASSERT_EQ(w.lvwReportType->count(), 4);
    EXPECT_EQ(w.cboSortOrder->currentText(), u"Arrival Date"_s);
    EXPECT_FALSE(w.frameSortBy->isHidden());

    w.lvwReportType_ItemClick(w.lvwReportType->item(2));
    EXPECT_EQ(w.ReportType(), 2);
    EXPECT_TRUE(w.frameSortBy->isHidden());
    EXPECT_EQ(w.lblReportDescription->text(), u"List all the move-ins of contract reservations during the specified period."_s);

    // Choosing Arrivals again puts the choices back.
    w.dpDateStart->setDate(QDate(2024, 1, 1));
    // The start date and this button are both moved off their defaults first; otherwise the checks
    // after the next click could not tell a reset from no change.
    w.radCategoriesSelected->setChecked(true);
    w.lvwReportType_ItemClick(w.lvwReportType->item(0));
    EXPECT_FALSE(w.frameSortBy->isHidden());
    EXPECT_EQ(w.dpDateStart->date(), QDate(2024, 3, 20));
    EXPECT_EQ(w.dpDateEnd->date(), QDate(2024, 3, 21));
    EXPECT_TRUE(w.radCategoriesAll->isChecked());
    EXPECT_EQ(w.cboSortOrder->currentText(), u"Arrival Date"_s);

    w.btnAccept_Click();
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(u"<title>Arrivals Report</title>"_s));
    EXPECT_EQ(w.result(), QDialog::Accepted);
}

TEST_F(ReportArrivalsWindowTest, FailingQueryIsToldAndTheWindowStays)
{
    // The table is dropped before the window loads, so the test also requires that loading does
    // not depend on it.
    ExecuteCompanySql(u"DROP TABLE ContractItems"_s);
    frmReportArrivals w;
    w.Form_Load();
    w.lvwReportType_ItemClick(w.lvwReportType->item(3));
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"Error "_s));
    w.btnAccept_Click();
    EXPECT_TRUE(pages.isEmpty());
    // The button has to be usable again after the error, so that the user can retry.
    EXPECT_TRUE(w.btnAccept->isEnabled());
}

} // namespace
} // namespace qb
