#pragma once
// The MYOB interface's set-up: the company data file picked with the file dialog and its full
// path shown. Nothing is stored; the path lives only in the box.

#include <QDialog>

class QCloseEvent;
class QLabel;
class QPushButton;

namespace qb {

class TextBox;

class frmSetupMYOB : public QDialog {
    Q_OBJECT
public:
    explicit frmSetupMYOB(QWidget* parent = nullptr);

    void btnSearchCompany_Click();
    void btnAccept_Click();
    void btnCancel_Click();

protected:
    // The close box hides the window, as Cancel does.
    void closeEvent(QCloseEvent* event) override;

private:
    void accept() override;

    QLabel* lblCompanyPath = nullptr;
    TextBox* txtCompanyPath = nullptr;
    QPushButton* btnSearchCompany = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;
};

} // namespace qb
