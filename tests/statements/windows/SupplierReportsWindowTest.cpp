/*
 * Tests the supplier report window and the plain supplier listing by catching what they send to
 * the report viewer. The fixture fills a small set of suppliers, categories, services and links,
 * pins the clock, and installs a previewer that copies each request into shown. A modalHook
 * callback then plays the user while OpenSupplierReports runs, and the captured captions and rows
 * are compared after it returns. The previewer has to be in place before a report is accepted, and
 * is removed again after each test.
 */
#include "statements/windows/SupplierReports.h"
#include "statements/windows/frmSupplierReports.h"

#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "core/CompanyConnection.h"
#include "core/modDataAccess.h"
#include "platform/db/Connection.h"
#include "platform/report/Output.h"
#include "platform/system/Regional.h"
#include "statements/crSupplierListing.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"
#include "support/WindowChecks.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QGroupBox>
#include <QPushButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// What the viewer was asked to show.
struct Shown {
    QString caption;
    bool groupTree = true;
    QStringList rows;   // Number|Category|Service|Rating of each row
};

// Holds the common data: S1 has one category with two services, S2 has one category and no
// service. This difference is what the filter tests rely on.
class SupplierReportsWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        for (const char* table :
             {"SupplierMaster", "SupplierCategories", "SupplierServices", "SupplierCategoriesServices", "WorkOrderHeader"})
            ExecuteCompanySql(u"DELETE FROM "_s + QString::fromLatin1(table));
        // The date boxes start at the current day, so the clock is fixed to make 20 March 2024 the
        // expected default.
        clock::pin(DateTime::fromDate(QDate(2024, 3, 20), QTime(9, 5)));
        for (const char* code : {"S1", "S2"})
            ExecuteCompanySql(u"INSERT INTO SupplierMaster (Number, Description, Telephone) VALUES (?, ?, ?)"_s,
                              {Variant(code), Variant(u"Name "_s + QString::fromLatin1(code)), Variant(u"021"_s)});
        for (const auto& [table, code, name] : {std::tuple{"SupplierCategories", "PLB", "Plumbing"},
                                                std::tuple{"SupplierCategories", "ELC", "Electrical"},
                                                std::tuple{"SupplierServices", "RPR", "Repairs"},
                                                std::tuple{"SupplierServices", "INS", "Installation"}})
            ExecuteCompanySql(u"INSERT INTO "_s + QString::fromLatin1(table) + u" (Code, Description) VALUES (?, ?)"_s,
                              {Variant(code), Variant(name)});
        // The codes in the link table carry a trailing blank, "PLB " against "PLB" in the category
        // table, and the report must still find the description. The last link has an empty
        // service code.
        for (const auto& [supplier, category, service] : {std::tuple{"S1", "PLB ", "RPR "}, std::tuple{"S1", "PLB ", "INS "},
                                                          std::tuple{"S2", "ELC ", ""}})
            ExecuteCompanySql(u"INSERT INTO SupplierCategoriesServices (SuppCode, CategoryCode, ServiceCode) VALUES (?, ?, ?)"_s,
                              {Variant(supplier), Variant(category), Variant(service)});
        // Takes the place of the viewer, so no preview window opens. It captures the fixture
        // itself to reach shown, which is why it must not outlive the test.
        report::setPreviewer([this](const report::PreviewRequest& r) {
            Shown s{r.caption, r.displayGroupTree, {}};
            // For a different kind of report the cast gives null, and the caption is still
            // recorded, only without rows.
            auto* listing = dynamic_cast<crSupplierListing*>(r.report);
            // The rows are read now, while the request is being handled, and kept as text, so the
            // tests need neither the report nor its recordset later. The loop leaves the recordset
            // at its end.
            if (listing && listing->data())
                for (db::Recordset& rs = *listing->data(); !rs.eof(); rs.moveNext())
                    s.rows << rs.value(u"Number"_s).toString() + u'|' + rs.value(u"Category"_s).toString() + u'|' +
                                  rs.value(u"Service"_s).toString() + u'|' + rs.value(u"Rating"_s).toString();
            shown.push_back(s);
        });
    }
    void TearDown() override
    {
        // The previewer holds a pointer to this fixture and must go before the fixture is
        // destroyed. The window hook may likewise refer to locals of the finished test.
        report::setPreviewer({});
        modalHook<frmSupplierReports>() = nullptr;
        clock::unpin();
    }
    static void workOrder(const char* supplier, int quality, QDate invoiced)
    {
        // The rating is narrowed to 16 bits so that it is bound as a small integer; the ratings
        // used here, 80 and 100, fit easily.
        ExecuteCompanySql(u"INSERT INTO WorkOrderHeader (SupplierID, ServiceQuality, InvDate) VALUES (?, ?, ?)"_s,
                          {Variant(supplier), Variant(static_cast<std::int16_t>(quality)), Variant(DateTime::fromDate(invoiced))});
    }
    static int bottomTwips(const QWidget& w) { return (w.geometry().bottom() + 1) * 15; }

    std::vector<Shown> shown;
};

