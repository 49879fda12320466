#pragma once
// The movement lists of the booking chart: the chosen list type sets the description and the
// sort choices; Accept writes the page and hides the window, so one opening gives one report.

#include <QDialog>

#include <cstdint>

class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QListWidget;
class QListWidgetItem;
class QPushButton;
class QRadioButton;

namespace qb {

class ArrivalsReport;

class frmReportArrivals : public QDialog {
    Q_OBJECT
public:
    explicit frmReportArrivals(QWidget* parent = nullptr);

    void Form_Load();
    void lvwReportType_ItemClick(QListWidgetItem* item);
    void btnAccept_Click();
    void btnCancel_Click();

    std::int32_t ReportType() const { return m_reportType; }

    QListWidget* lvwReportType = nullptr;
    QLabel* lblReportDescription = nullptr;
    QLabel* lblStartDateH = nullptr;
    QLabel* lblEndDateH = nullptr;
    QDateEdit* dpDateStart = nullptr;
    QDateEdit* dpDateEnd = nullptr;
    QGroupBox* frameSortBy = nullptr;
    QLabel* lblSortByH = nullptr;
    QComboBox* cboSortOrder = nullptr;
    QGroupBox* frameCategories = nullptr;
    QRadioButton* radCategoriesAll = nullptr;
    QRadioButton* radCategoriesSelected = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    ArrivalsReport options() const;
    std::int32_t m_reportType = 0;
};

} // namespace qb
