#pragma once
// The customer browser: the customers from a start value on, ordered by one of nine search
// options, 30 rows at first and more as the list scrolls; picks a customer for its caller, or
// adds and edits customers, starts a hire contract or takes an account payment. The caller sets
// the properties (State), shows it modally and reads the results once it has hidden itself.

#include "customers/CustomerBrowserState.h"

#include <QDialog>

#include <array>
#include <functional>
#include <memory>

class QGroupBox;
class QPushButton;
class QRadioButton;

namespace qb {

class TextBox;
class ctlFlexGrid;
class frmAddCustomer;

class frmCustomerBrowser : public QDialog {
    Q_OBJECT
public:
    explicit frmCustomerBrowser(QWidget* parent = nullptr);
    ~frmCustomerBrowser() override;

    // The public properties and the browser's rules.
    CustomerBrowserState State;

    // The account receipt window of a customer (code and name); nothing until one is installed.
    static std::function<void(const QString& code, const QString& name)>& AccountReceiptOpener();

    void Form_Load();
    void Form_Unload();
    void SetupCustomerGrid();
    void radOption_Click(int option);
    void RefillCustomerList();
    void fgCustomers_VScroll();
    void fgCustomers_ItemClick();
    void fgCustomers_DblClick();
    void ReadSelectedCustomer();
    void btnRefresh_Click();
    void btnAddNew_Click();
    void btnEdit_Click();
    void btnSelect_Click();
    void btnClose_Click();
    void txtFilter_GotFocus();
    frmAddCustomer& CustomerWindow() { return *m_customerWindow; }

    ctlFlexGrid* fgCustomers = nullptr;
    QGroupBox* frameSearch = nullptr;
    QRadioButton* radNumber = nullptr;
    QRadioButton* radDescription = nullptr;
    QRadioButton* radSearchNumber = nullptr;
    QRadioButton* radTelephone = nullptr;
    QRadioButton* radMobile = nullptr;
    QRadioButton* radExternalRef = nullptr;
    QRadioButton* radPhysical = nullptr;
    QRadioButton* radPostal = nullptr;
    QRadioButton* radEmail = nullptr;
    TextBox* txtFilter = nullptr;
    QPushButton* btnRefresh = nullptr;
    QPushButton* btnAddNew = nullptr;
    QPushButton* btnEdit = nullptr;
    QPushButton* btnSelect = nullptr;
    QPushButton* btnClose = nullptr;

    // The nine options in the order of their indexes.
    const std::array<QRadioButton*, 9>& Options() const { return m_options; }

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void reject() override;

private:
    bool refusedBySync(CustomerBrowserState::Action action);
    bool selectOffered() const;
    void openAccountReceipt();
    void showOption(int option);
    CustomerFieldValues dialogValues() const;

    std::array<QRadioButton*, 9> m_options{};
    std::unique_ptr<frmAddCustomer> m_customerWindow;
};

} // namespace qb
