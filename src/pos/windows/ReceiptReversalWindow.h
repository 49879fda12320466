#pragma once
// What the payment reversal and the contract refund windows share: the picked receipt's fields,
// the receipt grid with its total, the tender and refund date, the printer list, the cashier
// labels, the overpayment box, and an Accept that reverses the whole receipt in one posting
// before its slips are printed.

#include "pos/ReceiptReversal.h"

#include <QDialog>
#include <QList>

#include <cstdint>
#include <functional>
#include <optional>

class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QVBoxLayout;

namespace qb {

class TextBox;
class ctlFlexGrid;

class ReceiptReversalWindow : public QDialog {
    Q_OBJECT
public:
    // Each time the window becomes active: false when it closed itself (no open shift).
    bool Form_Activate();
    void txtTrnNum_Change();
    void txtOverpayment_Change();
    void txtOverpayment_GotFocus();
    void btnClose_Click();

    // The tender and the refund date, enabled once a receipt is picked.
    virtual void EnableReversalOptions(bool enable);

    const QList<ReceiptReversalRow>& ReceiptRows() const { return m_rows; }

    QFrame *frameLeftPanel = nullptr, *frameBottomPanel = nullptr, *shpLftPanelBorder = nullptr,
           *shpBtmPanelBorder = nullptr;
    QGroupBox *frameSearch = nullptr, *frameCashBank = nullptr, *framePrint = nullptr;
    QRadioButton *radResOverpayment = nullptr, *radCash = nullptr, *radBank = nullptr;
    QLabel *lblTrnNum = nullptr, *lblCustCode = nullptr, *lblCustDesc = nullptr, *lblResNum = nullptr,
           *lblResOverpayment = nullptr, *lblPaymentReversalAmount = nullptr, *lblPaymentReversalDate = nullptr,
           *lblPrint = nullptr, *lblUsernameH = nullptr, *lblUserName = nullptr, *lblShiftNumberH = nullptr,
           *lblShiftNumber = nullptr;
    TextBox *txtTrnNum = nullptr, *txtCustCode = nullptr, *txtCustDesc = nullptr, *txtResNum = nullptr,
            *txtOverpayment = nullptr, *txtPaymentReversalAmount = nullptr;
    QPushButton *btnSearchBrowse = nullptr, *btnAccept = nullptr, *btnClose = nullptr;
    ctlFlexGrid* fgTransactions = nullptr;
    QDateEdit* dpPaymentReversalDate = nullptr;
    QComboBox* cboPrinter = nullptr;

protected:
    ReceiptReversalWindow(QWidget* parent, const QString& caption);
    // Places a further reversal option above the overpayment refund.
    void AddOption(QRadioButton*& option, const QString& name, const QString& caption);

    void LoadPrinterChoices();
    // Colours, panel borders, the cashier and shift captions and an empty grid.
    void InitialiseWindowLayout();
    void ResetReceiptGrid();
    void SetUpGridColumns();
    // The overpayment box and the total "0.00", today's date, no rows, Accept disabled.
    void ClearReversalFields();
    // The picked receipt's fields emptied.
    void ClearReceipt();
    // The pick list of that kind; a receipt other than the one shown is loaded.
    void PickReceipt(const QString& kind, std::optional<std::int32_t> groupNumber);
    void LoadReceiptRows(const QString& custCode, const QString& documentNum);
    // The option that enables the overpayment box: the fields cleared and the box focused.
    void OverpaymentOptionChosen();

    // Asks, reverses the listed receipt in one posting and prints its slips. False (nothing
    // written) when the cashier says No, the check refuses, there are no rows or the posting
    // failed, which is reported and leaves the window as it was.
    bool ReverseReceipt(bool overpaymentRefund, const std::function<bool()>& check);
    void PrintReversalSlip(const ReversalSlip& slip);

    void showEvent(QShowEvent* event) override;
    // The border shapes follow their panels.
    void resizeEvent(QResizeEvent* event) override;

private:
    void SizePanelBorders();
    QVBoxLayout* m_options = nullptr;
    std::optional<std::int32_t> m_groupNumber;
    QList<ReceiptReversalRow> m_rows;
};

} // namespace qb
