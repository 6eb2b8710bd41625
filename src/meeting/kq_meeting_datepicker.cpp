#include "kq_meeting_datepicker.h"

#include "kq_common_popupclose.h"
#include "kq_meeting_wcalendardialog.h"

#include <QPushButton>
#include <QStringList>

KQ_Meeting_DatePicker::KQ_Meeting_DatePicker(QPushButton* button, QWidget* field, QObject* parent)
    : QObject(parent)
    , m_button(button)
    , m_field(field)
    , m_calendar(new KQ_Meeting_WCalendarDialog())
{
    // A popup: a click outside or Escape closes it, as any list does.
    m_calendar->setWindowFlags(Qt::Popup | Qt::FramelessWindowHint);
    m_calendar->setFocusPolicy(Qt::NoFocus);
    m_calendar->installEventFilter(this);
    m_calendar->hide();
}

KQ_Meeting_DatePicker::~KQ_Meeting_DatePicker()
{
    delete m_calendar;
}

void KQ_Meeting_DatePicker::buttonClicked()
{
    if (m_calendar->isVisible()) {
        m_calendar->hide();
        return;
    }
    const QPoint corner(m_button->x() + m_button->width(), m_button->y() - 10);
    m_calendar->move(m_field->mapToGlobal(corner));
    // At the date the field shows ("2026-3-9" or "2026-03-09"), else at today.
    const QStringList parts = m_field->property("text").toString().split(QLatin1Char('-'));
    const QDate shown = parts.size() == 3 ? QDate(parts.at(0).toInt(), parts.at(1).toInt(), parts.at(2).toInt()) : QDate();
    m_calendar->showMonthOf(shown);
    m_calendar->show();
}

void KQ_Meeting_DatePicker::deactivated()
{
    m_calendar->hide();
}

void KQ_Meeting_DatePicker::hide()
{
    m_calendar->hide();
}

bool KQ_Meeting_DatePicker::eventFilter(QObject* watched, QEvent* event)
{
    // A click on the popup's own button only closes it, and the next one opens it again.
    if (watched == m_calendar && kqClosePopupOnOutside(m_calendar, m_button, event))
        return true;
    return QObject::eventFilter(watched, event);
}
