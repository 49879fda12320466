#pragma once
// The month-end report (type 0) and the monthly rental commission report (type 1): a month, a
// year and a sort order, and for the commission a paid-state filter.

#include <QDialog>

#include <cstdint>

class QComboBox;
class QLabel;
class QPushButton;

namespace qb {

class frmMonthReport : public QDialog {
    Q_OBJECT
public:
    explicit frmMonthReport(QWidget* parent = nullptr);

    void setReportType(std::int32_t value) { m_reportType = value; }
    void Form_Load();
    void LoadPeriodLists();
    void btnAccept_Click();
    void btnCancel_Click();

    QLabel* lblMonth = nullptr;
    QComboBox* cboMonth = nullptr;
    QLabel* lblYear = nullptr;
    QComboBox* cboYear = nullptr;
    QLabel* lblSortBy = nullptr;
    QComboBox* cboSortOrder = nullptr;
    QLabel* lblFilter = nullptr;
    QComboBox* cboFilter = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    std::int32_t m_reportType = 0;
};

} // namespace qb
