/*
 * Checks the quote email setup window and the small window shown while an email loads. The fixture
 * gives the setup tests a fresh company database, and its two helpers set the installed printers
 * and the tax invoice path in the INI file, which together decide whether a second invoice layout
 * is offered. Both have to be set before Form_Load, which fills the layout box. The Accept test
 * follows one record from the widgets to the database and on to the settings object.
 */
#include "documents/windows/frmSetupEmailQuote.h"

#include "controls/TextBox.h"
#include "core/CompanyConnection.h"
#include "core/clsINIFiler.h"
#include "core/modDataAccess.h"
#include "core/modGeneral/Workstation.h"
#include "platform/db/Connection.h"
#include "platform/db/Recordset.h"
#include "support/CompanyDatabaseFixture.h"
#include "support/ScriptedPromptsFixture.h"

#include <QComboBox>
#include <QGuiApplication>
#include <QLabel>
#include <QRadioButton>
#include <QScreen>

#include <gtest/gtest.h>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class SetupEmailQuoteWindowTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        CompanyConnection() = db::openFileDatabase(test::freshCompanyDatabase(), test::companyDatabasePassword());
    }
    static void printers(const QStringList& names)
    {
        // The list is captured by copy because the function is called later, after the helper's
        // argument is gone.
        setWorkstationSystem({.installedPrinters = [names] { return names; }});
    }
    static void taxInvoiceLayout(const QString& path)
    {
        clsINIFiler ini;
        ini.OpenDefaultINIFile();
        ini.WriteValue(u"ItemGrid"_s, u"TaxInvoicePath"_s, path);
    }
};

TEST_F(SetupEmailQuoteWindowTest, FormsDesignerOfferedWithAPdfPrinterAndALayoutFile)
{
    // Only the first row meets both conditions and gets two entries. The short lower-case printer
    // name, the empty path and the empty printer list each leave Plain Layout alone.
    const struct {
        QStringList printers;
        const char* layout;
        int entries;
    } cases[] = {{{u"Laser"_s, u"Bullzip PDF Printer"_s}, "/forms/tax.kes", 2},
                 {{u"bullzip pdf"_s}, "/forms/tax.kes", 1},
                 {{u"Bullzip PDF Printer"_s}, "", 1},
                 {{}, "/forms/tax.kes", 1}};
    for (const auto& c : cases) {
        printers(c.printers);
        taxInvoiceLayout(QString::fromLatin1(c.layout));
        frmSetupEmailQuote w;
        w.Form_Load();
        EXPECT_EQ(w.cboInvLayout->count(), c.entries) << c.printers.join(u',').toStdString() << " " << c.layout;
        EXPECT_EQ(w.cboInvLayout->itemText(0), u"Plain Layout"_s);
        // Nothing is chosen in advance, even when there is just one entry.
        EXPECT_EQ(w.cboInvLayout->currentIndex(), -1);
    }

    // The layout file removed since the window opened: the choice is refused.
    frmSetupEmailQuote w;
    printers({u"Bullzip PDF Printer"_s});
    taxInvoiceLayout(u"/forms/tax.kes"_s);
    w.Form_Load();
    // Cleared after the load, so the box still holds both entries. Choosing the second checks the
    // path again, shows the message and falls back to entry 0.
    taxInvoiceLayout(QString());
    test::prompts().expectMsgBox(ui::TextMatch::contains(u"Forms Designer cannot be used"_s)).answer(ui::vbOK);
    w.cboInvLayout->setCurrentIndex(1);
    EXPECT_EQ(w.cboInvLayout->currentIndex(), 0);
    EXPECT_EQ(test::prompts().recorded().back().title, u"Boxstead"_s);
}

TEST_F(SetupEmailQuoteWindowTest, AcceptSavesTheQuotationRecordBeforeTheQuestion)
{
    frmSetupEmailQuote w;
    w.Form_Load();
    w.Cust(u"Acme Hire"_s);
    w.CustEmail(u"accounts@acme.test"_s);
    EXPECT_EQ(w.lblCust->text(), u"Customer: Acme Hire"_s);
    EXPECT_EQ(w.lblEmail->text(), u"Email: accounts@acme.test"_s);
    EXPECT_EQ(w.txtGlobSubject->text(), u"Quote"_s);
    EXPECT_TRUE(w.radSaveOnly->isChecked());

    w.txtGlobSubject->setText(u"Your quote "_s);
    // The boxes count from 0 and the columns from 1, so box 9 is saved as Attachment10. The
    // apostrophe must not break the SQL that stores it.
    w.txtAttachment[9]->setText(u"/docs/o'neill terms.pdf"_s);
    // Answering No stops the sending but not the saving: the record is already written, with the
    // trailing blank of the subject removed.
    test::prompts().expectMsgBox("Are you sure you wish to start the email process?").answer(ui::vbNo);
    w.btnAccept_Click();
    EXPECT_FALSE(w.SendMail);
    EXPECT_EQ(test::prompts().recorded().back().title, u"Boxstead"_s);
    const auto rs = OpenCompanyRecordset(u"SELECT Subject, Attachment10 FROM EmailGlobalSettingsQuote"_s,
                                         db::CursorType::Static, db::LockType::ReadOnly);
    EXPECT_EQ(rs->field(0).value().toString(), u"Your quote"_s);
    EXPECT_EQ(rs->field(1).value().toString(), u"/docs/o'neill terms.pdf"_s);

    test::prompts().expectMsgBox("Are you sure you wish to start the email process?").answer(ui::vbYes);
    w.btnAccept_Click();
    EXPECT_TRUE(w.SendMail);
    ASSERT_TRUE(w.EmailSettingsObject);
    EXPECT_EQ(w.EmailSettingsObject->Attachments(9), u"/docs/o'neill terms.pdf"_s);
}

TEST(EmailLoadingWindow, ShowsItsLineAboveTheMiddleOfTheScreen)
{
    frmEmailLoading w;
    w.Form_Load();
    EXPECT_EQ(w.windowTitle(), u"Email Load"_s);
    EXPECT_EQ(w.lblUpload->text(), u"Uploading Booking...."_s);
    EXPECT_TRUE(w.isVisible());
    const QRect screen = QGuiApplication::primaryScreen()->geometry();
    EXPECT_EQ(w.x(), (screen.width() - w.width()) / 2);
    // The window sits 100 pixels above the centre: on a screen 800 high, a window of 200 would be
    // at (800 - 200) / 2 - 100 = 200.
    EXPECT_EQ(w.y(), (screen.height() - w.height()) / 2 - 100);
}

} // namespace
} // namespace qb
