#include "kq_meeting_datepicker.h"

#include "kq_meeting_wcalendardialog.h"

#include <QCursor>
#include <QPushButton>

KQ_Meeting_DatePicker::KQ_Meeting_DatePicker(QPushButton* button, QWidget* field, QObject* parent)
    : QObject(parent)
    , m_button(button)
    , m_field(field)
    , m_calendar(new KQ_Meeting_WCalendarDialog())
{
    m_calendar->setFocusPolicy(Qt::NoFocus);
    m_calendar->hide();
}

KQ_Meeting_DatePicker::~KQ_Meeting_DatePicker()
{
    delete m_calendar;
}

void KQ_Meeting_DatePicker::buttonClicked()
{
    if (m_closedByButton) {
        m_closedByButton = false;
        return;
    }
    const QPoint corner(m_button->x() + m_button->width(), m_button->y() - 10);
    m_calendar->move(m_field->mapToGlobal(corner));
    m_calendar->resetToToday();
    m_calendar->show();
}

void KQ_Meeting_DatePicker::deactivated()
{
    const QRect onScreen(m_field->mapToGlobal(m_button->geometry().topLeft()), m_button->size());
    const QPoint pointer = QCursor::pos();
    if (pointer.x() > onScreen.left() && pointer.x() < onScreen.right() && pointer.y() > onScreen.top() && pointer.y() < onScreen.bottom())
        m_closedByButton = true;
    m_calendar->hide();
}

void KQ_Meeting_DatePicker::hide()
{
    m_calendar->hide();
}
