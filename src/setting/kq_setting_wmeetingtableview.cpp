/*
 * Shows the templates through a model and a delegate, and treats two x ranges at the right edge as
 * icon buttons. No widgets stand behind the icons: mouse moves and releases are tested against
 * onDelete() and onInformation(), with the row taken from indexAt(). Deleting goes to the model,
 * editing to the settings controller. Texts the model reports come back through a queued signal
 * and open the tips dialog.
 */
#include "kq_setting_wmeetingtableview.h"

#include "kq_common_tipsdialog.h"
#include "kq_model_settingmeetingmodel.h"
#include "kq_model_uisetting.h"
#include "kq_setting.h"
#include "kq_setting_meetingdelegate.h"

#include <QHeaderView>
#include <QMouseEvent>
#include <QToolTip>

KQ_Setting_WMeetingTableView::KQ_Setting_WMeetingTableView(QWidget* parent)
    : KQ_Common_WTableView(parent)
    , m_deleteImage(QStringLiteral(":/image/setting/r-setting-conference-delete-o.png"))
{
    KQ_Setting_WMeetingTableView::initView();
}

KQ_Setting_WMeetingTableView::~KQ_Setting_WMeetingTableView()
{
    delete m_tipsDialog.data();
}

KQ_Common_TipsDialog* KQ_Setting_WMeetingTableView::tipsDialog() const
{
    return m_tipsDialog.data();
}

void KQ_Setting_WMeetingTableView::initView()
{
    setRightSpace(0);
    m_delegate = new KQ_Setting_MeetingDelegate(this);
    m_model = new KQ_Model_SettingMeetingModel(this);
    // The model has to be set before the widths: without one the header has no sections, and
    // setColumnWidth() would have no effect.
    setModel(m_model);
    setItemDelegate(m_delegate);
    horizontalHeader()->setSectionsMovable(false);
    horizontalHeader()->setSectionsClickable(false);
    for (int column = 0; column < 3; ++column)
        setColumnWidth(column, ColumnWidths[column]);
    KQ_Common_WTableView::initActions();
    KQ_Setting_WMeetingTableView::initConnections();
}

void KQ_Setting_WMeetingTableView::initConnections()
{
    if (m_model)
        connect(m_model, &KQ_Model_SettingMeetingModel::sigShowTips, this, &KQ_Setting_WMeetingTableView::slotShowTips,
                Qt::QueuedConnection);
}

// Counts from the right edge. With a table 410 wide and an image 20 wide, the range is 410 - 1 -
// 20 - 16 = 373 to 393, both ends included.
bool KQ_Setting_WMeetingTableView::onDelete(int x) const
{
    const int W = width();
    return x >= W - 1 - m_deleteImage.width() - 16 && x <= W - 17;
}

// With the same 410 and 20 the range is 349 to 369, which leaves three pixels before the delete
// range at 373. A change to either offset must keep the two apart, since callers test delete
// first.
bool KQ_Setting_WMeetingTableView::onInformation(int x) const
{
    const int left = width() - 1 - 2 * m_deleteImage.width() - 20;
    return x >= left && x <= left + m_deleteImage.width();
}

void KQ_Setting_WMeetingTableView::showEvent(QShowEvent* event)
{
    if (m_model)
        m_model->shown = true;
    KQ_Common_WTableView::showEvent(event);
}

void KQ_Setting_WMeetingTableView::hideEvent(QHideEvent* event)
{
    if (m_model)
        m_model->shown = false;
    KQ_Common_WTableView::hideEvent(event);
}

void KQ_Setting_WMeetingTableView::mouseMoveEvent(QMouseEvent* event)
{
    KQ_Common_WTableView::mouseMoveEvent(event);
    const QPoint pos = event->position().toPoint();
    const QModelIndex index = indexAt(pos);
    if (!index.isValid())
        return;
    if (onDelete(pos.x()))
        QToolTip::showText(event->globalPosition().toPoint(), tr("删除"), this);
    else if (onInformation(pos.x()))
        QToolTip::showText(event->globalPosition().toPoint(), tr("编辑"), this);
}

void KQ_Setting_WMeetingTableView::mouseReleaseEvent(QMouseEvent* event)
{
    const QPoint pos = event->position().toPoint();
    const QModelIndex index = indexAt(pos);
    if (index.row() >= 0 && index.column() >= 0 && m_model) {
        if (onDelete(pos.x())) {
            // The index may be stale once the row is removed, so nothing below uses it.
            m_model->removeRowData(index.row());
        } else if (onInformation(pos.x())) {
            XS_MeetingTemplateInfo info;
            const QSharedPointer<KQ_Setting> setting = KQ_Setting::existingInstance();
            // The direct call lets info be a local: connected slots that run directly are done
            // before it goes out of scope.
            if (m_model->templateAt(index.row(), info) && setting)
                QMetaObject::invokeMethod(setting.data(), "sigTemplateInfo", Qt::DirectConnection, Q_ARG(bool, false),
                                          Q_ARG(XS_MeetingTemplateInfo, info));
        }
    }
    // Goes straight to QAbstractItemView, so release handling in the classes between is skipped,
    // unlike in the move handler.
    QAbstractItemView::mouseReleaseEvent(event);
}

void KQ_Setting_WMeetingTableView::slotShowTips(const QString& text)
{
    if (text.isEmpty())
        return;
    delete m_tipsDialog.data();
    m_tipsDialog = new KQ_Common_TipsDialog(settingBorderWidth(), text, this);
    // Queued because the slot deletes the dialog, which must not happen while the dialog is still
    // emitting finished.
    connect(m_tipsDialog, &QDialog::finished, this, &KQ_Setting_WMeetingTableView::slotTipsDlgFinished, Qt::QueuedConnection);
    m_tipsDialog->hideCancelButton();
    m_tipsDialog->show();
}

void KQ_Setting_WMeetingTableView::slotTipsDlgFinished(int)
{
    // The QPointer is null if the dialog has already been destroyed by other means.
    if (!m_tipsDialog)
        return;
    delete m_tipsDialog.data();
    m_tipsDialog = nullptr;
    setFocus(Qt::OtherFocusReason);
}
