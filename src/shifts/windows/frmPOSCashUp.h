#pragma once
// "Shift Cash Up": the signed-in user reviews their own shift by kind of document, counts the
// money against the cash the till should hold and closes the shift.

#include "platform/types/Currency.h"
#include "shifts/CashUpState.h"

#include <QDialog>

#include <memory>

class QComboBox;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qb {

class ctlFlexGrid;
class frmMoneyCount;

class frmPOSCashUp : public QDialog {
    Q_OBJECT
public:
    explicit frmPOSCashUp(QWidget* parent = nullptr);
    ~frmPOSCashUp() override;

    void Form_Load();
    void ComboTransactionType_Click();
    void btnMoneyCount_Click();
    void btnCashUp_Click();
    void btnDetailedReport_Click();
    void btnDailyTakings_Click();
    void btnReport_Click();
    void btnClose_Click() { accept(); }

    frmMoneyCount* MoneyCountWindow() const { return m_moneyCount.get(); }

    QLabel* lblShiftNumberDesc = nullptr;
    QLabel* lblUserDesc = nullptr;
    QLabel* lblShiftStartDesc = nullptr;
    QLabel* lblShiftEndDesc = nullptr;
    QLabel* lblShiftStatus = nullptr;
    QComboBox* ComboTransactionType = nullptr;
    ctlFlexGrid* fgTransactions = nullptr;
    QLabel* lblShiftTotal = nullptr;
    QLineEdit* txtShiftTotal = nullptr;
    QLabel* lblPhysicalAmount = nullptr;
    QLineEdit* txtPhysicalAmount = nullptr;
    QLabel* lblShortage = nullptr;
    QLabel* lblShortageMadeOf = nullptr;
    QLineEdit* txtShortage = nullptr;
    QPushButton* btnMoneyCount = nullptr;
    QPushButton* btnCashUp = nullptr;
    QPushButton* btnDetailedReport = nullptr;
    QPushButton* btnDailyTakings = nullptr;
    QPushButton* btnReport = nullptr;
    QPushButton* btnClose = nullptr;

private:
    void ClearShiftDisplay();
    void FillTransactionTypes();
    void SetupTransactionGrid();
    void LoadUserShift();
    void FillTransactionGrid();
    void showShortage(Currency amount);
    static void showStatus(QLabel* label, const QString& text, const QColor& colour);

    QString m_shiftNumber;
    bool m_shiftOpen = false;
    int m_lastKind = -1;
    Currency m_shiftTotal;
    Currency m_shortage;
    bool m_counted = false;   // a count was accepted at least once
    ShiftDocumentsMark m_mark;   // the documents the shown figures, and so the count, rest on
    std::unique_ptr<frmMoneyCount> m_moneyCount;
};

} // namespace qb
