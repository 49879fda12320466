/*
 * Covers two windows that print rental figures for a period: the by-date window, whose ten report
 * types share one form, and the usage report window. Setting the type decides the caption, the
 * visible frames and the content of the lists; Accept then works out the period, runs the report
 * and opens a page, which the fixture collects. The tests rely on a clock fixed at 20 March 2024
 * for default dates. They also change the global business type, so it is put back after each test.
 */
#include "reports/windows/frmReportByDate.h"
#include "reports/windows/frmUsageReport.h"

#include "bookings/BookingFixture.h"
#include "controls/ListView.h"
#include "core/modGeneral/Printing.h"
#include "platform/system/Regional.h"
#include "support/ScriptedPromptsFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QPushButton>
#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class ReportByDateWindowTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        clock::pin(DateTime::fromDate(QDate(2024, 3, 20), QTime(9, 0)));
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
        // Some tests switch to vehicle hire or self storage, and the setting is global, so without
        // this line it would leak into later tests.
        BusinessType() = 2;
    }
    static QStringList entries(const QComboBox* box)
    {
        QStringList out;
        for (int i = 0; i < box->count(); ++i)
            out << box->itemText(i);
        return out;
    }
    QStringList pages;
};

TEST_F(ReportByDateWindowTest, EachTypeHasItsCaptionExplanationAndFrames)
{
    // One row holds what a type must show. The flag monthPreset covers both the month option being
    // checked and the month frame being visible, while dates stands for the frame of period
    // options.
    struct Case {
        int type;
        const char* caption;
        const char* explanationStart;
        bool subhire, category, list, monthPreset, dates;
    };
    // Types 1 and 8 are the day-to-day reports: they have a month but no period options, so dates
    // is false. Types 0, 6 and 9 are the reverse, with options but no month preset.
    const Case cases[] = {
        {0, "Subhires vs Suppliers", "This report displays reservations on subhire items that", false, false, false, false, true},
        {1, "Rental Statistics Day-To-Day (Facility)", "This report displays rental statistics on a day-to-day basis (Hire and",
         true, false, false, true, false},
        {2, "Rental Statistics - Item Tariff", "This report displays rental statistics for a specified period and groups results by category.",
         true, false, false, true, true},
        {3, "Rental Statistics - Agent", "This report displays rental statistics for a specified period and groups results by agent.",
         true, true, true, true, true},
        {4, "Rental Statistics - Supplier", "This report displays rental statistics for a specified period and groups results by supplier.",
         false, false, false, true, true},
        {5, "Rental Statistics - Rate", "This report displays rental statistics for the selected rates during", true, false, true, true, true},
        {6, "Movement Sheet", "This report list movements of when hire start or end for each Item during", false, false, false, false, true},
        {7, "Rental Statistics - Customer Category", "This report displays rental statistics for a specified period and display results by customer category.",
         true, true, false, true, true},
        {8, "Rental Statistics Day-To-Day (Hire)", "This report displays rental statistics on a day-to-day basis (Hire only).", true, false,
         false, true, false},
        {9, "Supplier Generated Invoices", "This report displays the Contracts with Subhires,  if they", false, false, false, false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.type);
        // A new window for each type keeps frames shown for one type from being carried into the
        // next.
        frmReportByDate window;
        window.setReportType(c.type);
        // The window must really be shown, because isVisible is false for every child of a hidden
        // window.
        window.show();
        EXPECT_EQ(window.windowTitle(), QString::fromUtf8(c.caption));
        EXPECT_TRUE(window.lblReportDescription->text().startsWith(QString::fromUtf8(c.explanationStart)))
            << window.lblReportDescription->text().toStdString();
        EXPECT_EQ(window.frameSubhireOption->isVisible(), c.subhire);
        EXPECT_EQ(window.frameCustomerCategory->isVisible(), c.category);
        EXPECT_EQ(window.lvItems->isVisible(), c.list);
        EXPECT_EQ(window.radOption[1]->isChecked(), c.monthPreset);
        EXPECT_EQ(window.frameOptions->isVisible(), c.dates);
        EXPECT_EQ(window.FrameByMonth->isVisible(), c.monthPreset);
        EXPECT_EQ(window.chkShowDetails->isVisible(), c.type == 5);
        EXPECT_EQ(entries(window.cboSubhireOption).size(), c.type == 3 ? 4 : 3);
        // The description differs in length from type to type, so the form must be high enough for
        // its label and wide enough for the Cancel button.
        EXPECT_GE(window.height(), window.lblReportDescription->geometry().bottom());
        EXPECT_GE(window.width(), window.btnCancel->geometry().right());
    }
}

