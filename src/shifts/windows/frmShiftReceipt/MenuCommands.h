#pragma once
// The shift window's menu entries that open a report, a page or another window.

#include <QObject>

namespace qb {

class frmShiftReceipt;

class ShiftMenuCommands : public QObject {
    Q_OBJECT
public:
    explicit ShiftMenuCommands(frmShiftReceipt& window);

    void PrintCashUpSlip(bool open);
    void mnuReportsShiftReportPerUser_Click();
    void mnuDetailedShiftReport_Click();
    void mnuShiftPreImportSummary_Click();
    void mnuShiftOptionsRecon_Click();
    void mnuPOSCashUp_Click();
    void mnuShiftSummary_Click();
    void mnuPrint_Click();

private:
    QString RightClickedShift() const;

    frmShiftReceipt& m_window;
};

} // namespace qb
