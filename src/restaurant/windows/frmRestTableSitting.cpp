/*
 * Lets a waiter work on one table sitting by touch: change the number of guests, open or add
 * bills, rename a bill or move the table, and save. TableSitting is shared with the caller and
 * must be set before Form_Load, which fills the labels and the bill buttons from it. The handlers
 * leave the decisions to TableSittingRules, change the sitting in place and then refresh what is
 * shown. Bills are opened through the showOrder opener, while the sitting itself is stored by
 * btnOk_Click, which closes the window only after a successful save.
 */
#include "restaurant/windows/frmRestTableSitting.h"

#include "restaurant/windows/RestaurantOpeners.h"
#include "restaurant/windows/TouchLook.h"

#include "restaurant/TableSittingRules.h"
#include "restaurant/dlTableSittings.h"
#include "transactions/clsTransactionShift.h"
#include "transactions/windows/modPOSWindows.h"

#include "controls/ctlTSButton.h"
#include "controls/ctlTSButtonGrid.h"
#include "controls/frmPOSDialogBox.h"
#include "core/clsParameters.h"
#include "core/clsPastelParameter.h"
#include "core/clsUser.h"

#include <QCloseEvent>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// The first two are passed to POSMessageBox as its second argument and the next two as its third;
// Yes and No are compared with its answer.
constexpr std::int16_t Exclamation = 1;
constexpr std::int16_t Question = 3;
constexpr std::int16_t OkOnly = 0;
constexpr std::int16_t YesNoCancel = 3;
constexpr std::int16_t Yes = 6;
constexpr std::int16_t No = 7;

// Shared by the prompts for a new bill and for renaming one.
const QString kDescriptionPrompt = u"Enter transaction description :"_s;

QLabel* whiteLabel(QWidget* parent, const char* name, const QString& text, double points)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(QString::fromLatin1(name));
    QFont font(u"Arial"_s);
    font.setPointSizeF(points);
    font.setBold(true);
    label->setFont(font);
    QPalette p = label->palette();
    p.setColor(QPalette::WindowText, Qt::white);
    label->setPalette(p);
    return label;
}

// Marlett is a symbol font, in which the digits 5 and 6 passed by the constructor appear as an up
// and a down arrow.
ctlTSButton* arrow(QWidget* parent, const char* name, const QString& glyph)
{
    ctlTSButton* b = TouchButton(parent, name, glyph, touch::BandBlue, touch::White, true, 60, 60);
    b->setFontName(u"Marlett"_s);
    b->setFontsize(15.75f);
    return b;
}

// Empty without a current user or an active shift; a new bill's order is then created with an
// empty shift number.
QString shiftNumber()
{
    const auto& user = CurrentUser();
    return user && user->ActiveShift() ? user->ActiveShift()->ShiftNumber() : QString();
}

QString cashSalesAccount() { return PastelParameters() ? PastelParameters()->CashSalesAcc() : QString(); }

} // namespace

