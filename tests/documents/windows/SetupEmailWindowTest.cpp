/*
 * Checks the statement email setup window together with the code that relies on its settings: the
 * invoice layout name, the mail server settings and the call by which the statement window opens
 * it. Form_Load fills the widgets from the EmailGlobalSettings row, and Accept validates them,
 * saves them and then asks whether to start, unless SaveSettingsOnly is set. The flags on the
 * window have to be set before the step that reads them. Prompts are scripted, and the modal run
 * is replaced by a hook that plays the user.
 */
#include "documents/windows/frmSetupEmail.h"

#include "bookings/ChartSettings.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "core/CompanyConnection.h"
#include "core/SignedInObjects.h"
#include "core/clsParameters.h"
#include "core/modDataAccess.h"
#include "core/modStartUp.h"
#include "documents/EmailServerSettings.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"
#include "statements/StatementEmailRun.h"
#include "support/TestEnvironment.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

const char* StartQuestion = "Are you sure you wish to start the email process?";

class SetupEmailWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
        Parameters() = std::make_shared<clsParameters>();
        // This value outlives a test, and the one on invoice layout names leaves it at 3, so it is
        // put back here.
        InvoicePreprint() = 0;
    }
    void TearDown() override { Parameters() = nullptr; }
    static Variant stored(const char* column)
    {
        // Reads just the row with ReportType 0. The Variant is returned as it is, so a test can
        // tell a null column from an empty one.
        return OpenCompanyRecordset(u"SELECT "_s + QString::fromLatin1(column) + u" FROM EmailGlobalSettings WHERE ReportType = 0"_s,
                                    db::CursorType::Static, db::LockType::ReadOnly)
            ->field(0)
            .value();
    }
};

TEST_F(SetupEmailWindowTest, SavesBeforeTheStartQuestionAndHandsTheRecordOnYes)
{
    frmSetupEmail w;
    w.Form_Load();
    EXPECT_EQ(w.windowTitle(), u"Setup Email"_s);
    EXPECT_TRUE(w.radSaveOnly->isChecked());
    EXPECT_TRUE(w.radKestraStatement->isChecked());
    EXPECT_FALSE(w.radPastelStatement->isVisibleTo(&w));
    EXPECT_EQ(w.cboInvLayout->currentText(), u"Default Invoice"_s);
    EXPECT_TRUE(w.txtAttachment[0]->Locked());

    w.txtGlobSubject->setText(u"  March statement "_s);
    w.radSendDirectly->setChecked(true);
    // The answer No comes after the save. The row must therefore hold the trimmed subject and the
    // new operation while SendMail stays false.
    test::prompts().expectMsgBox(StartQuestion).answer(ui::vbNo);
    w.btnAccept_Click();
    EXPECT_FALSE(w.SendMail);
    EXPECT_EQ(stored("Subject").toString(), u"March statement"_s);   // saved though No
    EXPECT_EQ(stored("SendOperation").toInt16(), 1);
    EXPECT_EQ(stored("InvoiceIncludePref").toInt16(), 1);

    test::prompts().expectMsgBox(StartQuestion).answer(ui::vbYes);
    w.btnAccept_Click();
    EXPECT_TRUE(w.SendMail);
    // Ends the test if no settings were handed over, because the next line dereferences them.
    ASSERT_TRUE(w.EmailSettingsObject);
    EXPECT_EQ(w.EmailSettingsObject->Operation, 1);
    EXPECT_EQ(w.result(), QDialog::Accepted);
}

TEST_F(SetupEmailWindowTest, LockIncludeFixesTheDocumentsChoice)
{
    // The stored choice is 0, so the checked option below can only come from LockInclude. Accept
    // then stores 2, the locked choice, in its place.
    ExecuteCompanySql(u"UPDATE EmailGlobalSettings SET IncludeDocsPref = 0"_s);
    frmSetupEmail w;
    // Both flags are set before Form_Load, which is where the options are checked and disabled.
    w.LockInclude = true;
    w.StatementOnly = false;
    w.Form_Load();
    EXPECT_TRUE(w.radAllDocs->isChecked());
    EXPECT_FALSE(w.radAllDocs->isEnabled());
    // Accept must now save without the start question, so no answer is queued for one.
    w.SaveSettingsOnly = true;
    w.btnAccept_Click();
    EXPECT_EQ(stored("IncludeDocsPref").toInt16(), 2);
}

