/*
 * Takes the payment of one bill: a gratuity and four tenders are entered, and the totals are
 * redrawn at each change. RestaurantPayment does the sums and decides when the payment can be
 * accepted; the boxes hand it their text and the labels show what it returns. mobjTransaction must
 * be set before Form_Load, which builds that object and resets the controls. The entries are
 * applied to the sale only by ACCEPT, while eventFilter keeps the key pad tied to the box in use.
 */
#include "restaurant/windows/frmRestSetPayment.h"

#include "restaurant/windows/TouchLook.h"

#include "controls/ctlTSButton.h"
#include "controls/ctlTSKeyPad.h"
#include "controls/frmPOSDialogBox.h"
#include "core/clsPOSParameter.h"
#include "core/clsParameters.h"
#include "core/clsRate.h"
#include "core/clsUser.h"
#include "core/modGeneral/TaxArithmetic.h"
#include "transactions/clsTransactionShift.h"
#include "platform/ui/widgets/VbColour.h"

#include <QComboBox>
#include <QEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QResizeEvent>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

constexpr int Margin = 12;
constexpr int TitleHeight = 50;
constexpr int RowHeight = 32;
constexpr int HeadingWidth = 190;
constexpr int AmountWidth = 120;
constexpr int ButtonHeight = 70;

constexpr std::int16_t Exclamation = 1;
constexpr std::int16_t Question = 3;
constexpr std::int16_t OkOnly = 0;
constexpr std::int16_t YesNo = 4;
// The answer compared with what POSMessageBox returns, whereas YesNo is passed in to choose the
// buttons.
constexpr std::int16_t Yes = 6;

QLabel* label(QWidget* parent, const QString& name, const QString& caption = QString())
{
    auto* l = new QLabel(caption, parent);
    l->setObjectName(name);
    QFont f = l->font();
    f.setFamily(u"Arial"_s);
    f.setPointSize(11);
    f.setBold(true);
    l->setFont(f);
    return l;
}

// Labels draw with Window and WindowText, edit boxes with Base and Text; setting both pairs lets
// one function serve either kind.
void colour(QWidget* w, std::int32_t back, std::int32_t fore)
{
    QPalette p = w->palette();
    p.setColor(QPalette::Window, vbColourToQColor(back));
    p.setColor(QPalette::WindowText, vbColourToQColor(fore));
    p.setColor(QPalette::Base, vbColourToQColor(back));
    p.setColor(QPalette::Text, vbColourToQColor(fore));
    w->setPalette(p);
}

QString money(Currency amount) { return amount.toFixed(2); }

// Gives 0 when there are no parameters, no service charge rate or no known tax rate for its code,
// so the caller needs no check of its own.
double serviceChargeTaxRate()
{
    const auto& p = Parameters();
    const auto rate = p ? p->ServiceCharge() : nullptr;
    if (!rate)
        return 0;
    return KnownTaxRate(rate->TaxCode()).value_or(0);
}

} // namespace

