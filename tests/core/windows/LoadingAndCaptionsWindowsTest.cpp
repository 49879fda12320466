/*
 * Checks the loading window (title or splash picture, progress bar, first-fill timer) and the
 * window for setting up user defined captions. Each test first opens a company with a given
 * business type, which decides the title, the tabs and some fixed captions, and only then builds
 * the window. Saved captions are checked by refreshing the shared parameters from the database, so
 * values left in memory cannot pass for stored ones.
 */
#include "core/CompanyConnection.h"
#include "core/clsCaptions.h"
#include "core/clsINIFiler.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "controls/TextBox.h"
#include "core/windows/frmLoading.h"
#include "core/windows/frmSetupUDF.h"
#include "platform/db/Connection.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/TestEnvironment.h"

#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Replaces the shared connection, business type, captions and parameters together, so nothing
// carries over from an earlier test or loop pass. Call it before building a window.
void openCompany(std::int32_t businessType)
{
    CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
    BusinessType() = businessType;
    Captions() = std::make_unique<clsCaptions>();
    Parameters() = std::make_shared<clsParameters>();
}

TEST(LoadingWindowTest, WithoutASplashPictureTheTitleOfTheBusinessTypeShows)
{
    openCompany(2);
    frmLoading w;
    EXPECT_FALSE(w.ShowsSplashPicture());
    const auto* title = w.findChild<QLabel*>(u"lblTitle"_s);
    // The window is never shown, so isVisible would be false for every child; isVisibleTo tells
    // whether the label would appear once its window does.
    EXPECT_TRUE(title->isVisibleTo(&w));
    EXPECT_EQ(title->text(), u"EQUIPMENT HIRE"_s);
    EXPECT_EQ(w.findChild<QLabel*>(u"lblLoading"_s)->text(), u"LOADING..."_s);
    EXPECT_EQ(w.findChild<QLabel*>(u"lblPercentage"_s)->text(), u"0 %"_s);
    EXPECT_EQ(w.FilledWidth(), 0);
    // Building the window must not start the timer; the caller starts it.
    EXPECT_FALSE(w.tmrWaitOne->isActive());
    EXPECT_EQ(w.tmrWaitOne->interval(), 1);
}

TEST(LoadingWindowTest, ASplashPictureFromTheSettingsFileReplacesTheTitle)
{
    openCompany(2);
    const QString picture = test::scratchFolder() + u"/splash.png"_s;
    QImage(40, 20, QImage::Format_RGB32).save(picture);
    const QString notAPicture = test::scratchFolder() + u"/splash.txt"_s;
    QFile file(notAPicture);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("text");
    file.close();
    // Only a file that loads as an image replaces the title. A file that is no image and a path
    // that does not exist both fall back to the title.
    const struct {
        QString path;
        bool shown;
    } cases[] = {{picture, true}, {notAPicture, false}, {u"/nowhere/splash.png"_s, false}};
    for (const auto& c : cases) {
        {
            // The inner block ends the settings object's life before the window below looks up the
            // path.
            clsINIFiler settings;
            settings.OpenDefaultINIFile();
            settings.WriteValue(u"General"_s, u"SplashImagePath"_s, c.path);
        }
        frmLoading w;
        EXPECT_EQ(w.ShowsSplashPicture(), c.shown) << c.path.toStdString();
        EXPECT_EQ(w.findChild<QLabel*>(u"lblTitle"_s)->isVisibleTo(&w), !c.shown) << c.path.toStdString();
    }
}

