#pragma once

#include "dragiteminfo.h"
#include "kq_common_qsswidget.h"
#include "xs_contact.h"
#include "xs_presence.h"
#include "zelq.h"

class QHBoxLayout;
class QLabel;
class QPushButton;
class QVBoxLayout;
class KQ_Common_WSpacer;

// One entry of the chat container's tab list: avatar, name (8 characters at most, the whole name
// as tool tip), presence of a one-to-one peer, the unread mark and, under the mouse, the close
// button. Names from other users are plain text.
class KQ_IM_DrapListItem : public KQ_Common_QssWidget
{
    Q_OBJECT

public:
    KQ_IM_DrapListItem(dragItemInfo info, QWidget* parent = nullptr);
    ~KQ_IM_DrapListItem() override;

    // At most 8 characters, then "...".
    static QString shortName(const QString& text);

    const dragItemInfo& info() const { return m_info; }
    void setPageIndex(int pageIndex) { m_info.pageIndex = pageIndex; }
    // The selected or the normal look.
    void updateItem(bool selected);
    void showUnreadMark();
    // The chat turned into a multi-party chat.
    void showTemporaryGroup();

    QLabel* avatarLabel() const { return m_titlePngLab; }
    QLabel* nameLabel() const { return m_titleNameLab; }
    QLabel* statusLabel() const { return m_titleStatusLab; }
    QPushButton* closeButton() const { return m_btnClose; }
    QLabel* unreadMark() const { return m_btnUnReadMsg; }

signals:
    void closeListItem(int pageIndex);

public slots:
    void slotBtnCloseClicked();
    void slotContactInfoGetRst(QString strServiceNum, XS_ContactData strContactInfo);
    void statusChanged(ZELQ_ULONG dwStatus);
    void slotPresInfoChanged(XS_PresData presData);
    void slotNetDisconnected();
    void slotAgainConnected();

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void enterEvent(QEnterEvent* event) override;
    void leaveEvent(QEvent* event) override;

private:
    void initUi();
    void fillItem();
    void setName(const QString& text);
    void setAvatar(const QString& path, bool scaled);

    dragItemInfo m_info;
    XS_PresContactPresenceSP m_presence;
    QHBoxLayout* m_entryLayout = nullptr;
    QVBoxLayout* m_rightColumn = nullptr;
    QLabel* m_titlePngLab = nullptr;
    QLabel* m_titleNameLab = nullptr;
    QLabel* m_titleStatusLab = nullptr;
    QPushButton* m_btnClose = nullptr;
    QLabel* m_btnUnReadMsg = nullptr;
    KQ_Common_WSpacer* m_btnSpacerClose = nullptr;
    KQ_Common_WSpacer* m_btnSpacerMsg = nullptr;
};
