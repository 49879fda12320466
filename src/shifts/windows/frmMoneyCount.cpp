/*
 * Builds the till-counting dialog in code and keeps its figures live. An edit raises textChanged,
 * which copies the widget texts into m_count, lets that model calculate and writes its captions
 * back to the labels. Cash is worked out before the totals, because the totals take the cash
 * figure from its label. Accept stores the results and a picture of the panel before the dialog
 * ends, and the caller reads them afterwards. MoneyCountWindow creates one shared instance on
 * demand, which lives until UnloadMoneyCountWindow or a globals reset.
 */
#include "shifts/windows/frmMoneyCount.h"

#include "contracts/ContractPrintChoices.h"
#include "controls/ControlHelpers.h"
#include "controls/TextBox.h"
#include "core/modGeneral/Workstation.h"
#include "platform/system/Globals.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QFont>
#include <QFrame>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QVBoxLayout>

#include <cmath>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// A function-local static is constructed on first use, so the reset hook below and the accessors
// at the end of the file reach the same pointer whatever the order of static initialisation.
std::unique_ptr<frmMoneyCount>& sharedWindow()
{
    static std::unique_ptr<frmMoneyCount> window;
    return window;
}

const globals::ResetRegistrar reset([] { sharedWindow().reset(); });

// The screen rows of the denominations: whole units on the left, coins on the right (0.25 second).
constexpr int kLeftRows[] = {0, 1, 2, 3, 4, 5, 6, 7};
// The values are denomination indexes and their positions are screen rows: kRightRows[1] is 14, so
// denomination 14 lands in grid row 2. Reordering the list moves rows on screen without changing
// which quantity a box feeds.
constexpr int kRightRows[] = {8, 14, 9, 10, 11, 12, 13};

// The arguments go before the parent, which suits constructors such as QLabel(text, parent). The
// parent owns the new widget, and the object name is what findChild looks up later in the
// constructor.
template <class W, class... Args>
W* named(const QString& name, QWidget* parent, Args&&... args)
{
    auto* w = new W(std::forward<Args>(args)..., parent);
    w->setObjectName(name);
    return w;
}

QLabel* label(const QString& name, const QString& text, QWidget* parent)
{
    return named<QLabel>(name, parent, text);
}

// Starts at a formatted zero, so a label that readTexts reads back before the first calculation
// already holds an amount.
QLabel* figure(const QString& name, QWidget* parent)
{
    auto* l = label(name, MoneyCount::FormatAmount(0), parent);
    l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    l->setMinimumWidth(90);
    return l;
}

// Labels draw their text with the WindowText role and line edits with Text, so both are set and
// one helper serves either kind.
void colour(QWidget* w, const QColor& c)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, c);
    p.setColor(QPalette::Text, c);
    w->setPalette(p);
}

QFrame* rule(QWidget* parent)
{
    auto* line = new QFrame(parent);
    line->setFrameShape(QFrame::HLine);
    line->setFrameShadow(QFrame::Plain);
    return line;
}

// Arrows only: the count shows in the quantity box beside them.
class UpDownArrows : public QSpinBox {
public:
    // QAbstractSpinBox::lineEdit() is protected, which is why hiding the edit part takes a
    // subclass. With NoFocus, clicking an arrow leaves the keyboard focus where it was.
    explicit UpDownArrows(QWidget* parent) : QSpinBox(parent)
    {
        setButtonSymbols(QAbstractSpinBox::UpDownArrows);
        lineEdit()->setVisible(false);
        setFixedWidth(18);
        setFocusPolicy(Qt::NoFocus);
    }
};

} // namespace

