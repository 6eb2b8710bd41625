/*
 * Cuts menu titles to a pixel width that depends on the interface language, and supplies the full
 * text as a tool tip. setTitle stores the whole title, elideText compares its result with that
 * copy and raises m_titleCut, and event reads both when a tool tip is asked for. The press,
 * release and double-click handlers share one test that keeps right clicks inside the menu from
 * reaching QMenu.
 */
#include "kq_common_menu.h"

#include "kq_common_instancemgr.h"
#include "kq_model_uisetting.h"

#include <QAction>
#include <QFont>
#include <QFontMetrics>
#include <QHelpEvent>
#include <QMouseEvent>
#include <QToolTip>

int menuTextRoom(int width)
{
    // The widths menus hand in were measured for the Chinese texts. A translation is longer: the
    // room grows for it (and the menu with its entries); the Chinese menus keep their look. No
    // settings yet (before start-up) reads as Chinese.
    const auto setting = qSharedPointerObjectCast<KQ_Model_UISetting>(
        KQ_Common_InstanceMgr::findInstance(QStringLiteral("KQ_Model_UISetting")));
    if (!setting || setting->getLanguage() == QLatin1String("zh_CN"))
        return width;
    // Multiplying before dividing keeps the half in whole-number arithmetic: 120 gives 600 / 2 =
    // 300, and 121 gives 302.
    return width * 5 / 2;
}

QString elideMenuText(const QString& text, int pixelSize, int width)
{
    QFont font(QStringLiteral("Microsoft YaHei"));
    font.setPixelSize(pixelSize);
    return QFontMetrics(font).elidedText(text, Qt::ElideRight, menuTextRoom(width), 0);
}

KQ_Common_Menu::KQ_Common_Menu(QWidget* parent)
    : QMenu(parent)
    , m_titleCut(false)
{
}

KQ_Common_Menu::KQ_Common_Menu(QString title, QWidget* parent)
    : QMenu(title, parent)
    , m_titleCut(false)
{
}

KQ_Common_Menu::~KQ_Common_Menu() = default;

void KQ_Common_Menu::setTitle(QString title)
{
    // Must be stored before eliding, because elideText tells a cut title by comparing with this
    // member.
    m_fullTitle = title;
    QMenu::setTitle(elideText(title, 14, 120));
}

QString KQ_Common_Menu::elideText(QString text, int pixelSize, int width)
{
    const QString elided = elideMenuText(text, pixelSize, width);
    if (elided != m_fullTitle)
        m_titleCut = true;
    return elided;
}

bool KQ_Common_Menu::event(QEvent* event)
{
    if (event->type() == QEvent::ToolTip) {
        const QPoint at = static_cast<QHelpEvent*>(event)->globalPos();
        // An active entry takes precedence over the title: if its tip equals its text, no tip is
        // shown, not even the title's.
        if (QAction* action = activeAction()) {
            if (action->text() != action->toolTip())
                QToolTip::showText(at, action->toolTip());
        } else if (m_titleCut) {
            QToolTip::showText(at, m_fullTitle);
        }
    }
    return QMenu::event(event);
}

bool KQ_Common_Menu::isRightClickInside(QMouseEvent* event) const
{
    // Both the rectangle and the position are in the menu's own coordinates. A right click outside
    // fails this test, so QMenu still handles it.
    return event->button() == Qt::RightButton && rect().contains(event->position().toPoint());
}

void KQ_Common_Menu::mousePressEvent(QMouseEvent* event)
{
    if (isRightClickInside(event))
        return;
    QMenu::mousePressEvent(event);
}

void KQ_Common_Menu::mouseReleaseEvent(QMouseEvent* event)
{
    if (isRightClickInside(event))
        return;
    QMenu::mouseReleaseEvent(event);
}

void KQ_Common_Menu::mouseDoubleClickEvent(QMouseEvent* event)
{
    if (isRightClickInside(event))
        return;
    QMenu::mouseDoubleClickEvent(event);
}

void KQ_Common_Menu::mouseMoveEvent(QMouseEvent* event)
{
    QMenu::mouseMoveEvent(event);
}
