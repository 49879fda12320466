#pragma once
// The combo box the windows use where a Part locks one: Locked keeps the value shown and still
// takes the focus, but neither keys, the wheel nor the mouse change the choice, as distinct from
// Enabled. Code may still set the choice.

#include <QComboBox>

namespace qb {

class ComboBox : public QComboBox {
    Q_OBJECT
public:
    explicit ComboBox(QWidget* parent = nullptr);

    bool Locked() const { return m_locked; }
    void setLocked(bool locked);

    void showPopup() override;

protected:
    void keyPressEvent(QKeyEvent* event) override;
    void wheelEvent(QWheelEvent* event) override;
    void mousePressEvent(QMouseEvent* event) override;

private:
    bool m_locked = false;
};

} // namespace qb
