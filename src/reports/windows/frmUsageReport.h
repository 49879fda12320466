#pragma once
// "Usage Report": the bookings arriving within a period, for all item tariffs or the ticked ones.
// Accept writes the page and closes the window.

#include <QDialog>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

namespace qb {

class ListView;

class frmUsageReport : public QDialog {
    Q_OBJECT
public:
    explicit frmUsageReport(QWidget* parent = nullptr);

    void Form_Load();
    void LoadTariffList();
    void radAll_Click();
    void radSelected_Click();
    void dpDateStart_Change();
    void dpDateEnd_Change();
    void btnAccept_Click();
    void btnCancel_Click();
    void WriteUsageReport();

    QLabel* lblStartDate = nullptr;
    QLabel* lblEndDate = nullptr;
    QDateEdit* dpDateStart = nullptr;
    QDateEdit* dpDateEnd = nullptr;
    QGroupBox* frameRadio = nullptr;
    QRadioButton* radAll = nullptr;
    QRadioButton* radSelected = nullptr;
    ListView* lvCategories = nullptr;
    QLabel* lblSort = nullptr;
    QComboBox* cboSortOrder = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;
};

} // namespace qb
