/*
 * Builds a dialog for one dated buy and sell rate of a currency, loads it and stores it. Form_Load
 * fills the fields from the stored rate when Id is not 0, and otherwise with today and zero rates.
 * While the user types, a rate that is not numeric brings a warning, and Accept checks both rates
 * again before it writes. Either way out sets CancelTrans, which the opener reads after the modal
 * call. CurrencyExchange and Id must be set before Form_Load, because both loading and saving
 * depend on them.
 */
#include "statements/windows/frmAddExchangeRate.h"

#include "controls/ControlHelpers.h"
#include "controls/TextBox.h"
#include "controls/WindowSize.h"
#include "core/windows/CodeDialogWidgets.h"
#include "core/windows/frmMDIMain.h"
#include "platform/system/Regional.h"
#include "statements/clsCurrencyExchange.h"
#include "statements/clsExchangeRate.h"

#include <QDateEdit>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>

using namespace Qt::StringLiterals;

namespace qb {

using namespace codedialog;

namespace {

const QString Title = u"Roomstack"_s;
const QString NumberRequired = u"Numerical value required!"_s;

// Line edits draw their background from Base and labels from Window, so both roles get the colour
// and one helper serves the rate boxes and their notes. The text is forced to black to stay
// readable on the bright fill under a dark theme.
void paint(QWidget* w, const char* colour)
{
    // A label does not fill its own background by default, so without this the notes would stay
    // uncoloured.
    w->setAutoFillBackground(true);
    QPalette p = w->palette();
    p.setColor(QPalette::Base, QColor(QLatin1String(colour)));
    p.setColor(QPalette::Window, QColor(QLatin1String(colour)));
    p.setColor(QPalette::Text, Qt::black);
    p.setColor(QPalette::WindowText, Qt::black);
    w->setPalette(p);
}

bool isNumber(const QString& text) { return Variant(text).isNumeric(); }

} // namespace

frmAddExchangeRate::frmAddExchangeRate(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmAddExchangeRate"_s);
    setWindowTitle(u"Exchange Rate"_s);
    if (frmMDIMain* main = MainWindow())
        setWindowIcon(main->windowIcon());
    txtCurrencyCode = textBox(this, "txtCurrencyCode");
    // The currency is fixed by the opener; locking the box and taking it out of the focus order
    // keeps the user on the date and the rates.
    txtCurrencyCode->setLocked(true);
    txtCurrencyCode->setFocusPolicy(Qt::NoFocus);
    dpRateDate = new QDateEdit(this);
    dpRateDate->setObjectName(u"dpRateDate"_s);
    dpRateDate->setCalendarPopup(true);
    dpRateDate->setDisplayFormat(regional().shortDateFormat);
    txtBuyRate = textBox(this, "txtBuyRate");
    txtSellRate = textBox(this, "txtSellRate");
    auto* lblBuyRateNote =
        label(this, "lblBuyRateNote", u"Buy Rate - Amount of Local Currency You Get For 1 Unit of Selected Currency"_s);
    auto* lblSellRateNote =
        label(this, "lblSellRateNote", u"Sell Rate - Amount of Selected Currency You Get For 1 Unit of Local Currency"_s);
    // Each rate box shares its colour with the note that explains it: green for buying, yellow for
    // selling.
    paint(txtBuyRate, "#00ff00");
    paint(lblBuyRateNote, "#00ff00");
    paint(txtSellRate, "#ffff00");
    paint(lblSellRateNote, "#ffff00");
    btnAccept = button(this, "btnAccept", u"Accept"_s);
    btnCancel = button(this, "btnCancel", u"Cancel"_s);
    btnAccept->setDefault(true);

    auto* grid = new QGridLayout(this);
    grid->addWidget(label(this, "lblCode", u"Currency Code"_s), 0, 0);
    grid->addWidget(txtCurrencyCode, 0, 1);
    grid->addWidget(label(this, "lblRateDate", u"Date"_s), 1, 0);
    grid->addWidget(dpRateDate, 1, 1);
    grid->addWidget(label(this, "lblBuyRate", u"Buy Rate"_s), 2, 0);
    grid->addWidget(txtBuyRate, 2, 1);
    grid->addWidget(label(this, "lblSellRate", u"Sell Rate"_s), 3, 0);
    grid->addWidget(txtSellRate, 3, 1);
    grid->addWidget(lblBuyRateNote, 4, 0, 1, 2);
    grid->addWidget(lblSellRateNote, 5, 0, 1, 2);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnAccept);
    buttons->addWidget(btnCancel);
    grid->addLayout(buttons, 6, 0, 1, 2);

