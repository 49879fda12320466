#pragma once
// The filtered work-order list: a date range, one technician, work-order types and statuses,
// and a sort column; Accept checks the choices, writes the page and shows it. The window stays
// open for further runs; the chosen technician stays as long as the window.

#include "workorders/WorksOrdersFilteredPage.h"

#include <QDialog>

#include <array>

class QCheckBox;
class QComboBox;
class QDateTimeEdit;
class QLabel;
class QLineEdit;
class QPushButton;

namespace qb {

class frmWorksOrdersFiltered : public QDialog {
    Q_OBJECT
public:
    explicit frmWorksOrdersFiltered(QWidget* parent = nullptr);

    void Form_Load();
    void chkApplyDate_Click();
    void chkApplyTech_Click();
    void chkApplyType_Click();
    void chkApplyStatus_Click();
    void btnBrowse_Click();
    void txtTech_Change();
    void btnAccept_Click();

    // The filter as the controls stand.
    WorksOrdersFilter Filter() const;
    const QString& TechCode() const { return m_techCode; }

    QCheckBox* chkApplyDate = nullptr;
    QLabel* lblDateStart = nullptr;
    QDateTimeEdit* dtStart = nullptr;
    QLabel* lblDateEnd = nullptr;
    QDateTimeEdit* dtEnd = nullptr;
    QCheckBox* chkApplyTech = nullptr;
    QLabel* lblTech = nullptr;
    QLineEdit* txtTech = nullptr;
    QPushButton* btnBrowse = nullptr;
    QCheckBox* chkApplyType = nullptr;
    QCheckBox* chkInternal = nullptr;
    QCheckBox* chkExternal = nullptr;
    QCheckBox* chkSupplier = nullptr;
    QCheckBox* chkApplyStatus = nullptr;
    // New, Quotation, Quotation Accepted, Workshop, Completed, Invoiced, Cancelled, Cash Outstanding.
    std::array<QCheckBox*, 8> chkStatus{};
    QLabel* lblOrderBy = nullptr;
    QComboBox* cboOrderBy = nullptr;
    QPushButton* btnAccept = nullptr;

private:
    QString m_techCode;
    bool m_choosing = false;
};

void OpenWorksOrdersFiltered(QWidget* parent);

} // namespace qb
