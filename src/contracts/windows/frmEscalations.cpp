/*
 * Builds and runs a small dialog that edits one escalation: a percentage, a month, an initial
 * amount and a tick to apply them to all items. The widgets are the only store for these values;
 * the setters write to them and the getters convert their text or selection on each call. A caller
 * sets the values, shows the dialog, and after it is hidden reads Accept and then the getters. The
 * month list made here also serves other windows that offer escalation months.
 */
#include "contracts/windows/frmEscalations.h"

#include "controls/ControlHelpers.h"
#include "controls/ModalHook.h"
#include "controls/TextBox.h"
#include "controls/WindowSize.h"
#include "core/clsCaptions.h"
#include "platform/system/Globals.h"
#include "platform/system/Regional.h"
#include "platform/types/Error.h"
#include "platform/types/Variant.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QSpinBox>

using namespace Qt::StringLiterals;

namespace qb {

namespace {
// Clears the hook kept for this window type when the globals are reset, so that a hook set earlier
// does not carry over.
const globals::ResetRegistrar reset([] { modalHook<frmEscalations>() = nullptr; });
} // namespace

QStringList EscalationMonthNames()
{
    QStringList names;
    // QLocale counts months from 1, while the list counts from 0: January is at index 0, and a
    // month number is always its index plus 1. The names follow the regional locale, so they are
    // fit for matching only against a list made under the same locale.
    for (int m = 1; m <= 12; ++m)
        names << regional().locale.monthName(m, QLocale::LongFormat);
    return names;
}

frmEscalations::frmEscalations(QWidget* parent) : QDialog(parent)
{
    setObjectName(u"frmEscalations"_s);
    setWindowTitle(u"Escalations"_s);
    setModal(true);
    setWindowIcon(MainWindowIcon());

    txtEscalationPercentage = new TextBox(this);
    txtEscalationPercentage->setObjectName(u"txtEscalationPercentage"_s);
    txtEscalationPercentage->setText(u"0"_s);
    txtEscalationPercentage->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtEscalationPercentage->onGotFocus = [this] { SelectAllText(*txtEscalationPercentage); };
    // The validator returns true for a good value, while cancel must be true to refuse it, hence
    // the negation.
    txtEscalationPercentage->onValidate = [this](bool& cancel) { cancel = !ValidateNumberBox(*txtEscalationPercentage); };
    udEscalationPercentage = new QSpinBox(this);
    udEscalationPercentage->setObjectName(u"udEscalationPercentage"_s);
    // Limits the arrows only; what is typed into the text box is judged by ValidateNumberBox.
    udEscalationPercentage->setRange(0, 999);
    // Clicking the arrows does not take the focus, so the text box keeps it and the tab order
    // below can leave the arrows out.
    udEscalationPercentage->setFocusPolicy(Qt::NoFocus);
    connect(udEscalationPercentage, &QSpinBox::valueChanged, this,
            [this](int v) { txtEscalationPercentage->setText(QString::number(v)); });
    cboEscalationMonth = new QComboBox(this);
    cboEscalationMonth->setObjectName(u"cboEscalationMonth"_s);
    cboEscalationMonth->addItems(EscalationMonthNames());
    cboEscalationMonth->setCurrentIndex(0);
    txtInitialAmount = new TextBox(this);
    txtInitialAmount->setObjectName(u"txtInitialAmount"_s);
    txtInitialAmount->setText(u"0.00"_s);
    txtInitialAmount->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
    txtInitialAmount->onGotFocus = [this] { SelectAllText(*txtInitialAmount); };
    txtInitialAmount->onValidate = [this](bool& cancel) { cancel = !ValidateAmountBox(*txtInitialAmount); };
    chkApplyAllItems = new QCheckBox(this);
    chkApplyAllItems->setObjectName(u"chkApplyAllItems"_s);
    // Without captions the label simply ends after "Contracted".
    chkApplyAllItems->setText(u"Apply Escalation To All Contracted "_s +
                              (Captions() ? Captions()->ItemCaptionPlural() : QString()));
    cmdAccept = new QPushButton(u"Accept"_s, this);
    cmdAccept->setObjectName(u"cmdAccept"_s);
    cmdCancel = new QPushButton(u"Cancel"_s, this);
    cmdCancel->setObjectName(u"cmdCancel"_s);
    // In a dialog, push buttons are auto-default, and Enter in a text box would press one of them.
    // Turning this off keeps Enter from accepting by accident.
    for (QPushButton* b : {cmdAccept, cmdCancel})
        b->setAutoDefault(false);
    connect(cmdAccept, &QPushButton::clicked, this, [this] { cmdAccept_Click(); });
    connect(cmdCancel, &QPushButton::clicked, this, [this] { cmdCancel_Click(); });

    auto* grid = new QGridLayout(this);
    grid->addWidget(new QLabel(u"Escalation Percentage"_s, this), 0, 0);
    auto* percentage = new QHBoxLayout;
    percentage->addWidget(txtEscalationPercentage);
    percentage->addWidget(udEscalationPercentage);
    grid->addLayout(percentage, 0, 1);
    grid->addWidget(new QLabel(u"Escalation Month"_s, this), 1, 0);
    grid->addWidget(cboEscalationMonth, 1, 1);
    grid->addWidget(new QLabel(u"Initial Amount"_s, this), 2, 0);
    grid->addWidget(txtInitialAmount, 2, 1);
    grid->addWidget(chkApplyAllItems, 3, 0, 1, 2);
    grid->addWidget(cmdAccept, 0, 2);
    grid->addWidget(cmdCancel, 1, 2);
    setTabOrder(txtEscalationPercentage, cboEscalationMonth);
    setTabOrder(cboEscalationMonth, txtInitialAmount);
    setTabOrder(txtInitialAmount, chkApplyAllItems);
    setTabOrder(chkApplyAllItems, cmdAccept);
    setTabOrder(cmdAccept, cmdCancel);
    SetFirstSize(*this, 5400, 2200);
}

std::int16_t frmEscalations::EscalationPercentage() const
{
    const QString text = txtEscalationPercentage->text().trimmed();
    // The type allows no fraction, so a typed 12.5 is returned as 12 and 13.5 as 14.
    return text.isEmpty() ? std::int16_t{0} : Variant(text).toInt16();
}

void frmEscalations::setEscalationPercentage(std::int16_t value)
{
    txtEscalationPercentage->setText(QString::number(value));
}

std::int16_t frmEscalations::EscalationMonth() const
{
    // Index 0 is January, so index 2 returns 3 for March. With nothing selected the index is -1
    // and the result 0.
    return static_cast<std::int16_t>(cboEscalationMonth->currentIndex() + 1);
}

void frmEscalations::setEscalationMonth(std::int16_t value)
{
    // Checked before the list is touched, so a refused value leaves the selected month unchanged.
    if (value < 0 || value > 12)
        throw Error(380, u"Invalid property value"_s);
    // Both 0 and 1 select index 0; 12 selects index 11, the last entry.
    cboEscalationMonth->setCurrentIndex(value == 0 ? 0 : value - 1);
}

Currency frmEscalations::InitialAmount() const
{
    const QString text = txtInitialAmount->text().trimmed();
    // An empty box returns a zero amount without going through the conversion.
    return text.isEmpty() ? Currency() : Variant(text).toCurrency();
}

// Two decimals, the same form as the "0.00" the box starts with.
void frmEscalations::setInitialAmount(Currency value) { txtInitialAmount->setText(value.toFixed(2)); }

bool frmEscalations::ApplyToAllItems() const { return chkApplyAllItems->isChecked(); }

void frmEscalations::setApplyToAllItems(bool value) { chkApplyAllItems->setChecked(value); }

void frmEscalations::cmdAccept_Click()
{
    // Set before hide(), because hiding ends a modal run and the caller may then read Accept at
    // once.
    m_accept = true;
    hide();
}

// m_accept is left alone: it starts false and only cmdAccept_Click sets it.
void frmEscalations::cmdCancel_Click() { hide(); }

} // namespace qb