TEST_F(SupplierReportsWindowTest, CategoriesAndServicesWindowReportsTheChoice)
{
    std::vector<std::int32_t> types;
    modalHook<frmSupplierReports>() = [&](frmSupplierReports& w) {
        types.push_back(w.ReportType);
        EXPECT_EQ(w.windowTitle(), u"Supplier Categories & Services"_s);
        EXPECT_FALSE(w.fraCategory->isHidden());
        EXPECT_TRUE(w.fraRatings->isHidden());
        EXPECT_TRUE(w.fraDates->isHidden());
        // Positions are compared in twips at 15 to the pixel, so 5160 means a top edge at pixel
        // 344. The quality form below expects 4080, pixel 272, because a different frame is shown.
        EXPECT_EQ(w.cmdAccept->geometry().top() * 15, 5160);
        EXPECT_EQ(w.cboCategory->currentText(), u"All"_s);
        QStringList entries;
        for (int i = 0; i < w.cboCategory->count(); ++i)
            entries << w.cboCategory->itemText(i);
        // "All" and the two categories make three. The categories are looked up by text, so their
        // order does not matter.
        EXPECT_EQ(entries.size(), 3);
        EXPECT_TRUE(entries.contains(u"PLB - Plumbing"_s) && entries.contains(u"ELC - Electrical"_s));
        ASSERT_EQ(w.lvwServices->ListItemCount(), 2);
        EXPECT_EQ(w.lvwServices->ColumnHeaderText(1), u"Code"_s);
        EXPECT_EQ(w.lvwServices->ColumnHeaderText(2), u"Description"_s);

        w.show();
        test::checkGeometry(w, u"frmSupplierReports_categories"_s);
        test::saveScreenshot(w, u"frmSupplierReports_categories"_s);

        // "All" and no service checked: every link row, the category-only one too.
        w.cmdAccept_Click();
        // Every service checked: the supplier without services drops out.
        w.cmdSelect_Click(0);
        // Select with 0 checks every service and with 1 clears them all again, which puts the
        // filter back to no service before the category is tried.
        for (int i = 1; i <= 2; ++i)
            EXPECT_TRUE(w.lvwServices->ListItems(i)->Checked());
        w.cmdAccept_Click();
        w.cmdSelect_Click(1);
        EXPECT_FALSE(w.lvwServices->ListItems(1)->Checked() || w.lvwServices->ListItems(2)->Checked());
        // One category, as the box shows it.
        w.cboCategory->setCurrentIndex(w.cboCategory->findText(u"ELC - Electrical"_s));
        w.cmdAccept_Click();
        w.cmdClose_Click();
        EXPECT_FALSE(w.isVisible());
    };
    OpenSupplierReports(nullptr, 1);
    EXPECT_EQ(types, std::vector<std::int32_t>{1});
    // One preview for each of the three accepted choices, in the order they were made. ASSERT
    // guards the indexing that follows.
    ASSERT_EQ(shown.size(), 3u);
    EXPECT_EQ(shown[0].caption, u"Supplier Categories And Services"_s);
    EXPECT_FALSE(shown[0].groupTree);
    // Each row ends in a bar because this report has no rating. Installation comes before Repairs
    // although it was inserted after it, and S2 has an empty service between its bars.
    EXPECT_EQ(shown[0].rows, (QStringList{u"S1|Plumbing|Installation|"_s, u"S1|Plumbing|Repairs|"_s, u"S2|Electrical||"_s}));
    EXPECT_EQ(shown[1].rows, (QStringList{u"S1|Plumbing|Installation|"_s, u"S1|Plumbing|Repairs|"_s}));
    EXPECT_EQ(shown[2].rows, (QStringList{u"S2|Electrical||"_s}));
}