TEST_F(ReportByDateWindowTest, ListsOfTheTypes)
{
    // The code '2' is expected back as "02 - Trade", padded to two digits, and "00 - No category"
    // appears without a row in the table.
    ExecuteCompanySql(u"INSERT INTO CustomerCategories (Code, Description, CatIndex) VALUES ('2', 'Trade', 1)"_s);
    ExecuteCompanySql(u"INSERT INTO Agents (AgentCode, Description) VALUES ('AG1', ' Agency ')"_s);
    // The three rates cover the cases of the list. ZZ allows tax, so 115 is split into 100.00 and
    // 15.00 tax; DEL does not, so 50 stays whole with 0.00 tax; ITM is marked as an item and must
    // be left out. ZZ goes in first but has to be listed last.
    ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, Rate, AllowTax, TaxCode, Item) VALUES "_s
                      u"('ZZ', 'Last', 115, True, 1, False), ('DEL', 'Delivery', 50, False, 1, False), "_s
                      u"('ITM', 'An item', 9, False, 0, True)"_s);
    frmReportByDate window;
    window.setReportType(2);
    EXPECT_EQ(entries(window.cboCustomerCategory), (QStringList{u"All Categories"_s, u"00 - No category"_s, u"02 - Trade"_s}));
    EXPECT_EQ(entries(window.cboSubhireOption), (QStringList{u"No Subhires"_s, u"Only Subhires"_s, u"All Reservations"_s}));
    // The same window is switched to another type, so the lists must be rebuilt. Type 7 has no
    // entry for all categories, and its first choice therefore means category 0.
    window.setReportType(7);
    EXPECT_EQ(window.cboCustomerCategory->currentText(), u"00 - No category"_s);
    EXPECT_EQ(window.ChosenCategory(), 0);
    window.setReportType(3);
    EXPECT_EQ(window.cboSubhireOption->itemText(3), u"All Reservations Individually"_s);
    EXPECT_EQ(window.lblLvwHeader->text(), u"Agents"_s);
    ASSERT_EQ(window.lvItems->ListItemCount(), 1);
    EXPECT_TRUE(window.lvItems->ListItems(1)->Checked());
    EXPECT_EQ(window.lvItems->ListItems(1)->SubItems(1), u"Agency"_s);
    // No value means that categories do not limit the report, which must stay distinct from
    // category 0, the customers without one.
    EXPECT_FALSE(window.ChosenCategory().has_value());

    window.setReportType(5);
    ASSERT_EQ(window.lvItems->ListItemCount(), 2);
    QStringList rows;
    // List items count from 1. Rates start unticked, whereas the agents above start ticked.
    for (int i = 1; i <= 2; ++i) {
        const ListItem* item = window.lvItems->ListItems(i);
        EXPECT_FALSE(item->Checked());
        rows << QStringList{item->Text(), item->SubItems(1), item->SubItems(2), item->SubItems(3), item->SubItems(4)}.join(u' ');
    }
    EXPECT_EQ(rows, (QStringList{u"DEL Delivery 50.00 0.00 50.00"_s, u"ZZ Last 100.00 15.00 115.00"_s}));

    // The business type is set before the window is made, so that its lists are filled with the
    // wording for vehicles.
    BusinessType() = business::VehicleHire;
    frmReportByDate vehicles;
    vehicles.setReportType(2);
    EXPECT_EQ(vehicles.cboSubhireOption->itemText(0), u"Own Fleet Only"_s);
}

TEST_F(ReportByDateWindowTest, PeriodRuleAndPickers)
{
    frmReportByDate window;
    window.setReportType(2);
    EXPECT_EQ(window.cboMonth->currentText(), u"March"_s);
    window.cboMonth->setCurrentIndex(1);
    // February shows that the last day is computed for the year: 2024 is a leap year and ends on
    // the 29th, 2023 on the 28th. Each pass also writes a page, hence two pages afterwards.
    for (const auto& [year, last] : {std::pair{u"2024"_s, 29}, std::pair{u"2023"_s, 28}}) {
        window.txtYear->setText(year);
        window.btnAccept_Click();
        EXPECT_EQ(window.ReportStartDate.date(), QDate(year.toInt(), 2, 1));
        EXPECT_EQ(window.ReportEndDate.date(), QDate(year.toInt(), 2, last));
    }
    EXPECT_EQ(pages.size(), 2);
    window.txtYear->setText(u"20x4"_s);
    test::prompts().expectMsgBox(u"Please enter a valid year."_s);
    window.btnAccept_Click();
    EXPECT_EQ(pages.size(), 2);
    // A refused year leaves the period of the last good run in place, here February 2023.
    EXPECT_EQ(window.ReportEndDate.date(), QDate(2023, 2, 28));

    frmReportByDate dates;
    dates.setReportType(0);
    EXPECT_EQ(dates.DTPickerStart->date(), QDate(2024, 3, 20));
    EXPECT_EQ(dates.DTPickerEnd->date(), QDate(2024, 4, 20));
    // A start after the end is pulled back to the end: 1 May becomes 20 April. In the same way the
    // end cannot go before the start, so 1 January also becomes 20 April.
    dates.DTPickerStart->setDate(QDate(2024, 5, 1));
    EXPECT_EQ(dates.DTPickerStart->date(), QDate(2024, 4, 20));
    dates.DTPickerEnd->setDate(QDate(2024, 1, 1));
    EXPECT_EQ(dates.DTPickerEnd->date(), QDate(2024, 4, 20));
    test::prompts().expectMsgBox(u"No results returned."_s);
    dates.btnAccept_Click();
    // The period is stored even when the report finds nothing.
    EXPECT_EQ(dates.ReportStartDate.date(), QDate(2024, 4, 20));

    // For self storage the movement sheet does not hold the start to the end date, so 1 May stays
    // although it lies past the default end.
    BusinessType() = business::SelfStorage;
    frmReportByDate storage;
    storage.setReportType(6);
    storage.DTPickerStart->setDate(QDate(2024, 5, 1));
    EXPECT_EQ(storage.DTPickerStart->date(), QDate(2024, 5, 1));
}

