/*
 * Builds the tender controls and keeps them in step with a model that decides the change, the
 * entry type and whether Accept is enabled. The tender and received-amount handlers pass the shown
 * amounts to the model, let it work, then write its results back to the widgets. Posting and slip
 * data are read from the widgets, not from the model, so the widgets must be up to date when they
 * are collected. The owning window sets the Accept button and the callbacks after construction,
 * and each is tested before use.
 */
#include "pos/windows/TillTenderPanel.h"

#include "controls/ControlHelpers.h"
#include "controls/NamedControls.h"
#include "controls/TextBox.h"
#include "core/AccountingWorkstation.h"
#include "core/BranchDetails.h"
#include "core/clsPastelParameter.h"
#include "platform/system/Regional.h"
#include "pos/windows/TenderPanel.h"
#include "pos/windows/TillWindow.h"

#include <QComboBox>
#include <QDateEdit>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

using controls::make;
using controls::namedLabel;

void fillUnselected(QComboBox& list, const QStringList& entries)
{
    // Adding items to an empty combo box selects the first one, which would signal a tender change
    // while the lists are still being filled. The selection is dropped again below, still
    // silently.
    const QSignalBlocker quiet(list);
    FillTenderList(list, entries);
    list.setCurrentIndex(-1);
}

} // namespace

TillTenderPanel::TillTenderPanel(TenderPanelOptions options, const TillTenderNames& names, QWidget* parent)
    : QWidget(parent), m_options(options)
{
    setObjectName(u"TenderPanel"_s);
    build(names);
}