frmRestSetPayment::frmRestSetPayment(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmRestSetPayment"_s);
    setWindowTitle(u"Sales Cash Up"_s);
    btnMain = BackButton(this);
    frameDescription = new QWidget(this);
    frameDescription->setObjectName(u"frameDescription"_s);
    lblDescription = label(frameDescription, u"lblDescription"_s, u"SALES CASH UP"_s);

    picPaymentDetails = new QWidget(this);
    picPaymentDetails->setObjectName(u"picPaymentDetails"_s);
    const auto amountLabel = [this](const QString& name) {
        QLabel* l = label(picPaymentDetails, name, u"0.00"_s);
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        return l;
    };
    // Takes the owner as an argument because the gratuity box lies on the totals panel and the
    // tender boxes on the other.
    const auto box = [](QWidget* owner, const QString& name) {
        auto* b = new QLineEdit(u"0.00"_s, owner);
        b->setObjectName(name);
        b->setAlignment(Qt::AlignRight);
        return b;
    };
    // The headings are mostly not kept in members. resizeEvent finds them by object name, so a
    // name changed here must be changed there too, or the heading is never placed.
    label(picPaymentDetails, u"lblTrnTotalH"_s, u"TRANSACTION TOTAL"_s);
    lblTrnTotal = amountLabel(u"lblTrnTotal"_s);
    label(picPaymentDetails, u"lblDiscountH"_s, u"DISCOUNT"_s);
    lblDiscount = amountLabel(u"lblDiscount"_s);
    label(picPaymentDetails, u"lblDiscountNote"_s, u"Included"_s);
    lblServiceChargeH = label(picPaymentDetails, u"lblServiceChargeH"_s, u"SERVICE CHARGE"_s);
    lblServiceCharge = amountLabel(u"lblServiceCharge"_s);
    label(picPaymentDetails, u"lblGratuityH"_s, u"GRATUITY"_s);
    txtGratuity = box(picPaymentDetails, u"txtGratuity"_s);
    label(picPaymentDetails, u"lblPaymentDueH"_s, u"PAYMENT DUE"_s);
    lblPaymentDue = amountLabel(u"lblPaymentDue"_s);
    label(picPaymentDetails, u"lblPaymentReceivedH"_s, u"PAYMENT RECEIVED"_s);
    lblPaymentReceived = amountLabel(u"lblPaymentReceived"_s);
    label(picPaymentDetails, u"lblChangeH"_s, u"CHANGE"_s);
    lblChange = amountLabel(u"lblChange"_s);

    framePayNow = new QWidget(this);
    framePayNow->setObjectName(u"framePayNow"_s);
    label(framePayNow, u"lblCashH"_s, u"CASH"_s);
    txtCashAmount = box(framePayNow, u"txtCashAmount"_s);
    label(framePayNow, u"lblCreditCardH"_s, u"CREDIT CARD"_s);
    txtCreditCardAmount = box(framePayNow, u"txtCreditCardAmount"_s);
    cboCreditCardType = new QComboBox(framePayNow);
    cboCreditCardType->setObjectName(u"cboCreditCardType"_s);
    txtCreditCardNumber = new QLineEdit(framePayNow);
    txtCreditCardNumber->setObjectName(u"txtCreditCardNumber"_s);
    label(framePayNow, u"lblChequeH"_s, u"CHEQUE"_s);
    txtChequeAmount = box(framePayNow, u"txtChequeAmount"_s);
    txtChequeNumber = new QLineEdit(framePayNow);
    txtChequeNumber->setObjectName(u"txtChequeNumber"_s);
    label(framePayNow, u"lblVoucherH"_s, u"VOUCHER"_s);
    txtVoucherAmount = box(framePayNow, u"txtVoucherAmount"_s);

    bgKeyPad = new ctlTSKeyPad(this);
    bgKeyPad->setObjectName(u"bgKeyPad"_s);

    btnAccept = TouchButton(this, "btnAccept", u"ACCEPT"_s, touch::Red, touch::White, true, 120, ButtonHeight);
    btnCancel = TouchButton(this, "btnCancel", u"CANCEL"_s, touch::Green, touch::White, true, 120, ButtonHeight);
    btnDrawer = TouchButton(this, "btnDrawer", u"DRAWER"_s, touch::Green, touch::White, true, 120, ButtonHeight);
    btnRemove = TouchButton(this, "btnRemove", u"REMOVE SERVICE  CHARGE"_s, touch::Green, touch::White, true, 160,
                            ButtonHeight);

    // The card and cheque number boxes are filtered as well, so that the key pad can type into
    // them, but they get no change handler below because no total depends on them.
    for (QLineEdit* b : {txtGratuity, txtCashAmount, txtCreditCardAmount, txtCreditCardNumber, txtChequeAmount,
                         txtChequeNumber, txtVoucherAmount})
        b->installEventFilter(this);
    cboCreditCardType->installEventFilter(this);
    connect(txtGratuity, &QLineEdit::textChanged, this, [this] { txtGratuity_Change(); });
    // One handler serves the four tender boxes. The box is captured by value, as the loop variable
    // is gone by the time the signal comes.
    for (QLineEdit* b : {txtCashAmount, txtCreditCardAmount, txtChequeAmount, txtVoucherAmount})
        connect(b, &QLineEdit::textChanged, this, [this, b] { txtTender_Change(b); });
    connect(btnAccept, &ctlTSButton::Click, this, &frmRestSetPayment::btnAccept_Click);
    connect(btnCancel, &ctlTSButton::Click, this, &frmRestSetPayment::btnCancel_Click);
    connect(btnDrawer, &ctlTSButton::Click, this, &frmRestSetPayment::btnDrawer_Click);
    connect(btnRemove, &ctlTSButton::Click, this, &frmRestSetPayment::btnRemove_Click);
    resize(800, 600);
}

frmRestSetPayment::~frmRestSetPayment() = default;

// Null until Form_Load has created the payment.
TransactionPtr frmRestSetPayment::ReceiptTransaction() const
{
    return m_payment ? m_payment->ReceiptTransaction() : nullptr;
}

