#pragma once
// A customer's unallocated funds: one line per funds row with the date and number of the money
// document that made it, and their total. Set CustCode, call Form_Load and show it modally.

#include "platform/types/Currency.h"

#include <QDialog>

class QLabel;
class QPushButton;

namespace qb {

class ctlFlexGrid;

class frmUnallocatedFunds : public QDialog {
    Q_OBJECT
public:
    explicit frmUnallocatedFunds(QWidget* parent = nullptr);

    QString CustCode;

    void Form_Load();
    void ApplyCustomerCaptions();
    void SetupHistoryGrid();
    Currency LoadUnallocatedFundsHistory();
    void btnClose_Click();

    QLabel *lblCustCodeH, *lblCustCode, *lblCustDescH, *lblCustDesc, *lblHistoryTotalH, *lblHistoryTotal;
    ctlFlexGrid* fgHistory;
    QPushButton* btnClose;
};

} // namespace qb
