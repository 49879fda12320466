#pragma once
// The hire item profit and loss window: one item (typed or picked), a range of whole months,
// whether maintenance lines show their charges, and a destination. Accept runs the statement and
// shows or prints it; the window stays open for another.

#include <QDialog>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace qb {

class TextBox;
class frmSelectItemListView;

class frmItemPLStatement : public QDialog {
    Q_OBJECT
public:
    explicit frmItemPLStatement(QWidget* parent = nullptr);

    void Form_Load();
    void LoadReportPrinters();
    void InitialiseFilters();
    void LoadMonthLists();
    void LoadYearLists();
    void LoadInternalHireItems(frmSelectItemListView& list);
    void btnFrom_Click();
    void btnAccept_Click();
    void btnClose_Click();
    void RunItemStatement();

    QLabel* lblItem = nullptr;
    TextBox* txtFrom = nullptr;
    QPushButton* btnFrom = nullptr;
    QLabel* lblFromDesc = nullptr;
    QGroupBox* fraMonth = nullptr;
    QLabel* lblFrom = nullptr;
    QComboBox* cboMonthFrom = nullptr;
    QComboBox* cboYearFrom = nullptr;
    QLabel* lblTo = nullptr;
    QComboBox* cboMonthTo = nullptr;
    QComboBox* cboYearTo = nullptr;
    QGroupBox* fraFromTo = nullptr;
    QCheckBox* chkDisplayDescription = nullptr;
    QGroupBox* frameReportPrint = nullptr;
    QLabel* lblReportPrint = nullptr;
    QComboBox* cboReportPrinter = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnClose = nullptr;
    QLabel* lblProcessing = nullptr;

private:
    void setBusy(bool busy);
};

} // namespace qb
