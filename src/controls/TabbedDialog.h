#pragma once
// The tabbed dialog control of the windows: tabs addressed by their design index whatever is
// hidden, a tabs-per-row count that hiding a tab lowers, and a tab change that the window may
// refuse before it happens (the click handler then never runs).

#include <QTabBar>
#include <QWidget>

#include <cstdint>
#include <functional>

namespace qb {

class TabbedDialog : public QTabBar {
    Q_OBJECT
public:
    explicit TabbedDialog(QWidget* parent = nullptr);

    // Adds a tab at the next design index.
    int AddTab(const QString& caption);
    int Tabs() const { return count(); }
    int TabsPerRow() const { return m_tabsPerRow; }
    void setTabsPerRow(int value) { m_tabsPerRow = value; }

    bool TabVisible(int index) const { return isTabVisible(index); }
    void setTabVisible(int index, bool visible) { QTabBar::setTabVisible(index, visible); }
    bool TabEnabled(int index) const { return isTabEnabled(index); }
    void setTabEnabled(int index, bool enabled) { QTabBar::setTabEnabled(index, enabled); }
    QString TabCaption(int index) const { return tabText(index); }
    void setTabCaption(int index, const QString& caption) { setTabText(index, caption); }

    // Makes the tab invisible and lowers the tabs-per-row count by one.
    void HideTab(int index);

    // The current tab; setting it runs the refusal check and then the click handler.
    int Tab() const { return currentIndex(); }
    void setTab(int index);

    // Asked before a change (new index, cancel); setting cancel keeps the current tab.
    std::function<void(int newTab, bool& cancel)> onBeforeClick;
    // Runs after the tab changed (the previous tab).
    std::function<void(int previousTab)> onClick;

private:
    int m_tabsPerRow = 0;
    int m_current = -1;
    bool m_reverting = false;
};

} // namespace qb
