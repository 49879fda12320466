// A property company's customer search from the chart: Reports > Customer > "Customer Search", "KAY" typed and the
// match listed, "To Screen" shows the listing in the viewer, "To Excel" writes the workbook and
// hands it to the desktop's opener; then File > "Export to Excel" writes the chart's workbook for
// the chart's shown period.

#include "journeys/ContractSetUp.h"
#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/Printing.h"

#include <QFile>
#include <QLineEdit>
#include <QWidget>

#include <gtest/gtest.h>

#include <memory>

namespace qb::journey {
namespace {

TEST(Journeys, CustomerSearch)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("customer_search"));
    queueFirstDaySetUp(j);
    // A property company's chart offers the customer search.
    queuePropertyCompany(j);
    queueBranchUserSignIn(j);
    // Held by a shared pointer because the opener, which is kept beyond the step that sets it, and
    // the later steps all need the same list.
    auto opened = std::make_shared<QStringList>();

    j.inMain(QStringLiteral("customer search menu"), [&j, opened](QWidget& w) {
        // Of the two customers just one contains "KAY", so a result of a single row shows that the
        // search filtered.
        ExecuteCompanySql(QStringLiteral("INSERT INTO CustomerMaster (Number, Description, Telephone, CellPhone, email) "
                                         "VALUES ('KAY01', 'Kaya Builders', '011 555 0101', '082 555 0101', "
                                         "'office@kaya.co.za'), ('ZUL01', 'Zulu Tours', '021 1', '', '')"));
        // Set before the first "To Excel", so that paths are recorded here and no spreadsheet
        // program is started.
        setDocumentOpener([opened](const QString& path) { *opened << path; });
        j.menu(w, {QStringLiteral("Reports"), QStringLiteral("Customer"), QStringLiteral("Customer Search")});
    });
    j.when(QStringLiteral("frmCustomerReports"), QStringLiteral("search typed"), [&j](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Customer Reports"));
        j.screenshot(w, QStringLiteral("opened"));
        j.typeInto(j.find(w, QStringLiteral("txtSearch")), QStringLiteral("KAY"));
        j.click(w, QStringLiteral("Search >>"));
        const QStringList rows = j.rowsShown(w);
        // A fatal check, since the next line reads rows[0], which an empty list does not have.
        ASSERT_EQ(rows.size(), 1) << rows.join(u'\n').toStdString();
        EXPECT_TRUE(rows[0].contains(QStringLiteral("Kaya Builders")));
        j.screenshot(w, QStringLiteral("match listed"));
        j.click(w, QStringLiteral("Print"));
    });
    j.when(QStringLiteral("frmCRViewer"), QStringLiteral("listing shown"), [&j](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Tenant List"));   // the property company's word
        j.screenshot(w, QStringLiteral("listing"));
        j.pressEscape(w);
    });
    j.when(QStringLiteral("frmCustomerReports"), QStringLiteral("to excel"), [&j, opened](QWidget& w) {
        // This choice changes where the listing goes; the same "Print" button that opened the
        // viewer now writes a file.
        j.click(w, QStringLiteral("To Excel"));
        j.click(w, QStringLiteral("Print"));
        // Exactly one path: the earlier listing on screen handed nothing to the opener.
        ASSERT_EQ(opened->size(), 1);
        EXPECT_TRUE(opened->at(0).endsWith(QStringLiteral(".xlsx")));
        EXPECT_TRUE(QFile::exists(opened->at(0)));
        j.screenshot(w, QStringLiteral("written to a workbook"));
        j.click(w, QStringLiteral("Close"));
    });
    j.inMain(QStringLiteral("export menu"), [&j](QWidget& w) {
        j.menu(w, {QStringLiteral("File"), QStringLiteral("Export to Excel")});
    });
    j.when(QStringLiteral("frmExcelScreenDump"), QStringLiteral("export accepted"), [&j](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Screen Dump To Excel"));
        j.screenshot(w, QStringLiteral("export window"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.inMain(QStringLiteral("done"), [opened](QWidget&) {
        // The listing's workbook is at 0 and the chart's at 1, so the size is checked before at(1)
        // is read.
        ASSERT_EQ(opened->size(), 2);
        EXPECT_TRUE(opened->at(1).contains(QStringLiteral("Screen Dump")));
        EXPECT_TRUE(QFile::exists(opened->at(1)));
        for (const QString& p : *opened)
            QFile::remove(p);
        // The opener belongs to the process and not to this journey, so it is cleared before
        // another test runs.
        setDocumentOpener(nullptr);
    });
    program.start(j);
}

} // namespace
} // namespace qb::journey
