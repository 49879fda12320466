#pragma once
// The company's payment-terms codes: code and description, added and edited through the terms
// dialog. Opened from the booking chart's Edit menu; nothing is cached between openings.

#include "statements/collPaymentTerms.h"

#include <QDialog>

#include <memory>

class QPushButton;

namespace qb {

class ListView;

class frmSetupPaymentTerms : public QDialog {
    Q_OBJECT
public:
    // Loads the window: the columns, the terms and the list.
    explicit frmSetupPaymentTerms(QWidget* parent = nullptr);

    void btnAdd_Click();
    void btnEdit_Click();
    void btnClose_Click();
    void RefreshList();

    const collPaymentTerms& Terms() const { return *m_terms; }

    ListView* lvPaymentTerms = nullptr;
    QPushButton* btnAdd = nullptr;
    QPushButton* btnEdit = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnClose = nullptr;

private:
    void SetupColumns();
    void EditPaymentTerms(const std::shared_ptr<clsPaymentTerms>& terms);

    std::unique_ptr<collPaymentTerms> m_terms;
};

// Creates the window, shows it modally (through its modal hook) and unloads it when it closes.
void ShowSetupPaymentTerms(QWidget* parent);

} // namespace qb
