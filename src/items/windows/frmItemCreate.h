#pragma once
// "Create Item": copies of one hire item, numbered on in its category and sub-category. The
// branch list only narrows the item picker.

#include <QDialog>

#include <cstdint>

class QComboBox;
class QFrame;
class QLabel;
class QPushButton;

namespace qb {

class TextBox;

class frmItemCreate : public QDialog {
    Q_OBJECT
public:
    explicit frmItemCreate(QWidget* parent = nullptr);
    ~frmItemCreate() override;

    void cboBranches_Click();
    void btnSearchItem_Click();
    void txtCopies_Change();
    void btnCreateCopies_Click();
    void btnClose_Click();

    // The branch the picker lists (the swatch's fill colour).
    std::int32_t shapeBranchColour() const { return m_branchColour; }

    TextBox* txtItemCode = nullptr;
    QLabel* lblItemDescription = nullptr;
    QPushButton* btnSearchItem = nullptr;
    QComboBox* cboBranches = nullptr;
    QFrame* shapeBranch = nullptr;
    TextBox* txtCopies = nullptr;
    QPushButton* btnCreateCopies = nullptr;
    QPushButton* btnClose = nullptr;

private:
    void FillBranchList();
    void setBranchColour(std::int32_t colour);
    void CreateItemCopies();

    std::int32_t m_branchColour = 0;
};

// "Create Item", shown modally over the parent.
void OpenItemCopies(QWidget* parent);

} // namespace qb