frmMoneyCount::frmMoneyCount(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmMoneyCount"_s);
    setWindowTitle(u"Money Count"_s);
    setModal(true);

    m_frame = named<QFrame>(u"FrameOverall"_s, this);
    m_frame->setFrameShape(QFrame::Box);
    auto* grid = new QGridLayout(m_frame);
    grid->setHorizontalSpacing(8);

    const QColor blue(0, 0, 255);
    grid->addWidget(label(u"lblRand"_s, QString(), m_frame), 0, 0);
    grid->addWidget(label(u"lblCents"_s, QString(), m_frame), 0, 3);
    // The index picks the caption, the highest count and the array slots, while row and column
    // only place the widgets. The caption goes in the given column and the box with its arrows in
    // the next.
    const auto addDenomination = [&](int index, int row, int column) {
        const QString n = QString::number(index);
        grid->addWidget(label(u"lblQty"_s + n, MoneyCount::DenominationCaptions()[std::size_t(index)], m_frame), row,
                        column, Qt::AlignRight);
        auto* box = named<TextBox>(u"txtQty"_s + n, m_frame);
        box->setText(u"0"_s);
        box->setMaxLength(3);
        box->setFixedWidth(48);
        box->setAlignment(Qt::AlignRight);
        colour(box, blue);
        auto* arrows = new UpDownArrows(m_frame);
        arrows->setObjectName(u"UpDown"_s + n);
        arrows->setRange(0, MoneyCount::HighestCount(index));
        auto* pair = new QHBoxLayout;
        pair->setSpacing(0);
        pair->addWidget(box);
        pair->addWidget(arrows);
        grid->addLayout(pair, row, column + 1);
        m_txtQty[std::size_t(index)] = box;
        m_upDown[std::size_t(index)] = arrows;
        // Connected after the starting text and range are set, so building a row starts no
        // calculation. From here an arrow click only writes the box, and the box's own textChanged
        // does the arithmetic.
        connect(arrows, &QSpinBox::valueChanged, box, [box](int value) { box->setText(QString::number(value)); });
        connect(box, &QLineEdit::textChanged, this, [this, index] {
            CalculateCash();
            CalculateTotals();
            bool ok = false;
            // Empty or non-numeric text leaves ok false and the arrows keep their last value. So
            // does a number outside the arrows' range, although the calculation above has already
            // taken the text as typed.
            const int value = txtQty(index)->text().toInt(&ok);
            if (ok && value >= UpDown(index)->minimum() && value <= UpDown(index)->maximum()) {
                // Without the blocker the arrows would write back into the box during typing: "05"
                // reads as 5, the arrows would move to 5, and the box would be overwritten with
                // "5" under the cursor.
                const QSignalBlocker block(UpDown(index));
                UpDown(index)->setValue(value);
            }
        });
        box->onGotFocus = [box] { box->selectAll(); };
        // The bool argument is left alone, so this handler rewrites the text instead of refusing
        // it. A rewrite that changes the text raises textChanged and recalculates.
        box->onValidate = [box](bool&) { box->setText(MoneyCount::NormaliseQuantity(box->text())); };
    };
    for (int row = 0; row < 8; ++row)
        addDenomination(kLeftRows[row], row + 1, 0);
    for (int row = 0; row < 7; ++row)
        addDenomination(kRightRows[row], row + 1, 3);
    grid->setColumnMinimumWidth(2, 24);
    grid->setColumnMinimumWidth(5, 24);

    auto* right = new QGridLayout;
    // The lambdas below share this running row by reference. caption uses it without advancing,
    // and the widget placed after it does the row++, so a caption has to come before its figure.
    int row = 0;
    const auto caption = [&](const QString& name, const QString& text) {
        right->addWidget(label(name, text, m_frame), row, 1, Qt::AlignRight);
    };
    const auto amountBox = [&](const QString& captionName, const QString& text, const QString& name) {
        caption(captionName, text);
        auto* box = named<TextBox>(name, m_frame);
        box->setText(MoneyCount::FormatAmount(0));
        box->setAlignment(Qt::AlignRight);
        box->setFixedWidth(90);
        colour(box, blue);
        box->onGotFocus = [box] { box->selectAll(); };
        box->onValidate = [box](bool&) { box->setText(MoneyCount::NormaliseAmount(box->text())); };
        // A tender or the float affects only the totals, so the cash figure is left as it stands.
        connect(box, &QLineEdit::textChanged, this, [this] { CalculateTotals(); });
        right->addWidget(box, row++, 2);
        return box;
    };
    const auto shown = [&](const QString& captionName, const QString& text, const QString& name) {
        caption(captionName, text);
        QLabel* l = figure(name, m_frame);
        right->addWidget(l, row++, 2);
        return l;
    };
    const auto addRule = [&] { right->addWidget(rule(m_frame), row++, 2); };

    m_lblCash = shown(u"lblCash"_s, u"Cash :"_s, u"lblCashAmount"_s);
    m_cheque = amountBox(u"lblCheque"_s, u"Cheque :"_s, u"txtChequeAmount"_s);
    m_creditCard = amountBox(u"lblCreditCard"_s, u"Credit Card :"_s, u"txtCreditCardAmount"_s);
    m_bankTransfer = amountBox(u"lblBankTransfer"_s, u"Bank Transfer :"_s, u"txtBankTransferAmount"_s);
    m_vouchers = amountBox(u"lblVouchers"_s, u"Vouchers :"_s, u"txtVouchersAmount"_s);
    // Vouchers are not counted here; the box keeps "0.00" and still adds in.
    m_vouchers->setVisible(false);
    // amountBox returns only the box, so its caption is found by object name; the name here must
    // match the one passed to amountBox above.
    m_frame->findChild<QLabel*>(u"lblVouchers"_s)->setVisible(false);
    m_other = amountBox(u"lblOther"_s, u"Other :"_s, u"txtOtherAmount"_s);
    addRule();
    m_lblTotal = shown(u"lblTotal"_s, u"Total :"_s, u"lblTotalAmount"_s);
    addRule();
    auto* minus = rule(m_frame);
    minus->setFixedWidth(10);
    // row is not advanced here, so the short line lands in the same row as the Float box added
    // next and reads as its minus sign.
    right->addWidget(minus, row, 0);
    m_float = amountBox(u"lblFloat"_s, u"Float :"_s, u"txtFloatAmount"_s);
    addRule();
    m_lblPhysical = shown(u"lblPhysical"_s, u"Physical :"_s, u"lblPhysicalAmount"_s);
    addRule();
    caption(u"lblShortage"_s, u"Shortage :"_s);
    // The shortage row is put together by hand because its caption changes text and colour with
    // the result, so a pointer to it has to be kept as well as one to the amount.
    m_lblShortage = m_frame->findChild<QLabel*>(u"lblShortage"_s);
    m_lblShortageAmount = figure(u"lblShortageAmount"_s, m_frame);
    right->addWidget(m_lblShortageAmount, row++, 2);
    QFont bold = font();
    bold.setPointSize(12);
    bold.setBold(true);
    m_lblShortage->setFont(bold);
    m_lblShortageAmount->setFont(bold);
    m_lblShortageMadeOf = label(u"lblShortageMadeOf"_s, QString(), m_frame);
    m_lblShortageMadeOf->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    right->addWidget(m_lblShortageMadeOf, row++, 0, 1, 3);
    m_lblShiftTotalCash = shown(u"lblShiftTotalCash"_s, u"Shift Total Cash :"_s, u"lblShiftTotalCashAmount"_s);
    m_lblAccount = shown(u"lblAccount"_s, u"Account Total :"_s, u"lblAccountAmount"_s);
    m_lblInHouse = shown(u"lblInHouse"_s, u"Maintenance Clear :"_s, u"lblInHouseAmount"_s);
    m_lblGroup = shown(u"lblGroup"_s, u"Internal Maintenance :"_s, u"lblGroupAmount"_s);
    m_lblInvCN = shown(u"lblInvCN"_s, u"Other Total :"_s, u"lblInvCNAmount"_s);
    m_lblShiftTotal = shown(u"lblShiftTotal"_s, u"Shift Total :"_s, u"lblShiftTotalAmount"_s);
    grid->addLayout(right, 0, 6, 12, 1);

    grid->addWidget(label(u"lblComments"_s, u"Comments :"_s, m_frame), 9, 0, 1, 6);
    m_comments = named<TextBox>(u"txtComments"_s, m_frame);
    m_comments->setMinimumHeight(48);
    grid->addWidget(m_comments, 10, 0, 2, 6, Qt::AlignTop);
    grid->setRowStretch(11, 1);

    m_btnReport = named<QPushButton>(u"btnReport"_s, this, u"Report"_s);
    m_btnScreenCapture = named<QPushButton>(u"btnScreenCapture"_s, this, u"Screen Capture"_s);
    auto* accept = named<QPushButton>(u"btnAccept"_s, this, u"Accept"_s);
    auto* cancel = named<QPushButton>(u"btnCancel"_s, this, u"Cancel"_s);
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {m_btnReport, m_btnScreenCapture, accept, cancel}) {
        // Push buttons in a QDialog are auto-default unless told otherwise, and Enter in a text
        // box would then click one. keyPressEvent stops the key as well.
        b->setAutoDefault(false);
        buttons->addWidget(b);
    }

    auto* framePrint = named<QFrame>(u"framePrint"_s, this);
    auto* printRow = new QHBoxLayout(framePrint);
    printRow->addWidget(label(u"lblPrint"_s, u"Print to :"_s, framePrint));
    m_cboPrinter = named<QComboBox>(u"cboPrinter"_s, framePrint);
    m_cboPrinter->setMinimumWidth(240);
    printRow->addWidget(m_cboPrinter, 1);

    auto* main = new QVBoxLayout(this);
    main->addWidget(m_frame);
    main->addLayout(buttons);
    main->addWidget(framePrint);

    connect(accept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(cancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    connect(m_btnReport, &QPushButton::clicked, this, [this] { PrintCountSlip(); });
    connect(m_btnScreenCapture, &QPushButton::clicked, this, [this] { PrintScreenCapture(); });

    // Focus: the counts 200.00 down to 0.50, 0.20 down to 0.01, the tenders, the buttons and the
    // comments; the 0.25 count and the printer list last.
    QList<QWidget*> order;
    for (int i = 0; i < 14; ++i)
        order << txtQty(i);
    order << m_cheque << m_creditCard << m_bankTransfer << m_other << m_float << m_btnReport << accept << cancel
          << m_comments << m_btnScreenCapture << txtQty(14) << m_cboPrinter;
    // setTabOrder links one pair at a time, so the pairs are made from front to back to form a
    // single chain.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);

    // Sets only the colours. The figures stay at zero until a box changes or setShiftTotalCash
    // brings in a different total.
    showShortage();
    LoadPrinterChoices();
    txtQty(0)->setFocus();
}

void frmMoneyCount::LoadPrinterChoices()
{
    // Cleared first, so that calling this again replaces the entries instead of doubling them. The
    // choice goes back to the first entry each time.
    m_cboPrinter->clear();
    m_cboPrinter->addItems(ReportPrinterChoices(WorkstationPrinters()).Entries);
    m_cboPrinter->setCurrentIndex(0);
}

std::array<TextBox*, 5> frmMoneyCount::tenderBoxes() const
{
    return {m_cheque, m_creditCard, m_bankTransfer, m_vouchers, m_other};
}

// Gathers the model's input from the screen, the shift cash and counted cash labels included. The
// calculation therefore works on the two-decimal figures the cashier sees, not on the floats the
// caller passed. A box that does not exist yet counts as zero.
void frmMoneyCount::readTexts()
{
    for (int i = 0; i < MoneyCount::kDenominations; ++i)
        m_count.Qty[std::size_t(i)] = txtQty(i) ? txtQty(i)->text() : u"0"_s;
    const auto text = [](TextBox* box) { return box ? box->text() : MoneyCount::FormatAmount(0); };
    m_count.ChequeAmount = text(m_cheque);
    m_count.CreditCardAmount = text(m_creditCard);
    m_count.BankTransferAmount = text(m_bankTransfer);
    m_count.VouchersAmount = text(m_vouchers);
    m_count.OtherAmount = text(m_other);
    m_count.FloatAmount = text(m_float);
    if (m_lblShiftTotalCash)
        m_count.ShiftTotalCash = m_lblShiftTotalCash->text();
    if (m_lblCash)
        m_count.CashCaption = m_lblCash->text();
}

void frmMoneyCount::CalculateCash()
{
    if (!m_lblCash)
        return;   // still being built
    readTexts();
    m_count.CalculateCash();
    // The label has to be written before CalculateTotals runs, because readTexts copies it back
    // into CashCaption; calling the two the other way round would total the previous cash figure.
    m_lblCash->setText(m_count.CashCaption);
}

void frmMoneyCount::CalculateTotals()
{
    if (!m_lblShortageAmount)
        return;
    readTexts();
    m_count.CalculateTotals();
    m_lblTotal->setText(m_count.TotalCaption);
    m_lblPhysical->setText(m_count.PhysicalCaption);
    m_lblShortageAmount->setText(m_count.ShortageAmountCaption);
    m_lblShortage->setText(m_count.ShortageCaption);
    m_lblShortageMadeOf->setText(m_count.ShortageMadeOf);
    // Comes after the calculation because the colour follows ShortageInRed, which showShortage
    // takes from the model as it then stands.
    showShortage();
}

void frmMoneyCount::showShortage()
{
    const QColor c = m_count.ShortageInRed ? QColor(255, 0, 0) : QColor(0, 0, 255);
    colour(m_lblShortage, c);
    colour(m_lblShortageAmount, c);
}

void frmMoneyCount::setShiftTotalCash(float amount)
{
    const QString text = MoneyCount::FormatAmount(amount);
    // The comparison is on formatted text, so a difference below a cent changes nothing: 100.001
    // and 100.004 both show as 100.00. Passing 0 to a new window also returns here, as the label
    // already reads zero.
    if (text == m_lblShiftTotalCash->text())
        return;
    m_lblShiftTotalCash->setText(text);
    CalculateCash();
    CalculateTotals();
}

// This setter and the four after it only fill labels. readTexts does not look at them, so they do
// not alter the shortage; they reach the printed slip through SlipTexts.
void frmMoneyCount::setShiftTotal(float amount) { m_lblShiftTotal->setText(MoneyCount::FormatAmount(amount)); }
void frmMoneyCount::setAccountAmount(float amount) { m_lblAccount->setText(MoneyCount::FormatAmount(amount)); }
void frmMoneyCount::setInternalPayment(float amount) { m_lblInHouse->setText(MoneyCount::FormatAmount(amount)); }
void frmMoneyCount::setGroupAmount(float amount) { m_lblGroup->setText(MoneyCount::FormatAmount(amount)); }
void frmMoneyCount::setInvCNAmount(float amount) { m_lblInvCN->setText(MoneyCount::FormatAmount(amount)); }

// Only m_frame is drawn, so the buttons and the printer list, which sit outside it, are not in the
// picture.
void frmMoneyCount::CapturePanel() { m_capture = m_frame->grab().toImage(); }

void frmMoneyCount::btnAccept_Click()
{
    readTexts();
    // readTexts does not fetch these two captions, so they are copied from the labels here and
    // Accept works from the shortage and physical amount on display.
    m_count.ShortageAmountCaption = m_lblShortageAmount->text();
    m_count.PhysicalCaption = m_lblPhysical->text();
    m_results = m_count.Accept();
    // Taken before done() hides the dialog, so the picture matches the accepted figures.
    // done(Accepted) is what tells the caller that Results() has been renewed.
    CapturePanel();
    done(QDialog::Accepted);
}

// Leaves m_results as the last Accept set them, and the typed counts stay in the boxes for the
// next showing.
void frmMoneyCount::btnCancel_Click() { done(QDialog::Rejected); }

CountSlipTexts frmMoneyCount::SlipTexts() const
{
    // The shortage amount goes out without its sign, so -12.50 becomes 12.50, and the Shortage
    // flag carries the direction. Designated initialisers must follow the order in which
    // CountSlipTexts declares its members.
    return {.ShiftTotal = m_lblShiftTotal->text(),
            .Cash = m_lblCash->text(),
            .Float = m_float->text(),
            .Cheque = m_cheque->text(),
            .CreditCard = m_creditCard->text(),
            .BankTransfer = m_bankTransfer->text(),
            .Other = m_other->text(),
            .Vouchers = m_vouchers->text(),
            .Physical = m_lblPhysical->text(),
            // The slip signs a shortage itself.
            .ShortageAmount = MoneyCount::FormatAmount(std::fabs(MoneyCount::ReadAmount(m_lblShortageAmount->text()))),
            .Shortage = m_count.ShortageInRed,
            .ShiftTotalCash = m_lblShiftTotalCash->text(),
            .Account = m_lblAccount->text(),
            .InHouse = m_lblInHouse->text(),
            .Group = m_lblGroup->text(),
            .InvCN = m_lblInvCN->text(),
            .Comments = m_comments->text()};
}

void frmMoneyCount::PrintCountSlip()
{
    // The picture is taken first so that it agrees with the texts sent with it. It also replaces
    // the image ScreenCapture() returns.
    CapturePanel();
    CountSlip::PrintCountSlip(SlipTexts(), m_capture, m_cboPrinter->currentText());
}

void frmMoneyCount::PrintScreenCapture()
{
    CapturePanel();
    CountSlip::PrintScreenCapture(m_capture, m_cboPrinter->currentText());
}

// Closing a visible window takes the Cancel path, so the caller sees Rejected. Only a close event
// that arrives while the window is hidden goes on to QDialog.
void frmMoneyCount::closeEvent(QCloseEvent* event)
{
    // A visible window is only hidden; the caller unloads it.
    if (isVisible()) {
        event->ignore();
        btnCancel_Click();
        return;
    }
    QDialog::closeEvent(event);
}

void frmMoneyCount::keyPressEvent(QKeyEvent* event)
{
    // Neither Enter nor Escape answers for a button here.
    if (event->key() == Qt::Key_Escape || event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // QDialog would reject on Escape and click a default button on Enter; accepting the event
        // here keeps it from getting that far.
        event->accept();
        return;
    }
    QDialog::keyPressEvent(event);
}

// The window is a Qt child of ProgramMainWindow() as well as being owned by the holder, so it has
// to be unloaded before that parent is destroyed.
frmMoneyCount& MoneyCountWindow()
{
    if (!sharedWindow())
        sharedWindow() = std::make_unique<frmMoneyCount>(ProgramMainWindow());
    return *sharedWindow();
}

// References taken from MoneyCountWindow() are invalid after this. The next call builds a new
// window with zero counts.
void UnloadMoneyCountWindow() { sharedWindow().reset(); }

} // namespace qb