TEST(LoadingWindowTest, StatusFillsTheBarAndIgnoresValuesAbove100)
{
    openCompany(2);
    // Halves go to the nearest even number: 50 % of 3001 is 1500.5 and gives 1500, while 50 % of
    // 3003 is 1501.5 and gives 1502. 33 % of 3001 is 990.33 and gives 990.
    EXPECT_EQ(frmLoading::FillWidth(50, 3001), 1500);
    EXPECT_EQ(frmLoading::FillWidth(50, 3003), 1502);
    EXPECT_EQ(frmLoading::FillWidth(33, 3001), 990);
    EXPECT_EQ(frmLoading::FillWidth(100, 3001), 3001);

    frmLoading w;
    const auto* percentage = w.findChild<QLabel*>(u"lblPercentage"_s);
    w.setStatus(45);
    EXPECT_EQ(percentage->text(), u"45 %"_s);
    EXPECT_EQ(w.FilledWidth(), frmLoading::FillWidth(45, w.FullWidth()));
    w.setStatus(100);
    EXPECT_EQ(w.FilledWidth(), w.FullWidth());
    // Sent while the bar stands at 100, so neither the text nor the width may move beyond full.
    w.setStatus(150);
    EXPECT_EQ(percentage->text(), u"100 %"_s);
    EXPECT_EQ(w.FilledWidth(), w.FullWidth());
}

TEST(LoadingWindowTest, TheOneShotTimerStartsTheChartsFirstFillOnce)
{
    openCompany(2);
    int fills = 0;
    LoadingFirstFill() = [&] { ++fills; };
    frmLoading w;
    w.tmrWaitOne->start();
    // No event loop runs here, so this direct call is the single tick. The handler stops the timer
    // itself, which is what makes it fire only once.
    w.tmrWaitOne_Timer();
    EXPECT_FALSE(w.tmrWaitOne->isActive());
    EXPECT_EQ(fills, 1);
}

// Collects the texts in box order from any container of TextBox pointers, so a whole group of
// boxes can be compared in one step.
QStringList texts(const auto& boxes)
{
    QStringList all;
    for (const TextBox* box : boxes)
        all << box->text();
    return all;
}

TEST(CaptionsWindowTest, ANewCompanyShowsTheDefaultCaptionsAndAcceptSavesTheChanges)
{
    openCompany(2);
    frmSetupUDF w;
    EXPECT_EQ(w.windowTitle(), u"User Defined Fields Setup"_s);
    const QStringList defaults = {u"User Defined Field 1"_s, u"User Defined Field 2"_s, u"User Defined Field 3"_s,
                                  u"User Defined Field 4"_s, u"User Defined Field 5"_s};
    EXPECT_EQ(texts(w.txtUDF), defaults);
    EXPECT_EQ(texts(w.txtItemUDF), defaults);
    EXPECT_EQ(texts(w.txtRatesUDF), defaults);
    EXPECT_EQ(texts(w.txtSupplierUDF), defaults);
    EXPECT_EQ(texts(w.txtReminderItem),
              QStringList({u"Item User Defined Reminder 1"_s, u"Item User Defined Reminder 2"_s}));
    EXPECT_EQ(w.lblCustomerUDF[2]->text(), u"Customer User Defined Field 3"_s);
    EXPECT_EQ(w.lblReminderItemUDF[1]->text(), u"Item Reminder Field 2"_s);
    for (int tab = 0; tab < 5; ++tab)
        EXPECT_TRUE(w.ssTab1->isTabVisible(tab)) << tab;
    EXPECT_EQ(w.ssTab1->tabText(0), u"Customers"_s);
    EXPECT_TRUE(w.btnAccept->isEnabled());

    // A blank box disables Accept; a caption loses its blanks when the focus leaves.
    w.txtRatesUDF[4]->setText(u"   "_s);
    EXPECT_FALSE(w.btnAccept->isEnabled());
    w.txtRatesUDF[4]->setText(u"  Driver's licence "_s);
    EXPECT_TRUE(w.btnAccept->isEnabled());
    // Trimming belongs to the validation on leaving a box, so the blanks are still there until
    // this call.
    EXPECT_TRUE(w.txtRatesUDF[4]->runValidate());
    EXPECT_EQ(w.txtRatesUDF[4]->text(), u"Driver's licence"_s);
    // This box is not validated before Accept, so its surrounding blanks are saved as typed; the
    // query below looks for them in the stored column.
    w.txtReminderItem[0]->setText(u" Service due "_s);
    w.txtSupplierUDF[0]->setText(u"Account manager"_s);
    w.btnAccept_Click();

    // Rereads the stored row, so the checks below see what Accept wrote and not what the window
    // left in memory.
    Parameters()->Refresh();
    EXPECT_EQ(Parameters()->RatesUDFDesc(4), u"Driver's licence"_s);
    const db::RecordsetPtr row = OpenCompanyRecordset(u"SELECT ItemUDFReminderDesc1 FROM Parameter"_s,
                                                      db::CursorType::ForwardOnly, db::LockType::ReadOnly);
    EXPECT_EQ(row->value(u"ItemUDFReminderDesc1"_s).toString(), u" Service due "_s);
    row->close();
    EXPECT_EQ(Parameters()->SupplierUDFDesc(0), u"Account manager"_s);
    frmSetupUDF again;
    EXPECT_EQ(again.txtRatesUDF[4]->text(), u"Driver's licence"_s);
}

