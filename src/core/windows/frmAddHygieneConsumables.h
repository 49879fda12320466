#pragma once
// Adds or edits one hygiene consumable (code, description, abbreviation). Its code is the code
// of one of the company's charges, chosen with the search button in add mode and never typed.
// The list window hands over the record, shows the dialog modally and reads the outcome from the
// record: still new means not saved.

#include "core/CodeDialogRules.h"

#include <QDialog>

#include <memory>

class QPushButton;

namespace qb {

class TextBox;
class clsHygieneConsumables;

class frmAddHygieneConsumables : public QDialog {
    Q_OBJECT
public:
    // Loads the dialog on the record: add mode for a new record, edit mode otherwise.
    explicit frmAddHygieneConsumables(std::shared_ptr<clsHygieneConsumables> HygieneConsumable,
                                      QWidget* parent = nullptr);

    void btnSearchCharge_Click();
    void btnAccept_Click();
    void btnCancel_Click();
    void reject() override;

    std::shared_ptr<clsHygieneConsumables> HygieneConsumable;


private:
    bool m_add = false;
    QPushButton* btnSearchCharge = nullptr;
    TextBox* txtCode = nullptr;
    TextBox* txtDescription = nullptr;
    TextBox* txtAbbreviation = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;
};

} // namespace qb
