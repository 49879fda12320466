#pragma once
// A branch's link to the central synchronisation database: the branch shown read-only and one
// check box, which Accept writes into LinkToSync and nothing else.

#include <QDialog>

#include <cstdint>

class QCheckBox;
class QPushButton;

namespace qb {

class TextBox;

class frmAddBranchSync : public QDialog {
    Q_OBJECT
public:
    explicit frmAddBranchSync(QWidget* parent = nullptr);

    // True once Accept has saved; false after every write of BranchColour.
    bool Accept() const { return m_accept; }
    // Loads the branch of that colour (0 loads nothing).
    void setBranchColour(std::int32_t colour);
    std::int32_t BranchColour() const { return m_branchColour; }

    // The modal show, or the installed stand-in for the user.
    void ShowModal();

    void btnAccept_Click();
    void btnCancel_Click();
    void reject() override { btnCancel_Click(); }

    TextBox* txtCity = nullptr;
    TextBox* txtCountry = nullptr;
    QCheckBox* chkLinkToSync = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;

private:
    bool m_accept = false;
    std::int32_t m_branchColour = 0;
};

} // namespace qb
