#pragma once
// The workstation's database sets ("Database Sets.xml"): in set-up mode sets are added, edited
// and deleted, and the whole file is written again when the window unloads; in selection mode a
// set is chosen, written into the workstation's registry values, and the program reloads on it.

#include "core/collDatabaseSets.h"

#include <QDialog>

#include <vector>

class QComboBox;
class QGroupBox;
class QLabel;
class QPushButton;

namespace qb {

class TextBox;

class frmSetupDatabaseSet : public QDialog {
    Q_OBJECT
public:
    explicit frmSetupDatabaseSet(QWidget* parent = nullptr);

    // True: set-up mode; false: selection mode. Set before the window opens.
    bool SetupSelect = false;

    // Opening: reads the file and arranges the window for its mode. Showing the window runs it
    // once; tests call it directly.
    void Form_Load();
    // Every unload writes the sets file again.
    void Form_Unload();

    void cboDatabaseSet_Click();
    void cboInterface_Click();
    void btnNew_Click();
    void btnEdit_Click();
    void btnDelete_Click();
    void btnSave_Click();
    void btnCancel_Click();
    void btnClose_Click();
    void btnSelect_Click();
    void btnZoomKestra_Click();
    void btnZoomKestraSync_Click();
    void btnZoomTrust_Click();
    void btnZoomBusiness_Click();

    // The window's list of sets, in order.
    const std::vector<DatabaseSetRecord>& Sets() const { return m_sets; }
    bool Editing() const { return m_editing; }

protected:
    void showEvent(QShowEvent* event) override;
    void done(int result) override;

private:
    void setEditing(bool on);
    void showSet(const QString& description);
    int interfacePosition() const;
    bool evolutionOrXero() const;
    void hideAddNew();
    // Tells the user when the set's company or sync database file lies on a network share.
    bool refusedOnNetworkShare();
    void unload();
    // The database boxes show a connection string without its password; the value itself is kept.
    void setDatabaseBox(TextBox* box, const QString& value);
    QString databaseBoxValue(const TextBox* box) const;

    QGroupBox* FrameSetup = nullptr;
    QLabel* lblDatabaseSet = nullptr;
    QComboBox* cboDatabaseSet = nullptr;
    TextBox* txtAddNew = nullptr;
    QLabel* lblInterface = nullptr;
    QComboBox* cboInterface = nullptr;
    QLabel* lblKestraDb = nullptr;
    TextBox* txtKestraDb = nullptr;
    QPushButton* btnZoomKestra = nullptr;
    QLabel* lblKestraDBSync = nullptr;
    TextBox* txtKestraDBSync = nullptr;
    QPushButton* btnZoomKestraSync = nullptr;
    QLabel* lblTrustCompany = nullptr;
    TextBox* txtTrustCompany = nullptr;
    QPushButton* btnZoomTrust = nullptr;
    QLabel* lblBusinessCompany = nullptr;
    TextBox* txtBusinessCompany = nullptr;
    QPushButton* btnZoomBusiness = nullptr;
    QPushButton* btnNew = nullptr;
    QPushButton* btnEdit = nullptr;
    QPushButton* btnDelete = nullptr;
    QPushButton* btnSave = nullptr;
    QPushButton* btnCancel = nullptr;
    QPushButton* btnSelect = nullptr;
    QPushButton* btnClose = nullptr;

    std::vector<DatabaseSetRecord> m_sets;
    QString m_kestraDbValue;
    QString m_kestraDbSyncValue;
    bool m_loaded = false;
    bool m_loadFailed = false;
    bool m_unloaded = false;
    bool m_adding = false;
    bool m_editing = false;
    bool m_filling = false;
};

// Opens the window modally: set-up mode (the Setup menu's "Database Set") or selection mode (the
// main window's button).
void ShowDatabaseSetWindow(bool setupSelect);

} // namespace qb
