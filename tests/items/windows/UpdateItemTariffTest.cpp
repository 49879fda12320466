/*
 * Runs the tariff description update three times on one window: declined, completed and stopped by
 * an error. Each run must leave the Start button usable, so the next can begin from the same
 * window.
 */
#include "items/windows/frmUpdateItemTariff.h"

#include "items/ItemsDatabase.h"
#include "support/ScriptedPromptsFixture.h"

#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;
using namespace qb;

namespace {

class UpdateItemTariffTest : public test::ItemsDatabase {};

TEST_F(UpdateItemTariffTest, NoChangesNothingAndARunEndsCompletedOrReportsItsError)
{
    sql(u"DELETE FROM Categories"_s);
    sql(u"INSERT INTO Categories (CategoryName, Code, Description) VALUES ('0100512', '0100512', 'old')"_s);
    frmUpdateItemTariff w;
    const QString question = u"Would you like to proceed with the process of Updating \r\nItem Tariff Descriptions ?"_s;
    test::prompts().expectMsgBox(question).answer(ui::vbNo);
    w.btnStart_Click();
    // Answering No must leave the old description untouched.
    EXPECT_EQ(value(u"SELECT Description FROM Categories"_s).toString(), u"old"_s);
    EXPECT_TRUE(w.btnStart->isEnabled());

    test::prompts().expectMsgBox(question).answer(ui::vbYes);
    w.btnStart_Click();
    EXPECT_EQ(w.lblProgress->text(), u"Updating Completed"_s);
    EXPECT_EQ(value(u"SELECT Description FROM Categories"_s).toString(), u"No Category"_s);

    // Three characters instead of the seven of the other code make the run fail with a type
    // mismatch. The handler reports it in a message box, queued after the question because it
    // appears second.
    sql(u"INSERT INTO Categories (CategoryName, Code, Description) VALUES ('123', '123', 'old')"_s);
    test::prompts().expectMsgBox(question).answer(ui::vbYes);
    test::prompts().expectMsgBox(u"btnStart_Click: Error 13 - Type mismatch"_s);
    w.btnStart_Click();
    // The error path must enable both buttons again, or the window could be neither rerun nor
    // closed.
    EXPECT_TRUE(w.btnStart->isEnabled());
    EXPECT_TRUE(w.btnClose->isEnabled());
}

} // namespace