TEST(CaptionsWindowTest, CancelSavesNothing)
{
    openCompany(2);
    frmSetupUDF w;
    w.txtUDF[0]->setText(u"Changed"_s);
    w.btnCancel_Click();
    // Without this reread the check could only show that the copy in memory is unchanged, not the
    // database.
    Parameters()->Refresh();
    EXPECT_EQ(Parameters()->UDFDesc(0), u"User Defined Field 1"_s);
}

TEST(CaptionsWindowTest, TheBusinessTypeDecidesTheTabsAndWhichBoxesCount)
{
    const struct {
        std::int32_t type;
        bool reminders;
        bool suppliers;
    } cases[] = {{2, true, true}, {8, true, true}, {128, false, true}, {2048, false, false}};
    // Tab 3 holds the reminders and tab 4 the suppliers. An empty reminder box blocks Accept only
    // when its tab is visible: type 2 disables the button, type 128 leaves it enabled.
    for (const auto& c : cases) {
        openCompany(c.type);
        frmSetupUDF w;
        EXPECT_EQ(w.ssTab1->isTabVisible(3), c.reminders) << c.type;
        EXPECT_EQ(w.ssTab1->isTabVisible(4), c.suppliers) << c.type;
        w.txtReminderItem[1]->clear();
        EXPECT_EQ(w.btnAccept->isEnabled(), !c.reminders) << c.type;
        // Filled again so that the empty supplier box is the only possible reason for Accept being
        // disabled in the last check.
        w.txtReminderItem[1]->setText(u"x"_s);
        w.txtSupplierUDF[2]->clear();   // counts also when its tab is hidden
        EXPECT_FALSE(w.btnAccept->isEnabled()) << c.type;
    }
}

TEST(CaptionsWindowTest, ASelfStorageBusinessHasAFixedIdNumberAndANoticePeriod)
{
    openCompany(4);
    // Stored beforehand to show that this business type overrides saved text: the window displays
    // "Notice Period" instead, and Accept writes that over the stored reminder.
    Parameters()->setItemUDFReminderDesc(0, u"Stored reminder"_s);
    Parameters()->Save();
    frmSetupUDF w;
    EXPECT_EQ(w.txtUDF[1]->text(), u"ID Number"_s);
    EXPECT_FALSE(w.txtUDF[1]->isEnabled());
    EXPECT_EQ(w.lblReminderItemUDF[0]->text(), u"Reminder Field 1"_s);
    EXPECT_EQ(texts(w.txtReminderItem), QStringList({u"Notice Period"_s, u"Reminder Field 2"_s}));
    // The second reminder box is hidden but still holds its text, and Accept saves it along with
    // the others, as the last check shows.
    EXPECT_FALSE(w.txtReminderItem[1]->isVisibleTo(&w));
    w.btnAccept_Click();
    Parameters()->Refresh();
    EXPECT_EQ(Parameters()->UDFDesc(1), u"ID Number"_s);
    EXPECT_EQ(Parameters()->ItemUDFReminderDesc(0), u"Notice Period"_s);
    EXPECT_EQ(Parameters()->ItemUDFReminderDesc(1), u"Reminder Field 2"_s);
}

} // namespace
} // namespace qb
