/*
 * Checks the period pickers of the service report window and the page it produces. The clock, user
 * and branch are set before the window loads, and the document opener is replaced by one that
 * records the path, so the test can read the page from disk. Rows placed on and just outside the
 * limits show what the period and branch let through.
 */
#include "hygiene/windows/frmHygieneReports.h"

#include "core/clsParameters.h"
#include "core/clsUser.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Printing.h"
#include "hygiene/BranchServiceReport.h"
#include "hygiene/HygieneFixture.h"
#include "platform/system/Regional.h"
#include "support/ScriptedPromptsFixture.h"

#include <QDateEdit>
#include <QFile>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class HygieneReportsWindowTest : public test::HygieneFixture {
protected:
    void SetUp() override
    {
        HygieneFixture::SetUp();
        // Pinned to the last day of March so that the default start, the first of the month, is a
        // different date from today.
        clock::pin(DateTime::fromDate(QDate(2025, 3, 31), QTime(10, 0)));
        Parameters() = std::make_shared<clsParameters>();
        CurrentUser() = std::make_shared<clsUser>();
        CurrentUser()->setBranchID(3);
        setDocumentOpener([this](const QString& path) { shown << path; });
    }
    void TearDown() override
    {
        clock::unpin();
        setDocumentOpener(nullptr);
    }
    static void visit(const char* item, QDate day, int branch)
    {
        // Visits take place at 14:00, so an end limit of midnight on 10 March would lose the one
        // on that day.
        ExecuteCompanySql(u"INSERT INTO HygieneServiceHistory (ItemCode, ServiceDate, BranchID, ServiceAgent) VALUES "
                          "(?, ?, ?, 'Joe')"_s,
                          {Variant(QString::fromLatin1(item)), Variant(DateTime::fromDate(day, QTime(14, 0))),
                           Variant(branch)});
    }
    QStringList shown;
};

TEST_F(HygieneReportsWindowTest, ThePeriodIncludesBothEndsAndOnlyTheUsersBranch)
{
    frmHygieneReports w;
    w.Form_Load();
    EXPECT_EQ(w.windowTitle(), u"Hygiene Service Reports"_s);
    EXPECT_EQ(w.DTPickerStart->date(), QDate(2025, 3, 1));
    w.DTPickerStart->setDate(QDate(2025, 4, 2));
    EXPECT_EQ(w.DTPickerEnd->date(), QDate(2025, 4, 2));  // the end follows the start
    w.DTPickerEnd->setDate(QDate(2025, 3, 1));
    EXPECT_EQ(w.DTPickerEnd->date(), QDate(2025, 4, 2));  // never before it
    w.DTPickerStart->setDate(QDate(2025, 3, 1));
    w.DTPickerEnd->setDate(QDate(2025, 3, 10));

    // No visits exist yet, so accept gives the message and opens no document.
    test::prompts().expectMsgBox(QString::fromLatin1(NoBranchServicesMessage));
    w.btnAccept_Click();
    EXPECT_TRUE(shown.isEmpty());

    // FIRST and LAST lie on the two end dates, AFTER is one day late, and OTHER is within the
    // period but in branch 4.
    visit("FIRST", QDate(2025, 3, 1), 3);
    visit("LAST", QDate(2025, 3, 10), 3);
    visit("AFTER", QDate(2025, 3, 11), 3);
    visit("OTHER", QDate(2025, 3, 5), 4);
    w.btnAccept_Click();
    ASSERT_EQ(shown.size(), 1);
    QFile f(shown[0]);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    const QString page = QString::fromLatin1(f.readAll());
    // The surrounding angle brackets match a complete cell text, not a word that happens to occur
    // elsewhere on the page.
    EXPECT_TRUE(page.contains(u">FIRST<"_s));
    EXPECT_TRUE(page.contains(u">LAST<"_s));
    EXPECT_FALSE(page.contains(u">AFTER<"_s));
    EXPECT_FALSE(page.contains(u">OTHER<"_s));
    EXPECT_TRUE(page.contains(u">0.00<"_s));
    EXPECT_TRUE(w.btnAccept->isEnabled() && w.btnClose->isEnabled());
}

} // namespace
} // namespace qb
