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

class InputBoxComponent : public SqlConnectionComponent {
public:
    std::optional<QString> CreateSqlConnection() override
    {
        const QString text = ui::prompts()
                                 .inputBox(QStringLiteral("Connection string of the SQL Server database "
                                                          "(Provider=SQLOLEDB;Data Source=...;Initial Catalog=...;"
                                                          "User ID=...;Password=...):"),
                                           QStringLiteral("SQL Server Connection"))
                                 .trimmed();
        if (text.isEmpty())
            return std::nullopt;
        // The rest of the program knows a SQL Server database by these capitals in its location;
        // a text without them would later be opened as a database file.
        if (!text.contains(QLatin1String("SQL"), Qt::CaseSensitive)) {
            ui::prompts().msgBox(QStringLiteral("The connection string must name a SQL Server provider or driver in "
                                                "capitals, such as Provider=SQLOLEDB."),
                                 ui::vbExclamation, QStringLiteral("SQL Server Connection"));
            return std::nullopt;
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
