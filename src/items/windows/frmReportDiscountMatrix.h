#pragma once
// The listings of the price and discount matrices: what to list (all customers or one, a customer
// category or a customer site) and how (grouped, every row, or the ticked rows); Accept writes the
// page and shows it. Report types 1 and 2 show the window; 3 to 5 only run their writer.

#include "items/MatrixReports.h"

#include <QDialog>

#include <cstdint>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qb {

class ListView;

class frmReportDiscountMatrix : public QDialog {
    Q_OBJECT
public:
    explicit frmReportDiscountMatrix(QWidget* parent = nullptr);
    ~frmReportDiscountMatrix() override;

    void WriteReportCustomerItem();
    void WriteReportCustomerCategoryItem();
    void WriteReportCustomerSiteItem();
    // Lays the window out for the report type (1 to 5).
    void setReportType(std::int32_t type);
    std::int32_t ReportType() const { return m_reportType; }

    void radAllCustomers_Click();
    void radSelectedCustomer_Click();
    void radAll_Click();
    void radSelected_Click();
    void btnSelectCustomer_Click();
    void btnSelectCustomerCategory_Click();
    void btnSelectCustomerSite_Click();
    void btnAccept_Click();
    void btnCancel_Click();

    // The choice the writers read.
    MatrixReportChoice Choice() const;

    QGroupBox* frameRadio = nullptr;
    QGroupBox* frameCustomers = nullptr;
    QRadioButton* radAllCustomers = nullptr;
    QRadioButton* radSelectedCustomer = nullptr;
    QRadioButton* radShowAll = nullptr;
    QRadioButton* radAll = nullptr;
    QRadioButton* radSelected = nullptr;
    QLabel* lblCustomerH = nullptr;
    QLineEdit* txtCustomerCode = nullptr;
    QLabel* lblCustomerDesc = nullptr;
    QPushButton* btnSelectCustomer = nullptr;
    QPushButton* btnSelectCustomerCategory = nullptr;
    QPushButton* btnSelectCustomerSite = nullptr;
    ListView* lvSelected = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    void ShowCustomerSelection(bool show);
    void EnableSelectionList(bool enable);
    void FillCustomerRateList();
    void FillCategoryRateList();
    void FillRateList(const QString& table, const QString& keyColumn, const QString& key);
    void Write(std::int32_t type);
    bool PickCustomer(const QString& number, const QString& description, QString& chosen, QString& name);

    std::int32_t m_reportType = 0;
};

// The report window as the chart's Reports menu runs it for a report type.
void RunDiscountMatrixReport(QWidget* parent, std::int32_t reportType);

} // namespace qb