TEST_F(ReportByDateWindowTest, SupplierInvoicesHideTheWindowOthersKeepItOpen)
{
    ExecuteCompanySql(u"INSERT INTO Groups ([Number], Status, ClientCode) VALUES (10, 'A', 'C1')"_s);
    // The subhire starts five days after the fixed date and is not yet invoiced, which gives the
    // supplier invoice report a row to print.
    ExecuteCompanySql(u"INSERT INTO Subhires (GroupNum, SupplierCode, DateStart, Invoiced, AmountDue) VALUES "_s
                      u"(10, 'S', #25 March 2024#, False, 5)"_s);
    frmReportByDate window;
    window.setReportType(9);
    window.show();
    window.btnAccept_Click();
    ASSERT_EQ(pages.size(), 1);
    EXPECT_FALSE(window.isVisible());

    frmReportByDate grouped;
    grouped.setReportType(2);
    grouped.show();
    grouped.btnAccept_Click();
    EXPECT_TRUE(grouped.isVisible());
    ASSERT_EQ(pages.size(), 2);
    EXPECT_TRUE(pages[1].contains(u"<h1 align = 'center'>Rental Statistics - Item Tariff</h1>"_s));
}

TEST_F(ReportByDateWindowTest, UsageReportWindowListsTheTickedTariffsOrAll)
{
    // VAN is inserted before TRL, so TRL as the first row shows that the list is sorted. Each
    // category gets one item and one booking, which lets the pages show which categories were
    // included.
    ExecuteCompanySql(u"INSERT INTO Categories (CategoryName, Description) VALUES ('VAN', 'Vans'), ('TRL', 'Trailers')"_s);
    ExecuteCompanySql(u"INSERT INTO Item (Code, Description, Type, Category) VALUES ('A1', 'x', 'Serial', 'TRL'), "_s
                      u"('B1', 'x', 'Serial', 'VAN')"_s);
    insertBooking(1, u"A1"_s, u"L"_s, u"20 March 2024"_s, u"22 March 2024"_s);
    insertBooking(2, u"B1"_s, u"L"_s, u"21 March 2024"_s, u"22 March 2024"_s);
    frmUsageReport window;
    window.Form_Load();
    EXPECT_EQ(window.dpDateEnd->date(), QDate(2024, 3, 21));
    EXPECT_FALSE(window.lvCategories->isEnabled());
    ASSERT_EQ(window.lvCategories->ListItemCount(), 2);
    EXPECT_EQ(window.lvCategories->ListItems(1)->Text(), u"TRL"_s);
    // A click emits the clicked signal as a user's press would, which setChecked does not.
    window.radSelected->click();
    EXPECT_TRUE(window.lvCategories->isEnabled());
    window.btnAccept_Click();   // none ticked: every tariff
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(u">A1<"_s) && pages[0].contains(u">B1<"_s));
    // Row 2 is VAN, the category of B1, so A1 from TRL must disappear from the next page.
    window.lvCategories->ListItems(2)->setChecked(true);
    window.WriteUsageReport();
    ASSERT_EQ(pages.size(), 2);
    EXPECT_FALSE(pages[1].contains(u">A1<"_s));
    // This window moves the end along instead of holding the start back: 1 April makes the end 2
    // April. No booking falls there, so a message is expected and no third page.
    window.dpDateStart->setDate(QDate(2024, 4, 1));
    EXPECT_EQ(window.dpDateEnd->date(), QDate(2024, 4, 2));
    test::prompts().expectMsgBox(u"No hire has been made for the specified period."_s);
    window.WriteUsageReport();
    EXPECT_EQ(pages.size(), 2);
}

} // namespace
} // namespace qb
