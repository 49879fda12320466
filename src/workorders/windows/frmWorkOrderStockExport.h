#pragma once
// The month's work-order stock movements exported to a text file for the accounting package:
// new movements, or exported ones again, listed by month and year and ticked for the export; the
// date written in the workstation's form or in a pattern of the package's. Call Form_Load and
// show it modally.

#include "workorders/StockExport.h"

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace qb {

class ListView;
class TextBox;

class frmWorkOrderStockExport : public QDialog {
    Q_OBJECT
public:
    explicit frmWorkOrderStockExport(QWidget* parent = nullptr);

    void Form_Load();
    void FillMonthList();
    void FillYearList();
    void SetupMovementColumns();
    void LoadMovements(bool newMovements);
    void BuildDateFormat();
    QString FormatExportDate(const DateTime& date) const;
    // At least 1 prepares the bar for that many rows; 0 advances it by one.
    void ShowExportProgress(int rows);
    void ExportMovements();

    void radNew_Click();
    void radExported_Click();
    void cboMonthFrom_Click();
    void cboYearFrom_Click();
    void chkPastelDateFormat_Click();
    // The sequence, year form and separator controls.
    void DateFormatControl_Click();
    void btnSelectAll_Click();
    void btnSelectNone_Click();
    void btnExport_Click();
    void btnCancel_Click();

    const QString& DatePattern() const { return m_datePattern; }

    QRadioButton *radNew, *radExported, *radDMY, *radMDY, *radYMD, *radShortFormat, *radLongFormat;
    QComboBox *cboMonthFrom, *cboYearFrom;
    ListView* lvWoTrans;
    QPushButton *btnSelectAll, *btnSelectNone, *btnExport, *btnCancel;
    TextBox *txtDateFormat, *txtInventoryAdjustAcc, *txtSeparator, *txtPastelDate;
    QCheckBox* chkPastelDateFormat;
    QGroupBox *frameSequence, *frameYear;
    QLabel *lblPastelDate, *lblPastelDateH, *lblServiceH;
    QProgressBar* prgSupervisorGeneral;

private:
    void reloadInMode();

    QString m_datePattern;
};

} // namespace qb
