#pragma once

#include "kq_common_qsswidget.h"

#include <QMap>
#include <QString>

class QVBoxLayout;
class KQ_IM_WCustomAction;

// The pop-up list of fast replies above the input tool bar: the three presets, the user's own
// replies (stored sorted, without duplicates) and the row that adds one. Pressing a reply reports
// it and closes the list; so does losing activation, without a reply.
class KQ_IM_WFastReplyList : public KQ_Common_QssWidget
{
    Q_OBJECT

public:
    explicit KQ_IM_WFastReplyList(QWidget* parent = nullptr);
    ~KQ_IM_WFastReplyList() override;

    // The own replies' rows by text (sorted).
    const QMap<QString, KQ_IM_WCustomAction*>& customItems() const { return m_customItems; }
    KQ_IM_WCustomAction* addRow() const { return m_addRow; }
    QList<KQ_IM_WCustomAction*> presetRows() const { return m_presetRows; }

signals:
    void sigItemsChanged();
    void sigPressedText(QString text);

public slots:
    void slotDeleteAction(QString text);
    void slotAddAction(QString text);
    void slotItemPressed(QString text);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void addCustomItem(QString text);
    void saveCustomReplies();
    void relayout();

    QMap<QString, KQ_IM_WCustomAction*> m_customItems;
    QVBoxLayout* m_mainLayout = nullptr;
    QVBoxLayout* m_customLayout = nullptr;
    KQ_IM_WCustomAction* m_addRow = nullptr;
    QList<KQ_IM_WCustomAction*> m_presetRows;
};
