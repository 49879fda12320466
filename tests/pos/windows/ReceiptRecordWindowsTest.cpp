#include "pos/windows/frmReportClearCustHistory.h"

#include "core/modGeneral/Printing.h"
#include "platform/system/Regional.h"
#include "pos/ReceiptRecordsFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>

namespace qb::test {
namespace {

class ReceiptRecordWindowsTest : public ReceiptRecordsFixture {
protected:
    void SetUp() override
    {
        ReceiptRecordsFixture::SetUp();
        clock::pin(DateTime::fromDate(QDate(2024, 3, 5), QTime(9, 0)));
        setDocumentOpener([this](const QString& path) { opened << path; });
    }
    void TearDown() override
    {
        setDocumentOpener(nullptr);
        clock::unpin();
    }

    static std::unique_ptr<frmReportClearCustHistory> history(int operation)
    {
        auto w = std::make_unique<frmReportClearCustHistory>();
        w->setOperationType(operation);
        w->Form_Load();
        return w;
    }

    QStringList opened;
};

TEST_F(ReceiptRecordWindowsTest, TheMonthWindowIsLaidOutForItsOperation)
{
    const auto report = history(1);
    EXPECT_EQ(report->windowTitle(), u"Outstanding Customer Booking Payments"_s);
    EXPECT_TRUE(report->lblClear->isHidden());
    EXPECT_FALSE(report->cboSort->isHidden());
    ASSERT_EQ(report->cboSort->count(), 2);
    EXPECT_EQ(report->cboSort->itemText(1), Captions()->CustomerCaption());
    EXPECT_EQ(report->cboMonth->count(), 12);
    EXPECT_EQ(report->cboMonth->currentText(), u"March"_s);
    EXPECT_EQ(report->cboYear->count(), 8);
    EXPECT_EQ(report->cboYear->itemText(0), u"2019"_s);
    EXPECT_EQ(report->cboYear->currentText(), u"2024"_s);
    EXPECT_EQ(report->cboMonth->y(), 330 / 15);
    EXPECT_EQ(report->cboSort->y(), 1290 / 15);

    const auto clearing = history(2);
    EXPECT_EQ(clearing->windowTitle(), u"Clear Customer Receipt History"_s);
    EXPECT_FALSE(clearing->lblClear->isHidden());
    EXPECT_TRUE(clearing->cboSort->isHidden());
    EXPECT_FALSE(clearing->cboSort->isEnabled());
    EXPECT_EQ(clearing->cboMonth->y(), 720 / 15);
    EXPECT_EQ(clearing->cboYear->y(), 1200 / 15);
}

TEST_F(ReceiptRecordWindowsTest, ClearingNeedsAnOpenShiftAndNamesTheBookingsItCouldNotClear)
{
    booking(1, "100");
    booking(2, "100");
    const auto w = history(2);
    ExecuteCompanySql(u"UPDATE TransactionShift SET Status = False"_s);
    prompts().expectMsgBox(NoOpenShiftText(u"Ann"_s)).withTitle(u"Quellbay"_s);
    EXPECT_FALSE(w->Form_Activate());

    ExecuteCompanySql(u"UPDATE TransactionShift SET Status = True"_s);
    EXPECT_TRUE(w->Form_Activate());
    w->cboMonth->setCurrentIndex(1);
    w->cboYear->setCurrentText(u"2024"_s);
    CompanyConnection()->executeNative(u"CREATE TRIGGER refuse BEFORE INSERT ON BookingReceiptMatch WHEN NEW.ResNum = 2 "
                                       "BEGIN SELECT RAISE(ABORT, 'disk full'); END"_s);
    prompts().expectMsgBox(ui::TextMatch::contains(u"2 - "_s)).withTitle(u"Quellbay"_s);
    w->btnAccept_Click();
    EXPECT_EQ(status(1), u"B"_s);
    EXPECT_EQ(status(2), u"A"_s);
}

TEST_F(ReceiptRecordWindowsTest, TheReportModeWritesThePageAndShowsIt)
{
    booking(1, "100");
    const auto w = history(1);
    EXPECT_TRUE(w->Form_Activate());
    w->cboMonth->setCurrentIndex(1);
    w->btnAccept_Click();
    ASSERT_EQ(opened, QStringList{TempReportPath()});
    QFile page(TempReportPath());
    ASSERT_TRUE(page.open(QIODevice::ReadOnly));
    const QString html = QString::fromLocal8Bit(page.readAll());
    EXPECT_TRUE(html.contains(u"for the month of February 2024</h2>"_s));
    EXPECT_TRUE(html.contains(u"<td align='right' valign='top'>100.00</td>"_s));
}

} // namespace
} // namespace qb::test