frmRestTableSitting::frmRestTableSitting(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmRestTableSitting"_s);
    setWindowTitle(u"Table Sitting"_s);
    // CustomizeWindowHint switches off the default title bar hints, so only the title and the
    // close box named here are asked for.
    setWindowFlags(Qt::Dialog | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    // Created before picTableSitting, so it lies beneath it. resizeEvent stretches it over the
    // whole dialog and it shows as a border of 8 pixels.
    btnMain = BackButton(this);
    picTableSitting = new QWidget(this);
    picTableSitting->setObjectName(u"picTableSitting"_s);
    lblSitting = whiteLabel(picTableSitting, "lblSitting", u"CURRENT SITTING"_s, 9.75);
    lblTable = whiteLabel(picTableSitting, "lblTable", u"Table :"_s, 8.25);
    lblTableNum = whiteLabel(picTableSitting, "lblTableNum", QString(), 8.25);
    lblPersons = whiteLabel(picTableSitting, "lblPersons", u"Persons :"_s, 8.25);
    lblNumberOfPersons = whiteLabel(picTableSitting, "lblNumberOfPersons", QString(), 48);
    btnUp = arrow(picTableSitting, "btnUp", u"5"_s);
    btnDown = arrow(picTableSitting, "btnDown", u"6"_s);
    bgTableTransactions = new ctlTSButtonGrid(picTableSitting);
    bgTableTransactions->setObjectName(u"bgTableTransactions"_s);
    btnNewTransaction = TouchButton(picTableSitting, "btnNewTransaction", u"New Transaction"_s, touch::Green,
                                    touch::White, true, 111, 80);
    btnSplitBills =
        TouchButton(picTableSitting, "btnSplitBills", u"Rename/Move"_s, touch::Grey, touch::Black, true, 111, 80);
    btnOk = TouchButton(picTableSitting, "btnOk", u"Ok"_s, touch::Red, touch::White, true, 111, 80);

    connect(btnUp, &ctlTSButton::Click, this, &frmRestTableSitting::btnUp_Click);
    connect(btnDown, &ctlTSButton::Click, this, &frmRestTableSitting::btnDown_Click);
    connect(btnNewTransaction, &ctlTSButton::Click, this, &frmRestTableSitting::btnNewTransaction_Click);
    connect(btnSplitBills, &ctlTSButton::Click, this, &frmRestTableSitting::btnSplitBills_Click);
    connect(btnOk, &ctlTSButton::Click, this, &frmRestTableSitting::btnOk_Click);
    connect(bgTableTransactions, &ctlTSButtonGrid::ItemClick, this,
            &frmRestTableSitting::bgTableTransactions_ItemClick);
    resize(620, 460);
}

void frmRestTableSitting::Form_Load()
{
    // Also gives the Rename/Move button its normal colours, whatever mode the window was left in.
    setMoveMode(false);
    FillBack(picTableSitting, touch::BandBlue);
    bgTableTransactions->setBackColor(touch::BandBlue);
    bgTableTransactions->setItemWidth(1350);
    bgTableTransactions->setItemHeight(1350);
    bgTableTransactions->setPadding(0);
    bgTableTransactions->setScrollBars(false);
    // Without a sitting only the look is prepared, and the labels and bill buttons are not filled.
    if (!TableSitting)
        return;
    btnNewTransaction->setEnabled(TableSittingRules::CanAddBill(*TableSitting));
    lblTableNum->setText(QString::number(TableSitting->TableNumber()));
    lblNumberOfPersons->setText(QString::number(TableSitting->NumberOfPersons()));
    ShowTableTransactions();
}

// Rebuilds the buttons in the order of the sitting's bills. bgTableTransactions_ItemClick finds a
// bill by its button's position, so this must run again whenever bills are added or change.
void frmRestTableSitting::ShowTableTransactions()
{
    bgTableTransactions->Clear();
    for (const TableTransactionPtr& bill : TableSitting->TableTransactions())
        bgTableTransactions->AddButton(LookButton(TableSittingRules::BillLook(*bill)));
}

void frmRestTableSitting::ShowOrder(const TransactionPtr& order)
{
    // With no opener set, nothing is shown and the order stays as it was passed in.
    if (restaurantOpeners().showOrder)
        restaurantOpeners().showOrder(order);
}

void frmRestTableSitting::btnUp_Click()
{
    // The rule changes the sitting itself and reports whether it did; the label is rewritten only
    // then.
    if (TableSittingRules::PersonsUp(*TableSitting))
        lblNumberOfPersons->setText(QString::number(TableSitting->NumberOfPersons()));
}

void frmRestTableSitting::btnDown_Click()
{
    if (TableSittingRules::PersonsDown(*TableSitting))
        lblNumberOfPersons->setText(QString::number(TableSitting->NumberOfPersons()));
}

void frmRestTableSitting::btnNewTransaction_Click()
{
    // Asked again here although the button is disabled when no bill may be added, because the
    // handler is public and can be called directly.
    if (!TableSittingRules::CanAddBill(*TableSitting))
        return;
    const QString answer = POSInputPrompt(kDescriptionPrompt, TableSittingRules::NewBillPreset(*TableSitting));
    // An empty answer gives up before an order has been created.
    if (answer.isEmpty())
        return;
    const QString description = TableSittingRules::CutDescription(answer);
    const TransactionPtr order =
        TableSittingRules::NewBillOrder(*TableSitting, shiftNumber(), cashSalesAccount(), description);
    // The bill joins the sitting first, so that the order window's save stores the sitting too.
    TableSitting->TableTransactions().Add(description, order);
    RunRestaurantCommand(u"Opening the order"_s, [&] { ShowOrder(order); });
    // State 0 after the order window means that the order was not saved. The bill added above is
    // then taken out again; the button grid needs no refill, since it has not shown that bill yet.
    if (order->State() != 0) {
        ShowTableTransactions();
        btnNewTransaction->setEnabled(TableSittingRules::CanAddBill(*TableSitting));
    } else {
        TableSittingRules::DropUnsavedBill(*TableSitting);
    }
}

// Keeps the flag and the button colour together: light green while the next bill pressed will be
// renamed or moved, grey while it will be opened.
void frmRestTableSitting::setMoveMode(bool on)
{
    m_moveMode = on;
    btnSplitBills->setBackColor(on ? touch::LightGreen : touch::Grey);
    btnSplitBills->setForeColor(touch::Black);
}

void frmRestTableSitting::btnSplitBills_Click() { setMoveMode(!m_moveMode); }

void frmRestTableSitting::bgTableTransactions_ItemClick(std::int16_t index)
{
    if (index < 0 || index >= TableSitting->TableTransactions().Count())
        return;
    // The button index starts at 0 and the collection at 1: with three bills, index 2 fetches
    // Item(3) and index 3 has been turned away above.
    const TableTransactionPtr bill = TableSitting->TableTransactions().Item(index + 1);
    if (m_moveMode) {
        RunRestaurantCommand(u"Renaming or moving the table"_s, [&] { RenameOrMoveTransaction(*bill); });
        // The mode lasts for one bill, even if the question was cancelled, so the next press opens
        // an order again.
        setMoveMode(false);
    } else {
        RunRestaurantCommand(u"Opening the order"_s, [&] { ShowOrder(bill->Transaction()); });
    }
    // Both paths can change how a bill looks, so the buttons are rebuilt after either.
    ShowTableTransactions();
}

// Yes renames this one bill, whereas No moves the whole sitting to another table. Any other answer
// changes nothing.
void frmRestTableSitting::RenameOrMoveTransaction(clsTableTransaction& bill)
{
    const std::int16_t answer =
        POSMessageBox(u"Rename Table = (Yes)\r\n\r\nChange Table = (No) \r\n\r\nor Cancel"_s, Question, YesNoCancel);
    if (answer == Yes) {
        TableSittingRules::Rename(bill, POSInputPrompt(kDescriptionPrompt, TableSittingRules::RenamePreset(bill)));
    } else if (answer == No) {
        const QString table = POSInputPrompt(u"Enter New Table Number :"_s, QString());
        using A = TableSittingRules::MoveAnswer;
        // The search for active sittings is passed as a function, so Move decides whether to run
        // it. The table label is rewritten only for Moved; Stay ends without a message.
        switch (TableSittingRules::Move(*TableSitting, table, Parameters()->TableCount(),
                                        [] { return dlTableSittings().FindActiveTableSittings(); })) {
        case A::NotAvailable:
            POSMessageBox(u"Table selected not available."_s, Exclamation, OkOnly);
            break;
        case A::NotOpen:
            POSMessageBox(u"Select an open table for the transfer."_s, Exclamation, OkOnly);
            break;
        case A::Moved:
            lblTableNum->setText(QString::number(TableSitting->TableNumber()));
            break;
        case A::Stay:
            break;
        }
    }
}

void frmRestTableSitting::btnOk_Click()
{
    // If the command reports failure the window stays open with the sitting unchanged by this
    // step, and Ok can be pressed again.
    if (!RunRestaurantCommand(u"Saving the table"_s, [this] { dlTableSittings().SaveTableSitting(*TableSitting); }))
        return;
    hide();
    done(QDialog::Accepted);
}

void frmRestTableSitting::closeEvent(QCloseEvent* event)
{
    event->accept();
    // Sets the result explicitly, so the caller can tell the close box from Ok.
    done(QDialog::Rejected);
}

void frmRestTableSitting::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    btnMain->setGeometry(rect());
    picTableSitting->setGeometry(8, 8, width() - 16, height() - 16);
    // Positions are relative to the panel. At 620 by 460 it measures 604 by 444, the bill grid is
    // 374 by 334, and the bottom buttons start at 354 and end 10 pixels above the panel's edge.
    // The 111 used below is the button width given in the constructor.
    const int w = picTableSitting->width();
    const int h = picTableSitting->height();
    lblSitting->setGeometry(16, 10, 200, 24);
    lblTable->setGeometry(16, 44, 70, 20);
    lblTableNum->setGeometry(86, 44, 80, 20);
    lblPersons->setGeometry(16, 74, 80, 20);
    lblNumberOfPersons->setGeometry(16, 96, 120, 80);
    btnUp->move(140, 100);
    btnDown->move(140, 166);
    const int gridLeft = 220;
    bgTableTransactions->setGeometry(gridLeft, 10, w - gridLeft - 10, h - 110);
    btnNewTransaction->move(16, h - 90);
    btnSplitBills->move(16 + 111 + 8, h - 90);
    btnOk->move(w - 16 - 111, h - 90);
}

} // namespace qb
