/*
 * Edits one currency and its exchange rates in a modal dialog. AddNew and EditCurrencyExchange
 * both go through open, which shows the held currency and returns it after Accept, or null after a
 * cancel. The currency itself is written only by btnAccept_Click, while rates are added, changed
 * and removed on their own as the buttons are used. Rates hang on the currency code, so a new
 * currency has to be accepted before it can have any. m_currency is the shared state: its empty
 * code marks a currency as new throughout.
 */
#include "statements/windows/frmAddCurrencyExchange.h"

#include "controls/ListView.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/WindowSize.h"
#include "core/CodeDialogRules.h"
#include "core/modDataAccess.h"
#include "core/windows/CodeDialogWidgets.h"
#include "core/windows/frmMDIMain.h"
#include "platform/system/Globals.h"
#include "statements/clsCurrencyExchange.h"
#include "statements/collExchangeRate.h"
#include "statements/windows/frmAddExchangeRate.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QVBoxLayout>

using namespace Qt::StringLiterals;

namespace qb {

using namespace codedialog;

namespace {

const QString Title = u"Roomstack"_s;

// Clears the hooks of this dialog and of the rate window it opens, so that neither outlives a
// reset.
const globals::ResetRegistrar reset([] {
    modalHook<frmAddCurrencyExchange>() = nullptr;
    modalHook<frmAddExchangeRate>() = nullptr;
});

} // namespace

frmAddCurrencyExchange::frmAddCurrencyExchange(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmAddCurrencyExchange"_s);
    setWindowTitle(u"Foreign Currency"_s);
    if (frmMDIMain* main = MainWindow())
        setWindowIcon(main->windowIcon());
    txtCode = textBox(this, "txtCode", 3);
    txtDescription = textBox(this, "txtDescription", 40);
    // The stored symbol holds two characters.
    txtSymbol = textBox(this, "txtSymbol", 2);
    frameExchangeRate = new QGroupBox(u"Exchange Rate"_s, this);
    frameExchangeRate->setObjectName(u"frameExchangeRate"_s);
    lvExchangeRate = new ListView(frameExchangeRate);
    lvExchangeRate->setObjectName(u"lvExchangeRate"_s);
    lvExchangeRate->setMinimumSize(480, 180);
    btnAddER = button(frameExchangeRate, "btnAddER", u"Add Exchange Rate"_s);
    btnEditER = button(frameExchangeRate, "btnEditER", u"Edit Exchange Rate"_s);
    btnRemoveER = button(frameExchangeRate, "btnRemoveER", u"Remove Exchange Rate"_s);
    btnAccept = button(this, "btnAccept", u"Accept"_s);
    btnCancel = button(this, "btnCancel", u"Cancel"_s);
    for (QPushButton* b : {btnAddER, btnEditER, btnRemoveER, btnAccept, btnCancel})
        b->setAutoDefault(false);
    // Edit and Remove stay off until a rate is clicked.
    rateButtons(false);

    auto* layout = new QVBoxLayout(this);
    auto* fields = new QGridLayout;
    fields->addWidget(label(this, "lblCode", u"Code"_s), 0, 0);
    fields->addWidget(txtCode, 0, 1);
    fields->addWidget(label(this, "lblDescription", u"Description"_s), 1, 0);
    fields->addWidget(txtDescription, 1, 1);
    fields->addWidget(label(this, "lblSymbol", u"Symbol"_s), 2, 0);
    fields->addWidget(txtSymbol, 2, 1);
    layout->addLayout(fields);
    auto* frame = new QVBoxLayout(frameExchangeRate);
    frame->addWidget(lvExchangeRate, 1);
    auto* rateRow = new QHBoxLayout;
    rateRow->addWidget(btnAddER);
    rateRow->addWidget(btnEditER);
    rateRow->addWidget(btnRemoveER);
    frame->addLayout(rateRow);
    layout->addWidget(frameExchangeRate, 1);
    auto* buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(btnAccept);
    buttons->addWidget(btnCancel);
    layout->addLayout(buttons);

    lvExchangeRate->AddColumnHeader(u"ID"_s, 1900);
    lvExchangeRate->AddColumnHeader(u"Buy Rate"_s, 2000);
    lvExchangeRate->AddColumnHeader(u"Sell Rate"_s, 2000);
    lvExchangeRate->AddColumnHeader(u"Date"_s, 2000);

    connect(txtCode, &QLineEdit::textChanged, this, [this] { txtCode_Change(); });
    // Rows are made only through AddListItem, which hands back a ListItem, so the static cast
    // holds.
    connect(lvExchangeRate, &QTreeWidget::itemClicked, this,
            [this](QTreeWidgetItem* item) { lvExchangeRate_Click(static_cast<ListItem*>(item)); });
    connect(lvExchangeRate, &QTreeWidget::itemDoubleClicked, this,
            [this](QTreeWidgetItem* item) { lvExchangeRate_DblClick(static_cast<ListItem*>(item)); });
    connect(btnAddER, &QPushButton::clicked, this, [this] { btnAddER_Click(); });
    connect(btnEditER, &QPushButton::clicked, this, [this] { btnEditER_Click(); });
    connect(btnRemoveER, &QPushButton::clicked, this, [this] { btnRemoveER_Click(); });
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    SetFirstSize(*this);
}

// m_currency carries the result out of the modal run: btnAccept_Click leaves it set and
// btnCancel_Click clears it, so the caller tells a cancel by the null it gets.
std::shared_ptr<clsCurrencyExchange> frmAddCurrencyExchange::open(std::shared_ptr<clsCurrencyExchange> currency,
                                                                  bool adding)
{
    m_currency = std::move(currency);
    m_adding = adding;
    ShowCurrency();
    setWindowTitle(adding ? u"Add Foreign Currency"_s : u"Edit Foreign Currency"_s);
    // Rates are looked up by the code, so the code of an existing currency can be neither typed
    // over nor reached with Tab.
    txtCode->setLocked(!adding);
    txtCode->setFocusPolicy(adding ? Qt::StrongFocus : Qt::NoFocus);
    showModal(*this);
    // Moved out, so that the dialog holds no currency once it has closed.
    std::shared_ptr<clsCurrencyExchange> held = std::move(m_currency);
    m_currency.reset();
    hide();
    return held;
}

std::shared_ptr<clsCurrencyExchange> frmAddCurrencyExchange::AddNew()
{
    return open(std::make_shared<clsCurrencyExchange>(), true);
}

std::shared_ptr<clsCurrencyExchange>
frmAddCurrencyExchange::EditCurrencyExchange(std::shared_ptr<clsCurrencyExchange> currency)
{
    return open(std::move(currency), false);
}

QString frmAddCurrencyExchange::CurrencyCode() const { return m_currency ? m_currency->CurrencyCode() : QString(); }

// Makes a currency when none is held. A failure is reported, and the boxes are then filled from
// whatever the object holds.
void frmAddCurrencyExchange::setCurrencyCode(const QString& code)
{
    if (!m_currency)
        m_currency = std::make_shared<clsCurrencyExchange>();
    try {
        m_currency->setCurrencyCode(code);
    } catch (const std::exception& e) {
        reportError(e);
    }
    ShowCurrency();
}

void frmAddCurrencyExchange::ShowCurrency()
{
    // Keeps txtCode_Change quiet while the boxes are filled. setText emits textChanged just as
    // typing does, so a stored code would otherwise be checked and could bring up the message.
    m_showing = true;
    txtCode->setText(m_currency ? m_currency->CurrencyCode() : QString());
    txtDescription->setText(m_currency ? m_currency->Description() : QString());
    txtSymbol->setText(m_currency ? m_currency->Symbol() : QString());
    m_showing = false;
    RefreshRates();
}

void frmAddCurrencyExchange::RefreshRates()
{
    // Cleared before the tests, so that a missing currency, one without a code or a failed read
    // leaves an empty list and not the rates shown before.
    lvExchangeRate->ClearListItems();
    if (!m_currency || m_currency->CurrencyCode().isEmpty())
        return;
    collExchangeRate rates;
    try {
        rates.GetExchangeRate(m_currency->CurrencyCode(), false);
    } catch (const std::exception& e) {
        reportError(e);
        return;
    }
    for (const auto& rate : rates) {
        // The first column holds the ERID as text; the edit and remove handlers turn it back into
        // a number to name the rate.
        ListItem* row = lvExchangeRate->AddListItem(QString::number(rate->ERID()));
        row->setSubItems(1, Variant(rate->BuyRate()).toString());
        row->setSubItems(2, Variant(rate->SellRate()).toString());
        row->setSubItems(3, Variant(DateTime::fromDate(rate->RateDate())).toString());
    }
}

void frmAddCurrencyExchange::showEvent(QShowEvent* event)
{
    QDialog::showEvent(event);
    if (!m_currency || m_currency->CurrencyCode().isEmpty())
        txtCode->setFocus();
}

void frmAddCurrencyExchange::txtCode_Change()
{
    if (m_showing)
        return;
    const QString text = txtCode->text();
    // The whole text is tested, so "12" brings up the message while "U2" passes.
    if (Variant(text).isNumeric()) {
        ui::prompts().msgBox(u"Non-Numerical value required!"_s, ui::vbExclamation, Title);
        txtCode->setFocus();
        return;
    }
    const QString upper = text.toUpper();
    // With "Us" in the box, setText("US") runs this method a second time; that call finds
    // capitals, puts the cursor at 2 and ends.
    if (upper != text)
        txtCode->setText(upper);
    if (!upper.isEmpty())
        txtCode->setCursorPosition(static_cast<int>(upper.size()));
}

void frmAddCurrencyExchange::rateButtons(bool enabled)
{
    btnEditER->setEnabled(enabled);
    btnRemoveER->setEnabled(enabled);
}

void frmAddCurrencyExchange::lvExchangeRate_Click(ListItem* item)
{
    if (item != nullptr && lvExchangeRate->SelectedItem() != nullptr)
        rateButtons(true);
}

void frmAddCurrencyExchange::lvExchangeRate_DblClick(ListItem* item)
{
    if (item == nullptr || lvExchangeRate->SelectedItem() == nullptr)
        return;
    btnEditER->setEnabled(true);
    btnEditER_Click();
}

// An id of 0 stands for a new rate, as Add passes it; Edit passes the ERID of the selected row.
// Both fields are set before Form_Load, so that they are there while it runs.
void frmAddCurrencyExchange::openRate(std::int32_t id)
{
    frmAddExchangeRate rate(this);
    rate.CurrencyExchange = m_currency;
    rate.Id = id;
    rate.Form_Load();
    showModal(rate);
    // A cancelled rate window leaves the list and its selection untouched.
    if (!rate.CancelTrans)
        RefreshRates();
}

void frmAddCurrencyExchange::btnAddER_Click()
{
    // Looks at m_currency and not at the box, so a code that has been typed but not yet accepted
    // does not count.
    if (!m_currency || m_currency->CurrencyCode().isEmpty()) {
        ui::prompts().msgBox(u"Please Save Before Adding Exchange Rate"_s, ui::vbInformation, Title);
        return;
    }
    openRate(0);
}

void frmAddCurrencyExchange::btnEditER_Click()
{
    if (ListItem* selected = lvExchangeRate->SelectedItem())
        openRate(selected->Text().toInt());
    // Turned off even when the rate window was cancelled, so a rate has to be clicked again before
    // the next edit by button.
    rateButtons(false);
}

void frmAddCurrencyExchange::btnRemoveER_Click()
{
    // Done first, so that every way out leaves both buttons off.
    rateButtons(false);
    ListItem* selected = lvExchangeRate->SelectedItem();
    if (selected == nullptr)
        return;
    if (ui::prompts().msgBox(u"Remove Exchange Rate?"_s, ui::vbQuestion | ui::vbYesNo, Title) == ui::vbNo)
        return;
    try {
        // Runs at once without waiting for Accept, and btnCancel_Click does not bring the rate
        // back.
        ExecuteCompanySql(u"DELETE FROM ExchangeRate WHERE ERID = ?"_s, {Variant(selected->Text().toInt())});
    } catch (const std::exception& e) {
        reportError(e);
    }
    // Also runs after a failed delete, so that the list is read from the table either way.
    RefreshRates();
}

void frmAddCurrencyExchange::btnAccept_Click()
{
    const QString code = txtCode->text();
    // Returns nothing, which lets each check below show its message and leave the method in one
    // statement.
    const auto refuse = [](const QString& message, TextBox* box) {
        ui::prompts().msgBox(message, ui::vbInformation, Title);
        box->setFocus();
    };
    if (code.isEmpty())
        return refuse(u"Currency Code Required"_s, txtCode);
    if (txtDescription->text().isEmpty())
        return refuse(u"Currency Description Required"_s, txtDescription);
    if (txtSymbol->text().isEmpty())
        return refuse(u"Currency Symbol Required"_s, txtSymbol);
    if (const auto tooLong = ColumnTooSmall(txtSymbol->text(), 2))
        return refuse(*tooLong, txtSymbol);
    if (!m_currency)
        m_currency = std::make_shared<clsCurrencyExchange>();
    // Told by the held code and not by how the dialog was opened. An edit skips the existence
    // test, which would find the currency's own row.
    const bool isNew = m_currency->CurrencyCode().isEmpty();
    const QString exists = u"A Currency with the specified code already exists."_s;
    try {
        if (isNew && m_currency->CurrencyExchangeExist(code)) {
            ui::prompts().msgBox(exists, ui::vbInformation);
            txtCode->setFocus();
            return;
        }
    } catch (const std::exception& e) {
        reportError(e);
        return;
    }

    // The code is asked again inside the write, so that two workstations cannot both store it.
    const clsCurrencyExchange before = *m_currency;
    bool saved = false;
    // The object is changed inside the write. If that raises, the copy in before is put back, so
    // the next Accept starts from the same state and works out isNew as it was.
    try {
        saved = SaveIfKeyFree(isNew, [&] { return m_currency->CurrencyExchangeExist(code); },
                              [&] {
                                  m_currency->setDescription(txtDescription->text());
                                  m_currency->setSymbol(txtSymbol->text());
                                  m_currency->Save(code);
                              });
    } catch (const std::exception& e) {
        *m_currency = before;
        reportError(e);
        return;
    }
    // False means that the code was taken between the first test and the write; the dialog stays
    // open for another code.
    if (!saved) {
        ui::prompts().msgBox(exists, ui::vbInformation);
        txtCode->setFocus();
        return;
    }
    // m_currency stays set, so open hands it to the caller.
    accept();
}

void frmAddCurrencyExchange::btnCancel_Click()
{
    m_currency.reset();
    // Named with its class, because a plain call would reach the override below and come back here
    // without end.
    QDialog::reject();
}

// Escape and the window's close button arrive here too, so they also drop the currency and make
// open return null.
void frmAddCurrencyExchange::reject() { btnCancel_Click(); }

} // namespace qb
