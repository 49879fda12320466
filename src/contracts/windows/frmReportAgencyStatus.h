#pragma once
// The agency status report's choices: which contracts by time and the order of the rows. Accept
// writes the report and shows it; the window stays open for another choice.

#include <QDialog>

#include <array>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace qb {

class frmReportAgencyStatus : public QDialog {
    Q_OBJECT
public:
    explicit frmReportAgencyStatus(QWidget* parent = nullptr);

    void radOption_Click(int index);
    void btnAccept_Click();
    void btnCancel_Click();

    QGroupBox* frameOptions;
    std::array<QRadioButton*, 4> radOption{};
    QDateEdit* dpDate;
    QLabel* lblReportDescription;
    QGroupBox* frameSortOrder;
    QComboBox* cboSortOrder;
    QPushButton* btnAccept;
    QPushButton* btnCancel;

private:
    void FillAgencySortOrders();
    int chosenOption() const;
};

void OpenAgencyStatusReport(QWidget* parent);

} // namespace qb
