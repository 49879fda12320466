#pragma once
// The options of the hygiene service history report and the route sheet: filters picked from the
// pick lists, a date range, the sort and the layout. Accept writes the report and the window stays
// open for another run; Cancel and the close box ask first.

#include "hygiene/HygieneReportOptions.h"

#include <QDialog>

#include <cstdint>
#include <functional>

class QCheckBox;
class QComboBox;
class QDateEdit;
class QLabel;
class QLineEdit;
class QPushButton;
class QRadioButton;

namespace qb {

class frmHygieneReport : public QDialog {
    Q_OBJECT
public:
    explicit frmHygieneReport(QWidget* parent = nullptr);

    void Form_Load();
    void setFrmType(std::int32_t kind);

    void PickFilter(HygieneReportFilter filter);
    void ClearFilter(HygieneReportFilter filter);
    void chkDateSelect_Click();
    void radDetailed_Click();
    void radSummary_Click();
    void btnAccept_Click();
    void btnCancel_Click();
    // The confirmation every closing asks; true when the window may close.
    bool QueryUnload();

    // The choices as the controls show them.
    HygieneReportOptions Options() const;

    // Tests stand in for the report writers.
    static std::function<void(const HygieneReportOptions&)>& serviceHistoryWriter();
    static std::function<void(const HygieneReportOptions&)>& routeSheetWriter();

    QLabel* lblHeader = nullptr;
    QLineEdit* txtDriver = nullptr;
    QLineEdit* txtClient = nullptr;
    QLineEdit* txtItem = nullptr;
    QLineEdit* txtArea = nullptr;
    QLineEdit* txtBranch = nullptr;
    QCheckBox* chkDateSelect = nullptr;
    QDateEdit* dtFrom = nullptr;
    QDateEdit* dtTo = nullptr;
    QComboBox* cboSort = nullptr;
    QRadioButton* radDetailed = nullptr;
    QRadioButton* radSummary = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    void reject() override;
    void closeEvent(QCloseEvent* event) override;

private:
    QLineEdit* box(HygieneReportFilter filter) const;
    void showOptions();

    HygieneReportOptions m_options;
};

// Opens the window modally for the report kind (0 service history, 1 route sheet).
void ShowHygieneReport(QWidget* parent, std::int32_t kind);

} // namespace qb
