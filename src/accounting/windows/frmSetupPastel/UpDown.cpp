#include "accounting/windows/frmSetupPastel/UpDown.h"

#include "platform/types/Variant.h"

#include <QLineEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace qb {

UpDown::UpDown(QLineEdit* buddy, int minimum, int maximum, QWidget* parent)
    : QWidget(parent), m_buddy(buddy), m_min(minimum), m_max(std::max(minimum, maximum))
{
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    const auto arrow = [this, layout](Qt::ArrowType type, int direction) {
        auto* b = new QToolButton(this);
        b->setArrowType(type);
        b->setFixedSize(18, 12);
        b->setAutoRepeat(true);
        // The box keeps the focus, so its check does not run on every click.
        b->setFocusPolicy(Qt::NoFocus);
        connect(b, &QToolButton::clicked, this, [this, direction] { step(direction); });
        layout->addWidget(b);
        return b;
    };
    m_up = arrow(Qt::UpArrow, 1);
    m_down = arrow(Qt::DownArrow, -1);
    setFixedWidth(18);
}

void UpDown::step(int direction)
{
    if (!isEnabled() || !m_buddy->isEnabled() || m_buddy->isReadOnly())
        return;
    const Variant typed(m_buddy->text().trimmed());
    // A value beyond the range comes back into it at the first step.
    const double current = typed.isNumeric() ? std::floor(typed.toDouble()) : static_cast<double>(m_min);
    const double next = std::clamp(current + direction, static_cast<double>(m_min), static_cast<double>(m_max));
    m_buddy->setText(QString::number(static_cast<int>(next)));
}

} // namespace qb
