/*
 * Paints the member table cell by cell. The row background goes down first, then column 0 passes
 * its hash to the shared person cell, which draws the pictures and returns the rectangle left for
 * the account text. Other columns draw their display text over the whole cell.
 */
#include "kq_etpcontact_selectdelegate.h"

#include "kq_etpcontact_personcell.h"

#include <QPainter>
#include <QVariantHash>

namespace {

const char* const kDefaultAvatar = ":/image/global/a-pi-smallavanta-contact-01.png";
constexpr int kSelectTextOffset = 41;

} // namespace

KQ_EtpContact_SelectDeleGate::KQ_EtpContact_SelectDeleGate(QObject* parent)
    : KQ_Common_ItemDelegate(parent)
{
}

KQ_EtpContact_SelectDeleGate::~KQ_EtpContact_SelectDeleGate() = default;

void KQ_EtpContact_SelectDeleGate::paint(QPainter* painter, const QStyleOptionViewItem& option, const QModelIndex& index) const
{
    // An invalid index has column -1. It is handled before save(), so this early return leaves the
    // painter's state stack balanced.
    if (index.column() < 0) {
        QItemDelegate::paint(painter, option, index);
        return;
    }
    painter->save();
    painter->setRenderHint(QPainter::Antialiasing, true);
    QStyleOptionViewItem opt(option);
    const bool selected = option.state & QStyle::State_Selected;
    const_cast<KQ_EtpContact_SelectDeleGate*>(this)->paintRowBackground(painter, opt, index, selected);
    if (index.column() == 0) {
        const QVariantHash cell = index.data(Qt::DisplayRole).toHash();
        const QRect textRect = KQ_EtpContact_PersonCell::paintPictures(painter, opt.rect, cell, kSelectTextOffset, QLatin1String(kDefaultAvatar));
        // An invalid rectangle means there is no place for the text, so it is left out.
        if (textRect.isValid())
            drawDisplay(painter, opt, textRect, cell.value(QStringLiteral("account")).toString());
    } else {
        drawDisplay(painter, opt, opt.rect, index.data(Qt::DisplayRole).toString());
    }
    painter->restore();
}
