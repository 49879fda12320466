// The order window on a copy of an order that another workstation has since settled or changed:
// Sale Cash Up is refused with the reason and the window stays open; opening it again reads the
// order as it is now stored.

#include "../BillFixture.h"
#include "TouchPromptsFixture.h"

#include "restaurant/windows/frmRestSetPayment.h"
#include "restaurant/windows/frmRestTrn/frmRestTrn.h"

#include "restaurant/OrderWriteChecks.h"
#include "restaurant/SaveOrder.h"
#include "restaurant/dlTableSittings.h"
#include "transactions/clsTableTransaction.h"
#include "transactions/dlTransactions.h"

#include "controls/ctlTSKeyPad.h"
#include "core/clsCaptions.h"
#include "core/clsINIFiler.h"
#include "core/clsPOSParameter.h"
#include "core/clsPastelParameter.h"
#include "platform/report/Output.h"

#include <QLineEdit>

#include <vector>

using namespace Qt::StringLiterals;

namespace qb {
namespace {

// Drives the order window over one in-memory copy of a stored order while a second copy is saved
// behind its back. SetUp stores a single order and reads it twice into separate objects, so a save
// through `other` leaves `mine` out of date. In one test the save falls after the window has
// loaded, and Sale Cash Up has to notice it; in the other it falls before, and loading has to pick
// it up. The payment window is answered by a hook, and messages collect in the base fixture.
class OrderRefusedWindowTest : public test::TouchWindowTest {
protected:
    void SetUp() override
    {
        TouchWindowTest::SetUp();
        ExecuteCompanySql(u"INSERT INTO Rates (Code, Description, Rate, TaxCode, AllowTax, POSCategory, Blocked, "
                          "MenuItem) VALUES ('BURG', 'Burger', 80, 0, False, 'MAIN', False, True), "
                          "('TIP', 'Gratuity', 0, 0, False, 'NONE', False, False)"_s);
        RenewPOSParameter();
        Captions() = std::make_unique<clsCaptions>();
        PastelParameters() = std::make_unique<clsPastelParameter>();
        clsINIFiler f;
        f.OpenDefaultINIFile();
        f.WriteValue(u"General"_s, u"DemoPrint"_s, u"True"_s);
        report::setPreviewer([](const report::PreviewRequest&) {});
        // Sale Cash Up has a valid user gratuity among its prerequisites; without this code it
        // would stop there and never reach the check for a settled order.
        CurrentUser()->setGratuityRateCode(u"TIP"_s);

        // Table 4's order with one burger, stored; each workstation reads its own copy.
        auto sitting = std::make_shared<clsTableSitting>();
        sitting->setTableNumber(4);
        auto order = newOrder(4);
        order->setLines(std::make_shared<collTransactionLines>());
        order->Lines()->AddLine(test::billLine(test::menuCharge(u"BURG"_s), 8000));
        sitting->TableTransactions().Add(u"#1 "_s, order);
        SaveOrder(*order);
        // Both copies are read after the save, so they start from the same stored state.
        mine = readCopy();
        other = readCopy();
        // The tests save `other` without opening a window on it, so its lines are fetched here;
        // `mine` gets its own from the window or the test.
        dlTransactions().FindTransactionLines(*other, u"Id"_s);
    }
    void TearDown() override
    {
        report::setPreviewer({});
        modalHook<frmRestSetPayment>() = {};
        PastelParameters().reset();
        POSParameter().reset();
        Captions().reset();
        sittings.clear();
        TouchWindowTest::TearDown();
    }
    // A workstation's copy, with the sitting it keeps.
    TransactionPtr readCopy()
    {
        // Pushed before it is used, so back() is the sitting just read. Item(1) is enough because
        // SetUp stores one order at one table.
        sittings.push_back(dlTableSittings().FindActiveTableSittings()->Item(1));
        return sittings.back()->TableTransactions().Item(1)->Transaction();
    }

    std::vector<TableSittingPtr> sittings;
    TransactionPtr mine;
    TransactionPtr other;
};

TEST_F(OrderRefusedWindowTest, ABillSettledElsewhereIsRefusedAndTheWindowStaysOpen)
{
    frmRestTrn window;
    window.setTransaction(mine);
    window.Form_Load();
    other->setStatus(false);
    SaveOrder(*other);

    // Keys 1, 0, 0 enter 100 in cash before accepting, so the refusal comes after a completed
    // payment and not from a cancelled one.
    modalHook<frmRestSetPayment>() = [](frmRestSetPayment& w) {
        w.bgKeyPad->setActiveTextBox(w.txtCashAmount);
        for (ctlTSButton* key : {w.bgKeyPad->btn1, w.bgKeyPad->btn0, w.bgKeyPad->btn0})
            w.bgKeyPad->btnKey_Click(key);
        w.btnAccept_Click();
    };
    window.btnCashUp_Click();
    ASSERT_EQ(messages.size(), 1);
    EXPECT_EQ(messages.front(), OrderWriteChecks::SettledText());
    EXPECT_NE(window.result(), QDialog::Accepted);
    // The refusal leaves the copy in memory as it was: still open and without a document number.
    EXPECT_TRUE(mine->Status());
    EXPECT_TRUE(mine->DocumentNum().isEmpty());
    EXPECT_EQ(count(u"SELECT * FROM TransactionHeader WHERE DocumentNum <> ''"_s), 0);
    EXPECT_EQ(count(u"SELECT * FROM TransactionLines"_s), 1) << "no gratuity line left behind";
    window.Form_Unload();

    // Opened again, the window reads the settled bill and does not open.
    frmRestTrn again;
    again.setTransaction(mine);
    EXPECT_THROW(again.Form_Load(), OrderRefusedError);
    // Form_Load brings the stored status into `mine` before it throws, so the caller's copy is
    // settled even though no window opened.
    EXPECT_FALSE(mine->Status());
}

TEST_F(OrderRefusedWindowTest, OpenedAgainAfterAnotherWaitersLineTheOrderShowsIt)
{
    // Loads the single stored line first, so that `mine` holds an outdated list once `other` saves
    // its second line.
    dlTransactions().FindTransactionLines(*mine, u"Id"_s);
    other->Lines()->AddLine(test::billLine(test::menuCharge(u"BURG"_s), 8000));
    SaveOrder(*other);

    frmRestTrn window;
    window.setTransaction(mine);
    window.Form_Load();
    // Two, not three: loading replaces the one line already held instead of appending the two
    // stored ones.
    EXPECT_EQ(mine->Lines()->Count(), 2);
    window.btnAccept_Click();
    EXPECT_TRUE(messages.isEmpty()) << messages.join(u'|').toStdString();
}

} // namespace
} // namespace qb