TEST_F(SetupEmailWindowTest, ExportFolderMustExist)
{
    const QString gone = test::scratchFolder() + u"/o'brien/"_s;
    // The path holds an apostrophe, so it is passed as a parameter; inside the SQL text it would
    // end the string early.
    ExecuteCompanySql(u"UPDATE EmailGlobalSettings SET EmailTempExportPath = ?"_s, {Variant(gone)});
    frmSetupEmail w;
    w.Form_Load();
    EXPECT_EQ(w.txtExportPath->text(), QString());   // the stored folder no longer exists

    w.txtExportPath->setText(gone);
    w.SaveSettingsOnly = true;
    // Changed only as a probe. Accept must refuse before it writes anything, so the table keeps
    // the Monthly Statement of the fresh database.
    w.txtGlobSubject->setText(u"Not saved"_s);
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"The selected Email Export Path could not be found."_s)).answer(ui::vbOK);
    w.btnAccept_Click();
    EXPECT_EQ(stored("Subject").toString(), u"Monthly Statement"_s);
    EXPECT_NE(w.result(), QDialog::Accepted);

    QDir().mkpath(gone);
    // The picker answers without the final slash, and the window has to add it again: the box is
    // compared with the full path below.
    test::prompts().expect(ui::PromptKind::Folder, "Please choose a folder.").answer(gone.chopped(1));
    w.btnFindExportPath_Click();
    EXPECT_EQ(w.txtExportPath->text(), gone);
    w.btnAccept_Click();
    EXPECT_EQ(stored("EmailTempExportPath").toString(), gone);
}

TEST_F(SetupEmailWindowTest, InvoiceLayoutNamePerSettings)
{
    const struct {
        int preprint;
        bool discount;
        const char* name;
    } cases[] = {{0, false, "Default Invoice"}, {0, true, "Discount Invoice"}, {1, false, "Preprint Invoice"},
                 {2, false, "Custom Invoice"}, {3, false, ""}};
    for (const auto& c : cases) {
        InvoicePreprint() = static_cast<std::int16_t>(c.preprint);
        LoadedParameters().setDisplayMXDiscount(c.discount);
        EXPECT_EQ(StatementInvoiceLayoutName(), QString::fromLatin1(c.name)) << c.preprint;
    }
    // The preprint value is still 3 from the last row, which alone gives an empty name. The own
    // currency overrides it with Custom Invoice, and the Ghana VAT flag, set while the currency
    // still stands, overrides that in turn.
    LoadedParameters().setOwnCurrency(u"GBP"_s);
    EXPECT_EQ(StatementInvoiceLayoutName(), u"Custom Invoice"_s);
    LoadedParameters().setUseGhanaVAT(true);
    EXPECT_EQ(StatementInvoiceLayoutName(), u"Ghana VAT Invoice"_s);

    // An empty entry is still the one offered: Accept stores its position.
    LoadedParameters().setUseGhanaVAT(false);
    LoadedParameters().setOwnCurrency(QString());
    InvoicePreprint() = 3;
    frmSetupEmail w;
    w.Form_Load();
    w.SaveSettingsOnly = true;
    w.btnAccept_Click();
    EXPECT_EQ(stored("InvoicePref").toInt16(), 0);
}

TEST_F(SetupEmailWindowTest, AttachmentsAndCloseBox)
{
    frmSetupEmail w;
    w.Form_Load();
    test::prompts().expect(ui::PromptKind::OpenFile, "Select Attachment").answer(u"/docs/terms.pdf"_s);
    w.btnFindAttachment_Click(3);
    EXPECT_EQ(w.txtAttachment[3]->text(), u"/docs/terms.pdf"_s);
    // The path has 261 characters, over the limit of 255. The picker is answered first, then the
    // message, and the box keeps the earlier path, as it does after a cancelled picker.
    test::prompts().expect(ui::PromptKind::OpenFile, "Select Attachment").answer(u"/"_s + QString(260, u'a'));
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"cannot be longer than 255 characters"_s)).answer(ui::vbOK);
    w.btnFindAttachment_Click(3);
    EXPECT_EQ(w.txtAttachment[3]->text(), u"/docs/terms.pdf"_s);
    test::prompts().expect(ui::PromptKind::OpenFile, "Select Attachment").cancel();
    w.btnFindAttachment_Click(3);
    EXPECT_EQ(w.txtAttachment[3]->text(), u"/docs/terms.pdf"_s);

    // Closing a Qt dialog by its close box ends in reject. Box 3 belongs to the column
    // Attachment4, which must stay empty because the chosen path was never accepted.
    w.reject();
    EXPECT_FALSE(w.SendMail);
    EXPECT_EQ(stored("Attachment4").toString(), QString());
}


