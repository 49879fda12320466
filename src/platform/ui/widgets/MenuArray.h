#pragma once
// A menu whose entries are an array addressed by index, as the windows' menus are: each entry has
// a caption, may be hidden or disabled, and a choice is dispatched with its index.

#include <QMenu>
#include <QString>

#include <functional>
#include <vector>

class QAction;

namespace qb {

class MenuArray : public QObject {
public:
    // The menu is owned by the parent widget; name is its objectName.
    MenuArray(const QString& name, const QString& title, QWidget* parent);

    // Sets entry index (growing the array as needed).
    void setEntry(int index, const QString& caption);
    // Unloads the entries from index first up; those below stay.
    void unloadFrom(int first);
    // Appends a separator line; it has no index.
    void addSeparator();
    int count() const { return static_cast<int>(m_actions.size()); }
    bool exists(int index) const { return index >= 0 && index < count() && m_actions[static_cast<std::size_t>(index)]; }

    QString caption(int index) const;
    void setCaption(int index, const QString& caption);
    bool isVisible(int index) const;
    void setVisible(int index, bool visible);
    bool isEnabled(int index) const;
    void setEnabled(int index, bool enabled);
    bool isChecked(int index) const;
    void setChecked(int index, bool checked);
    // An entry is offered when it is visible and enabled.
    bool offered(int index) const { return exists(index) && isVisible(index) && isEnabled(index); }

    // The handler of a choice, with the entry's index.
    void setHandler(std::function<void(int)> handler) { m_handler = std::move(handler); }
    // As a click on the entry: nothing when the entry is not offered.
    void choose(int index);

    QMenu* menu() const { return m_menu; }
    QAction* action(int index) const;

private:
    QMenu* m_menu;
    std::vector<QAction*> m_actions;
    std::function<void(int)> m_handler;
};

} // namespace qb
