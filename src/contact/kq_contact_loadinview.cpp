/*
 * Gives the table a KQ_Contact_HeadView as its horizontal header and repeats that header's signal
 * as its own, so that users connect to the view alone.
 */
#include "kq_contact_loadinview.h"

#include "kq_contact_headview.h"

KQ_Contact_LoadinView::KQ_Contact_LoadinView(QWidget* parent)
    : KQ_Common_WTableView(parent)
{
    auto* header = new KQ_Contact_HeadView(Qt::Horizontal, this);
    header->setStretchLastSection(true);
    setHorizontalHeader(header);
    connect(header, &KQ_Contact_HeadView::sigHeadBoxChecked, this, &KQ_Contact_LoadinView::sigHeadBoxChecked);
}

KQ_Contact_LoadinView::~KQ_Contact_LoadinView() = default;
