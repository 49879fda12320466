#include "core/SqlConnectionComponent.h"

#include "platform/db/OdbcDriver.h"
#include "platform/system/Globals.h"
#include "platform/ui/Prompts.h"

namespace qb {

namespace {

struct ComponentState {
    std::function<std::unique_ptr<SqlConnectionComponent>()> factory;
    std::function<db::ConnectionPtr(const QString&)> opener;
};

ComponentState& state()
{
    static ComponentState s;
    return s;
}

const globals::ResetRegistrar reset([] { state() = ComponentState{}; });

// Asks for the connection string, then for its password in a box that does not show it, so that
// the password is never on screen.
class InputBoxComponent : public SqlConnectionComponent {
public:
    std::optional<QString> CreateSqlConnection() override
    {
        const QString title = QStringLiteral("SQL Server Connection");
        QString text = ui::prompts()
                           .inputBox(QStringLiteral("Connection string of the SQL Server database, without its "
                                                    "password (Provider=SQLOLEDB;Data Source=...;Initial Catalog=...;"
                                                    "User ID=...):"),
                                     title)
                           .trimmed();
        if (text.isEmpty())
            return std::nullopt;
        // The rest of the program knows a SQL Server database by these capitals in its location;
        // a text without them would later be opened as a database file.
        if (!text.contains(QLatin1String("SQL"), Qt::CaseSensitive)) {
            ui::prompts().msgBox(QStringLiteral("The connection string must name a SQL Server provider or driver in "
                                                "capitals, such as Provider=SQLOLEDB."),
                                 ui::vbExclamation, title);
            return std::nullopt;
        }
        const QString password = ui::prompts().hiddenInputBox(
            QStringLiteral("Password of the SQL Server sign-in (empty for none):"), title);
        if (!password.isEmpty()) {
            if (!text.endsWith(QLatin1Char(';')))
                text += QLatin1Char(';');
            text += QStringLiteral("Password=") + password;
        }
        return text;
    }
};

} // namespace

void setSqlConnectionComponentFactory(std::function<std::unique_ptr<SqlConnectionComponent>()> factory)
{
    state().factory = std::move(factory);
}

std::unique_ptr<SqlConnectionComponent> CreateSqlConnectionComponent()
{
    if (state().factory)
        return state().factory();
    return std::make_unique<InputBoxComponent>();
}

void setConnectionStringOpener(std::function<db::ConnectionPtr(const QString&)> opener)
{
    state().opener = std::move(opener);
}

db::ConnectionPtr OpenConnectionString(const QString& connectionString)
{
    if (state().opener)
        return state().opener(connectionString);
    return db::openSqlServerConnection(connectionString);
}

} // namespace qb
