#pragma once
// The up-down beside a number box: its arrows step the box by 1 between 0 and the limit; a value
// typed into the box is not limited.

#include <QWidget>

class QLineEdit;
class QToolButton;

namespace qb {

class UpDownButtons : public QWidget {
    Q_OBJECT
public:
    UpDownButtons(QLineEdit* buddy, int maximum, QWidget* parent = nullptr);

    int Max() const { return m_max; }
    void setMax(int maximum) { m_max = maximum; }
    // One step of the arrows: +1 up, -1 down.
    void step(int direction);

private:
    QLineEdit* m_buddy;
    int m_max;
};

} // namespace qb
