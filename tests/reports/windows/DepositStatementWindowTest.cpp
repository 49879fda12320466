/*
 * Checks the deposit statement window: its opening values, the customer picker and the page made
 * by Accept. The fixture swaps the document opener for a hook that stores each page's text in
 * pages, and notes whether a button was disabled at that moment. No customers are added here, so
 * the Accept test covers the empty result, where both a message and a page are expected.
 */
#include "reports/windows/frmDepositStatement.h"

#include "bookings/BookingFixture.h"
#include "core/modGeneral/Printing.h"
#include "core/windows/MainWindowTargets.h"
#include "core/windows/frmCustomersKestra.h"
#include "platform/system/Regional.h"
#include "support/ScriptedPromptsFixture.h"

#include <QCheckBox>
#include <QComboBox>
#include <QDateEdit>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

class DepositStatementWindowTest : public test::BookingFixture {
protected:
    void SetUp() override
    {
        BookingFixture::SetUp();
        clock::pin(DateTime::fromDate(QDate(2024, 3, 20), QTime(9, 0)));
        setDocumentOpener([this](const QString& path) {
            // This is true when at least one of the two buttons is disabled while the page is
            // being opened.
            heldWhileShown = !window.btnAccept->isEnabled() || !window.btnClose->isEnabled();
            QFile file(path);
            if (file.open(QIODevice::ReadOnly))
                pages << QString::fromLocal8Bit(file.readAll());
        });
        // The window is a member and so is constructed before the clock is pinned. Loading it only
        // now lets the date boxes pick up the pinned day.
        window.Form_Load();
    }
    void TearDown() override
    {
        setDocumentOpener({});
        mainWindowTargets().showCustomerBrowser = {};
        clock::unpin();
    }
    frmDepositStatement window;
    QStringList pages;
    bool heldWhileShown = false;
};

TEST_F(DepositStatementWindowTest, OpensByCustomerOnToday)
{
    const QString customer = Captions()->CustomerCaption();
    EXPECT_FALSE(window.cboSearch->isEnabled());
    EXPECT_EQ(window.cboSearch->currentText(), customer);
    EXPECT_EQ(window.cboSearch->itemText(0), Captions()->ItemCaption());
    EXPECT_EQ(window.lblCustomer[0]->text(), u"From "_s + customer + u" :"_s);
    EXPECT_EQ(window.lblCustomer[1]->text(), u"To "_s + customer + u" :"_s);
    EXPECT_EQ(window.dtpFrom->date(), QDate(2024, 3, 20));
    EXPECT_EQ(window.dtpTo->date(), QDate(2024, 3, 20));
}

TEST_F(DepositStatementWindowTest, ThePickerFillsTheCodeAndName)
{
    QString chosen = u"KAYA01"_s;
    mainWindowTargets().showCustomerBrowser = [&chosen](frmCustomersKestra& b) {
        // The browser must open with these three modes off.
        EXPECT_FALSE(b.NewContract || b.Payment || b.EnableIsInactive);
        b.Number = chosen;
        b.Description = u"Kaya & Sons"_s;
    };
    window.btnCustomer_Click(1);
    EXPECT_EQ(window.txtCustomer[1]->text(), u"KAYA01"_s);
    EXPECT_EQ(window.lblCustomerDesc[1]->text(), u"Kaya & Sons"_s);
    // The hook captured chosen by reference, so clearing it makes the next pick return an empty
    // number. The code already in the box must then stay, even though the hook still supplies a
    // description.
    chosen.clear();   // closed without a choice
    window.btnCustomer_Click(1);
    EXPECT_EQ(window.txtCustomer[1]->text(), u"KAYA01"_s);
}

TEST_F(DepositStatementWindowTest, NoCustomerSaysSoAndStillShowsThePage)
{
    // An empty result does not stop the run: after the message, a complete page with heading and
    // closing tag is still opened.
    test::prompts().expectMsgBox(u"No results found."_s).withTitle(u"No Results"_s);
    window.btnAccept_Click();
    ASSERT_EQ(pages.size(), 1);
    EXPECT_TRUE(pages[0].contains(u"<h3><b>Deposit Statement</b></h3>"_s));
    EXPECT_TRUE(pages[0].trimmed().endsWith(u"</html>"_s));
    EXPECT_TRUE(heldWhileShown);
    EXPECT_TRUE(window.btnAccept->isEnabled());
    EXPECT_TRUE(window.btnClose->isEnabled());
}

} // namespace
} // namespace qb
