#include "kq_common_wstatusicon.h"

#include "kq_common_functions.h"

KQ_Common_WStatusIcon::KQ_Common_WStatusIcon(QWidget* parent)
    : KQ_Common_QssWidget(parent, Qt::WindowFlags())
    , m_defaultStatus(QStringLiteral("default"))
{
    setStyleSheet(readTextFile(QStringLiteral(":qss/kq_common_wstatusicon.qss")));
    setObjectName(QStringLiteral("KQ_Common_WStatusIcon"));
}

KQ_Common_WStatusIcon::~KQ_Common_WStatusIcon() = default;

void KQ_Common_WStatusIcon::setStatus(int code)
{
    QVariant value;
    switch (code) {
    case 0:
        value = QStringLiteral("online");
        break;
    case 1:
        value = QStringLiteral("busy");
        break;
    case 2:
        value = QStringLiteral("away");
        break;
    case 3:
        value = QStringLiteral("offline");
        break;
    case 4:
        value = QStringLiteral("calling");
        break;
    case 6:
        value = QStringLiteral("nodisturb");
        break;
    case 7:
        value = QStringLiteral("repast");
        break;
    default:
        value = m_defaultStatus;
        break;
    }
    setProperty("STATUS", value);
    repolishWidget(this);
}