void TillTenderPanel::build(const TillTenderNames& names)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    // Takes the pointers of labels that no member needs later; the widgets themselves live on as
    // children of the panel or frame.
    QLabel* dummy = nullptr;
    grid->addWidget(namedLabel(dummy, names.paymentTypeLabel, u"Payment Type :"_s, this), 0, 0);
    grid->addWidget(make(cboPaymentType, u"cboPaymentType"_s, this), 0, 1);
    grid->addWidget(namedLabel(lblPaymentNumber1, u"lblPaymentNumber1"_s, u"Payment Number 1 :"_s, this), 1, 0);
    make(txtPaymentNumber1, u"txtPaymentNumber1"_s, this);
    txtPaymentNumber1->setMaxLength(m_options.numberMaxLength);
    grid->addWidget(txtPaymentNumber1, 1, 1);
    grid->addWidget(namedLabel(lblPaymentNumber2, u"lblPaymentNumber2"_s, u"Payment Number 2 :"_s, this), 2, 0);
    // The second number box and both lists share one place.
    auto* second = new QHBoxLayout;
    make(txtPaymentNumber2, u"txtPaymentNumber2"_s, this);
    txtPaymentNumber2->setMaxLength(m_options.numberMaxLength);
    make(cardTypes, names.cardList, this);
    cardTypes->setEditable(m_options.cardTypeEditable);
    make(bankTypes, names.bankList, this);
    bankTypes->setEditable(true);
    second->addWidget(txtPaymentNumber2);
    second->addWidget(cardTypes);
    second->addWidget(bankTypes);
    grid->addLayout(second, 2, 1);
    grid->addWidget(namedLabel(lblPaymentDate, u"lblPaymentDate"_s, u"Payment Date :"_s, this), 3, 0);
    make(dpPaymentDate, u"dpPaymentDate"_s, this);
    dpPaymentDate->setCalendarPopup(true);
    dpPaymentDate->setDate(clock::today());
    grid->addWidget(dpPaymentDate, 3, 1);

    make(frameCashbook, u"frameCashbook"_s, this);
    auto* cashbook = new QGridLayout(frameCashbook);
    cashbook->addWidget(namedLabel(dummy, u"lblCBETH"_s, u"Cashbook :"_s, frameCashbook), 0, 0);
    cashbook->addWidget(namedLabel(lblCBET, u"lblCBET"_s, u"0"_s, frameCashbook), 0, 1);
    cashbook->addWidget(namedLabel(lblCBDescription, u"lblCBDescription"_s, {}, frameCashbook), 0, 2);
    cashbook->addWidget(namedLabel(dummy, u"lblCBGLAccH"_s, u"GL Account :"_s, frameCashbook), 1, 0);
    cashbook->addWidget(namedLabel(lblCBAccount, u"lblCBAccount"_s, {}, frameCashbook), 1, 1, 1, 2);
    cashbook->setColumnStretch(2, 1);
    grid->addWidget(frameCashbook, 4, 0, 1, 2);
    make(btnCBETSelect, u"btnCBETSelect"_s, this, u"Payment Acc"_s);
    // In a dialog an auto-default button can be pressed by Enter, which here would open the pick
    // list while the cashier is typing.
    btnCBETSelect->setAutoDefault(false);
    grid->addWidget(btnCBETSelect, 5, 1, Qt::AlignLeft);

    // The amounts beside the tender.
    QFont bold = font();
    bold.setBold(true);
    namedLabel(dummy, names.dueLabel, names.dueCaption, this);
    dummy->setFont(bold);
    grid->addWidget(dummy, 0, 2, Qt::AlignRight);
    grid->addWidget(TillAmountBox(txtPaymentDue, u"txtPaymentDue"_s, this, true), 0, 3);
    // Without this option the received and change members stay null, which the methods shared by
    // both layouts have to test for.
    if (m_options.hasAmountReceived) {
        grid->addWidget(namedLabel(lblPaymentReceived, u"lblPaymentReceived"_s, u"Payment Received :"_s, this), 1, 2,
                        Qt::AlignRight);
        grid->addWidget(TillAmountBox(txtPaymentReceived, u"txtPaymentReceived"_s, this, false), 1, 3);
        grid->addWidget(namedLabel(lblChange, u"lblChange"_s, u"Change :"_s, this), 2, 2, Qt::AlignRight);
        grid->addWidget(TillAmountBox(txtChange, u"txtChange"_s, this, true), 2, 3);
    }
    grid->setColumnStretch(1, 1);
    grid->setRowStretch(6, 1);

    connect(cboPaymentType, &QComboBox::currentIndexChanged, this, [this] { cboPaymentType_Click(); });
    connect(btnCBETSelect, &QPushButton::clicked, this, [this] { btnCBETSelect_Click(); });
    // What follows wires only the received box, so a panel without one is finished here.
    if (!txtPaymentReceived)
        return;
    connect(txtPaymentReceived, &QLineEdit::textChanged, this, [this] { txtPaymentReceived_Change(); });
    txtPaymentReceived->onGotFocus = [this] { txtPaymentReceived_GotFocus(); };
    // Enter accepts while Accept can be pressed.
    connect(txtPaymentReceived, &QLineEdit::returnPressed, this, [this] {
        // Both are looked up at the key press, not when the panel is built, because the window
        // assigns them afterwards.
        if (btnAccept && btnAccept->isEnabled() && accept)
            accept();
    });
    // Leaving the box works in one of two ways: either the text is rewritten and the focus may
    // always move on, or an amount that fails the check sets cancel and holds the focus.
    txtPaymentReceived->onValidate = [this](bool& cancel) {
        if (m_options.changeForEveryNumber)
            txtPaymentReceived_LostFocus();
        else
            cancel = !txtPaymentReceived_Validate();
    };
}

// Creates the model on first use, so a handler that runs before the window has called FillLists
// still finds one. FillLists also replaces the model, so don't hold the returned reference across
// a call to it.
TenderPanel& TillTenderPanel::model()
{
    if (!m_model)
        FillLists();
    return *m_model;
}

