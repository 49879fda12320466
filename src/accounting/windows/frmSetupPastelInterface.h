#pragma once
// The workstation's choice between a Pastel Partner company (and its folder) and no accounting
// package. The choice is kept in the current user's registry and takes effect through a sign-out
// and a reload of the company database; no posting setting is touched here.

#include <QDialog>
#include <QString>

class QFrame;
class QLabel;
class QPushButton;
class QRadioButton;

namespace qb {

class TextBox;

class frmSetupPastelInterface : public QDialog {
    Q_OBJECT
public:
    explicit frmSetupPastelInterface(QWidget* parent = nullptr);

    // The placeholder the path box holds whenever it would be empty.
    static const QString& NoPath();

    void Form_Load();
    void radInterfacePastelYes_Click();
    void radInterfacePastelNo_Click();
    void txtPastelPath_Change();
    void btnSearch_Click();
    void btnAccept_Click();
    void btnCancel_Click();

private:
    void setPath(const QString& text);
    void accept() override;

    bool m_wasPastel = false;  // "Third Party Interface" read "Pastel" at opening
    QFrame* frameInterfacePastel = nullptr;
    QLabel* lblPastelInterface = nullptr;
    QRadioButton* radInterfacePastelYes = nullptr;
    QRadioButton* radInterfacePastelNo = nullptr;
    QLabel* lblPastelPath = nullptr;
    TextBox* txtPastelPath = nullptr;
    QPushButton* btnSearch = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;
};

} // namespace qb
