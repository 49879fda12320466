#pragma once
// The tender panel the deposit and departure till windows and the refund tender dialog share:
// its named controls, mapped onto the widget-free TenderPanel whose options carry the copies'
// differences.

#include "pos/TenderPanel.h"
#include "pos/TillPosting.h"
#include "pos/TillSlips.h"

#include <QWidget>

#include <functional>
#include <optional>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;

namespace qb {

class TextBox;

// The controls whose names differ between the copies.
struct TillTenderNames {
    QString paymentTypeLabel;   // "lblPayment", or the dialog's "lblPaymentType"
    QString cardList;           // "cboCreditCardType", "ComboCreditCardType", "cboCCType"
    QString bankList;           // "cboBankType", "ComboBankType"
    QString dueLabel;           // "lblPaymentDue", or the departure window's "Label3"
    QString dueCaption;         // "PAYMENT DUE" or "REFUND DUE"
};

class TillTenderPanel : public QWidget {
public:
    TillTenderPanel(TenderPanelOptions options, const TillTenderNames& names, QWidget* parent);

    // The window's Accept button and action, for Enter in the amount received.
    QPushButton* btnAccept = nullptr;
    std::function<void()> accept;
    // The departure window: whether the number of the chosen contract is there.
    std::function<bool()> searchNumberPresent;

    // The lists filled and left without a selection, so that the first index set is a change;
    // the branch and the cash-book posting are taken as they are now.
    void FillLists();
    // Shown only while account payments are posted under an entry type and Xero is not active.
    void ShowCashbookFrame(bool shown);
    // Back on "Cash" with the lists at their first entries, today's date and every amount "0.00".
    void Clear();
    // The tender and the amounts, in the order the windows list them.
    void EnableFields(bool enabled);

    // The dialog's entry type from its caller, before its first tender change.
    void SetCBEntryType(std::int16_t entryType);
    std::int16_t CBEntryType() const;

    void cboPaymentType_Click();
    void btnCBETSelect_Click();
    void txtPaymentReceived_GotFocus();
    void txtPaymentReceived_Change();
    // The deposit window's check on leaving: false keeps the focus in the box.
    bool txtPaymentReceived_Validate();
    // The departure window's leaving: a number rewritten "0.00".
    void txtPaymentReceived_LostFocus();

    int TenderIndex() const;
    TillTenderInput TenderInput() const;
    // The tender, the payment date, the amount received and the change.
    void FillPaymentInput(TillPaymentInput& in) const;
    TillSlipTender SlipTender() const;

    QLabel *lblPaymentNumber1 = nullptr, *lblPaymentNumber2 = nullptr, *lblPaymentDate = nullptr, *lblCBET = nullptr,
           *lblCBDescription = nullptr, *lblCBAccount = nullptr, *lblPaymentReceived = nullptr, *lblChange = nullptr;
    QComboBox *cboPaymentType = nullptr, *cardTypes = nullptr, *bankTypes = nullptr;
    TextBox *txtPaymentNumber1 = nullptr, *txtPaymentNumber2 = nullptr, *txtPaymentDue = nullptr,
            *txtPaymentReceived = nullptr, *txtChange = nullptr;
    QDateEdit* dpPaymentDate = nullptr;
    QGroupBox* frameCashbook = nullptr;
    QPushButton* btnCBETSelect = nullptr;

private:
    void build(const TillTenderNames& names);
    TenderPanel& model();
    void showEntryType();

    TenderPanelOptions m_options;
    std::optional<TenderPanel> m_model;
    std::int16_t m_callerEntryType = 0;
};

} // namespace qb
