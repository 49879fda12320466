#pragma once
// The rental statistics window: ten date-range reports about bookings, sub-hires and rental
// turnover. The caller sets ReportType, which lays the window out for that report; Accept works out
// the period and runs the report, and the window stays open for another run (the supplier invoice
// report hides it).

#include "platform/types/DateTime.h"

#include <QDialog>

#include <array>
#include <cstdint>
#include <optional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;
class QToolButton;

namespace qb {

class ListView;

class frmReportByDate : public QDialog {
    Q_OBJECT
public:
    explicit frmReportByDate(QWidget* parent = nullptr);

    // 0 to 9; any other value changes nothing and Accept then runs no report.
    void setReportType(std::int32_t type);
    std::int32_t ReportType() const { return m_reportType; }

    DateTime ReportStartDate;
    DateTime ReportEndDate;

    void Form_Load();
    void LoadCustomerCategoryList();
    void LoadAgentList();
    void LoadRateList();

    void btnAccept_Click();
    void btnCancel_Click();
    void DTPickerStart_Change();
    void DTPickerEnd_Change();
    void radOption_Click(int index);

    // The category number of the chosen category entry; nothing for "All Categories".
    std::optional<std::int32_t> ChosenCategory() const;
    // The sub-hire option by its entry: 0 own items, 1 sub-hires, 2 all, 3 all individually.
    int SubhireOption() const;
    // True when a ticked entry of the list has exactly that text.
    bool IsCheckedInList(const QString& code) const;

    std::array<QRadioButton*, 2> radOption{};
    QGroupBox* frameOptions = nullptr;
    QGroupBox* frameSpecDates = nullptr;
    QLabel* lblFrom = nullptr;
    QLabel* lblTo = nullptr;
    QDateEdit* DTPickerStart = nullptr;
    QDateEdit* DTPickerEnd = nullptr;
    QGroupBox* FrameByMonth = nullptr;
    QLabel* lblMonth = nullptr;
    QLabel* lblYear = nullptr;
    QComboBox* cboMonth = nullptr;
    QLineEdit* txtYear = nullptr;
    std::array<QToolButton*, 2> udYear{};   // up, down
    QGroupBox* frameSubhireOption = nullptr;
    QLabel* lblInclude = nullptr;
    QComboBox* cboSubhireOption = nullptr;
    QGroupBox* frameCustomerCategory = nullptr;
    QLabel* lblCategory = nullptr;
    QComboBox* cboCustomerCategory = nullptr;
    QCheckBox* chkShowDetails = nullptr;
    QLabel* lblReportDescription = nullptr;
    QLabel* lblLvwHeader = nullptr;
    ListView* lvItems = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    void resizeEvent(QResizeEvent* event) override;

private:
    void layoutForType();
    void setOuterSize(int widthTwips, int heightTwips);
    void runReport();

    std::int32_t m_reportType = -1;
    bool m_loaded = false;
};

} // namespace qb