void frmRestSetPayment::Form_Load()
{
    // Setting a box's text from code sends textChanged just as typing does. While this flag is set
    // the handlers return at once, so filling the boxes does not count as entries.
    m_loading = true;
    // Cleared on each load, so a window used again does not still report an earlier acceptance.
    m_accept = false;
    const auto& p = Parameters();
    const Currency percent = p ? p->ServiceChargePerc() : Currency();
    const QString membership = POSParameter() ? POSParameter()->MembershipCashAcc1() : QString();
    // Replaces the payment of any earlier load. The transaction is dereferenced here without a
    // check, so it must be set. The tax rate is looked up only when the service charge percentage
    // is above zero.
    m_payment = std::make_unique<RestaurantPayment>(*mobjTransaction, percent,
                                                    percent > Currency() ? serviceChargeTaxRate() : 0.0, membership);
    for (QLineEdit* b : {txtGratuity, txtCashAmount, txtCreditCardAmount, txtChequeAmount, txtVoucherAmount})
        b->setText(u"0.00"_s);
    txtCreditCardNumber->clear();
    txtChequeNumber->clear();
    lblServiceChargeH->setVisible(m_payment->ServiceChargeShown());
    lblServiceCharge->setVisible(m_payment->ServiceChargeShown());
    btnRemove->setVisible(m_payment->ServiceChargeShown());
    // This also governs the Escape key, since reject looks at the button's state.
    btnCancel->setEnabled(m_payment->CancelEnabled());
    ApplyPaymentWindowStyle();
    LoadCreditCardTypes();
    ShowPaymentTotals();
    framePayNow->setEnabled(m_payment->TendersEnabled());
    // Lifted only after the boxes are filled; from here on each change reaches the payment.
    m_loading = false;
    bgKeyPad->setActiveTextBox(txtGratuity);
    btnAccept->setEnabled(m_payment->CanAcceptPayment());
}

void frmRestSetPayment::ApplyPaymentWindowStyle()
{
    FillBack(frameDescription, touch::Grey);
    colour(lblDescription, touch::Grey, touch::Black);
    for (QWidget* w : {picPaymentDetails, framePayNow})
        FillBack(w, touch::BandBlue);
    for (QWidget* panel : {picPaymentDetails, framePayNow})
        for (QLabel* l : panel->findChildren<QLabel*>())
            colour(l, touch::BandBlue, touch::White);
    // Must follow the loop above, which turns every label on the panel white, this one included.
    colour(lblPaymentDue, touch::BandBlue, touch::BrightRed);
    for (QWidget* b : {static_cast<QWidget*>(txtGratuity), static_cast<QWidget*>(txtCashAmount),
                       static_cast<QWidget*>(txtCreditCardAmount), static_cast<QWidget*>(txtCreditCardNumber),
                       static_cast<QWidget*>(txtChequeAmount), static_cast<QWidget*>(txtChequeNumber),
                       static_cast<QWidget*>(txtVoucherAmount), static_cast<QWidget*>(cboCreditCardType)})
        colour(b, touch::Grey, touch::Black);
}

void frmRestSetPayment::LoadCreditCardTypes()
{
    cboCreditCardType->clear();
    cboCreditCardType->addItems({u"VISA"_s, u"MasterCard"_s, u"Diners Club"_s, u"American Express"_s, u"Other"_s});
    // No card type is chosen at first, so currentText is empty until the user picks one.
    cboCreditCardType->setCurrentIndex(-1);
}

// Shows the figures that typing does not change, then those that it does. Form_Load calls it once;
// the change handlers call ShowAmounts alone.
void frmRestSetPayment::ShowPaymentTotals()
{
    lblTrnTotal->setText(money(m_payment->TransactionTotal()));
    lblDiscount->setText(money(m_payment->DiscountTotal()));
    lblServiceCharge->setText(money(m_payment->ServiceCharge()));
    lblDescription->setText(u"SALES CASH UP"_s + m_payment->PaymentDescription());
    ShowAmounts();
}

void frmRestSetPayment::ShowAmounts()
{
    lblPaymentDue->setText(money(m_payment->PaymentDue()));
    lblPaymentReceived->setText(money(m_payment->PaymentReceived()));
    lblChange->setText(money(m_payment->Change()));
}

