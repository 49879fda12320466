#pragma once
// The window in which a waiter looks over the transactions of the shift and closes it (cash-up
// mode), or sees his own transactions of the shift with their amounts (shift report mode).

#include "restaurant/RestaurantCashUp.h"

#include <QDialog>

#include <cstdint>

class QLabel;
class QPushButton;

namespace qb {

class ctlFlexGrid;

class frmRestShiftCashUp : public QDialog {
    Q_OBJECT
public:
    explicit frmRestShiftCashUp(QWidget* parent = nullptr);

    // Set before loading: true cashes up, false shows the shift report.
    void setCashup(bool cashUp) { mblnCashup = cashUp; }
    // Whether the content is shown; a refused cash-up leaves it hidden and the window closes.
    bool Ready() const { return m_ready; }
    Currency ShortOver() const { return mcurShortOver; }
    const ShiftSummary& Summary() const { return m_summary; }

    void Form_Load();
    void Form_Activate();
    void FgShiftSum_Click(int row, int col);
    void cmdMoneyCount_Click();
    void cmdOkShift_Click();
    void cmdPrintSum_Click();
    void btnDetailedReport_Click();
    void cmdCancelShift_Click();

    QWidget* FrameShiftCashUp = nullptr;
    QLabel* lblShiftSumHead = nullptr;
    QLabel* lblTableServed = nullptr;
    QLabel* lblItems = nullptr;
    ctlFlexGrid* FgShiftSum = nullptr;
    QLabel* lblShiftSumInstructions = nullptr;
    QLabel* lblShiftTotal = nullptr;
    QLabel* lblShiftTotal1 = nullptr;
    QLabel* lblGratuity = nullptr;
    QLabel* lblGratuity1 = nullptr;
    QPushButton* btnDetailedReport = nullptr;
    QPushButton* cmdPrintSum = nullptr;
    QPushButton* cmdMoneyCount = nullptr;
    QPushButton* cmdOkShift = nullptr;
    QPushButton* cmdCancelShift = nullptr;

protected:
    void showEvent(QShowEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;

private:
    // False when the cash-up is refused (the message shown).
    bool BuildCashUpSummary();
    void BuildShiftReport();
    void FillGrid(bool rightAligned);
    void SizeColumns();
    void ShowTransactionItems(int row);
    QString ShiftNumber() const;

    bool mblnCashup = true;
    bool m_ready = false;
    ShiftSummary m_summary;
    Currency mcurShortOver;
};

} // namespace qb