void TillTenderPanel::FillLists()
{
    // Account posting needs loaded parameters, the setting switched on and Xero inactive; missing
    // parameters count as off.
    const bool posting = PastelParameters() && PastelParameters()->UseCBAccPayments() && !XeroInterface();
    m_model.emplace(m_options, CurrentBranchDetails(), posting);
    // The new model knows nothing of an entry type set earlier, so the caller's value is handed
    // over again.
    m_model->SetCBEntryType(m_callerEntryType);
    // Only the first four payment types are offered. Their positions 0 to 3 are cast straight to
    // Tender in cboPaymentType_Click, so the order of the list must match that enum.
    fillUnselected(*cboPaymentType, SaleTender::PaymentTypes().mid(0, 4));
    fillUnselected(*cardTypes, SaleTender::CreditCardTypes());
    fillUnselected(*bankTypes, SaleTender::BankTypes());
}

void TillTenderPanel::ShowCashbookFrame(bool shown)
{
    frameCashbook->setVisible(shown);
    btnCBETSelect->setVisible(shown);
}

void TillTenderPanel::Clear()
{
    // The change runs even when the list is on "Cash" already, so a picked entry type goes too.
    if (cboPaymentType->currentIndex() == 0)
        cboPaymentType_Click();
    else
        cboPaymentType->setCurrentIndex(0);
    cardTypes->setCurrentIndex(0);
    bankTypes->setCurrentIndex(0);
    dpPaymentDate->setDate(clock::today());
    txtPaymentNumber1->clear();
    txtPaymentNumber2->clear();
    // The order matters: a new text in the received box runs txtPaymentReceived_Change, which
    // reads the amount due and writes the change. The due amount is therefore reset before it and
    // the change after it.
    txtPaymentDue->setText(u"0.00"_s);
    if (txtPaymentReceived) {
        txtPaymentReceived->setText(u"0.00"_s);
        txtChange->setText(u"0.00"_s);
    }
}

void TillTenderPanel::EnableFields(bool enabled)
{
    // The received and change boxes are null in a panel built without them, hence the test in the
    // loop.
    for (QWidget* w : std::initializer_list<QWidget*>{cboPaymentType, txtPaymentNumber1, cardTypes, bankTypes,
                                                      txtPaymentNumber2, dpPaymentDate, txtPaymentReceived, txtChange,
                                                      txtPaymentDue, btnCBETSelect})
        if (w)
            w->setEnabled(enabled);
}

void TillTenderPanel::SetCBEntryType(std::int16_t entryType)
{
    // Kept here as well as in the model, so that the value survives until a model exists and
    // whenever FillLists builds a new one.
    m_callerEntryType = entryType;
    if (m_model)
        m_model->SetCBEntryType(entryType);
}

std::int16_t TillTenderPanel::CBEntryType() const { return m_model ? m_model->CBEntryType() : m_callerEntryType; }

void TillTenderPanel::showEntryType()
{
    lblCBET->setText(model().CashbookEntryText());
    lblCBAccount->setText(model().CashbookAccount());
    lblCBDescription->setText(model().CashbookDescription());
}

// Runs on a tender change, and directly from Clear. The model gets the amount due, the change and
// the search-number state first, so that TenderChange works from what is on screen.
void TillTenderPanel::cboPaymentType_Click()
{
    TenderPanel& m = model();
    m.SetPaymentDue(txtPaymentDue->text());
    if (txtChange)
        m.SetChange(txtChange->text());
    if (searchNumberPresent)
        m.SetSearchNumberPresent(searchNumberPresent());
    const int index = cboPaymentType->currentIndex();
    m.TenderChange(index);
    // With nothing selected the index is -1. The model is still told, but the visible fields stay
    // as they were, since -1 is no Tender.
    if (index >= 0 && index <= 3) {
        ShowTenderFields(static_cast<Tender>(index),
                         {lblPaymentNumber1, txtPaymentNumber1, lblPaymentNumber2, cardTypes, bankTypes});
        // The card or bank list takes this box's place, so it is hidden for all four tenders.
        txtPaymentNumber2->hide();
        // Presetting the amount runs txtPaymentReceived_Change when the text differs, so the
        // change and the Accept button follow.
        if (m_options.presetReceived && txtPaymentReceived)
            txtPaymentReceived->setText(m.PaymentReceived());
    }
    showEntryType();
    // Numbers and list choices belong to the tender just left and must not be carried into the new
    // one.
    txtPaymentNumber1->clear();
    txtPaymentNumber2->clear();
    cardTypes->setCurrentIndex(0);
    bankTypes->setCurrentIndex(0);
}