void frmRestSetPayment::txtGratuity_Change()
{
    if (m_loading || !m_payment)
        return;
    // Refused text is replaced by zero. If that changes the box, textChanged runs this method
    // again inside the call, so the payment has the zero before the amounts are shown. Setting the
    // same text sends no signal, so this cannot go round for ever.
    if (!m_payment->SetGratuity(txtGratuity->text()))
        txtGratuity->setText(u"0.00"_s);
    ShowAmounts();
    // Asked again after each change, because the gratuity can alter what is due and with it
    // whether the tenders suffice.
    btnAccept->setEnabled(m_payment->CanAcceptPayment());
}

void frmRestSetPayment::txtTender_Change(QLineEdit* box)
{
    if (m_loading || !m_payment)
        return;
    // Voucher is what remains when no other box matches, so a further tender box connected to this
    // handler would need its own case here.
    const Tender tender = box == txtCashAmount         ? Tender::Cash
                          : box == txtCreditCardAmount ? Tender::CreditCard
                          : box == txtChequeAmount     ? Tender::Cheque
                                                       : Tender::Voucher;
    m_payment->SetTender(tender, box->text());
    ShowAmounts();
    btnAccept->setEnabled(m_payment->CanAcceptPayment());
}

void frmRestSetPayment::btnRemove_Click()
{
    // The key pad lets go of its box first, so its keys cannot change an amount while the question
    // is open.
    bgKeyPad->setActiveTextBox(nullptr);
    if (POSMessageBox(u"Remove the Service Charges from this Sale?"_s, Question, YesNo) != Yes)
        return;
    m_payment->RemoveServiceCharge();
    // Written directly because ShowAmounts, reached through the next call, does not redraw the
    // service charge.
    lblServiceCharge->setText(u"0.00"_s);
    // Called by hand, as the gratuity text itself has not changed: it passes the gratuity in
    // again, then redraws the amounts and sets ACCEPT for the new total.
    txtGratuity_Change();
}

void frmRestSetPayment::btnDrawer_Click()
{
    bgKeyPad->setActiveTextBox(nullptr);
    const auto& user = CurrentUser();
    // With no current user the message appears too, just as for a user without a drawer.
    if (user && user->CDrawer())
        user->Kick();
    else
        POSMessageBox(u"The cash drawer is not enabled for this user."_s, Exclamation, OkOnly);
}

void frmRestSetPayment::btnCancel_Click()
{
    hide();
    done(QDialog::Rejected);
}

// QDialog calls this for Escape. Going through the button's state keeps the window open when
// CANCEL is disabled; btnCancel_Click ends with done and not reject, so there is no recursion.
void frmRestSetPayment::reject()
{
    if (btnCancel->Enabled())
        btnCancel_Click();
}

void frmRestSetPayment::btnAccept_Click()
{
    // Tested again here, so a call that does not come from the enabled button applies nothing.
    if (!m_payment || !m_payment->CanAcceptPayment())
        return;
    const auto& user = CurrentUser();
    // The shift number is empty when there is no current user or the user has no active shift.
    const QString shift = user && user->ActiveShift() ? user->ActiveShift()->ShiftNumber() : QString();
    // Applied before the dialog ends, so the caller finds the payment made when it sees Accepted.
    // The card type and both numbers are passed on as they stand, empty if not filled in.
    m_payment->ApplyPayment({cboCreditCardType->currentText(), txtCreditCardNumber->text(), txtChequeNumber->text()},
                            shift);
    m_accept = true;
    hide();
    done(QDialog::Accepted);
}

// Ties the key pad to the box in use. FocusIn is passed on after being noted; a press is swallowed
// only when it is the first on a box.
bool frmRestSetPayment::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::FocusIn) {
        // The card type is picked from a list and takes no keys, so the pad is released from the
        // last box.
        if (watched == cboCreditCardType)
            bgKeyPad->setActiveTextBox(nullptr);
        else if (auto* box = qobject_cast<QLineEdit*>(watched)) {
            bgKeyPad->setActiveTextBox(box);
            // Qt gives a box the focus before it delivers the press that caused it. By then the
            // box is already the pad's, so this note is what still marks the press as the first
            // touch.
            m_touched = box;
        }
    } else if (event->type() == QEvent::MouseButtonPress) {
        // The first touch on a box makes it the keypad's, its text selected for the keys to
        // replace; the press must not then move the cursor into the text.
        auto* box = qobject_cast<QLineEdit*>(watched);
        // A second press on the same box fails both tests, as the note was cleared by the first,
        // and goes on to the box, where it places the cursor as usual.
        if (box && (box != bgKeyPad->ActiveTextBox() || box == m_touched)) {
            m_touched = nullptr;
            box->setFocus(Qt::MouseFocusReason);
            bgKeyPad->setActiveTextBox(box);
            box->selectAll();
            return true;
        }
    }
    return QDialog::eventFilter(watched, event);
}

