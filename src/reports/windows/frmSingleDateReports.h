#pragma once
// One date for one of the one-date lists; the caption set by the opener chooses the list. The
// workstation log needs no date and is written as soon as the window is shown.

#include <QDialog>

class QDateEdit;
class QGroupBox;
class QPushButton;

namespace qb {

class frmSingleDateReports : public QDialog {
    Q_OBJECT
public:
    explicit frmSingleDateReports(QWidget* parent = nullptr);

    void Form_Load();
    // True when the window has nothing to ask and has already run.
    bool Form_Activate();
    void btnAccept_Click();
    void btnCancel_Click();

    QGroupBox* frameReportDate = nullptr;
    QDateEdit* dpDateStart = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;
};

} // namespace qb
