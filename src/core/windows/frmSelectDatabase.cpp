#include "core/windows/frmSelectDatabase.h"

#include "controls/WindowSize.h"
#include "core/SqlConnectionComponent.h"
#include "core/modGeneral/RegistryAndFiles.h"
#include "core/windows/frmMDIMain.h"
#include "platform/system/Globals.h"
#include "platform/ui/Prompts.h"

#include <QGridLayout>
#include <QLabel>
#include <QPushButton>
#include <QStyle>

#include <exception>

namespace qb {

namespace {

std::function<void(frmSelectDatabase&)>& standIn()
{
    static std::function<void(frmSelectDatabase&)> f;
    return f;
}

const globals::ResetRegistrar reset([] { standIn() = nullptr; });

} // namespace

frmSelectDatabase::frmSelectDatabase(QWidget* parent) : QDialog(parent)
{
    setObjectName(QStringLiteral("frmSelectDatabase"));
    setWindowTitle(QStringLiteral("Select Database"));
    if (MainWindow())
        setWindowIcon(MainWindow()->windowIcon());

    auto* grid = new QGridLayout(this);
    imgAccess = new QLabel(this);
    imgAccess->setObjectName(QStringLiteral("imgAccess"));
    imgAccess->setPixmap(style()->standardIcon(QStyle::SP_DriveHDIcon).pixmap(32, 32));
    btnAccess = new QPushButton(QStringLiteral("Microsoft Access"), this);
    btnAccess->setObjectName(QStringLiteral("btnAccess"));
    imgSQLServer = new QLabel(this);
    imgSQLServer->setObjectName(QStringLiteral("imgSQLServer"));
    imgSQLServer->setPixmap(style()->standardIcon(QStyle::SP_DriveNetIcon).pixmap(32, 32));
    btnSQLServer = new QPushButton(QStringLiteral("Microsoft SQL Server"), this);
    btnSQLServer->setObjectName(QStringLiteral("btnSQLServer"));
    btnCancel = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel->setObjectName(QStringLiteral("btnCancel"));
    grid->addWidget(imgAccess, 0, 0);
    grid->addWidget(btnAccess, 0, 1);
    grid->addWidget(imgSQLServer, 1, 0);
    grid->addWidget(btnSQLServer, 1, 1);
    grid->addWidget(btnCancel, 2, 1);

    connect(btnAccess, &QPushButton::clicked, this, &frmSelectDatabase::btnAccess_Click);
    connect(btnSQLServer, &QPushButton::clicked, this, &frmSelectDatabase::btnSQLServer_Click);
    connect(btnCancel, &QPushButton::clicked, this, &frmSelectDatabase::btnCancel_Click);
    SetFirstSize(*this);
}

void frmSelectDatabase::setStandIn(std::function<void(frmSelectDatabase&)> f) { standIn() = std::move(f); }

void frmSelectDatabase::ShowModal()
{
    m_path.clear();
    m_changed = false;
    if (standIn()) {
        standIn()(*this);
        return;
    }
    exec();
}

void frmSelectDatabase::closeWindow()
{
    done(QDialog::Accepted);
}

void frmSelectDatabase::btnAccess_Click()
{
    ui::FileDialogRequest request;
    request.title = QStringLiteral("Select Kestra Database");
    request.filter = QStringLiteral("*.mdb|*.mdb");
    m_path = ui::prompts().openFile(request);
    if (!m_path.isEmpty())
        m_changed = true;
    closeWindow();
}

void frmSelectDatabase::btnSQLServer_Click()
{
    std::unique_ptr<SqlConnectionComponent> component = CreateSqlConnectionComponent();
    const QString installer = AppFolder() + QStringLiteral("SQL Client/sqlncli.msi");
    component->AppPath = DoesFileExist(installer) ? installer : QString();
    const std::optional<QString> connection = component->CreateSqlConnection();
    // No connection made: nothing usable was chosen.
    m_path = connection.value_or(QString());
    m_changed = connection.has_value() && TestConnection();
    closeWindow();
}

void frmSelectDatabase::btnCancel_Click()
{
    closeWindow();
}

bool frmSelectDatabase::TestConnection()
{
    try {
        db::ConnectionPtr connection = OpenConnectionString(m_path);
        db::RecordsetPtr rs = connection->openRecordset(QStringLiteral("SELECT COUNT(*) FROM Parameter"),
                                                        db::CursorType::Static, db::LockType::ReadOnly);
        rs->close();
        connection->close();
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

} // namespace qb