void frmRestSetPayment::resizeEvent(QResizeEvent* event)
{
    QDialog::resizeEvent(event);
    btnMain->setGeometry(rect());
    frameDescription->setGeometry(Margin, Margin, width() - 2 * Margin, TitleHeight);
    lblDescription->setGeometry(Margin, 0, frameDescription->width() - 2 * Margin, TitleHeight);
    const int top = 2 * Margin + TitleHeight;
    // The key pad keeps its own width at the right and the two panels share what is left. With a
    // window of 800 and a pad of 300, the pad starts at 488 and the panels are 464 wide.
    const int keypadLeft = width() - Margin - bgKeyPad->width();
    bgKeyPad->move(keypadLeft, top);
    const int leftWidth = keypadLeft - 2 * Margin;

    // The totals: a heading and its amount a row; the discount's note beside its amount.
    picPaymentDetails->setGeometry(Margin, top, leftWidth, 7 * RowHeight + Margin);
    // Both lambdas below hold this by reference and move it down one row at each call, so the
    // order of the calls is the order on the screen.
    int y = Margin / 2;
    const auto row = [&](const char* heading, QWidget* value) {
        if (QLabel* h = picPaymentDetails->findChild<QLabel*>(QString::fromLatin1(heading)))
            h->setGeometry(Margin, y, HeadingWidth, RowHeight - 4);
        value->setGeometry(Margin + HeadingWidth, y, AmountWidth, RowHeight - 4);
        y += RowHeight;
    };
    row("lblTrnTotalH", lblTrnTotal);
    row("lblDiscountH", lblDiscount);
    // The row has already moved on, so one height is taken off again: the discount stands at 38, y
    // is then 70, and the note goes back to 38.
    if (QLabel* note = picPaymentDetails->findChild<QLabel*>(u"lblDiscountNote"_s))
        note->setGeometry(Margin + HeadingWidth + AmountWidth + 8, y - RowHeight, 90, RowHeight - 4);
    // The row keeps its place when the service charge is hidden, so the rows beneath do not move.
    row("lblServiceChargeH", lblServiceCharge);
    row("lblGratuityH", txtGratuity);
    row("lblPaymentDueH", lblPaymentDue);
    row("lblPaymentReceivedH", lblPaymentReceived);
    row("lblChangeH", lblChange);

    // The tenders, with the card's type and number and the cheque's number beside their amounts.
    framePayNow->setGeometry(Margin, picPaymentDetails->geometry().bottom() + Margin, leftWidth, 4 * RowHeight + Margin);
    y = Margin / 2;
    const int detailLeft = Margin + 110 + AmountWidth + 8;
    // In a narrow window the space for the details could come out negative, so it stops at zero.
    const int detailWidth = std::max(0, leftWidth - detailLeft - Margin);
    const auto tender = [&](const char* heading, QLineEdit* amount) {
        if (QLabel* h = framePayNow->findChild<QLabel*>(QString::fromLatin1(heading)))
            h->setGeometry(Margin, y, 110, RowHeight - 4);
        amount->setGeometry(Margin + 110, y, AmountWidth, RowHeight - 4);
        y += RowHeight;
    };
    tender("lblCashH", txtCashAmount);
    // Placed before the tender call, which moves y on. After the cash row y is 38, so the type,
    // number and amount of the card all land at 38; the cheque's number is placed the same way.
    cboCreditCardType->setGeometry(detailLeft, y, detailWidth / 2 - 4, RowHeight - 4);
    txtCreditCardNumber->setGeometry(detailLeft + detailWidth / 2, y, detailWidth / 2, RowHeight - 4);
    tender("lblCreditCardH", txtCreditCardAmount);
    txtChequeNumber->setGeometry(detailLeft, y, detailWidth, RowHeight - 4);
    tender("lblChequeH", txtChequeAmount);
    tender("lblVoucherH", txtVoucherAmount);

    const int bottom = height() - Margin - ButtonHeight;
    btnDrawer->move(Margin, bottom);
    // QRect's right is the last pixel inside, so with a drawer button from 12 to 131 this one
    // starts at 143.
    btnRemove->move(btnDrawer->geometry().right() + Margin, bottom);
    btnAccept->move(width() - Margin - btnAccept->width(), bottom);
    // CANCEL is placed from the position of ACCEPT, which must be moved first: at a width of 800
    // they stand at 536 and 668.
    btnCancel->move(btnAccept->x() - Margin - btnCancel->width(), bottom);
}

} // namespace qb
