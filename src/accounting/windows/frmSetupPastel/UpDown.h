#pragma once
// The up-down arrows beside a number box: each click steps the box's whole number by one within
// the range; a text that is not a number steps from the minimum. What the user types is left to
// the box's own check.

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace qb {

class UpDown : public QWidget {
    Q_OBJECT
public:
    UpDown(QLineEdit* buddy, int minimum, int maximum, QWidget* parent = nullptr);

    int Min() const { return m_min; }
    int Max() const { return m_max; }
    // One step: +1 for the up arrow, -1 for the down arrow.
    void step(int direction);
    QToolButton* upArrow() const { return m_up; }
    QToolButton* downArrow() const { return m_down; }

private:
    QLineEdit* m_buddy;
    int m_min;
    int m_max;
    QToolButton* m_up = nullptr;
    QToolButton* m_down = nullptr;
};

} // namespace qb
