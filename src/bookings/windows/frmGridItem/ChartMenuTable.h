#pragma once
// A menu dispatched through a table: each row names the entry, the checks that may refuse it (in
// order, each showing its own message), the window opened with its properties set or the command
// run, and what follows once it closed. A row whose window is not installed is not offered.

#include <QString>

#include <functional>
#include <memory>
#include <vector>

namespace qb {

class MenuArray;

struct MenuCommand {
    int Index = 0;
    QString Caption;
    // Each answers true to go on; a refusal has shown its message and answers false.
    std::vector<std::function<bool()>> Checks;
    // Opens the window or runs the command; answers the flag the window gives as it closes.
    std::function<bool()> Run;
    // Runs after the window closed, with its flag.
    std::function<void(bool flag)> After;
    // Runs after a refusal.
    std::function<void()> AfterRefusal;
    // False while the window is not installed.
    bool Built = true;
};

class MenuTable {
public:
    MenuTable() = default;
    explicit MenuTable(std::vector<MenuCommand> rows) : m_rows(std::move(rows)) {}
    MenuTable(const MenuTable&) = delete;
    MenuTable& operator=(const MenuTable&) = delete;
    MenuTable(MenuTable&&) = default;
    MenuTable& operator=(MenuTable&&) = default;
    ~MenuTable();

    // Lays the entries into the menu and hands it the dispatch.
    void fill(MenuArray& menu);
    // Hides the entries whose windows are not installed; run last, after every other rule.
    void hideUnbuilt(MenuArray& menu) const;
    // Runs one entry; an index without a row does nothing.
    void run(int index) const;
    const MenuCommand* row(int index) const;

private:
    std::vector<MenuCommand> m_rows;
    // False once the table is gone: a command may unload the chart that owns it (a database
    // reload does), and what follows the command must then not run.
    std::shared_ptr<bool> m_alive = std::make_shared<bool>(true);
};

// The check of the entries that work with the accounting package: false, and nothing said, without
// a package; false after a refusal naming the text when the user or the workstation cannot reach
// its data.
enum class PackageText { Pervasive, Database };
bool PackageReachable(PackageText text);

// Runs a long command with the hourglass pointer, put back however the command ends.
void withHourglass(const std::function<void()>& run);

} // namespace qb
