#pragma once

#include "kq_common_qsswindow.h"

#include <QPoint>
#include <QSize>

class QHBoxLayout;
class QListWidgetItem;
class QPushButton;
class QStackedWidget;
class QVBoxLayout;
class KQ_IM_DrapListWidget;
class KQ_IM_IMWidgetMgr;
class KQ_IM_WIMWidget;

// The one window that merges chat windows: the tab list on the left, the chat windows themselves
// as the pages of a stack on the right. It moves windows in and out (adding, selecting, splitting
// one or all out, closing one or all), keeps the tab list in step with the pages, carries out the
// window requests of its pages and hides itself when fewer than two chats remain.
class KQ_IM_WIMContainer : public KQ_Common_QssWindow
{
    Q_OBJECT

public:
    explicit KQ_IM_WIMContainer(KQ_IM_IMWidgetMgr* widgetMgr, QWidget* parent = nullptr);
    ~KQ_IM_WIMContainer() override;

    // The size a chat dragged out of a maximised container gets.
    static constexpr int SplitWidth = 440;
    static constexpr int SplitHeight = 587;

    void addChatWindow(KQ_IM_WIMWidget* w);
    // The chat window registered under the key, when there is one.
    void addChatWindowByKey(QString key);
    void setCurrentChatWindow(KQ_IM_WIMWidget* w);
    int chatCount() const;
    // The tab of a page that is not the current one shows the unread mark.
    void markChatUnread(KQ_IM_WIMWidget* w);

    bool isMaximisedByUser() const { return m_normalSize.height() != 0; }
    KQ_IM_DrapListWidget* chatList() const { return m_chatList; }
    QStackedWidget* pages() const { return m_showImWidgets; }
    KQ_IM_WIMWidget* pageWindow(int index) const;
    QPushButton* lineButton() const { return m_btnLine; }

public slots:
    void slotSplitIMWidgets(int pageIndex, QPoint pos);
    void slotSplitImWidgetAll();
    void slotCloseWidgets();
    void slotCloseWidget();
    void slotExitMultiChat();
    void slotMultiImCloseWidget(KQ_IM_WIMWidget* window);
    void slotModeChange(KQ_IM_WIMWidget* window);
    void slotMove(QPoint moveDistance) override;
    void slotNoramlWidget();
    void slotMaxWidget();
    void slotMinWidget();
    void slotSetCurIMWidget(int pageIndex);
    void slotCloseListItem(int pageIndex);
    void slotItemActivated(QListWidgetItem* item);

protected:
    void resizeEvent(QResizeEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    void connectPage(KQ_IM_WIMWidget* w);
    void detachPage(KQ_IM_WIMWidget* w);
    // Out of the stack as a free window again.
    void freeWindow(KQ_IM_WIMWidget* w);
    // A window asks its close prompt; the current page's chat closed on yes.
    void closeCurrentChat();
    // After one chat left: the title of the current page, and a single or no page left.
    void afterChatLeft();
    void showCurrentTitle();
    QPoint splitPoint() const;

    QHBoxLayout* m_containerLayout = nullptr;
    QVBoxLayout* m_listLayout = nullptr;
    KQ_IM_DrapListWidget* m_chatList = nullptr;
    QStackedWidget* m_showImWidgets = nullptr;
    QPushButton* m_btnLine = nullptr;
    QPoint m_normalPos{0, 0};
    QSize m_normalSize{0, 0};
    KQ_IM_IMWidgetMgr* m_widgetMgr = nullptr;
};
