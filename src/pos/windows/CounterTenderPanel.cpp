/*
 * Lays out the tender controls and keeps them in step with m_details. The index of the payment
 * type list goes into PaymentTypeChange, and the layout that comes back decides the captions and
 * which controls show. LoadLists fills the lists without running that path and leaves no type
 * chosen, while Reset goes through it to the first type. Input and SlipTender read the controls as
 * they stand.
 */
#include "pos/windows/CounterTenderPanel.h"

#include "controls/ControlHelpers.h"
#include "controls/NamedControls.h"
#include "controls/TextBox.h"

#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QSignalBlocker>

using namespace Qt::StringLiterals;

namespace qb {

using controls::make;
using controls::namedLabel;

CounterTenderPanel::CounterTenderPanel(TenderDetailsOptions options, const QString& cardListName, QWidget* parent)
    : QWidget(parent), m_details(options)
{
    auto* grid = new QGridLayout(this);
    grid->setContentsMargins(0, 0, 0, 0);
    grid->addWidget(namedLabel(lblPaymentType, u"lblPaymentType"_s, u"Payment Type :"_s, this), 0, 0);
    grid->addWidget(make(cboPaymentType, u"cboPaymentType"_s, this), 0, 1);
    grid->addWidget(namedLabel(lblPaymentNumber1, u"lblPaymentNumber1"_s, TenderDetails::FirstCaption(), this), 1, 0);
    grid->addWidget(make(txtPaymentNumber1, u"txtPaymentNumber1"_s, this), 1, 1);
    grid->addWidget(namedLabel(lblPaymentNumber2, u"lblPaymentNumber2"_s, TenderDetails::SecondCaption(), this), 2, 0);
    // The second number, the card list and the bank list share one place.
    grid->addWidget(make(txtPaymentNumber2, u"txtPaymentNumber2"_s, this), 2, 1);
    grid->addWidget(make(cardTypes, cardListName, this), 2, 1);
    grid->addWidget(make(cboBankType, u"cboBankType"_s, this), 2, 1);
    grid->setColumnStretch(1, 1);
    cardTypes->setEditable(true);
    cboBankType->setEditable(true);
    // This fires on index changes made by code as well as by the user, which LoadLists has to
    // block and Reset relies on.
    connect(cboPaymentType, &QComboBox::currentIndexChanged, this, [this] { cboPaymentType_Click(); });
}

void CounterTenderPanel::LoadLists()
{
    // Holds until the method returns, so neither the refilling nor the step to -1 below runs
    // cboPaymentType_Click.
    const QSignalBlocker block(cboPaymentType);
    const auto fill = [](QComboBox* list, const QStringList& items) {
        list->clear();
        list->addItems(items);
    };
    const auto held = [](const QComboBox* list) {
        QStringList items;
        for (int i = 0; i < list->count(); ++i)
            items << list->itemText(i);
        return items;
    };
    // The held items are copied out before fill runs, so clearing the list cannot lose them.
    fill(cboPaymentType, m_details.LoadPaymentTypes(held(cboPaymentType)));
    fill(cardTypes, m_details.LoadCardTypes(held(cardTypes)));
    fill(cboBankType, m_details.LoadBanks(held(cboBankType)));
    cboPaymentType->setCurrentIndex(-1);
    txtPaymentNumber2->hide();
    showLayout();
}

void CounterTenderPanel::cboPaymentType_Click()
{
    // The new type has to reach m_details first, because showLayout reads the layout from there.
    m_details.PaymentTypeChange(cboPaymentType->currentIndex());
    showLayout();
    txtPaymentNumber1->clear();
    txtPaymentNumber2->clear();
    cardTypes->setCurrentIndex(0);
    cboBankType->setCurrentIndex(0);
}

// With no type chosen, the first number and both captions show and both lists are hidden;
// otherwise the layout's flags decide.
void CounterTenderPanel::showLayout()
{
    const TenderPanelLayout& l = m_details.Layout();
    const bool chosen = cboPaymentType->currentIndex() >= 0;
    lblPaymentNumber1->setVisible(!chosen || l.number1);
    txtPaymentNumber1->setVisible(!chosen || l.number1);
    lblPaymentNumber2->setVisible(!chosen || l.label2);
    lblPaymentNumber1->setText(l.caption1);
    lblPaymentNumber2->setText(l.caption2);
    cardTypes->setVisible(chosen && l.cardList);
    cboBankType->setVisible(chosen && l.bankList);
    txtPaymentNumber2->hide();
}

void CounterTenderPanel::Reset()
{
    // Setting the index a list already has emits no signal, so on the first type the handler is
    // called directly.
    if (cboPaymentType->currentIndex() == 0)
        cboPaymentType_Click();
    else
        cboPaymentType->setCurrentIndex(0);
    txtPaymentNumber1->clear();
    txtPaymentNumber2->clear();
    cardTypes->setCurrentIndex(0);
    cboBankType->setCurrentIndex(0);
}

void CounterTenderPanel::EnableFields(bool enabled)
{
    for (QWidget* w : std::initializer_list<QWidget*>{cboPaymentType, txtPaymentNumber1, txtPaymentNumber2, cardTypes,
                                                      cboBankType})
        w->setEnabled(enabled);
}

TillTenderInput CounterTenderPanel::Input() const
{
    TillTenderInput in;
    // An unchosen type has index -1 and goes out as 0, the first type; index 3 stays 3.
    in.Tender = std::max(0, cboPaymentType->currentIndex());
    in.PaymentNumber = txtPaymentNumber1->text();
    // Both lists are editable and read even when hidden, so the texts may be typed ones.
    in.CardType = cardTypes->currentText();
    in.BankType = cboBankType->currentText();
    return in;
}

TillSlipTender CounterTenderPanel::SlipTender() const
{
    const TillTenderInput in = Input();
    return {in.Tender, QString(), cboPaymentType->currentText(), in.PaymentNumber, in.CardType, in.BankType};
}

} // namespace qb
