#pragma once
// The set-up of the Pastel Partner link: whether the workstation works with a Pastel Partner
// company, its folders, and while the link is on the posting accounts, entry types, cost codes,
// store, deposit and till postings of the company. The values come from and go back through the
// widget-free PastelSetupValues and PastelSetupAccept; the window shows them, wires its switches
// and look-ups, and tells the user of any failure while it fills or saves, staying open.
//
// Controls carry their names as objectName; the elements of a control array are named
// "txtPastelPath(1)".

#include "accounting/PastelSetupLayout.h"
#include "accounting/PastelSetupValues.h"

#include <QDialog>
#include <QString>

#include <array>
#include <functional>
#include <map>
#include <memory>
#include <vector>

class QCheckBox;
class QComboBox;
class QGridLayout;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;
class QStackedWidget;
class QVBoxLayout;

namespace qb {

class TabbedDialog;
class TextBox;
class clsPastelParameter;

class frmSetupPastel : public QDialog {
    Q_OBJECT
public:
    explicit frmSetupPastel(QWidget* parent = nullptr);
    ~frmSetupPastel() override;

    SetupWindowKind Kind() const { return m_kind; }

    // Opening: layout, registry choice, posting parameters, values. A failure is shown and the
    // window stays usable with what it could fill.
    void Form_Load();
    void Form_Unload();

    void ApplyBusinessTypeLayout();
    void LoadSettings();
    void LoadDepositTab();
    void LoadPOSTab();

    void ssTab1_Click(int previousTab);
    void radInterfacePastelYes_Click();
    void radInterfacePastelNo_Click();
    void chkUseBusinessCompany_Click();
    void chkMultiStore_Click();
    void chkUseDefaultMultiStore_Click();
    void btnSetPastelPath_Click(int index);
    void txtPastelPath_Change(int index);
    void txtDepForfeitPerc_Validate(bool& cancel);
    void btnAccept_Click();
    void btnCancel_Click();

    // The look-up buttons, by the button's name; the array buttons with their element.
    void Lookup_Click(const QString& button);
    void btnSearchETRefundableCharges_Click(int index);
    void btnSearchRefundableCharges_Click(int index);
    void btnBrowseCashSales_Click();
    void btnBrowseCashPurchase_Click();
    void btnClearAccShortOver_Click();
    void btnClearMultiStoreCode_Click();
    void btnClearExportPath_Click();
    void btnSearchExportPath_Click();
    // The folder the user picks, or "".
    QString ChooseFolder();

    // What the boxes hold now.
    PastelSetupValues Values() const;

    bool OpenedWithPastel() const { return m_openedWithPastel; }
    bool DepositsTabLoaded() const { return m_depositsTabLoaded; }
    bool POSTabLoaded() const { return m_posTabLoaded; }

    // A control by its name ("txtPastelPath(1)"); nullptr when the window has none.
    template <class T> T* control(const QString& name) const { return findChild<T*>(name); }

    TabbedDialog* ssTab1 = nullptr;
    QPushButton* btnAccept = nullptr;
    QPushButton* btnCancel = nullptr;

protected:
    frmSetupPastel(SetupWindowKind kind, QWidget* parent);

    // A look-up button's row: the list it opens, the box and label it writes, the boxes it also
    // fills; a member of the family of pick-list look-ups.
    struct LookupRow {
        QString button;
        QString kind;
        QString box;
        QString label;  // empty: the box's change handling shows the description
        bool escape = false;
        std::vector<std::pair<QString, QString>> also;  // further box and label, in order
    };
    void runLookup(const LookupRow& row);

    // Makes the controls of the kind; the final constructor calls it.
    void build();

    // Building blocks of the form.
    QGroupBox* frame(QWidget* parent, const QString& name, const QString& caption);
    TextBox* codeRow(QGridLayout* grid, int& row, const QString& captionName, const QString& caption,
                     const QString& boxName, const QString& buttonName, const QString& labelName);
    // The name of a control array's element; the Kestra window has single controls instead.
    QString element(const QString& base, int index) const;
    // Hides or shows a row made by codeRow: caption, box, button and label.
    void showRow(const QString& boxName, bool visible);
    TextBox* box(const QString& name) const;
    QLabel* label(const QString& name) const;
    void setBox(const QString& name, const QString& text);
    void setLabel(const QString& name, const QString& text);
    void showControls(const QStringList& names, bool visible);
    void setTabsEnabled(bool enabled);
    // The business company's frame: shown while the separate company is ticked and its row laid out.
    void showBusinessCompanyFrame();

    // Boxes and labels from values, by group, and back.
    enum class Group { Main, Deposits, POS };
    void showValues(const PastelSetupValues& v, Group group);
    void readValues(PastelSetupValues& v) const;
    // A code box of the values and the window's box and label that show it.
    struct Binding {
        CodeBox PastelSetupValues::*member;
        QString box;
        QString label;
        Group group;
    };
    std::vector<Binding> bindings() const;
    std::vector<QRadioButton*> taxOnCommissionOptions() const;
    std::vector<QRadioButton*> costCodeOptions() const;
    // The change handling of the boxes that show a description while the user types.
    void wireDescriptions();
    // The look-up buttons' rows, each button wired to its look-up.
    void wireLookups();

    // Runs a fill or a handler; a failure is shown and the window goes on.
    bool reported(const std::function<void()>& work);

    SetupWindowKind m_kind;
    PastelSetupLayout m_layout;
    std::unique_ptr<clsPastelParameter> m_posting;
    bool m_openedWithPastel = false;
    bool m_postingLoaded = false;
    // Every value was shown: only then may the switch back to the opening choice offer the tabs.
    bool m_fullyLoaded = false;
    bool m_depositsTabLoaded = false;
    bool m_posTabLoaded = false;
    // Values the window holds but does not show as boxes: the lists' items.
    PastelSetupValues m_loaded;
    std::vector<LookupRow> m_lookups;
    QStackedWidget* m_pages = nullptr;
    std::array<QWidget*, PastelSetupLayout::TabCount> m_tabs{};

    struct RowNames {
        QString caption, button, label;
    };
    std::map<QString, RowNames> m_rows;

private:
    void buildGeneralTab(QWidget* tab);
    void buildCustomerTab(QWidget* tab);
    void buildSupplierTab(QWidget* tab);
    void buildDepositsTab(QWidget* tab);
    void buildPOSTab(QWidget* tab);
    void buildFourthTab(QWidget* tab);
    void buildChargesTab(QWidget* tab);
    void wire();
    void applyMove(const LayoutMove& move);
    void reject() override;
    void accept() override;
};

} // namespace qb
