#pragma once
// "Money Count": the cashier counts the till by denomination and tender, less the float, against
// the cash the shift should hold. The caller sets the shift's totals, shows the window and reads
// the counted results back; the window hides itself and never unloads.

#include "shifts/CountSlip.h"
#include "shifts/MoneyCount.h"

#include <QDialog>
#include <QImage>

#include <array>
#include <memory>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;
class QSpinBox;

namespace qb {

class TextBox;

class frmMoneyCount : public QDialog {
    Q_OBJECT
public:
    explicit frmMoneyCount(QWidget* parent = nullptr);

    // The caller's totals, each shown "#0.00"; a new shift cash total recalculates.
    void setShiftTotal(float amount);
    void setShiftTotalCash(float amount);
    void setAccountAmount(float amount);
    void setInternalPayment(float amount);
    void setGroupAmount(float amount);
    void setInvCNAmount(float amount);

    // The results of the last Accept; 0 until then.
    const MoneyCountResults& Results() const { return m_results; }
    float PhysicalAmount() const { return m_results.PhysicalAmount; }
    float ShortOver() const { return m_results.ShortOver; }
    // The counting panel as last captured; null until the first capture.
    const QImage& ScreenCapture() const { return m_capture; }

    void LoadPrinterChoices();
    void CalculateCash();
    void CalculateTotals();
    void CapturePanel();
    void btnAccept_Click();
    void btnCancel_Click();

    // "Report" and "Screen Capture": each takes a fresh picture of the panel and prints it on the
    // chosen printer, with the count slip's texts for the first.
    void PrintCountSlip();
    void PrintScreenCapture();
    CountSlipTexts SlipTexts() const;

    TextBox* txtQty(int index) const { return m_txtQty[static_cast<std::size_t>(index)]; }
    QSpinBox* UpDown(int index) const { return m_upDown[static_cast<std::size_t>(index)]; }
    TextBox* txtChequeAmount() const { return m_cheque; }
    TextBox* txtCreditCardAmount() const { return m_creditCard; }
    TextBox* txtBankTransferAmount() const { return m_bankTransfer; }
    TextBox* txtVouchersAmount() const { return m_vouchers; }
    TextBox* txtOtherAmount() const { return m_other; }
    TextBox* txtFloatAmount() const { return m_float; }
    TextBox* txtComments() const { return m_comments; }
    QLabel* lblCashAmount() const { return m_lblCash; }
    QLabel* lblTotalAmount() const { return m_lblTotal; }
    QLabel* lblPhysicalAmount() const { return m_lblPhysical; }
    QLabel* lblShortage() const { return m_lblShortage; }
    QLabel* lblShortageAmount() const { return m_lblShortageAmount; }
    QLabel* lblShortageMadeOf() const { return m_lblShortageMadeOf; }
    QLabel* lblShiftTotalCashAmount() const { return m_lblShiftTotalCash; }
    QLabel* lblAccountAmount() const { return m_lblAccount; }
    QLabel* lblInHouseAmount() const { return m_lblInHouse; }
    QLabel* lblGroupAmount() const { return m_lblGroup; }
    QLabel* lblInvCNAmount() const { return m_lblInvCN; }
    QLabel* lblShiftTotalAmount() const { return m_lblShiftTotal; }
    QComboBox* cboPrinter() const { return m_cboPrinter; }
    QFrame* FrameOverall() const { return m_frame; }
    QPushButton* btnReport() const { return m_btnReport; }
    QPushButton* btnScreenCapture() const { return m_btnScreenCapture; }

protected:
    void closeEvent(QCloseEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;

private:
    void readTexts();
    void showShortage();
    std::array<TextBox*, 5> tenderBoxes() const;

    MoneyCount m_count;
    MoneyCountResults m_results;
    QImage m_capture;

    std::array<TextBox*, MoneyCount::kDenominations> m_txtQty{};
    std::array<QSpinBox*, MoneyCount::kDenominations> m_upDown{};
    TextBox* m_cheque = nullptr;
    TextBox* m_creditCard = nullptr;
    TextBox* m_bankTransfer = nullptr;
    TextBox* m_vouchers = nullptr;
    TextBox* m_other = nullptr;
    TextBox* m_float = nullptr;
    TextBox* m_comments = nullptr;
    QLabel* m_lblCash = nullptr;
    QLabel* m_lblTotal = nullptr;
    QLabel* m_lblPhysical = nullptr;
    QLabel* m_lblShortage = nullptr;
    QLabel* m_lblShortageAmount = nullptr;
    QLabel* m_lblShortageMadeOf = nullptr;
    QLabel* m_lblShiftTotalCash = nullptr;
    QLabel* m_lblAccount = nullptr;
    QLabel* m_lblInHouse = nullptr;
    QLabel* m_lblGroup = nullptr;
    QLabel* m_lblInvCN = nullptr;
    QLabel* m_lblShiftTotal = nullptr;
    QComboBox* m_cboPrinter = nullptr;
    QFrame* m_frame = nullptr;
    QPushButton* m_btnReport = nullptr;
    QPushButton* m_btnScreenCapture = nullptr;
};

// The restaurant's one money count window, kept loaded between cash-ups.
frmMoneyCount& MoneyCountWindow();
void UnloadMoneyCountWindow();

} // namespace qb
