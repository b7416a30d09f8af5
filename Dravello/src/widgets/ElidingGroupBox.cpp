#include "ElidingGroupBox.h"

#include <QHelpEvent>
#include <QStyle>
#include <QStyleOptionGroupBox>
#include <QToolTip>

ElidingGroupBox::ElidingGroupBox(QWidget* parent)
    : QGroupBox(parent)
{
}

void ElidingGroupBox::setTitle(const QString& title)
{
    m_fullTitle = title;
    setToolTip(title);
    showTitle();
}

QSize ElidingGroupBox::minimumSizeHint() const
{
    return QSize(QWidget::minimumSizeHint().width(), QGroupBox::minimumSizeHint().height());
}

// The tooltip belongs to the title; over the contents it is not shown.
bool ElidingGroupBox::event(QEvent* event)
{
    if (event->type() == QEvent::Show)
        showTitle();
    if (event->type() == QEvent::ToolTip
        && !titleRect().contains(static_cast<QHelpEvent*>(event)->pos())) {
        QToolTip::hideText();
        event->ignore();
        return true;
    }
    return QGroupBox::event(event);
}

void ElidingGroupBox::resizeEvent(QResizeEvent* event)
{
    QGroupBox::resizeEvent(event);
    showTitle();
}

// As wide as the box leaves room for: the style's frame around a title is
// what the box needs beyond the title's own width. A hidden box has not
// been given its width yet and keeps the whole title.
void ElidingGroupBox::showTitle()
{
    if (!isVisible()) {
        if (title() != m_fullTitle)
            QGroupBox::setTitle(m_fullTitle);
        return;
    }
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    const QFontMetrics metrics = fontMetrics();
    const int space = metrics.horizontalAdvance(QLatin1Char(' '));
    const int frame =
        style()->sizeFromContents(QStyle::CT_GroupBox, &option, QSize(space, metrics.height()), this)
            .width();
    const int room = width() - frame;
    const QString shown = room > 0 ? metrics.elidedText(m_fullTitle, Qt::ElideMiddle, room) : QString();
    if (shown != title())
        QGroupBox::setTitle(shown);
}

QRect ElidingGroupBox::titleRect() const
{
    QStyleOptionGroupBox option;
    initStyleOption(&option);
    return style()->subControlRect(QStyle::CC_GroupBox, &option, QStyle::SC_GroupBoxLabel, this);
}
