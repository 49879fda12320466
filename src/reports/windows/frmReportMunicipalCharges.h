#pragma once
// "Municipal Charges Report": the municipal charges on the bookings of a month, sorted by
// municipality or by item. The window stays open for another month.

#include <QDialog>

#include <array>

class QComboBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace qb {

class frmReportMunicipalCharges : public QDialog {
    Q_OBJECT
public:
    explicit frmReportMunicipalCharges(QWidget* parent = nullptr);

    void Form_Load();
    void FillSortOptions();
    void btnAccept_Click();
    void btnCancel_Click();
    void RunReport();

    QGroupBox* frameCriteria = nullptr;
    QLabel* lblMonth = nullptr;
    QComboBox* cboMonth = nullptr;
    QLabel* lblYear = nullptr;
    QLineEdit* txtYear = nullptr;
    std::array<QToolButton*, 2> upYear{};
    QLabel* lblSortBy = nullptr;
    QComboBox* cboSortBy = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;
};

} // namespace qb
