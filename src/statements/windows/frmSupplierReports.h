#pragma once
// The options of the two supplier reports that ask for them: the category and services
// (ReportType 1) or the ratings and service dates (any other type). It stays open after each
// report until Close.

#include <QDialog>
#include <QString>

#include <array>
#include <cstdint>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QPushButton;

namespace qb {

class ListView;
class crSupplierListing;

// Shows a generated report in the viewer under the caption; a report without rows shows nothing.
void ShowSupplierReport(crSupplierListing& report, const QString& caption);

class frmSupplierReports : public QDialog {
    Q_OBJECT
public:
    explicit frmSupplierReports(QWidget* parent = nullptr);

    // Set before the window loads: 1 categories and services, anything else service quality.
    std::int32_t ReportType = 2;

    // Arranges the window for ReportType, then fills it.
    void ArrangeForReportType();
    void Form_Load();
    void LoadCategories();
    void LoadServices();
    void PrintCategoriesAndServices();
    void PrintServiceQuality();

    // 0 "Select All", 1 "Select None".
    void cmdSelect_Click(int index);
    void cmdAccept_Click();
    void cmdClose_Click();
    void dtpStart_Change();
    void dtpEnd_Change();

    QGroupBox* fraCategory = nullptr;
    QLabel* lblCategory = nullptr;
    QComboBox* cboCategory = nullptr;
    QLabel* lblServices = nullptr;
    ListView* lvwServices = nullptr;
    std::array<QPushButton*, 2> cmdSelect{};
    QGroupBox* fraRatings = nullptr;
    std::array<QCheckBox*, 5> chkRatings{};
    std::array<QLabel*, 5> shpRatings{};
    QGroupBox* fraDates = nullptr;
    QLabel* lblFrom = nullptr;
    QDateEdit* dtpStart = nullptr;
    QLabel* lblTo = nullptr;
    QDateEdit* dtpEnd = nullptr;
    QPushButton* cmdAccept = nullptr;
    QPushButton* cmdClose = nullptr;

private:
    // The whole window's height in twips, title bar and borders included.
    void setWindowHeight(int twips);
};

} // namespace qb
