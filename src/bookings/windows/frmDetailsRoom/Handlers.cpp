// Which rule each control's events run.

#include "bookings/windows/frmDetailsRoom/frmDetailsRoom.h"

#include "bookings/windows/ctlAddCosts.h"
#include "controls/ComboBox.h"
#include "controls/ControlHelpers.h"
#include "controls/TextBox.h"
#include "controls/ctlFlexGrid.h"
#include "platform/types/Variant.h"
#include "platform/ui/Prompts.h"

#include <QCheckBox>
#include <QDateEdit>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QSpinBox>
#include <QTabWidget>
#include <QTimer>
#include <QTreeWidget>

using namespace Qt::StringLiterals;

namespace qb {

namespace {

// Discards every key typed into a control whose value is chosen, not typed (focus keys pass).
class KeyDiscarder : public QObject {
public:
    using QObject::QObject;

protected:
    // Returning true ends the event, so the control never sees the key: letters, Delete and even
    // the arrow keys are dropped. Tab, Backtab, F5 and Escape go through. Mouse and other events
    // are left alone, and text set by code still arrives.
    bool eventFilter(QObject* watched, QEvent* event) override
    {
        if (event->type() == QEvent::KeyPress) {
            // The cast is valid because the event type was found to be KeyPress just before.
            const int key = static_cast<QKeyEvent*>(event)->key();
            if (key != Qt::Key_Tab && key != Qt::Key_Backtab && key != Qt::Key_F5 && key != Qt::Key_Escape)
                return true;
        }
        return QObject::eventFilter(watched, event);
    }
};

} // namespace

// Ties control signals to the window's methods. The controls must already have been built by
// buildWindow, because their pointers are used at once; values set while building therefore run no
// handler from here. The choice of signal matters: activated and clicked do not fire when code
// changes the value, while textChanged, currentIndexChanged, toggled and valueChanged do, so a
// handler that writes to another connected field sets off that field's handler too.
void frmDetailsRoom::connectHandlers()
{
    auto* discard = new KeyDiscarder(this);
    cboItems->installEventFilter(discard);
    // An editable combo box has an inner line edit that takes the typing, so the filter must sit
    // on both. lineEdit() is null for a combo box that is not editable.
    if (cboItems->lineEdit())
        cboItems->lineEdit()->installEventFilter(discard);
    txtCustCode->installEventFilter(discard);
    connect(cboItems, &QComboBox::activated, this, [this] { cboItems_Click(); });
    connect(cboOHDStatus, &QComboBox::currentIndexChanged, this, [this] { cboOHDStatus_Click(); });
    connect(cboBranches, &QComboBox::currentIndexChanged, this, [this] { cboBranches_Click(); });
    connect(cboTaxCode, &QComboBox::activated, this, [this] { cboTaxCode_Click(); });
    connect(btnSearch, &QPushButton::clicked, this, [this] { btnSearch_Click(); });
    connect(btnSearchAgents, &QPushButton::clicked, this, [this] { btnSearchAgents_Click(); });
    connect(btnCancelledNotes, &QPushButton::clicked, this, [this] { btnCancelledNotes_Click(); });
    connect(btnAuditLog, &QPushButton::clicked, this, [this] { btnAuditLog_Click(); });
    connect(txtCustCode, &QLineEdit::textChanged, this, [this] { txtCustCode_Change(); });
    connect(txtAgentCode, &QLineEdit::textChanged, this, [this] { UpdateAcceptState(); });
    connect(txtComments, &QLineEdit::textChanged, this, [this] { txtComments_Change(); });
    // Whatever key is pressed is zeroed, and the focus moves to Accept if that button is enabled;
    // otherwise it stays where it is.
    txtBookingNumber->onKeyPress = [this](std::int16_t& key) {
        key = 0;
        if (btnAccept->isEnabled())
            btnAccept->setFocus();
    };
    // Enter (key 13) moves from one address box to the next. The loop stops at index 3 because it
    // reads i + 1, so box 4 gets no handler. Box 2 leads to box 3, which crosses from the
    // collection frame into the pickup frame.
    for (std::size_t i = 0; i < 4; ++i) {
        TextBox* next = txtDAddress[i + 1];
        txtDAddress[i]->onKeyPress = [next](std::int16_t& key) {
            if (key == 13) {
                key = 0;
                next->setFocus();
            }
        };
    }

    connect(txtDurationCharged, &QLineEdit::textChanged, this, [this] { txtDurationCharged_Change(); });
    txtDurationCharged->onValidate = [this](bool& cancel) { cancel = !txtDurationCharged_Validate(); };
    txtDurationCharged->onGotFocus = [this] { SelectAllText(*txtDurationCharged); };
    // The arrows write their value into the text box, and setText fires txtDurationCharged_Change
    // when the text differs. The validation is then called directly and its result is ignored,
    // unlike in onValidate, where a failure sets cancel.
    connect(upDownChargedDuration, &QSpinBox::valueChanged, this, [this](int value) {
        txtDurationCharged->setFocus();
        txtDurationCharged->setText(QString::number(value));
        txtDurationCharged_Validate();
        if (Variant(txtDiscountAmount->text()).isNumeric() && Variant(txtDiscountAmount->text()).toDouble() != 0) {
            chkTax_Click();
            chkTax->setChecked(false);
        }
    });
    connect(radPricePerItem, &QRadioButton::clicked, this, [this] { radPricePerItem_Click(); });
    // Both radio buttons run the same method, so the call itself does not tell which one was
    // clicked.
    connect(radPricePerPerson, &QRadioButton::clicked, this, [this] { radPricePerItem_Click(); });
    connect(txtQtyMain, &QLineEdit::textChanged, this, [this] { txtQtyMain_Change(); });
    txtQtyMain->onGotFocus = [this] { SelectAllText(*txtQtyMain); };
    // The number check comes first, and the sign is tested only on text that passed it. For
    // example, "-3" is refused with the message, while "0" is accepted.
    txtQtyMain->onValidate = [this](bool& cancel) {
        cancel = !ValidateNumberBox(*txtQtyMain);
        if (!cancel && Variant(txtQtyMain->text()).toDouble() < 0) {
            cancel = true;
            ui::prompts().msgBox(u"The value you entered is invalid."_s, ui::vbExclamation, u"Incorrect Value"_s);
        }
    };
    connect(UpDownQty, &QSpinBox::valueChanged, this, [this](int value) {
        txtQtyMain->setFocus();
        txtQtyMain->setText(QString::number(value));
        // Unlike the duration arrows, a quantity change touches the tax only while the second
        // price basis is selected, and only with a discount other than zero.
        if (radPricePerPerson->isChecked() && Variant(txtDiscountAmount->text()).isNumeric() &&
            Variant(txtDiscountAmount->text()).toDouble() != 0) {
            chkTax_Click();
            chkTax->setChecked(false);
        }
    });
    connect(txtCategory, &QLineEdit::textChanged, this, [this] { txtCategory_Change(); });
    connect(btnSelectCategory, &QPushButton::clicked, this, [this] { btnSelectCategory_Click(); });
    connect(btnClearCategory, &QPushButton::clicked, this, [this] { btnClearCategory_Click(); });
    connect(btnSplit, &QPushButton::clicked, this, [this] { btnSplit_Click(); });
    connect(btnFClose, &QPushButton::clicked, this, [this] { btnFClose_Click(); });
    connect(fgSplit, &ctlFlexGrid::ItemClick, this, [this] { fgSplit_Click(fgSplit->Row(), fgSplit->Col()); });

    connect(txtPriceExcl, &QLineEdit::textChanged, this, [this] { txtPriceExcl_Change(); });
    connect(txtPriceIncl, &QLineEdit::textChanged, this, [this] { txtPriceIncl_Change(); });
    connect(chkTax, &QCheckBox::toggled, this, [this] { chkTax_Click(); });
    connect(radDiscountPerc, &QRadioButton::clicked, this, [this] { radDiscountPerc_Click(); });
    connect(radDiscountAmount, &QRadioButton::clicked, this, [this] { radDiscountAmount_Click(); });
    connect(txtDiscountPerc, &QLineEdit::textChanged, this, [this] { txtDiscountPerc_Change(); });
    connect(txtDiscountAmount, &QLineEdit::textChanged, this, [this] { txtDiscountAmount_Change(); });
    connect(upDownDiscountPerc, &QSpinBox::valueChanged, this, [this](int value) {
        txtDiscountPerc->setFocus();
        txtDiscountPerc->setText(QString::number(value));
    });
    connect(chkApplyServiceCharge, &QCheckBox::toggled, this, [this] { chkApplyServiceCharge_Click(); });
    // The pointer b is captured by value because the loop variable is gone when the callbacks run.
    // The discount percentage is set up apart since it is checked as a number, not as an amount.
    for (TextBox* b : {txtPriceExcl, txtPriceIncl, txtDiscountAmount, txtSupplierPriceIncl}) {
        b->onGotFocus = [b] { SelectAllText(*b); };
        b->onValidate = [b](bool& cancel) { cancel = !ValidateAmountBox(*b); };
    }
    txtDiscountPerc->onGotFocus = [this] { SelectAllText(*txtDiscountPerc); };
    txtDiscountPerc->onValidate = [this](bool& cancel) { cancel = !ValidateNumberBox(*txtDiscountPerc); };
    connect(fgAddCosts, &ctlAddCosts::Changed, this, [this] { fgAddCosts_Changed(); });
    // The user's click only: the window's own changes run the handling through the charges rules.
    connect(chkTariffToReservation, &QCheckBox::clicked, this, [this] { chkTariffToReservation_Click(); });
    connect(chkCostToReservation, &QCheckBox::clicked, this, [this] { chkCostToReservation_Click(); });
    connect(btnSubhire, &QPushButton::clicked, this, [this] { btnSubhire_Click(); });
    connect(txtSubhireNum, &QLineEdit::textChanged, this, [this] { txtSubhireNum_Change(); });
    connect(btnAddTag, &QPushButton::clicked, this, [this] { btnAddTag_Click(); });
    connect(btnRemoveTag, &QPushButton::clicked, this, [this] { btnRemoveTag_Click(); });
    connect(lvTagAllocation, &QTreeWidget::itemDoubleClicked, this, [this] { lvTagAllocation_DblClick(); });

    connect(cboStatus, &QComboBox::currentIndexChanged, this, [this] { cboStatus_Click(); });
    connect(btnUpdateInv, &QPushButton::clicked, this, [this] { btnUpdateInv_Click(); });
    connect(btnUnupdate, &QPushButton::clicked, this, [this] { btnUnupdate_Click(); });
    connect(btnRefresh, &QPushButton::clicked, this, [this] { btnRefresh_Click(); });
    connect(btnDisplay, &QPushButton::clicked, this, [this] { btnDisplay_Click(); });
    connect(lvInHouse, &QTreeWidget::itemDoubleClicked, this, [this] { btnDisplay_Click(); });
    lvInHouse->header()->setSectionsClickable(true);
    // Once a header has been clicked, sorting stays enabled here, so rows added later are placed
    // in sorted order rather than at the end.
    connect(lvInHouse->header(), &QHeaderView::sectionClicked, this, [this](int column) {
        // Text order, as the list compares: amounts and dates sort as text.
        lvInHouse->setSortingEnabled(true);
        lvInHouse->sortItems(column, lvInHouse->header()->sortIndicatorOrder());
    });
    connect(btnAccept, &QPushButton::clicked, this, [this] { btnAccept_Click(); });
    connect(btnCancel, &QPushButton::clicked, this, [this] { btnCancel_Click(); });
    connect(dpResDateStart, &QDateEdit::dateChanged, this, [this] { dpResDateStart_Change(); });
    connect(dpResDateEnd, &QDateEdit::dateChanged, this, [this] { dpResDateEnd_Change(); });
    connect(ProvDateDuePicker, &QDateEdit::dateChanged, this, [this] { ProvDateDuePicker_Change(); });
    connect(ssTab1, &QTabWidget::currentChanged, this, [this](int tab) { ssTab1_Click(tab); });
    connect(tmrBlink, &QTimer::timeout, this, [this] { tmrBlink_Timer(); });
    // The deposit controls are connected in a method of their own, which needs buildDepositTab to
    // have run.
    connectDepositHandlers();
}

} // namespace qb
