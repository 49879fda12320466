#pragma once
// "Hygiene Service Reports": the signed-in user's branch's visits over a period, as a page. The
// option buttons are shown but the page does not depend on them. No menu offers this window.

#include <QDialog>

class QDateEdit;
class QPushButton;
class QRadioButton;

namespace qb {

class frmHygieneReports : public QDialog {
    Q_OBJECT
public:
    explicit frmHygieneReports(QWidget* parent = nullptr);

    void Form_Load();
    void DTPickerStart_Change();
    void DTPickerEnd_Change();
    void btnAccept_Click();
    void btnClose_Click() { QDialog::reject(); }

    QDateEdit* DTPickerStart = nullptr;
    QDateEdit* DTPickerEnd = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnClose = nullptr;
};

} // namespace qb
