#include "core/windows/frmSetupDatabaseSet.h"

#include "controls/PathBox.h"
#include "controls/Pictures.h"
#include "controls/WindowSize.h"
#include "core/AccountingWorkstation.h"
#include "core/clsCaptions.h"
#include "core/clsUser.h"
#include "core/modDatabase.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "core/modStartUp.h"
#include "controls/TextBox.h"
#include "core/windows/frmMDIMain.h"
#include "core/windows/frmSelectDatabase.h"
#include "platform/db/OdbcDriver.h"
#include "platform/system/RegistryStore.h"
#include "platform/types/Error.h"
#include "platform/ui/Prompts.h"

#include <QComboBox>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>
#include <QVBoxLayout>

#include <optional>

namespace qb {

namespace {

const QString kQuellbayKey = QStringLiteral("Software\\Quellbay");

QString setsFile()
{
    // The start-up's settings folder; before the start-up has run, the one the registry names.
    const QString folder = SettingsFolder().isEmpty() ? GetSettingsFolder() : SettingsFolder();
    return folder + QStringLiteral("/Database Sets.xml");
}

// The password setting's value as written (quotes included) in a connection string; null when it
// has none.
std::optional<QString> passwordValue(const QString& connectionString)
{
    static const QRegularExpression setting(
        QStringLiteral("(?:^|;)\\s*(?:password|pwd)\\s*=\\s*"
                       "(\"(?:[^\"]|\"\")*\"|'(?:[^']|'')*'|\\{(?:[^}]|\\}\\})*\\}|[^;]*)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = setting.match(connectionString);
    if (!m.hasMatch())
        return std::nullopt;
    return m.captured(1).trimmed();
}

QString errorText(const Error& e)
{
    return QString::number(e.number()) + QStringLiteral(": ") + e.description();
}

} // namespace

frmSetupDatabaseSet::frmSetupDatabaseSet(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSetupDatabaseSet"));
    setWindowTitle(QStringLiteral("Database Set"));

    const auto label = [this](const char* name, const char* text) {
        auto* l = new QLabel(QString::fromLatin1(text), this);
        l->setObjectName(QString::fromLatin1(name));
        return l;
    };
    const auto box = [this](const char* name) {
        auto* b = new TextBox(this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };
    const auto button = [this](const char* name, const char* text) {
        auto* b = new QPushButton(QString::fromLatin1(text), this);
        b->setObjectName(QString::fromLatin1(name));
        return b;
    };

    FrameSetup = new QGroupBox(this);
    FrameSetup->setObjectName(QStringLiteral("FrameSetup"));
    auto* grid = new QGridLayout(FrameSetup);
    lblDatabaseSet = label("lblDatabaseSet", "Database Set");
    cboDatabaseSet = new QComboBox(this);
    cboDatabaseSet->setObjectName(QStringLiteral("cboDatabaseSet"));
    txtAddNew = box("txtAddNew");
    // The file's description field holds 50 characters.
    txtAddNew->setMaxLength(50);
    txtAddNew->hide();
    lblInterface = label("lblInterface", "Interface :");
    cboInterface = new QComboBox(this);
    cboInterface->setObjectName(QStringLiteral("cboInterface"));
    lblKestraDb = label("lblKestraDb", "Kestra Database:");
    txtKestraDb = box("txtKestraDb");
    btnZoomKestra = button("btnZoomKestra", "");
    lblKestraDBSync = label("lblKestraDBSync", "Kestra Database (For Synchronization To External Database):");
    txtKestraDBSync = box("txtKestraDBSync");
    btnZoomKestraSync = button("btnZoomKestraSync", "");
    lblTrustCompany = label("lblTrustCompany", "Pastel Trust Company Path:");
    txtTrustCompany = box("txtTrustCompany");
    btnZoomTrust = button("btnZoomTrust", "");
    lblBusinessCompany = label("lblBusinessCompany", "Pastel Business Company Path:");
    txtBusinessCompany = box("txtBusinessCompany");
    btnZoomBusiness = button("btnZoomBusiness", "");

    for (TextBox* path : {txtKestraDb, txtKestraDBSync, txtTrustCompany, txtBusinessCompany})
        ShowAsPathBox(*path);
    // The synchronisation label sets the column's width: the shorter labels stand against their boxes.
    for (QLabel* l : {lblDatabaseSet, lblInterface, lblKestraDb, lblKestraDBSync, lblTrustCompany, lblBusinessCompany})
        l->setAlignment(Qt::AlignRight | Qt::AlignVCenter);

    grid->addWidget(lblDatabaseSet, 0, 0);
    grid->addWidget(cboDatabaseSet, 0, 1);
    grid->addWidget(txtAddNew, 0, 1);
    grid->addWidget(lblInterface, 1, 0);
    grid->addWidget(cboInterface, 1, 1);
    grid->addWidget(lblKestraDb, 2, 0);
    grid->addWidget(txtKestraDb, 2, 1);
    grid->addWidget(btnZoomKestra, 2, 2);
    grid->addWidget(lblKestraDBSync, 3, 0);
    grid->addWidget(txtKestraDBSync, 3, 1);
    grid->addWidget(btnZoomKestraSync, 3, 2);
    grid->addWidget(lblTrustCompany, 4, 0);
    grid->addWidget(txtTrustCompany, 4, 1);
    grid->addWidget(btnZoomTrust, 4, 2);
    grid->addWidget(lblBusinessCompany, 5, 0);
    grid->addWidget(txtBusinessCompany, 5, 1);
    grid->addWidget(btnZoomBusiness, 5, 2);

    btnNew = button("btnNew", "New");
    btnEdit = button("btnEdit", "Edit");
    btnDelete = button("btnDelete", "Delete");
    btnSave = button("btnSave", "Save");
    btnCancel = button("btnCancel", "Cancel");
    btnSelect = button("btnSelect", "Select");
    btnClose = button("btnClose", "Close");
    auto* buttons = new QHBoxLayout;
    for (QPushButton* b : {btnNew, btnEdit, btnDelete, btnSave, btnCancel, btnSelect, btnClose})
        buttons->addWidget(b);
    auto* main = new QVBoxLayout(this);
    main->addWidget(FrameSetup);
    main->addLayout(buttons);

    connect(cboDatabaseSet, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_filling)
            cboDatabaseSet_Click();
    });
    connect(cboInterface, &QComboBox::currentIndexChanged, this, [this] {
        if (!m_filling)
            cboInterface_Click();
    });
    connect(btnNew, &QPushButton::clicked, this, &frmSetupDatabaseSet::btnNew_Click);
    connect(btnEdit, &QPushButton::clicked, this, &frmSetupDatabaseSet::btnEdit_Click);
    connect(btnDelete, &QPushButton::clicked, this, &frmSetupDatabaseSet::btnDelete_Click);
    connect(btnSave, &QPushButton::clicked, this, &frmSetupDatabaseSet::btnSave_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmSetupDatabaseSet::btnCancel_Click);
    connect(btnClose, &QPushButton::clicked, this, &frmSetupDatabaseSet::btnClose_Click);
    connect(btnSelect, &QPushButton::clicked, this, &frmSetupDatabaseSet::btnSelect_Click);
    connect(btnZoomKestra, &QPushButton::clicked, this, &frmSetupDatabaseSet::btnZoomKestra_Click);
    connect(btnZoomKestraSync, &QPushButton::clicked, this, &frmSetupDatabaseSet::btnZoomKestraSync_Click);
    connect(btnZoomTrust, &QPushButton::clicked, this, &frmSetupDatabaseSet::btnZoomTrust_Click);
    connect(btnZoomBusiness, &QPushButton::clicked, this, &frmSetupDatabaseSet::btnZoomBusiness_Click);
    SetFirstSize(*this);
}

void frmSetupDatabaseSet::showEvent(QShowEvent* event)
{
    if (!m_loaded)
        Form_Load();
    QDialog::showEvent(event);
}

void frmSetupDatabaseSet::Form_Load()
{
    m_loaded = true;
    m_unloaded = false;
    if (MainWindow())
        setWindowIcon(MainWindow()->windowIcon());
    const QIcon search = Picture(QStringLiteral("Search"));
    for (QPushButton* b : {btnZoomKestra, btnZoomKestraSync, btnZoomTrust, btnZoomBusiness})
        b->setIcon(search);
    FrameSetup->setAutoFillBackground(true);
    FrameSetup->setBackgroundRole(QPalette::Button);

    m_filling = true;
    cboInterface->clear();
    cboInterface->addItems({QStringLiteral("Kestra"), QStringLiteral("Pastel"), QStringLiteral("Evolution"),
                            QStringLiteral("Xero")});
    cboInterface->setCurrentIndex(0);

    m_sets.clear();
    m_loadFailed = false;
    try {
        m_sets = ReadDatabaseSetsFile(setsFile());
    } catch (const Error& e) {
        // The file is left as it is: a window that could not read it must not write it over.
        m_loadFailed = true;
        ui::prompts().msgBox(errorText(e), ui::vbCritical, e.description());
    }
    cboDatabaseSet->clear();
    for (const DatabaseSetRecord& set : m_sets) {
        if (!set.SetDescription.isEmpty())
            cboDatabaseSet->addItem(set.SetDescription);
    }
    m_filling = false;
    if (cboDatabaseSet->count() > 0) {
        cboDatabaseSet->setCurrentIndex(0);
        cboDatabaseSet_Click();
    }

    for (QPushButton* b : {btnSave, btnCancel, btnNew, btnEdit, btnDelete, btnZoomKestra, btnZoomKestraSync,
                           btnZoomTrust, btnZoomBusiness})
        b->setVisible(SetupSelect);
    btnSelect->setVisible(!SetupSelect);
    if (SetupSelect) {
        FrameSetup->setTitle(QStringLiteral("Setup Database Set"));
    } else {
        FrameSetup->setTitle(QStringLiteral("Select Database Set"));
        btnSelect->setEnabled(cboDatabaseSet->count() > 0);
    }

    const bool property = BusinessType() == business::PropertyManagement;
    lblTrustCompany->setText(property ? QStringLiteral("Pastel Trust Company Path") : QStringLiteral("Pastel Company Path"));
    lblBusinessCompany->setVisible(property);
    txtBusinessCompany->setVisible(property);
    btnZoomBusiness->setVisible(property && SetupSelect);

    setEditing(false);
}

int frmSetupDatabaseSet::interfacePosition() const
{
    return std::max(0, cboInterface->currentIndex());
}

bool frmSetupDatabaseSet::evolutionOrXero() const
{
    const QString text = cboInterface->currentText();
    return text == QLatin1String("Evolution") || text == QLatin1String("Xero");
}

void frmSetupDatabaseSet::setEditing(bool on)
{
    m_editing = on;
    for (QWidget* w : std::initializer_list<QWidget*>{btnSave, btnCancel, btnZoomBusiness, txtBusinessCompany, cboInterface,
                                                      txtKestraDb, txtKestraDBSync, btnZoomKestra, btnZoomKestraSync})
        w->setEnabled(on);
    for (QWidget* w : std::initializer_list<QWidget*>{btnEdit, btnNew, btnDelete})
        w->setEnabled(!on);
    txtTrustCompany->setEnabled(on && !evolutionOrXero());
    btnZoomTrust->setEnabled(on && !evolutionOrXero());
}

void frmSetupDatabaseSet::showSet(const QString& description)
{
    const DatabaseSetRecord* shown = nullptr;
    for (const DatabaseSetRecord& set : m_sets) {
        if (set.SetDescription == description) {
            shown = &set;
            break;
        }
    }
    int position = 0;
    if (shown) {
        setDatabaseBox(txtKestraDb, shown->KestraDb);
        txtTrustCompany->setText(shown->PastelTrust);
        txtBusinessCompany->setText(shown->PastelBusiness);
        setDatabaseBox(txtKestraDBSync, shown->KestraDBSync);
        bool numeric = false;
        const int value = shown->Interface.trimmed().toInt(&numeric);
        // A number outside the list shows the own ledger.
        if (numeric && value >= 0 && value < cboInterface->count())
            position = value;
    } else {
        setDatabaseBox(txtKestraDb, QString());
        txtTrustCompany->clear();
        txtBusinessCompany->clear();
        setDatabaseBox(txtKestraDBSync, QString());
    }
    cboInterface->setCurrentIndex(position);
    cboInterface_Click();
}

void frmSetupDatabaseSet::setDatabaseBox(TextBox* box, const QString& value)
{
    (box == txtKestraDb ? m_kestraDbValue : m_kestraDbSyncValue) = value;
    box->setText(db::withoutPassword(value));
}

QString frmSetupDatabaseSet::databaseBoxValue(const TextBox* box) const
{
    const QString& value = box == txtKestraDb ? m_kestraDbValue : m_kestraDbSyncValue;
    const QString shown = box->text();
    if (shown == db::withoutPassword(value))
        return value;
    // Edited around the hidden password: the password stays the one the box stood for.
    const std::optional<QString> password = passwordValue(value);
    if (!password)
        return shown;
    static const QRegularExpression hidden(QStringLiteral("((?:^|;)\\s*(?:password|pwd)\\s*=\\s*)\\*\\*\\*(\\s*(?:;|$))"),
                                           QRegularExpression::CaseInsensitiveOption);
    QString restored = shown;
    const QRegularExpressionMatch m = hidden.match(shown);
    if (m.hasMatch())
        restored.replace(m.capturedStart(0), m.capturedLength(0), m.captured(1) + *password + m.captured(2));
    return restored;
}

void frmSetupDatabaseSet::cboDatabaseSet_Click()
{
    showSet(cboDatabaseSet->currentText());
}

void frmSetupDatabaseSet::cboInterface_Click()
{
    // Back to Kestra or Pastel while editing gives the Pastel path back at once.
    const bool trust = m_editing && !evolutionOrXero();
    txtTrustCompany->setEnabled(trust);
    btnZoomTrust->setEnabled(trust);
}

void frmSetupDatabaseSet::btnNew_Click()
{
    m_adding = true;
    txtAddNew->clear();
    setDatabaseBox(txtKestraDb, QString());
    txtTrustCompany->clear();
    txtBusinessCompany->clear();
    setDatabaseBox(txtKestraDBSync, QString());
    cboInterface->setCurrentIndex(0);
    cboDatabaseSet->hide();
    txtAddNew->show();
    txtAddNew->setFocus();
    setEditing(true);
}

void frmSetupDatabaseSet::btnEdit_Click()
{
    if (cboDatabaseSet->currentText().isEmpty()) {
        ui::prompts().msgBox(QStringLiteral("Select a Database Set to Edit."), ui::vbExclamation);
        return;
    }
    m_adding = false;
    setEditing(true);
}

void frmSetupDatabaseSet::btnDelete_Click()
{
    const QString description = cboDatabaseSet->currentText();
    if (description.isEmpty()) {
        ui::prompts().msgBox(QStringLiteral("Select a Database Set to Delete."), ui::vbExclamation);
        return;
    }
    if (ui::prompts().msgBox(QStringLiteral("Delete Set: '") + description + QStringLiteral("'?"),
                             ui::vbYesNo | ui::vbQuestion) != ui::vbYes)
        return;
    for (auto it = m_sets.begin(); it != m_sets.end(); ++it) {
        if (it->SetDescription == description) {
            m_sets.erase(it);
            break;
        }
    }
    m_filling = true;
    cboDatabaseSet->removeItem(cboDatabaseSet->currentIndex());
    if (cboDatabaseSet->count() > 0)
        cboDatabaseSet->setCurrentIndex(0);
    m_filling = false;
    cboDatabaseSet_Click();
}

void frmSetupDatabaseSet::btnSave_Click()
{
    const QString description = txtAddNew->text().trimmed();
    if (m_adding) {
        for (const DatabaseSetRecord& set : m_sets) {
            if (set.SetDescription == description) {
                ui::prompts().msgBox(QStringLiteral("A Database Set with this description already exists."),
                                     ui::vbExclamation);
                txtAddNew->setFocus();
                txtAddNew->selectAll();
                return;
            }
        }
    }
    const bool pastel = interfacePosition() == 1;
    const bool incomplete = (m_adding && description.isEmpty()) || txtKestraDb->text().trimmed().isEmpty() ||
                            (pastel && txtTrustCompany->text().trimmed().isEmpty());
    if (incomplete) {
        ui::prompts().msgBox(QStringLiteral("All fields must be populated."), ui::vbExclamation);
        return;
    }
    if (refusedOnNetworkShare())
        return;
    if (evolutionOrXero())
        txtTrustCompany->clear();

    DatabaseSetRecord values;
    values.KestraDb = databaseBoxValue(txtKestraDb).trimmed();
    values.PastelTrust = txtTrustCompany->text().trimmed();
    values.PastelBusiness = txtBusinessCompany->text().trimmed();
    values.KestraDBSync = databaseBoxValue(txtKestraDBSync).trimmed();
    values.Interface = QString::number(interfacePosition());
    if (m_adding) {
        values.SetDescription = description;
        m_sets.push_back(values);
        m_filling = true;
        cboDatabaseSet->addItem(description);
        cboDatabaseSet->setCurrentIndex(cboDatabaseSet->count() - 1);
        m_filling = false;
        setEditing(false);
        cboDatabaseSet_Click();
    } else {
        const QString chosen = cboDatabaseSet->currentText().trimmed();
        for (DatabaseSetRecord& set : m_sets) {
            if (set.SetDescription == chosen) {
                values.SetDescription = set.SetDescription;
                set = values;
                break;
            }
        }
        setEditing(false);
    }
    hideAddNew();
}

bool frmSetupDatabaseSet::refusedOnNetworkShare()
{
    for (const TextBox* box : {txtKestraDb, txtKestraDBSync}) {
        const QString refusal = NetworkShareRefusal(databaseBoxValue(box).trimmed());
        if (!refusal.isEmpty()) {
            ui::prompts().msgBox(refusal, ui::vbExclamation);
            return true;
        }
    }
    return false;
}

void frmSetupDatabaseSet::hideAddNew()
{
    txtAddNew->hide();
    cboDatabaseSet->show();
}

void frmSetupDatabaseSet::btnCancel_Click()
{
    setEditing(false);
    hideAddNew();
}

void frmSetupDatabaseSet::btnClose_Click()
{
    unload();
}

void frmSetupDatabaseSet::unload()
{
    Form_Unload();
    QDialog::done(QDialog::Rejected);
}

void frmSetupDatabaseSet::done(int result)
{
    Form_Unload();
    QDialog::done(result);
}

void frmSetupDatabaseSet::Form_Unload()
{
    if (!m_loaded || m_unloaded)
        return;
    m_unloaded = true;
    m_loaded = false;
    if (m_loadFailed)
        return;
    try {
        WriteDatabaseSetsFile(setsFile(), m_sets);
    } catch (const Error& e) {
        ui::prompts().msgBox(errorText(e), ui::vbCritical, e.description());
    }
}

void frmSetupDatabaseSet::btnSelect_Click()
{
    if (refusedOnNetworkShare())
        return;
    if (ui::prompts().msgBox(QStringLiteral("Select Database Set: '") + cboDatabaseSet->currentText() + QStringLiteral("'"),
                             ui::vbYesNo | ui::vbQuestion) != ui::vbYes)
        return;
    if (CurrentUser()) {
        CurrentUser()->setActive(false);
        CurrentUser()->Save();
    }
    CurrentUser() = std::make_shared<clsUser>();

    const int position = interfacePosition();
    SetRegistryValue(HKEY_CURRENT_USER, kQuellbayKey, QStringLiteral("Path"), databaseBoxValue(txtKestraDb));
    SetRegistryValue(HKEY_CURRENT_USER, kQuellbayKey, QStringLiteral("PastelPath"), txtTrustCompany->text());
    SetRegistryValue(HKEY_CURRENT_USER, kQuellbayKey, QStringLiteral("PastelPathBusinessCompany"), txtBusinessCompany->text());
    SetRegistryValue(HKEY_CURRENT_USER, kQuellbayKey, QStringLiteral("PathKestraSync"), databaseBoxValue(txtKestraDBSync));
    SetRegistryValue(HKEY_CURRENT_USER, kQuellbayKey, QStringLiteral("Interface"), QString::number(position));

    QString name = QStringLiteral("Kestra");
    std::int32_t kind = 0;
    bool evolution = false;
    bool xero = false;
    switch (position) {
    case 2: name = QStringLiteral("PastelEVO"); kind = 1; evolution = true; break;
    case 3: name = QStringLiteral("Xero"); kind = 1; xero = true; break;
    case 1: name = QStringLiteral("Pastel"); kind = 1; break;
    default: break;
    }
    SetRegistryValue(HKEY_CURRENT_USER, kQuellbayKey, QStringLiteral("Third Party Interface"), name);
    TPInterfaceType() = kind;
    EvolutionInterface() = evolution;
    XeroInterface() = xero;

    if (MainWindow())
        MainWindow()->setShowPastelPath(false);
    ReloadCompanyDatabase();
    // The reload unloads the window; when it did not, the window goes now.
    if (m_loaded)
        unload();
}

void frmSetupDatabaseSet::btnZoomKestra_Click()
{
    frmSelectDatabase dialog(this);
    dialog.ShowModal();
    if (dialog.Changed())
        setDatabaseBox(txtKestraDb, dialog.Path());
}

void frmSetupDatabaseSet::btnZoomKestraSync_Click()
{
    frmSelectDatabase dialog(this);
    dialog.ShowModal();
    if (dialog.Changed())
        setDatabaseBox(txtKestraDBSync, dialog.Path());
}

void frmSetupDatabaseSet::btnZoomTrust_Click()
{
    txtTrustCompany->setText(ui::prompts().browseFolder(ui::FolderRequest{}));
}

void frmSetupDatabaseSet::btnZoomBusiness_Click()
{
    txtBusinessCompany->setText(ui::prompts().browseFolder(ui::FolderRequest{}));
}

void ShowDatabaseSetWindow(bool setupSelect)
{
    frmSetupDatabaseSet window(MainWindow());
    window.SetupSelect = setupSelect;
    window.exec();
}

} // namespace qb
