#pragma once
// The booking chart's export to a workbook: an item range and a period (the chart's shown period
// to begin with); Accept writes the workbook and opens it, and the window hides itself.

#include <QDate>
#include <QDialog>

class QDateEdit;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPushButton;
class QToolButton;

namespace qb {

class frmExcelScreenDump : public QDialog {
    Q_OBJECT
public:
    explicit frmExcelScreenDump(const QDate& chartStart, const QDate& chartEnd, QWidget* parent = nullptr);

    void btnAccept_Click();
    void btnCancel_Click();
    void btnItemStart_Click();
    void btnItemEnd_Click();
    void txtItemStart_Change();
    void txtItemEnd_Change();
    void dpDateStart_Change();
    void dpDateEnd_Change();

    QGroupBox* frameDate = nullptr;
    QLabel* lblDateStart = nullptr;
    QDateEdit* dpDateStart = nullptr;
    QLabel* lblEndDate = nullptr;
    QDateEdit* dpDateEnd = nullptr;
    QGroupBox* frameItemSelect = nullptr;
    QLabel* lblItemStart = nullptr;
    QLineEdit* txtItemStart = nullptr;
    QToolButton* btnItemStart = nullptr;
    QLabel* lblItemEnd = nullptr;
    QLineEdit* txtItemEnd = nullptr;
    QToolButton* btnItemEnd = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    void pick(QLineEdit* box);
};

} // namespace qb
