// The documents setup and the statement e-mail settings from the chart's Setup menu: the custom
// invoice note typed and a template added with its file, Accept; opened again, both are shown.
// Then "Customer Emails": a subject and "Send Directly", Accept, and opened again.

#include "journeys/FirstDaySetUp.h"
#include "journeys/Journey.h"
#include "journeys/ProgramUnderTest.h"

#include "core/modDataAccess.h"
#include "support/ScriptedPromptsFixture.h"

#include <QLineEdit>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

namespace qb::journey {
namespace {

// Changes two set-up windows and proves that the changes last by opening each window a second
// time. The texts are constants because every one is used both when it is entered and when it is
// checked. Between the two openings the chart step reads the company database, so a value that was
// not saved can be told from one that is saved but not shown. The second opening of each window is
// cancelled, which leaves the saved values as they are.
const QString kNote = QStringLiteral("Payment within 7 days, thank you.");
const QString kTemplate = QStringLiteral("Welcome Letter");
const QString kTemplateFile = QStringLiteral("/srv/templates/welcome.dot");
const QString kSubject = QStringLiteral("Your March statement");

TEST(Journeys, DocumentsSetup)
{
    ProgramUnderTest program;
    Journey j(QStringLiteral("documents-setup"));
    // The file dialog is answered through these scripted prompts, so no real dialog waits for a
    // person.
    auto& prompts = test::prompts();

    queueFirstDaySetUp(j);
    queueBranchUserSignIn(j);
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("menu for the documents"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Setup"), QStringLiteral("Documents")});
    });
    j.when(QStringLiteral("frmSetupDocuments"), QStringLiteral("documents setup"), [&](QWidget& w) {
        j.screenshot(w, QStringLiteral("invoices tab"));
        // The tab comes first, so that the note's field is in view when it is typed into.
        j.clickTab(w, QStringLiteral("Documents Notes"));
        j.typeInto(j.find(w, QStringLiteral("txtCustomInvoiceNote")), kNote);
        j.screenshot(w, QStringLiteral("note typed"));
        j.clickTab(w, QStringLiteral("Word Documents"));
        // The new entry is added before its description and file are given, since both fields act
        // on the selected document.
        j.click(j.find(w, QStringLiteral("btnAddWordDoc")));
        j.typeInto(j.find(w, QStringLiteral("txtSelectedWordDocDesc")), kTemplate);
        // The answer has to be queued before the click, because the dialog is asked for while the
        // click is being handled.
        prompts.expect(ui::PromptKind::OpenFile).answer(kTemplateFile);
        j.click(j.find(w, QStringLiteral("btnSearchWordDocPath")));
        j.screenshot(w, QStringLiteral("template added"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("documents again"), [&](QWidget& w) {
        // Read after Accept and before the window is opened again, so this checks what was saved
        // and not what the window still holds.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT CustomInvoiceNote FROM Parameter")).toString(), kNote);
        j.menu(w, {QStringLiteral("Setup"), QStringLiteral("Documents")});
    });
    j.when(QStringLiteral("frmSetupDocuments"), QStringLiteral("both shown"), [&](QWidget& w) {
        j.clickTab(w, QStringLiteral("Documents Notes"));
        EXPECT_EQ(static_cast<QPlainTextEdit&>(j.find(w, QStringLiteral("txtCustomInvoiceNote"))).toPlainText(), kNote);
        j.clickTab(w, QStringLiteral("Word Documents"));
        // The rows are joined into one text, so the check does not depend on the row or column in
        // which the template is listed.
        const QString rows = j.rowsShown(w, QStringLiteral("fgWordDocuments")).join(u'\n');
        EXPECT_TRUE(rows.contains(kTemplate) && rows.contains(kTemplateFile)) << rows.toStdString();
        j.screenshot(w, QStringLiteral("template shown again"));
        j.click(w, QStringLiteral("Cancel"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("menu for the e-mails"), [&](QWidget& w) {
        j.menu(w, {QStringLiteral("Setup"), QStringLiteral("Customer Emails")});
    });
    j.when(QStringLiteral("frmSetupEmail"), QStringLiteral("e-mail settings"), [&](QWidget& w) {
        QLineEdit& subject = static_cast<QLineEdit&>(j.find(w, QStringLiteral("txtGlobSubject")));
        // Typing adds to what the field holds, so the present subject is selected first and the
        // new one replaces it.
        subject.selectAll();
        j.typeInto(subject, kSubject);
        j.click(w, QStringLiteral("Send Directly"));
        j.screenshot(w, QStringLiteral("e-mail settings"));
        j.click(w, QStringLiteral("Accept"));
    });
    j.when(QStringLiteral("frmGridItem"), QStringLiteral("e-mails again"), [&](QWidget& w) {
        // "Send Directly" is stored as 1, here in the row of report type 0.
        EXPECT_EQ(companyValue(QStringLiteral("SELECT SendOperation FROM EmailGlobalSettings WHERE ReportType = 0")).toInt32(), 1);
        j.menu(w, {QStringLiteral("Setup"), QStringLiteral("Customer Emails")});
    });
    j.when(QStringLiteral("frmSetupEmail"), QStringLiteral("e-mail settings kept"), [&](QWidget& w) {
        EXPECT_EQ(static_cast<QLineEdit&>(j.find(w, QStringLiteral("txtGlobSubject"))).text(), kSubject);
        // The choice is checked through the radio button as well, which shows that the stored 1 is
        // turned back into the same option.
        EXPECT_TRUE(static_cast<QRadioButton&>(j.find(w, QStringLiteral("radSendDirectly"))).isChecked());
        j.screenshot(w, QStringLiteral("e-mail settings again"));
        j.click(w, QStringLiteral("Cancel"));
    });
    // Nothing is left to do here, but the step needs the chart, so the cancelled window must
    // really have closed.
    j.inMain(QStringLiteral("chart at the end"), [&](QWidget&) {});
    program.start(j);
    EXPECT_FALSE(j.failed());
}

} // namespace
} // namespace qb::journey