void TillTenderPanel::btnCBETSelect_Click()
{
    // The whole window is the parent, not this panel, so the modal list belongs to the dialog the
    // cashier is using.
    const std::optional<CashbookEntryChoice> chosen = PickReceiptCashbookEntryType(window());
    if (!chosen)
        return;
    model().EntryTypeChosen(chosen->code, chosen->account, chosen->description);
    showEntryType();
}

void TillTenderPanel::txtPaymentReceived_GotFocus() { SelectAllText(*txtPaymentReceived); }

// Runs for each edit and also when code sets a different text. The change shown now is passed in
// before the model recalculates, and whatever the model then holds is written back.
void TillTenderPanel::txtPaymentReceived_Change()
{
    TenderPanel& m = model();
    m.SetPaymentDue(txtPaymentDue->text());
    m.SetChange(txtChange->text());
    if (searchNumberPresent)
        m.SetSearchNumberPresent(searchNumberPresent());
    m.ReceivedChanged(txtPaymentReceived->text());
    txtChange->setText(m.Change());
    if (btnAccept)
        btnAccept->setEnabled(m.AcceptEnabled());
}

bool TillTenderPanel::txtPaymentReceived_Validate() { return ValidateAmountBox(*txtPaymentReceived); }

void TillTenderPanel::txtPaymentReceived_LostFocus()
{
    txtPaymentReceived->setText(TenderPanel::ReceivedOnLeaving(txtPaymentReceived->text()));
}

int TillTenderPanel::TenderIndex() const { return cboPaymentType->currentIndex(); }

TillTenderInput TillTenderPanel::TenderInput() const
{
    TillTenderInput t;
    t.Tender = TenderIndex();
    t.PaymentNumber = txtPaymentNumber1->text();
    // An editable list returns typed text here even if it matches no entry. Card and bank texts
    // are both filled whatever the tender, so a reader must go by the Tender index, which is -1
    // when none is selected.
    t.CardType = cardTypes->currentText();
    t.BankType = bankTypes->currentText();
    // The entry type is read back from its label: "12" gives 12, while an empty or non-numeric
    // text gives 0.
    t.CashbookEntryType = static_cast<std::int16_t>(lblCBET->text().toInt());
    return t;
}

// Needs a panel built with hasAmountReceived, because both amount boxes are read without a test.
void TillTenderPanel::FillPaymentInput(TillPaymentInput& in) const
{
    // Surrounding spaces are ignored, and text that does not parse, such as an empty box, becomes
    // a default Currency instead of an error.
    const auto amount = [](const QString& text) { return Currency::parse(text.trimmed()).value_or(Currency()); };
    in.Tender = TenderInput();
    in.PaymentDate = DateTime::fromDate(dpPaymentDate->date());
    in.PaymentReceived = amount(txtPaymentReceived->text());
    in.Change = amount(txtChange->text());
}

// Takes the texts as they are shown, so collect them before Clear, which empties the number and
// puts the lists back on their first entries.
TillSlipTender TillTenderPanel::SlipTender() const
{
    TillSlipTender t;
    t.Tender = TenderIndex();
    t.CashbookDescription = lblCBDescription->text();
    t.PaymentTypeText = cboPaymentType->currentText();
    t.PaymentNumber = txtPaymentNumber1->text();
    t.CardType = cardTypes->currentText();
    t.BankType = bankTypes->currentText();
    return t;
}

} // namespace qb
