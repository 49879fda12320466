/*
 * Checks the printed slip of a money count, first built directly from given texts and then from
 * the window that takes the count. The report is laid out without a printer and its texts are
 * compared with a stored reference file, while single labels are read by name. Clock, printer list
 * and previewer are shared by all tests, so the fixture sets them before each case and puts them
 * back after it.
 */
#include "shifts/CountSlip.h"
#include "shifts/windows/frmMoneyCount.h"

#include "ShiftsFixture.h"

#include "controls/TextBox.h"
#include "core/modGeneral/Workstation.h"
#include "platform/report/Output.h"
#include "platform/report/Pages.h"
#include "platform/system/Regional.h"

#include <QFile>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class CountSlipTest : public test::ShiftsFixture {
protected:
    void SetUp() override
    {
        ShiftsFixture::SetUp();
        // A fixed time keeps any date on the slip the same on each run, as the reference file
        // requires.
        clock::pin(DateTime::fromDate(QDate(2024, 3, 5), QTime(18, 0)));
        WorkstationPrinters() = {u"General"_s, u"POS"_s, u"PDF"_s, QString()};
        // Stands in for the preview window and notes only the caption. It captures the fixture, so
        // it must be gone before the fixture is.
        report::setPreviewer([this](const report::PreviewRequest& r) { shown << r.caption; });
    }
    void TearDown() override
    {
        report::setPreviewer(nullptr);
        WorkstationPrinters() = {};
        clock::unpin();
        ShiftsFixture::TearDown();
    }
    static QStringList texts(report::DataReport& r)
    {
        const report::Document doc = r.layoutPages();
        // An EXPECT and not an ASSERT, which cannot be used in a function that returns a value;
        // the empty document is therefore handled in the return.
        EXPECT_EQ(doc.pages.size(), 1u);
        return doc.pages.empty() ? QStringList() : doc.pages[0].texts();
    }

    QStringList shown;
};

TEST_F(CountSlipTest, TheSlipAsPrinted)
{
    CountSlipTexts t{.ShiftTotal = u"900.00"_s, .Cash = u"500.00"_s, .Float = u"100.00"_s, .Cheque = u"50.00"_s,
                     .CreditCard = u"200.00"_s, .BankTransfer = u"0.00"_s, .Other = u"0.00"_s,
                     .Vouchers = u"0.00"_s, .Physical = u"650.00"_s, .ShortageAmount = u"12.50"_s, .Shortage = true,
                     .ShiftTotalCash = u"662.50"_s, .Account = u"100.00"_s, .InHouse = u"0.00"_s,
                     .Group = u"0.00"_s, .InvCN = u"137.50"_s, .Comments = QString()};
    const auto slip = CountSlip::CountSlipReport(t, QImage());
    EXPECT_EQ(slip->layout().missingNames(CountSlip::SectionNames(), CountSlip::CountSlipNames()), QStringList());
    const QStringList printed = texts(*slip);
    const QString path = QStringLiteral(QT_TESTCASE_SOURCEDIR) + u"/shifts/reports/CountSlip.txt"_s;
    QFile file(path);
    // With this variable set the run writes the reference instead of comparing with it, so the
    // text comparison proves nothing on that run.
    if (qEnvironmentVariableIsSet("QB_WRITE_REFERENCE")) {
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write((printed.join(u'\n') + u'\n').toUtf8());
    } else {
        ASSERT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
        EXPECT_EQ((printed.join(u'\n') + u'\n').toStdString(), QString::fromUtf8(file.readAll()).toStdString());
    }
    const auto value = [&](const char* name) {
        return slip->Sections(u"ReportHeader"_s).Controls(QString::fromLatin1(name)).text;
    };
    // The cash less the float is 500 - 100 = 400; with 50 in cheques and 200 by card that makes
    // 650. The closing total is 662.50 + 100 + 137.50 = 900.
    EXPECT_EQ(value("lblTotal1Amount"), u"400.00"_s);
    EXPECT_EQ(value("lblTotal2Amount"), u"650.00"_s);
    // A shortage is printed negative and as a number, so 12.50 becomes -12.5; a surplus keeps its
    // text, as checked below.
    EXPECT_EQ(value("lblShortageAmount"), u"-12.5"_s);
    EXPECT_EQ(value("lblClosingTotalAmount"), u"900.00"_s);
    EXPECT_EQ(value("lblShiftTotalAmount"), u"900.00"_s);
    EXPECT_EQ(value("lblOperatorValue"), u"Ann"_s);
    EXPECT_FALSE(printed.contains(u"Vouchers"_s));
    EXPECT_TRUE(printed.contains(u"Supervisor Sign"_s));

    t.Shortage = false;   // a surplus prints as shown
    EXPECT_EQ(CountSlip::CountSlipReport(t, QImage())->Sections(u"ReportHeader"_s).Controls(u"lblShortageAmount"_s).text,
              u"12.50"_s);
    const auto capture = CountSlip::ScreenCaptureReport(QImage());
    EXPECT_EQ(capture->layout().missingNames(CountSlip::SectionNames(), CountSlip::ScreenCaptureNames()),
              QStringList());
}

TEST_F(CountSlipTest, PrintingFromTheWindowTakesAFreshPicture)
{
    frmMoneyCount w;
    w.setShiftTotalCash(100);
    w.show();
    w.btnAccept_Click();
    const QImage accepted = w.ScreenCapture();
    w.show();
    // Changes what the window shows, so a picture taken now must differ from the accepted one.
    w.txtQty(0)->setText(u"1"_s);
    w.PrintCountSlip();   // "Screen Print" is chosen: the slip is shown
    EXPECT_EQ(shown, QStringList{u"Money Count"_s});
    EXPECT_NE(w.ScreenCapture(), accepted);
    w.PrintScreenCapture();
    EXPECT_EQ(shown.size(), 2);
    EXPECT_TRUE(w.isVisible());
    // Nothing was counted when Accept was pressed, so the result is 0 - 100. The quantity typed
    // afterwards does not alter it.
    EXPECT_EQ(w.ShortOver(), -100.0f);   // printing changes no result
}

} // namespace
} // namespace qb