    for (TextBox* box : {txtBuyRate, txtSellRate}) {
        box->onGotFocus = [box] { SelectAllText(*box); };
        // The box is captured by value, so each connection keeps its own pointer after the loop
        // variable has moved on.
        connect(box, &QLineEdit::textChanged, this, [this, box] { rateChanged(box); });
    }
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    SetFirstSize(*this);
}

// Runs before each showing, since the fields depend on Id and CurrencyExchange, which are not yet
// set in the constructor.
void frmAddExchangeRate::Form_Load()
{
    // setText fires textChanged, so the flag silences rateChanged while the fields are being
    // filled.
    m_showing = true;
    txtCurrencyCode->setText(CurrencyExchange ? CurrencyExchange->CurrencyCode() : QString());
    setWindowTitle(Id != 0 ? u"Edit Exchange Rate"_s : u"Add Exchange Rate"_s);
    if (Id != 0) {
        clsExchangeRate rate;
        try {
            rate.LoadFromERID(Id);
        } catch (const std::exception& e) {
            reportError(e);
        }
        // An edited rate shows the code stored with it, replacing the one taken from
        // CurrencyExchange above.
        txtCurrencyCode->setText(rate.FCCode());
        dpRateDate->setDate(rate.RateDate());
        txtBuyRate->setText(Variant(rate.BuyRate()).toString());
        txtSellRate->setText(Variant(rate.SellRate()).toString());
    } else {
        dpRateDate->setDate(clock::today());
        txtBuyRate->setText(u"0.000000"_s);
        txtSellRate->setText(u"0.000000"_s);
    }
    m_showing = false;
}

// Warns as soon as a change leaves text that is not numeric. The text itself stays in the box,
// which is why btnAccept_Click has to check again.
void frmAddExchangeRate::rateChanged(TextBox* box)
{
    if (m_showing || isNumber(box->text()))
        return;
    ui::prompts().msgBox(NumberRequired, ui::vbExclamation, Title);
    box->setFocus();
}

void frmAddExchangeRate::btnAccept_Click()
{
    // A rate that is not a number is never stored.
    for (TextBox* box : {txtBuyRate, txtSellRate}) {
        // Stops at the first bad box, buy before sell, so the user gets one message and the focus
        // lands where the correction is needed.
        if (!isNumber(box->text())) {
            ui::prompts().msgBox(NumberRequired, ui::vbExclamation, Title);
            box->setFocus();
            return;
        }
    }
    try {
        clsExchangeRate rate;
        // An edit starts from the stored rate and a new one from an empty object; the setters
        // below then replace the code, the date and both rates.
        if (Id != 0)
            rate.LoadFromERID(Id);
        // The code comes from CurrencyExchange and not from the text box, so the opener has to set
        // it for an edit too; without it the code is set to empty text.
        rate.setFCCode(CurrencyExchange ? CurrencyExchange->CurrencyCode() : QString());
        rate.setRateDate(dpRateDate->date());
        rate.setBuyRate(Variant(txtBuyRate->text()).toDouble());
        rate.setSellRate(Variant(txtSellRate->text()).toDouble());
        rate.Save();
    } catch (const std::exception& e) {
        reportError(e);
        // The dialog stays open with the entries intact, so the user can try again or cancel.
        return;
    }
    CancelTrans = false;
    accept();
}

void frmAddExchangeRate::btnCancel_Click()
{
    CancelTrans = true;
    // Calls the base class by name, because the override of reject leads back to this method and a
    // plain reject() would recurse without end.
    QDialog::reject();
}

// Qt calls reject for Escape and for the window's close button, so these also set CancelTrans.
void frmAddExchangeRate::reject() { btnCancel_Click(); }

} // namespace qb
