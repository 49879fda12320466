#pragma once
// The contract list window: a period, the contract statuses, a sort and a destination. Opened as
// one of three lists (mnuUnupdateInv, mnuUpdateInv, mnuIncome); Accept prints or shows that list
// and the window stays open for another run.

#include <QDialog>

#include <cstdint>
#include <vector>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QFrame;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QWidget;

namespace qb {

class frmListInvoiced : public QDialog {
    Q_OBJECT
public:
    explicit frmListInvoiced(QWidget* parent = nullptr);

    void Form_Load();
    void mnuIncome();
    void mnuUnupdateInv();
    void mnuUpdateInv();
    void radSelect_Click(int index);
    void chkStatus_Click(int index);
    void dpDateStart_Change();
    void dpDateEnd_Change();
    void btnAccept_Click();
    void btnClose_Click();
    // "Status IN ('A', 'L')" of the ticked legend rows; empty when none is ticked.
    QString StatusCondition() const;
    std::int16_t ListKind() const { return m_kind; }

    QGroupBox* frameReportPrint = nullptr;
    QLabel* lblReportPrint = nullptr;
    QComboBox* cboReportPrinter = nullptr;
    QLabel* Label1 = nullptr;
    QComboBox* cboSort = nullptr;
    QGroupBox* Frame1 = nullptr;
    QWidget* picLegends = nullptr;
    std::vector<QCheckBox*> chkStatus;
    std::vector<QFrame*> shpStatus;
    std::vector<QLabel*> lblStatus;
    QRadioButton* radSelect[2] = {nullptr, nullptr};
    QLabel* lblStartDate = nullptr;
    QDateEdit* dpDateStart = nullptr;
    QLabel* lblEndDate = nullptr;
    QDateEdit* dpDateEnd = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnClose = nullptr;

private:
    void LoadStatusLegend();
    void LoadSortList();
    void LoadPrinterList();

    std::int16_t m_kind = 1;
    // The status table entry of each legend row.
    std::vector<int> m_rowStatus;
};

} // namespace qb