TEST_F(SupplierReportsWindowTest, ServiceQualityWindowAsksForARatingAndKeepsTheDatesInOrder)
{
    // The two orders differ in supplier, rating and date, so the report shows which were taken and
    // in which order.
    workOrder("S1", 80, QDate(2024, 3, 18));
    workOrder("S2", 100, QDate(2024, 3, 20));
    int opened = 0;
    modalHook<frmSupplierReports>() = [&](frmSupplierReports& w) {
        ++opened;
        EXPECT_EQ(w.ReportType, 2);
        EXPECT_EQ(w.windowTitle(), u"Supplier Works Order - Service Quality"_s);
        EXPECT_TRUE(w.fraCategory->isHidden());
        EXPECT_FALSE(w.fraRatings->isHidden());
        EXPECT_EQ(w.cmdAccept->geometry().top() * 15, 4080);
        EXPECT_EQ(w.dtpStart->date(), QDate(2024, 3, 20));
        EXPECT_EQ(w.dtpEnd->date(), QDate(2024, 3, 20));
        for (QCheckBox* c : w.chkRatings)
            EXPECT_FALSE(c->isChecked());
        EXPECT_EQ(w.chkRatings[4]->text(), u"Appaling-0%"_s);

        w.show();
        test::checkGeometry(w, u"frmSupplierReports_quality"_s);
        test::saveScreenshot(w, u"frmSupplierReports_quality"_s);

        // No rating is checked yet, so accepting brings only this message and nothing reaches the
        // viewer.
        test::prompts().expectMsgBox("Please select a Service Rating.").withTitle("Select Rating");
        w.cmdAccept_Click();
        EXPECT_EQ(test::prompts().recorded().back().icon, ui::Icon::Information);

        // A start after the end comes back to the end, an end before the start to the start.
        w.dtpStart->setDate(QDate(2024, 3, 25));
        EXPECT_EQ(w.dtpStart->date(), QDate(2024, 3, 20));
        // The start moves first so that there is room before the end: an end of 1 February then
        // falls before 1 March and is set to that day. Finally 31 March opens the period wide
        // enough for both work orders, the 18th and the 20th.
        w.dtpStart->setDate(QDate(2024, 3, 1));
        w.dtpEnd->setDate(QDate(2024, 2, 1));
        EXPECT_EQ(w.dtpEnd->date(), QDate(2024, 3, 1));
        w.dtpEnd->setDate(QDate(2024, 3, 31));

        w.chkRatings[1]->setChecked(true);
        w.chkRatings[0]->setChecked(true);
        w.cmdAccept_Click();
        // Nothing rated poor in the period: told, and no viewer.
        w.chkRatings[0]->setChecked(false);
        w.chkRatings[1]->setChecked(false);
        w.chkRatings[3]->setChecked(true);
        // Neither work order has the rating chosen now. The window stays open after the message,
        // so the user can change the choice.
        test::prompts().expectMsgBox("No results found").withTitle("No Results");
        w.cmdAccept_Click();
        EXPECT_TRUE(w.isVisible());
    };
    // The hook sees ReportType 2 although 5 is passed here, so the argument and the type held by
    // the window are not the same number.
    OpenSupplierReports(nullptr, 5);
    EXPECT_EQ(opened, 1);
    // Accept was clicked three times but only the second click produced a report: the first lacked
    // a rating and the third found no rows.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, u"Supplier Service Quality"_s);
    // The 100% row comes before the 80% row, so the list does not follow the supplier number.
    // Category and service are empty in this report, hence the three bars in a row.
    EXPECT_EQ(shown[0].rows, (QStringList{u"S2|||100%"_s, u"S1|||80%"_s}));
}

TEST_F(SupplierReportsWindowTest, ListAllGoesStraightToTheViewer)
{
    // No hook is set because this listing asks nothing first. Each supplier appears once, even S1
    // with its two links, and without category, service or rating.
    ShowSupplierListing(nullptr);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].caption, u"List All Suppliers"_s);
    EXPECT_EQ(shown[0].rows, (QStringList{u"S1|||"_s, u"S2|||"_s}));

    ExecuteCompanySql(u"DELETE FROM SupplierMaster"_s);
    test::prompts().expectMsgBox("No results found").withTitle("No Results");
    ShowSupplierListing(nullptr);
    // The count is still 1 from the first call, so an empty supplier table gives the message and
    // no preview.
    EXPECT_EQ(shown.size(), 1u);
}

} // namespace
} // namespace qb