TEST_F(SetupEmailWindowTest, TheMailServerPageKeepsTheServerWithTheStatementSettings)
{
    frmSetupEmail w;
    w.Form_Load();
    w.SaveSettingsOnly = true;
    EXPECT_EQ(w.txtSmtpHost->text(), QString());
    EXPECT_EQ(w.txtSmtpPort->text(), u"587"_s);
    EXPECT_EQ(w.cboSmtpSecurity->currentText(), u"STARTTLS"_s);
    EXPECT_EQ(w.txtSmtpPassword->echoMode(), QLineEdit::Password);

    w.txtSmtpHost->setText(u" smtp.quellbay.test "_s);
    // A number with a letter after it must be refused as a whole and not read as 25. The host and
    // the subject are held back with it, so one bad field leaves the row untouched.
    w.txtSmtpPort->setText(u"25x"_s);
    w.txtGlobSubject->setText(u"Not saved"_s);
    test::prompts().expectMsgBox("The mail server's port must be a number from 1 to 65535.");
    w.btnAccept_Click();
    EXPECT_TRUE(stored("SmtpHost").isNull());   // nothing saved
    EXPECT_EQ(stored("Subject").toString(), u"Monthly Statement"_s);

    w.txtSmtpPort->setText(u"2525"_s);
    // Entry 2 is SSL/TLS, as the second window shows by its text.
    w.cboSmtpSecurity->setCurrentIndex(2);
    w.txtSmtpUser->setText(u"statements"_s);
    // The apostrophe and the blank must survive saving and loading; the second window has to show
    // the same password again.
    w.txtSmtpPassword->setText(u"pa'ss word"_s);
    w.txtSenderAddress->setText(u"accounts@quellbay.test"_s);
    w.btnAccept_Click();
    EXPECT_EQ(stored("SmtpHost").toString(), u"smtp.quellbay.test"_s);
    EXPECT_EQ(stored("SmtpPort").toInt32(), 2525);
    EXPECT_EQ(stored("SmtpSecurity").toInt32(), 2);
    // The password is never stored as typed.
    EXPECT_FALSE(stored("SmtpPassword").toString().contains(u"pa'ss"_s));

    // A second window has nothing but the database to load from, so its widgets prove what was
    // stored.
    frmSetupEmail again;
    again.Form_Load();
    EXPECT_EQ(again.txtSmtpPassword->text(), u"pa'ss word"_s);
    EXPECT_EQ(again.cboSmtpSecurity->currentText(), u"SSL/TLS"_s);
    EmailServerSettings server;
    // Reads the same record without the window, as code that sends mail can do.
    server.Load();
    EXPECT_EQ(server.From(), u"accounts@quellbay.test"_s);
    EXPECT_EQ(server.User, u"statements"_s);
}

TEST_F(SetupEmailWindowTest, TheStatementWindowsEmailTakesTheSettingsTheUserStartedWith)
{
    ExecuteCompanySql(u"UPDATE EmailGlobalSettings SET Subject = 'March statement', Message = 'Dear customer'"_s);
    bool shown = false;
    // The hook runs when the window is opened modally and acts in the user's place, so the call
    // returns without anyone at the screen. The flag shown proves that it ran, since the
    // expectations inside would otherwise be skipped unnoticed.
    modalHook<frmSetupEmail>() = [&](frmSetupEmail& w) {
        shown = true;
        EXPECT_TRUE(w.radAllDocs->isChecked());
        EXPECT_FALSE(w.radAllDocs->isEnabled());
        w.txtAttachment[2]->setText(u"/srv/terms.pdf"_s);
        w.radSendDirectly->setChecked(true);
        w.chkGenerateReport->setChecked(false);
        test::prompts().expectMsgBox(StartQuestion).answer(ui::vbYes);
        w.btnAccept_Click();
    };
    StatementEmailSettings settings;
    EXPECT_TRUE(OpenStatementEmailSetup(nullptr, false, settings));
    EXPECT_TRUE(shown);
    EXPECT_EQ(settings.Operation, 1);
    EXPECT_FALSE(settings.GenerateReport);
    EXPECT_EQ(settings.Attachments[2], u"/srv/terms.pdf"_s);
    // The hook left the subject and message alone, so these two come from the stored row, while
    // the attachment and the operation come from what was changed in the window.
    EXPECT_EQ(settings.Subject, u"March statement"_s);
    EXPECT_EQ(settings.Message, u"Dear customer"_s);

    modalHook<frmSetupEmail>() = [](frmSetupEmail& w) { w.btnCancel_Click(); };
    EXPECT_FALSE(OpenStatementEmailSetup(nullptr, true, settings));
    // The hook is shared by the whole process and would act on the next setup window opened
    // modally, so it is taken out again.
    modalHook<frmSetupEmail>() = nullptr;
}

} // namespace
} // namespace qb
