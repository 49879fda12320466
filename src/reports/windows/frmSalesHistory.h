#pragma once
// The options of the sales history reports: a period, a report kind and, for the sales of one
// charge, the charge. Accept shows the report in the report viewer, or writes the point-of-sale
// status page; the window stays open for another report. PosSalesHistory, set before Form_Load,
// is the mode: 0 item sales, 1 point-of-sale sales, 2 sales of one charge.

#include <QDialog>

#include <cstdint>

class QCheckBox;
class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QProgressBar;
class QPushButton;
class QRadioButton;

namespace qb {

class frmSalesHistory : public QDialog {
    Q_OBJECT
public:
    explicit frmSalesHistory(QWidget* parent = nullptr);

    std::int16_t PosSalesHistory = 0;

    void Form_Load();
    void optDailyDetailed_Click();
    void optDailySummary_Click();
    void optMonth_Click();
    void optPOSSalesStatus_Click();
    void DTPickerStart_Change();
    void DTPickerEnd_Change();
    void btnBrowseRate_Click();
    void btnAccept_Click();
    void btnClose_Click();

    bool ValidateOptions();
    std::int32_t GetReportDetailType() const;
    void EnableReportOptions(bool enable);
    void EnableRateSelection(bool enable);
    // The viewer's caption for a mode and report kind; empty where none is set.
    static QString ViewerCaption(std::int32_t mode, std::int32_t detailType);

    QGroupBox* FrameSalesHistory = nullptr;
    QLabel* lblStartDate = nullptr;
    QDateEdit* DTPickerStart = nullptr;
    QLabel* lblEndDate = nullptr;
    QDateEdit* DTPickerEnd = nullptr;
    QCheckBox* chkOnlyCash = nullptr;
    QGroupBox* frameOptions = nullptr;
    QRadioButton* optDailyDetailed = nullptr;
    QRadioButton* optDailySummary = nullptr;
    QRadioButton* optMonth = nullptr;
    QRadioButton* optPOSSalesStatus = nullptr;
    QGroupBox* frameRate = nullptr;
    QLabel* lblRateCode = nullptr;
    QLineEdit* txtRateCode = nullptr;
    QPushButton* btnBrowseRate = nullptr;
    QLabel* lblRateDescription = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnClose = nullptr;
    QProgressBar* prgReport = nullptr;

private:
    void setBusy(bool busy);
    void showOnlyCash();
};

} // namespace qb
