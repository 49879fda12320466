// The reminder settings: after the first day, Setup > Reminders on the chart opens the window with
// nothing stored, every reminder off and its lead time greyed. The first user-defined reminder is
// switched on with 0 days and the service warning with 500, after 40000 was refused in its box;
// Accept. With TRL1's first reminder date today, the chart's row now carries the reminder mark,
// and the window opened again shows what was entered.

#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "core/modDataAccess.h"
#include "core/modGeneral/SqlText.h"
#include "platform/system/Regional.h"
#include "support/ScriptedPromptsFixture.h"

#include <QApplication>
#include <QCheckBox>
#include <QHelpEvent>
#include <QLineEdit>
#include <QToolTip>

#include <gtest/gtest.h>

namespace qb::journey {
namespace {

const char* const kBlocks[] = {"License", "Service", "Inspection", "UDFReminder1", "UDFReminder2"};
const char* const kBoxes[] = {"txtDaysWarningForLicense", "txtDistanceForService", "txtDaysWarningForInspection",
                              "txtDaysWarningForUDFReminder1", "txtDaysWarningForUDFReminder2"};

// The tip of the first row's rightmost mark, as the user reads it by resting the mouse there.
QString firstRowMarkTip(Journey& j, QWidget& chart)
{
    QWidget& strip = j.find(chart, QStringLiteral("frameDown"));
    const QPoint at(85, 8);
    QToolTip::hideText();
    QHelpEvent hover(QEvent::ToolTip, at, strip.mapToGlobal(at));
    QApplication::sendEvent(&strip, &hover);
    return QToolTip::isVisible() ? QToolTip::text() : QString();
}

QCheckBox& box(Journey& j, QWidget& w, const char* block)
{
    return static_cast<QCheckBox&>(j.find(w, QStringLiteral("chkWarnFor") + QString::fromLatin1(block)));
}

QLineEdit& leadTime(Journey& j, QWidget& w, int i)
{
    return static_cast<QLineEdit&>(j.find(w, QString::fromLatin1(kBoxes[i])));
}

TEST(Journeys, ReminderSettings)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("reminder-settings"));
    auto& prompts = test::prompts();
    queueFirstDaySetUp(j);
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart before the reminders"), [&](QWidget& w) {
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM ReminderParameter")).toInt32(), 0);
        ExecuteCompanySql(QStringLiteral("UPDATE Item SET UDFReminder1 = ") + SqlDate(DateTime::fromDate(clock::today())) +
                          QStringLiteral(" WHERE Code = 'TRL1'"));
        j.menu(w, {QStringLiteral("Setup"), QStringLiteral("Reminders")});
    });
    j.when(QStringLiteral("frmSetupReminders"), QStringLiteral("nothing stored"), [&](QWidget& w) {
        EXPECT_EQ(w.windowTitle(), QStringLiteral("Reminder Setup"));
        for (int i = 0; i < 5; ++i) {
            EXPECT_FALSE(box(j, w, kBlocks[i]).isChecked()) << kBlocks[i];
            EXPECT_FALSE(leadTime(j, w, i).isEnabled()) << kBlocks[i];
            EXPECT_EQ(leadTime(j, w, i).text(), QStringLiteral("0"));
        }
        EXPECT_FALSE(j.find(w, QStringLiteral("frameContractEnd")).isVisible());
        j.screenshot(w, QStringLiteral("opened with nothing stored"));
        j.click(box(j, w, "UDFReminder1"));
        EXPECT_TRUE(leadTime(j, w, 3).isEnabled());
        j.typeInto(leadTime(j, w, 3), QStringLiteral("0"));
        j.click(box(j, w, "Service"));
        j.typeInto(leadTime(j, w, 1), QStringLiteral("40000"));
        // Leaving the box refuses a distance the settings cannot hold.
        prompts.expectMsgBox("Only numeric values can be entered into this field").withTitle("Invalid Input");
        j.click(leadTime(j, w, 3));
    });
    j.when(QStringLiteral("frmSetupReminders"), QStringLiteral("distance refused"), [&](QWidget& w) {
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM ReminderParameter")).toInt32(), 0);
        EXPECT_TRUE(leadTime(j, w, 1).hasFocus());
        j.typeInto(leadTime(j, w, 1), QStringLiteral("500"));
        j.screenshot(w, QStringLiteral("reminder and service on"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("chart after the reminders"), [&](QWidget& w) {
        EXPECT_EQ(companyValue(QStringLiteral("SELECT COUNT(*) FROM ReminderParameter WHERE WarnForUDFReminder1 = True "
                                              "AND DaysWarningForUDFReminder1 = 0 AND WarnForService = True AND "
                                              "DistanceWarningForService = 500"))
                      .toInt32(),
                  1);
        const QString tip = firstRowMarkTip(j, w);
        EXPECT_TRUE(tip.endsWith(QStringLiteral(" Due")) && tip != QStringLiteral("Service Due") &&
                    tip != QStringLiteral("Scheduled Inspection Due"))
            << tip.toStdString();
        j.screenshot(w, QStringLiteral("reminder mark on TRL1"));
        j.menu(w, {QStringLiteral("Setup"), QStringLiteral("Reminders")});
    });
    j.when(QStringLiteral("frmSetupReminders"), QStringLiteral("opened again"), [&](QWidget& w) {
        EXPECT_TRUE(box(j, w, "UDFReminder1").isChecked());
        EXPECT_EQ(leadTime(j, w, 3).text(), QStringLiteral("0"));
        EXPECT_TRUE(box(j, w, "Service").isChecked());
        EXPECT_EQ(leadTime(j, w, 1).text(), QStringLiteral("500"));
        EXPECT_TRUE(leadTime(j, w, 1).isEnabled());
        EXPECT_FALSE(box(j, w, "License").isChecked());
        EXPECT_FALSE(leadTime(j, w, 0).isEnabled());
        j.screenshot(w, QStringLiteral("opened again"));
        j.click(w, QStringLiteral("Cancel"));
    });
    j.inMain(QStringLiteral("done"), [&](QWidget&) {});
    program.start(j);
}

} // namespace
} // namespace qb::journey
