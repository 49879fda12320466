#pragma once
// "Setup Charge Specials": every special with whether it is in effect now; adds, edits (through the
// special editor) and removes them. Row i of the list is the special at position i.

#include "items/collSpecials.h"

#include <QDialog>

class QPushButton;

namespace qb {

class ListView;
class frmEditSpecial;

// The "Active" column's width (twips): room for the scroll bar once the list has 22 rows.
int SpecialsActiveColumnWidth(int rows);

class frmSetupSpecials : public QDialog {
    Q_OBJECT
public:
    explicit frmSetupSpecials(QWidget* parent = nullptr);
    ~frmSetupSpecials() override;

    void lvSpecials_ItemClick();
    void btnAdd_Click();
    void btnEdit_Click();
    void btnRemove_Click();
    void btnClose_Click();

    const collSpecials& Specials() const { return mcolSpecials; }
    frmEditSpecial& Editor() { return *m_editor; }

    ListView* lvSpecials = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnEdit = nullptr;
    QPushButton* btnRemove = nullptr;
    QPushButton* btnClose = nullptr;

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    void SetupColumns();
    void FillSpecialsList();
    void AdjustActiveColumnWidth();
    int SelectedPosition() const;

    collSpecials mcolSpecials;
    frmEditSpecial* m_editor = nullptr;
};

// "Setup Charge Specials", shown modally over the parent.
void OpenSetupSpecials(QWidget* parent);

} // namespace qb
